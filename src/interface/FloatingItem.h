#pragma once
// A bobbing icon: when enabled the element is put at local position (0, 40) and its
// position ping-pongs up by `floatYValue` and back, 2 s each way, without end. Disabling it
// stops its own tweens (only those: a panel opening next to it keeps its animation).

#include "platform/UiComponent.h"

class TweenService;

class FloatingItem final : public UiComponent {
public:
    explicit FloatingItem(TweenService& tweens_) : tweens(&tweens_) {}

    static constexpr float kRestY = 40.0f;
    static constexpr float kBobSeconds = 2.0f;
    float floatYValue = 10.0f;

    void OnEnable() override;
    void OnDisable() override;

private:
    TweenService* tweens;
};
