#pragma once
// Keeps its element at the pointer plus an offset (tooltips): after each frame's updates
// the pointer's screen position becomes a local point of the canvas rectangle, and the
// element's anchored position that point plus (distanceX, distanceY). Meant for an element
// anchored at the canvas centre (the default anchors), directly under the canvas root.

#include "platform/UiComponent.h"

class FollowMouse final : public UiComponent {
public:
    float distanceX = 0.0f;    // canvas units, + right
    float distanceY = 0.0f;    // canvas units, + up
    UiNode* canvas = nullptr;  // the reference rectangle; null means the node's canvas root
    Vec2 pos;                  // the pointer's last point in the canvas rectangle

    // Sets the offset from the pointer.
    void SetValues(float valueX, float valueY);
    void LateUpdate(float deltaSeconds) override;
    void OnEnable() override { Follow(); }

private:
    void Follow();
};
