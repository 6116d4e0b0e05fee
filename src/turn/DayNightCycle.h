#pragma once
// The turn clock's fixed numbers: which turns are night, how dark the map is drawn on each
// turn, and which turns the autosave choice writes the game on. Pure lookups; the scene
// controller applies them (turn/GameManager_DayNight.cpp).

#include <optional>
#include <string_view>

// True when turn `turn` is night with the day-and-night cycle on: the first night runs
// from turn 43 to 59, every later one from 48k + 44 to 48k + 59 (16 turns), the days in
// between 32 turns.
bool IsNightTurn(int turn);

// The darkness overlay's alpha on turn `turn`, in 1/255 units (0 = full day, 96 = deep
// night); empty before turn 40, where the overlay is left as it is.
std::optional<int> NightOverlayAlpha(int turn);
// The overlay's colour before its alpha: a night blue.
constexpr int kNightOverlayBlue = 32;   // 1/255 units; red and green are 0

// What an autosave choice (0-4) means: the label of the autosave button (empty: leave it
// as it is) and the interval in turns (0: never save).
struct AutoSaveChoice {
    std::optional<std::string_view> label;
    int intervalTurns = 0;
};
// Choices outside 0-4 keep the label and save every 10 turns; below 1 never saves.
AutoSaveChoice AutoSaveChoiceOf(int autoSave);
// True when the choice saves on turn `turn` (a multiple of its interval).
bool IsAutoSaveTurnFor(int autoSave, int turn);
