#pragma once
// Position, rotation, scale and colour of one drawn thing: what tweens, animation states
// and particles move. World units; Y points up; rotation in degrees, counter-clockwise.

#include "platform/Math.h"

class TweenService;

struct Transform {
    Vec2 position;
    float rotationDegrees = 0.0f;
    Vec2 scale{1.0f, 1.0f};
    Color color = Color::White();

    Transform() = default;
    Transform(Vec2 p) : position(p) {}
    // Copies take the values only: a copy is not tweened.
    Transform(const Transform& o) : position(o.position), rotationDegrees(o.rotationDegrees), scale(o.scale), color(o.color) {}
    Transform& operator=(const Transform& o)
    {
        position = o.position;
        rotationDegrees = o.rotationDegrees;
        scale = o.scale;
        color = o.color;
        return *this;
    }
    // A transform destroyed while tweened drops its tweens first, so the tween service
    // never touches freed memory.
    ~Transform();

private:
    friend class TweenService;
    TweenService* tweenedBy = nullptr;   // set while at least one tween runs on it
};
