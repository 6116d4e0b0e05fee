// CloudScript
//   OnEnable   random cloud sprite; 1 in 3 breathes after a random real-time delay
//   RemoveMe   starts RemoveCloud: alpha to 0 in 0.5 s, hidden 0.6 real seconds later
//
// The breathing is one delayed endless tween rather than a waiting routine per cloud: a
// new large map has 3781 clouds, and a routine each would cost the runner a task apiece.

#include "world/CloudScript.h"

#include "platform/Random.h"
#include "platform/Tween.h"
#include "world/MapGenerator.h"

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
    TweenOptions breathing;
    breathing.delaySeconds = delay;
    breathing.loops = -1;
    breathing.pingPong = true;
    breathing.realTime = true;   // clouds keep drifting while the game is paused
    const float seconds = generator.random.Range(kMinBreathSeconds, kMaxBreathSeconds);
    generator.tweens.ScaleTo(cloud.transform, {kBreathScale, kBreathScale}, seconds, breathing);
}

void CloudScript::OnDisable()
{
    if (removeRoutine.IsValid()) generator.routines.Stop(removeRoutine);
    removeRoutine = {};
    generator.tweens.CancelAll(cloud.transform);
    cloud.visible = false;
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
    cloud.visible = false;
}
