#pragma once
// Pulses the alpha of a world sprite while enabled (AlphaPulse). A plain object: its owner
// calls Update once a frame and Enable/Disable with its own activity.

#include "interface/AlphaPulse.h"

struct Sprite;

class AlphaFaderSprite final : public AlphaPulse {
public:
    explicit AlphaFaderSprite(Sprite& target_) : target(&target_) {}

    void Enable() { StartPulse(); }
    void Disable() { StopPulse(); }
    // One frame of the pulse on the sprite's colour.
    void Update(float deltaSeconds);

private:
    Sprite* target;
};
