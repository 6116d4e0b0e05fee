// GameManager: end of the game
//   SetLosePanel     once: music fade, defeat sound, isLose, slot file deleted, LosePanelOn
//   SetWinPanel      once: isLose, slot file deleted, WinPanelOn
//   LosePanelOn      fader in over 3 s; "loseText" from 2 s, fading in over 1 s; the way
//   WinPanelOn       back to the menu 2.5 s later (the win shows "winText" from 3 s)
//
// Without the interface's runner (a test of the rules) the end screen is set up at once
// in its final state.

#include "startup/GameManager.h"

#include "platform/KeyedSaveFile.h"
#include "platform/Log.h"
#include "platform/RoutineRunner.h"
#include "platform/Tween.h"

namespace {

constexpr float kLossMusicFadeSeconds = 0.1f;
constexpr int kMusicCategory = 3;

}  // namespace

void GameManager::BeginEndPanel(std::string_view textKey)
{
    isLose = true;
    // At once rather than at the end of the screen's fade: a save asked for meanwhile (the
    // application paused) finds isLose set, and nothing brings the ended game back.
    if (saveFiles && !savegameFile.empty() && !saveFiles->DeleteFile(savegameFile))
        LogError("GameManager: the slot file " + savegameFile + " could not be deleted");

    endPanel = EndPanelState{};
    endPanel.shown = true;
    endPanel.fader.color = Color{0.0f, 0.0f, 0.0f, 0.0f};
    endPanel.text = Localized(textKey);
    endPanel.textLook.color = Color{1.0f, 1.0f, 1.0f, 0.0f};
}

void GameManager::ShowEndPanelAtOnce()
{
    endPanel.fader.color.a = 1.0f;
    endPanel.textShown = true;
    endPanel.textLook.color.a = 1.0f;
    endPanel.continueShown = true;
}

void GameManager::SetLosePanel()
{
    // Several sequences check the last group twice; the game ends once, and a launched
    // rocket has already won it.
    if (isLose || rocketLaunched) return;
    if (routineRunner) routineRunner->Start(FadeOutSound(currentMusicPlaying, kLossMusicFadeSeconds, kMusicCategory), this);
    PlayGameSound(GameSound::defeatSound);
    BeginEndPanel("loseText");
    if (routineRunner) {
        routineRunner->Start(LosePanelOn(), this, "LosePanelOn");
        return;
    }
    ShowEndPanelAtOnce();
}

void GameManager::SetWinPanel()
{
    if (isLose) return;
    BeginEndPanel("winText");
    if (routineRunner) {
        routineRunner->Start(WinPanelOn(), this, "WinPanelOn");
        return;
    }
    ShowEndPanelAtOnce();
}

Routine GameManager::EndPanelOn(float textAfterSeconds)
{
    tweens.AlphaTo(endPanel.fader, 1.0f, kEndFaderSeconds);
    co_await WaitSeconds{textAfterSeconds};
    endPanel.textShown = true;
    tweens.AlphaTo(endPanel.textLook, 1.0f, kEndTextFadeSeconds);
    co_await WaitSeconds{kEndContinueAfterSeconds};
    endPanel.continueShown = true;
}

Routine GameManager::LosePanelOn()
{
    Routine steps = EndPanelOn(kLoseTextAfterSeconds);
    co_await steps;
}

Routine GameManager::WinPanelOn()
{
    Routine steps = EndPanelOn(kWinTextAfterSeconds);
    co_await steps;
}
