// CloudScript
//   OnEnable   random cloud sprite; 1 in 3 breathes after a random real-time delay
//   RemoveMe   starts RemoveCloud: alpha to 0 in 0.5 s, hidden 0.6 real seconds later
//
// The breathing is worked out from the real time when a frame is drawn: a new large map
// has 3781 clouds, and a tween or a routine each would cost every frame a step apiece.

#include "world/CloudScript.h"

#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "world/MapGenerator.h"

#include <algorithm>

namespace {

constexpr int kFogSpriteCount = 4;
constexpr float kMaxBreathDelayRealSeconds = 4.0f;
constexpr int kBreathChanceOneIn = 3;
constexpr float kMinBreathSeconds = 2.0f;
constexpr float kMaxBreathSeconds = 4.0f;

}  // namespace

CloudScript::CloudScript(MapGenerator& generator_) : generator(generator_)
{
    cloud.layer = SortingLayer::fog;
    cloud.visible = false;
}

void CloudScript::OnEnable()
{
    cloud.visible = true;
    cloud.sprite = MapGenerator::SpriteOf(generator.fogSprites, generator.random.Range(0, kFogSpriteCount));
    const float delay = generator.random.Range(0.0f, kMaxBreathDelayRealSeconds);
    if (generator.random.Range(0, kBreathChanceOneIn) != 0) return;
    const float seconds = generator.random.Range(kMinBreathSeconds, kMaxBreathSeconds);
    // Real time: clouds keep drifting while the game is paused.
    const std::int64_t now = generator.frameClock ? generator.frameClock->RealMicros() : 0;
    breath.on = true;
    breath.startRealMicros = now + SecondsToMicros(delay);
    breath.halfMicros = std::max<std::int64_t>(SecondsToMicros(seconds), 1);
    breath.rest = cloud.transform.scale;
}

Vec2 CloudScript::ScaleAt(std::int64_t realMicros) const
{
    if (!breath.on || realMicros <= breath.startRealMicros) return breath.on ? breath.rest : cloud.transform.scale;
    const std::int64_t inCycle = (realMicros - breath.startRealMicros) % (2 * breath.halfMicros);
    const std::int64_t out = inCycle <= breath.halfMicros ? inCycle : 2 * breath.halfMicros - inCycle;
    const float t = static_cast<float>(static_cast<double>(out) / static_cast<double>(breath.halfMicros));
    return Lerp(breath.rest, Vec2{kBreathScale, kBreathScale}, t);
}

void CloudScript::OnDisable()
{
    if (removeRoutine.IsValid()) generator.routines.Stop(removeRoutine);
    removeRoutine = {};
    generator.tweens.CancelAll(cloud.transform);
    StopBreathing();
    cloud.visible = false;
}

void CloudScript::StopBreathing()
{
    if (breath.on) cloud.transform.scale = breath.rest;
    breath.on = false;
}

void CloudScript::RemoveMe()
{
    if (!cloud.visible || removalStarted) return;
    removalStarted = true;
    removeRoutine = generator.routines.Start(RemoveCloud(), &generator, "RemoveCloud");
}

bool CloudScript::IsFading() const { return generator.routines.IsRunning(removeRoutine); }

Routine CloudScript::RemoveCloud()
{
    generator.tweens.AlphaTo(cloud.transform, 0.0f, kFadeSeconds);
    co_await WaitRealSeconds{kHideAfterRealSeconds};
    // Hidden is disabled: the breathing stops with it.
    removeRoutine = {};
    generator.tweens.CancelAll(cloud.transform);
    StopBreathing();
    cloud.visible = false;
}
