#include "interface/AlphaPulse.h"

void AlphaPulse::StartPulse()
{
    canLoop = true;
    phase = Phase::rising;
}

void AlphaPulse::StopPulse()
{
    canLoop = false;
    phase = Phase::stopped;
}

void AlphaPulse::StepPulse(float& alpha, float deltaSeconds)
{
    const float step = fadeTime > 0.0f ? deltaSeconds / fadeTime : 1.0f;
    // Each pass either changes alpha and ends the frame, or moves to the next phase; the
    // hold always ends the frame, so this never spins.
    while (true) {
        switch (phase) {
        case Phase::stopped:
            return;
        case Phase::rising:
            if (alpha < alphaMaxLimit) {
                alpha += step;
                return;
            }
            phase = Phase::holding;   // one frame unchanged at the top
            return;
        case Phase::holding:
            phase = Phase::falling;
            continue;
        case Phase::falling:
            if (alpha > alphaMinLimit) {
                alpha -= step;
                return;
            }
            phase = canLoop ? Phase::rising : Phase::stopped;
            if (phase == Phase::stopped) return;
            continue;   // the next pulse takes its first step in this frame
        }
    }
}
