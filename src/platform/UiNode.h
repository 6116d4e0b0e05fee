#pragma once
// One element of the interface tree: a rectangle placed in its parent by anchors, pivot
// and an anchored position, with a local scale and rotation, an active flag, children by
// index and attached components (image, text, button, layout ...).
//
// Geometry (canvas units, Y up). The anchors are fractions of the parent's rectangle
// ((0, 0) bottom-left, (1, 1) top-right). The node's size is the anchors' span in the
// parent plus `sizeDelta`; its pivot point sits at the anchors' reference point (the
// anchors' span interpolated by the pivot) plus the anchored position. A node's local
// coordinates have their origin at its pivot.
//
// `transform` is what tweens move: position is the anchored position, scale the local
// scale, rotationDegrees the rotation about the pivot, and color a tint multiplied into
// the whole subtree (its alpha fades a panel with everything on it).
//
// Ownership: a parent owns its children, a node owns its components. Nodes are not
// movable (tweens, handlers and the event system hold their address).

#include "platform/Transform.h"
#include "platform/UiComponent.h"
#include "platform/UiTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

class UiCanvas;

class UiNode {
public:
    explicit UiNode(std::string name = {});
    ~UiNode();
    UiNode(const UiNode&) = delete;
    UiNode& operator=(const UiNode&) = delete;

    std::string name;
    Transform transform;
    Vec2 sizeDelta{100.0f, 100.0f};
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};

    // --- Tree ---
    // Appends a new child (active) and returns it.
    UiNode& AddChild(std::string childName = {});
    int ChildCount() const { return static_cast<int>(children.size()); }
    // The child at `index`, or null when out of range.
    UiNode* Child(int index) const
    {
        return index >= 0 && index < ChildCount() ? children[static_cast<std::size_t>(index)].get() : nullptr;
    }
    UiNode* Parent() const { return parent; }
    // The first direct child of that name, or null.
    UiNode* FindChild(std::string_view childName) const;
    // Position among the parent's children; 0 for a root.
    int SiblingIndex() const;
    // Moves the node to `index` among its siblings (clamped); later siblings draw on top.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // Moves the node under `newParent` as its last child, keeping its local values.
    // Refused (logged) for a root node or when `newParent` is the node or below it.
    bool SetParent(UiNode& newParent);
    // Removes and destroys `child` with its subtree. Inside a canvas the destruction waits
    // for the end of the frame, so handlers running now keep valid pointers.
    void DestroyChild(UiNode& child);
    // True when `other` is this node or one of its ancestors.
    bool IsSelfOrDescendantOf(const UiNode& other) const;

    // --- Activity ---
    void SetActive(bool value);
    bool IsActiveSelf() const { return activeSelf; }
    // Active and every ancestor active.
    bool IsActiveInHierarchy() const;
    // Grows whenever any tree anywhere changes what is active or on top: a node shown,
    // hidden, added, moved, reordered or destroyed, a component attached, enabled,
    // disabled, or starting or stopping taking hits. Equal values mean the same nodes and
    // components are active, in the same order, and the same ones take hits (places and
    // sizes may have changed).
    static std::uint64_t ActivityVersion() { return activityVersion; }

    // --- Components ---
    // Attaches a new component built from `args` and returns it.
    template <typename T, typename... Args> T& Add(Args&&... args)
    {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    // The first component of type T (or derived), or null.
    template <typename T> T* Get() const
    {
        for (const auto& c : components) {
            if constexpr (std::is_final_v<T>) {
                // Nothing derives from a final class: its own type is the only match, and
                // comparing types is much cheaper than a cast that fails.
                if (typeid(*c) == typeid(T)) return static_cast<T*>(c.get());
            } else if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<UiComponent>>& Components() const { return components; }
    // True when a component with layout options (a UiLayoutElement) is attached: a list
    // asks every child every frame, and most have none.
    bool HasLayoutOptions() const { return hasLayoutOptions; }

    // --- Geometry ---
    void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min; anchorMax = max; }
    // Fills the parent: anchors 0..1, no size delta, centred pivot.
    void Stretch();
    Vec2 AnchoredPosition() const { return transform.position; }
    void SetAnchoredPosition(Vec2 p) { transform.position = p; }
    Vec2 LocalScale() const { return transform.scale; }
    void SetLocalScale(Vec2 s) { transform.scale = s; }
    // Size of the rectangle in its own units (before scale).
    Vec2 Size() const;
    // Sets sizeDelta so the size becomes `size` in the current parent.
    void SetSize(Vec2 size);
    // The rectangle in local coordinates (origin at the pivot).
    Rect LocalRect() const;
    // Local coordinates to the parent's local coordinates.
    UiAffine LocalToParent() const;
    // The same two, given the parent's local rectangle: a walk down the tree that has it
    // already saves climbing to the root for every node.
    Rect LocalRectIn(const Rect& parentRect) const;
    UiAffine LocalToParentIn(const Rect& parentRect) const;
    // A point of the parent's local coordinates in this node's, given the parent's local
    // rectangle; false when the node is scaled to (almost) nothing and no point maps in.
    bool ParentToLocalIn(const Rect& parentRect, Vec2 parentPoint, Vec2& local) const;
    // Local coordinates to the canvas (root) coordinates.
    UiAffine LocalToCanvas() const;

    // The canvas of the tree this node is in, or null.
    UiCanvas* Canvas() const;
    // Screen pixels to local coordinates; false when the node is in no canvas.
    bool ScreenToLocalPoint(Vec2 screenPixels, Vec2& local) const;
    // Local coordinates to screen pixels (the node's canvas; identity outside one).
    Vec2 LocalToScreen(Vec2 local) const;
    // True when the screen point lies inside the node's rectangle.
    bool ContainsScreenPoint(Vec2 screenPixels) const;

    // --- Layout ---
    // Lays out this subtree now (layout groups, size fitters, scroll views); the event
    // system also does it every frame before drawing. Inactive subtrees are skipped.
    void LayoutNow();
    // The first preferred size a component of this node reports, or nothing.
    std::optional<Vec2> PreferredSize() const;

private:
    friend class UiCanvas;
    friend class UiComponent;
    void Attach(std::unique_ptr<UiComponent> component);
    // Tells every component of the subtree whether it became active or inactive.
    void RefreshActiveState();
    // The same, told whether this node is active in the hierarchy.
    void RefreshActiveStateAs(bool active);
    // LayoutNow below a node known to be active in the hierarchy.
    void LayoutActive();
    UiAffine PlaceAndTurn(Vec2 origin) const;

    static void ActivityChanged() { ++activityVersion; }
    static inline std::uint64_t activityVersion = 0;

    bool activeSelf = true;
    bool hasLayoutOptions = false;
    UiNode* parent = nullptr;
    UiCanvas* canvas = nullptr;   // set on a canvas's root only
    std::vector<std::unique_ptr<UiComponent>> components;
    std::vector<std::unique_ptr<UiNode>> children;   // last: destroyed first
};
