// Update
//   UpdateTouches()   one finger: drag and swipe; two fingers: pinch
//   UpdateMouse()     skipped while any finger is listed
//   UpdateWheel()     wheel notches as a pinch
#include "platform/Gestures.h"

#include <algorithm>
#include <cmath>

namespace {
// Wheel pinch scale per notch away from the user, for readers that zoom by ratio.
constexpr float kWheelPinchScalePerNotch = 1.1f;

const Touch* FindTouch(std::span<const Touch> touches, std::int64_t id)
{
    for (const Touch& t : touches)
        if (t.id == id) return &t;
    return nullptr;
}

SwipeDirection DirectionOf(Vec2 v)
{
    if (std::fabs(v.x) >= std::fabs(v.y)) return v.x >= 0 ? SwipeDirection::right : SwipeDirection::left;
    return v.y > 0 ? SwipeDirection::down : SwipeDirection::up;   // window Y points down
}
}

GestureRecognizer::GestureRecognizer()
{
    events.reserve(16);   // a frame makes a handful at most: no allocation once running
}

void GestureRecognizer::Reset()
{
    events.clear();
    tracking = dragging = dragEndedThisFrame = false;
    pinchTracking = pinching = pinchEndedThisFrame = false;
    waitForAllFingersUp = false;
    sampleCount = 0;
    sampleNext = 0;
}

void GestureRecognizer::Update(const InputState& input, float dtSeconds)
{
    if (!(dtSeconds > 0.0f)) dtSeconds = 0.0f;   // also catches NaN
    timeSeconds += dtSeconds;
    events.clear();
    dragEndedThisFrame = false;
    pinchEndedThisFrame = false;

    UpdateTouches(input);
    UpdateMouse(input);
    UpdateWheel(input);
}

void GestureRecognizer::StartPointer(GestureSource source, MouseButton button, std::int64_t touchId, Vec2 pressPos)
{
    tracking = true;
    dragging = false;
    pointerSource = source;
    pointerButton = button;
    pointerTouchId = touchId;
    pressPosition = pressPos;
    lastDragPosition = pressPos;
    sampleCount = 0;
    sampleNext = 0;
    AddSample(pressPos);
}

void GestureRecognizer::TrackPointer(Vec2 pos)
{
    AddSample(pos);
    GestureEvent e;
    e.source = pointerSource;
    e.button = pointerButton;
    if (!dragging) {
        if (Distance(pos, pressPosition) < kDragStartPixels) return;   // still a click
        dragging = true;
        e.kind = GestureKind::dragStart;
        e.position = pressPosition;
        Emit(e);
        lastDragPosition = pressPosition;
    }
    if (pos == lastDragPosition) return;
    // The first drag carries the movement from the press, so nothing below the threshold
    // is lost to a reader that sums drag deltas.
    e.kind = GestureKind::drag;
    e.position = pos;
    e.delta = pos - lastDragPosition;
    Emit(e);
    lastDragPosition = pos;
}

void GestureRecognizer::EndPointer(Vec2 pos, bool allowSwipe)
{
    if (dragging) {
        GestureEvent e;
        e.kind = GestureKind::dragEnd;
        e.source = pointerSource;
        e.button = pointerButton;
        e.position = pos;
        e.delta = pos - pressPosition;
        Emit(e);
        dragEndedThisFrame = true;

        const Vec2 velocity = RecentVelocity();
        if (allowSwipe && velocity.Length() >= kSwipeMinSpeedPixelsPerSecond && e.delta.Length() >= kSwipeMinPixels) {
            e.kind = GestureKind::swipe;
            e.velocity = velocity;
            e.direction = DirectionOf(velocity);
            Emit(e);
        }
    }
    tracking = false;
    dragging = false;
    sampleCount = 0;
}

void GestureRecognizer::AddSample(Vec2 pos)
{
    samples[sampleNext] = {timeSeconds, pos};
    sampleNext = (sampleNext + 1) % kSampleCount;
    sampleCount = std::min(sampleCount + 1, kSampleCount);
}

// Speed over the last kSwipeWindowSeconds: from the oldest sample inside the window to the
// newest. When every sample in the window is from this very frame (a press and release
// within one frame), the newest older sample is used instead; with none, the speed is 0.
Vec2 GestureRecognizer::RecentVelocity() const
{
    if (sampleCount < 2) return {};
    const Sample& newest = samples[(sampleNext - 1 + kSampleCount) % kSampleCount];
    const Sample* reference = nullptr;
    for (int i = 1; i < sampleCount; ++i) {
        const Sample& s = samples[(sampleNext - 1 - i + 2 * kSampleCount) % kSampleCount];
        const float age = newest.timeSeconds - s.timeSeconds;
        if (age > kSwipeWindowSeconds + 1e-6f) {
            if (!reference || reference->timeSeconds >= newest.timeSeconds) reference = &s;
            break;
        }
        reference = &s;
    }
    if (!reference) return {};
    const float span = newest.timeSeconds - reference->timeSeconds;
    if (span <= 0.0f) return {};
    return (newest.position - reference->position) / span;
}

void GestureRecognizer::EndPinch()
{
    if (pinching) {
        GestureEvent e;
        e.kind = GestureKind::pinchEnd;
        e.source = GestureSource::touch;
        Emit(e);
        pinchEndedThisFrame = true;
    }
    pinchTracking = false;
    pinching = false;
}

void GestureRecognizer::UpdateTouches(const InputState& input)
{
    const std::span<const Touch> touches = input.Touches();
    if (touches.empty()) {
        waitForAllFingersUp = false;
        if (pinchTracking) EndPinch();
        if (tracking && pointerSource == GestureSource::touch) EndPointer(lastDragPosition, false);
        return;
    }
    // A finger wins over the mouse: it is usually the mouse SDL makes from that finger.
    if (tracking && pointerSource == GestureSource::mouse) EndPointer(input.PointerPosition(), false);

    const Touch* active[2] = {nullptr, nullptr};
    int activeCount = 0;
    for (const Touch& t : touches)
        if (t.phase != TouchPhase::ended) {
            if (activeCount < 2) active[activeCount] = &t;
            ++activeCount;
        }

    auto startPinch = [this](const Touch& a, const Touch& b) {
        pinchTracking = true;
        pinching = false;
        pinchIds[0] = a.id;
        pinchIds[1] = b.id;
        pinchStartDistance = pinchLastDistance = Distance(a.position, b.position);
    };

    if (pinchTracking) {
        const Touch* a = FindTouch(touches, pinchIds[0]);
        const Touch* b = FindTouch(touches, pinchIds[1]);
        if (!a || !b || a->phase == TouchPhase::ended || b->phase == TouchPhase::ended) {
            EndPinch();
            waitForAllFingersUp = true;   // the finger left behind must not jump into a drag
            return;
        }
        const float distance = Distance(a->position, b->position);
        GestureEvent e;
        e.source = GestureSource::touch;
        e.position = (a->position + b->position) * 0.5f;
        if (!pinching) {
            if (std::fabs(distance - pinchStartDistance) < kPinchStartPixels) return;
            pinching = true;
            e.kind = GestureKind::pinchStart;
            Emit(e);
        }
        if (distance != pinchLastDistance) {
            e.kind = GestureKind::pinch;
            e.pinchDelta = distance - pinchLastDistance;
            e.pinchScale = pinchLastDistance > 0.0f ? distance / pinchLastDistance : 1.0f;
            Emit(e);
            pinchLastDistance = distance;
        }
        return;
    }
    if (waitForAllFingersUp) return;

    if (tracking) {
        const Touch* t = FindTouch(touches, pointerTouchId);
        if (!t) {   // cannot happen while InputState keeps lifted touches a frame; be safe
            EndPointer(lastDragPosition, false);
            return;
        }
        if (activeCount >= 2) {   // a second finger came down: the drag becomes a pinch
            EndPointer(t->position, false);
            startPinch(*active[0], *active[1]);
            return;
        }
        TrackPointer(t->position);
        if (t->phase == TouchPhase::ended) EndPointer(t->position, true);
        return;
    }

    if (activeCount >= 2) {
        startPinch(*active[0], *active[1]);
        return;
    }
    for (const Touch& t : touches) {
        if (!t.beganThisFrame) continue;
        StartPointer(GestureSource::touch, MouseButton::left, t.id, t.startPosition);
        TrackPointer(t.position);
        if (t.phase == TouchPhase::ended) EndPointer(t.position, true);
        return;
    }
}

void GestureRecognizer::UpdateMouse(const InputState& input)
{
    if (!input.Touches().empty()) return;
    if (!tracking) {
        for (MouseButton b : {MouseButton::left, MouseButton::right, MouseButton::middle}) {
            if (!input.GetMouseButtonDown(b)) continue;
            StartPointer(GestureSource::mouse, b, 0, input.MouseButtonPressPosition(b));
            break;
        }
        if (!tracking) return;
    }
    if (pointerSource != GestureSource::mouse) return;
    const Vec2 pos = input.PointerPosition();
    TrackPointer(pos);
    if (input.GetMouseButtonUp(pointerButton)) EndPointer(pos, true);
}

void GestureRecognizer::UpdateWheel(const InputState& input)
{
    const float notches = input.WheelDelta();
    if (!wheelAsPinch || notches == 0.0f) return;
    GestureEvent e;
    e.kind = GestureKind::pinch;
    e.source = GestureSource::wheel;
    e.position = input.PointerPosition();
    e.pinchDelta = notches * kWheelPinchPixelsPerNotch;
    e.pinchScale = std::pow(kWheelPinchScalePerNotch, notches);
    Emit(e);
}
