/*
 * Keeps eight copies of a text in step with it by copying its fields on each LateUpdate; between
 * calls the copies keep their last state.
 */
#include "interface/TextOutLine.h"

namespace {

constexpr Vec2 kOffsets[8] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};

} // namespace

TextOutLine::TextOutLine(const WorldText& text_) : text(&text_)
{
    for (WorldText& o : outlines) o.active = false;
}

Vec2 TextOutLine::OutlineOffset(int k) { return k >= 0 && k < 8 ? kOffsets[k] : Vec2{}; }

void TextOutLine::LateUpdate(float worldUnitsPerPixel, Vec2 screenPixels)
{
    const bool large = screenPixels.x > doubleResolution || screenPixels.y > doubleResolution;
    // With pixelSize 1, doubling on, a 1920 by 1080 screen and 0.5 world units per pixel, the step
    // is 1 * 2 * 0.5 = 1. A side of exactly 1024 is not yet large.
    const float step = pixelSize * (resolutionDependant && large ? 2.0f : 1.0f) * worldUnitsPerPixel;
    Color color = outlineColor;
    // Replaces the alpha of outlineColor: text at 0.5 gives an outline at 0.25.
    color.a = text->transform.color.a * text->transform.color.a;
    for (int k = 0; k < 8; ++k) {
        WorldText& o = outlines[static_cast<std::size_t>(k)];
        o.text = text->text;
        o.fontSize = text->fontSize;
        o.anchor = text->anchor;
        o.active = text->active;
        o.layer = text->layer;
        o.order = text->order - 1;
        o.transform.position = text->transform.position + kOffsets[k] * step;
        o.transform.scale = text->transform.scale;
        o.transform.rotationDegrees = text->transform.rotationDegrees;
        o.transform.color = color;
    }
}
