#pragma once
// The scale animation every panel opens and closes with, interface widgets and the
// data-only panels of the map alike: opening sets the panel's scale to 0, shows it and
// grows it to 1 in 0.2 s; closing shrinks it to 0 in 0.2 s, waits until no tween runs on
// it and then hides it. Reopening a panel while it is closing keeps it open: the closing
// routine sees the newer opening and leaves the panel shown, and ends. A panel has at most
// one closing routine: a close of a panel already on its way out changes nothing. Without
// a routine runner (rules run without a scene) closing hides the panel at once.

#include "platform/Routine.h"
#include "platform/RoutineRunner.h"

#include <functional>
#include <unordered_map>

class RoutineRunner;
class TweenService;
class UiNode;
struct Transform;

class PanelAnimator {
public:
    static constexpr float kAnimationSeconds = 0.2f;

    // What the animation needs of a panel: a key that names it, the transform it scales
    // and how to show or hide it. Both must outlive the animation.
    struct Panel {
        const void* key;
        Transform* transform;
        std::function<void(bool)> setShown;
    };
    static Panel Of(UiNode& node);

    // `runner` may be null (then closing is immediate); it must outlive the animator.
    PanelAnimator(TweenService& tweens, RoutineRunner* runner);
    ~PanelAnimator();
    PanelAnimator(const PanelAnimator&) = delete;
    PanelAnimator& operator=(const PanelAnimator&) = delete;

    // Scale 0, shown, scale tweened to 1; an open panel restarts from 0.
    void Open(Panel panel);
    // Starts the closing routine on the runner (owned by this animator).
    void Close(Panel panel);
    // The closing routine: tween to scale 0, wait until the panel has no tween, hide it
    // (unless it was opened again meanwhile). The caller starts it on the runner.
    Routine Closing(Panel panel);
    // True from a Close of the panel named `key` until it hides, unless it was opened
    // again since: a panel still shrinking on screen is no longer open to the player.
    bool IsClosing(const void* key) const;

    // The same for a widget.
    void OpenPanelWithAnimationScale(UiNode& panelToOpen) { Open(Of(panelToOpen)); }
    void ClosePanelWithAnimationScale(UiNode& panelToClose) { Close(Of(panelToClose)); }
    Routine animationsToClose(UiNode* panelToClose);

private:
    TweenService& tweens;
    RoutineRunner* runner;
    // Openings per panel: a closing routine hides the panel only if none came after it.
    std::unordered_map<const void*, unsigned> openings;
    // Per panel, the opening count its latest running close started from.
    std::unordered_map<const void*, unsigned> closingFrom;
    // Per panel, its closing routine while it runs.
    std::unordered_map<const void*, RoutineHandle> closingRoutine;
    void StopClosing(const void* key);
};
