#pragma once
// The alpha pulse shared by the three faders (image, world sprite, text): alpha rises by
// the frame's duration over `fadeTime` while below `alphaMaxLimit` (unclamped, so it may
// end one step above), holds one frame, falls the same way while above `alphaMinLimit`,
// and starts over in the same frame while `canLoop` holds. With the defaults a rise from
// 0 to 1 takes 1 s.

class AlphaPulse {
public:
    float fadeTime = 1.0f;        // seconds for a change of 1 in alpha
    float alphaMaxLimit = 1.0f;
    float alphaMinLimit = 0.0f;
    bool canLoop = false;

    // Starts a pulse from the rising step (what enabling the fader does).
    void StartPulse();
    // Stops at once; alpha stays where it is (what disabling the fader does).
    void StopPulse();
    bool IsPulsing() const { return phase != Phase::stopped; }
    // One frame of `deltaSeconds`: changes `alpha` as the pulse says.
    void StepPulse(float& alpha, float deltaSeconds);

private:
    enum class Phase { stopped, rising, holding, falling };
    Phase phase = Phase::stopped;
};
