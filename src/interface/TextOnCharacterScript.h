#pragma once
// The text that rises over a group on the map (hit numbers and the like). The caller
// writes the text into `textMesh` first, then SetTextAnimation shows it at double size 40
// units above the group (between 20 to the left and 19 to the right of it), shrinks it to
// normal size in 0.3 s, lifts it 100 units over 2 s, starts fading it after 1 s (to
// transparent in 0.75 s) and hides it after 2 s. Pooled: every call sets everything afresh.

#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/WorldText.h"

class FrameClock;
class RandomSource;
class RoutineRunner;
class TweenService;

class TextOnCharacterScript {
public:
    static constexpr float kRiseUnits = 100.0f;
    static constexpr float kRiseSeconds = 2.0f;
    static constexpr float kShrinkSeconds = 0.3f;
    static constexpr float kFadeAfterSeconds = 1.0f;
    static constexpr float kFadeSeconds = 0.75f;
    static constexpr float kHeightAbove = 40.0f;

    TextOnCharacterScript(TweenService& tweens, RoutineRunner& runner, RandomSource& random, const FrameClock& clock);
    ~TextOnCharacterScript();
    TextOnCharacterScript(const TextOnCharacterScript&) = delete;
    TextOnCharacterScript& operator=(const TextOnCharacterScript&) = delete;

    WorldText textMesh;   // starts hidden

    // Shows the text over the group standing at `groupPosition` (world units) in
    // `colorToShow` at `fontSize`, and starts its rise and fade.
    void SetTextAnimation(Vec2 groupPosition, Color colorToShow, int fontSize);
    bool IsShown() const { return textMesh.active; }

private:
    Routine RiseRoutine();
    Routine FadeRoutine();

    TweenService& tweens;
    RoutineRunner& runner;
    RandomSource& random;
    const FrameClock& clock;
};
