#pragma once
// What the interface asks the renderer to draw this frame, back to front, in screen
// pixels (origin top-left, Y down). Plain data: the toolkit fills it headless and the SDL
// backend draws it; tests read it.

#include "platform/Math.h"
#include "platform/Sprite.h"

#include <string>
#include <vector>

enum class UiDrawKind : int {
    rect,      // a filled rectangle in `color`
    image,     // a sprite region (or a plain rectangle for kNoSprite) tinted by `color`
    outline,   // the border of `rect`, `outlineThickness` pixels wide, inside it
    text,      // one run of plain text in one colour, its top-left at rect.x, rect.y
};

// How much of an image is drawn. Horizontal and vertical fills are already cut into
// `rect` and `uv` by the toolkit; a radial fill is left to the renderer.
enum class UiFillMethod : int {
    none,
    horizontal,
    vertical,
    radial360,
};

struct UiDrawCommand {
    UiDrawKind kind = UiDrawKind::rect;
    Rect rect;                      // unrotated box, screen pixels
    float rotationDegrees = 0.0f;   // counter-clockwise on screen (as sprites), about `pivot`
    Vec2 pivot;                     // rotation centre, screen pixels
    Color color = Color::White();   // tint, subtree alpha already multiplied in
    SpriteId sprite = kNoSprite;
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};   // part of the sprite region, fractions, (0, 0) top-left
    UiFillMethod fill = UiFillMethod::none;   // only radial360 reaches the renderer
    float fillAmount = 1.0f;        // 0..1, radial: share of the full turn
    bool fillClockwise = true;      // radial: direction from the top
    float outlineThickness = 0.0f;  // outline: pixels
    std::string text;               // text: UTF-8, no markup
    float fontPixels = 0.0f;        // text: font size in pixels
    bool clipped = false;           // when set, draw only inside `clip`
    Rect clip;                      // screen pixels
};

class UiDrawList {
public:
    void Clear() { commands.clear(); }
    void Add(UiDrawCommand command) { commands.push_back(std::move(command)); }
    const std::vector<UiDrawCommand>& Commands() const { return commands; }
    std::size_t Size() const { return commands.size(); }

private:
    std::vector<UiDrawCommand> commands;
};
