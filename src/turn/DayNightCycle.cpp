// Day and night, the darkness overlay and the autosave interval as data.

#include "turn/DayNightCycle.h"

#include <array>
#include <iterator>

namespace {

constexpr int kFirstNightTurn = 43;     // the first night starts a turn before the cycle's rule would
constexpr int kCycleTurns = 48;
constexpr int kNightEndsBefore = 12;    // night while turn mod 48 is below this ...
constexpr int kNightStartsAt = 44;      // ... or at least this
constexpr int kDarkeningStartTurn = 40;

// Alpha by turn mod 48 from turn 48 on: deep night to m = 7, dawn over 8-14, day over
// 15-40, dusk over 41-47.
constexpr std::array<int, kCycleTurns> kOverlayAlphaByCycleTurn = [] {
    std::array<int, kCycleTurns> alpha{};
    constexpr int dawn[] = {82, 64, 48, 32, 24, 16, 8};     // m = 8-14
    constexpr int dusk[] = {8, 16, 24, 32, 48, 64, 82};     // m = 41-47
    for (int m = 0; m <= 7; ++m) alpha[m] = 96;
    for (int i = 0; i < 7; ++i) alpha[8 + i] = dawn[i];
    for (int i = 0; i < 7; ++i) alpha[41 + i] = dusk[i];
    return alpha;
}();
// Turns 40-47, the first dusk, which ends in deep night.
constexpr int kFirstDuskAlpha[] = {8, 16, 24, 32, 48, 64, 82, 96};
static_assert(std::size(kFirstDuskAlpha) == kCycleTurns - kDarkeningStartTurn);

struct AutoSaveRow {
    int autoSave;
    std::string_view label;
    int intervalTurns;   // 0: never
};
constexpr AutoSaveRow kAutoSaveRows[] = {
//   choice  label   interval
    { 0,     "OFF",    0 },
    { 1,     "10",    10 },
    { 2,     "25",    25 },
    { 3,     "50",    50 },
    { 4,     "100",  100 },
};
static_assert(std::size(kAutoSaveRows) == 5);
constexpr int kUnknownChoiceInterval = 10;

}  // namespace

bool IsNightTurn(int turn)
{
    if (turn < kCycleTurns) return turn >= kFirstNightTurn;
    const int m = turn % kCycleTurns;
    return m < kNightEndsBefore || m >= kNightStartsAt;
}

std::optional<int> NightOverlayAlpha(int turn)
{
    if (turn < kDarkeningStartTurn) return std::nullopt;
    if (turn < kCycleTurns) return kFirstDuskAlpha[turn - kDarkeningStartTurn];
    return kOverlayAlphaByCycleTurn[static_cast<std::size_t>(turn % kCycleTurns)];
}

AutoSaveChoice AutoSaveChoiceOf(int autoSave)
{
    for (const AutoSaveRow& row : kAutoSaveRows)
        if (row.autoSave == autoSave) return {row.label, row.intervalTurns};
    return {std::nullopt, autoSave < 1 ? 0 : kUnknownChoiceInterval};
}

bool IsAutoSaveTurnFor(int autoSave, int turn)
{
    const int interval = AutoSaveChoiceOf(autoSave).intervalTurns;
    return interval > 0 && turn % interval == 0;
}
