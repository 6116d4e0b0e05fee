#pragma once
// Drag, swipe and pinch recognition over InputState. Update() once per frame after the
// frame's events were fed; the events of that frame are then listed by Events() until the
// next Update(). Positions and deltas are window pixels, Y pointing down (a consumer moving
// a Y-up world flips Y).
//
// Mouse: the first of left/right/middle pressed is followed; it becomes a drag once the
// pointer is kDragStartPixels from the press, so a click stays a click. One finger drags the
// same way. A second finger turns the gesture into a pinch (the one-finger drag ends, and no
// new drag starts until every finger has lifted). While any finger is down the mouse is not
// followed: SDL mirrors the first finger as mouse events.
// The wheel drives the pinch event too (source wheel, no start or end), so desktop zoom and
// touch zoom share one handler; SetWheelAsPinch(false) leaves the wheel to the reader.

#include "platform/Input.h"
#include "platform/Math.h"

#include <cstdint>
#include <span>
#include <vector>

// A drag starts once the pointer is this far from where it went down.
constexpr float kDragStartPixels = 8.0f;
// A drag that ends moving at least this fast (over the last kSwipeWindowSeconds) and that
// covered at least kSwipeMinPixels overall is also reported as a swipe.
constexpr float kSwipeMinSpeedPixelsPerSecond = 800.0f;
constexpr float kSwipeMinPixels = 40.0f;
constexpr float kSwipeWindowSeconds = 0.1f;
// Two fingers pinch once their distance changed this much from where both came down, so a
// two-finger tap does not zoom.
constexpr float kPinchStartPixels = 10.0f;
// Pinch change (pixels of finger distance) reported per wheel notch away from the user.
constexpr float kWheelPinchPixelsPerNotch = 20.0f;

enum class GestureKind {
    dragStart,    // position = where the button or finger went down
    drag,         // delta = movement since the previous drag event of this gesture
    dragEnd,      // delta = whole movement from the press to the release
    swipe,        // right after the dragEnd of a fast drag: velocity, direction
    pinchStart,   // position = centre of the two fingers
    pinch,        // pinchDelta, pinchScale since the previous pinch event; position = centre
    pinchEnd,
};

enum class GestureSource { mouse, touch, wheel };

// Screen directions: up is toward the top of the window.
enum class SwipeDirection { left, right, up, down };

struct GestureEvent {
    GestureKind kind = GestureKind::drag;
    GestureSource source = GestureSource::mouse;
    MouseButton button = MouseButton::left;   // the button that drags (source mouse only)
    Vec2 position;                 // pointer, or the centre of the two fingers
    Vec2 delta;                    // drag and dragEnd, pixels
    Vec2 velocity;                 // swipe, pixels per second
    SwipeDirection direction = SwipeDirection::right;   // swipe: the dominant axis of velocity
    float pinchDelta = 0.0f;       // pinch: change of finger distance in pixels, > 0 spreading
    float pinchScale = 1.0f;       // pinch: distance now / distance at the previous event
};

class GestureRecognizer {
public:
    GestureRecognizer();

    // Reads this frame's input (after its events were fed) and lists the gestures it makes.
    // dtSeconds is the real frame time (swipe speed); negative counts as 0.
    void Update(const InputState& input, float dtSeconds);
    // The gestures recognised by the last Update, in order.
    std::span<const GestureEvent> Events() const { return events; }

    // True from the frame a drag starts through the frame it ends, so the release that
    // ends a drag can be told from a click.
    bool IsDragActive() const { return dragging || dragEndedThisFrame; }
    // True from pinchStart through the frame of pinchEnd.
    bool IsPinchActive() const { return pinching || pinchEndedThisFrame; }

    // Whether the wheel produces pinch events (on by default).
    void SetWheelAsPinch(bool on) { wheelAsPinch = on; }
    // Forgets any gesture in progress without reporting its end (scene change).
    void Reset();

private:
    struct Sample { float timeSeconds; Vec2 position; };
    static constexpr int kSampleCount = 32;   // a few frames more than the swipe window at 240 fps

    void UpdateMouse(const InputState& input);
    void UpdateTouches(const InputState& input);
    void UpdateWheel(const InputState& input);
    // Shared by mouse and one-finger tracking: follows the pointer at `pos`, reports the drag.
    void TrackPointer(Vec2 pos);
    void EndPointer(Vec2 pos, bool allowSwipe);
    void StartPointer(GestureSource source, MouseButton button, std::int64_t touchId, Vec2 pressPos);
    void EndPinch();
    void AddSample(Vec2 pos);
    Vec2 RecentVelocity() const;
    void Emit(GestureEvent e) { events.push_back(e); }

    std::vector<GestureEvent> events;
    float timeSeconds = 0.0f;
    bool wheelAsPinch = true;

    // The followed pointer (mouse button or one finger).
    bool tracking = false;
    bool dragging = false;
    bool dragEndedThisFrame = false;
    GestureSource pointerSource = GestureSource::mouse;
    MouseButton pointerButton = MouseButton::left;
    std::int64_t pointerTouchId = 0;
    Vec2 pressPosition;
    Vec2 lastDragPosition;
    Sample samples[kSampleCount]{};
    int sampleNext = 0;
    int sampleCount = 0;

    // Two fingers.
    bool pinchTracking = false;
    bool pinching = false;
    bool pinchEndedThisFrame = false;
    bool waitForAllFingersUp = false;
    std::int64_t pinchIds[2]{};
    float pinchStartDistance = 0.0f;
    float pinchLastDistance = 0.0f;
};
