/*
 * Turns game events into finished console lines: text with its colour markup, plus the sound that
 * goes with it. Messages built from one key are rows of a compile-time table, which RowOf finds by
 * the enumerator's number and ComposeConsoleMessage joins into a line. Lines that need a number, a
 * second key or a choice of key have their own composers below. Both paths fetch words through
 * Lookup, and nothing here keeps state or plays a sound; the caller gets both parts in a
 * ConsoleLine.
 */
#include "interface/ConsoleMessages.h"

#include <iterator>

namespace {

constexpr const char* kRed = "<color=#ff0002>";
constexpr const char* kWhite = "<color=#FFFFFF>";
constexpr const char* kYellow = "<color=#ffdb00>";
constexpr const char* kGreen = "<color=#006B1A>";
constexpr const char* kOrange = "<color=#FF6400>";
constexpr const char* kLowHealth = "<color=#ad4041>";
constexpr const char* kStrongRed = "<color=#FF0000FF>";
constexpr const char* kClose = "</color>";

// Line = open + [name " "] + L(key) + close. An empty open has no markup at all.
struct MessageRow {
    // Read only by the compile-time order check; at run time a row is found by its position.
    ConsoleMessage message;
    const char* open;
    bool withName;
    const char* key;
    // Usually just the closing tag, but it may carry fixed text after it: the regeneration row
    // ends in "</color> +1 HP", so that suffix is neither coloured nor localized.
    const char* close;
    InterfaceSound sound;
};

using S = InterfaceSound;
using M = ConsoleMessage;

// Rows must stand in the enumerators' order, because RowOf uses the enumerator's value as the
// index. A row with an empty open also has an empty close, so no stray tag reaches the console. A
// new message needs its enumerator, its row at the same position and a higher
// kConsoleMessageCount.
constexpr MessageRow kMessages[] = {
//    message                                   open        name   key                          close                 sound
    { M::notEnoughActionPoints,                 "",         false, "notEnoughAP",               "",                   S::none },
    { M::inventoryIsFull,                       "",         false, "inventoryIsFull",           "",                   S::soundInventoryFull },
    { M::cantCollectWoodInventoryIsFull,        kRed,       false, "cantWoodInventoryFull",     kClose,               S::soundInventoryFull },
    { M::alreadyChoppingWood,                   kRed,       false, "alreadyWoodCollecting",     kClose,               S::soundInventoryFull },
    { M::survivorsSeatchForLoot,                kWhite,     false, "survivorsSearchingLoot",    kClose,               S::none },
    { M::alreadySearching,                      kRed,       false, "alreadySearchingloot",      kClose,               S::soundInventoryFull },
    { M::noAlternativeWeapon,                   kRed,       false, "noAlternativeWeapon",       kClose,               S::none },
    { M::lowHealth,                             kLowHealth, true,  "charLowHP",                 kClose,               S::none },
    { M::noCharsWithFirearms,                   "",         false, "noFirearmsForRangeAttack",  "",                   S::none },
    { M::outOfRange,                            "",         false, "outOfRange",                "",                   S::none },
    { M::notEnoughAmmo,                         "",         false, "notEnoughAmmo",             "",                   S::none },
    { M::characterKilled,                       kRed,       true,  "hasDied",                   kClose,               S::none },
    { M::cantScrapThatItem,                     kStrongRed, false, "cantscrap",                 kClose,               S::none },
    { M::yourEncampmentPillage,                 kRed,       false, "campRaided",                kClose,               S::raidSound },
    { M::characterGotMutation,                  kGreen,     true,  "gotMutationAnd",            kClose,               S::none },
    { M::superiorRegenerationRestoreHealth,     kGreen,     true,  "mutationPerk13",            "</color> +1 HP",     S::none },
    { M::characterHasEquipmentAboutToBreak,     kOrange,    true,  "itemabouttobreak",          kClose,               S::none },
    { M::equippedWeaponBroke,                   kOrange,    true,  "equippedWeaponBroke",       kClose,               S::none },
    { M::equippedClothBroke,                    kOrange,    true,  "equippedClothBroke",        kClose,               S::none },
    { M::equippedHelmetBroke,                   kOrange,    true,  "equippedHelmetBroke",       kClose,               S::none },
    { M::equippedAcessoryBroke,                 kOrange,    true,  "equippedAcessoryBroke",     kClose,               S::none },
    { M::priestHealderEveryone,                 kWhite,     false, "priestHeal",                kClose,               S::none },
    { M::farmProducedFood,                      kWhite,     false, "farmCollected",             kClose,               S::none },
    { M::farmProducedFoodExtra,                 kWhite,     false, "farmCollectedExtra",        kClose,               S::none },
    { M::carTurnedWreck,                        "",         false, "carWrecked",                "",                   S::none },
};
// The array takes its size from its rows, so a forgotten or surplus row stops the build here
// instead of leaving a zero-filled entry.
static_assert(std::size(kMessages) == kConsoleMessageCount);

// Catches what the size check cannot: with rows 1 and 2 swapped the count still fits, but at i = 1
// the row holds message 2, the result is false and the build stops.
consteval bool RowsFollowMessageOrder()
{
    for (int i = 0; i < kConsoleMessageCount; ++i)
        if (static_cast<int>(kMessages[i].message) != i) return false;
    return true;
}
static_assert(RowsFollowMessageOrder());

const MessageRow& RowOf(ConsoleMessage message)
{
    const int i = static_cast<int>(message);
    // A number outside the table, such as one cast from an int, falls back to row 0, the
    // action-points message, rather than reading past the array.
    return kMessages[i >= 0 && i < kConsoleMessageCount ? i : 0];
}

std::string Lookup(const LocalizedLookup& L, std::string_view key)
{
    // Calling an empty std::function would throw, so without a lookup the key itself becomes the
    // text.
    return L ? L(key) : std::string(key);
}

} // namespace

bool ConsoleMessageTakesName(ConsoleMessage message) { return RowOf(message).withName; }

ConsoleLine ComposeConsoleMessage(ConsoleMessage message, const LocalizedLookup& L, std::string_view name)
{
    const MessageRow& row = RowOf(message);
    ConsoleLine line;
    line.sound = row.sound;
    line.text = row.open;
    if (row.withName) {
        // The name goes inside the colour tag: lowHealth with "Ann" starts "<color=#ad4041>Ann ".
        // The space is added even when the name is empty.
        line.text += name;
        line.text += ' ';
    }
    line.text += Lookup(L, row.key);
    line.text += row.close;
    return line;
}

ConsoleLine ComposeBuildingCompleted(const LocalizedLookup& L, std::string_view buildingKey)
{
    // An empty key is never passed to the lookup. The separating space stays, so the line then
    // starts "<color=#ffdb00> ".
    const std::string name = buildingKey.empty() ? std::string() : Lookup(L, buildingKey);
    return {kYellow + name + " " + Lookup(L, "hasbuilt") + kClose, InterfaceSound::buildingCompleteSound};
}

ConsoleLine ComposeCollectNumberOfWood(const LocalizedLookup& L, int woodNumber)
{
    // For 12 the line starts "<color=#ffdb00>12 ". The number is not checked, so zero and negative
    // values are printed as they are.
    return {kYellow + std::to_string(woodNumber) + " " + Lookup(L, "woodCollected") + kClose, InterfaceSound::none};
}

ConsoleLine ComposeNoFuel(const LocalizedLookup& L, bool isAnElectricCar)
{
    return {kStrongRed + Lookup(L, "outOf") + " " + Lookup(L, isAnElectricCar ? "battery" : "fuel") + kClose,
            InterfaceSound::none};
}

ConsoleLine ComposeSuppliesFound(const LocalizedLookup& L, int typeOfSupplies)
{
    // Only 0 selects the civilian text; every other value, negative ones included, gives the
    // military one.
    return {kYellow + Lookup(L, typeOfSupplies == 0 ? "suppliesCivilianFound" : "suppliesMilitaryFound") + kClose,
            InterfaceSound::none};
}
