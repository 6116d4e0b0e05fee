#include "platform/UiCanvas.h"
#include "platform/UiDropdown.h"
#include "platform/UiImage.h"
#include "platform/UiInputField.h"
#include "platform/UiLayoutGroup.h"
#include "platform/UiRectMask.h"
#include "platform/UiScrollView.h"
#include "platform/UiSlider.h"
#include "platform/UiSystem.h"
#include "platform/UiText.h"
#include "platform/UiToggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every test here runs on an 800 x 600 screen at scale 1 with the fixed-width text
// estimate: a character is half the font size wide, a line 1.2 font sizes tall.

namespace {

struct Screen {
    Screen()
    {
        ui.SetScreenSize({800, 600});
        root = &ui.AddCanvas("hud").Root();
    }
    void Click(Vec2 at, PointerButton b = PointerButton::left)
    {
        ui.PointerMoved(at);
        ui.ButtonDown(b);
        ui.ButtonUp(b);
    }
    std::vector<UiDrawCommand> Draw()
    {
        UiDrawList list;
        ui.BuildDrawList(list);
        return list.Commands();
    }
    UiSystem ui;
    UiNode* root = nullptr;
};

std::vector<std::string> LineTexts(const UiText& text)
{
    std::vector<std::string> lines;
    const TextBlock block = text.LayOut();
    float lastY = -1;
    for (const PlacedRun& run : block.runs) {
        if (run.offset.y != lastY) lines.emplace_back();
        lastY = run.offset.y;
        lines.back() += run.text;
    }
    return lines;
}

} // namespace

TEST(UiText, WrapsAtSpacesAndBreaksWordsLongerThanALine)
{
    Screen s;
    UiNode& node = s.root->AddChild("label");
    node.sizeDelta = {100, 100};   // ten characters of size 20
    auto& text = node.Add<UiText>("one two three fourfivesixseven", 20.0f);
    EXPECT_EQ(LineTexts(text), (std::vector<std::string>{"one two", "three", "fourfivesi", "xseven"}));
    EXPECT_EQ(text.LineCount(), 4);
    // Preferred: the unwrapped width, and the wrapped height at the current width.
    EXPECT_EQ(*text.PreferredSize(), (Vec2{30 * 10.0f, 4 * 24.0f}));
    text.wrap = false;
    EXPECT_EQ(text.LineCount(), 1);
}

TEST(UiText, ALogThatShiftsItsLinesLaysOutAsAFreshText)
{
    // A console keeps its last lines: each post drops the oldest and adds one. The lines it
    // kept come from the last layout, and must land as a fresh text's would.
    Screen s;
    UiNode& node = s.root->AddChild("log");
    node.sizeDelta = {100, 400};
    auto& log = node.Add<UiText>("first line here\nsecond\n<color=#FF0000>third is long</color>", 20.0f);
    UiNode& other = s.root->AddChild("fresh");
    other.sizeDelta = {100, 400};
    auto& fresh = other.Add<UiText>("", 20.0f);
    const char* steps[] = {
        "second\n<color=#FF0000>third is long</color>\nfourth words to wrap",
        "<color=#FF0000>third is long</color>\nfourth words to wrap\nsecond",
        "second\nsecond\n\nthird is long",   // the same words without their colour
    };
    for (const char* text : steps) {
        log.LayOut();
        log.text = text;
        fresh.text = text;
        EXPECT_EQ(LineTexts(log), LineTexts(fresh)) << text;
        EXPECT_EQ(log.PreferredSize(), fresh.PreferredSize()) << text;
        const TextBlock a = log.LayOut(), b = fresh.LayOut();
        ASSERT_EQ(a.runs.size(), b.runs.size()) << text;
        for (std::size_t i = 0; i < a.runs.size(); ++i) EXPECT_EQ(a.runs[i].color, b.runs[i].color) << text;
    }
    node.sizeDelta = {60, 400};   // a new width wraps every line again
    other.sizeDelta = {60, 400};
    EXPECT_EQ(LineTexts(log), LineTexts(fresh));
}

TEST(UiText, ColourMarkupIsKeptVerbatimAndDrawnAsColouredRuns)
{
    // Both the six- and the eight-digit form, either case; the text keeps the markup.
    const struct { const char* markup; Color expected; } cases[] = {
        {"<color=#ff0002>", Color::Rgb8(255, 0, 2)},
        {"<color=#FF0000FF>", Color::Rgb8(255, 0, 0, 255)},
        {"<color=#006B1A>", Color::Rgb8(0, 107, 26)},
        {"<color=#ad404180>", Color::Rgb8(173, 64, 65, 128)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        Screen s;
        UiNode& node = s.root->AddChild("label");
        node.sizeDelta = {400, 40};
        const std::string line = std::string("Ann ") + c.markup + "has died</color>!";
        auto& text = node.Add<UiText>(line, 20.0f);
        EXPECT_EQ(text.text, line);
        std::vector<UiDrawCommand> runs;
        for (const UiDrawCommand& cmd : s.Draw())
            if (cmd.kind == UiDrawKind::text) runs.push_back(cmd);
        ASSERT_EQ(runs.size(), 3u);
        EXPECT_EQ(runs[0].text, "Ann ");
        EXPECT_EQ(runs[1].text, "has died");
        EXPECT_EQ(runs[2].text, "!");
        EXPECT_EQ(runs[0].color, Color::White());
        EXPECT_NEAR(runs[1].color.r, c.expected.r, 1e-4f);
        EXPECT_NEAR(runs[1].color.g, c.expected.g, 1e-4f);
        EXPECT_NEAR(runs[1].color.b, c.expected.b, 1e-4f);
        EXPECT_NEAR(runs[1].color.a, c.expected.a, 1e-4f);
        // Runs sit side by side on the node's top-left corner (200, 280 on screen).
        EXPECT_FLOAT_EQ(runs[0].rect.x, 200);
        EXPECT_FLOAT_EQ(runs[0].rect.y, 280);
        EXPECT_FLOAT_EQ(runs[1].rect.x, 240);
        EXPECT_FLOAT_EQ(runs[1].fontPixels, 20);
    }
}

TEST(UiImage, FillCutsTheRectangleAndTheSpriteAlike)
{
    Screen s;
    UiNode& bar = s.root->AddChild("bar");
    bar.sizeDelta = {200, 20};   // screen x 300..500, y 290..310
    auto& image = bar.Add<UiImage>(7);
    image.fillMethod = UiFillMethod::horizontal;
    image.fillAmount = 0.25f;
    auto cmds = s.Draw();
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_FLOAT_EQ(cmds[0].rect.x, 300);
    EXPECT_FLOAT_EQ(cmds[0].rect.w, 50);
    EXPECT_FLOAT_EQ(cmds[0].uv.w, 0.25f);
    EXPECT_EQ(cmds[0].sprite, 7);

    image.fillOrigin = 1;   // from the right
    cmds = s.Draw();
    EXPECT_FLOAT_EQ(cmds[0].rect.x, 450);
    EXPECT_FLOAT_EQ(cmds[0].uv.x, 0.75f);

    image.fillMethod = UiFillMethod::vertical;
    image.fillOrigin = 0;   // from the bottom: the lower half on screen, the sprite's lower half
    image.fillAmount = 0.5f;
    cmds = s.Draw();
    EXPECT_FLOAT_EQ(cmds[0].rect.y, 300);
    EXPECT_FLOAT_EQ(cmds[0].rect.h, 10);
    EXPECT_FLOAT_EQ(cmds[0].uv.y, 0.5f);

    image.fillAmount = 0.0f;
    EXPECT_TRUE(s.Draw().empty());
}

TEST(UiScrollView, WheelAndPositionMoveTheContentInsideTheMask)
{
    Screen s;
    UiNode& view = s.root->AddChild("view");
    view.sizeDelta = {200, 100};
    auto& scroll = view.Add<UiScrollView>();
    UiNode& viewport = view.AddChild("viewport");
    viewport.Stretch();
    viewport.Add<UiImage>(kNoSprite, Color::Clear());
    viewport.Add<UiRectMask>();
    UiNode& content = viewport.AddChild("content");
    content.SetAnchors({0, 1}, {1, 1});
    content.pivot = {0, 1};
    content.sizeDelta = {0, 300};
    scroll.viewport = &viewport;
    scroll.content = &content;
    scroll.scrollSensitivity = 50;

    s.ui.LayoutAll();
    EXPECT_EQ(scroll.Overhang(), (Vec2{0, 200}));
    EXPECT_EQ(content.AnchoredPosition(), (Vec2{0, 0}));   // starts at the top
    scroll.SetVerticalNormalizedPosition(0);
    s.ui.LayoutAll();
    EXPECT_EQ(content.AnchoredPosition(), (Vec2{0, 200}));   // the bottom shows

    s.ui.PointerMoved({400, 300});
    s.ui.Wheel({0, 1});   // up by 50 of 200
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.25f);
    s.ui.Wheel({0, -3});
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.0f);

    // Content outside the viewport is clipped away, what is inside carries the clip.
    UiNode& line = content.AddChild("line");
    line.SetAnchors({0, 1}, {0, 1});
    line.pivot = {0, 1};
    line.sizeDelta = {50, 20};
    line.Add<UiImage>();
    s.ui.LayoutAll();
    EXPECT_TRUE(s.Draw().empty());   // the line sits 200 above the view; the viewport is clear
    EXPECT_EQ(s.ui.Raycast({310, 55}), nullptr);   // and is not hit there either
    scroll.SetVerticalNormalizedPosition(1);
    const auto cmds = s.Draw();
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_FLOAT_EQ(cmds[0].rect.y, 250);
    EXPECT_TRUE(cmds[0].clipped);
    EXPECT_FLOAT_EQ(cmds[0].clip.y, 250);
    EXPECT_FLOAT_EQ(cmds[0].clip.h, 100);
    EXPECT_EQ(s.ui.Raycast({310, 255}), &line);
}

TEST(UiToggleAndSlider, ChangeByPointerAndTellOnlyRealChanges)
{
    Screen s;
    UiNode& t = s.root->AddChild("toggle");
    t.sizeDelta = {40, 40};
    t.Add<UiImage>();
    auto& toggle = t.Add<UiToggle>();
    std::vector<bool> toggles;
    toggle.onValueChanged = [&](bool on) { toggles.push_back(on); };
    s.Click({400, 300});
    s.Click({400, 300}, PointerButton::right);   // right clicks do not toggle
    toggle.SetIsOn(true);                        // unchanged: not told
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_EQ(toggles, std::vector<bool>{true});
    EXPECT_FALSE(toggle.IsOn());

    UiNode& sl = s.root->AddChild("slider");
    sl.sizeDelta = {200, 20};
    sl.SetAnchoredPosition({0, -100});   // screen x 300..500, y 390..410
    sl.Add<UiImage>();
    auto& slider = sl.Add<UiSlider>();
    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    std::vector<float> values;
    slider.onValueChanged = [&](float v) { values.push_back(v); };
    s.ui.PointerMoved({349, 400});
    s.ui.ButtonDown(PointerButton::left);   // 49 / 200 of 10 = 2.45 -> 2
    s.ui.PointerMoved({600, 400});          // dragged past the end -> 10
    s.ui.ButtonUp(PointerButton::left);
    EXPECT_EQ(values, (std::vector<float>{2, 10}));
    slider.SetRange(0, 5);
    EXPECT_EQ(slider.Value(), 5);
}

TEST(UiInputField, EditsFromPressToReturnAndEndsWhenHidden)
{
    Screen s;
    UiNode& field = s.root->AddChild("name");
    field.sizeDelta = {200, 30};
    field.Add<UiImage>();
    auto& input = field.Add<UiInputField>();
    input.characterLimit = 5;
    input.SetTextWithoutNotify("Bob");
    std::vector<std::string> events;
    input.onBeginEdit = [&] { events.push_back("begin"); };
    input.onEndEdit = [&](const std::string& t) { events.push_back("end " + t); };
    input.onSubmit = [&](const std::string& t) { events.push_back("submit " + t); };

    s.ui.TextTyped("x");   // nothing has the focus yet
    s.Click({400, 300});
    EXPECT_TRUE(s.ui.HasFocus());
    s.ui.KeyPressed(UiKey::backspace);
    s.ui.TextTyped("\xC3\xA9ric!!");   // "éric!!": cut at 5 code points
    EXPECT_EQ(input.Text(), "Bo\xC3\xA9ri");
    s.ui.KeyPressed(UiKey::backspace);
    EXPECT_EQ(input.Text(), "Bo\xC3\xA9r");
    s.ui.KeyPressed(UiKey::enter);
    EXPECT_FALSE(s.ui.HasFocus());
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "submit Bo\xC3\xA9r", "end Bo\xC3\xA9r"}));

    events.clear();
    s.Click({400, 300});
    s.ui.TextTyped("a");
    s.ui.KeyPressed(UiKey::escape);   // back to the text it began with
    EXPECT_EQ(input.Text(), "Bo\xC3\xA9r");
    s.Click({400, 300});
    field.SetActive(false);           // a closed panel takes its editing with it
    EXPECT_FALSE(s.ui.HasFocus());
    EXPECT_FALSE(input.IsEditing());
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "end Bo\xC3\xA9r", "begin", "end Bo\xC3\xA9r"}));
}

TEST(UiDropdown, OpensAListOverEverythingAndClosesOnAChoiceOrOutside)
{
    Screen s;
    UiNode& d = s.root->AddChild("language");
    d.sizeDelta = {200, 40};   // screen y 280..320
    d.Add<UiImage>();
    auto& dropdown = d.Add<UiDropdown>();
    UiNode& caption = d.AddChild("caption");
    caption.Stretch();
    dropdown.captionText = &caption.Add<UiText>();
    dropdown.itemHeight = 30;
    dropdown.SetOptions({"English", "Español", "Português"});
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_EQ(dropdown.captionText->text, "English");
    std::vector<int> changes;
    dropdown.onValueChanged = [&](int v) { changes.push_back(v); };

    s.Click({400, 300});
    ASSERT_TRUE(dropdown.IsExpanded());
    // Options hang below the widget: the third covers screen y 380..410.
    s.Click({400, 395});
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(changes, std::vector<int>{2});
    EXPECT_EQ(dropdown.captionText->text, "Português");

    s.Click({400, 300});
    s.Click({50, 50});   // outside: closes, no change
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(changes.size(), 1u);
    s.ui.Update(1.0f / 60);   // the closed lists are freed at the frame's end
    EXPECT_EQ(s.ui.PopupRoot().ChildCount(), 0);
}
