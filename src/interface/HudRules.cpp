// Pure rules of the group display (see the header).
//   cards        FormatNeed, JobLabelKey, FormatExploredShare
//   cycling      NextSurvivorIndex, PreviousSurvivorIndex, the booby-trap timer
//   throw/place  NextThrowableKind, NextPlaceableKind, FitThrowableKind, FitPlaceableKind
//   buttons      FitActionButtons
//   signals      SignalsAttack
#include "interface/HudRules.h"

#include "records/Item.h"

#include <algorithm>
#include <charconv>
#include <cmath>

std::string FormatNeed(int current, int maximum) { return std::to_string(current) + " / " + std::to_string(maximum); }

std::string_view JobLabelKey(CharacterStats::Job job)
{
    using Job = CharacterStats::Job;
    // There is no default case; a value outside the enumeration leaves the switch and gets the
    // empty key, the same answer as none.
    switch (job) {
    case Job::none: return {};
    case Job::exploring: return "exploring";
    case Job::building: return "building";
    case Job::training: return "training";
    case Job::working: return "working";
    case Job::crafting: return "crafting";
    case Job::upgrading: return "upgrading";
    case Job::producing: return "producing";
    case Job::watching: return "watching";
    case Job::guarding: return "guarding";
    case Job::farming: return "farming";
    case Job::lumberer: return "lumberer";
    case Job::resting: return "resting";
    case Job::repairing: return "repairing";
    }
    return {};
}

std::string FormatExploredShare(float percent)
{
    // to_chars ignores the C locale, so a German or French system still writes '.'.
    char buffer[32];
    // Infinity and NaN would be written as words, so they are shown as 0.0%.
    const double value = std::isfinite(percent) ? percent : 0.0;
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    // A huge finite value needs more digits than the 32 characters hold; to_chars then reports an
    // error and the text falls back to 0.0%.
    if (result.ec != std::errc()) return "0.0%";
    return std::string(buffer, result.ptr) + "%";
}

int NextSurvivorIndex(int current, int n)
{
    if (n <= 0) return -1;
    // Anything below -1 counts as -1, so the step lands on 0. With n = 3, 1 gives 2, while 2 gives
    // 3 and wraps to 0; an index past the end wraps to 0 too.
    const int next = std::max(current, -1) + 1;
    return next >= n ? 0 : next;
}

int PreviousSurvivorIndex(int current, int n)
{
    if (n <= 0) return -1;
    // The cap at n handles a group that shrank: with n = 3, an index of 7 becomes 3 and then 2.
    // Both 0 and -1 go negative and wrap to 2.
    const int previous = std::min(current, n) - 1;
    return previous < 0 ? n - 1 : previous;
}

int DecreasedBobbyTrapTimer(int timer)
{
    // Clamping comes before the step, so 9 becomes 6 and gives 5, while 0 becomes 1, steps to 0
    // and wraps to 6.
    const int down = std::clamp(timer, kBobbyTrapTimerMin, kBobbyTrapTimerMax) - 1;
    return down < kBobbyTrapTimerMin ? kBobbyTrapTimerMax : down;
}

int IncreasedBobbyTrapTimer(int timer)
{
    // Same order as above: 9 becomes 6, steps to 7 and wraps to 1, while 0 becomes 1 and gives 2.
    const int up = std::clamp(timer, kBobbyTrapTimerMin, kBobbyTrapTimerMax) + 1;
    return up > kBobbyTrapTimerMax ? kBobbyTrapTimerMin : up;
}

namespace {

// Walks the cycle once from the choice, so the choice itself is tested first. With chosen 1 and
// held {4, 0, 0} it tests 1, 2, then 0 and returns 0.
template <std::size_t N> int FitKind(int chosen, const std::array<int, N>& held)
{
    const int start = chosen >= 0 && chosen < static_cast<int>(N) ? chosen : 0;
    for (std::size_t step = 0; step < N; ++step) {
        const int kind = static_cast<int>((static_cast<std::size_t>(start) + step) % N);
        if (held[static_cast<std::size_t>(kind)] > 0) return kind;
    }
    // Nothing is held: the caller gets its own value back, even one out of range, and not the
    // corrected start.
    return chosen;
}

}  // namespace

int NextThrowableKind(int kind) { return kind == 0 ? 1 : 0; }

int NextPlaceableKind(int kind)
{
    // An unknown kind counts as 0 and therefore moves on to 1.
    const int k = kind >= 0 && kind < kPlaceableKinds ? kind : 0;
    return (k + 1) % kPlaceableKinds;
}

int FitThrowableKind(int chosen, const std::array<int, kThrowableKinds>& held) { return FitKind(chosen, held); }

int FitPlaceableKind(int chosen, const std::array<int, kPlaceableKinds>& held) { return FitKind(chosen, held); }

ActionButtonsFit FitActionButtons(const GroupHexFacts& hex, const StoryFacts& story)
{
    ActionButtonsFit fit;
    fit.place = hex.hasPlaceableItem && !hex.onlyDogs;
    fit.throwItems = hex.hasThrowableItem && !hex.onlyDogs;
    fit.inCarSection = hex.insideCar && !hex.onlyDogs;
    fit.shootDriveBy = fit.inCarSection && hex.firearmReady;
    fit.pushCar = hex.carHere && !hex.insideCar && !hex.onlyDogs;
    // Differs from pushCar in the wreck test alone: a wreck can be pushed but not entered.
    fit.enterCar = hex.carHere && !hex.onlyDogs && !hex.insideCar && !hex.carHereIsWreck;
    // Leaving needs plain ground and a cell with a single car; a second car there takes the button
    // away.
    fit.exitCar = hex.normalGround && hex.carHere && hex.insideCar && !hex.moreThanOneCarHere;
    fit.collectWood = hex.forest;
    fit.explore = hex.inLootableLocation && !hex.insideCar;
    fit.build = hex.cellKnown && hex.normalGround && !hex.cellHasLocation && !hex.insideCar && !hex.borderCell;
    fit.manageCamp = hex.inPlayerEncampment && !hex.insideCar;
    // Outside this stage the five search flags keep their default false. Within it, a part's
    // button also goes away once the story has that part.
    if (story.currentStoryStage == kStoryStageSearchParts) {
        fit.searchComputerStabilizer = hex.inResearchStation && !story.hasComputerStabilizer;
        fit.searchPropellant = hex.inIndustrialComplex && !story.hasPropellant;
        fit.searchIgnitionCodes = hex.inMilitaryBase && !story.hasIgnitionCodes;
        fit.searchRocketGuidanceBoard = hex.inNuclearPlant && !story.hasRocketGuidanceBoard;
        fit.searchRocketLifeSupport = hex.inCity && !story.hasRocketLifeSupport;
    }
    fit.launchRocket = story.currentStoryStage == kStoryStageLaunch && hex.inLaunchSite;
    return fit;
}

bool SignalsAttack(const CharacterStats& member, bool enemyAdjacent, int distance)
{
    if (enemyAdjacent) return true;
    const std::optional<Item>& weapon = member.EquipmentWeaponItem;
    // The optional is tested first because an unarmed member has no weapon to ask. A range of 4
    // signals at distance 4 but not at 5.
    return weapon && weapon->IsFirearm() && weapon->GetRange() >= distance;
}
