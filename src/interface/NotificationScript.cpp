/*
 * Carries one entry from activation through hover and clicks to its release. The entry keeps its
 * own text, place and face index, while tooltip, sounds, sprites and camera are reached through
 * the manager. The text and face index must be set before the type is applied.
 */
#include "interface/NotificationScript.h"

#include "interface/NotificationPool.h"
#include "platform/UiImage.h"
#include "platform/UiNode.h"

void NotificationScript::SetTypeOfNotification(int typeOfNotification, Vec2 place)
{
    Node().SetActive(true);
    isActivated = true;
    notificationNUmber = typeOfNotification;
    areaInvolved = place;
    // Applies the look using the face index already stored in the entry.
    SetTypeOfNotification(typeOfNotification);
}

UiNode* NotificationScript::OverlayNode(NotificationOverlay overlay) const
{
    switch (overlay) {
    case NotificationOverlay::deathIcon: return deathIcon;
    case NotificationOverlay::mutationIcon: return mutationIcon;
    case NotificationOverlay::starvingIcon: return starvingIcon;
    case NotificationOverlay::healthLowIcon: return healthLowIcon;
    case NotificationOverlay::radiationIcon: return radiationIcon;
    case NotificationOverlay::none: break;
    }
    return nullptr;
}

NotificationOverlay NotificationScript::ShownOverlay() const
{
    // Checks in enum order and returns the first visible overlay.
    for (int i = 0; i < kNotificationOverlayCount; ++i) {
        const auto overlay = static_cast<NotificationOverlay>(i);
        if (const UiNode* n = OverlayNode(overlay); n && n->IsActiveSelf()) return overlay;
    }
    return NotificationOverlay::none;
}

void NotificationScript::SetTypeOfNotification(int typeOfNotification)
{
    // A reused entry may still show its last overlay: type 7 followed by type 1 would keep the
    // mutation mark without this.
    for (int i = 0; i < kNotificationOverlayCount; ++i)
        if (UiNode* n = OverlayNode(static_cast<NotificationOverlay>(i))) n->SetActive(false);
    const NotificationTypeRow* row = FindNotificationType(typeOfNotification);
    if (imageIcon) imageIcon->sprite = NotificationSpriteFor(manager->Sprites(), typeOfNotification, indexOfFaceToShow);
    // Leaves after the image is set, so an unknown type still gets the neutral sprite.
    if (!row) return;
    if (UiNode* n = OverlayNode(row->overlay)) n->SetActive(true);
    if (row->sound != InterfaceSound::none) manager->PlaySound(row->sound);
}

void NotificationScript::RemoveNotification()
{
    isActivated = false;
    // The tooltip is shared by the whole row, so releasing this entry hides it whichever entry's
    // text it shows.
    manager->HideTooltip();
    Node().SetActive(false);
}

void NotificationScript::ShowTooltipInfo() { manager->ShowTooltip(textOfTooltip); }

void NotificationScript::HideTooltipInfo() { manager->HideTooltip(); }

void NotificationScript::ButtonClick()
{
    manager->MoveCameraTarget(areaInvolved);
    RemoveNotification();
}

bool NotificationScript::Handles(UiEventKind kind) const
{
    // Clicks are taken here for the right button; presses and releases are not claimed.
    return kind == UiEventKind::enter || kind == UiEventKind::leave || kind == UiEventKind::click;
}

void NotificationScript::OnPointerEvent(const UiPointerEvent& event)
{
    switch (event.kind) {
    case UiEventKind::enter:
        ShowTooltipInfo();
        break;
    case UiEventKind::leave:
        HideTooltipInfo();
        break;
    case UiEventKind::click:
        // The left button belongs to the entry's button (ButtonClick); here only the right
        // one acts.
        if (event.button == PointerButton::right) RemoveNotification();
        break;
    default:
        break;
    }
}
