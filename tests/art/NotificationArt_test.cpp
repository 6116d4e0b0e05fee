/*
 * Checks the notification icons by painting each twice, comparing hashes and counting solid and
 * dark pixels, then registers them and checks their order and that a second registration adds
 * none.
 */
#include "art/NotificationArt.h"

#include "ImageHash.h"
#include "platform/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <set>

TEST(NotificationArt, EightDistinctRimmedIconsThatPaintTheSameEveryTime)
{
    std::set<std::uint64_t> seen;
    // Loot icons and supply icons are walked as one range of enum values, 6 + 2 = 8, so the values
    // must run from 0 without gaps.
    for (int i = 0; i < NotificationArt::kLootIcons + NotificationArt::kSupplyIcons; ++i) {
        SCOPED_TRACE(i);
        const auto icon = static_cast<NotificationArt::Icon>(i);
        const Image img = NotificationArt::IconImage(icon);
        ASSERT_EQ(img.Width(), NotificationArt::kIconSize);
        EXPECT_EQ(HashImage(img), HashImage(NotificationArt::IconImage(icon)));
        EXPECT_TRUE(seen.insert(HashImage(img)).second) << "two icons alike";
        // Clear corners around a solid picture that carries the art's dark rim.
        EXPECT_EQ(img.At(0, 0).a, 0);
        int solid = 0, rim = 0;
        for (const Rgba8& p : img.Pixels()) {
            solid += p.a == 255;
            // A rim pixel is opaque with all three channels under 40, so it also counts as solid.
            rim += p.a == 255 && p.r < 40 && p.g < 40 && p.b < 40;
        }
        // A sixth of the canvas must be solid: more than 600 pixels for a 60 by 60 icon.
        EXPECT_GT(solid, img.Width() * img.Height() / 6);
        EXPECT_GT(rim, 60);
    }
}

TEST(NotificationArt, RegistersTheRowsPicturesOnceInRowOrder)
{
    SpriteAtlas atlas;
    const NotificationArt::Sprites first = NotificationArt::RegisterAll(atlas);
    ASSERT_EQ(first.loot.size(), 6u);
    ASSERT_EQ(first.supplies.size(), 2u);
    const int regions = atlas.RegionCount();
    EXPECT_EQ(regions, 8);
    const NotificationArt::Sprites again = NotificationArt::RegisterAll(atlas);
    EXPECT_EQ(atlas.RegionCount(), regions);
    // Equal lists mean the same ids in the same order, not just the same number of pictures.
    EXPECT_EQ(again.loot, first.loot);
    EXPECT_EQ(HashImage(RegionImage(atlas, first.supplies[1])),
              HashImage(NotificationArt::IconImage(NotificationArt::Icon::militarySupplies)));
}
