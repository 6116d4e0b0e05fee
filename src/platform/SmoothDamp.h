#pragma once
// Critically damped smoothing toward a moving target: a spring with no overshoot that
// closes most of the distance in about `smoothTimeSeconds`. The caller keeps the velocity
// between frames (one per value, or per axis for Vec2) and starts it at 0.

#include "platform/Math.h"

#include <limits>

constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();

// The value one step of dtSeconds closer to `target`; updates `velocity` (units per second).
// The result never passes the target. smoothTimeSeconds below 0.0001 counts as 0.0001;
// dtSeconds of 0 or less (or NaN) returns `current` and leaves the velocity. maxSpeed caps
// the speed (units per second).
float SmoothDamp(float current, float target, float& velocity, float smoothTimeSeconds, float dtSeconds,
                 float maxSpeed = kNoSpeedLimit);

// Each axis smoothed on its own with its own velocity component.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTimeSeconds, float dtSeconds,
                float maxSpeed = kNoSpeedLimit);
