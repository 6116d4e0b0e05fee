#pragma once
// Tween service: moves (straight and along cubic Bezier curves), rotations, scale, alpha
// and colour tweens over Transforms, with delay, easing, loops and a completion callback.
// Tweens only move transforms; game rules change the model between routine waits.
//
// Timing is in whole microseconds of the frame clock, like the routines: a tween of 0.22 s
// ends in the first Tick at which its summed deltas reach 220,000 us. A tween started
// between two Ticks (or from a callback inside one) gets its first delta from the next
// Tick.
//
// Several tweens may drive the same channel of one transform: each Tick applies them in
// the order they were started, so the later one wins. Values are read from the target
// when the tween begins moving (at the call, or when its delay ends), so a delayed tween
// starts wherever earlier tweens left the target.
//
// Lifetime: a tweened Transform that is destroyed drops its tweens (its destructor calls
// ForgetTransform). Copying a Transform copies values only; a transform moved by a vector
// reallocation therefore loses its tweens. Destroying the service unhooks its targets.

#include "platform/Math.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

class FrameClock;
struct Transform;

// Nonzero for a started tween. An ended or cancelled id never matches a later tween (it
// carries its slot's reuse count).
using TweenId = std::uint64_t;
constexpr TweenId kNoTween = 0;

// Easing of the tween's progress t in 0..1.
enum class Ease {
    linear,
    inQuad,
    outQuad,
    inOutQuad,
    inCubic,
    outCubic,
    inOutCubic,
    inOutSine,
    outBack,      // overshoots the target by about 10% before settling
    inSine,
};

// Eased progress for t in 0..1 (t outside is clamped).
float ApplyEase(Ease ease, float t);

// What one tween drives.
enum class TweenKind { move, bezier, rotate, scale, alpha, color };

struct TweenOptions {
    float delaySeconds = 0.0f;   // once, before the first play
    Ease ease = Ease::linear;
    // Plays (or, with pingPong, there-and-back round trips); -1 or any negative is endless.
    int loops = 1;
    bool pingPong = false;       // each round trip takes twice the tween's seconds
    bool realTime = false;       // runs on unscaled time (interface fades while paused)
    // Called once when the tween ends by itself (never when cancelled or endless), after
    // the final value is written and the tween is gone, so it may start or cancel tweens,
    // also on the same target.
    std::function<void()> onComplete = {};
};

class TweenService {
public:
    TweenService() = default;
    TweenService(const TweenService&) = delete;
    TweenService& operator=(const TweenService&) = delete;
    // Unhooks every target; no callback runs.
    ~TweenService();

    // Each starter returns the new tween's id, or kNoTween (logged) when the target is
    // tweened by another service. Negative or NaN seconds count as 0: the tween jumps to its
    // end value in its first Tick after the delay.

    // Straight move of position to `to`.
    TweenId Move(Transform& target, Vec2 to, float seconds, TweenOptions options = {});
    // Position along the cubic Bezier p0 (start) .. p3 (end) with control points p1, p2;
    // with `orientToPath` the rotation follows the curve's direction (0 degrees = +X).
    TweenId MoveBezier(Transform& target, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float seconds, bool orientToPath,
                       TweenOptions options = {});
    // Rotation to `degrees`, straight through the numbers (350 -> 10 turns back 340).
    TweenId RotateTo(Transform& target, float degrees, float seconds, TweenOptions options = {});
    TweenId ScaleTo(Transform& target, Vec2 scale, float seconds, TweenOptions options = {});
    // Colour alpha only.
    TweenId AlphaTo(Transform& target, float alpha, float seconds, TweenOptions options = {});
    // All four colour components, alpha included.
    TweenId ColorTo(Transform& target, Color color, float seconds, TweenOptions options = {});

    // True while a tween (delayed ones included) runs on `target`.
    bool IsTweening(const Transform& target) const;
    // True while tween `id` has neither ended nor been cancelled.
    bool IsRunning(TweenId id) const;
    // Number of running tweens.
    int Count() const { return runningCount; }

    // Stops tween `id` where it is (no callback); false when it was not running.
    bool Cancel(TweenId id);
    // Stops every tween of `target` where it is; returns how many.
    int CancelAll(Transform& target);
    // Stops every tween; returns how many.
    int CancelAll();

    // Room for `count` tweens without allocating during play.
    void Reserve(std::size_t count);

    // One frame: game-time tweens advance by the clock's game delta, real-time ones by its
    // real delta. Call once per frame after the clock advanced.
    void Tick(const FrameClock& clock);
    // The same with explicit deltas in microseconds.
    void Advance(std::int64_t gameDeltaMicros, std::int64_t realDeltaMicros);

    // Drops every tween of `target` without touching it (called by ~Transform).
    void ForgetTransform(Transform* target);

private:
    struct Slot {
        Transform* target = nullptr;   // null while the slot is free
        std::uint32_t generation = 0;  // grows when the slot is freed; part of the id
        int prevOfTarget = -1;         // this target's other tweens, as a list of slots
        int nextOfTarget = -1;
        TweenKind kind = TweenKind::move;
        float from[4] = {};
        float to[4] = {};
        Vec2 path[4];
        bool orientToPath = false;
        bool begun = false;            // `from` read (the delay is over)
        std::int64_t delayMicros = 0;
        std::int64_t durationMicros = 0;
        std::int64_t elapsedMicros = 0;   // since the start, delay included
        Ease ease = Ease::linear;
        int loops = 1;
        bool pingPong = false;
        bool realTime = false;
        std::function<void()> onComplete = {};
    };

    TweenId Begin(Transform& target, TweenKind kind, const float* to, float seconds, TweenOptions&& options,
                  const char* caller);
    int SlotOf(TweenId id) const;
    // True when the tween has ended this frame; writes its value either way.
    bool Step(Slot& slot, std::int64_t deltaMicros);
    void Apply(Slot& slot, float t);
    void Free(int index);
    void Unlink(int index);

    std::vector<Slot> slots;
    std::vector<int> freeSlots;
    // Ids in start order, the order Tick applies them; ended ones are dropped after a Tick.
    std::vector<TweenId> order;
    std::unordered_map<const Transform*, int> firstOfTarget;
    int runningCount = 0;
    bool ticking = false;
};
