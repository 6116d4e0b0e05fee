#pragma once
// What the item tooltip says about one item of one list, as plain data: its offset from
// the pointer (lowered by the amount of content), the click hint, the title with the
// kind label, the red damage line, the mod entries, the bonus lines and the description.

#include "interface/ConsoleMessages.h"
#include "platform/Math.h"

#include <string>

class Item;

// The item lists a tooltip can be asked for, each with its own offset from the pointer.
enum class ItemListKind : int {
    inventory,
    equipment,
    campStorage,
    campGroup,
    splitJoinA,
    splitJoinB,
};

struct ItemTooltipContent {
    Vec2 offset;                 // distanceX, distanceY
    bool found = false;          // false: the body hides and nothing else changes
    bool hintShown = false;
    std::string hint;
    bool scrapHintShown = false;
    std::string title;
    bool detailsShown = false;
    std::string details;
    bool damageShown = false;
    std::string damage;
};

// The pointer offset of the list before the content correction.
Vec2 ItemTooltipBaseOffset(ItemListKind list);
// The tooltip for `item` (null: an empty entry) in `list`; `sheetShown` is the survivor
// sheet's state and `removeMode` the inventory's remove mode.
ItemTooltipContent ComposeItemTooltip(const Item* item, ItemListKind list, bool sheetShown, bool removeMode,
                                      const LocalizedLookup& text);
// The localization key of the kind label of item kind `kind` (0-8); empty otherwise.
const char* ItemKindLabelKey(int kind);
