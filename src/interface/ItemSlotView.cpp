/*
 * Builds the node tree of one item slot and reads such a tree back as plain data. MakeItemSlotView
 * adds the children in a fixed order, and ReadSlotState finds them again by the header's child
 * numbers, not by name, so the two must stay in step. A fresh slot has its marks, bar and texts
 * hidden and its icon empty until other code dresses it. ReadSlotState changes nothing and
 * tolerates an absent script or child.
 */
#include "interface/ItemSlotView.h"

#include "interface/HudNodes.h"
#include "interface/ItemSlotScript.h"
#include "platform/UiImage.h"
#include "platform/UiNode.h"
#include "platform/UiText.h"

#include <string>

namespace itemslot {

namespace {

constexpr Color kSlotFill{0.12f, 0.12f, 0.1f, 0.95f};
constexpr Color kConditionColor{0.45f, 0.85f, 0.35f, 1.0f};
constexpr Color kThrowAwayColor{1.0f, 0.35f, 0.2f, 1.0f};
constexpr Color kOverCapacityColor{0.9f, 0.1f, 0.1f, 0.35f};
constexpr Color kModMarkColor{0.35f, 0.8f, 1.0f, 1.0f};

}  // namespace

// `position` only goes into the node's name; the index the item rules use lives in the
// ItemSlotScript. A child inserted in the middle would shift the later numbers, so a new one
// belongs at the end with its own constant.
UiNode& MakeItemSlotView(UiNode& parent, int position)
{
    UiNode& slot = parent.AddChild("itemSlot" + std::to_string(position));
    slot.sizeDelta = {kSize, kSize};
    // 0 frame: the slot's hit area (the script's pointer events land here).
    auto& frame = slot.Add<UiImage>(kNoSprite, kSlotFill);
    frame.outlineThickness = 1.0f;
    frame.outlineColor = hud::kFrameColor;
    // Fill and outline sit on the slot node itself; this transparent child keeps number 0
    // occupied.
    UiNode& frameNode = hud::AddFill(slot, "frame");
    hud::AddPicture(frameNode, kNoSprite, Color::Clear());
    // 1 throw-away mark: a red outline.
    UiNode& mark = hud::AddFill(slot, "throwAwayMark", -1.0f);
    auto& markLine = hud::AddPicture(mark, kNoSprite, Color::Clear());
    markLine.outlineThickness = 2.5f;
    markLine.outlineColor = kThrowAwayColor;
    mark.SetActive(false);
    // 2 spare.
    hud::AddFill(slot, "spare").SetActive(false);
    // 3 condition bar along the bottom edge.
    UiNode& bar = hud::AddBox(slot, "condition", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 2.0f}, {kSize - 8, 4.0f});
    auto& fill = hud::AddPicture(bar, kNoSprite, kConditionColor);
    // fillAmount sets how much of the bar is drawn; ReadSlotState returns it as conditionFill.
    fill.fillMethod = UiFillMethod::horizontal;
    bar.SetActive(false);
    // 4 icon.
    hud::AddPicture(hud::AddFill(slot, "icon", 5.0f), kNoSprite, Color::Clear());
    // 5 rounds count, bottom right.
    UiNode& count = hud::AddBox(slot, "count", {1.0f, 0.0f}, {1.0f, 0.0f}, {-3.0f, 5.0f}, {kSize - 6, 16.0f});
    hud::AddText(count, "", 12.0f, hud::kHighlightColor, UiAlign::lowerRight);
    count.SetActive(false);
    // 6 over-capacity mark: a red wash over the slot.
    UiNode& over = hud::AddFill(slot, "overCapacityMark");
    hud::AddPicture(over, kNoSprite, kOverCapacityColor);
    over.SetActive(false);
    // 7 storage stack count, top right.
    UiNode& stack = hud::AddBox(slot, "stackCount", {1.0f, 1.0f}, {1.0f, 1.0f}, {-3.0f, -2.0f}, {kSize - 6, 16.0f});
    hud::AddText(stack, "", 12.0f, hud::kCaptionColor, UiAlign::upperRight);
    stack.SetActive(false);
    // 8 mod marks: small dots along the top edge.
    UiNode& marks = hud::AddBox(slot, "modMarks", {0.0f, 1.0f}, {0.0f, 1.0f}, {3.0f, -3.0f}, {kSize - 6, 6.0f});
    // Seven dots, 5 wide at steps of 7, span 6 * 7 + 5 = 47 of the strip's 50 units. Strip and
    // dots are hidden separately, so showing a mark means activating both.
    for (int m = 0; m < kModMarkCount; ++m) {
        UiNode& dot = hud::AddBox(marks, "mark" + std::to_string(m), {0.0f, 0.5f}, {0.0f, 0.5f}, {m * 7.0f, 0.0f}, {5.0f, 5.0f});
        hud::AddPicture(dot, kNoSprite, kModMarkColor);
        dot.SetActive(false);
    }
    marks.SetActive(false);
    return slot;
}

ItemSlotState ReadSlotState(const UiNode& slot)
{
    auto textOf = [](const UiNode* node) {
        const UiText* text = node ? node->Get<UiText>() : nullptr;
        return text ? text->text : std::string();
    };
    // Whatever the slot lacks keeps its default in the result.
    ItemSlotState s;
    if (const auto* script = slot.Get<ItemSlotScript>()) s.indexInTheInventory = script->indexInTheInventory;
    if (const UiNode* icon = slot.Child(kIcon))
        if (const auto* image = icon->Get<UiImage>()) s.icon = image->sprite;
    if (const UiNode* bar = slot.Child(kConditionBar)) {
        s.conditionBarShown = bar->IsActiveSelf();
        if (const auto* fill = bar->Get<UiImage>()) s.conditionFill = fill->fillAmount;
    }
    if (const UiNode* count = slot.Child(kRoundsCount)) {
        s.countShown = count->IsActiveSelf();
        s.countText = textOf(count);
    }
    if (const UiNode* mark = slot.Child(kThrowAwayMark)) s.throwAwayMarkShown = mark->IsActiveSelf();
    if (const UiNode* over = slot.Child(kOverCapacityMark)) s.overCapacityMarkShown = over->IsActiveSelf();
    return s;
}

}  // namespace itemslot
