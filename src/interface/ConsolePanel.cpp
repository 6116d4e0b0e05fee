/*
 * Builds the console's node tree once, in the constructor, and afterwards only moves, shows or
 * hides it. The MessageConsole member owns the log and is bound to the label and scroll view made
 * here. The toggle is a sibling of the panel, not its child, so hiding the panel leaves it
 * clickable. Whether the console is open is not stored separately: it is the panel node's active
 * flag, and the arrow's angle must change along with it.
 */
#include "interface/ConsolePanel.h"

#include "interface/OnlyButton.h"
#include "platform/UiButton.h"
#include "platform/UiImage.h"
#include "platform/UiLayoutGroup.h"
#include "platform/UiNode.h"
#include "platform/UiRectMask.h"
#include "platform/UiScrollView.h"
#include "platform/UiText.h"

namespace {
constexpr Color kPanelColor{0.05f, 0.06f, 0.05f, 0.78f};
constexpr Color kFrameColor{0.45f, 0.44f, 0.38f, 0.9f};
constexpr float kPadding = 8.0f;
constexpr float kToggleSize = 30.0f;
}

ConsolePanel::ConsolePanel(UiNode& parent, float bottomMargin, std::string initialText) : console(std::move(initialText))
{
    panel = &parent.AddChild("ConsolePanel");
    panel->SetAnchors({0, 0}, {0, 0});
    panel->pivot = {0, 0};
    panel->sizeDelta = {kWidth, kHeight};
    panel->SetAnchoredPosition({12, bottomMargin});
    auto& back = panel->Add<UiImage>(kNoSprite, kPanelColor);
    back.outlineThickness = 1.5f;
    back.outlineColor = kFrameColor;

    // Scroll view > viewport (mask) > content (a column that grows with the text) > text.
    UiNode& view = panel->AddChild("ConsoleTextScrollRect");
    view.Stretch();
    // Takes the padding off both sides of each axis: 2 x 8 = 16, leaving 444 x 174 of the 460 x
    // 190 panel.
    view.sizeDelta = {-2 * kPadding, -2 * kPadding};
    scroll = &view.Add<UiScrollView>();
    scroll->scrollSensitivity = 3 * kFontSize;
    UiNode& viewport = view.AddChild("Viewport");
    viewport.Stretch();
    viewport.Add<UiImage>(kNoSprite, Color::Clear());   // takes the wheel over the whole view
    viewport.Add<UiRectMask>();
    UiNode& content = viewport.AddChild("Content");
    // Pinned to the viewport's top edge over its full width; the size fitter below supplies the
    // height, so the zero size is only a start.
    content.SetAnchors({0, 1}, {1, 1});
    content.pivot = {0, 1};
    content.sizeDelta = {0, 0};
    auto& column = content.Add<UiLayoutGroup>(UiLayoutGroup::Kind::vertical);
    column.stretchAcross = true;
    column.preferredAlong = true;
    content.Add<UiSizeFitter>(false, true);
    UiNode& label = content.AddChild("ConsoleText");
    text = &label.Add<UiText>(std::string(), kFontSize);
    text->alignment = UiAlign::lowerLeft;
    scroll->viewport = &viewport;
    scroll->content = &content;
    scroll->SetVerticalNormalizedPosition(0);
    // Must come after the label and the scroll view exist, since both pointers are handed over
    // here.
    console.Bind(text, scroll);

    // The toggle sits just right of the panel's top corner and stays when the panel hides.
    toggle = &parent.AddChild("ButtonToggleConsole");
    toggle->SetAnchors({0, 0}, {0, 0});
    toggle->pivot = {0, 1};
    toggle->sizeDelta = {kToggleSize, kToggleSize};
    // With the default margin of 12 this is x = 12 + 460 + 4 = 476 and y = 12 + 190 = 202, level
    // with the panel's top.
    toggle->SetAnchoredPosition({12 + kWidth + 4, bottomMargin + kHeight});
    auto& frame = toggle->Add<UiImage>(kNoSprite, kPanelColor);
    frame.outlineThickness = 1.5f;
    frame.outlineColor = kFrameColor;
    // The callback is tested at each click, so it can be set after construction; once set, it must
    // call ToogleConsole itself or the panel stays as it is. The lambda holds `this`, so this
    // object must outlive the button.
    toggle->Add<UiButton>().onClick = [this](PointerButton) {
        if (onTogglePressed)
            onTogglePressed();
        else
            ToogleConsole();
    };
    toggle->Add<OnlyButton>();
    arrow = &toggle->AddChild("arrow");
    arrow->Stretch();
    auto& glyph = arrow->Add<UiText>("\xE2\x96\xB6", 16.0f, Color{0.9f, 0.88f, 0.8f, 1});   // a right-pointing triangle
    glyph.alignment = UiAlign::middleCenter;
    glyph.wrap = false;
    // Matches the panel, which starts out shown.
    arrow->transform.rotationDegrees = kArrowShownDegrees;
}

// Repeats the constructor's two position formulas; change them together, or the toggle drifts from
// the panel when the margin changes.
void ConsolePanel::SetBottomMargin(float bottomMargin)
{
    panel->SetAnchoredPosition({12, bottomMargin});
    toggle->SetAnchoredPosition({12 + kWidth + 4, bottomMargin + kHeight});
}

InterfaceSound ConsolePanel::ToogleConsole()
{
    // Read before the flip, because the arrow's angle is chosen from the old state.
    const bool shown = panel->IsActiveSelf();
    panel->SetActive(!shown);
    arrow->transform.rotationDegrees = shown ? kArrowHiddenDegrees : kArrowShownDegrees;
    return InterfaceSound::soundClick;
}

ConsolePanel::State ConsolePanel::GetState() const
{
    // The text comes from the log, not from the label on screen.
    return {panel->IsActiveSelf(), arrow->transform.rotationDegrees, console.Text(), console.PieceCount(),
            scroll->VerticalNormalizedPosition()};
}
