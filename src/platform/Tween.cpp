#include "platform/Tween.h"

#include "platform/Transform.h"

Transform::~Transform()
{
    if (tweenedBy) tweenedBy->ForgetTransform(this);
}

void TweenService::ForgetTransform(Transform*) {}
