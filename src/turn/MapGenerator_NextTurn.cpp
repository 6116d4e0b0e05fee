// Turn engine: the world's turn as one frame-stepped routine.
//
// ClickOn_NextTurn                      starts "OnNextTurnClick" by name, returns at once
// OnNextTurnClick
//   ButtonNextTurn hidden               from here no second turn can start
//   MovePlayerGroupsWithPointToGo()     only when a group has a standing destination:
//     + WaitSeconds 0.25                awaited (one frame), then 0.25 s; else no wait
//   RemoveAllNotifications, tooltip hidden
//   DoNPCTurn()                         the mutant turn: started, not awaited; its first
//                                       group acts in this frame, the others later
//   DoPlayerGroupUpkeep(group)          every active player group (turn/MapGenerator_Upkeep.cpp)
//   DoLocationsPass(camps)              farms, generators, comm-tower survivor
//   StruckWithThunderbolt()             1 in 3 while a thunderstorm has 2+ turns left
//   WaitSeconds 0.25
//   WaitNumberOfFramesAccordingToGroupsAndTimeMove()   active groups + 1 frames
//   frames until the attacks are done   the mutants' turn and every attack closed (a rock
//                                       thrown late lands, and kills, after the waits above;
//                                       so may a counter-strike on a survivors' attack)
//   the last frame, all in one go:
//     RefreshCampPanels()               the open parts of the camp panel
//     ButtonNextTurn shown
//     RefreshBurningAreas, RefreshPukeZoneAreas, RefreshCells
//     CheckForRain
//     ++turnCounter, RefreshTurnCounter
//     UpdateSuperMutantSpawnerInfo(true)
//     CheckForZombieSpawn, CheckForSuppliesSpawn
//     ResetActionPoints of every group, then of every car
//     RefreshSelectedGroupPanels()
//     RefreshOtherObjectsValues, RefreshObjectivesPanel
//     RefreshElectricityStatus          the camps the locations pass collected
//     SetLineOfSightForPlayerGroups
//     AutoSaveIfDue                     last, so a loaded autosave starts with full action points
//
// A lost game stops the routine at the next check: after the standing moves, after each
// group's upkeep, after the lightning, after each wait and after the last frame's hazards.
// Nothing after a loss saves (the loss deleted the slot).
//
// Also: HasPlayerSurvivorGroupWithPointToGo, MovePlayerGroupsWithPointToGo,
// WaitNumberOfFramesAccordingToGroupsAndTimeMove, AreAttacksStillRunning, AllPlayerGroupsOutOfActionPoints,
// ListOfCharacterGroupPointers, IsTurnRunning, HiddenEffectSprite, NightOverlaySprite.

#include "world/MapGenerator.h"

#include "camp/CarObject.h"
#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/RoutineRunner.h"
#include "platform/UiNode.h"
#include "startup/GameManager.h"
#include "turn/DayNightCycle.h"

namespace {

constexpr const char* kTurnRoutineName = "OnNextTurnClick";
constexpr double kAfterStandingMovesSeconds = 0.25;
constexpr double kAfterEventsSeconds = 0.25;
constexpr int kThunderboltOneIn = 3;
constexpr int kThunderstormTurnsForLightning = 2;   // rain turns left at which lightning can strike
// The longest the turn waits for the last attacks: a rock thrown across the
// longest range, its landing and the victim's death, with room to spare.
constexpr double kMostSecondsForAttacks = 10.0;

}  // namespace

Sprite MapGenerator::HiddenEffectSprite()
{
    Sprite effect;
    effect.layer = SortingLayer::effects;
    effect.visible = false;
    return effect;
}

Sprite MapGenerator::NightOverlaySprite()
{
    Sprite night;
    night.layer = SortingLayer::overlay;
    night.order = -1000;   // under the hover and target marks
    night.transform.color = Color::Rgb8(0, 0, kNightOverlayBlue, 0);
    return night;
}

void MapGenerator::ClickOn_NextTurn()
{
    if (manager && manager->IsGameOver()) {
        LogInfo("MapGenerator: next turn refused, the game is over");
        return;
    }
    // The hidden button is the interface's guard; this one covers every other caller.
    if (IsTurnRunning()) {
        LogInfo("MapGenerator: next turn refused, a turn is already running");
        return;
    }
    routines.Start(OnNextTurnClick(), this, kTurnRoutineName);
}

bool MapGenerator::IsTurnRunning() const { return routines.IsRunning(this, kTurnRoutineName); }

std::vector<CharacterObject*> MapGenerator::ListOfCharacterGroupPointers() const
{
    std::vector<CharacterObject*> groups;
    groups.reserve(listOfCharacterGroups.size());
    for (const auto& group : listOfCharacterGroups) groups.push_back(group.get());
    return groups;
}

Routine MapGenerator::OnNextTurnClick()
{
    // Reports a step to the watcher, if any.
    auto report = [this](TurnStep step) {
        if (onTurnStep) onTurnStep(step);
    };
    // True (after reporting it) once the game is lost: the routine then ends.
    auto lost = [this, &report] {
        if (!manager || !manager->isLose) return false;
        report(TurnStep::stoppedByLoss);
        return true;
    };

    if (manager) {
        manager->ButtonNextTurn.shown = false;
        // An open split/join arrangement would be stale after the turn.
        manager->ClosePanelsForTurnStart();
    }
    report(TurnStep::nextTurnButtonHidden);

    if (HasPlayerSurvivorGroupWithPointToGo(ListOfCharacterGroupPointers())) {
        Routine moves = MovePlayerGroupsWithPointToGo(ListOfCharacterGroupPointers());
        co_await moves;
        co_await WaitSeconds{kAfterStandingMovesSeconds};
        report(TurnStep::standingMovesDone);
        if (lost()) co_return;
    }

    if (manager) {
        manager->RemoveAllNotifications();
        if (manager->notificationPool) manager->notificationPool->TooltipNotification().SetActive(false);
    }
    report(TurnStep::notificationsCleared);

    DoNPCTurn();
    report(TurnStep::mutantTurnStarted);

    // By index: a list entry keeps its address, but the list may grow during the upkeep.
    for (std::size_t i = 0; i < listOfCharacterGroups.size(); ++i) {
        CharacterObject& group = *listOfCharacterGroups[i];
        if (!group.IsPlayerGroup() || !group.isCharacterGroupActive) continue;
        DoPlayerGroupUpkeep(group);
        report(TurnStep::playerGroupUpkept);
        if (lost()) co_return;
    }

    std::vector<Location*> playerEncampments;
    DoLocationsPass(playerEncampments);
    report(TurnStep::locationsPassed);

    if (rainTurnsLeft >= kThunderstormTurnsForLightning && rainHaveThunderstorm &&
        random.Range(0, kThunderboltOneIn) == 0) {
        StruckWithThunderbolt();
        report(TurnStep::lightningStruck);
        if (lost()) co_return;
    }

    co_await WaitSeconds{kAfterEventsSeconds};
    if (lost()) co_return;
    Routine frames = WaitNumberOfFramesAccordingToGroupsAndTimeMove();
    co_await frames;
    if (lost()) co_return;
    // The survivors get their turn back only once every attack has closed: before, a member
    // already killed would still stand in the group, and a group still attacking would be
    // handed its action points for the next turn mid-swing.
    for (double waited = 0; AreAttacksStillRunning() && waited < kMostSecondsForAttacks;
         waited += frameClock ? frameClock->DeltaTime() : 1.0 / 60) {
        co_await WaitFrames{1};
        if (lost()) co_return;
    }

    // --- The last frame ---
    if (manager) RefreshCampPanels();
    report(TurnStep::campPanelsRefreshed);
    if (manager) manager->ButtonNextTurn.shown = true;
    report(TurnStep::nextTurnButtonShown);

    RefreshBurningAreas();
    RefreshPukeZoneAreas();
    RefreshCells();
    report(TurnStep::hazardsRefreshed);
    if (lost()) co_return;

    CheckForRain();
    report(TurnStep::weatherRolled);

    ++turnCounter;
    if (manager) manager->RefreshTurnCounter(turnCounter);
    report(TurnStep::turnCounterGrown);

    UpdateSuperMutantSpawnerInfo(true);
    report(TurnStep::spawnerUpdated);
    CheckForZombieSpawn();
    CheckForSuppliesSpawn();
    report(TurnStep::spawnsChecked);

    for (const auto& group : listOfCharacterGroups) group->ResetActionPoints();
    for (const auto& car : listOfUsableCars) car->ResetActionPoints();
    report(TurnStep::actionPointsReset);

    if (manager) RefreshSelectedGroupPanels();
    report(TurnStep::selectedGroupRefreshed);
    if (manager) {
        manager->RefreshOtherObjectsValues();
        manager->RefreshObjectivesPanel();
    }
    report(TurnStep::objectivesRefreshed);

    for (Location* camp : playerEncampments) camp->RefreshElectricityStatus();
    report(TurnStep::electricityRefreshed);

    SetLineOfSightForPlayerGroups();
    report(TurnStep::lineOfSightStarted);

    if (manager && manager->AutoSaveIfDue(turnCounter)) report(TurnStep::autoSaved);
    report(TurnStep::turnEnded);
}

void MapGenerator::RefreshCampPanels()
{
    GameManager& m = *manager;
    if (!m.EncampmentManagerPanel.shown) return;
    m.RefreshCampStatsWhilePanelOpen();
    if (m.EncampmentManagerBuildingsPanel.shown) {
        m.RefreshBuildingsListOnCampState();
        if (m.EncampmentManagerBuildingsDescriptionPanel.shown) m.PressBuildingOnCamp(m.currentEncampmentBuildingOpen);
    }
    if (m.currentCampManagePanelOpen == 1) m.RefreshStorageOnCampState();
    if (m.EncampmentManagerWorkshopManufacturePanel.shown) m.RefreshWorkshop();
    if (m.EncampmentManagerGeneratorPanel.shown) m.RefreshFuelGeneratorPanel(1);
}

void MapGenerator::RefreshSelectedGroupPanels()
{
    if (!HasSelectedPlayerCharacterGroup()) return;
    GameManager& m = *manager;
    if (m.CharacterStatsPanel.shown) m.RefreshCharacterStats();
    if (m.GroupInventoryPanel->IsActiveInHierarchy()) m.RefreshGroupInventoryPanel(*selectedCharacterGroup);
    m.ShowAndRefreshCharacterGroupInfo(*selectedCharacterGroup);
}

bool MapGenerator::HasPlayerSurvivorGroupWithPointToGo(const std::vector<CharacterObject*>& listOfPlayerGroups) const
{
    for (const CharacterObject* group : listOfPlayerGroups)
        if (group && group->IsPlayerGroup() && group->isCharacterGroupActive && group->hasPointToGo &&
            group->actionPoints > 0)
            return true;
    return false;
}

Routine MapGenerator::MovePlayerGroupsWithPointToGo(std::vector<CharacterObject*> listOfPlayerGroups)
{
    for (CharacterObject* group : listOfPlayerGroups) {
        // Standing moves belong to player groups in play: a retired or pooled object may
        // still carry an old destination.
        if (!group || !group->hasPointToGo || !group->IsPlayerGroup() || !group->isCharacterGroupActive) continue;
        HexPoint target = group->currentPositionToGo;
        if (!IsCellAccessible(target) && grid) {
            const std::span<const HexPoint> around = grid->Neighbours(target);
            target = ReturnPointWithLessDistance(group->myPoint, std::vector<HexPoint>(around.begin(), around.end()));
        }
        group->MoveTo(target);
    }
    co_await WaitFrames{1};
}

Routine MapGenerator::WaitNumberOfFramesAccordingToGroupsAndTimeMove()
{
    int activeGroups = 0;
    for (const auto& group : listOfCharacterGroups)
        if (group->isCharacterGroupActive) ++activeGroups;
    co_await WaitFrames{activeGroups + 1};
}

bool MapGenerator::AreAttacksStillRunning() const
{
    if (routines.IsRunning(this, "CheckForNPCActions")) return true;
    for (const auto& group : listOfCharacterGroups) {
        if (group->IsMutantGroup() && group->IsMutantAttackRunning()) return true;
        if (!group->IsMutantGroup() && group->IsSurvivorAttackRunning()) return true;
    }
    return false;
}

bool MapGenerator::AllPlayerGroupsOutOfActionPoints() const
{
    for (const auto& group : listOfCharacterGroups)
        if (group->isCharacterGroupActive && group->IsPlayerGroup() && group->actionPoints > 0) return false;
    return !(manager && manager->isLose);
}
