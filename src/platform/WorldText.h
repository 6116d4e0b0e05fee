#pragma once
// Text shown in the world on a map object (hit numbers, labels): a string placed by a
// transform in world units, drawn on a sorting layer like a sprite. Its colour is the
// transform's colour, so colour and alpha tweens fade it. Plain data; the renderer draws
// the active ones through the camera.

#include "platform/Sprite.h"
#include "platform/Transform.h"
#include "platform/UiTypes.h"

#include <span>
#include <string>

class Camera;
class Renderer;

struct WorldText {
    Transform transform;                      // position of the anchor point, scale multiplies the size
    std::string text;                         // may hold colour markup
    float fontSize = 20.0f;                   // world units at scale 1
    bool active = true;
    SortingLayer layer = SortingLayer::overlay;
    int order = 0;
    UiAlign anchor = UiAlign::middleCenter;   // which point of the text sits at the position
};

// Draws the active texts of `texts` through `camera`, sorted by layer and order (stable),
// after whatever was drawn before: the font size in pixels is fontSize x scale.y x the
// camera's pixels per unit; the anchor point lands on the text's position. Texts smaller
// than one pixel, transparent or outside the view are skipped.
void DrawWorldTexts(Renderer& renderer, const Camera& camera, std::span<const WorldText* const> texts);
