/*
 * Puts small interface widgets through pointer moves, button presses and frame updates, then
 * checks the position, scale, alpha, layer or order they leave behind. The pointer widgets sit on
 * nodes of a UiSystem, and FollowMouse and AlphaFader take their step in Update, while hover,
 * press and drag are checked straight after the pointer calls. A button call carries no position,
 * so the pointer has to be moved onto the element first. The pulse, outline and sorting-layer
 * helpers are called directly on plain objects, and the last test records what the world texts
 * send to a renderer.
 */
#include "interface/AlphaFader.h"
#include "interface/AlphaPulse.h"
#include "interface/DragWindow.h"
#include "interface/FollowMouse.h"
#include "interface/MouseOver.h"
#include "interface/OnlyButton.h"
#include "interface/SortingLayerExposed.h"
#include "interface/TextOutLine.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/WorldText.h"
#include "platform/UiCanvas.h"
#include "platform/UiImage.h"
#include "platform/UiSystem.h"

#include <gtest/gtest.h>

#include <algorithm>

// 800 x 600 screen at scale 1: canvas point (x, y) is screen (400 + x, 300 - y).

TEST(FollowMouse, KeepsTheElementAtThePointerPlusItsOffsetEveryFrame)
{
    UiSystem ui;
    ui.SetScreenSize({800, 600});
    UiNode& tooltip = ui.AddCanvas("hud").Root().AddChild("tooltip");
    tooltip.Add<FollowMouse>().SetValues(-400, -150);
    for (Vec2 pointer : {Vec2{500, 100}, Vec2{10, 590}}) {
        ui.PointerMoved(pointer);
        ui.Update(1.0f / 60);
        // The first pointer, (500, 100), is canvas point (100, 200); adding the offset (-400,
        // -150) gives (-300, 50). The second lands at (-790, -440), far outside the canvas, so the
        // position is not clamped to the screen.
        EXPECT_EQ(tooltip.AnchoredPosition(), (Vec2{pointer.x - 400 - 400, 300 - pointer.y - 150}));
    }
    // At scale 2 the canvas is 400 x 300 units: the pointer's point halves.
    ui.SetScaleFactor(2);
    // Screen point (600, 100) is 200 pixels right of and above the centre, so 100 units each way
    // at scale 2. The offset is already in canvas units and is not halved, which gives (-300,
    // -50).
    ui.PointerMoved({600, 100});
    ui.Update(1.0f / 60);
    EXPECT_EQ(tooltip.AnchoredPosition(), (Vec2{100 - 400, 100 - 150}));
}

TEST(DragWindow, KeepsTheHandleUnderThePointer)
{
    UiSystem ui;
    ui.SetScreenSize({800, 600});
    UiNode& window = ui.AddCanvas("hud").Root().AddChild("window");
    window.sizeDelta = {300, 200};
    UiNode& handle = window.AddChild("handle");
    handle.sizeDelta = {300, 30};
    // The handle's centre at 85 plus half its height of 30 reaches 100, the top edge of the
    // 200-unit window.
    handle.SetAnchoredPosition({0, 85});   // the title bar: screen y 200..230
    handle.Add<UiImage>();
    handle.Add<DragWindow>();
    // The press lands on the handle's centre (300 - 85 = 215), so the expected result needs no
    // correction for where the handle was grabbed.
    ui.PointerMoved({400, 215});
    ui.ButtonDown(PointerButton::left);
    ui.PointerMoved({500, 115});
    ui.ButtonUp(PointerButton::left);
    // The pointer's canvas point is (100, 185); the window goes there minus the handle's 85.
    EXPECT_EQ(window.AnchoredPosition(), (Vec2{100, 100}));
}

TEST(MouseOver, ShowsItsHoverObjectAndGrowsOnlyWhenItIsAButton)
{
    for (bool isButton : {true, false}) {
        SCOPED_TRACE(isButton);
        UiSystem ui;
        ui.SetScreenSize({800, 600});
        UiNode& root = ui.AddCanvas("hud").Root();
        UiNode& button = root.AddChild("button");
        button.Add<UiImage>();
        // A scale other than 1 tells two things apart: the growth is added (2.03, not 2.06), and
        // releasing restores the stored size rather than a plain 1.
        button.SetLocalScale({2, 2});
        UiNode& glow = root.AddChild("glow");
        // Starts hidden, so finding it active after the pointer move proves that the hover
        // switched it on.
        glow.SetActive(false);
        auto& over = button.Add<MouseOver>();
        over.mouseOverObject = &glow;
        over.isButton = isButton;
        // The widget already holds the node's scale here, before any pointer event, so a press
        // cannot be mistaken for the original size.
        EXPECT_EQ(over.originalSize, (Vec2{2, 2}));

        ui.PointerMoved({400, 300});
        EXPECT_TRUE(glow.IsActiveSelf());
        ui.ButtonDown(PointerButton::left);
        EXPECT_EQ(button.LocalScale(), isButton ? Vec2(2.03f, 2.03f) : Vec2(2, 2));
        button.SetActive(false);   // disabled while pressed: hover object hidden, scale restored
        EXPECT_FALSE(glow.IsActiveSelf());
        EXPECT_EQ(button.LocalScale(), (Vec2{2, 2}));
    }
}

TEST(OnlyButton, GrowsWhilePressed)
{
    UiSystem ui;
    ui.SetScreenSize({800, 600});
    UiNode& node = ui.AddCanvas("hud").Root().AddChild("b");
    node.Add<UiImage>();
    node.Add<OnlyButton>();
    ui.PointerMoved({400, 300});
    // The right button is used on purpose: the press effect is not tied to the left one.
    ui.ButtonDown(PointerButton::right);
    EXPECT_EQ(node.LocalScale(), (Vec2{1.03f, 1.03f}));
    ui.PointerMoved({10, 10});
    ui.ButtonUp(PointerButton::right);   // released elsewhere: the press still ends
    EXPECT_EQ(node.LocalScale(), (Vec2{1, 1}));
}

TEST(AlphaPulse, RisesHoldsAFrameFallsAndLoopsBetweenItsLimits)
{
    AlphaPulse pulse;
    float alpha = 0;
    pulse.StartPulse();
    int frames = 0;
    // The frame limit ends the loop if the alpha stops short of 1, so a broken pulse fails the
    // count below instead of hanging the test.
    while (alpha < 1 && frames < 1000) {
        pulse.StepPulse(alpha, 0.1f);
        ++frames;
    }
    EXPECT_EQ(frames, 10);               // defaults: 0 to 1 in 1 s
    // The step that reaches the limit is followed by one that leaves the alpha alone; only the
    // step after that starts the fall, to 0.9.
    pulse.StepPulse(alpha, 0.1f);        // the hold
    EXPECT_FLOAT_EQ(alpha, 1.0f);
    pulse.StepPulse(alpha, 0.1f);
    EXPECT_FLOAT_EQ(alpha, 0.9f);

    // Limits 0.2 and 0.8 over 2 s: each half takes about 0.6 / 0.5 = 1.2 s.
    AlphaPulse narrow;
    narrow.fadeTime = 2;
    narrow.alphaMinLimit = 0.2f;
    narrow.alphaMaxLimit = 0.8f;
    narrow.StartPulse();
    float a = 0.2f;
    float lo = 1, hi = 0;
    int firstRise = 0;
    bool rising = true;
    // A full rise and fall takes about 2.4 s, so 600 frames cover roughly four loops.
    for (int f = 0; f < 600; ++f) {   // 10 s at 60 fps
        const float before = a;
        narrow.StepPulse(a, 1.0f / 60);
        // Once a step fails to raise the alpha this stays false, so firstRise counts the first
        // climb only and not the later ones.
        rising = rising && a > before;
        if (rising) ++firstRise;
        // The first climb ends near frame 72. Skipping the first 100 frames leaves out the
        // starting value of 0.2, so both limits have to be reached again by looping.
        if (f > 100) lo = std::min(lo, a), hi = std::max(hi, a);
    }
    EXPECT_NEAR(lo, 0.2f, 0.01f);
    EXPECT_NEAR(hi, 0.8f, 0.01f);
    // Each step adds 0.5 / 60, and 72 of them make 0.6; rounding in the sum may cost or save one
    // frame.
    EXPECT_NEAR(firstRise, 72, 1);   // 1.2 s at 60 fps

    narrow.StopPulse();
    const float stopped = a;
    narrow.StepPulse(a, 1.0f / 60);
    EXPECT_EQ(a, stopped);
    EXPECT_FALSE(narrow.canLoop);
}

TEST(AlphaFader, PulsesItsImageWhileEnabledAndStopsWhereItIsWhenHidden)
{
    UiSystem ui;
    UiNode& node = ui.AddCanvas("hud").Root().AddChild("icon");
    auto& image = node.Add<UiImage>();
    image.color.a = 0;
    node.Add<AlphaFader>();
    for (int i = 0; i < 30; ++i) ui.Update(1.0f / 60);
    // Half a second at the default rate of 1 per second gives 0.5; the tolerance is slightly more
    // than one frame's step of 0.017.
    EXPECT_NEAR(image.color.a, 0.5f, 0.02f);
    node.SetActive(false);
    node.SetActive(true);   // enabling again restarts the pulse from the rising step
    ui.Update(1.0f / 60);
    // The alpha goes on from where it stopped. Had hiding the node reset it to 0, one frame would
    // bring it only to about 0.017.
    EXPECT_GT(image.color.a, 0.5f);
}

TEST(TextOutLine, EightCopiesOnePixelStepAroundUnderTheText)
{
    WorldText text;
    text.text = "12";
    text.order = 5;
    text.transform.position = {10, 20};
    text.transform.color.a = 0.5f;
    TextOutLine outline(text);
    outline.pixelSize = 2;
    outline.LateUpdate(0.5f, {800, 600});   // 2 pixels = 1 world unit
    const auto& o = outline.Outlines();
    // The copies run clockwise from the top: 0 is above, 2 to the right, 3 below right and 7 above
    // left. A diagonal copy moves the whole step on both axes.
    EXPECT_EQ(o[0].transform.position, (Vec2{10, 21}));
    EXPECT_EQ(o[3].transform.position, (Vec2{11, 19}));
    EXPECT_EQ(o[7].transform.position, (Vec2{9, 21}));
    for (const WorldText& c : o) {
        EXPECT_EQ(c.text, "12");
        // One order below the text's 5, so the copies are drawn beneath it.
        EXPECT_EQ(c.order, 4);
        EXPECT_FLOAT_EQ(c.transform.color.a, 0.25f);
    }
    outline.resolutionDependant = true;
    // The doubled step is 2 pixels x 0.5 x 2 = 2 units, which takes the right-hand copy from x 10
    // to 12.
    outline.LateUpdate(0.5f, {1920, 1080});   // larger than 1024: double
    EXPECT_EQ(outline.Outlines()[2].transform.position, (Vec2{12, 20}));
}

TEST(SortingLayerExposed, SetsLayerByNameAndKeepsItForAnUnknownName)
{
    Sprite sprite;
    SortingLayerExposed s;
    s.MyRenderer = &sprite;
    s.MySortingLayer = "overlay";
    s.MySortingOrderInLayer = 7;
    s.Start();
    EXPECT_EQ(sprite.layer, SortingLayer::overlay);
    EXPECT_EQ(sprite.order, 7);
    ScopedLogCapture log;
    // Layer names are case-sensitive, so this one is unknown: the old layer stays and the name is
    // logged, but the new order is still applied.
    s.MySortingLayer = "Overlay";
    s.MySortingOrderInLayer = 3;
    s.SetLayer();
    EXPECT_EQ(sprite.layer, SortingLayer::overlay);
    EXPECT_EQ(sprite.order, 3);
    EXPECT_TRUE(log.Contains("Overlay"));
}

namespace {
// Keeps the anchor and size of every text drawn; 10 pixels per byte, 20 per line.
class TextRecorder final : public Renderer {
public:
    int Width() const override { return 800; }
    int Height() const override { return 600; }
    void Clear(Color) override {}
    void DrawSprites(const DrawList&, const SpriteAtlas&) override {}
    void SetGrayscale(float) override {}
    float Grayscale() const override { return 0; }
    void FillRect(Rect, Color, BlendMode) override {}
    void DrawLine(Vec2, Vec2, Color) override {}
    // The requested size is ignored, so a line is 20 pixels high even for the 40-pixel text below;
    // the expected anchors rely on that.
    Vec2 MeasureText(std::string_view text, int) override { return {10.0f * text.size(), 20}; }
    void DrawText(std::string_view text, Vec2 anchor, const TextStyle& style) override
    {
        // The text arrives as a view, so it is copied into a string that outlives the call.
        drawn.push_back({std::string(text), anchor, style.sizePx, style.align});
    }
    struct Drawn { std::string text; Vec2 anchor; int sizePx; TextAlign align; };
    std::vector<Drawn> drawn;
};
} // namespace

TEST(DrawWorldTexts, PlacesTheAnchorOnThePositionInLayerOrder)
{
    Camera camera;   // 800 x 600 view, 2 pixels per unit, centred on (0, 0)
    camera.SetViewport(800, 600);
    camera.SetOrthographicSize(150);
    WorldText hit, label, hidden;
    hit.text = "-3";
    hit.fontSize = 10;
    hit.transform.position = {50, 25};   // screen (500, 250)
    hit.transform.scale = {2, 2};
    hit.order = 2;
    label.text = "Camp";
    label.anchor = UiAlign::upperLeft;
    label.order = 1;
    hidden.text = "x";
    hidden.active = false;
    TextRecorder r;
    // The text with the higher order is listed first, so the output order can only come from
    // sorting.
    const WorldText* all[] = {&hit, &label, &hidden};
    DrawWorldTexts(r, camera, all);
    ASSERT_EQ(r.drawn.size(), 2u);
    EXPECT_EQ(r.drawn[0].text, "Camp");   // order 1 before order 2
    EXPECT_EQ(r.drawn[0].anchor, (Vec2{400, 300}));
    EXPECT_EQ(r.drawn[0].align, TextAlign::left);
    EXPECT_EQ(r.drawn[1].sizePx, 40);     // 10 x 2 x 2
    // The default anchor is the text's middle, so the drawing point moves up by half the line
    // height. The upper-left label stays exactly on its own point, (400, 300).
    EXPECT_EQ(r.drawn[1].anchor, (Vec2{500, 250 - 10}));   // middle of a 20-pixel line
    EXPECT_EQ(r.drawn[1].align, TextAlign::center);
}
