#pragma once
// Procedural art painted into Images: pointy-top hex ground tiles, a hex outline, a fog
// cloud, a tree, a survivor, a zombie and a soft particle. Flat muted colours, dark rims on
// the figures for clear silhouettes, anti-aliased edges from signed distances. Integer
// hashing instead of a random source, so every run paints the same pixels.

#include "platform/Image.h"
#include "platform/Sprite.h"

#include <array>

class SpriteAtlas;

struct ArtSprites {
    std::array<SpriteId, 3> grass{kNoSprite, kNoSprite, kNoSprite};
    SpriteId hexOutline = kNoSprite;
    SpriteId fogCloud = kNoSprite;
    SpriteId tree = kNoSprite;
    SpriteId survivor = kNoSprite;
    SpriteId zombie = kNoSprite;
    SpriteId particle = kNoSprite;
};

class ArtGenerator {
public:
    // A hex tile is one world unit across its flat sides: 128 pixels wide, corner to corner
    // 2 / sqrt(3) as tall.
    static constexpr int kHexWidth = 128;
    static constexpr int kHexHeight = 148;
    static constexpr float kPixelsPerUnit = 128.0f;
    static constexpr int kGrassVariants = 3;

    // Grass ground tile; variants 0 lush, 1 dry, 2 worn with dirt (others wrap).
    static Image HexGround(int variant);
    // A light rim along the hex edge, meant to be tinted by the sprite colour.
    static Image HexOutline();
    static Image FogCloud();
    static Image Tree();        // pivot at (0.5, 0.08): the foot of the trunk
    static Image Survivor();    // pivot at (0.5, 0.08): between the boots
    static Image Zombie();      // pivot at (0.5, 0.08)
    static Image SoftParticle();

    // Registers every picture in `atlas` under "hexGrass0".."hexGrass2", "hexOutline",
    // "fogCloud", "tree", "survivor", "zombie", "softParticle"; names already present are
    // reused, so scenes may call it again.
    static ArtSprites RegisterAll(SpriteAtlas& atlas);
};
