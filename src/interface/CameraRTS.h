#pragma once
// The map camera's player controls: drags, swipes and pinches (the gesture service) and the
// keyboard axes move an invisible camera-target object and steer the zoom, and soft bounds
// that depend on the map's width and the zoom pull the target back inside. SmoothFollow2D
// then glides the camera to the target. Other parts of the game jump the view by moving
// the target (selecting a group, clicking a notification, loading a game).
//
// Units: the target and the bounds are world units; the orthographic size is half the
// view's height in world units; gesture movements are screen pixels (Y down).

#include "platform/Gestures.h"
#include "platform/Math.h"

#include <span>

class Camera;
struct Transform;

// What the camera reads from the scene controller and the map each frame.
struct CameraFrame {
    float deltaSeconds = 0.0f;
    float horizontal = 0.0f;           // input axis "Horizontal", -1..1
    float vertical = 0.0f;             // input axis "Vertical", -1..1
    bool isNameEditing = false;        // a name is being typed: the keys are text
    bool isFollowCamera = false;       // follow the selected group
    bool hasSelectedPlayerGroup = false;
    Vec2 selectedGroupPosition;
    int mapWidth = 25;                 // the map's side, in cells
};

class CameraRTS {
public:
    // Both must outlive the controller; `target` is the camera-target object.
    CameraRTS(Camera& camera, Transform& target);

    float speed = 1.0f;             // movement speed factor
    bool isSwipping = false;        // from a drag or swipe until its end: map clicks are ignored
    float targetZoom = 0.0f;        // the orthographic size the zoom steers toward
    float zoomFactor = 3.0f;        // size change per pixel of pinch change
    float zoomLerpSpeed = 10.0f;    // share per second by which the size approaches targetZoom
    float maxZoom = 800.0f;
    float minZoom = 200.0f;
    int cameraOrthoValue = 0;       // margin term of the bounds
    // World units of bound per map cell, across and up: the map's cells are 90 units apart
    // across and 70 up (a scene with other units sets its own).
    float boundUnitsPerCellX = 90.0f;
    float boundUnitsPerCellY = 70.0f;

    // A drag or swipe moved by `deltaPixels` (screen, Y down): the target moves against it
    // by speed x dt per pixel; the cursor hides while the view is dragged.
    void OnDrag(Vec2 deltaPixels, float deltaSeconds);
    void OnSwipe(Vec2 deltaPixels, float deltaSeconds) { OnDrag(deltaPixels, deltaSeconds); }
    // The drag or swipe ended: map clicks count again and the cursor shows again.
    void OnDragEnd();
    void OnSwipeEnd() { OnDragEnd(); }
    // A pinch changed the finger distance by `deltaPinch` (> 0 spreading, zooms in):
    // targetZoom falls by zoomFactor x deltaPinch, clamped to [minZoom, maxZoom], and the
    // size takes one step toward it.
    void HandleZoom(float deltaPinch, float deltaSeconds);
    // Feeds a frame's gestures: drags move, drag ends end, pinches zoom. `overInterface`
    // (the pointer is over a widget) makes new drags and pinches fall to the interface.
    void HandleGestures(std::span<const GestureEvent> events, float deltaSeconds, bool overInterface);

    // Once a frame: keys move the target, the size steps toward targetZoom, and the soft
    // bounds pull the target back by half its excess. Nothing at all while a name is typed.
    void Update(const CameraFrame& frame);

    // The system pointer should be hidden (a drag moves the view).
    bool IsCursorHidden() const { return cursorHidden; }

    // Target position after the soft bounds: each coordinate beyond its bound moves halfway
    // back to it (x within +-(90 x mapWidth + C - S), y within +-(70 x mapWidth + C - S);
    // 90 and 70 are the units per cell).
    static Vec2 ApplySoftBounds(Vec2 position, float orthographicSize, int cameraOrthoValue, int mapWidth,
                                float unitsPerCellX = 90.0f, float unitsPerCellY = 70.0f);

private:
    void StepZoom(float deltaSeconds);

    Camera& camera;
    Transform& target;
    bool cursorHidden = false;
    bool zoomStepped = false;            // a pinch stepped the size since the last Update
    bool gestureOverInterface = false;   // the drag in progress began over a widget
};
