#include "interface/TextOnCharacterScript.h"

#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/RoutineRunner.h"
#include "platform/Tween.h"

#include <algorithm>

// SetTextAnimation
//   size, colour, scale (2, 2), position over the group; shown
//   RiseRoutine      shrink and rise tweens; after 1 s FadeRoutine (not awaited);
//                    after another 1 s hidden

TextOnCharacterScript::TextOnCharacterScript(TweenService& tweens_, RoutineRunner& runner_, RandomSource& random_,
                                             const FrameClock& clock_)
    : tweens(tweens_), runner(runner_), random(random_), clock(clock_)
{
    textMesh.active = false;
}

TextOnCharacterScript::~TextOnCharacterScript() { runner.StopAllOf(this); }

void TextOnCharacterScript::SetTextAnimation(Vec2 groupPosition, Color colorToShow, int fontSize)
{
    // A reused text may still be rising from its last use: that run ends here.
    runner.StopAllOf(this);
    tweens.CancelAll(textMesh.transform);

    textMesh.fontSize = static_cast<float>(fontSize);
    textMesh.transform.color = colorToShow;
    textMesh.transform.scale = {2.0f, 2.0f};
    const int sideways = random.Range(-20, 20);   // -20 .. 19
    textMesh.transform.position = groupPosition + Vec2{static_cast<float>(sideways), kHeightAbove};
    textMesh.active = true;
    runner.Start(RiseRoutine(), this, "SetTextAnimation");
}

Routine TextOnCharacterScript::RiseRoutine()
{
    tweens.ScaleTo(textMesh.transform, {1.0f, 1.0f}, kShrinkSeconds);
    tweens.Move(textMesh.transform, textMesh.transform.position + Vec2{0.0f, kRiseUnits}, kRiseSeconds);
    co_await WaitSeconds{kFadeAfterSeconds};
    runner.Start(FadeRoutine(), this, "FadeText");
    co_await WaitSeconds{kRiseSeconds - kFadeAfterSeconds};
    textMesh.active = false;
    runner.Stop(this, "FadeText");   // hidden is hidden: a fade still running has nothing to do
}

Routine TextOnCharacterScript::FadeRoutine()
{
    const float startAlpha = textMesh.transform.color.a;
    float t = 0.0f;
    // The first step falls in the frame the fade starts, like every later one.
    while (true) {
        t += clock.DeltaTime() / kFadeSeconds;
        textMesh.transform.color.a = startAlpha + std::min(t, 1.0f) * (0.0f - startAlpha);
        if (t >= 1.0f) co_return;
        co_await WaitFrames{1};
    }
}
