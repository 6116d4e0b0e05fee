// The camp's pieces: each a picture of the site tile's size with something on it, all
// different (a broken wall looks broken), the back halves of the walls above the centre
// and the front halves below it, and the same pixels on every paint.

#include "art/CampArt.h"

#include "ImageHash.h"
#include "art/LocationArt.h"
#include "platform/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Piece = CampArt::Piece;

// Mean height of the painted pixels, in image rows from the bottom.
double MeanPaintedRow(const Image& img)
{
    double sum = 0, count = 0;
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x)
            if (img.At(x, y).a > 0) sum += img.Height() - 1 - y, count += 1;
    return count > 0 ? sum / count : -1;
}

}  // namespace

TEST(CampArt, EveryPieceIsATileOfItsOwnAndPaintsTheSameTwice)
{
    std::set<std::uint64_t> seen;
    for (int k = 0; k < CampArt::kPieces; ++k) {
        SCOPED_TRACE(k);
        const Image img = CampArt::PieceImage(static_cast<Piece>(k));
        EXPECT_EQ(img.Width(), LocationArt::kWidth);
        EXPECT_EQ(img.Height(), LocationArt::kHeight);
        EXPECT_GT(MeanPaintedRow(img), 0.0) << "nothing painted";
        EXPECT_TRUE(seen.insert(HashImage(img)).second) << "same picture as another piece";
        EXPECT_EQ(HashImage(CampArt::PieceImage(static_cast<Piece>(k))), HashImage(img));
    }
}

TEST(CampArt, BackHalvesStandBehindTheCentreAndFrontHalvesBeforeIt)
{
    const double centreRow = LocationArt::kHeight * LocationArt::kPivot.y;
    const std::pair<Piece, Piece> halves[] = {{Piece::woodWallBack, Piece::woodWallFront},
                                               {Piece::spikedWallBack, Piece::spikedWallFront},
                                               {Piece::wireFenceBack, Piece::wireFenceFront},
                                               {Piece::woodWallBackBroken, Piece::woodWallFrontBroken}};
    for (auto [back, front] : halves) {
        SCOPED_TRACE(static_cast<int>(back));
        EXPECT_GT(MeanPaintedRow(CampArt::PieceImage(back)), centreRow);
        EXPECT_LT(MeanPaintedRow(CampArt::PieceImage(front)), centreRow);
    }
}

TEST(CampArt, RegistersEveryNameOnce)
{
    SpriteAtlas atlas;
    const CampSprites first = CampArt::RegisterAll(atlas, 128.0f, 0.25f);
    const CampSprites again = CampArt::RegisterAll(atlas, 128.0f, 0.25f);
    EXPECT_EQ(first.commTower, again.commTower);
    for (SpriteId id : {first.tents, first.houses, first.woodWallFront[1], first.woodWallBack[0], first.spikedWallFront,
                        first.wireFenceBack, first.watchTower, first.waterTower, first.solarPanel, first.commTower,
                        first.defenseIcon})
        EXPECT_NE(atlas.Region(id), nullptr);
    EXPECT_EQ(atlas.Find("camp_woodWall_front_1"), first.woodWallFront[1]);
}
