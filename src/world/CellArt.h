#pragma once
// The art of the map cells, painted headless and registered in the sprite atlas: 3 ground
// tiles, 5 ground deformations, 18 vegetation patches, 4 trees, 4 fog clouds, the hex
// outline, the noise overlay, the mine and trap markers, the hover and target marks and
// the two group figures. Deterministic: the same pixels on every run.
//
// Scale: a cell is 100 world units across its flat sides (the map's cell template), so
// tree offsets and figure offsets read in the same units as the cell's own numbers.

#include "platform/Image.h"
#include "platform/Sprite.h"

#include <array>

class MapGenerator;
class SpriteAtlas;

struct CellArtSprites {
    std::array<SpriteId, 3> ground{};
    std::array<SpriteId, 5> deformations{};
    std::array<SpriteId, 18> vegetation{};
    std::array<SpriteId, 4> trees{};
    std::array<SpriteId, 4> fog{};
    SpriteId outline = kNoSprite;
    SpriteId noise = kNoSprite;
    SpriteId proxMine = kNoSprite;
    SpriteId bobbyTrap = kNoSprite;
    SpriteId hexSelection = kNoSprite;
    SpriteId targetMark = kNoSprite;
    SpriteId survivor = kNoSprite;
    SpriteId zombie = kNoSprite;
};

class CellArt {
public:
    // World units across a cell's flat sides; the atlas regions are scaled to it.
    static constexpr float kCellWorldWidth = 100.0f;
    // Feet of trees and figures sit this far up their picture (fraction of its height).
    static constexpr float kFootPivotY = 0.08f;

    static Image Deformation(int variant);   // 0-4: dirt, cracks, crater, stones, mud
    static Image Vegetation(int variant);    // 0-17: six plant kinds in three palettes
    static Image Tree(int variant);          // 0-3: pine, broadleaf, dead tree, fir
    static Image FogCloud(int variant);      // 0-3: puff layouts
    static Image NoiseOverlay();             // white hex, tinted red by the pulse
    static Image ProxMine();
    static Image BobbyTrap();
    static Image HexSelection();
    static Image TargetMark();

    // Paints (once per atlas: names already present are reused) and registers every
    // picture; the names start with "cell".
    static CellArtSprites RegisterAll(SpriteAtlas& atlas);
    // Hands the sprites to the generator's art arrays.
    static void WireInto(MapGenerator& generator, const CellArtSprites& sprites);
};
