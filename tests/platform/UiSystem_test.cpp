#include "platform/UiButton.h"
#include "platform/UiCanvas.h"
#include "platform/UiEvents.h"
#include "platform/UiImage.h"
#include "platform/UiRectMask.h"
#include "platform/UiSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* KindName(UiEventKind k)
{
    switch (k) {
    case UiEventKind::enter: return "enter";
    case UiEventKind::leave: return "leave";
    case UiEventKind::down: return "down";
    case UiEventKind::up: return "up";
    case UiEventKind::click: return "click";
    case UiEventKind::beginDrag: return "beginDrag";
    case UiEventKind::drag: return "drag";
    case UiEventKind::endDrag: return "endDrag";
    case UiEventKind::drop: return "drop";
    case UiEventKind::scroll: return "scroll";
    }
    return "?";
}

const char* ButtonName(PointerButton b)
{
    return b == PointerButton::left ? "L" : b == PointerButton::right ? "R" : "M";
}

// An 800 x 600 screen with a panel holding two item slots side by side, as an inventory
// row: slot A covers screen x 300..400, slot B x 400..500, both y 250..350.
class UiPointerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui.SetScreenSize({800, 600});
        UiNode& root = ui.AddCanvas("hud").Root();
        panel = &root.AddChild("panel");
        panel->sizeDelta = {400, 300};
        panel->Add<UiImage>();
        Listen(*panel, {UiEventKind::enter, UiEventKind::leave});
        slotA = &MakeSlot("A", {-50, 0});
        slotB = &MakeSlot("B", {50, 0});
    }

    UiNode& MakeSlot(const std::string& name, Vec2 at)
    {
        UiNode& slot = panel->AddChild(name);
        slot.sizeDelta = {100, 100};
        slot.SetAnchoredPosition(at);
        slot.Add<UiImage>();
        Listen(slot, {UiEventKind::enter, UiEventKind::leave, UiEventKind::down, UiEventKind::up, UiEventKind::click,
                      UiEventKind::beginDrag, UiEventKind::drag, UiEventKind::endDrag, UiEventKind::drop});
        return slot;
    }

    void Listen(UiNode& node, std::initializer_list<UiEventKind> kinds)
    {
        auto& events = node.Add<UiEvents>();
        for (UiEventKind k : kinds)
            events.On(k, [this, &node](const UiPointerEvent& e) {
                std::string line = std::string(KindName(e.kind)) + " " + node.name;
                if (e.kind != UiEventKind::enter && e.kind != UiEventKind::leave) line += std::string(" ") + ButtonName(e.button);
                if (e.kind == UiEventKind::drop && e.dragged) line += " from " + e.dragged->name;
                log.push_back(line);
            });
    }

    std::vector<std::string> Take()
    {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }

    UiSystem ui;
    UiNode* panel = nullptr;
    UiNode* slotA = nullptr;
    UiNode* slotB = nullptr;
    std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

} // namespace

TEST_F(UiPointerFixture, HoverEntersDeepestFirstAndLeavesWhatIsNoLongerUnder)
{
    ui.PointerMoved({350, 300});
    EXPECT_EQ(Take(), (Lines{"enter A", "enter panel"}));
    EXPECT_TRUE(ui.IsPointerOverAnyWidget());
    ui.PointerMoved({450, 300});   // still inside the panel: only the slots change
    EXPECT_EQ(Take(), (Lines{"leave A", "enter B"}));
    ui.PointerMoved({10, 10});
    EXPECT_EQ(Take(), (Lines{"leave B", "leave panel"}));
    EXPECT_FALSE(ui.IsPointerOverAnyWidget());
}

TEST_F(UiPointerFixture, ClickReportsItsButtonAndNeedsDownAndUpOnTheSameNode)
{
    ui.PointerMoved({350, 300});
    Take();
    for (PointerButton b : {PointerButton::left, PointerButton::right}) {
        ui.ButtonDown(b);
        ui.ButtonUp(b);
    }
    EXPECT_EQ(Take(), (Lines{"down A L", "up A L", "click A L", "down A R", "up A R", "click A R"}));

    // A move below the drag threshold starts no drag: the release still clicks.
    ui.ButtonDown(PointerButton::right);
    ui.PointerMoved({352, 300});   // below the drag threshold
    EXPECT_EQ(Take(), (Lines{"down A R"}));
    ui.ButtonUp(PointerButton::right);
    EXPECT_EQ(Take(), (Lines{"up A R", "click A R"}));
}

TEST_F(UiPointerFixture, DragAndDropRunsUpThenDropOnTargetThenEndDragOnSource)
{
    ui.PointerMoved({350, 300});
    ui.ButtonDown(PointerButton::left);
    Take();
    ui.PointerMoved({360, 300});
    EXPECT_EQ(Take(), (Lines{"beginDrag A L", "drag A L"}));
    EXPECT_EQ(ui.DraggedNode(), slotA);
    ui.PointerMoved({450, 300});
    EXPECT_EQ(Take(), (Lines{"leave A", "enter B", "drag A L"}));
    ui.ButtonUp(PointerButton::left);
    // The press belonged to A and the pointer is over B: no click anywhere.
    EXPECT_EQ(Take(), (Lines{"up A L", "drop B L from A", "endDrag A L"}));
    EXPECT_EQ(ui.DraggedNode(), nullptr);
}

TEST_F(UiPointerFixture, DropOnItselfStillClicksBeforeTheDrop)
{
    // The slot that was dragged took the press too, so releasing over it is a click, and
    // the click comes while the drag is still running (before drop and endDrag).
    ui.PointerMoved({350, 300});
    ui.ButtonDown(PointerButton::left);
    ui.PointerMoved({370, 300});
    ui.PointerMoved({360, 300});
    Take();
    ui.ButtonUp(PointerButton::left);
    EXPECT_EQ(Take(), (Lines{"up A L", "click A L", "drop A L from A", "endDrag A L"}));
}

TEST_F(UiPointerFixture, ButtonInPanelTakesClicksItAcceptsAndHidesNothingBehindWhenDisabled)
{
    UiNode& node = slotB->AddChild("button");
    node.sizeDelta = {50, 50};
    node.Add<UiImage>();
    auto& button = node.Add<UiButton>();
    std::vector<PointerButton> clicks;
    button.onClick = [&](PointerButton b) { clicks.push_back(b); };
    button.Accept(PointerButton::right);

    ui.PointerMoved({450, 300});
    EXPECT_TRUE(button.IsHovered());
    for (PointerButton b : {PointerButton::left, PointerButton::right, PointerButton::middle}) {
        ui.ButtonDown(b);
        if (b == PointerButton::left) {
            EXPECT_TRUE(button.IsPressed());
        }
        ui.ButtonUp(b);
    }
    EXPECT_EQ(clicks, (std::vector<PointerButton>{PointerButton::left, PointerButton::right}));

    button.interactable = false;
    Take();
    ui.ButtonDown(PointerButton::left);
    ui.ButtonUp(PointerButton::left);
    EXPECT_EQ(clicks.size(), 2u);
    EXPECT_EQ(Take(), Lines{});   // the slot behind the button heard nothing
}

TEST_F(UiPointerFixture, HiddenNodesAreNeitherHitNorTold)
{
    ui.PointerMoved({350, 300});
    ui.ButtonDown(PointerButton::left);
    slotA->SetActive(false);   // e.g. a handler closed the panel under the press
    Take();
    ui.ButtonUp(PointerButton::left);
    EXPECT_EQ(Take(), Lines{});
    ui.Update(1.0f / 60);
    EXPECT_EQ(ui.Raycast({350, 300}), panel);
    EXPECT_EQ(Take(), Lines{});   // A left the hover chain silently, the panel stays
}

TEST_F(UiPointerFixture, PointerOverAWidgetFollowsWhatIsShownUnderAStillPointer)
{
    // The map asks this before every click: a panel shown, hidden, destroyed or given a
    // disabled image under a pointer that has not moved answers at once, not a frame late.
    ui.PointerMoved({100, 100});   // beside the panel
    EXPECT_FALSE(ui.IsPointerOverAnyWidget());
    UiNode& popup = ui.AddCanvas("popup", 5).Root().AddChild("popup");
    popup.sizeDelta = {800, 600};
    auto& image = popup.Add<UiImage>();
    EXPECT_TRUE(ui.IsPointerOverAnyWidget());
    image.SetEnabled(false);
    EXPECT_FALSE(ui.IsPointerOverAnyWidget());
    image.SetEnabled(true);
    ui.Update(1.0f / 60);
    EXPECT_TRUE(ui.IsPointerOverAnyWidget());
    popup.SetActive(false);
    EXPECT_FALSE(ui.IsPointerOverAnyWidget());
    popup.SetActive(true);
    ui.Update(1.0f / 60);
    popup.Parent()->DestroyChild(popup);
    EXPECT_FALSE(ui.IsPointerOverAnyWidget());
    // A still pointer over the panel, and a panel moved away from it: the next frame's
    // hover refresh sees the move.
    ui.PointerMoved({350, 300});
    EXPECT_TRUE(ui.IsPointerOverAnyWidget());
    panel->SetAnchoredPosition({1000, 0});
    ui.Update(1.0f / 60);
    EXPECT_FALSE(ui.IsPointerOverAnyWidget());
}

TEST_F(UiPointerFixture, DestroyedNodeUnderAPressIsForgotten)
{
    ui.PointerMoved({350, 300});
    ui.ButtonDown(PointerButton::left);
    ui.PointerMoved({370, 300});   // dragging A
    panel->DestroyChild(*slotA);
    Take();
    ui.PointerMoved({450, 300});
    ui.ButtonUp(PointerButton::left);
    ui.Update(1.0f / 60);
    EXPECT_EQ(Take(), (Lines{"enter B"}));
    EXPECT_EQ(panel->ChildCount(), 1);
}

TEST_F(UiPointerFixture, TopCanvasTakesThePointerFirst)
{
    UiCanvas& top = ui.AddCanvas("popups", 10);
    UiNode& cover = top.Root().AddChild("cover");
    cover.sizeDelta = {800, 600};
    cover.Add<UiImage>().SetRaycastTarget(false);
    EXPECT_EQ(ui.Raycast({350, 300}), slotA);   // not a raycast target: passes through
    cover.Get<UiImage>()->SetRaycastTarget(true);
    EXPECT_EQ(ui.Raycast({350, 300}), &cover);
}

TEST_F(UiPointerFixture, HitsFindTargetsBelowPlainNodesAndStopAtMasksAndZeroScales)
{
    // A target two levels under a node without one; a masked box whose child pokes out of
    // it; a target under a node scaled to nothing; a turned bar.
    UiNode& root = *panel->Parent();
    UiNode& plain = root.AddChild("plain");
    plain.sizeDelta = {100, 100};
    plain.SetAnchoredPosition({-300, 200});   // screen x 50..150, y 50..150
    UiNode& deep = plain.AddChild("middle").AddChild("deep");
    deep.sizeDelta = {40, 40};
    deep.Add<UiImage>();

    UiNode& box = root.AddChild("box");
    box.sizeDelta = {100, 100};
    box.SetAnchoredPosition({300, 200});   // screen x 650..750, y 50..150
    box.Add<UiRectMask>();
    UiNode& poking = box.AddChild("poking");
    poking.sizeDelta = {100, 300};   // reaches y -50..250 on screen, the mask keeps 50..150
    poking.Add<UiImage>();

    UiNode& gone = root.AddChild("gone");
    gone.sizeDelta = {100, 100};
    gone.SetAnchoredPosition({-300, -200});   // screen x 50..150, y 450..550
    gone.SetLocalScale({0, 0});
    gone.AddChild("child").Add<UiImage>();

    UiNode& bar = root.AddChild("bar");
    bar.sizeDelta = {200, 20};
    bar.SetAnchoredPosition({300, -200});   // centred on screen (700, 500)
    bar.transform.rotationDegrees = 90.0f;  // now 20 wide and 200 tall
    bar.Add<UiImage>();

    const struct {
        Vec2 screen;
        UiNode* hit;
    } cases[] = {
        {{100, 100}, &deep},     {{60, 60}, nullptr},      // the deep target, not its plain parents
        {{700, 100}, &poking},   {{700, 200}, nullptr},    // inside the mask; outside it, nothing
        {{100, 500}, nullptr},                              // under a zero scale, nothing
        {{700, 420}, &bar},      {{780, 500}, nullptr},    // the turned bar stands upright
        {{350, 300}, slotA},                                // the fixture's slot still answers
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui.Raycast(c.screen), c.hit) << c.screen.x << "," << c.screen.y;
}
