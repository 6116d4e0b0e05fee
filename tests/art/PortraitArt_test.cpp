/*
 * Compares the survivors' portraits pairwise by visible pixel difference, then checks how
 * out-of-range ids wrap and that registered sprites sit at their character's index.
 */
#include "art/PortraitArt.h"
#include "platform/SpriteAtlas.h"

#include "art/ImageHash.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(PortraitArt, FortyOpaquePortraitsEachClearlyTheirOwn)
{
    std::vector<Image> portraits;
    for (int id = 0; id < PortraitArt::kCount; ++id) {
        portraits.push_back(PortraitArt::Portrait(id));
        // This reference holds only until the next push_back, which may move the images; it is
        // bound anew on each pass.
        const Image& p = portraits.back();
        ASSERT_EQ(p.Width(), 96);
        ASSERT_EQ(p.Height(), 96);
        for (const Rgba8& c : p.Pixels()) ASSERT_EQ(c.a, 255) << "portrait " << id;
    }
    // No two alike: at least 3% of the pixels differ visibly between any pair.
    constexpr int kMinDiffering = 96 * 96 * 3 / 100;
    // The threshold is 276 pixels, and 40 portraits give 780 pairs. A pixel counts only if some
    // channel differs by more than 12.
    for (int a = 0; a < PortraitArt::kCount; ++a)
        for (int b = a + 1; b < PortraitArt::kCount; ++b)
            EXPECT_GT(DifferingPixels(portraits[a], portraits[b], 12), kMinDiffering) << a << " vs " << b;
}

TEST(PortraitArt, PaintsTheSameEveryTimeAndWrapsIds)
{
    EXPECT_EQ(HashImage(PortraitArt::Portrait(12)), HashImage(PortraitArt::Portrait(12)));
    EXPECT_EQ(HashImage(PortraitArt::Portrait(41)), HashImage(PortraitArt::Portrait(1)));
    // Wrapping has to work below zero too. In C++ -1 % 40 is -1, so a plain remainder would not
    // reach portrait 39.
    EXPECT_EQ(HashImage(PortraitArt::Portrait(-1)), HashImage(PortraitArt::Portrait(39)));
}

TEST(PortraitArt, RegistersOnePortraitPerCharacterId)
{
    SpriteAtlas atlas;
    const PortraitSprites s = PortraitArt::RegisterAll(atlas);
    for (int id = 0; id < PortraitArt::kCount; ++id) EXPECT_EQ(atlas.Find("portrait_" + std::to_string(id)), s.byCharacterId[id]);
    EXPECT_EQ(HashImage(RegionImage(atlas, s.byCharacterId[30])), HashImage(PortraitArt::Portrait(30)));
}
