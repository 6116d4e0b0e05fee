/*
 * Keeps the interface tree: ownership of nodes and components, activity, geometry and layout.
 * Changes to the tree's shape or to what is active raise one counter shared by all trees, so that
 * readers can tell whether what they cached still holds. Showing or hiding a node then walks its
 * subtree and calls OnEnable or OnDisable where the state flipped, with wasActive remembering what
 * a component was last told. Geometry is computed on demand by climbing to the root, and the
 * variants that take the parent's rectangle spare a downward walk that climb. Layout runs down the
 * tree and back up.
 */
#include "platform/UiNode.h"

#include "platform/Log.h"
#include "platform/UiCanvas.h"
#include "platform/UiSystem.h"
#include "platform/UiText.h"

#include <algorithm>
#include <cmath>

// UiComponent members that need the node live here too, next to the activity rules.

UiSystem* UiComponent::System() const
{
    UiCanvas* canvas = node ? node->Canvas() : nullptr;
    return canvas ? canvas->System() : nullptr;
}

void UiComponent::SetEnabled(bool value)
{
    if (enabled == value) return;
    enabled = value;
    UiNode::ActivityChanged();
    if (!node) return;
    const bool active = IsActiveAndEnabled();
    // Under a hidden node the flag changes but the component stays inactive, so it hears nothing
    // now; RefreshActiveState tells it when the node is shown.
    if (active == wasActive) return;
    // Written before the handler runs, so that a handler calling SetEnabled again is compared with
    // the new state.
    wasActive = active;
    if (active)
        OnEnable();
    else
        OnDisable();
}

bool UiComponent::IsActiveAndEnabled() const
{
    return enabled && node && node->IsActiveInHierarchy();
}

void UiComponent::HitTargetsChanged()
{
    // Hit tests read this cached answer, not IsRaycastTarget itself, so a component whose answer
    // changes has to call this method.
    traits.target = IsRaycastTarget();
    UiNode::ActivityChanged();
}

UiNode::UiNode(std::string name_) : name(std::move(name_)) {}

UiNode::~UiNode() = default;

UiNode& UiNode::AddChild(std::string childName)
{
    auto child = std::make_unique<UiNode>(std::move(childName));
    child->parent = this;
    ActivityChanged();
    UiNode& ref = *child;
    children.push_back(std::move(child));
    return ref;
}

UiNode* UiNode::FindChild(std::string_view childName) const
{
    for (const auto& c : children)
        if (c->name == childName) return c.get();
    return nullptr;
}

int UiNode::SiblingIndex() const
{
    if (!parent) return 0;
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (parent->children[static_cast<std::size_t>(i)].get() == this) return i;
    return 0;
}

void UiNode::SetSiblingIndex(int index)
{
    if (!parent) return;
    auto& list = parent->children;
    const int from = SiblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    ActivityChanged();
    // `to` is the index the node ends up at, counted after its removal. In A B C D, moving A to 2
    // leaves B C D, then inserts at 2: B C A D.
    auto owned = std::move(list[static_cast<std::size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(owned));
}

void UiNode::SetAsLastSibling()
{
    if (parent) SetSiblingIndex(parent->ChildCount() - 1);
}

bool UiNode::IsSelfOrDescendantOf(const UiNode& other) const
{
    for (const UiNode* n = this; n; n = n->parent)
        if (n == &other) return true;
    return false;
}

bool UiNode::SetParent(UiNode& newParent)
{
    if (!parent) {
        LogWarning("UiNode::SetParent: a root node keeps its place (" + name + ")");
        return false;
    }
    // Moving a node below itself would make a cycle, and the climbs to the root would then never
    // end.
    if (newParent.IsSelfOrDescendantOf(*this)) {
        LogWarning("UiNode::SetParent: cannot move " + name + " under itself");
        return false;
    }
    ActivityChanged();
    auto& list = parent->children;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& c) { return c.get() == this; });
    auto owned = std::move(*it);
    list.erase(it);
    parent = &newParent;
    newParent.children.push_back(std::move(owned));
    // The node's own flag is unchanged, but its new ancestors may be shown where the old ones were
    // hidden, or the reverse.
    RefreshActiveState();
    return true;
}

void UiNode::DestroyChild(UiNode& child)
{
    auto it = std::find_if(children.begin(), children.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children.end()) {
        LogWarning("UiNode::DestroyChild: " + child.name + " is not a child of " + name);
        return;
    }
    // Components hear OnDisable before they go, as if the subtree were hidden.
    ActivityChanged();
    child.activeSelf = false;
    child.RefreshActiveState();
    std::unique_ptr<UiNode> owned = std::move(*it);
    children.erase(it);
    // Looked up from this node because only a root knows its canvas and the child is about to lose
    // its parent.
    UiSystem* system = Canvas() ? Canvas()->System() : nullptr;
    owned->parent = nullptr;
    // Forget drops the system's pointers into the subtree before it is handed over. Outside a
    // canvas the subtree is destroyed as `owned` leaves scope.
    if (system) {
        system->Forget(*owned);
        system->DestroyLater(std::move(owned));
    }
}

void UiNode::SetActive(bool value)
{
    if (activeSelf == value) return;
    activeSelf = value;
    ActivityChanged();
    RefreshActiveState();
}

bool UiNode::IsActiveInHierarchy() const
{
    for (const UiNode* n = this; n; n = n->parent)
        if (!n->activeSelf) return false;
    return true;
}

void UiNode::Attach(std::unique_ptr<UiComponent> component)
{
    component->node = this;
    // The answers are asked once, here, and the layout walk and the frame plan use the copy. Of
    // the four, HitTargetsChanged refreshes just the hit target one.
    component->traits = {component->HasLayoutSteps(), component->HasFrameSteps(), component->ClipsDescendants(),
                         component->IsRaycastTarget()};
    hasLayoutOptions = hasLayoutOptions || component->AsLayoutElement();
    ActivityChanged();
    UiComponent& ref = *component;
    components.push_back(std::move(component));
    // The component is already in the list and knows its node, so Awake can use both. The
    // reference survives a growing list, since the vector holds pointers.
    ref.Awake();
    if (ref.IsActiveAndEnabled()) {
        ref.wasActive = true;
        ref.OnEnable();
    }
}

void UiNode::RefreshActiveState() { RefreshActiveStateAs(IsActiveInHierarchy()); }

void UiNode::RefreshActiveStateAs(bool active)
{
    // While no handler shows or hides anything, a child's state is this node's and its own.
    const std::uint64_t version = activityVersion;
    // Index loops: a handler may add components or children while we walk.
    for (std::size_t i = 0; i < components.size(); ++i) {
        UiComponent& c = *components[i];
        const bool now = active && c.enabled;
        if (now == c.wasActive) continue;
        c.wasActive = now;
        if (now)
            c.OnEnable();
        else
            c.OnDisable();
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        UiNode& child = *children[i];
        // A hidden child's subtree was inactive and stays so: nothing below it changes.
        if (!child.activeSelf) continue;
        // A changed counter means a handler may have hidden an ancestor, so the answer passed down
        // can be stale and the child climbs for its own.
        if (activityVersion == version)
            child.RefreshActiveStateAs(active);
        else
            child.RefreshActiveState();
    }
}

void UiNode::Stretch()
{
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = {0.0f, 0.0f};
    pivot = {0.5f, 0.5f};
    transform.position = {0.0f, 0.0f};
}

// Recurses up to the root, whose size is its sizeDelta alone. With anchors 0 to 1 in a parent 800
// wide and a sizeDelta of -20, the width is 1 * 800 - 20 = 780.
Vec2 UiNode::Size() const
{
    if (!parent) return sizeDelta;
    const Vec2 p = parent->Size();
    return {(anchorMax.x - anchorMin.x) * p.x + sizeDelta.x, (anchorMax.y - anchorMin.y) * p.y + sizeDelta.y};
}

void UiNode::SetSize(Vec2 size)
{
    const Vec2 p = parent ? parent->Size() : Vec2{};
    sizeDelta = {size.x - (anchorMax.x - anchorMin.x) * p.x, size.y - (anchorMax.y - anchorMin.y) * p.y};
}

Rect UiNode::LocalRect() const
{
    const Vec2 s = Size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Rect UiNode::LocalRectIn(const Rect& pr) const
{
    const Vec2 s{(anchorMax.x - anchorMin.x) * pr.w + sizeDelta.x, (anchorMax.y - anchorMin.y) * pr.h + sizeDelta.y};
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

UiAffine UiNode::LocalToParent() const
{
    return parent ? LocalToParentIn(parent->LocalRect()) : PlaceAndTurn(transform.position);
}

// The pivot is placed at the same fraction of the anchors' span as of the node. For a parent from
// -400 to 400, anchors 0 to 1 and pivot 0.25, the origin is -400 + 800 * 0.25 = -200, plus the
// anchored position.
UiAffine UiNode::LocalToParentIn(const Rect& pr) const
{
    const Vec2 lo{pr.x + anchorMin.x * pr.w, pr.y + anchorMin.y * pr.h};
    const Vec2 hi{pr.x + anchorMax.x * pr.w, pr.y + anchorMax.y * pr.h};
    return PlaceAndTurn(transform.position + Vec2{lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y});
}

// Undoes LocalToParentIn in reverse order: subtract the origin, turn back, divide by the scale.
// With origin 100 and scale 2, the parent point 150 becomes 25. The two must agree, or hits land
// beside what is drawn.
bool UiNode::ParentToLocalIn(const Rect& pr, Vec2 parentPoint, Vec2& local) const
{
    const Vec2 scale = transform.scale;
    if (std::fabs(scale.x * scale.y) < 1e-12f) return false;
    const Vec2 lo{pr.x + anchorMin.x * pr.w, pr.y + anchorMin.y * pr.h};
    const Vec2 hi{pr.x + anchorMax.x * pr.w, pr.y + anchorMax.y * pr.h};
    const Vec2 origin = transform.position + Vec2{lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y};
    Vec2 d = parentPoint - origin;
    if (transform.rotationDegrees != 0.0f) d = UiAffine::Rotation(-transform.rotationDegrees).ApplyVector(d);
    local = scale == Vec2{1.0f, 1.0f} ? d : Vec2{d.x / scale.x, d.y / scale.y};   // most nodes are unscaled
    return true;
}

UiAffine UiNode::PlaceAndTurn(Vec2 origin) const
{
    // Applied to a point from right to left: scale, then turn, then move, so that both scale and
    // turn act about the pivot.
    UiAffine m = UiAffine::Translation(origin);
    if (transform.rotationDegrees != 0.0f) m = m * UiAffine::Rotation(transform.rotationDegrees);
    return m * UiAffine::Scale(transform.scale);
}

UiAffine UiNode::LocalToCanvas() const
{
    // The root's own coordinates are the canvas coordinates, so its transform is left out here.
    if (!parent) return UiAffine{};
    return parent->LocalToCanvas() * LocalToParent();
}

UiCanvas* UiNode::Canvas() const
{
    const UiNode* n = this;
    while (n->parent) n = n->parent;
    return n->canvas;
}

bool UiNode::ScreenToLocalPoint(Vec2 screenPixels, Vec2& local) const
{
    const UiCanvas* c = Canvas();
    if (!c) return false;
    local = (c->CanvasToScreenMap() * LocalToCanvas()).Inverse().Apply(screenPixels);
    return true;
}

Vec2 UiNode::LocalToScreen(Vec2 local) const
{
    const UiCanvas* c = Canvas();
    const UiAffine toCanvas = LocalToCanvas();
    return c ? (c->CanvasToScreenMap() * toCanvas).Apply(local) : toCanvas.Apply(local);
}

bool UiNode::ContainsScreenPoint(Vec2 screenPixels) const
{
    Vec2 local;
    if (!ScreenToLocalPoint(screenPixels, local)) return false;
    return LocalRect().Contains(local);
}

std::optional<Vec2> UiNode::PreferredSize() const
{
    // Asked for every child of every list each frame: one climb for the node, not one a
    // component.
    if (components.empty() || !IsActiveInHierarchy()) return std::nullopt;
    // The first enabled component with an answer wins, so the order of attachment decides between
    // a text and a list on one node.
    for (const auto& c : components)
        if (c->enabled)
            if (auto s = c->PreferredSize()) return s;
    return std::nullopt;
}

void UiNode::LayoutNow()
{
    const UiText::LayoutPass pass;
    if (IsActiveInHierarchy()) LayoutActive();
}

// BeforeChildrenLayout runs from parent to child, AfterChildrenLayout from child to parent. A step
// that depends on the children's final sizes belongs in the second.
void UiNode::LayoutActive()
{
    // Layout steps place and size nodes but never show or hide one: below an active node
    // a component's own flag is all that decides.
    for (std::size_t i = 0; i < components.size(); ++i)
        if (components[i]->enabled && components[i]->traits.layoutSteps) components[i]->BeforeChildrenLayout();
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i]->activeSelf) children[i]->LayoutActive();
    for (std::size_t i = 0; i < components.size(); ++i)
        if (components[i]->enabled && components[i]->traits.layoutSteps) components[i]->AfterChildrenLayout();
}
