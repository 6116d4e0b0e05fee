/*
 * Runs the interface: turns input into events for nodes, lays out the canvases, updates components
 * and builds the draw list. Raycast finds the topmost target under the pointer, and FindHandler
 * climbs from it to the nearest node that handles the event. Hit tests, layout and updates share a
 * flattened plan of the active nodes, rebuilt when UiNode's activity counter has moved. Handlers
 * may destroy nodes while events are being sent, so Forget clears the pointers to a removed
 * subtree at once, while its memory stays until the end of Update.
 */
#include "platform/UiSystem.h"

#include "platform/UiDrawContext.h"
#include "platform/UiText.h"

#include <algorithm>
#include <cmath>

// UiSystem
//   PointerMoved      RefreshHover, UpdateDrags
//   ButtonDown/Up     focus, down, up, click, drop, endDrag
//   Update            LayoutAll, RefreshHover, Update, LateUpdate, graveyard
//   BuildDrawList     LayoutAll, DrawNode per canvas
//   Plan, AddToPlan   the active nodes and their hit targets, the frame and layout
//                     steps, flattened; rebuilt when the activity version moves
//   Raycast           HitInCanvas over the plan, top canvas first, in each node's own
//                     coordinates

namespace {

bool NodeHandles(const UiNode& node, UiEventKind kind)
{
    for (const auto& c : node.Components())
        if (c->IsActiveAndEnabled() && c->Handles(kind)) return true;
    return false;
}

// The first node from `start` up to its root with an active component that handles `kind`.
UiNode* FindHandler(UiNode* start, UiEventKind kind)
{
    for (UiNode* n = start; n; n = n->Parent())
        if (NodeHandles(*n, kind)) return n;
    return nullptr;
}

void Send(UiNode* node, const UiPointerEvent& event)
{
    if (!node) return;
    // Handlers may add components to this node: call the ones there now.
    std::vector<UiComponent*> receivers;
    for (const auto& c : node->Components())
        if (c->IsActiveAndEnabled() && c->Handles(event.kind)) receivers.push_back(c.get());
    // Activity is asked again because an earlier receiver may have disabled or hidden a later one.
    for (UiComponent* c : receivers)
        if (c->IsActiveAndEnabled()) c->OnPointerEvent(event);
}

bool HasActiveMask(const UiNode& node)
{
    for (const auto& c : node.Components())
        if (c->IsActiveAndEnabled() && c->ClipsDescendants()) return true;
    return false;
}

Rect ScreenBounds(const Rect& r, const UiAffine& localToScreen)
{
    // All four corners are needed because a turned rectangle's extremes can lie at any of them: a
    // 100 by 100 square turned by 45 degrees has bounds about 141 wide.
    const Vec2 corners[4] = {localToScreen.Apply({r.x, r.y}), localToScreen.Apply({r.x + r.w, r.y}),
                             localToScreen.Apply({r.x, r.y + r.h}), localToScreen.Apply({r.x + r.w, r.y + r.h})};
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect Intersect(Rect a, Rect b)
{
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that don't meet give an empty size, not a negative one: 0..10 and 20..30 yield x0
    // = 20, x1 = 10 and a width of 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

UiAffine ChildMap(const UiNode& node, const UiAffine& parentMap)
{
    // A root takes the canvas map as it is, in line with LocalToCanvas, which leaves out the
    // root's transform too.
    return node.Parent() ? parentMap * node.LocalToParent() : parentMap;
}

void DrawNode(const UiNode& node, const UiAffine& parentMap, Color tint, bool clipped, Rect clip,
              UiDrawList& out, const UiTextMetrics& metrics)
{
    if (!node.IsActiveSelf()) return;
    const Color own = node.transform.color;
    // Tints multiply down the tree: a panel at alpha 0.5 holding an image at 0.5 draws that image
    // at 0.25.
    UiDrawContext ctx{out, metrics, ChildMap(node, parentMap),
                      {tint.r * own.r, tint.g * own.g, tint.b * own.b, tint.a * own.a}, clipped, clip};
    if (ctx.tint.a <= 0.0f) return;   // a faded-out subtree draws nothing
    for (const auto& c : node.Components())
        if (c->IsActiveAndEnabled()) c->Draw(ctx);
    // The mask is applied after the node's own components have drawn, so it clips the descendants
    // only. Nested masks can shrink the clip but not widen it.
    if (HasActiveMask(node)) {
        const Rect bounds = ScreenBounds(node.LocalRect(), ctx.localToScreen);
        ctx.clip = clipped ? Intersect(clip, bounds) : bounds;
        ctx.clipped = true;
    }
    for (int i = 0; i < node.ChildCount(); ++i)
        DrawNode(*node.Child(i), ctx.localToScreen, ctx.tint, ctx.clipped, ctx.clip, out, metrics);
}

} // namespace

UiSystem::UiSystem() : textMetrics(UiTextMetrics::FixedWidth()) {}

UiSystem::~UiSystem()
{
    // Components may reach the system from their destructors' OnDisable paths: drop the
    // focus first so nothing calls back into a half-destroyed system.
    focused = nullptr;
    hoverChain.clear();
}

UiCanvas& UiSystem::AddCanvas(std::string name, int sortOrder)
{
    auto canvas = std::make_unique<UiCanvas>(std::move(name), sortOrder, this);
    canvas->SetScreenSize(screenSize);
    canvas->SetScaleFactor(scaleFactor);
    UiCanvas& ref = *canvas;
    canvases.push_back(std::move(canvas));
    return ref;
}

UiNode& UiSystem::PopupRoot()
{
    if (!popupCanvas) popupCanvas = &AddCanvas("popups", kPopupSortOrder);
    return popupCanvas->Root();
}

void UiSystem::SetScreenSize(Vec2 pixels)
{
    screenSize = {std::max(pixels.x, 1.0f), std::max(pixels.y, 1.0f)};
    // A value the activity counter doesn't reach in practice marks the hover chain as stale: the
    // new size moves things under the pointer without moving the counter.
    hoverVersion = ~0ull;
    for (auto& c : canvases) c->SetScreenSize(screenSize);
}

void UiSystem::SetScaleFactor(float factor)
{
    scaleFactor = std::max(factor, 0.01f);
    hoverVersion = ~0ull;
    for (auto& c : canvases) c->SetScaleFactor(scaleFactor);
}

std::vector<UiCanvas*> UiSystem::CanvasesBySortOrder() const
{
    std::vector<UiCanvas*> list;
    for (const auto& c : canvases) list.push_back(c.get());
    // The sort is stable, so canvases of equal order stay in the order they were added, with the
    // later one on top.
    std::stable_sort(list.begin(), list.end(), [](UiCanvas* a, UiCanvas* b) { return a->SortOrder() < b->SortOrder(); });
    return list;
}

const UiSystem::FramePlan& UiSystem::Plan() const
{
    if (plan.version == UiNode::ActivityVersion()) return plan;
    plan.version = UiNode::ActivityVersion();
    plan.canvases = CanvasesBySortOrder();
    plan.canvasEnd.clear();
    plan.nodes.clear();
    plan.frameSteps.clear();
    plan.layout.clear();
    for (UiCanvas* canvas : plan.canvases) {
        AddToPlan(canvas->Root(), -1);
        // canvasEnd holds one past each canvas's last node. A hidden root adds no nodes, and its
        // canvas then gets an empty range.
        plan.canvasEnd.push_back(static_cast<int>(plan.nodes.size()));
    }
    return plan;
}

void UiSystem::AddToPlan(UiNode& node, int parent) const
{
    if (!node.IsActiveSelf()) return;
    const int index = static_cast<int>(plan.nodes.size());
    bool target = false, clips = false;
    // Below an active node a component is active exactly when it is enabled.
    for (const auto& c : node.Components())
        if (c->enabled) {
            const UiComponent::PlanTraits traits = c->traits;
            if (traits.frameSteps) plan.frameSteps.push_back(c.get());
            target = target || traits.target;
            clips = clips || traits.clips;
            if (traits.layoutSteps) plan.layout.push_back({c.get(), false});
        }
    plan.nodes.push_back({&node, parent, index + 1, target, target, clips});
    for (int i = 0; i < node.ChildCount(); ++i) AddToPlan(*node.Child(i), index);
    // Looked up by index only after the recursion, since adding the children may have reallocated
    // the vector.
    PlanNode& entry = plan.nodes[static_cast<std::size_t>(index)];
    entry.subtreeEnd = static_cast<int>(plan.nodes.size());
    // Jumps from one direct child to the next through subtreeEnd and stops at the first with a
    // target. For a node at 2 with children at 3 (subtree end 5) and 5, it looks at 3 and 5 and
    // never at 4.
    for (int i = index + 1; i < entry.subtreeEnd && !entry.anyTarget; i = plan.nodes[static_cast<std::size_t>(i)].subtreeEnd)
        entry.anyTarget = plan.nodes[static_cast<std::size_t>(i)].anyTarget;
    for (const auto& c : node.Components())
        if (c->enabled && c->traits.layoutSteps) plan.layout.push_back({c.get(), true});
}

UiNode* UiSystem::HitInCanvas(std::size_t canvas, Vec2 point) const
{
    // Parents come before their children: each node's rectangle and the point in its
    // coordinates come from its parent's. The last hit found is the topmost.
    const int begin = canvas == 0 ? 0 : plan.canvasEnd[canvas - 1];
    const int end = plan.canvasEnd[canvas];
    // One slot per plan node, filled in during the walk. A parent's slot is always fresh when a
    // child reads it, because skipping a node skips its whole subtree.
    if (hitScratch.size() < plan.nodes.size()) hitScratch.resize(plan.nodes.size());
    UiNode* hit = nullptr;
    for (int i = begin; i < end;) {
        const PlanNode& entry = plan.nodes[static_cast<std::size_t>(i)];
        HitScratch& here = hitScratch[static_cast<std::size_t>(i)];
        // Nothing in a subtree without a target is hit, nor below a node scaled to nothing.
        bool skip = !entry.anyTarget;
        if (!skip && entry.parent < 0) {
            here.rect = entry.node->LocalRect();
            here.local = plan.canvases[canvas]->CanvasToScreenMap().Inverse().Apply(point);
        } else if (!skip) {
            const HitScratch& up = hitScratch[static_cast<std::size_t>(entry.parent)];
            skip = !entry.node->ParentToLocalIn(up.rect, up.local, here.local);
            if (!skip) here.rect = entry.node->LocalRectIn(up.rect);
        }
        if (skip) {
            i = entry.subtreeEnd;
            continue;
        }
        const bool inside = here.rect.Contains(here.local);
        // The walk goes on after a hit: children and later siblings are drawn on top, so they
        // replace it.
        if (entry.target && inside) hit = entry.node;
        // A mask the point is outside hides it from everything below.
        i = entry.clips && !inside ? entry.subtreeEnd : i + 1;
    }
    return hit;
}

UiNode* UiSystem::Raycast(Vec2 screenPixels) const
{
    Plan();
    // Counts down from the canvas with the highest sort order; the first one with a hit hides
    // those beneath it.
    for (std::size_t i = plan.canvases.size(); i-- > 0;)
        if (UiNode* hit = HitInCanvas(i, screenPixels)) return hit;
    return nullptr;
}

UiPointerEvent UiSystem::MakeEvent(UiEventKind kind, PointerButton button, UiNode* hit) const
{
    // Reads the live button state, so what an event reports as pressed or dragged depends on when
    // it is made.
    const ButtonState& b = buttons[static_cast<std::size_t>(button)];
    UiPointerEvent e;
    e.kind = kind;
    e.button = button;
    e.position = pointer;
    e.pressPosition = b.pressPosition;
    e.hit = hit;
    e.pressed = b.pressed;
    e.dragged = b.dragging ? b.dragTarget : nullptr;
    return e;
}

void UiSystem::PointerMoved(Vec2 screenPixels)
{
    const Vec2 delta = screenPixels - pointer;
    pointer = screenPixels;
    RefreshHover(delta);
    UpdateDrags(delta);
}

bool UiSystem::IsPointerOverAnyWidget() const
{
    // While the counter stands still the last hover chain answers without a new hit test. Nodes
    // that merely moved are noticed at the next RefreshHover.
    if (hoverVersion == UiNode::ActivityVersion()) return !hoverChain.empty();
    return Raycast(pointer) != nullptr;
}

void UiSystem::RefreshHover(Vec2 delta)
{
    // Read before the hit: enter and leave handlers that show or hide anything make the
    // chain stale at once.
    hoverVersion = UiNode::ActivityVersion();
    UiNode* hit = Raycast(pointer);
    // Under a still pointer the chain is mostly the same: then no one enters or leaves.
    hoverScratch.clear();
    for (UiNode* n = hit; n; n = n->Parent()) hoverScratch.push_back(n);
    if (hoverScratch == hoverChain) return;
    const std::vector<UiNode*> chain = hoverScratch;
    const std::vector<UiNode*> old = hoverChain;
    // The new chain is stored before any event goes out, so handlers that ask about the pointer
    // see the new state. The loops below run over local copies, because a handler may change the
    // members.
    hoverChain = chain;
    auto contains = [](const std::vector<UiNode*>& list, UiNode* n) {
        return std::find(list.begin(), list.end(), n) != list.end();
    };
    for (UiNode* n : old) {
        if (contains(chain, n)) continue;
        UiPointerEvent e = MakeEvent(UiEventKind::leave, PointerButton::left, hit);
        e.delta = delta;
        Send(n, e);
    }
    for (UiNode* n : chain) {
        if (contains(old, n)) continue;
        UiPointerEvent e = MakeEvent(UiEventKind::enter, PointerButton::left, hit);
        e.delta = delta;
        Send(n, e);
    }
}

void UiSystem::UpdateDrags(Vec2 delta)
{
    for (int i = 0; i < kPointerButtonCount; ++i) {
        ButtonState& b = buttons[static_cast<std::size_t>(i)];
        if (!b.held || !b.dragTarget) continue;
        const auto button = static_cast<PointerButton>(i);
        if (!b.dragging && Distance(pointer, b.pressPosition) >= kDragThresholdPixels) {
            // Set before the event is made, since MakeEvent fills in the dragged node only while
            // dragging.
            b.dragging = true;
            UiNode* hit = Raycast(pointer);
            Send(b.dragTarget, MakeEvent(UiEventKind::beginDrag, button, hit));
            // A drag taken by another node than the pressed one ends the press: no click.
            if (b.pressed && b.pressed != b.dragTarget) {
                Send(b.pressed, MakeEvent(UiEventKind::up, button, hit));
                b.eligibleForClick = false;
                b.pressed = nullptr;
            }
        }
        // The target is tested again because a beginDrag or up handler may have destroyed it, in
        // which case Forget has cleared it. The move that starts a drag also sends its first drag
        // event.
        if (b.dragging && b.dragTarget && (delta.x != 0.0f || delta.y != 0.0f)) {
            UiPointerEvent e = MakeEvent(UiEventKind::drag, button, Raycast(pointer));
            e.delta = delta;
            Send(b.dragTarget, e);
        }
    }
}

void UiSystem::ButtonDown(PointerButton button)
{
    const auto index = static_cast<std::size_t>(button);
    if (index >= buttons.size()) return;
    ButtonState& b = buttons[index];
    if (b.held) return;   // a second down without an up: keep the first press
    UiNode* hit = Raycast(pointer);

    UiComponent* wantsFocus = nullptr;
    for (UiNode* n = hit; n && !wantsFocus; n = n->Parent())
        for (const auto& c : n->Components())
            if (c->IsActiveAndEnabled() && c->WantsFocus()) {
                wantsFocus = c.get();
                break;
            }
    // A press where nothing wants focus passes null and so takes the focus away from its holder.
    SetFocus(wantsFocus);

    b = ButtonState{};
    b.held = true;
    b.eligibleForClick = true;
    b.pressPosition = pointer;
    UiNode* downHandler = FindHandler(hit, UiEventKind::down);
    // A node that handles down gets the press; failing that, the nearest click handler is
    // remembered, so that the release can still click it.
    b.pressed = downHandler ? downHandler : FindHandler(hit, UiEventKind::click);
    b.dragTarget = FindHandler(hit, UiEventKind::drag);
    // A drag handler is preferred even when a node that handles just beginDrag lies nearer to the
    // hit.
    if (!b.dragTarget) b.dragTarget = FindHandler(hit, UiEventKind::beginDrag);
    if (downHandler) Send(downHandler, MakeEvent(UiEventKind::down, button, hit));
}

void UiSystem::ButtonUp(PointerButton button)
{
    const auto index = static_cast<std::size_t>(button);
    if (index >= buttons.size()) return;
    if (!buttons[index].held) return;
    UiNode* hit = Raycast(pointer);
    const ButtonState b = buttons[index];   // handlers may press again: work on a copy

    if (b.pressed) {
        Send(b.pressed, MakeEvent(UiEventKind::up, button, hit));
        // The up event goes to the pressed node wherever the pointer is now, but a click needs the
        // release to lead to that same node. Pressing a button and sliding off it clicks nothing.
        if (b.eligibleForClick && b.pressed == FindHandler(hit, UiEventKind::click))
            Send(b.pressed, MakeEvent(UiEventKind::click, button, hit));
    }
    if (b.dragging && b.dragTarget) {
        UiPointerEvent drop = MakeEvent(UiEventKind::drop, button, hit);
        // Filled in from the copy, because the up or click handler may have cleared the live state
        // that MakeEvent reads.
        drop.dragged = b.dragTarget;
        Send(FindHandler(hit, UiEventKind::drop), drop);
        UiPointerEvent end = MakeEvent(UiEventKind::endDrag, button, hit);
        end.dragged = b.dragTarget;
        Send(b.dragTarget, end);
    }
    buttons[index] = ButtonState{};
    RefreshHover({});
}

void UiSystem::Wheel(Vec2 steps)
{
    UiNode* hit = Raycast(pointer);
    UiPointerEvent e = MakeEvent(UiEventKind::scroll, PointerButton::left, hit);
    e.scrollDelta = steps;
    Send(FindHandler(hit, UiEventKind::scroll), e);
}

void UiSystem::TextTyped(std::string_view utf8)
{
    if (focused && focused->IsActiveAndEnabled()) focused->OnText(utf8);
}

void UiSystem::KeyPressed(UiKey key)
{
    if (focused && focused->IsActiveAndEnabled()) focused->OnKey(key);
}

void UiSystem::SetFocus(UiComponent* component)
{
    if (component == focused) return;
    UiComponent* old = focused;
    // The focus has moved before either side is told. If OnFocusLost gives it to yet another
    // component, the check below keeps this one from hearing that it gained it.
    focused = component;
    if (old) old->OnFocusLost();
    if (component && focused == component) component->OnFocusGained();
}

bool UiSystem::IsButtonHeld(PointerButton button) const
{
    const auto index = static_cast<std::size_t>(button);
    return index < buttons.size() && buttons[index].held;
}

UiNode* UiSystem::DraggedNode() const
{
    for (const ButtonState& b : buttons)
        if (b.dragging && b.dragTarget) return b.dragTarget;
    return nullptr;
}

void UiSystem::LayoutAll()
{
    // Layout places and sizes nodes but never shows or hides one, so the plan holds
    // through it; should a layout step do so anyway, the trees are walked afresh.
    Plan();
    const UiText::LayoutPass pass;
    const std::uint64_t version = plan.version;
    for (const LayoutStep& step : plan.layout) {
        if (UiNode::ActivityVersion() != version) {
            // The walk lays out every canvas from its root, so the steps left in the outdated plan
            // are no longer needed.
            for (UiCanvas* c : CanvasesBySortOrder()) c->Root().LayoutNow();
            return;
        }
        if (step.afterChildren)
            step.component->AfterChildrenLayout();
        else
            step.component->BeforeChildrenLayout();
    }
}

void UiSystem::Update(float deltaSeconds)
{
    LayoutAll();
    RefreshHover({});
    // A copy: handlers that show or hide anything rebuild the plan.
    updating = Plan().frameSteps;
    // Until something is shown or hidden, every collected component is still active.
    const std::uint64_t collected = UiNode::ActivityVersion();
    auto stillActive = [collected](const UiComponent* c) {
        return UiNode::ActivityVersion() == collected || c->IsActiveAndEnabled();
    };
    for (std::size_t i = 0; i < updating.size(); ++i)
        if (stillActive(updating[i])) updating[i]->Update(deltaSeconds);
    // A second loop, so that a LateUpdate sees the results of all the Update calls of this frame.
    for (std::size_t i = 0; i < updating.size(); ++i)
        if (stillActive(updating[i])) updating[i]->LateUpdate(deltaSeconds);
    // Comes last because `updating` may still point to components of nodes destroyed during this
    // frame.
    graveyard.clear();
}

void UiSystem::BuildDrawList(UiDrawList& out)
{
    // Laid out again because the updates, or input since then, may have changed sizes and
    // positions.
    LayoutAll();
    for (UiCanvas* c : CanvasesBySortOrder())
        DrawNode(c->Root(), c->CanvasToScreenMap(), Color::White(), false, {}, out, textMetrics);
}

void UiSystem::Forget(UiNode& node)
{
    // Climbs from the remembered node upwards, so the subtree's inner parent links must still be
    // intact when this is called.
    auto inside = [&](UiNode* n) { return n && n->IsSelfOrDescendantOf(node); };
    hoverChain.erase(std::remove_if(hoverChain.begin(), hoverChain.end(), inside), hoverChain.end());
    for (ButtonState& b : buttons) {
        if (inside(b.pressed)) b.pressed = nullptr;
        if (inside(b.dragTarget)) {
            b.dragTarget = nullptr;
            b.dragging = false;
        }
    }
    // The focus is dropped without a call to OnFocusLost, just as the hover chain above shrinks
    // without leave events.
    if (focused && inside(&focused->Node())) focused = nullptr;
}

void UiSystem::SetTextMetrics(UiTextMetrics metrics)
{
    textMetrics = std::move(metrics);
    // Overwrites the version that came with the metrics with the next number, so that each
    // replacement can be told from the one before.
    textMetrics.version = ++metricsVersions;
}

void UiSystem::DestroyLater(std::unique_ptr<UiNode> node) { graveyard.push_back(std::move(node)); }
