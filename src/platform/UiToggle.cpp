/*
 * Keeps a switch's state and its graphic in step; a left click goes through SetIsOn, which stays
 * quiet when nothing changes.
 */
#include "platform/UiToggle.h"

#include "platform/UiNode.h"

void UiToggle::SetIsOn(bool value)
{
    if (value == isOn) return;
    SetIsOnWithoutNotify(value);
    // Called last, so the callback already sees the new state and graphic.
    if (onValueChanged) onValueChanged(isOn);
}

void UiToggle::SetIsOnWithoutNotify(bool value)
{
    isOn = value;
    ShowGraphic();
}

void UiToggle::ShowGraphic()
{
    if (graphic) graphic->SetActive(isOn);
}

void UiToggle::OnPointerEvent(const UiPointerEvent& event)
{
    if (event.kind == UiEventKind::click && event.button == PointerButton::left && interactable) SetIsOn(!isOn);
}
