#pragma once
// The interface's event system: owns the canvases, turns plain input calls (pointer moved,
// button down/up with which button, wheel, typed text, keys) into widget events, keeps the
// keyboard focus, lays the trees out and fills the draw list. It has no window: the frame
// loop (or a test) feeds it input and reads the draw list.
//
// Event rules (per pointer button):
//   pointer moves     hover chain refreshed: leave for nodes no longer under the pointer,
//                     enter for new ones (deepest first); drag threshold checked; drag
//   button down       focus moves to the pressed focusable widget (or is dropped); down goes
//                     to the first node up the hierarchy that handles it, else to the one
//                     that handles click; the drag candidate is the first that handles drag
//   button up         up on the pressed node; click when the pointer is still over the
//                     pressed node's click handler and no other node took a drag; drop on
//                     the node under the pointer when dragging; endDrag last
//   wheel             scroll to the first node up the hierarchy that handles it
// Only active and enabled components get events. Canvases of larger sort order are hit
// first; inside a canvas the last drawn raycast target under the pointer is hit.

#include "platform/UiCanvas.h"
#include "platform/UiDrawList.h"
#include "platform/UiTextMetrics.h"
#include "platform/UiTypes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class UiSystem {
public:
    UiSystem();
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // Pixels the pointer must travel with a button held before a drag begins.
    static constexpr float kDragThresholdPixels = 6.0f;
    // Sort order of the popup canvas (dropdown lists): above every other canvas.
    static constexpr int kPopupSortOrder = 30000;

    // --- Canvases ---
    // Creates a canvas at the current screen size and scale factor.
    UiCanvas& AddCanvas(std::string name, int sortOrder = 0);
    // Root of the popup canvas, created on first use.
    UiNode& PopupRoot();
    // Resizes every canvas.
    void SetScreenSize(Vec2 pixels);
    Vec2 ScreenSize() const { return screenSize; }
    // Sets the scale factor of every canvas (the interface scale option).
    void SetScaleFactor(float factor);
    float ScaleFactor() const { return scaleFactor; }

    // --- Input ---
    void PointerMoved(Vec2 screenPixels);
    void ButtonDown(PointerButton button);
    void ButtonUp(PointerButton button);
    // Wheel steps; +y scrolls up (away from the user).
    void Wheel(Vec2 steps);
    // Typed text (UTF-8) for the focused widget; ignored without one.
    void TextTyped(std::string_view utf8);
    // An editing key for the focused widget; ignored without one.
    void KeyPressed(UiKey key);

    // --- Frame ---
    // Lays out, refreshes the hover chain (widgets may have moved under a still pointer),
    // runs Update then LateUpdate on every active component, then frees destroyed nodes.
    void Update(float deltaSeconds);
    // Lays out and appends this frame's drawing, canvases by sort order.
    void BuildDrawList(UiDrawList& out);
    // Lays out every canvas now.
    void LayoutAll();

    // --- Queries ---
    // The topmost raycast target under the screen point, or null.
    UiNode* Raycast(Vec2 screenPixels) const;
    // True when a raycast target lies under the pointer (map clicks are then ignored).
    // The hover chain answers while no node or component was shown or hidden since it was
    // found (at the last pointer move or frame update); else a fresh hit test does.
    bool IsPointerOverAnyWidget() const;
    // True while a widget holds the keyboard focus (an input field being edited).
    bool HasFocus() const { return focused != nullptr; }
    UiComponent* Focused() const { return focused; }
    // Moves the focus (null drops it), telling the old and the new holder.
    void SetFocus(UiComponent* component);
    Vec2 PointerPosition() const { return pointer; }
    bool IsButtonHeld(PointerButton button) const;
    // The node being dragged with any button, or null.
    UiNode* DraggedNode() const;
    // Nodes under the pointer now, deepest first.
    const std::vector<UiNode*>& HoverChain() const { return hoverChain; }

    const UiTextMetrics& TextMetrics() const { return textMetrics; }
    // Installs the text measure (the renderer's fonts); tests keep the fixed-width default.
    void SetTextMetrics(UiTextMetrics metrics);

    // --- Lifetime (used by UiNode) ---
    // Drops every reference to `node` and its subtree (hover, presses, drags, focus).
    void Forget(UiNode& node);
    // Keeps a detached subtree alive until the end of the frame.
    void DestroyLater(std::unique_ptr<UiNode> node);

private:
    struct ButtonState {
        bool held = false;
        bool dragging = false;
        bool eligibleForClick = false;
        UiNode* pressed = nullptr;      // took down (or, lacking a down handler, the click handler)
        UiNode* dragTarget = nullptr;   // first drag handler above the pressed hit
        Vec2 pressPosition;
    };

    void RefreshHover(Vec2 delta);
    void UpdateDrags(Vec2 delta);
    UiPointerEvent MakeEvent(UiEventKind kind, PointerButton button, UiNode* hit) const;
    std::vector<UiCanvas*> CanvasesBySortOrder() const;

    // What every frame walks, flattened: the active nodes of every canvas (by sort order,
    // each tree depth-first in drawing order) and what takes hits there, the enabled
    // components with frame steps and the order layout calls them in. It depends only on
    // what is active and takes hits, so it is rebuilt only when UiNode::ActivityVersion()
    // has moved.
    struct PlanNode {
        UiNode* node;
        int parent;            // index in `nodes`; -1 for a canvas root
        int subtreeEnd;        // one past its last active descendant in `nodes`
        bool target;           // an enabled component takes hits
        bool anyTarget;        // it or a descendant is a target
        bool clips;            // an enabled component clips the descendants (a mask)
    };
    struct LayoutStep {
        UiComponent* component;
        bool afterChildren;
    };
    struct FramePlan {
        std::uint64_t version = ~0ull;
        std::vector<UiCanvas*> canvases;            // by sort order
        std::vector<int> canvasEnd;                 // one past each canvas's last node
        std::vector<PlanNode> nodes;
        std::vector<UiComponent*> frameSteps;       // the enabled ones with frame steps: the Update order
        std::vector<LayoutStep> layout;
    };
    const FramePlan& Plan() const;
    void AddToPlan(UiNode& node, int parent) const;
    UiNode* HitInCanvas(std::size_t canvas, Vec2 screenPixels) const;

    std::vector<std::unique_ptr<UiCanvas>> canvases;
    UiCanvas* popupCanvas = nullptr;
    Vec2 screenSize{1280.0f, 720.0f};
    float scaleFactor = 1.0f;

    Vec2 pointer{-1.0f, -1.0f};
    std::vector<UiNode*> hoverChain;   // deepest first
    std::vector<UiNode*> hoverScratch;   // this refresh's chain, before it is compared
    std::uint64_t hoverVersion = ~0ull;   // UiNode::ActivityVersion() the chain was found at
    std::array<ButtonState, kPointerButtonCount> buttons{};
    UiComponent* focused = nullptr;

    UiTextMetrics textMetrics;
    unsigned metricsVersions = 0;
    std::vector<std::unique_ptr<UiNode>> graveyard;
    mutable FramePlan plan;
    std::vector<UiComponent*> updating;   // this frame's frame steps (handlers may rebuild the plan)
    // Per plan node while a hit test runs: its local rectangle and the point in local
    // coordinates.
    struct HitScratch {
        Rect rect;
        Vec2 local;
    };
    mutable std::vector<HitScratch> hitScratch;
};
