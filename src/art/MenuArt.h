#pragma once
// The front end's pictures, painted like the rest of the generated art (rimmed shapes,
// the map's palette): the studio logo's circle and bolt for the boot scene, and the main
// menu's backdrop, a dusk view over a hex map. Deterministic; registered once per atlas.

#include "platform/Sprite.h"

class Image;
class SpriteAtlas;

struct MenuArtSprites {
    SpriteId logoCircle = kNoSprite;
    SpriteId logoThunder = kNoSprite;
    SpriteId menuBackdrop = kNoSprite;
};

namespace MenuArt {
constexpr int kLogoPixels = 512;       // the circle and the bolt, square
constexpr int kBackdropWidth = 960;
constexpr int kBackdropHeight = 540;

Image PaintLogoCircle();
Image PaintLogoThunder();
Image PaintMenuBackdrop();
// Paints what the atlas does not hold yet and returns the three sprites.
MenuArtSprites RegisterAll(SpriteAtlas& atlas);
}  // namespace MenuArt
