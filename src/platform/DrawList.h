#pragma once
// The frame's sprites culled to a camera's view and sorted back to front by (layer, order,
// insertion index), with their screen rectangles worked out: what a renderer draws, in
// order. Buffers are kept between frames, so a steady scene allocates nothing.

#include "platform/Math.h"
#include "platform/Sprite.h"

#include <cstdint>
#include <span>
#include <vector>

class Camera;
class SpriteAtlas;

struct DrawItem {
    SpriteId sprite = kNoSprite;
    int page = 0;                    // atlas page of the region
    int srcX = 0, srcY = 0;          // region in the page, pixels
    int srcW = 0, srcH = 0;
    Rect dest;                       // screen pixels: x, y at the top-left, Y down
    Vec2 pivot;                      // rotation centre, pixels from dest's top-left
    float rotationDegrees = 0.0f;    // counter-clockwise on screen, as in the world
    Color color;
    bool flipX = false;              // includes a negative scale on that axis
    bool flipY = false;
};

class DrawList {
public:
    // Clears the list and sets the camera and atlas the next Add calls use. Both must
    // outlive the Add calls.
    void Begin(const SpriteAtlas& atlas, const Camera& camera);
    // Appends the visible sprites of `sprites` (insertion order continues across calls).
    // Dropped: not visible, no or unknown region, zero alpha or scale, or outside the view.
    void Add(std::span<const Sprite> sprites);
    void Add(const Sprite& sprite);
    // Sorts what was added; Items() is valid until the next Begin.
    void Finish();
    // Begin, Add, Finish in one call.
    void Build(std::span<const Sprite> sprites, const SpriteAtlas& atlas, const Camera& camera);

    std::span<const DrawItem> Items() const { return items; }
    // Sprites offered since Begin that were dropped.
    int CulledCount() const { return culled; }

private:
    const SpriteAtlas* atlas = nullptr;
    const Camera* camera = nullptr;
    Rect view;
    float pixelsPerUnit = 1.0f;
    int culled = 0;
    std::vector<std::uint64_t> keys;   // sort key with the index into `unsorted` in the low bits
    std::vector<std::uint64_t> scratch;   // the radix sort's second buffer
    std::vector<DrawItem> unsorted;
    std::vector<DrawItem> items;
};
