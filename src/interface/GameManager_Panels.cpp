// GameManager: the scale animation every panel opens and closes with (PanelAnimator).
//   OpenPanelWithAnimationScale, ClosePanelWithAnimationScale, animationsToClose
#include "startup/GameManager.h"

#include "platform/Log.h"
#include "platform/Tween.h"
#include "platform/UiNode.h"

void GameManager::OpenPanelWithAnimationScale(UiNode& panelToOpen)
{
    if (panelAnimator) {
        panelAnimator->OpenPanelWithAnimationScale(panelToOpen);
        return;
    }
    // No runner yet (rules run without a scene): the panel opens with the same growth,
    // on the tweens alone.
    panelToOpen.SetLocalScale({0.0f, 0.0f});
    panelToOpen.SetActive(true);
    tweens.ScaleTo(panelToOpen.transform, {1.0f, 1.0f}, kPanelOpenSeconds);
}

void GameManager::ClosePanelWithAnimationScale(UiNode& panelToClose)
{
    if (panelAnimator) {
        panelAnimator->ClosePanelWithAnimationScale(panelToClose);
        return;
    }
    panelToClose.SetActive(false);
}

Routine GameManager::animationsToClose(UiNode* panelToClose)
{
    if (!panelAnimator || !panelToClose) {
        if (panelToClose) panelToClose->SetActive(false);
        LogWarning("GameManager::animationsToClose: no panel animator yet; the panel closes at once");
        return Routine();
    }
    return panelAnimator->animationsToClose(panelToClose);
}
