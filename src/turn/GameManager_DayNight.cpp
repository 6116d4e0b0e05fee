// GameManager: day and night, the turn counter's display and the autosave
//   IsNightTime          the cycle's rule on the generator's turn number
//   RefreshTurnCounter   autosave label, night icon, turn text, darkness overlay
//   IsAutoSaveTurn, AutoSaveIfDue

#include "startup/GameManager.h"

#include "turn/DayNightCycle.h"
#include "world/MapGenerator.h"

#include <string>

bool GameManager::IsNightTime() const
{
    if (!dayNightCycle || !generator) return false;
    return IsNightTurn(generator->turnCounter);
}

void GameManager::RefreshTurnCounter(int numberOfTurns)
{
    const AutoSaveChoice choice = AutoSaveChoiceOf(autoSave);
    if (choice.label) ButtonAutoSaveText = std::string(*choice.label);

    NightInfoIcon.shown = IsNightTime();

    // Every language shows the turn number: the key's text carries its own spacing.
    ButtonNextTurnText = Localized("turnsCurrent") + std::to_string(numberOfTurns);

    if (!dayNightCycle || !generator) return;
    if (const std::optional<int> alpha = NightOverlayAlpha(numberOfTurns))
        generator->NightSpriteGame.transform.color = Color::Rgb8(0, 0, kNightOverlayBlue, *alpha);
}

bool GameManager::IsAutoSaveTurn(int numberOfTurns) const { return IsAutoSaveTurnFor(autoSave, numberOfTurns); }

bool GameManager::AutoSaveIfDue(int numberOfTurns)
{
    // A lost game has deleted its slot; writing it again would bring the dead game back.
    if (IsGameOver() || !IsAutoSaveTurn(numberOfTurns)) return false;
    SavingTextDisplay.shown = true;
    SaveGame();
    return true;
}
