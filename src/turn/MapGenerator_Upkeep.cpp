// Turn upkeep: what one turn does to each active player group and to the locations.
//
// DoPlayerGroupUpkeep(group), in this order, on the group's cell:
//   radioactive rain (3) unless under cover, radiation area (4), fire, puke zone (1)
//   wood chopping, loot search, DoRocketPartSearches (the inventory-full messages too)
//   DoComponentInstallation             launch site, story stage 14
//   priest                              1 in 50, no mutant within 2 hexes
//   members: PassTurnForCharacter(i) then CheckAfterAction, i = 0 ... while i < count
//   DoCampWork                          construction, workshop, lab
// DoLocationsPass
//   farm growth (no radiation on its cell); player camp: listed, generator fuel,
//   DoCommTowerEvent (1 in 100)
// GetTotalProductionInThisLocation, GetTotalProductionForCraftInThisLocation, ProductionOf

#include "world/MapGenerator.h"

#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "startup/GameManager.h"
#include "world/WalkableCell.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

// Radiation a group takes at the turn.
constexpr int kRainRadiation = 3;
constexpr int kRadiationAreaRadiation = 4;
constexpr int kPukeZoneRadiation = 1;

constexpr float kFullyExplored = 100.0f;

constexpr int kLaunchStageInstalling = 14;
constexpr int kLaunchStageReady = 15;

constexpr int kPriestHealOneIn = 50;
constexpr int kPriestMutantFreeRange = 2;
constexpr int kPriestHeal = 1;

constexpr int kConstructionXp = 3;              // per member, per building under construction
constexpr int kConstructionSmokeEffect = 11;
constexpr int kWorkshop = static_cast<int>(BuildingKind::workshop);
constexpr int kLab = static_cast<int>(BuildingKind::lab);
constexpr int kWoodHouse = static_cast<int>(BuildingKind::woodhouse);
constexpr int kCommTower = static_cast<int>(BuildingKind::commtower);
constexpr int kFuelGenerator = static_cast<int>(BuildingKind::fuelGenerator);

constexpr int kCommTowerSurvivorOneIn = 100;
constexpr Vec2 kCameraAboveCamp{0.0f, 60.0f};

// Production: every member's intelligence, plus this much for a member with the perk.
constexpr int kProductionPerkBonus = 5;
constexpr int kBuilderPerk = 4;    // construction
constexpr int kCrafterPerk = 12;   // workshop and lab


// The five rocket-part searches: the flag set by the search button, the kind of site the
// search advances in, and one turn of it.
struct RocketPartSearch {
    bool CharacterObject::*flag;
    bool (MapGenerator::*isInRequiredSite)(const CharacterObject&) const;
    void (CharacterObject::*searchOneTurn)();
};
constexpr RocketPartSearch kRocketPartSearches[] = {
//    flag                                             site                                      one turn
    { &CharacterObject::isSearchingComputerStabilizer, &MapGenerator::IsInLocationResearchCenter,    &CharacterObject::IncrementSearchingComputerStabilizer },
    { &CharacterObject::isSearchingIgnitionCodes,      &MapGenerator::IsInLocationMilitaryBase,      &CharacterObject::IncrementSearchingIgnitionCodes },
    { &CharacterObject::isSearchingPropellant,         &MapGenerator::IsInLocationIndustrialComplex, &CharacterObject::IncrementSearchingPropellant },
    { &CharacterObject::isSearchingGuidanceBoard,      &MapGenerator::IsInLocationNuclearPlant,      &CharacterObject::IncrementSearchingGuidanceBoard },
    { &CharacterObject::isSearchingLifeSupport,        &MapGenerator::IsInLocationCity,              &CharacterObject::IncrementSearchingLifeSupport },
};
static_assert(std::size(kRocketPartSearches) == 5);

}  // namespace

void MapGenerator::DoPlayerGroupUpkeep(CharacterObject& group)
{
    if (!manager) {
        LogError("MapGenerator: group upkeep without a scene controller; skipped");
        return;
    }
    const HexPoint myPoint = group.myPoint;
    const WalkableCell* cell = CellAt(myPoint);

    if (rainTurnsLeft >= 1 && rainRadioactiveEffect.visible && !IsCharacterInLocationButNotCoverableFromRain(group))
        group.GiveRadiationDamage(kRainRadiation);
    if (cell && cell->HasRadiationArea) group.GiveRadiationDamage(kRadiationAreaRadiation);
    if (cell && cell->fireBurningTurns > 0) {
        group.SetPlayerHitByFire();
        // The fire can take the group out of play; the rest of its turn goes with it.
        if (!group.isCharacterGroupActive || manager->isLose) return;
    }
    if (HasPukeZoneHere(myPoint)) group.GiveRadiationDamage(kPukeZoneRadiation);

    if (group.isChoppingWood) {
        if (!group.InventoryIsFull()) group.CollectWoodAccordingToNumberOfCharacters();
        else manager->SetMessageCantCollectWoodInventoryIsFull();
    }
    if (group.isSearchingLoot) {
        if (group.InventoryIsFull()) {
            manager->SetMessageInventoryIsFull();
        } else if (IsCharacterInLocationButNotAnyEncampment(group)) {
            if (Location* location = GetLocationWithThePoint(myPoint)) {
                if (location->locationAreaExplored < kFullyExplored) {
                    group.SetSearchingForLoot(*location);
                    location->IncreaseExploredArea();
                } else {
                    manager->SetNotificationIsFullyExplored(group);
                }
            }
        }
    }
    DoRocketPartSearches(group);
    DoComponentInstallation(group);

    if (group.HasPriest() && !HasAnyMutantCharOnSight(kPriestMutantFreeRange, group) &&
        random.Range(0, kPriestHealOneIn) == 0) {
        manager->SetMessagePriestHealderEveryone();
        group.RestoreHP(kPriestHeal);
    }

    bool isRestingInCamp = false;
    if (HasPlayerCampHere(myPoint))
        if (const Location* camp = GetLocationWithThePoint(myPoint)) isRestingInCamp = camp->GetHasThisBuilding(kWoodHouse);
    // After a death the check removes the member at once, so the member that moves up
    // into slot i is passed over this turn; the loop reads the shortened count.
    for (int i = 0; i < static_cast<int>(group.listOfCharacters.size()); ++i) {
        group.PassTurnForCharacter(i, isRestingInCamp);
        group.CheckAfterAction();
        if (manager->isLose) return;
    }
    if (!group.isCharacterGroupActive) return;

    DoCampWork(group);
}

void MapGenerator::DoRocketPartSearches(CharacterObject& group)
{
    for (const RocketPartSearch& search : kRocketPartSearches) {
        if (!(group.*search.flag)) continue;
        if (group.InventoryIsFull()) {
            manager->SetMessageInventoryIsFull();
        } else if ((this->*search.isInRequiredSite)(group)) {
            (group.*search.searchOneTurn)();
        }
    }
}

void MapGenerator::DoComponentInstallation(CharacterObject& group)
{
    GameManager& m = *manager;
    if (!m.hasReachedTheLaunchSiteFinal || m.currentStoryStage != kLaunchStageInstalling ||
        !IsInLocationLaunchSite(group))
        return;
    rocketInstallingEffect.visible = true;
    --m.turnsUntilComponentsInstalled;
    SetEmergencySirenNoiseFrom(group.myPoint);
    if (m.turnsUntilComponentsInstalled < 1) {
        m.turnsUntilComponentsInstalled = 0;
        m.currentStoryStage = kLaunchStageReady;
        m.PlayEpicMusic();
    }
    m.RefreshObjectivesPanel();
}

void MapGenerator::DoCampWork(CharacterObject& group)
{
    const HexPoint myPoint = group.myPoint;
    if (!manager || !HasPlayerCampHere(myPoint)) return;
    Location* camp = GetLocationWithThePoint(myPoint);
    if (!camp || camp->isUnderAttack()) return;

    for (int k = 0; k < kBuildingKindCount; ++k) {
        if (camp->GetIsBuildingThisBuilding(k) == 1) {
            const int needed = camp->GetTimesToFinishBuilding(k);
            // Intelligence can be below 0 (perk 110): such a group adds nothing, it never
            // undoes work already done.
            const int work = std::max(0, GetTotalProductionInThisLocation(myPoint));
            const int done = hasInstantBuilding ? needed : camp->GetCurrentTimesBuildings(k) + work;
            camp->SetCurrentTimesBuildings(k, done);
            group.IncreaseXP2AllFromWork(kConstructionXp);
            if (done >= needed) {
                camp->SetCurrentTimesBuildings(k, needed);
                camp->SetIsBuildingThisBuilding(k, 0);
                camp->SetHasThisBuilding(k, true);
                camp->RefreshEncampmentBuildings();
                PlayEffect(camp->myPoint, kConstructionSmokeEffect, EffectRaise::kBuildingSmoke);
                manager->SetMessageBuildingCompleted(k);
                manager->SetNotificationConstructionComplete(*camp);
            }
        }
        if (k == kWorkshop && camp->CheckIfWasAWorkshopCapableOfWork() && !camp->itemsBeingCrafted.empty()) {
            camp->currentTimeToFinishCrafting += std::max(0, GetTotalProductionForCraftInThisLocation(myPoint));
            if (camp->currentTimeToFinishCrafting >= camp->itemsBeingCrafted.front().timeToMake) {
                manager->SetNotificationItemThatWasCraft(*camp, camp->itemsBeingCrafted.front());
                camp->SetItemCrafted();
            }
        }
        if (k == kLab && camp->CheckIfWasALabCapableOfWork() && !camp->itemsBeingCraftedAtLab.empty()) {
            camp->currentTimeToFinishCraftingAtLab += std::max(0, GetTotalProductionForCraftInThisLocation(myPoint));
            if (camp->currentTimeToFinishCraftingAtLab >= camp->itemsBeingCraftedAtLab.front().timeToMake) {
                manager->SetNotificationItemThatWasCraft(*camp, camp->itemsBeingCraftedAtLab.front());
                camp->SetItemLabCrafted();
            }
        }
    }
}

void MapGenerator::DoLocationsPass(std::vector<Location*>& playerEncampments)
{
    playerEncampments.clear();
    for (std::size_t i = 0; i < listOfLocations.size(); ++i) {
        Location& location = *listOfLocations[i];
        if (location.IsFarm()) {
            const WalkableCell* cell = CellAt(location.myPoint);
            if (cell && !cell->HasRadiationArea) location.IncrementFarm();
        }
        if (location.IsPlayerEncampment()) {
            playerEncampments.push_back(&location);
            if (location.GetHasThisBuilding(kFuelGenerator)) location.ConsumeGeneratorFuelIfOn();
            if (location.GetHasThisBuilding(kCommTower)) DoCommTowerEvent(location);
        }
    }
}

void MapGenerator::DoCommTowerEvent(Location& camp)
{
    // The roll comes first and is made every turn the tower stands.
    if (random.Range(0, kCommTowerSurvivorOneIn) != 0) return;
    if (camp.GetBuildingCondition(kCommTower) <= 0 || !camp.HasElectricity()) return;
    CharacterObject* group = nullptr;
    if (!HasPlayerCharacterIn(camp.myPoint, group) || !group || !manager) return;
    // The loot offer's guards: one offer at a time, room in the group, a free survivor id.
    if (manager->IsPanelOpen(manager->NewFoundSurvivorPanel)) return;
    if (static_cast<int>(group->listOfCharacters.size()) >= manager->characterMaxLimit) return;
    manager->SetPossiblePlayerIDsAfterInit();
    if (manager->PossiblePlayerCharactersListOfIDs.empty()) return;
    manager->SetNewFoundSurvivorPanel(*group);
    if (manager->cameraTarget) manager->cameraTarget->position = PositionOf(camp.myPoint) + kCameraAboveCamp;
}

int MapGenerator::ProductionOf(const CharacterObject& group, int bonusPerk)
{
    int production = 0;
    for (const CharacterStats& member : group.listOfCharacters)
        production += member.GetIntelligence() + (member.HasPerk(bonusPerk) ? kProductionPerkBonus : 0);
    return production;
}

int MapGenerator::GetTotalProductionInThisLocation() const
{
    return HasSelectedPlayerCharacterGroup() ? ProductionOf(*selectedCharacterGroup, kBuilderPerk) : 0;
}

int MapGenerator::GetTotalProductionInThisLocation(HexPoint thisPoint) const
{
    CharacterObject* group = nullptr;
    return HasPlayerCharacterIn(thisPoint, group) && group ? ProductionOf(*group, kBuilderPerk) : 0;
}

int MapGenerator::GetTotalProductionForCraftInThisLocation() const
{
    return HasSelectedPlayerCharacterGroup() ? ProductionOf(*selectedCharacterGroup, kCrafterPerk) : 0;
}

int MapGenerator::GetTotalProductionForCraftInThisLocation(HexPoint thisPoint) const
{
    CharacterObject* group = nullptr;
    return HasPlayerCharacterIn(thisPoint, group) && group ? ProductionOf(*group, kCrafterPerk) : 0;
}
