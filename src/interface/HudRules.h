#pragma once
// The small rules of the group display and the action buttons as pure functions over
// plain values: warning thresholds of the member cards, the job labels, the number
// formats, the wrap of survivor cycling and of the booby-trap timer, which throwable or
// placeable item the buttons settle on, which action buttons fit a group's hex, and which
// members can reach an enemy. The controller gathers the facts, calls these and applies
// the answers to its widgets.

#include "records/CharacterStats.h"

#include <array>
#include <string>
#include <string_view>

// --- Member cards ---
// Red text: health 3 or less, radiation 91 or more, hunger 11 or less.
constexpr bool IsHealthWarning(int currentHealth) { return currentHealth <= 3; }
constexpr bool IsRadiationWarning(int currentRadiation) { return currentRadiation >= 91; }
constexpr bool IsHungerWarning(int currentHunger) { return currentHunger <= 11; }
// A living member at 1-3 health posts the low-health line (a dead one does not).
constexpr bool PostsLowHealthLine(int currentHealth) { return currentHealth >= 1 && currentHealth <= 3; }
// "current / maximum", as the cards show every need.
std::string FormatNeed(int current, int maximum);
// The localization key of a job's label; empty for none. The keys are the jobs' names.
std::string_view JobLabelKey(CharacterStats::Job job);
// A share in percent with one decimal and '.', whatever the locale: 37.5 -> "37.5%".
std::string FormatExploredShare(float percent);

// --- Cycling ---
// The member after `current` in a group of n, wrapping to 0; -1 (none chosen) gives 0.
// Precondition: n > 0.
int NextSurvivorIndex(int current, int n);
// The member before `current`, wrapping to n - 1; an index past the end (members left
// the group) counts from the end. Precondition: n > 0.
int PreviousSurvivorIndex(int current, int n);

// --- Booby-trap timer (turns, 1-6) ---
constexpr int kBobbyTrapTimerMin = 1;
constexpr int kBobbyTrapTimerMax = 6;
// One down, 1 wraps to 6; one up, 6 wraps to 1. Values outside 1-6 come back inside.
int DecreasedBobbyTrapTimer(int timer);
int IncreasedBobbyTrapTimer(int timer);

// --- Throw and place choices ---
// Throwables: 0 grenade (item 102), 1 molotov (103). Placeables: 0 proximity mine (104),
// 1 booby trap (105), 2 jerry can (106).
constexpr int kThrowableKinds = 2;
constexpr int kPlaceableKinds = 3;
constexpr int kThrowableItemIds[kThrowableKinds] = {102, 103};
constexpr int kPlaceableItemIds[kPlaceableKinds] = {104, 105, 106};
// The next kind in the button's cycle (throw 0 -> 1 -> 0, place 0 -> 1 -> 2 -> 0).
int NextThrowableKind(int kind);
int NextPlaceableKind(int kind);
// The chosen kind when the group holds one, else the first held kind after it in the
// cycle; `chosen` unchanged when the group holds none. An out-of-range choice counts as 0.
int FitThrowableKind(int chosen, const std::array<int, kThrowableKinds>& held);
int FitPlaceableKind(int chosen, const std::array<int, kPlaceableKinds>& held);

// --- Action buttons that fit the group's hex ---
// What the display needs to know about the shown group and its cell.
struct GroupHexFacts {
    bool onlyDogs = false;               // also true for an empty group
    bool insideCar = false;
    bool hasPlaceableItem = false;       // a mine, booby trap or jerry can
    bool hasThrowableItem = false;       // a grenade or molotov
    bool firearmReady = false;           // a member with a firearm may attack this turn
    bool carHere = false;                // a car stands on the group's cell
    bool moreThanOneCarHere = false;
    bool carHereIsWreck = false;         // the first car on the cell
    bool cellKnown = false;              // the group stands on a cell of the map
    bool normalGround = false;           // plain ground (not forest)
    bool cellHasLocation = false;
    bool borderCell = false;
    bool forest = false;
    bool inLootableLocation = false;     // a location that is no encampment, farm or launch site
    bool inPlayerEncampment = false;
    bool inResearchStation = false;
    bool inIndustrialComplex = false;
    bool inMilitaryBase = false;
    bool inNuclearPlant = false;
    bool inCity = false;
    bool inLaunchSite = false;
};
// The story as the buttons see it.
struct StoryFacts {
    int currentStoryStage = 0;
    bool hasComputerStabilizer = false;
    bool hasPropellant = false;
    bool hasIgnitionCodes = false;
    bool hasRocketGuidanceBoard = false;
    bool hasRocketLifeSupport = false;
};
// Story stages that show buttons: the rocket parts are searched at 7, launched at 15.
constexpr int kStoryStageSearchParts = 7;
constexpr int kStoryStageLaunch = 15;

struct ActionButtonsFit {
    bool place = false;
    bool throwItems = false;
    bool inCarSection = false;           // the in-car section and the car panel
    bool shootDriveBy = false;
    bool pushCar = false;                // with the quick car section
    bool enterCar = false;
    bool exitCar = false;
    bool collectWood = false;
    bool explore = false;                // with the location panel
    bool build = false;
    bool manageCamp = false;
    bool searchComputerStabilizer = false;
    bool searchPropellant = false;
    bool searchIgnitionCodes = false;
    bool searchRocketGuidanceBoard = false;
    bool searchRocketLifeSupport = false;
    bool launchRocket = false;
    bool operator==(const ActionButtonsFit&) const = default;
};
ActionButtonsFit FitActionButtons(const GroupHexFacts& hex, const StoryFacts& story);

// --- Attack signals ---
// For a member that may attack this turn (`isEnableToAttack`): whether its card signals
// an attack on an enemy `distance` steps away: always when the enemy is adjacent, else
// when its equipped weapon is a firearm whose range reaches. Members that may not attack
// keep their signal as it was.
bool SignalsAttack(const CharacterStats& member, bool enemyAdjacent, int distance);
