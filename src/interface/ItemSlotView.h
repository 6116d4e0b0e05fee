#pragma once
// The item slot template every item list makes its slots from (the inventory, the
// split/join sides, the camp storage tab), addressed by child number:
//
//   0 frame             3 condition bar (fill image)   6 over-capacity mark
//   1 throw-away mark   4 icon                          7 storage stack count (text)
//   2 spare             5 rounds count (text)           8 mod marks: 0-2 firearm mods,
//                                                         3-6 melee mods
//
// SetCorrectItemImageAccordingToItem dresses children 3, 4, 5 and 8; the lists show and
// hide 1, 6 and 7 themselves.

#include "interface/ItemPanelsState.h"
#include "platform/Math.h"

#include <functional>

class GameManager;
class ItemSlotScript;
class UiNode;

namespace itemslot {

constexpr int kFrame = 0;
constexpr int kThrowAwayMark = 1;
constexpr int kSpare = 2;
constexpr int kConditionBar = 3;
constexpr int kIcon = 4;
constexpr int kRoundsCount = 5;
constexpr int kOverCapacityMark = 6;
constexpr int kStorageCount = 7;
constexpr int kModMarks = 8;
constexpr int kModMarkCount = 7;
constexpr float kSize = 56.0f;   // canvas units, square

// A new slot view under `parent` (InventorySlotItemPrefab): every mark and overlay
// hidden, the icon empty. The caller attaches its ItemSlotScript.
UiNode& MakeItemSlotView(UiNode& parent, int position);
// What a slot shows now (its script's index, icon, bar, count, marks).
ItemSlotState ReadSlotState(const UiNode& slot);
// Slot `position` of a pooled list under `container`, making the missing ones first (from
// the template, scale 1, an ItemSlotScript wired to `m` and its mover, indexed in order, its
// list flag set by `setKind`, hidden). `created` counts the slots made so far.
UiNode& PooledItemSlot(GameManager& m, UiNode& container, int& created, int position,
                       const std::function<void(ItemSlotScript&)>& setKind);

}  // namespace itemslot
