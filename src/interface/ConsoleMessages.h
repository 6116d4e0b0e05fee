#pragma once
// The lines the game posts to the message console: each is localized text wrapped in its
// colour markup, sometimes with a survivor's name or a number, plus the sound played
// before it. Pure composition over a key lookup, so the exact markup is testable without
// the localization tables.

#include "interface/InterfaceSound.h"

#include <functional>
#include <string>
#include <string_view>

// Key to text in the current language; the game passes LocalizationManager's lookup.
using LocalizedLookup = std::function<std::string(std::string_view key)>;

// A composed console line and the sound that goes with it.
struct ConsoleLine {
    std::string text;
    InterfaceSound sound = InterfaceSound::none;
};

// Console messages made of one key with a fixed colour (and, for some, the survivor's name
// first). The enumerators follow the posting operations' names.
enum class ConsoleMessage : int {
    notEnoughActionPoints,
    inventoryIsFull,
    cantCollectWoodInventoryIsFull,
    alreadyChoppingWood,
    survivorsSeatchForLoot,
    alreadySearching,
    noAlternativeWeapon,
    lowHealth,                          // name
    noCharsWithFirearms,
    outOfRange,
    notEnoughAmmo,
    characterKilled,                    // name
    cantScrapThatItem,
    yourEncampmentPillage,
    characterGotMutation,               // name
    superiorRegenerationRestoreHealth,  // name
    characterHasEquipmentAboutToBreak,  // name
    equippedWeaponBroke,                // name
    equippedClothBroke,                 // name
    equippedHelmetBroke,                // name
    equippedAcessoryBroke,              // name
    priestHealderEveryone,
    farmProducedFood,
    farmProducedFoodExtra,
    carTurnedWreck,
};
constexpr int kConsoleMessageCount = 25;

// True when the message starts with a survivor's name.
bool ConsoleMessageTakesName(ConsoleMessage message);
// The line of `message`; `name` is used only by the messages that take one.
ConsoleLine ComposeConsoleMessage(ConsoleMessage message, const LocalizedLookup& L, std::string_view name = {});
// "<color=#ffdb00>" + building name + " " + L("hasbuilt") + "</color>"; an empty
// `buildingKey` (a number outside the building kinds) gives an empty name.
ConsoleLine ComposeBuildingCompleted(const LocalizedLookup& L, std::string_view buildingKey);
// "<color=#ffdb00>" + the number in decimal + " " + L("woodCollected") + "</color>".
ConsoleLine ComposeCollectNumberOfWood(const LocalizedLookup& L, int woodNumber);
// "<color=#FF0000FF>" + L("outOf") + " " + L("battery" or "fuel") + "</color>".
ConsoleLine ComposeNoFuel(const LocalizedLookup& L, bool isAnElectricCar);
// "<color=#ffdb00>" + L("suppliesCivilianFound") for 0, else L("suppliesMilitaryFound"),
// + "</color>".
ConsoleLine ComposeSuppliesFound(const LocalizedLookup& L, int typeOfSupplies);
