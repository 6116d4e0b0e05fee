// ItemTooltipBaseOffset   the offset table per list
// ComposeItemTooltip
//   1 offset by list; an empty entry ends here
//   3 click hint and the first part of the correction c
//   4 title: name and kind label
//   5 weapons: damage, condition in the title, mods (c - 20, c - 10 each)
//   6 wearables: condition in the title, bonus lines (c - 10 each), description
//   7 resources, consumables, ammunition: the description; junk: the title only
//   8 distanceY + c
#include "interface/ItemTooltip.h"

#include "records/Item.h"

#include <cmath>
#include <iterator>
#include <string_view>

namespace {

using Type = Item::TypeOfItem;

struct ListOffset {
    ItemListKind list;
    float distanceX, distanceY;
};
constexpr ListOffset kListOffsets[] = {
//    list                          x      y
    { ItemListKind::inventory,   -400,  -150 },
    { ItemListKind::equipment,    400,   300 },
    { ItemListKind::campStorage,    0,   350 },
    { ItemListKind::campGroup,      0,  -300 },
    { ItemListKind::splitJoinA,   400,     0 },
    { ItemListKind::splitJoinB,  -400,     0 },
};
// Rows are found by their list value, so their order is free, but a new list kind needs a row here
// and a new count.
static_assert(std::size(kListOffsets) == 6);

// Indexed by the number of Item::TypeOfItem, so the order must follow that enum. The assert below
// checks the count only.
constexpr const char* kKindLabels[] = {
    "meleeDmg", "firearmDmg", "clothing", "headwear", "acessory", "resource", "consumable", "ammoOnUI", "junk",
};
static_assert(std::size(kKindLabels) == 9);

// Mod entries in the order they are listed: firearm slots 0-2, then melee slots 0-3.
struct ModEntry {
    bool firearm;
    int slot;
    const char* nameKey;
    const char* descKey;
};
constexpr ModEntry kModEntries[] = {
    { true,  0, "stabilizerMod",     "stabilizerModDesc" },
    { true,  1, "opticRangeMod",     "opticRangeModDesc" },
    { true,  2, "supressorMod",      "supressorModDesc" },
    { false, 0, "fireIgniterMod",    "fireIgniterModDesc" },
    { false, 1, "extraSharpMod",     "extraSharpModDesc" },
    { false, 2, "propulsorMod",      "propulsorModDesc" },
    { false, 3, "highVoltageCapMod", "highVoltageCapModDesc" },
};

// Corrections are negative and add up: one for the click hint, one for being a weapon, one per mod
// or bonus line.
constexpr float kWeaponHintCorrection = -50.0f;
constexpr float kOtherHintCorrection = -30.0f;
constexpr float kListHintCorrection = -30.0f;
constexpr float kWeaponCorrection = -20.0f;
constexpr float kLineCorrection = -10.0f;

bool IsWearable(Type t) { return t == Type::isArmor || t == Type::isHelmet || t == Type::isAccessory; }

// Condition 0-200 shown as a whole percentage, halves away from zero (149 reads 75).
long ConditionPercent(float condition) { return std::lround(condition * 0.5f); }

// The line break goes before every line but the first, so the text never starts or ends with an
// added one.
void Join(std::string& into, const std::string& line)
{
    if (!into.empty()) into += "\n";
    into += line;
}

}  // namespace

const char* ItemKindLabelKey(int kind)
{
    // Out of range gives an empty string, never null, so the caller may test the first character
    // directly.
    return kind >= 0 && kind < static_cast<int>(std::size(kKindLabels)) ? kKindLabels[kind] : "";
}

Vec2 ItemTooltipBaseOffset(ItemListKind list)
{
    for (const ListOffset& row : kListOffsets)
        if (row.list == list) return {row.distanceX, row.distanceY};
    return {};
}

// Fills the content from top to bottom while `c` collects the height correction, which is added to
// the offset only at the end. Example: a firearm with two mods in the inventory gets -50 - 20 - 2
// * 10 = -90, so its y goes from -150 to -240.
ItemTooltipContent ComposeItemTooltip(const Item* item, ItemListKind list, bool sheetShown, bool removeMode,
                                      const LocalizedLookup& text)
{
    ItemTooltipContent t;
    t.offset = ItemTooltipBaseOffset(list);
    // Must come before the first use of `item`; an empty entry returns with only the base offset
    // set and `found` false.
    if (!item) return t;
    t.found = true;
    const Type type = item->GetTypeOfItem();
    const int kind = static_cast<int>(type);

    float c = 0.0f;
    switch (list) {
    case ItemListKind::inventory:
        c = item->IsWeapon() ? kWeaponHintCorrection : kOtherHintCorrection;
        if (type == Type::isConsumable) {
            t.hint = "toConsume";
            // Consume and equip hints show only while the survivor sheet is open; the correction
            // above applies either way.
            t.hintShown = sheetShown;
        } else if (kind <= static_cast<int>(Type::isAccessory)) {
            t.hint = "toEquip";
            t.hintShown = sheetShown;
        }
        // Has to follow the kind tests, because it replaces the key they chose.
        if (removeMode) t.hint = "toRemove";
        break;
    case ItemListKind::equipment:
        t.hintShown = true;
        t.hint = "toUnequip";
        c += kListHintCorrection;
        break;
    case ItemListKind::campStorage:
    case ItemListKind::campGroup:
        t.hintShown = true;
        t.hint = "toTransfer";
        c += kListHintCorrection;
        t.scrapHintShown = item->IsScrappable();
        break;
    case ItemListKind::splitJoinA:
    case ItemListKind::splitJoinB:
        t.hintShown = true;
        t.hint = "toTransfer";
        c += kListHintCorrection;
        break;
    }
    // Up to here `hint` holds a localization key; this swaps it for the text. Resources,
    // ammunition and junk in the inventory have no key outside remove mode.
    if (!t.hint.empty()) t.hint = text(t.hint);

    const std::string name = text(item->name);
    const std::string label = *ItemKindLabelKey(kind) ? text(ItemKindLabelKey(kind)) : std::string();
    // Only weapons and wearables take this title; a condition of 200 reads [100%].
    const std::string withCondition = name + " [" + std::to_string(ConditionPercent(item->condition)) + "%]\n" + label;
    t.title = name + "\n" + label;
    const std::string desc = item->desc.empty() ? std::string() : text(item->desc);

    if (item->IsWeapon()) {
        t.damageShown = true;
        t.damage = "<color=#FF0000>  " + std::to_string(item->MinAttackBonus()) + "-" +
                   std::to_string(item->MaxAttackBonus()) + "</color>";
        t.title = withCondition;
        c += kWeaponCorrection;
        for (const ModEntry& mod : kModEntries) {
            // `slot` indexes the array picked by `firearm`, so firearmMods needs at least three
            // entries and meleeMods four. Both sets are tested for either weapon kind.
            const int flag = mod.firearm ? item->firearmMods[static_cast<std::size_t>(mod.slot)]
                                         : item->meleeMods[static_cast<std::size_t>(mod.slot)];
            // Only the value 1 counts as fitted; other values add neither text nor correction.
            if (flag != 1) continue;
            Join(t.details, "[" + text(mod.nameKey) + "]\n" + text(mod.descKey));
            c += kLineCorrection;
        }
        t.detailsShown = !t.details.empty();
    } else if (IsWearable(type)) {
        t.title = withCondition;
        t.detailsShown = true;
        const std::pair<const char*, int> bonuses[] = {
            {"smallSTR", item->strenghBonus},   {"smallSPD", item->speedBonus},
            {"smallFOC", item->focusBonus},     {"smallEND", item->enduranceBonus},
            {"smallINT", item->intelligenceBonus},
        };
        for (const auto& [key, bonus] : bonuses) {
            // Zero and negative bonuses are left out and do not lower the tooltip.
            if (bonus <= 0) continue;
            Join(t.details, text(key) + "  +<color=#FFFF00>" + std::to_string(bonus) + "</color>");
            c += kLineCorrection;
        }
        // The description comes after the bonus lines and adds no correction, whatever its length.
        if (!desc.empty()) Join(t.details, desc);
    } else if (type != Type::isJunk) {
        if (!desc.empty()) {
            t.detailsShown = true;
            t.details = desc;
        }
    }
    // `c` is zero or negative here. A wearable with two bonuses in camp storage gets 350 - 30 - 20
    // = 300.
    t.offset.y += c;
    return t;
}
