// Line of sight, fog and noise
//   CheckIfCellCanBeTargetUsingRaycast / IsLineClear   the line test
//   SetLineOfSightForPlayerGroups -> LineOfSightCoroutine
//     DarkenEverythingForSight()        cells, sites, cars, crates dark; enemies marked
//     IndexForSight()                   who stands on which cell, for one run of reveals
//     RevealAroundViewer() per living player group (fog, tint, sites found, enemies)
//     RevealAroundViewer() per camp with a motion sensor, one frame each
//     HideGroupsLeftOutOfSight()
//   SetTilesWithNoiseHearded            ring pulses 0.15 s apart
//   Set...NoiseFrom / SetZombiesHeardNoiseTo   ring + hearing by difficulty
//   AllowSeeAllMutants, SetAllExplored  developer reveals

#include "world/MapGenerator.h"

#include "camp/CarObject.h"
#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "platform/RoutineRunner.h"
#include "startup/GameManager.h"
#include "turn/EffectObject.h"
#include "turn/SuppliesScript.h"
#include "world/NoiseRings.h"
#include "world/WalkableCell.h"

namespace {

constexpr int kMotionSensorCampBaseSight = 2;

// Ring and hearing ranges grow with the difficulty d (0 easy .. 2 hard).
constexpr int kScreamRangeOverDifficulty = 7;
constexpr int kSoldierShotRingOverDifficulty = 3;
constexpr int kSoldierShotHearingOverDifficulty = 7;
constexpr int kSilencedNoiseOverDifficulty = 2;
constexpr int kLoudNoiseOverDifficulty = 4;

}  // namespace

// --- Line test ---

bool MapGenerator::IsLineClear(HexPoint from, HexPoint to) const
{
    if (!grid || !grid->Contains(from) || !grid->Contains(to)) return false;
    grid->Line(from, to, lineScratch);
    // The first cell is the viewer's own; every later one blocks when it is forest, the
    // end included (so a forest two or more cells away is never seen into).
    for (std::size_t i = 1; i < lineScratch.size(); ++i) {
        const WalkableCell* cell = CellAt(lineScratch[i]);
        if (cell && cell->IsForest()) return false;
    }
    return true;
}

bool MapGenerator::CheckIfCellCanBeTargetUsingRaycast(const WalkableCell& fromCell, const WalkableCell& toCell) const
{
    return IsLineClear(fromCell.myPoint, toCell.myPoint);
}

// --- Sight pass ---

void MapGenerator::SetLineOfSightForPlayerGroups()
{
    routines.Start(LineOfSightCoroutine(), this, "LineOfSightCoroutine");
}

Routine MapGenerator::LineOfSightCoroutine()
{
    DarkenEverythingForSight();
    // Lists are walked by index and their size read at every step: a group or site added
    // while this pass waits on a camp is still visited, and no reference outlives a wait.
    IndexForSight();
    for (std::size_t i = 0; i < listOfCharacterGroups.size(); ++i) {
        CharacterObject& group = *listOfCharacterGroups[i];
        if (!group.IsPlayerGroup() || !group.HasAtLeast1AliveCharacter()) continue;
        RevealAroundViewer(group.myPoint, group.GetPlayerLineOfSight(), true);
    }
    DropSightIndex();
    for (std::size_t i = 0; i < listOfLocations.size(); ++i) {
        Location& camp = *listOfLocations[i];
        if (!camp.IsPlayerEncampment() || !camp.GetHasThisBuilding(static_cast<int>(BuildingKind::motionsensor)))
            continue;
        // Groups move between these frames: each camp indexes afresh.
        IndexForSight();
        RevealAroundViewer(camp.myPoint, camp.GetLineOfSightBonus() + kMotionSensorCampBaseSight, false);
        DropSightIndex();
        co_await WaitFrames{1};
    }
    HideGroupsLeftOutOfSight();
}

void MapGenerator::DarkenEverythingForSight()
{
    // While the dark stays the same, only the cells that left it (or never had a tint)
    // change; a new dark tints them all.
    if (cellsDarkenedWith != outOfSightValue) {
        for (auto& cell : cells) cell->SetSightTint(outOfSightValue);
        cellsDarkenedWith = outOfSightValue;
    } else {
        for (int number : cellsNotDark)
            if (WalkableCell* cell = CellNumber(number)) cell->SetSightTint(outOfSightValue);
    }
    cellsNotDark.clear();
    for (auto& location : listOfLocations) location->SetOutOfSight();
    for (auto& car : listOfUsableCars) car->SetOutOfSight();
    for (auto& crate : SuppliesList) crate->supplies->SetOutOfSight();
    for (auto& group : listOfCharacterGroups)
        if (!group->IsPlayerGroup()) group->willSetOutOfSight = !allowToSeeAllMutants;
}

void MapGenerator::IndexForSight()
{
    DropSightIndex();
    if (sightIndex.location.size() != cells.size()) {
        sightIndex.location.assign(cells.size(), nullptr);
        sightIndex.car.assign(cells.size(), nullptr);
        sightIndex.group.assign(cells.size(), nullptr);
    }
    // In list order, each cell keeps the first it meets, as the queries return the first.
    auto put = [this](auto& slots, auto* object) {
        if (!CellAt(object->myPoint)) return;
        const auto k = static_cast<std::size_t>(grid->IndexOf(object->myPoint));
        if (slots[k]) return;
        slots[k] = object;
        sightIndex.filled.push_back(k);
    };
    for (auto& location : listOfLocations) put(sightIndex.location, location.get());
    for (auto& car : listOfUsableCars) put(sightIndex.car, car.get());
    for (auto& group : listOfCharacterGroups)
        if (group->isCharacterGroupActive) put(sightIndex.group, group.get());
    sightIndexed = true;
}

void MapGenerator::DropSightIndex()
{
    for (std::size_t k : sightIndex.filled) {
        sightIndex.location[k] = nullptr;
        sightIndex.car[k] = nullptr;
        sightIndex.group[k] = nullptr;
    }
    sightIndex.filled.clear();
    sightIndexed = false;
}

void MapGenerator::RevealAroundViewer(HexPoint viewerPoint, int radius, bool reportFoundLocations)
{
    for (HexPoint p : PointsWithinRange(viewerPoint, radius)) {
        WalkableCell* cell = CellAt(p);
        if (!cell) continue;
        // Fog lifts on every cell in the radius, seen or not. A cloud already fading was
        // revealed by an earlier pass (maybe earlier this frame): no second "found".
        const bool wasUnexplored = cell->fogHex.IsUnexplored();
        if (cell->fogHex.IsShown()) cell->fogHex.RemoveMe();

        const bool inSight = HexDistance(viewerPoint, p) <= 1 || IsLineClear(viewerPoint, p);
        if (!inSight) continue;

        const auto k = static_cast<std::size_t>(grid->IndexOf(p));
        if (Location* location = sightIndexed ? sightIndex.location[k] : GetLocationWithThePoint(p)) {
            location->SetInSight();
            if (reportFoundLocations && wasUnexplored && manager) {
                manager->SetNotificationNewLocationFound(*location);
                const bool tutorialKind =
                    !location->IsLaunchSite() && !location->IsPlayerEncampment() && !location->IsFarm();
                if (!manager->HasShowLocationTut && manager->hasTutorialTooltips && tutorialKind)
                    manager->OpenPanelWithAnimationScale(manager->TutorialLocationFound);
            }
        }
        if (CarObject* car = sightIndexed ? sightIndex.car[k] : GetCarPlaceWithThePoint(p)) car->SetInSight();
        for (auto& crate : SuppliesList) {
            // The active crate is the one drawn; a pooled one left on the point is not.
            if (crate->IsActive() && crate->myPoint == p) {
                crate->supplies->SetInSight();
                break;
            }
        }
        cell->SetSightTint(Color::White());
        CharacterObject* group = sightIndexed ? sightIndex.group[k] : ReturnCharacterGroupIn(p);
        if (group && !group->IsPlayerGroup()) {
            group->ShowCharacter();
            group->willSetOutOfSight = false;
        }
    }
}

void MapGenerator::HideGroupsLeftOutOfSight()
{
    for (auto& group : listOfCharacterGroups)
        if (!group->IsPlayerGroup() && group->willSetOutOfSight) group->HideCharacter();
}

// --- Noise ---

Routine MapGenerator::SetTilesWithNoiseHearded(HexPoint thisPoint, int rangeFromSound)
{
    std::vector<HexPoint> heard;
    for (HexPoint p : PointsWithinRange(thisPoint, rangeFromSound))
        if (IsLineClear(thisPoint, p)) heard.push_back(p);
    const NoiseRings rings = SortIntoNoiseRings(thisPoint, heard);
    for (int ring = 0; ring < kNoiseRingCount; ++ring) {
        for (HexPoint p : rings[static_cast<std::size_t>(ring)])
            if (WalkableCell* cell = CellAt(p)) cell->SetWasHeardFromNoise();
        // Every ring takes its time, empty or not; the last ends the routine.
        if (ring + 1 < kNoiseRingCount) co_await WaitSeconds{kNoiseRingSeconds};
    }
}

void MapGenerator::StartNoiseAndHearing(HexPoint thisPoint, int ringRange, int hearingRange)
{
    routines.Start(SetTilesWithNoiseHearded(thisPoint, ringRange), this, "SetTilesWithNoiseHearded");
    // Pooled groups are marked too; reuse from the pool clears the flag.
    for (std::size_t i = 0; i < listOfCharacterGroups.size(); ++i) {
        CharacterObject& group = *listOfCharacterGroups[i];
        if (group.IsControllable) continue;
        if (RealDistanceFromPoints(thisPoint, group.myPoint) > hearingRange) continue;
        if (!IsLineClear(thisPoint, group.myPoint)) continue;
        group.pointWithSound = thisPoint;
        group.hasHeardSound = true;
    }
}

void MapGenerator::SetMutantScreamerNoiseFrom(HexPoint thisPoint)
{
    const int d = manager ? manager->gameDifficulty : 0;
    StartNoiseAndHearing(thisPoint, d + kScreamRangeOverDifficulty, d + kScreamRangeOverDifficulty);
}

void MapGenerator::SetMutantSoldierGunNoiseFrom(HexPoint thisPoint)
{
    const int d = manager ? manager->gameDifficulty : 0;
    StartNoiseAndHearing(thisPoint, d + kSoldierShotRingOverDifficulty, d + kSoldierShotHearingOverDifficulty);
}

void MapGenerator::SetZombiesHeardNoiseTo(HexPoint thisPoint, bool wasSilenced)
{
    const int d = manager ? manager->gameDifficulty : 0;
    const int range = d + (wasSilenced ? kSilencedNoiseOverDifficulty : kLoudNoiseOverDifficulty);
    StartNoiseAndHearing(thisPoint, range, range);
}

void MapGenerator::SetEmergencySirenNoiseFrom(HexPoint thisPoint)
{
    // The siren reaches every group, player groups included, at any distance.
    for (auto& group : listOfCharacterGroups) {
        group->pointWithSound = thisPoint;
        group->hasHeardSound = true;
    }
}

// --- Developer reveals ---

void MapGenerator::AllowSeeAllMutants()
{
    allowToSeeAllMutants = !allowToSeeAllMutants;
    if (!allowToSeeAllMutants) return;
    for (auto& group : listOfCharacterGroups) group->ShowCharacter();
}

void MapGenerator::SetAllExplored()
{
    for (auto& cell : cells) cell->fogHex.OnDisable();
}
