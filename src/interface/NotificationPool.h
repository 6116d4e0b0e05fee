#pragma once
// The notification row of the gameplay screen and its pool of entries. The row sits in
// `NotificationArea` (a horizontal list at the top of the screen); the shared tooltip
// `TooltipNotification` follows the pointer. Entries are made from the template on first
// need and reused afterwards: the pool only grows, and its order is the row's order.

#include "interface/NotificationKinds.h"
#include "interface/NotificationScript.h"
#include "platform/Math.h"

#include <functional>
#include <string>
#include <vector>

class UiNode;

class NotificationPool {
public:
    // What the entries reach outside the row.
    struct Hooks {
        std::function<void(Vec2)> moveCameraTarget;     // the camera's follow target
        std::function<void(InterfaceSound)> playSound;
    };

    // Builds the row and the tooltip under `parent` (a canvas root or a panel); the row's
    // top-left corner sits `rowOffset` canvas units from the parent's top-left corner.
    NotificationPool(UiNode& parent, NotificationSprites sprites, Hooks hooks, Vec2 rowOffset = {120.0f, -12.0f});

    static constexpr float kEntrySize = 56.0f;      // canvas units, square
    static constexpr float kEntrySpacing = 6.0f;
    // The tooltip's offset from the pointer, canvas units.
    static constexpr Vec2 kTooltipOffset{20.0f, -50.0f};

    // The first free entry in row order, or a new one at the end of the row.
    NotificationScript& CreateNotificationOrReUseAndReturn();
    // The first free entry in row order, or null when every entry is active.
    NotificationScript* ReturnNoActivatedNotifications();
    // Frees every entry of the row.
    void RemoveAllNotifications();
    // Takes an entry and fills it from a composed post: the tooltip text, the face (when
    // the post sets one) and the type at `place`; plays the post's first sound before.
    NotificationScript& Post(const NotificationText& post, Vec2 place, int faceIndex = 0);

    int EntryCount() const;
    // The entry at row position `index`, or null.
    NotificationScript* Entry(int index) const;
    int ActiveCount() const;

    UiNode& NotificationArea() const { return *area; }
    UiNode& TooltipNotification() const { return *tooltip; }
    bool IsTooltipShown() const;
    // The tooltip's text now.
    std::string TooltipText() const;

    const NotificationSprites& Sprites() const { return sprites; }
    void SetSprites(NotificationSprites newSprites) { sprites = std::move(newSprites); }

    // Used by the entries.
    void MoveCameraTarget(Vec2 place) const;
    void PlaySound(InterfaceSound sound) const;
    void ShowTooltip(const std::string& text) const;
    void HideTooltip() const;

    // What a test (or the developer overlay) reads about one entry.
    struct EntryState {
        bool shown;
        bool isActivated;
        int type;
        SpriteId sprite;
        NotificationOverlay overlay;
        std::string textOfTooltip;
        Vec2 areaInvolved;
    };
    std::vector<EntryState> State() const;

private:
    NotificationScript& BuildEntry();

    UiNode* area;      // its children are the entries, in row order
    UiNode* tooltip;
    NotificationSprites sprites;
    Hooks hooks;
};
