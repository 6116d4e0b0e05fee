#pragma once
// What a scene draws through, once per frame: sprites of a draw list, filled rectangles and
// lines for debug and interface backgrounds, full-screen overlays and text with colour
// markup. Screen pixels, (0, 0) at the top-left, Y down. The SDL backend implements it;
// headless tests record the calls.

#include "platform/Math.h"
#include "platform/TextLayout.h"

#include <string_view>

class DrawList;
class SpriteAtlas;

enum class BlendMode {
    alpha,   // source-over: tints, fades, backgrounds
    add,     // adds light: flashes
};

struct TextStyle {
    int sizePx = 20;                 // font size in pixels
    Color color = Color::White();    // outside any colour tag
    TextAlign align = TextAlign::left;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // Size of the drawing surface in pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // Fills the whole surface with `color` (no blending).
    virtual void Clear(Color color) = 0;
    // Draws the items of `list` in order from the pages of `atlas` (uploading pages that
    // changed since they were last drawn).
    virtual void DrawSprites(const DrawList& list, const SpriteAtlas& atlas) = 0;
    // How far sprites are drawn toward gray: 0 full colour, 1 gray; clamped to 0..1.
    virtual void SetGrayscale(float strength) = 0;
    virtual float Grayscale() const = 0;

    virtual void FillRect(Rect screen, Color color, BlendMode blend = BlendMode::alpha) = 0;
    // A one-pixel line between two screen points.
    virtual void DrawLine(Vec2 from, Vec2 to, Color color) = 0;
    // A full-screen overlay: a tint with alpha, or a flash with BlendMode::add.
    void FillScreen(Color color, BlendMode blend = BlendMode::alpha) { FillRect({0, 0, float(Width()), float(Height())}, color, blend); }

    // Size in pixels that DrawText would cover for this marked-up text.
    virtual Vec2 MeasureText(std::string_view richText, int sizePx) = 0;
    // Draws marked-up UTF-8 text. `anchor` is the block's top-left for left alignment, its
    // top-centre for centre and its top-right for right alignment.
    virtual void DrawText(std::string_view richText, Vec2 anchor, const TextStyle& style) = 0;
};
