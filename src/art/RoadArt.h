#pragma once
// Road tiles and crack overlays painted into Images, the size of a hex ground tile.
//
// A road tile is asphalt with worn, crumbling edges, a dusty shoulder and a faded dashed
// centre line; its arms run from the cell centre to the middle of the sides listed in
// RoadTiles::kTileArms. Every arm crosses its side as the same straight band (asphalt half
// width kAsphaltHalfWidth about the centre-to-centre line), and the wear and mottling near a
// side are hashed in that side's own frame, so two neighbouring cells meet without a seam
// whichever tiles they show. Bends (two arms 120 degrees apart) curve through the centre.
// Crack overlays stay within kCrackRadius of the centre, where every tile is paved.
//
// Sprites: "road_0" .. "road_52", "crack_0" .. "crack_2", all ArtGenerator::kHexWidth x
// kHexHeight at 128 pixels per unit, pivot (0.5, 0.5) on the cell centre. Draw them on the
// roads sorting layer, the crack just above its road.

#include "platform/Image.h"
#include "art/RoadTiles.h"
#include "platform/NoSprites.h"
#include "platform/Sprite.h"

#include <array>
#include <vector>

class SpriteAtlas;

struct RoadSprites {
    std::array<SpriteId, RoadTiles::kTileCount> tiles{NoSprites<RoadTiles::kTileCount>()};   // by entry (RoadTiles.h)
    std::array<SpriteId, 3> cracks{NoSprites<3>()};
};

class RoadArt {
public:
    static constexpr int kCrackVariants = 3;
    // Pixels from the arm's centre line to the asphalt edge (before wear).
    static constexpr float kAsphaltHalfWidth = 21.0f;
    // Every tile is paved (wear included) within this radius of the centre, where the
    // bends pass closest to their outer edge.
    static constexpr float kCrackRadius = 11.5f;

    // Road tile `entry` (0..52); an entry outside that range paints tile 0.
    static Image Tile(int entry);
    // Tiles 0..52 in entry order, sharing the noise set-up (much cheaper than 53 Tile calls).
    static std::vector<Image> AllTiles();
    // Crack overlay `variant`; variants wrap.
    static Image Crack(int variant);

    // Registers "road_0".."road_52" and "crack_0".."crack_2" (names already present are
    // reused) and returns their ids.
    static RoadSprites RegisterAll(SpriteAtlas& atlas);
};
