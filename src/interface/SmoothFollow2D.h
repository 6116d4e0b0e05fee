#pragma once
// Glides the camera toward the camera-target object, or toward the selected player group
// while following is on (and then keeps the target on the group, so the view stays there
// when following ends). Critically damped: no overshoot, most of the way in `smoothTime`.

#include "interface/CameraRTS.h"
#include "platform/Math.h"

class Camera;
struct Transform;

class SmoothFollow2D {
public:
    SmoothFollow2D(Camera& camera, Transform& target);

    float smoothTime = 0.3f;   // seconds
    Vec2 velocity;             // smoothing state per axis, world units per second

    // Once a frame, after CameraRTS::Update.
    void Update(const CameraFrame& frame);

private:
    Camera& camera;
    Transform& target;
};

// Where a slow background layer sits for the camera at `cameraPosition`: it follows at a
// reduced rate, (x / 1.1 + 265, y / 1.1 + 147).
Vec2 CameraSlowFollowerPosition(Vec2 cameraPosition);
