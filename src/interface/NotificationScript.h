#pragma once
// One entry of the notification row: an icon telling the kind of event, with one of five
// overlays, a tooltip text shown while the pointer rests on it, and the place it concerns.
// A left click (its button) moves the camera target there and frees the entry; a right
// click only frees it. Entries are pooled by NotificationPool: freed entries are hidden and
// reused, never destroyed.

#include "interface/NotificationKinds.h"
#include "platform/UiComponent.h"

#include <array>
#include <string>

class NotificationPool;
class UiImage;

class NotificationScript final : public UiComponent {
public:
    explicit NotificationScript(NotificationPool& pool) : manager(&pool) {}

    UiImage* imageIcon = nullptr;   // the child image showing the kind
    UiNode* deathIcon = nullptr;
    UiNode* mutationIcon = nullptr;
    UiNode* starvingIcon = nullptr;
    UiNode* healthLowIcon = nullptr;
    UiNode* radiationIcon = nullptr;
    NotificationPool* manager;      // the pool: tooltip, camera target, sounds, sprites

    Vec2 areaInvolved;              // world position recorded at posting: the camera jump target
    bool isActivated = false;       // showing an event; false entries are free
    int notificationNUmber = 0;     // type 0-16
    std::string textOfTooltip;      // may hold colour markup
    int indexOfFaceToShow = 0;      // characterID for portraits, item id for schematics

    void SetTextOfTooltip(std::string newText) { textOfTooltip = std::move(newText); }
    void SetIndexOfPortraitToShow(int newIndex) { indexOfFaceToShow = newIndex; }

    // Shows the entry, marks it active, records the type and `place`, then applies the type.
    void SetTypeOfNotification(int typeOfNotification, Vec2 place);
    // Hides the five overlays, then sets the image, overlay and sound of the type. A type
    // outside 0-16 shows the neutral sprite and no overlay.
    void SetTypeOfNotification(int typeOfNotification);
    // Frees the entry: inactive, shared tooltip hidden, entry hidden.
    void RemoveNotification();
    // Writes textOfTooltip into the shared tooltip and shows it.
    void ShowTooltipInfo();
    void HideTooltipInfo();
    // The left click: camera target to areaInvolved, then RemoveNotification.
    void ButtonClick();

    // The overlay node of `overlay` (null for none).
    UiNode* OverlayNode(NotificationOverlay overlay) const;
    // The overlay shown now, none when all are hidden.
    NotificationOverlay ShownOverlay() const;

    // Pointer enter and leave show and hide the tooltip; a right click frees the entry.
    bool Handles(UiEventKind kind) const override;
    void OnPointerEvent(const UiPointerEvent& event) override;
};
