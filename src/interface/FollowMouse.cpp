/*
 * Keeps an element at the pointer plus an offset: Follow turns the pointer's screen position into
 * a local point and moves the node there, leaving it in place when the conversion fails.
 */
#include "interface/FollowMouse.h"

#include "platform/UiCanvas.h"
#include "platform/UiNode.h"
#include "platform/UiSystem.h"

void FollowMouse::SetValues(float valueX, float valueY)
{
    distanceX = valueX;
    distanceY = valueY;
}

void FollowMouse::LateUpdate(float) { Follow(); }

void FollowMouse::Follow()
{
    const UiSystem* system = System();
    if (!system) return;
    const UiNode* reference = canvas ? canvas : &Node().Canvas()->Root();
    if (!reference->ScreenToLocalPoint(system->PointerPosition(), pos)) return;
    Node().SetAnchoredPosition(pos + Vec2{distanceX, distanceY});
}
