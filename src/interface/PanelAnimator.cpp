/*
 * Opens panels with a tween, and closes them with a tween plus a coroutine that waits for it. Maps
 * keyed by panel tie the calls together: Open raises an opening count, Close records the count it
 * started from, and a close is pending while the two are equal. Closing clears its entries once it
 * hides the panel; Open only drops the routine, since the raised count already outdates the
 * recorded one.
 */
#include "interface/PanelAnimator.h"

#include "platform/RoutineRunner.h"
#include "platform/Transform.h"
#include "platform/Tween.h"
#include "platform/UiNode.h"

PanelAnimator::Panel PanelAnimator::Of(UiNode& node)
{
    return {&node, &node.transform, [&node](bool shown) { node.SetActive(shown); }};
}

PanelAnimator::PanelAnimator(TweenService& tweens_, RoutineRunner* runner_) : tweens(tweens_), runner(runner_) {}

PanelAnimator::~PanelAnimator()
{
    // The routines use this object's maps and tween reference, so they must end before it does.
    if (runner) runner->StopAllOf(this);
}

void PanelAnimator::StopClosing(const void* key)
{
    const auto running = closingRoutine.find(key);
    if (running == closingRoutine.end()) return;
    if (runner) runner->Stop(running->second);
    closingRoutine.erase(running);
}

void PanelAnimator::Open(Panel panel)
{
    // A close on its way is over: its routine would only wait on the new opening's tween
    // (pressed again and again, they piled up) and then leave the panel shown.
    StopClosing(panel.key);
    ++openings[panel.key];
    panel.transform->scale = {0.0f, 0.0f};
    panel.setShown(true);
    tweens.ScaleTo(*panel.transform, {1.0f, 1.0f}, kAnimationSeconds);
}

void PanelAnimator::Close(Panel panel)
{
    if (!runner) {
        // A growth tween left from Open would otherwise scale the panel up again after it is set
        // to 0.
        tweens.CancelAll(*panel.transform);
        panel.transform->scale = {0.0f, 0.0f};
        panel.setShown(false);
        return;
    }
    if (IsClosing(panel.key) && runner->IsRunning(closingRoutine[panel.key])) return;
    closingFrom[panel.key] = openings[panel.key];
    const void* key = panel.key;
    closingRoutine[key] = runner->Start(Closing(std::move(panel)), this, "animationsToClose");
}

bool PanelAnimator::IsClosing(const void* key) const
{
    const auto closing = closingFrom.find(key);
    if (closing == closingFrom.end()) return false;
    const auto opened = openings.find(key);
    // Opened once and closed, both counts are 1; a reopening makes it 2 against 1, so the panel no
    // longer counts as closing. A panel never opened counts as 0.
    return (opened == openings.end() ? 0u : opened->second) == closing->second;
}

Routine PanelAnimator::Closing(Panel panel)
{
    const unsigned openedBefore = openings[panel.key];
    tweens.ScaleTo(*panel.transform, {0.0f, 0.0f}, kAnimationSeconds);
    Transform* transform = panel.transform;
    auto settled = [this, transform] { return !tweens.IsTweening(*transform); };
    co_await WaitUntil{settled};
    // A newer opening owns the panel now: hiding it would close what the player reopened.
    if (openings[panel.key] != openedBefore) co_return;
    panel.setShown(false);
    closingFrom.erase(panel.key);
    closingRoutine.erase(panel.key);
}

Routine PanelAnimator::animationsToClose(UiNode* panelToClose) { return Closing(Of(*panelToClose)); }
