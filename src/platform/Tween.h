#pragma once
// Tween service (being written): moves, Bezier hops, rotation, scale, alpha and colour
// tweens over Transforms.

struct Transform;

class TweenService {
public:
    // Drops every tween of `target` (called by ~Transform).
    void ForgetTransform(Transform* target);
};
