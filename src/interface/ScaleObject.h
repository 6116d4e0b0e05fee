#pragma once
// An endless scale pulse: while enabled the element's scale ping-pongs to `scaleTo` on
// both axes over `scaleTime` seconds each way. Disabling it stops its own tweens and leaves
// the scale where they were.

#include "platform/UiComponent.h"

class TweenService;

class ScaleObject final : public UiComponent {
public:
    explicit ScaleObject(TweenService& tweens_) : tweens(&tweens_) {}

    float scaleTo = 1.1f;
    float scaleTime = 0.5f;

    void OnEnable() override;
    void OnDisable() override;

private:
    TweenService* tweens;
};
