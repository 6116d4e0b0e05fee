#include "platform/Log.h"
#include "platform/UiCanvas.h"
#include "platform/UiLayoutGroup.h"
#include "platform/UiNode.h"
#include "platform/UiSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records its enable and disable calls.
class Recorder final : public UiComponent {
public:
    explicit Recorder(std::vector<std::string>& log_) : log(log_) {}
    void OnEnable() override { log.push_back("enable " + Node().name); }
    void OnDisable() override { log.push_back("disable " + Node().name); }
    std::vector<std::string>& log;
};

void ExpectNear(Vec2 got, Vec2 want)
{
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
}

} // namespace

TEST(UiNode, ActiveInHierarchyFollowsEveryAncestorAndTellsComponentsOnce)
{
    std::vector<std::string> log;
    UiNode root("root");
    UiNode& panel = root.AddChild("panel");
    UiNode& button = panel.AddChild("button");
    button.Add<Recorder>(log);
    ASSERT_EQ(log, std::vector<std::string>{"enable button"});

    panel.SetActive(false);
    EXPECT_TRUE(button.IsActiveSelf());
    EXPECT_FALSE(button.IsActiveInHierarchy());
    button.SetActive(false);   // already inactive through the panel: no second call
    panel.SetActive(true);     // still hidden by its own flag
    button.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"enable button", "disable button", "enable button"}));
}

TEST(UiNode, APanelShownOrHiddenTellsOnlyWhatChangesEvenWhenAHandlerHidesMore)
{
    // A panel with three rows: the middle one hidden by its own flag, and the first row's
    // enabling hides the last row before the walk reaches it.
    struct HideOnEnable final : UiComponent {
        UiNode* target = nullptr;
        void OnEnable() override { target->SetActive(false); }
    };
    std::vector<std::string> log;
    UiNode root("root");
    UiNode& panel = root.AddChild("panel");
    panel.SetActive(false);
    UiNode& first = panel.AddChild("first");
    UiNode& hidden = panel.AddChild("hidden");
    UiNode& last = panel.AddChild("last");
    for (UiNode* row : {&first, &hidden, &last}) row->Add<Recorder>(log);
    hidden.SetActive(false);
    first.Add<HideOnEnable>().target = &last;
    ASSERT_TRUE(log.empty());

    panel.SetActive(true);
    EXPECT_EQ(log, std::vector<std::string>{"enable first"});
    EXPECT_FALSE(last.IsActiveInHierarchy());
    panel.SetActive(false);
    hidden.SetActive(true);   // under a hidden panel: nothing to tell
    EXPECT_EQ(log, (std::vector<std::string>{"enable first", "disable first"}));
}

TEST(UiNode, ChildrenKeepTheirOrderAndMoveBySiblingIndex)
{
    UiNode root("root");
    for (const char* n : {"a", "b", "c"}) root.AddChild(n);
    root.Child(0)->SetAsLastSibling();
    ASSERT_EQ(root.ChildCount(), 3);
    EXPECT_EQ(root.Child(0)->name, "b");
    EXPECT_EQ(root.Child(2)->name, "a");
    root.Child(2)->SetSiblingIndex(-5);
    EXPECT_EQ(root.Child(0)->name, "a");
    EXPECT_EQ(root.Child(0)->SiblingIndex(), 0);
    EXPECT_EQ(root.Child(3), nullptr);
    EXPECT_EQ(root.Child(-1), nullptr);
    EXPECT_EQ(root.FindChild("c"), root.Child(2));
}

TEST(UiNode, RefusesToBecomeItsOwnDescendant)
{
    UiNode root("root");
    UiNode& a = root.AddChild("a");
    UiNode& b = a.AddChild("b");
    ScopedLogCapture log;
    EXPECT_FALSE(a.SetParent(b));
    EXPECT_TRUE(log.Contains("under itself"));
    EXPECT_EQ(b.Parent(), &a);
    EXPECT_TRUE(b.SetParent(root));
    EXPECT_EQ(root.ChildCount(), 2);
    EXPECT_EQ(a.ChildCount(), 0);
}

TEST(UiNode, AnchorsPivotAndPositionPlaceTheRectangle)
{
    UiSystem ui;
    ui.SetScreenSize({800, 600});
    UiCanvas& canvas = ui.AddCanvas("hud");
    UiNode& root = canvas.Root();

    // Anchored to the top-right corner, pivot at its own top-right, 10 units in.
    UiNode& corner = root.AddChild("corner");
    corner.SetAnchors({1, 1}, {1, 1});
    corner.pivot = {1, 1};
    corner.sizeDelta = {200, 50};
    corner.SetAnchoredPosition({-10, -10});
    ExpectNear(corner.LocalToScreen({0, 0}), {790, 10});        // its pivot
    ExpectNear(corner.LocalToScreen({-200, -50}), {590, 60});   // its bottom-left corner
    EXPECT_TRUE(corner.ContainsScreenPoint({700, 30}));
    EXPECT_FALSE(corner.ContainsScreenPoint({700, 70}));

    // Stretched across its parent's bottom half with a 20-unit margin.
    UiNode& band = root.AddChild("band");
    band.SetAnchors({0, 0}, {1, 0.5f});
    band.sizeDelta = {-40, -40};
    EXPECT_EQ(band.Size(), (Vec2{760, 260}));
    ExpectNear(band.LocalToScreen({0, 0}), {400, 450});

    // Scale factor 2: the canvas is 400 x 300 units, the same node covers twice the pixels.
    ui.SetScaleFactor(2.0f);
    EXPECT_EQ(root.Size(), (Vec2{400, 300}));
    ExpectNear(corner.LocalToScreen({0, 0}), {780, 20});
}

TEST(UiNode, RotationAndScaleAboutThePivotMapBothWays)
{
    UiSystem ui;
    ui.SetScreenSize({800, 600});
    UiNode& arrow = ui.AddCanvas("hud").Root().AddChild("arrow");
    arrow.sizeDelta = {40, 20};
    arrow.transform.rotationDegrees = 90.0f;   // counter-clockwise: its +X now points up
    arrow.SetLocalScale({2, 2});
    ExpectNear(arrow.LocalToScreen({10, 0}), {400, 280});
    Vec2 local;
    ASSERT_TRUE(arrow.ScreenToLocalPoint({400, 280}, local));
    ExpectNear(local, {10, 0});
    // A zero scale makes the node unhittable rather than everywhere.
    arrow.SetLocalScale({0, 0});
    EXPECT_FALSE(arrow.ContainsScreenPoint({400, 300}));
}

TEST(UiLayoutGroup, ColumnStacksChildrenDownFromTheTopWithPaddingAndSpacing)
{
    UiNode root("root");
    root.sizeDelta = {300, 400};
    auto& column = root.Add<UiLayoutGroup>(UiLayoutGroup::Kind::vertical);
    column.SetPadding(10);
    column.spacing = {0, 5};
    column.stretchAcross = true;
    for (float h : {30.0f, 50.0f}) root.AddChild().sizeDelta = {10, h};
    root.AddChild().SetActive(false);   // hidden children take no room
    root.AddChild().Add<UiLayoutElement>().ignoreLayout = true;
    root.Child(3)->SetAnchoredPosition({7, 7});
    root.LayoutNow();

    // Parent rect in its local coordinates: x -150..150, y -200..200.
    const auto topLeftOf = [](const UiNode& n) { return n.LocalToParent().Apply({n.LocalRect().x, n.LocalRect().y + n.LocalRect().h}); };
    ExpectNear(topLeftOf(*root.Child(0)), {-140, 190});
    ExpectNear(topLeftOf(*root.Child(1)), {-140, 155});
    EXPECT_EQ(root.Child(0)->Size(), (Vec2{280, 30}));
    EXPECT_EQ(root.Child(3)->AnchoredPosition(), (Vec2{7, 7}));
    EXPECT_EQ(*column.PreferredSize(), (Vec2{300, 10 + 30 + 5 + 50 + 10}));
}

TEST(UiLayoutGroup, RowCentresItsBlockAndGridWrapsByColumnCount)
{
    UiNode row("row");
    row.sizeDelta = {200, 100};
    auto& h = row.Add<UiLayoutGroup>(UiLayoutGroup::Kind::horizontal);
    h.childAlignment = UiAlign::middleCenter;
    h.spacing = {10, 0};
    for (int i = 0; i < 2; ++i) row.AddChild().sizeDelta = {40, 20};
    row.LayoutNow();
    // Block 90 wide centred in 200: starts at x = -45; 20 tall centred: top at y = 10.
    ExpectNear(row.Child(0)->LocalToParent().Apply({0, 0}), {-25, 0});
    ExpectNear(row.Child(1)->LocalToParent().Apply({0, 0}), {25, 0});

    UiNode grid("grid");
    grid.sizeDelta = {1000, 1000};
    auto& g = grid.Add<UiLayoutGroup>(UiLayoutGroup::Kind::grid);
    g.cellSize = {50, 50};
    g.spacing = {2, 3};
    g.constraintCount = 2;
    for (int i = 0; i < 3; ++i) grid.AddChild();
    grid.LayoutNow();
    // Third cell starts the second row at the left: top-left (0, 53) from the corner.
    ExpectNear(grid.Child(2)->LocalToParent().Apply({0, 0}), {-500 + 25, 500 - 53 - 25});
    EXPECT_EQ(*g.PreferredSize(), (Vec2{102, 103}));
}

TEST(UiSizeFitter, GrowsAListToHoldItsChildren)
{
    UiNode root("root");
    root.sizeDelta = {100, 100};
    UiNode& list = root.AddChild("list");
    list.Add<UiLayoutGroup>(UiLayoutGroup::Kind::vertical);
    list.Add<UiSizeFitter>(false, true);
    for (int i = 0; i < 4; ++i) list.AddChild().sizeDelta = {10, 25};
    root.LayoutNow();
    EXPECT_EQ(list.Size(), (Vec2{100, 100}));
    list.AddChild().sizeDelta = {10, 25};
    root.LayoutNow();
    EXPECT_EQ(list.Size().y, 125);
}
