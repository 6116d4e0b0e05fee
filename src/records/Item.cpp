/*
 * Fills an item's columns from the database row of its id, then answers questions from those
 * columns, the mod flags and the id. Every construction from an id, and every copy, goes through
 * SetItemById, so a column edited on one instance is lost in its copies. Mod bonuses are added
 * when a getter is called and never stored in the columns, so clearing a flag takes its bonus away
 * again.
 */
#include "records/Item.h"

#include "records/ItemDatabase.h"

namespace {
// Mod flag slots (the workshop fits mod item m into slot m - 80 of its array).
constexpr int kStabilizerSlot = 0;      // firearmMods
constexpr int kOpticRangeSlot = 1;      // firearmMods
constexpr int kNoiseUnsupressedSlot = 3;   // firearmMods; no mod sets it
constexpr int kExtraSharpSlot = 1;      // meleeMods
constexpr int kHighVoltageCapSlot = 3;  // meleeMods

constexpr int kStabilizerMaxBonus = 6;
constexpr int kExtraSharpMaxBonus = 8;
constexpr int kHighVoltageCapBonus = 5;   // on both bounds
constexpr int kOpticRangeBonus = 2;

constexpr bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }
}

Item::Item(int itemId) { SetItemById(itemId); }

Item::Item(int itemId, int quantity_) : quantity(quantity_) { SetItemById(itemId); }

Item::Item(const Item& newItem)
    : condition(newItem.condition), meleeMods(newItem.meleeMods), firearmMods(newItem.firearmMods),
      bodyArmorMods(newItem.bodyArmorMods)
{
    // Safe after the initializer list because this call leaves condition and mod flags alone;
    // quantity is not listed there, so its default of 0 stands.
    SetItemById(newItem.itemID);
}

Item& Item::operator=(const Item& newItem)
{
    // The temporary makes this a move assignment, so the copy constructor alone decides what is
    // carried over; assigning newItem directly would call this operator again without end. The
    // self check keeps an item's own quantity.
    if (this != &newItem) *this = Item(newItem);
    return *this;
}

void Item::SetItemById(int id)
{
    // The id is stored even when no row exists, so the id-range predicates still answer by number.
    itemID = id;
    const ItemDefinition* row = FindItemDefinition(id);
    static constexpr ItemDefinition kEmpty{};   // an id without a row: no names, isMelee, all 0
    const ItemDefinition& d = row ? *row : kEmpty;
    name = d.name;
    desc = d.desc;
    typeOfItem = d.typeOfItem;
    minAttackBonus = d.minAttackBonus;
    maxAttackBonus = d.maxAttackBonus;
    range = d.range;
    strenghBonus = d.strenghBonus;
    speedBonus = d.speedBonus;
    focusBonus = d.focusBonus;
    enduranceBonus = d.enduranceBonus;
    intelligenceBonus = d.intelligenceBonus;
    hpRestore = d.hpRestore;
    radRestore = d.radRestore;
    hungerRestore = d.hungerRestore;
    cost = d.cost;
    scrapReward = d.scrapReward;
    timeToMake = d.timeToMake;
}

int Item::MinAttackBonus() const
{
    // The cap raises both bounds by 5, so it shifts the damage range without widening it.
    return minAttackBonus + (meleeMods[kHighVoltageCapSlot] == 1 ? kHighVoltageCapBonus : 0);
}

int Item::MaxAttackBonus() const
{
    // Bonuses add up: a column of 10 with extra sharp and the high-voltage cap gives 10 + 8 + 5 =
    // 23.
    int bonus = maxAttackBonus;
    if (firearmMods[kStabilizerSlot] == 1) bonus += kStabilizerMaxBonus;
    if (meleeMods[kExtraSharpSlot] == 1) bonus += kExtraSharpMaxBonus;
    if (meleeMods[kHighVoltageCapSlot] == 1) bonus += kHighVoltageCapBonus;
    return bonus;
}

int Item::GetRange() const { return range + (firearmMods[kOpticRangeSlot] == 1 ? kOpticRangeBonus : 0); }

void Item::DegradeCondition(int value) { condition -= static_cast<float>(value); }

bool Item::IsMelee() const { return typeOfItem == TypeOfItem::isMelee; }
bool Item::IsFirearm() const { return typeOfItem == TypeOfItem::isFireArm; }
bool Item::IsWeapon() const { return IsMelee() || IsFirearm(); }
bool Item::IsFirearmButNotSupressNoise() const { return IsFirearm() && firearmMods[kNoiseUnsupressedSlot] == 0; }
bool Item::IsFood() const { return InRange(itemID, 700, 709); }
bool Item::isUseResource() const { return InRange(itemID, 11, 14); }
bool Item::IsSchematic() const { return InRange(itemID, 20, 49); }
bool Item::IsLabSchematic() const { return InRange(itemID, 50, 59); }
bool Item::IsModSchematic() const { return InRange(itemID, 60, 69); }
bool Item::IsMod() const { return InRange(itemID, 80, 99); }

bool Item::IsRepairable() const
{
    // Relies on the enum numbering the five wearable or wieldable kinds 0 to 4 without a gap.
    const int kind = static_cast<int>(typeOfItem);
    return kind >= static_cast<int>(TypeOfItem::isMelee) && kind <= static_cast<int>(TypeOfItem::isAccessory);
}

bool Item::IsScrappable() const
{
    return IsRepairable() || typeOfItem == TypeOfItem::isJunk || InRange(itemID, 20, 69);
}

bool Item::IsModdable() const
{
    return InRange(itemID, 200, 205) || itemID == 301 || itemID == 304 || InRange(itemID, 306, 314);
}
