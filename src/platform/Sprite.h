#pragma once
// One drawn sprite in the world: a region of the sprite atlas with a transform, a sorting
// layer and order, flips and visibility. Plain data; the draw list sorts and culls these.

#include "platform/Transform.h"

// Index of a region in the SpriteAtlas; kNoSprite draws nothing.
using SpriteId = int;
constexpr SpriteId kNoSprite = -1;

// Sorting layers, back to front. A sprite on a later layer is drawn over every sprite of an
// earlier layer whatever the orders.
enum class SortingLayer : int {
    ground = 0,
    roads = 1,
    objects = 2,      // trees, locations, cars, groups: sorted by row order
    effects = 3,
    fog = 4,
    overlay = 5,      // markers and labels drawn above the fog
};

struct Sprite {
    Transform transform;           // pivot at transform.position
    SpriteId sprite = kNoSprite;
    SortingLayer layer = SortingLayer::ground;
    int order = 0;                 // within the layer, larger is drawn later (on top)
    bool flipX = false;
    bool flipY = false;
    bool visible = true;
    Vec2 pivot{0.5f, 0.5f};        // fraction of the region's size, (0, 0) at bottom-left
};
