#pragma once
// Shorthands for building the heads-up display's widget trees: placed boxes, stretched
// labels and the shared look (panel colours, the text grey and the warning red).

#include "platform/Math.h"
#include "platform/Sprite.h"
#include "platform/UiTypes.h"

#include <string>

class UiImage;
class UiNode;
class UiText;

namespace hud {

constexpr Color kPanelColor{0.05f, 0.06f, 0.05f, 0.78f};
constexpr Color kFrameColor{0.45f, 0.44f, 0.38f, 0.9f};
constexpr Color kButtonColor{0.16f, 0.17f, 0.14f, 0.92f};
constexpr Color kHighlightColor{1.0f, 0.82f, 0.25f, 1.0f};
// Member card texts: grey normally, red as a warning.
constexpr Color kTextGrey{0.766f, 0.766f, 0.766f, 1.0f};
constexpr Color kWarningRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kCaptionColor{0.9f, 0.88f, 0.8f, 1.0f};

// A child of `parent` whose pivot sits at `anchor` of the parent plus `position`, `size`
// canvas units large.
UiNode& AddBox(UiNode& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size);
// A child filling `parent`, shrunk by `inset` on every side.
UiNode& AddFill(UiNode& parent, std::string name, float inset = 0.0f);
// A panel background with the frame outline.
UiImage& AddPanelLook(UiNode& node, Color fill = kPanelColor);
// A text filling a new child of `parent`; no wrapping, not a raycast target.
UiText& AddLabel(UiNode& parent, std::string name, std::string text, float fontSize, Color color, UiAlign alignment);
// A text on `node` itself.
UiText& AddText(UiNode& node, std::string text, float fontSize, Color color, UiAlign alignment);
// A plain picture that takes no pointer events.
UiImage& AddPicture(UiNode& node, SpriteId sprite, Color color = Color::White());

}  // namespace hud
