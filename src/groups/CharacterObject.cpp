// CharacterObject (world-map part)
//   ResetCharacterSpritesAndValues                  pool reuse
//   GenerateRandomListOfCharactersForFirstPlayerGroup   survivors and start kit
//   SetFirstSurvivorPlayerGroup
//   HasAtLeast1AliveCharacter, GetPlayerLineOfSight and the member queries it uses

#include "groups/CharacterObject.h"

#include "camp/Location.h"
#include "platform/Log.h"
#include "startup/GameManager.h"
#include "world/MapGenerator.h"

#include <algorithm>

namespace {

constexpr int kStartingActionPoints = 2;
constexpr int kFirstGroupSizeEasy = 6;
constexpr int kFirstGroupSizeOther = 5;

// The start kit after the 50 rounds of ammunition, in inventory order: two handguns, a
// knuckle duster, a knife, a wrench, four canned foods (three kinds), two first-aid kits.
constexpr int kAmmunitionId = 100;
constexpr int kStartingRounds = 50;
constexpr int kStartKitIds[] = {200, 200, 300, 301, 302, 700, 701, 702, 701, 702, 700, 710, 710};

constexpr int kBaseSightRadius = 2;
constexpr int kPerkNightEyes = 102;     // a lone mutant: sees farther at night, less by day
constexpr int kPerkBlind = 103;         // a lone mutant that sees nothing

}  // namespace

CharacterObject::CharacterObject(MapGenerator& generator_, GameManager* manager_)
    : generator(generator_), manager(manager_)
{
}

void CharacterObject::ResetCharacterSpritesAndValues()
{
    // A death fades the figure to black and transparent; reuse starts opaque white.
    figure.color = Color::White();
    hasPointToGo = false;
    hasHeardSound = false;
}

void CharacterObject::GenerateRandomListOfCharactersForFirstPlayerGroup()
{
    actionPoints = kStartingActionPoints;
    currentIndexOfCharDisplaying = 0;
    typeOfCharacterControl = TypeOfCharacterObject::playerSurvivor;
    IsControllable = true;
    isCharacterGroupActive = true;
    canAction = true;

    if (!manager) {
        LogError("CharacterObject: first player group made without a scene controller; no survivors");
    } else {
        const int members = manager->gameDifficulty == 0 ? kFirstGroupSizeEasy : kFirstGroupSizeOther;
        for (int i = 0; i < members; ++i) {
            // Ids are read from the groups in play, so each new member takes its id out.
            const int id = manager->GeneratePossiblePlayerCharacterID();
            if (id < 0) break;
            listOfCharacters.emplace_back(id, generator.random);
        }
    }
    ShowCharacter();

    inventory.emplace_back(kAmmunitionId, kStartingRounds);
    for (int id : kStartKitIds) inventory.emplace_back(id);
}

void CharacterObject::SetFirstSurvivorPlayerGroup()
{
    typeOfCharacterControl = TypeOfCharacterObject::playerSurvivor;
    IsControllable = true;
}

bool CharacterObject::HasAtLeast1AliveCharacter() const
{
    return std::any_of(listOfCharacters.begin(), listOfCharacters.end(),
                       [](const CharacterStats& c) { return c.currentHealth > 0; });
}

bool CharacterObject::HasBinoculars() const
{
    return std::any_of(listOfCharacters.begin(), listOfCharacters.end(),
                       [](const CharacterStats& c) { return c.HasBinoculars(); });
}

bool CharacterObject::HasNightVisionGoggles() const
{
    return std::any_of(listOfCharacters.begin(), listOfCharacters.end(),
                       [](const CharacterStats& c) { return c.HasNightVisionGoggles(); });
}

bool CharacterObject::IsAloneWithPerk(int perkId) const
{
    return listOfCharacters.size() == 1 && listOfCharacters.front().HasPerk(perkId);
}

int CharacterObject::GetPlayerLineOfSight() const
{
    int sight = kBaseSightRadius;
    if (generator.IsInLocationPlayerEncampment(*this)) {
        if (Location* camp = generator.GetLocationWithThePoint(myPoint)) sight += camp->GetLineOfSightBonus();
    }
    const int binoculars = HasBinoculars() ? 1 : 0;
    int radius = sight + binoculars;
    if (manager && manager->IsNightTime()) {
        if (!HasNightVisionGoggles()) --radius;
        radius = std::max(radius, 1);
        if (IsAloneWithPerk(kPerkNightEyes)) radius += 2;
    } else if (IsAloneWithPerk(kPerkNightEyes)) {
        --radius;
    }
    return IsAloneWithPerk(kPerkBlind) ? 0 : radius;
}
