/*
 * Changes a Transform's position, rotation, scale or colour over time. Each starter hands its end
 * values to Begin, which fills a slot and queues its id; Advance walks that queue, Step turns
 * elapsed microseconds into progress, and Apply writes the eased value into the target. The
 * per-target list and the target's tweenedBy pointer have to change together, because the
 * Transform destructor, IsTweening and Begin's check for another service rely on the pointer.
 * Callbacks may start or cancel tweens while Advance runs, so it looks each queued id up again
 * before using its slot.
 */
#include "platform/Tween.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Transform.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>
#include <string>
#include <utility>

// Move .. ColorTo   -> Begin       slot taken, linked into its target's list, id queued
// Advance           -> Step        per tween in start order: delay, loops, value (Apply)
//                   -> Free        ended ones leave before their callback runs
// Cancel*, Forget   -> Free
//
// Slots live in one vector and are reused through a free list; a tween id is the slot index
// plus one in the low 32 bits and the slot's generation in the high 32, so a stale id
// never reaches a reused slot. Each target's tweens form a linked list through the slots,
// headed from `firstOfTarget`; Transform::tweenedBy is set while that list is non-empty.

Transform::~Transform()
{
    // Has to happen while this object still exists, since Unlink writes tweenedBy through the
    // slot's target pointer.
    if (tweenedBy) tweenedBy->ForgetTransform(this);
}

namespace {

constexpr std::uint64_t kIndexBits = 32;
constexpr std::uint64_t kIndexMask = (std::uint64_t{1} << kIndexBits) - 1;

TweenId MakeId(int index, std::uint32_t generation)
{
    // The plus one keeps ids nonzero, so none equals kNoTween: slot 0 in generation 0 gives id 1,
    // and slot 2 in generation 3 gives 3 in both halves.
    return (std::uint64_t{generation} << kIndexBits) | static_cast<std::uint64_t>(index + 1);
}

std::int64_t TweenMicros(float seconds, const char* caller, const char* what)
{
    // NaN needs its own test because it compares false with everything, so `seconds < 0` alone
    // would let it through.
    if (std::isnan(seconds) || seconds < 0) {
        LogWarning(std::string(caller) + ": bad " + what + " " + std::to_string(seconds) + " s counts as 0");
        return 0;
    }
    constexpr double kLongestSeconds = 1e9;   // keeps round trips and sums inside int64
    // An infinite time is cut to the limit here too, 1e9 s or 1e15 us.
    return SecondsToMicros(std::min<double>(seconds, kLongestSeconds));
}

// Begin and Apply copy this many floats. The 0 for bezier is what lets MoveBezier pass a null
// `to`; its points live in the slot's path instead.
int ChannelCount(TweenKind kind)
{
    switch (kind) {
    case TweenKind::move: return 2;
    case TweenKind::bezier: return 0;
    case TweenKind::rotate: return 1;
    case TweenKind::scale: return 2;
    case TweenKind::alpha: return 1;
    case TweenKind::color: return 4;
    }
    return 0;
}

// The channel order here must match WriteChannels and the arrays the starters build (colour is r,
// g, b, a), because Apply blends `from` and `to` index by index.
void ReadChannels(const Transform& t, TweenKind kind, float* v)
{
    switch (kind) {
    case TweenKind::move: v[0] = t.position.x; v[1] = t.position.y; break;
    case TweenKind::bezier: break;
    case TweenKind::rotate: v[0] = t.rotationDegrees; break;
    case TweenKind::scale: v[0] = t.scale.x; v[1] = t.scale.y; break;
    case TweenKind::alpha: v[0] = t.color.a; break;
    case TweenKind::color: v[0] = t.color.r; v[1] = t.color.g; v[2] = t.color.b; v[3] = t.color.a; break;
    }
}

void WriteChannels(Transform& t, TweenKind kind, const float* v)
{
    switch (kind) {
    case TweenKind::move: t.position = {v[0], v[1]}; break;
    case TweenKind::bezier: break;
    case TweenKind::rotate: t.rotationDegrees = v[0]; break;
    case TweenKind::scale: t.scale = {v[0], v[1]}; break;
    case TweenKind::alpha: t.color.a = v[0]; break;
    case TweenKind::color: t.color = {v[0], v[1], v[2], v[3]}; break;
    }
}

Vec2 BezierPoint(const Vec2* p, float t)
{
    const float u = 1.0f - t;
    return p[0] * (u * u * u) + p[1] * (3 * u * u * t) + p[2] * (3 * u * t * t) + p[3] * (t * t * t);
}

// Derivative of BezierPoint with respect to t. At t = 0 it is 3 * (p1 - p0), so it vanishes there
// when the first two points coincide.
Vec2 BezierDirection(const Vec2* p, float t)
{
    const float u = 1.0f - t;
    return (p[1] - p[0]) * (3 * u * u) + (p[2] - p[1]) * (6 * u * t) + (p[3] - p[2]) * (3 * t * t);
}

}

float ApplyEase(Ease ease, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::linear: return t;
    case Ease::inQuad: return t * t;
    case Ease::outQuad: return t * (2 - t);
    // The two halves meet at 0.5 when t is 0.5. For t = 0.75 the second half gives 1 - 0.5 * 0.5 /
    // 2 = 0.875.
    case Ease::inOutQuad: return t < 0.5f ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2;
    case Ease::inCubic: return t * t * t;
    case Ease::outCubic: return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::inOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) * (2 - 2 * t) / 2;
    case Ease::inOutSine: return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
    case Ease::inSine: return 1 - std::cos(std::numbers::pi_v<float> * t / 2);
    case Ease::outBack: {
        constexpr float c1 = 1.70158f;   // the classic back constant: about 10% overshoot
        const float s = t - 1;
        // With s running from -1 to 0, this starts at 1 - (c1 + 1) + c1 = 0 and ends at exactly 1.
        return 1 + (c1 + 1) * s * s * s + c1 * s * s;
    }
    }
    return t;
}

TweenService::~TweenService()
{
    // Targets may outlive the service; without this their destructors would call ForgetTransform
    // on a destroyed object.
    for (Slot& slot : slots)
        if (slot.target) slot.target->tweenedBy = nullptr;
}

TweenId TweenService::Move(Transform& target, Vec2 to, float seconds, TweenOptions options)
{
    const float v[2] = {to.x, to.y};
    return Begin(target, TweenKind::move, v, seconds, std::move(options), "TweenService::Move");
}

TweenId TweenService::MoveBezier(Transform& target, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float seconds,
                                 bool orientToPath, TweenOptions options)
{
    const TweenId id = Begin(target, TweenKind::bezier, nullptr, seconds, std::move(options), "TweenService::MoveBezier");
    if (id == kNoTween) return id;
    // The path can be filled after Begin because nothing is applied before a later step. The slot
    // is looked up only now, since Begin may have grown the vector.
    Slot& slot = slots[SlotOf(id)];
    slot.path[0] = p0;
    slot.path[1] = p1;
    slot.path[2] = p2;
    slot.path[3] = p3;
    slot.orientToPath = orientToPath;
    return id;
}

TweenId TweenService::RotateTo(Transform& target, float degrees, float seconds, TweenOptions options)
{
    return Begin(target, TweenKind::rotate, &degrees, seconds, std::move(options), "TweenService::RotateTo");
}

TweenId TweenService::ScaleTo(Transform& target, Vec2 scale, float seconds, TweenOptions options)
{
    const float v[2] = {scale.x, scale.y};
    return Begin(target, TweenKind::scale, v, seconds, std::move(options), "TweenService::ScaleTo");
}

TweenId TweenService::AlphaTo(Transform& target, float alpha, float seconds, TweenOptions options)
{
    return Begin(target, TweenKind::alpha, &alpha, seconds, std::move(options), "TweenService::AlphaTo");
}

TweenId TweenService::ColorTo(Transform& target, Color color, float seconds, TweenOptions options)
{
    const float v[4] = {color.r, color.g, color.b, color.a};
    return Begin(target, TweenKind::color, v, seconds, std::move(options), "TweenService::ColorTo");
}

bool TweenService::IsTweening(const Transform& target) const
{
    return target.tweenedBy == this;
}

bool TweenService::IsRunning(TweenId id) const
{
    return SlotOf(id) >= 0;
}

bool TweenService::Cancel(TweenId id)
{
    const int index = SlotOf(id);
    if (index < 0) return false;
    // The id stays in `order`; Advance skips it and later erases it.
    Free(index);
    return true;
}

int TweenService::CancelAll(Transform& target)
{
    int cancelled = 0;
    // Free either moves the list head to the next slot or erases the map entry, so the lookup is
    // repeated until it finds nothing.
    for (auto it = firstOfTarget.find(&target); it != firstOfTarget.end(); it = firstOfTarget.find(&target)) {
        Free(it->second);
        ++cancelled;
    }
    return cancelled;
}

int TweenService::CancelAll()
{
    int cancelled = 0;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i].target) continue;
        Free(static_cast<int>(i));
        ++cancelled;
    }
    return cancelled;
}

void TweenService::ForgetTransform(Transform* target)
{
    if (!target) return;
    CancelAll(*target);
    target->tweenedBy = nullptr;
}

void TweenService::Reserve(std::size_t count)
{
    slots.reserve(count);
    freeSlots.reserve(count);
    order.reserve(count);
    firstOfTarget.reserve(count);
}

void TweenService::Tick(const FrameClock& clock)
{
    Advance(clock.DeltaGameMicros(), clock.DeltaRealMicros());
}

void TweenService::Advance(std::int64_t gameDeltaMicros, std::int64_t realDeltaMicros)
{
    // A nested call would step tweens a second time in the same frame and erase from `order` while
    // the outer loop is still indexing it.
    if (ticking) {
        LogError("TweenService::Advance called from a tween callback; ignored");
        return;
    }
    ticking = true;
    // Tweens started by callbacks land past `count` and wait for the next frame. Indices,
    // not references: a callback may grow `slots` and `order`.
    const std::size_t count = order.size();
    for (std::size_t i = 0; i < count; ++i) {
        const int index = SlotOf(order[i]);
        if (index < 0) continue;   // cancelled, or its target was destroyed
        Slot& slot = slots[index];
        // Time is chosen per tween, so real-time tweens keep moving when the game delta is 0.
        if (!Step(slot, slot.realTime ? realDeltaMicros : gameDeltaMicros)) continue;
        // Taken out before Free, which would otherwise destroy it. Once the slot is free, the
        // callback may start a tween that reuses it, so `slot` must not be read after this.
        std::function<void()> done = std::move(slot.onComplete);
        Free(index);
        if (!done) continue;
        // An exception leaving this loop would skip the remaining tweens and leave `ticking` set,
        // so that every later Advance would be refused.
        try {
            done();
        } catch (const std::exception& e) {
            LogError(std::string("tween completion callback threw: ") + e.what());
        } catch (...) {
            LogError("tween completion callback threw");
        }
    }
    // Survivors keep their relative order, which decides which of several tweens on one channel
    // writes last.
    std::erase_if(order, [this](TweenId id) { return SlotOf(id) < 0; });
    ticking = false;
}

TweenId TweenService::Begin(Transform& target, TweenKind kind, const float* to, float seconds, TweenOptions&& options,
                            const char* caller)
{
    if (target.tweenedBy && target.tweenedBy != this) {
        LogError(std::string(caller) + ": target is tweened by another tween service; not started");
        return kNoTween;
    }
    int loops = options.loops;
    if (loops == 0) {
        LogWarning(std::string(caller) + ": 0 loops counts as 1");
        loops = 1;
    }
    if (loops < 0) loops = -1;

    int index;
    // A reused slot keeps its generation, already raised by Free, so the id built below differs
    // from the ones it had before.
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<int>(slots.size());
        slots.emplace_back();
    }
    Slot& slot = slots[index];
    slot.target = &target;
    slot.kind = kind;
    for (int c = 0; c < ChannelCount(kind); ++c) slot.to[c] = to[c];
    slot.orientToPath = false;
    slot.delayMicros = TweenMicros(options.delaySeconds, caller, "delay");
    slot.durationMicros = TweenMicros(seconds, caller, "duration");
    slot.elapsedMicros = 0;
    slot.ease = options.ease;
    slot.loops = loops;
    slot.pingPong = options.pingPong;
    slot.realTime = options.realTime;
    slot.onComplete = std::move(options.onComplete);
    // Without a delay the start values are read now; otherwise Step reads them when the delay has
    // run out.
    slot.begun = slot.delayMicros == 0;
    if (slot.begun) ReadChannels(target, kind, slot.from);

    // Link in front of the target's list.
    auto [head, isNew] = firstOfTarget.try_emplace(&target, index);
    slot.prevOfTarget = -1;
    slot.nextOfTarget = isNew ? -1 : head->second;
    if (!isNew) {
        slots[head->second].prevOfTarget = index;
        head->second = index;
    }
    target.tweenedBy = this;

    const TweenId id = MakeId(index, slot.generation);
    order.push_back(id);
    ++runningCount;
    return id;
}

int TweenService::SlotOf(TweenId id) const
{
    if (id == kNoTween) return -1;
    // Low bits of 0 wrap to a huge unsigned index, which the size check rejects.
    const std::uint64_t index = (id & kIndexMask) - 1;
    if (index >= slots.size()) return -1;
    const Slot& slot = slots[index];
    // Slot 2 in generation 0 has id 3. After Free the generation is 1, so id 3 no longer matches,
    // even once the slot is in use again.
    if (!slot.target || slot.generation != static_cast<std::uint32_t>(id >> kIndexBits)) return -1;
    return static_cast<int>(index);
}

bool TweenService::Step(Slot& slot, std::int64_t deltaMicros)
{
    // Negative deltas count as 0, so a tween never runs backwards.
    slot.elapsedMicros += std::max<std::int64_t>(deltaMicros, 0);
    if (slot.elapsedMicros < slot.delayMicros) return false;
    if (!slot.begun) {
        ReadChannels(*slot.target, slot.kind, slot.from);
        slot.begun = true;
    }
    // A ping-pong round trip ends where it began.
    const float endT = slot.pingPong ? 0.0f : 1.0f;
    // Time beyond the delay counts as play: a 100,000 us delay with 116,000 us elapsed has played
    // 16,000 us.
    const std::int64_t played = slot.elapsedMicros - slot.delayMicros;
    const std::int64_t duration = slot.durationMicros;
    // Also keeps the divisions by cycle and duration below away from zero.
    if (duration <= 0) {
        Apply(slot, endT);
        return true;
    }
    const std::int64_t cycle = slot.pingPong ? 2 * duration : duration;
    // With a 200,000 us duration, ping-pong and 2 loops, the cycle is 400,000 us and the tween
    // ends at 800,000 us played. Endless tweens hold -1 and skip this.
    if (slot.loops > 0 && played / cycle >= slot.loops) {
        Apply(slot, endT);
        return true;
    }
    const std::int64_t inCycle = played % cycle;
    // The way back mirrors the way out: 300,000 us into that cycle gives 100,000, so t = 0.5.
    // Without ping-pong inCycle stays below duration.
    const std::int64_t forward = inCycle <= duration ? inCycle : cycle - inCycle;
    Apply(slot, static_cast<float>(static_cast<double>(forward) / static_cast<double>(duration)));
    return false;
}

void TweenService::Apply(Slot& slot, float t)
{
    const float e = ApplyEase(slot.ease, t);
    Transform& target = *slot.target;
    // The curve gives absolute positions, so the move starts at p0 wherever the target stood, and
    // `from` is not used.
    if (slot.kind == TweenKind::bezier) {
        target.position = BezierPoint(slot.path, e);
        if (slot.orientToPath) {
            const Vec2 d = BezierDirection(slot.path, e);
            // Where the curve stands still (equal points) keep the last direction.
            if (d.Length() > 1e-6f) target.rotationDegrees = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
        }
        return;
    }
    float v[4];
    for (int c = 0; c < ChannelCount(slot.kind); ++c) v[c] = Lerp(slot.from[c], slot.to[c], e);
    WriteChannels(target, slot.kind, v);
}

void TweenService::Free(int index)
{
    // Must come before target is cleared, since Unlink uses it to find the map entry and reset
    // tweenedBy.
    Unlink(index);
    Slot& slot = slots[index];
    // The callback's captures are destroyed last, once the books are straight: their
    // destructors may call back into this service.
    std::function<void()> callback = std::move(slot.onComplete);
    slot.onComplete = nullptr;
    slot.target = nullptr;
    ++slot.generation;
    freeSlots.push_back(index);
    --runningCount;
}

// A slot with a predecessor is bypassed, a head passes the map entry to its successor, and a
// target's last tween removes the entry and clears tweenedBy.
void TweenService::Unlink(int index)
{
    Slot& slot = slots[index];
    if (slot.prevOfTarget >= 0) {
        slots[slot.prevOfTarget].nextOfTarget = slot.nextOfTarget;
    } else if (slot.nextOfTarget >= 0) {
        firstOfTarget[slot.target] = slot.nextOfTarget;
    } else {
        firstOfTarget.erase(slot.target);
        slot.target->tweenedBy = nullptr;
    }
    if (slot.nextOfTarget >= 0) slots[slot.nextOfTarget].prevOfTarget = slot.prevOfTarget;
    slot.prevOfTarget = -1;
    slot.nextOfTarget = -1;
}
