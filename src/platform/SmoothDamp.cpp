#include "platform/SmoothDamp.h"

#include <algorithm>
#include <cmath>

// The exact critically damped spring x'' = -w^2 x - 2 w x' (w = 2 / smoothTime) integrated
// over one step, with exp(-w dt) replaced by its cheap rational approximation
// 1 / (1 + x + 0.48 x^2 + 0.235 x^3), which stays within a fraction of a percent for the
// step sizes a frame has and, unlike a plain Euler step, never turns unstable for long frames.
float SmoothDamp(float current, float target, float& velocity, float smoothTimeSeconds, float dtSeconds,
                 float maxSpeed)
{
    if (!(dtSeconds > 0.0f)) return current;
    const float smoothTime = std::max(0.0001f, smoothTimeSeconds);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dtSeconds;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    // The speed limit works by moving the target closer: the spring then cannot run faster
    // than the limit allows over one smoothing time.
    float offset = current - target;
    const float maxOffset = maxSpeed * smoothTime;
    offset = std::clamp(offset, -maxOffset, maxOffset);
    const float nearTarget = current - offset;

    const float impulse = (velocity + omega * offset) * dtSeconds;
    velocity = (velocity - omega * impulse) * decay;
    float result = nearTarget + (offset + impulse) * decay;

    // A large initial velocity toward the target could carry the value past it: stop there.
    const bool wasBelow = target - current > 0.0f;
    const bool isAbove = result > target;
    if (wasBelow == isAbove && result != target) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTimeSeconds, float dtSeconds, float maxSpeed)
{
    return {SmoothDamp(current.x, target.x, velocity.x, smoothTimeSeconds, dtSeconds, maxSpeed),
            SmoothDamp(current.y, target.y, velocity.y, smoothTimeSeconds, dtSeconds, maxSpeed)};
}
