#pragma once
// The workshop's and storage tab's small pictures, painted in the game's rimmed style:
// the owner pictures of the repair and mod lists (the group's bag, the camp's storage
// crate), the storage list's scrap-mode marker and the mark of a fitted mod.

#include "platform/Image.h"
#include "platform/Sprite.h"

class GameManager;
class SpriteAtlas;

namespace CraftingArt {

enum class Picture { bag, crate, scrapMarker, fittedMod };
constexpr int kPictureSize = 48;   // pixels, square

// The picture, the same on every call.
Image Paint(Picture picture);
// Adds the four pictures to `atlas` (once; later calls find them) and gives the manager
// its owner pictures. Returns the sprites of the scrap marker and the fitted-mod mark.
struct Marks {
    SpriteId scrapMarker = kNoSprite;
    SpriteId fittedMod = kNoSprite;
};
Marks Register(GameManager& manager, SpriteAtlas& atlas);

}  // namespace CraftingArt
