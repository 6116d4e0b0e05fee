/*
 * Keeps a chosen index in step with a list of options and a caption, and builds the open list from
 * ordinary nodes under the popup root. Changes to the options or the index go through
 * SetValueWithoutNotify, which clamps the index and then rewrites the caption. Show adds a cover
 * and a list with one row per option, and a click on the cover or a row leads to Hide, which
 * destroys both. The list pointer doubles as the open flag.
 */
#include "platform/UiDropdown.h"

#include "platform/UiButton.h"
#include "platform/UiEvents.h"
#include "platform/UiImage.h"
#include "platform/UiNode.h"
#include "platform/UiSystem.h"
#include "platform/UiText.h"

#include <algorithm>

int UiDropdown::Clamp(int index) const
{
    // std::clamp needs a lower bound no greater than the upper one, and with no options the upper
    // bound would be -1.
    if (options.empty()) return -1;
    return std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

void UiDropdown::SetOptions(std::vector<std::string> newOptions)
{
    options = std::move(newOptions);
    // An unset value (-1) becomes 0, so the first option is chosen once there is one; a value of 5
    // over three new options is clamped to 2.
    SetValueWithoutNotify(value < 0 ? 0 : value);
}

void UiDropdown::AddOptions(const std::vector<std::string>& more)
{
    options.insert(options.end(), more.begin(), more.end());
    SetValueWithoutNotify(value < 0 ? 0 : value);
}

void UiDropdown::ClearOptions()
{
    options.clear();
    SetValueWithoutNotify(-1);
}

void UiDropdown::SetValue(int index)
{
    const int old = value;
    SetValueWithoutNotify(index);
    // Compared after clamping: with three options and value 2, SetValue(9) stays at 2 and calls
    // nothing.
    if (value != old && onValueChanged) onValueChanged(value);
}

void UiDropdown::SetValueWithoutNotify(int index)
{
    value = Clamp(index);
    RefreshShownValue();
}

void UiDropdown::RefreshShownValue()
{
    if (captionText) captionText->text = value >= 0 ? options[static_cast<std::size_t>(value)] : std::string();
}

void UiDropdown::OnPointerEvent(const UiPointerEvent& event)
{
    if (event.button != PointerButton::left || !interactable) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void UiDropdown::Show()
{
    UiSystem* system = System();
    if (!system || IsExpanded() || options.empty()) return;
    UiNode& popups = system->PopupRoot();
    // A clear cover over the whole screen: a click outside the list lands on it and closes.
    blocker = &popups.AddChild("dropdown blocker");
    blocker->Stretch();
    // The clear colour leaves nothing to draw, but a UiImage is a raycast target by default, so
    // the cover still catches clicks.
    blocker->Add<UiImage>(kNoSprite, Color::Clear());
    blocker->Add<UiEvents>().On(UiEventKind::click, [this](const UiPointerEvent&) { Hide(); });

    // The list hangs from the widget's bottom-left corner, as wide as the widget.
    const Rect r = Node().LocalRect();
    Vec2 corner;
    popups.ScreenToLocalPoint(Node().LocalToScreen({r.x, r.y}), corner);
    Vec2 far;
    popups.ScreenToLocalPoint(Node().LocalToScreen({r.x + r.w, r.y}), far);
    const float width = std::max(1.0f, far.x - corner.x);
    const float height = itemHeight * static_cast<float>(options.size());
    list = &popups.AddChild("dropdown list");
    list->pivot = {0.0f, 1.0f};
    list->sizeDelta = {width, height};
    // Not enough room below: open upwards from the widget's top edge instead.
    const float bottom = popups.LocalRect().y;
    // Y runs up here. Five rows of 32 need 160 units: from a corner at -200 they would reach -360,
    // so a canvas bottom of -300 makes the list open upwards.
    if (corner.y - height < bottom) {
        Vec2 top;
        popups.ScreenToLocalPoint(Node().LocalToScreen({r.x, r.y + r.h}), top);
        list->pivot = {0.0f, 0.0f};
        corner = top;
    }
    list->SetAnchoredPosition(corner);
    list->Add<UiImage>(kNoSprite, listColor);
    for (std::size_t i = 0; i < options.size(); ++i) {
        UiNode& item = list->AddChild("option");
        item.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        item.pivot = {0.5f, 1.0f};
        item.sizeDelta = {0.0f, itemHeight};
        // Rows hang from the list's top edge: at a height of 32, option 2 starts 64 units below
        // it.
        item.SetAnchoredPosition({0.0f, -itemHeight * static_cast<float>(i)});
        item.Add<UiImage>(kNoSprite, static_cast<int>(i) == value ? chosenColor : Color::Clear());
        auto& button = item.Add<UiButton>();
        const int index = static_cast<int>(i);
        button.onClick = [this, index](PointerButton) {
            Hide();
            SetValue(index);
        };
        UiNode& label = item.AddChild("label");
        label.Stretch();
        label.sizeDelta = {-16.0f, 0.0f};
        auto& text = label.Add<UiText>(options[i], fontSize);
        text.alignment = UiAlign::middleLeft;
        text.wrap = false;
    }
}

void UiDropdown::Hide()
{
    if (!list) return;
    // Both nodes were added to the popup root, so the list's parent is the blocker's too.
    UiNode* parent = list->Parent();
    if (parent) {
        parent->DestroyChild(*list);
        if (blocker) parent->DestroyChild(*blocker);
    }
    list = nullptr;
    blocker = nullptr;
}

std::vector<UiNode*> UiDropdown::OptionNodes() const
{
    std::vector<UiNode*> out;
    if (!list) return out;
    for (int i = 0; i < list->ChildCount(); ++i) out.push_back(list->Child(i));
    return out;
}
