#pragma once
// The player's encampment built up piece by piece, every piece a picture of the site
// tile's size and pivot (LocationArt::kWidth x kHeight, pivot LocationArt::kPivot), so the
// pieces stack on one hex: the camp's base (tents, later wood houses), three rings of wall
// split into a back half (drawn behind the houses) and a front half (drawn in front), the
// watch tower, water tower, solar panel and comm tower, plus the defence badge's shield.
//
// Sprite names, 128 pixels per hex:
//   "camp_tents", "camp_houses"
//   "camp_woodWall_front_0/1", "camp_woodWall_back_0/1"   0 standing, 1 broken
//   "camp_spikedWall_front", "camp_spikedWall_back", "camp_wireFence_front", "camp_wireFence_back"
//   "camp_watchTower", "camp_waterTower", "camp_solarPanel", "camp_commTower"
//   "camp_defenseIcon"   kIconSize square, pivot centre

#include "platform/Image.h"
#include "platform/NoSprites.h"
#include "platform/Sprite.h"

#include <array>

class SpriteAtlas;

struct CampSprites {
    SpriteId tents = kNoSprite, houses = kNoSprite;
    std::array<SpriteId, 2> woodWallFront{NoSprites<2>()};   // 0 standing, 1 broken
    std::array<SpriteId, 2> woodWallBack{NoSprites<2>()};
    SpriteId spikedWallFront = kNoSprite, spikedWallBack = kNoSprite;
    SpriteId wireFenceFront = kNoSprite, wireFenceBack = kNoSprite;
    SpriteId watchTower = kNoSprite, waterTower = kNoSprite, solarPanel = kNoSprite, commTower = kNoSprite;
    SpriteId defenseIcon = kNoSprite;
};

class CampArt {
public:
    enum class Piece {
        tents, houses, woodWallFront, woodWallBack, woodWallFrontBroken, woodWallBackBroken,
        spikedWallFront, spikedWallBack, wireFenceFront, wireFenceBack,
        watchTower, waterTower, solarPanel, commTower,
    };
    static constexpr int kPieces = 14;
    static constexpr int kIconSize = 48;

    // One piece at the site tile's size and pivot.
    static Image PieceImage(Piece piece);
    static Image DefenseIcon();
    // Registers every piece at `pixelsPerUnit` (the icon so that it is `iconUnits` across);
    // names already in the atlas are reused.
    static CampSprites RegisterAll(SpriteAtlas& atlas, float pixelsPerUnit, float iconUnits);
};
