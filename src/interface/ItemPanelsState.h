#pragma once
// What the item panels show, read back from their widgets as plain data (tests read this,
// never the widgets): the group inventory panel, the item tooltip, the split/join panel
// and the action panel. "Shown" is active in the hierarchy.

#include "platform/Math.h"
#include "platform/Sprite.h"

#include <string>
#include <vector>

// One item slot of a list: its item's picture and overlays and its marks.
struct ItemSlotState {
    int indexInTheInventory = 0;
    SpriteId icon = kNoSprite;
    bool conditionBarShown = false;
    float conditionFill = 0.0f;
    bool countShown = false;
    std::string countText;
    bool throwAwayMarkShown = false;
    bool overCapacityMarkShown = false;
};

struct GroupInventoryState {
    bool shown = false;
    std::string countText;               // "n / c"
    bool overCapacityWarningShown = false;
    bool removeModeMarkShown = false;
    bool confirmationShown = false;
    int slotsCreated = 0;
    std::vector<ItemSlotState> shownSlots;   // the shown slots, in child order
    std::vector<std::string> sortOptions;
    int sortValue = 0;
    bool inventoryButtonShown = false;
};

struct ItemTooltipState {
    bool shown = false;
    Vec2 offset;                          // distanceX, distanceY of its pointer follower
    bool bodyShown = false;
    std::string title;
    bool detailsShown = false;
    std::string details;
    bool damageShown = false;
    std::string damage;
    bool hintShown = false;
    std::string hint;
    bool scrapHintShown = false;
};

// A member or item of the split/join panel: its place in the list of the selected group
// (fromDestiny false) or of the other group (true) when the panel opened.
struct SplitJoinEntry {
    bool fromDestiny = false;
    int index = 0;
    bool operator==(const SplitJoinEntry&) const = default;
};

struct SplitJoinSideState {
    std::vector<SpriteId> portraits;      // the shown portrait slots, in order
    std::vector<ItemSlotState> items;     // the shown item slots, in order
    std::string inventoryText;            // "items/capacity"
    bool carOccupantsShown = false;
    std::string carOccupantsText;         // "members/seats"
};

struct SplitJoinState {
    bool shown = false;
    bool questionShown = false;
    bool hasItemsToRemove = false;
    SplitJoinSideState selected, destiny;
};

struct ActionPanelState {
    bool shown = false;
    bool joinEnabled = false;             // child 3
    bool storeEnabled = false;            // child 4
};
