// The car panels' and the garage's icons: each a picture of its own on a clear ground,
// registered once, and handed to the controller in the order its arrays mean.

#include "art/CarPanelArt.h"

#include "art/ImageHash.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "startup/GameManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// Paints each icon and checks its shape, clear corners and uniqueness by hash, then registers the
// icons and wires them into a manager to compare its sprite arrays with the atlas entries by
// position.
TEST(CarPanelArt, EveryIconIsItsOwnPictureOnAClearGround)
{
    std::vector<std::uint64_t> hashes;
    for (int i = 0; i < CarPanelArt::kIcons; ++i) {
        SCOPED_TRACE(i);
        const Image img = CarPanelArt::Paint(static_cast<CarPanelArt::Icon>(i));
        ASSERT_EQ(img.Width(), CarPanelArt::kSize);
        int opaque = 0;
        for (const Rgba8& p : img.Pixels()) opaque += p.a == 255;
        // Fully opaque pixels must fill more than an eighth of the square; at a size of 64 that
        // would be more than 512 of 4096.
        EXPECT_GT(opaque, CarPanelArt::kSize * CarPanelArt::kSize / 8) << "a shape you can see";
        // The two loops over the first and last index visit all four corners.
        for (int corner : {0, CarPanelArt::kSize - 1})
            for (int other : {0, CarPanelArt::kSize - 1}) EXPECT_EQ(img.At(corner, other).a, 0);
        const std::uint64_t h = HashImage(img);
        EXPECT_EQ(std::count(hashes.begin(), hashes.end(), h), 0);
        EXPECT_EQ(HashImage(CarPanelArt::Paint(static_cast<CarPanelArt::Icon>(i))), h) << "the same every run";
        hashes.push_back(h);
    }
}

TEST(CarPanelArt, WiringGivesTheCanFirstAndTheMarksInRowOrder)
{
    SpriteAtlas atlas;
    const CarPanelSprites first = CarPanelArt::RegisterAll(atlas);
    const CarPanelSprites again = CarPanelArt::RegisterAll(atlas);
    EXPECT_EQ(first.fuel, again.fuel) << "registered once";
    ScriptedRandom random;
    TweenService tweens;
    GameManager manager(tweens, random);
    CarPanelArt::WireInto(manager, atlas);
    ASSERT_EQ(manager.fuelTypeSprites.size(), 2u);
    EXPECT_EQ(manager.fuelTypeSprites[0], atlas.Find("carFuelCan"));
    EXPECT_EQ(manager.fuelTypeSprites[1], atlas.Find("carFuelBattery"));
    // Whole vectors are compared, so a missing, extra or swapped mark fails as well as a wrong
    // one.
    EXPECT_EQ(manager.garageUpgradeMarkSprites,
              (std::vector<SpriteId>{atlas.Find("carUpgradePlates"), atlas.Find("carUpgradeBumper"), atlas.Find("carUpgradeTank")}));
    EXPECT_EQ(manager.garageButtonSprites, (std::vector<SpriteId>{first.repair, first.scrap, first.fitted}));
    // Reads the pixels back out of the atlas, which shows that the id leads to the repair picture
    // and not merely to some valid region.
    EXPECT_EQ(RegionImage(atlas, first.repair).Pixels(), CarPanelArt::Paint(CarPanelArt::Icon::repair).Pixels());
}
