#pragma once
// The scale animation every panel opens and closes with: opening sets the panel's scale
// to 0, shows it and grows it to 1 in 0.2 s; closing shrinks it to 0 in 0.2 s, waits
// until no tween runs on it and then hides it. Reopening a panel while it is closing
// keeps it open: the closing routine sees the newer opening and leaves the panel shown.

#include "platform/Routine.h"

#include <unordered_map>

class RoutineRunner;
class TweenService;
class UiNode;

class PanelAnimator {
public:
    static constexpr float kAnimationSeconds = 0.2f;

    PanelAnimator(TweenService& tweens, RoutineRunner& runner);
    ~PanelAnimator();
    PanelAnimator(const PanelAnimator&) = delete;
    PanelAnimator& operator=(const PanelAnimator&) = delete;

    // Scale 0, shown, scale tweened to 1; an open panel restarts from 0.
    void OpenPanelWithAnimationScale(UiNode& panelToOpen);
    // Starts animationsToClose(panelToClose) on the runner (owned by this animator).
    void ClosePanelWithAnimationScale(UiNode& panelToClose);
    // The closing routine: tween to scale 0, wait until the panel has no tween, hide it
    // (unless it was opened again meanwhile). The caller starts it on the runner.
    Routine animationsToClose(UiNode* panelToClose);

private:
    TweenService& tweens;
    RoutineRunner& runner;
    // Openings per panel: a closing routine hides the panel only if none came after it.
    std::unordered_map<const UiNode*, unsigned> openings;
};
