#pragma once
// A sprite (or a plain coloured rectangle) filling its node's rectangle, with a fill amount
// for bars and timers and an optional outline. A raycast target unless told otherwise.

#include "platform/Sprite.h"
#include "platform/UiComponent.h"
#include "platform/UiDrawList.h"

class UiImage final : public UiComponent {
public:
    UiImage() = default;
    explicit UiImage(SpriteId sprite_, Color color_ = Color::White()) : sprite(sprite_), color(color_) {}

    SpriteId sprite = kNoSprite;       // kNoSprite draws a plain rectangle in `color`
    Color color = Color::White();
    UiFillMethod fillMethod = UiFillMethod::none;
    float fillAmount = 1.0f;           // 0..1, values outside are clamped when drawn
    // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial: from the top, always.
    int fillOrigin = 0;
    bool fillClockwise = true;         // radial only
    float outlineThickness = 0.0f;     // canvas units; 0 draws no outline
    Color outlineColor = Color::Black();
    // Multiplied into `color` when drawn: a button's hover, press and disabled looks.
    Color stateTint = Color::White();

    bool IsRaycastTarget() const override { return raycastTarget; }
    void SetRaycastTarget(bool on)
    {
        if (on == raycastTarget) return;
        raycastTarget = on;
        HitTargetsChanged();
    }
    bool HasFrameSteps() const override { return false; }
    // Appends the image (cut to its fill), then its outline.
    void Draw(UiDrawContext& ctx) const override;

private:
    bool raycastTarget = true;
};
