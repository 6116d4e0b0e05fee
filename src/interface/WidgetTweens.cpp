#include "interface/FloatingItem.h"
#include "interface/ScaleObject.h"

#include "platform/Tween.h"
#include "platform/UiNode.h"

// The two endless tween widgets.

void ScaleObject::OnEnable()
{
    TweenOptions options;
    options.loops = -1;
    options.pingPong = true;
    tweens->ScaleTo(Node().transform, {scaleTo, scaleTo}, scaleTime, std::move(options));
}

void ScaleObject::OnDisable() { tweens->CancelAll(Node().transform); }

void FloatingItem::OnEnable()
{
    Node().SetAnchoredPosition({0.0f, kRestY});
    TweenOptions options;
    options.loops = -1;
    options.pingPong = true;
    tweens->Move(Node().transform, {0.0f, kRestY + floatYValue}, kBobSeconds, std::move(options));
}

void FloatingItem::OnDisable()
{
    // Only this element's tweens: stopping every tween of the service would freeze the
    // panel animations and map moves running at the same time.
    tweens->CancelAll(Node().transform);
}
