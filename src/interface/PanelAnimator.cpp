#include "interface/PanelAnimator.h"

#include "platform/RoutineRunner.h"
#include "platform/Tween.h"
#include "platform/UiNode.h"

PanelAnimator::PanelAnimator(TweenService& tweens_, RoutineRunner& runner_) : tweens(tweens_), runner(runner_) {}

PanelAnimator::~PanelAnimator() { runner.StopAllOf(this); }

void PanelAnimator::OpenPanelWithAnimationScale(UiNode& panelToOpen)
{
    ++openings[&panelToOpen];
    panelToOpen.SetLocalScale({0.0f, 0.0f});
    panelToOpen.SetActive(true);
    tweens.ScaleTo(panelToOpen.transform, {1.0f, 1.0f}, kAnimationSeconds);
}

void PanelAnimator::ClosePanelWithAnimationScale(UiNode& panelToClose)
{
    runner.Start(animationsToClose(&panelToClose), this, "animationsToClose");
}

Routine PanelAnimator::animationsToClose(UiNode* panelToClose)
{
    const unsigned openedBefore = openings[panelToClose];
    tweens.ScaleTo(panelToClose->transform, {0.0f, 0.0f}, kAnimationSeconds);
    auto settled = [this, panelToClose] { return !tweens.IsTweening(panelToClose->transform); };
    co_await WaitUntil{settled};
    // A newer opening owns the panel now: hiding it would close what the player reopened.
    if (openings[panelToClose] != openedBefore) co_return;
    panelToClose->SetActive(false);
}
