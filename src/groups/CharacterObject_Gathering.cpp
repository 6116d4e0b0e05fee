// CharacterObject gathering
//   chopping        SetCollectingWood, SetCollectWoodFromLoad,
//                   CollectWoodAccordingToNumberOfCharacters (one turn)
//   loot search     SetSearchingForLoot(), SetSearchingForLoot(location) (one turn:
//                   the odds roll, a find by the site's kind, or a new survivor's chance)
//   part searches   SetSearching<Part>, Increment<Part> over one table of the five parts
//   StopSearchForLoot
//   finds           Give<Site>Loot, GiveCrateSupplyCivilian / Military (groups/LootTables)
//
// The activities are flags the buttons set and the turn advances once per turn; moving
// stops them (the walk calls StopSearchForLoot and clears chopping).

#include "groups/CharacterObject.h"

#include "camp/Location.h"
#include "groups/LootTables.h"
#include "interface/InterfaceSound.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "startup/GameManager.h"
#include "world/MapGenerator.h"
#include "world/WalkableCell.h"

namespace {

constexpr int kPerkLumberjack = 6;              // chops 3 wood a turn instead of 1
constexpr int kExtraWoodWithPerk = 2;
constexpr int kLootRollRange = 100;             // the roll is 0-99 against the odds in percent
constexpr int kSurvivorChanceBase = 32;         // the draw runs 0 to 2 x survivors on the map + 32, both
                                                // ends in: one in (2 x survivors + 33) per empty search
constexpr float kCameraRaiseOnSurvivor = 60.0f;
constexpr int kChopSprite = 0;
constexpr int kSearchSprite = 1;

// One rocket part: the group's flag, the shared countdown and found flag, the item.
struct PartSearch {
    bool CharacterObject::* flag;
    int GameManager::* countdown;
    bool GameManager::* found;
    int itemId;
};

constexpr PartSearch kComputerStabilizer{&CharacterObject::isSearchingComputerStabilizer,
                                         &GameManager::turnsUntilFindComputerStabilizer,
                                         &GameManager::hasComputerStabilizer, 15};
constexpr PartSearch kIgnitionCodes{&CharacterObject::isSearchingIgnitionCodes, &GameManager::turnsUntilFindIgnitionCodes,
                                    &GameManager::hasIgnitionCodes, 16};
constexpr PartSearch kPropellant{&CharacterObject::isSearchingPropellant, &GameManager::turnsUntilFindPropellant,
                                 &GameManager::hasPropellant, 17};
constexpr PartSearch kGuidanceBoard{&CharacterObject::isSearchingGuidanceBoard,
                                    &GameManager::turnsUntilFindRocketGuidanceBoard,
                                    &GameManager::hasRocketGuidanceBoard, 18};
constexpr PartSearch kLifeSupport{&CharacterObject::isSearchingLifeSupport, &GameManager::turnsUntilFindRocketLifeSupport,
                                  &GameManager::hasRocketLifeSupport, 19};

void Play(GameManager* manager, InterfaceSound sound)
{
    if (manager && manager->playInterfaceSound) manager->playInterfaceSound(sound);
}

// The icon over a gathering group: entry `spriteIndex` of the map's action sprites.
void ShowActionIcon(CharacterObject& group, int spriteIndex)
{
    group.characterActionCollectVisible.sprite = MapGenerator::SpriteOf(group.generator.CharacterActionSprites, spriteIndex);
    group.characterActionCollectVisible.visible = true;
}

// Every pick is its own item: two draws of one entry give two independent items.
void AddRoll(std::vector<Item>& inventory, const LootRoll& roll)
{
    for (const LootPick& pick : roll.Items()) {
        if (pick.quantity > 0) inventory.emplace_back(pick.itemId, pick.quantity);
        else inventory.emplace_back(pick.itemId);
    }
}

}  // namespace

// --- Chopping ---

void CharacterObject::SetCollectingWood()
{
    SetCollectWoodFromLoad();
    --actionPoints;
    RefreshActionPointsUI();
}

void CharacterObject::SetCollectWoodFromLoad()
{
    isChoppingWood = true;
    ShowActionIcon(*this, kChopSprite);
    RefreshActionPointsUI();
}

void CharacterObject::CollectWoodAccordingToNumberOfCharacters()
{
    int woodAdded = 0;
    auto addWood = [&] {
        inventory.emplace_back(kWoodItemId);
        ++woodAdded;
    };
    for (const CharacterStats& member : listOfCharacters) {
        if (InventoryIsFull()) break;
        if (member.isDog) continue;
        addWood();
        if (!member.HasPerk(kPerkLumberjack)) continue;
        for (int extra = 0; extra < kExtraWoodWithPerk && !InventoryIsFull(); ++extra) addWood();
    }
    if (manager) manager->SetMessageCollectNumberOfWood(woodAdded);
    WalkableCell* cell = generator.CellAt(myPoint);
    if (!cell) return;
    cell->IncreaseWoodCuttingHere(woodAdded);
    if (cell->usefullValue >= generator.maxWoodInForests) {
        isChoppingWood = false;
        characterActionCollectVisible.visible = false;
    }
}

// --- Loot search ---

void CharacterObject::SetSearchingForLoot()
{
    isSearchingLoot = true;
    ShowActionIcon(*this, kSearchSprite);
    RefreshActionPointsUI();
}

void CharacterObject::SetSearchingForLoot(Location& location)
{
    int odds = kBaseLootingOdds + kXRaysEyesLootingOdds * GetNumberOfXRaysEyes();
    for (const CharacterStats& member : listOfCharacters) odds += member.TotalLootingOdd();
    const int roll = generator.random.Range(0, kLootRollRange);

    if (roll > odds || InventoryIsFull()) {
        if (!manager) return;
        // While at most characterMaxLimit survivors play, fewer than the 40 survivor ids are
        // taken, so the offered survivor always gets a free id.
        const int survivors = generator.GetTotalNumberOfPlayerSurvivors();
        if (survivors > manager->characterMaxLimit) return;
        if (static_cast<int>(listOfCharacters.size()) >= manager->characterMaxLimit) return;
        if (generator.random.Range(0, 2 * survivors + kSurvivorChanceBase + 1) != 0) return;
        if (manager->IsPanelOpen(manager->NewFoundSurvivorPanel)) return;
        manager->SetNewFoundSurvivorPanel(*this);
        if (manager->cameraTarget) manager->cameraTarget->position = figure.position + Vec2{0.0f, kCameraRaiseOnSurvivor};
        return;
    }

    for (CharacterStats& member : listOfCharacters) member.IncreaseXP(1);
    if (manager) manager->SetNotificationFoundNewItem(*this);
    Play(manager, InterfaceSound::itemFoundSound);
    switch (static_cast<LocationKind>(location.typeOfTile)) {
    case LocationKind::city: GiveCityLoot(); break;
    case LocationKind::gasStation: GiveGasStationLoot(); break;
    case LocationKind::town: GiveTownLoot(); break;
    case LocationKind::researchStation: GiveResearchStationLoot(); break;
    case LocationKind::militaryBase: GiveMilitaryBaseLoot(); break;
    case LocationKind::nuclearPlant: GiveNuclearPlantLoot(); break;
    case LocationKind::prison: GivePrisonLoot(); break;
    case LocationKind::airport: GiveAirportLoot(); break;
    case LocationKind::industrialComplex: GiveIndustrialComplexLoot(); break;
    default: break;   // camps, farms and the launch site hold no loot
    }
}

void CharacterObject::StopSearchForLoot()
{
    isSearchingLoot = false;
    isSearchingComputerStabilizer = false;
    isSearchingIgnitionCodes = false;
    isSearchingPropellant = false;
    isSearchingGuidanceBoard = false;
    isSearchingLifeSupport = false;
    characterActionCollectVisible.visible = false;
    RefreshActionPointsUI();
}

// --- Rocket-part searches ---

namespace {

void StartPartSearch(CharacterObject& group, const PartSearch& part)
{
    group.*part.flag = true;
    ShowActionIcon(group, kSearchSprite);
    group.RefreshActionPointsUI();
}

void AdvancePartSearch(CharacterObject& group, const PartSearch& part)
{
    GameManager* manager = group.manager;
    if (!manager) return;
    // A part is found once: a group still searching for it stops empty-handed.
    if (manager->*part.found) {
        group.StopSearchForLoot();
        return;
    }
    int& countdown = manager->*part.countdown;
    --countdown;
    if (countdown > 0) return;
    group.inventory.emplace_back(part.itemId);
    manager->SetNotificationFoundNewItem(group);
    Play(manager, InterfaceSound::itemFoundSound);
    group.StopSearchForLoot();
    manager->*part.found = true;
    manager->RefreshObjectivesPanel();
    // The display shows the selected group: another group's find must not take it over.
    if (group.generator.selectedCharacterGroup == &group) manager->ShowAndRefreshCharacterGroupInfo(group);
}

}  // namespace

void CharacterObject::SetSearchingComputerStabilizer() { StartPartSearch(*this, kComputerStabilizer); }
void CharacterObject::SetSearchingIgnitionCodes() { StartPartSearch(*this, kIgnitionCodes); }
void CharacterObject::SetSearchingPropellant() { StartPartSearch(*this, kPropellant); }
void CharacterObject::SetSearchingGuidanceBoard() { StartPartSearch(*this, kGuidanceBoard); }
void CharacterObject::SetSearchingLifeSupport() { StartPartSearch(*this, kLifeSupport); }

void CharacterObject::IncrementSearchingComputerStabilizer() { AdvancePartSearch(*this, kComputerStabilizer); }
void CharacterObject::IncrementSearchingIgnitionCodes() { AdvancePartSearch(*this, kIgnitionCodes); }
void CharacterObject::IncrementSearchingPropellant() { AdvancePartSearch(*this, kPropellant); }
void CharacterObject::IncrementSearchingGuidanceBoard() { AdvancePartSearch(*this, kGuidanceBoard); }
void CharacterObject::IncrementSearchingLifeSupport() { AdvancePartSearch(*this, kLifeSupport); }

// --- Finds ---

void CharacterObject::GiveCityLoot() { AddRoll(inventory, RollLoot(static_cast<int>(LocationKind::city), generator.random)); }
void CharacterObject::GiveGasStationLoot() { AddRoll(inventory, RollLoot(static_cast<int>(LocationKind::gasStation), generator.random)); }
void CharacterObject::GiveTownLoot() { AddRoll(inventory, RollLoot(static_cast<int>(LocationKind::town), generator.random)); }
void CharacterObject::GiveResearchStationLoot() { AddRoll(inventory, RollLoot(static_cast<int>(LocationKind::researchStation), generator.random)); }
void CharacterObject::GiveMilitaryBaseLoot() { AddRoll(inventory, RollLoot(static_cast<int>(LocationKind::militaryBase), generator.random)); }
void CharacterObject::GiveNuclearPlantLoot() { AddRoll(inventory, RollLoot(static_cast<int>(LocationKind::nuclearPlant), generator.random)); }
void CharacterObject::GivePrisonLoot() { AddRoll(inventory, RollLoot(static_cast<int>(LocationKind::prison), generator.random)); }
void CharacterObject::GiveAirportLoot() { AddRoll(inventory, RollLoot(static_cast<int>(LocationKind::airport), generator.random)); }
void CharacterObject::GiveIndustrialComplexLoot() { AddRoll(inventory, RollLoot(static_cast<int>(LocationKind::industrialComplex), generator.random)); }

void CharacterObject::GiveCrateSupplyCivilian() { AddRoll(inventory, RollCrateSupplyCivilian(generator.random)); }
void CharacterObject::GiveCrateSupplyMilitary() { AddRoll(inventory, RollCrateSupplyMilitary(generator.random)); }
