/*
 * Each helper adds a child node or a component and returns a reference to it so the caller can go
 * on adjusting it, and AddLabel is simply AddFill followed by AddText.
 */
#include "interface/HudNodes.h"

#include "platform/UiImage.h"
#include "platform/UiNode.h"
#include "platform/UiText.h"

namespace hud {

UiNode& AddBox(UiNode& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size)
{
    UiNode& node = parent.AddChild(std::move(name));
    // Both anchors are the same point, so sizeDelta below is the full size and does not add to the
    // parent's.
    node.SetAnchors(anchor, anchor);
    node.pivot = pivot;
    node.sizeDelta = size;
    node.SetAnchoredPosition(position);
    return node;
}

UiNode& AddFill(UiNode& parent, std::string name, float inset)
{
    UiNode& node = parent.AddChild(std::move(name));
    node.Stretch();
    // On a stretched node sizeDelta is the difference from the parent: an inset of 4 gives -8,
    // which is 4 units off either side.
    node.sizeDelta = {-2 * inset, -2 * inset};
    return node;
}

UiImage& AddPanelLook(UiNode& node, Color fill)
{
    auto& image = node.Add<UiImage>(kNoSprite, fill);
    image.outlineThickness = 1.5f;
    image.outlineColor = kFrameColor;
    return image;
}

UiText& AddLabel(UiNode& parent, std::string name, std::string text, float fontSize, Color color, UiAlign alignment)
{
    return AddText(AddFill(parent, std::move(name)), std::move(text), fontSize, color, alignment);
}

UiText& AddText(UiNode& node, std::string text, float fontSize, Color color, UiAlign alignment)
{
    auto& label = node.Add<UiText>(std::move(text), fontSize, color);
    label.alignment = alignment;
    label.wrap = false;
    return label;
}

UiImage& AddPicture(UiNode& node, SpriteId sprite, Color color)
{
    auto& image = node.Add<UiImage>(sprite, color);
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace hud
