// GameManager: the developer cheat panel (P and O together)
//   PressCheatButton   the cheat table: the chosen member (0-5), the selected group's bag
//                      (6-8, 14, 15, 17-19, 22), the bound camp's stores (9-12), the map
//                      (13, 16, 20, 21); then the refreshes of what is shown
//   CloseCheatsPanel

#include "startup/GameManager.h"

#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "platform/UiNode.h"
#include "records/CharacterStats.h"
#include "records/Item.h"
#include "world/MapGenerator.h"

namespace {

enum class CheatTarget { member, group, camp, map };
// The switch in PressCheatButton chooses its action by this value, so a new kind needs a case
// there as well as a row in the table.
enum class CheatKind { xp, hit, heal, radiation, cure, feed, randomItem, oneItem, store, explore, instantBuilding,
                       nightwalkers, seeMutants, newSurvivor };

// One row of the table. Which fields count depends on `kind`: the ids are read for items only,
// `store` for the camp stores only, and a 0 in a column that the kind does not read has no
// meaning.
struct Cheat {
    CheatTarget target;
    CheatKind kind;
    int amount;        // experience, damage, healing, dose, food, store units, quantity
    int firstId;       // random item ids, both ends included
    int lastId;
    int store;         // 0 wood, 1 materials, 2 tools, 3 special materials
};

// The row number is the value the button passes to PressCheatButton. A row put in the middle would
// shift the meaning of every button after it, so new cheats belong at the end.
constexpr Cheat kCheats[] = {
//   target                 kind                          amount first last store
    {CheatTarget::member, CheatKind::xp,              150,   0,    0,  0},   // 0
    {CheatTarget::member, CheatKind::hit,               5,   0,    0,  0},   // 1
    {CheatTarget::member, CheatKind::heal,             50,   0,    0,  0},   // 2
    {CheatTarget::member, CheatKind::radiation,        30,   0,    0,  0},   // 3
    {CheatTarget::member, CheatKind::cure,            100,   0,    0,  0},   // 4
    {CheatTarget::member, CheatKind::feed,            500,   0,    0,  0},   // 5
    {CheatTarget::group,  CheatKind::randomItem,        1, 300,  314,  0},   // 6 melee weapon
    {CheatTarget::group,  CheatKind::randomItem,        1, 200,  209,  0},   // 7 firearm
    {CheatTarget::group,  CheatKind::oneItem,         100, 100,  100,  0},   // 8 ammunition
    {CheatTarget::camp,   CheatKind::store,           100,   0,    0,  0},   // 9
    {CheatTarget::camp,   CheatKind::store,           100,   0,    0,  1},   // 10
    {CheatTarget::camp,   CheatKind::store,           100,   0,    0,  2},   // 11
    {CheatTarget::camp,   CheatKind::store,           100,   0,    0,  3},   // 12
    {CheatTarget::map,    CheatKind::explore,           0,   0,    0,  0},   // 13
    {CheatTarget::group,  CheatKind::randomItem,        1, 102,  103,  0},   // 14 throwable
    {CheatTarget::group,  CheatKind::randomItem,        1, 104,  106,  0},   // 15 placeable
    {CheatTarget::map,    CheatKind::instantBuilding,   0,   0,    0,  0},   // 16
    {CheatTarget::group,  CheatKind::randomItem,        1,  20,   34,  0},   // 17 schematics
    {CheatTarget::group,  CheatKind::randomItem,        1,  50,   54,  0},   // 18
    {CheatTarget::group,  CheatKind::randomItem,        1,  60,   66,  0},   // 19
    {CheatTarget::map,    CheatKind::nightwalkers,      0,   0,    0,  0},   // 20
    {CheatTarget::map,    CheatKind::seeMutants,        0,   0,    0,  0},   // 21
    {CheatTarget::group,  CheatKind::newSurvivor,       0,   0,    0,  0},   // 22
};
// Stops the build when a row is added or lost without this count being changed. It does not notice
// two rows that have traded places.
static_assert(std::size(kCheats) == 23);

}  // namespace

// Looks up the row, finds the member it may act on, runs the one matching case and then refreshes
// whatever is open. Cases whose target is absent do nothing. A value outside the table skips the
// cheat but still reaches the refreshes.
void GameManager::PressCheatButton(int value)
{
    CharacterObject* group = generator ? generator->selectedCharacterGroup : nullptr;
    // A selected group that is no longer in play counts as no group, which keeps the cheats and
    // the refresh below away from it.
    if (group && !group->isCharacterGroupActive) group = nullptr;
    if (value >= 0 && value < static_cast<int>(std::size(kCheats))) {
        const Cheat& c = kCheats[value];
        // Stays null without a group or when the selected index lies outside its list, and each
        // member cheat tests for that.
        CharacterStats* member = nullptr;
        if (group && currentSelectedCharacterIndex >= 0 &&
            currentSelectedCharacterIndex < static_cast<int>(group->listOfCharacters.size()))
            member = &group->listOfCharacters[static_cast<std::size_t>(currentSelectedCharacterIndex)];
        switch (c.kind) {
        case CheatKind::xp: if (member) member->IncreaseXP(c.amount); break;
        case CheatKind::hit: if (member) member->GetHit(c.amount); break;
        case CheatKind::heal: if (member) member->RestoreHP(c.amount); break;
        case CheatKind::radiation: if (member) member->GiveRadiation(c.amount); break;
        case CheatKind::cure: if (member) member->RestoreRadiation(c.amount); break;
        case CheatKind::feed: if (member) member->RestoreHunger(c.amount); break;
        // Added without a capacity check: a developer may overload a group on purpose.
        case CheatKind::randomItem:
            // The upper end of Range is not included, hence the + 1. Row 14 calls Range(102, 104)
            // and so gets 102 or 103.
            if (group) group->inventory.emplace_back(random.Range(c.firstId, c.lastId + 1), c.amount);
            break;
        // Row 8 adds a single inventory entry with id 100 and quantity 100, not a hundred entries.
        case CheatKind::oneItem: if (group) group->inventory.emplace_back(c.firstId, c.amount); break;
        case CheatKind::store:
            if (auxCurrentLocation) {
                // The order of these pointers is the meaning of the `store` numbers. Row 10 has
                // store 1 and amount 100, so currentMaterialsStored grows by 100. The stores are
                // not checked against a limit here.
                int* stores[] = {&auxCurrentLocation->currentWoodStored, &auxCurrentLocation->currentMaterialsStored,
                                 &auxCurrentLocation->currentToolsStored,
                                 &auxCurrentLocation->currentSpecialMaterialsStored};
                *stores[c.store] += c.amount;
            }
            break;
        case CheatKind::explore: if (generator) generator->SetAllExplored(); break;
        // Only ever switched on here: pressing the button again does not switch it off.
        case CheatKind::instantBuilding: if (generator) generator->hasInstantBuilding = true; break;
        case CheatKind::nightwalkers: if (generator) generator->SpawnMutantNightWalkerPatrol(); break;
        case CheatKind::seeMutants:
            if (generator) {
                generator->AllowSeeAllMutants();
                // Line of sight is worked out again after the new setting, so that the map follows
                // it at once rather than at some later update.
                generator->SetLineOfSightForPlayerGroups();
            }
            break;
        case CheatKind::newSurvivor:
            // Nobody joins a full group (the loot offer's limit), nor without a free id.
            if (group && static_cast<int>(group->listOfCharacters.size()) < characterMaxLimit) {
                // A negative id means that none is free. `member` points into listOfCharacters,
                // which may move its elements when someone joins, so do not use that pointer after
                // this call.
                if (const int id = GeneratePossiblePlayerCharacterID(); id >= 0) group->AddNewCharacter(CharacterStats(id, random));
            }
            break;
        }
    }
    // One refresh for all cheats, run after the change so that the panels show the new numbers.
    // The camp and character panels are refreshed even without a selected group.
    if (group) {
        ShowAndRefreshCharacterGroupInfo(*group);
        if (GroupInventoryPanel->IsActiveInHierarchy()) RefreshGroupInventoryPanel(*group);
    }
    if (EncampmentManagerPanel.shown) RefreshCampManagement();
    if (CharacterStatsPanel.shown) RefreshCharacterStats();
}

// Only hides the panel; what the cheats have changed stays in force.
void GameManager::CloseCheatsPanel()
{
    PlayClick();
    CheatPanel.shown = false;
}
