// GameManager: end of the game
//   SetLosePanel     once: music faded out, defeat sound, isLose, slot file deleted, LosePanelOn started
//   LosePanelOn      fader in over 3 s; "loseText" from 2 s, fading in over 1 s; the way
//                    back to the menu 2.5 s later
//
// Without the interface's runner (a test of the rules) the end screen is set up at once
// in its final state.

#include "startup/GameManager.h"

#include "platform/KeyedSaveFile.h"
#include "platform/Log.h"
#include "platform/RoutineRunner.h"
#include "platform/Tween.h"

void GameManager::SetLosePanel()
{
    // Several sequences check the last group twice; the game ends once.
    if (isLose) return;
    // The music fades out under the defeat sound (no track yet: the fade does nothing).
    if (routineRunner) routineRunner->Start(FadeOutSound(currentMusicPlaying, 0.1f, 3), this, "FadeOutSound");
    PlayGameSound(GameSound::defeatSound);
    isLose = true;
    // At once rather than at the end of the screen's fade: a save asked for meanwhile (the
    // application paused) finds isLose set, and nothing brings the lost game back.
    if (saveFiles && !savegameFile.empty() && !saveFiles->DeleteFile(savegameFile))
        LogError("GameManager::SetLosePanel: the slot file " + savegameFile + " could not be deleted");

    endPanel = EndPanelState{};
    endPanel.shown = true;
    endPanel.fader.color = Color{0.0f, 0.0f, 0.0f, 0.0f};
    endPanel.text = Localized("loseText");
    endPanel.textLook.color = Color{1.0f, 1.0f, 1.0f, 0.0f};
    if (routineRunner) {
        routineRunner->Start(LosePanelOn(), this, "LosePanelOn");
        return;
    }
    endPanel.fader.color.a = 1.0f;
    endPanel.textShown = true;
    endPanel.textLook.color.a = 1.0f;
    endPanel.continueShown = true;
}

Routine GameManager::LosePanelOn()
{
    tweens.AlphaTo(endPanel.fader, 1.0f, kEndFaderSeconds);
    co_await WaitSeconds{kLoseTextAfterSeconds};
    endPanel.textShown = true;
    tweens.AlphaTo(endPanel.textLook, 1.0f, kEndTextFadeSeconds);
    co_await WaitSeconds{kEndContinueAfterSeconds};
    endPanel.continueShown = true;
}
