/*
 * Turns a node's rectangle into an image command and, when asked, an outline command after it.
 * Straight fills are cut here by shrinking the rectangle and the uv by the same share, while a
 * partial radial fill travels in the command. The context supplies the screen box, the subtree
 * tint and the clip.
 */
#include "platform/UiImage.h"

#include "platform/UiDrawContext.h"
#include "platform/UiNode.h"

#include <algorithm>

void UiImage::Draw(UiDrawContext& ctx) const
{
    Rect local = Node().LocalRect();
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    UiFillMethod passOn = UiFillMethod::none;
    switch (fillMethod) {
    case UiFillMethod::none:
        break;
    case UiFillMethod::horizontal:
        if (amount <= 0.0f) return;
        if (fillOrigin == 1) {
            // Shifted before the width is scaled: at 0.25 of a 200 wide node, x moves by 150 and
            // the width becomes 50, showing uv 0.75 to 1.
            local.x += local.w * (1.0f - amount);
            uv.x = 1.0f - amount;
        }
        local.w *= amount;
        uv.w = amount;
        break;
    case UiFillMethod::vertical:
        if (amount <= 0.0f) return;
        // uv Y runs down the sprite while local Y runs up.
        if (fillOrigin == 1) {
            local.y += local.h * (1.0f - amount);
        } else {
            uv.y = 1.0f - amount;
        }
        local.h *= amount;
        uv.h = amount;
        break;
    case UiFillMethod::radial360:
        if (amount <= 0.0f) return;
        // A full turn is passed on as no fill at all, so it is drawn as a whole image.
        if (amount < 1.0f) passOn = UiFillMethod::radial360;
        break;
    }

    const UiScreenBox box = ctx.Box(local);
    UiDrawCommand cmd;
    cmd.kind = UiDrawKind::image;
    cmd.rect = box.rect;
    cmd.pivot = box.centre;
    cmd.rotationDegrees = box.rotationDegrees;
    cmd.color = ctx.Tinted({color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a});
    cmd.sprite = sprite;
    cmd.uv = uv;
    cmd.fill = passOn;
    cmd.fillAmount = amount;
    cmd.fillClockwise = fillClockwise;
    ctx.Add(std::move(cmd));

    if (outlineThickness > 0.0f) {
        // Measured again because `local` may have been cut by the fill; the outline surrounds the
        // whole node.
        const UiScreenBox full = ctx.Box(Node().LocalRect());
        UiDrawCommand line;
        line.kind = UiDrawKind::outline;
        line.rect = full.rect;
        line.pivot = full.centre;
        line.rotationDegrees = full.rotationDegrees;
        line.color = ctx.Tinted(outlineColor);
        line.outlineThickness = outlineThickness * full.pixelsPerUnit.x;
        ctx.Add(std::move(line));
    }
}
