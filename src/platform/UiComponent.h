#pragma once
// Base of everything attached to a UiNode: images, texts, buttons, layouts and the game's
// own widget behaviours. A component is owned by its node and lives as long as it.
//
// Life cycle: OnEnable runs when the component becomes active and enabled (its node is
// active in the hierarchy and the component is enabled), OnDisable when that ends. Update
// and LateUpdate run once a frame while active and enabled; LateUpdate after every
// Update of that frame.

#include "platform/UiTypes.h"

#include <optional>
#include <string_view>

class UiLayoutElement;
class UiNode;
class UiSystem;
struct UiDrawContext;
class UiDrawList;

class UiComponent {
public:
    virtual ~UiComponent() = default;
    UiComponent() = default;
    UiComponent(const UiComponent&) = delete;
    UiComponent& operator=(const UiComponent&) = delete;

    // The node it is attached to; valid from attachment on.
    UiNode& Node() const { return *node; }
    // The event system of the node's canvas, or null for a node outside any canvas.
    UiSystem* System() const;

    bool IsEnabled() const { return enabled; }
    // Enables or disables the component alone; runs OnEnable/OnDisable when that changes
    // whether it is active.
    void SetEnabled(bool value);
    // Enabled and its node active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Pointer events: the event system looks up the node hierarchy for the first node with
    // a component that handles the kind, then calls every such component of that node.
    virtual bool Handles(UiEventKind) const { return false; }
    virtual void OnPointerEvent(const UiPointerEvent&) {}

    // Focus: a component that wants the keyboard takes it when pressed.
    virtual bool WantsFocus() const { return false; }
    virtual void OnFocusGained() {}
    virtual void OnFocusLost() {}
    virtual void OnText(std::string_view) {}
    virtual void OnKey(UiKey) {}

    // Once, when attached to its node (before the first OnEnable).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Update(float /*deltaSeconds*/) {}
    virtual void LateUpdate(float /*deltaSeconds*/) {}
    // False for a component whose Update and LateUpdate do nothing (a final class that
    // overrides neither): the frame calls only the others.
    virtual bool HasFrameSteps() const { return true; }

    // Drawing and hit testing. Raycast targets are hit inside their node's rectangle; a
    // clipping component limits the drawing and the hits of the node's descendants to it.
    // Whether a component clips is its kind: it is read once, when it is enabled. A
    // component whose answer to IsRaycastTarget changes calls HitTargetsChanged.
    virtual bool IsRaycastTarget() const { return false; }
    virtual bool ClipsDescendants() const { return false; }
    // The per-child layout options, when this component is them (a layout reads them for
    // every child every frame: no cast).
    virtual const UiLayoutElement* AsLayoutElement() const { return nullptr; }
    virtual void Draw(UiDrawContext&) const {}

    // Layout, run by UiNode::LayoutNow over a subtree, parents first: BeforeChildrenLayout
    // runs before the node's children are laid out (a list stretches its children across
    // itself), AfterChildrenLayout after (a list places its children, a size fitter sizes
    // its node, a scroll view places its content). PreferredSize is the size this
    // component would like its node to have (canvas units), if it has an opinion.
    virtual std::optional<Vec2> PreferredSize() const { return std::nullopt; }
    virtual void BeforeChildrenLayout() {}
    virtual void AfterChildrenLayout() {}
    // True for a component that overrides either of the two above: the layout pass calls
    // only those (it runs every frame over every active node).
    virtual bool HasLayoutSteps() const { return false; }

protected:
    // A component that starts or stops taking hits tells the event system (its frame plan
    // holds what can be hit).
    void HitTargetsChanged();

private:
    friend class UiNode;
    friend class UiSystem;
    UiNode* node = nullptr;
    bool enabled = true;
    bool wasActive = false;   // last state told through OnEnable/OnDisable
    // What the frame plan reads of it, asked once when attached (the kind's answers) and
    // again when it starts or stops taking hits.
    struct PlanTraits {
        bool layoutSteps = false, frameSteps = true, clips = false, target = false;
    } traits;
};
