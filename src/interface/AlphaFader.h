#pragma once
// Pulses the alpha of its node's image while enabled (AlphaPulse).

#include "interface/AlphaPulse.h"
#include "platform/UiComponent.h"

class AlphaFader final : public UiComponent, public AlphaPulse {
public:
    void OnEnable() override { StartPulse(); }
    void OnDisable() override { StopPulse(); }
    void Update(float deltaSeconds) override;
};
