/*
 * Checks the painted crafting pictures and their registration. The first test paints the pictures
 * straight from their enum values and compares pixels; the second registers them with a game
 * manager and an atlas and compares sprite ids.
 */
#include "art/CraftingArt.h"

#include "platform/SpriteAtlas.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "startup/GameManager.h"

#include <gtest/gtest.h>

namespace {

// Counts any pixel with alpha above 0, so half-transparent edge pixels are included.
int OpaquePixels(const Image& img)
{
    int n = 0;
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) n += img.At(x, y).a > 0;
    return n;
}

}  // namespace

TEST(CraftingArt, EachPictureIsFilledDistinctAndTheSameEachTime)
{
    using CraftingArt::Picture;
    const Picture all[] = {Picture::bag, Picture::crate, Picture::scrapMarker, Picture::fittedMod};
    std::vector<Image> painted;
    for (Picture p : all) {
        SCOPED_TRACE(static_cast<int>(p));
        const Image img = CraftingArt::Paint(p);
        const int opaque = OpaquePixels(img);
        // 48 * 48 / 5 is 460 in integers, so between 461 and 2303 pixels of a 48-pixel square must
        // be painted.
        EXPECT_GT(opaque, 48 * 48 / 5) << "reads at slot size";
        EXPECT_LT(opaque, 48 * 48) << "a shape, not a square";
        EXPECT_EQ(img.At(0, 0).a, 0) << "clear corners";
        const Image again = CraftingArt::Paint(p);
        // Sampling every seventh row and column compares 49 points of a 48 by 48 picture instead
        // of all 2304.
        for (int y = 0; y < img.Height(); y += 7)
            for (int x = 0; x < img.Width(); x += 7) EXPECT_EQ(img.At(x, y), again.At(x, y));
        // Only earlier pictures are in the list, so the four give six pairs, each compared once.
        // The loop reads both at the same coordinates and relies on equal sizes.
        for (const Image& other : painted) {
            int differ = 0;
            for (int y = 0; y < img.Height(); ++y)
                for (int x = 0; x < img.Width(); ++x) differ += !(img.At(x, y) == other.At(x, y));
            EXPECT_GT(differ, 100);
        }
        painted.push_back(img);
    }
}

TEST(CraftingArt, RegisteringGivesTheManagerItsOwnerPicturesOnce)
{
    // Locals are destroyed in reverse order, so the manager goes before the tweens and random
    // source it was built with.
    TweenService tweens;
    ScriptedRandom random{1};
    GameManager manager{tweens, random};
    SpriteAtlas atlas;
    const CraftingArt::Marks marks = CraftingArt::Register(manager, atlas);
    EXPECT_NE(manager.campInventoryOrStorageSprites[0], kNoSprite);
    EXPECT_NE(manager.campInventoryOrStorageSprites[1], manager.campInventoryOrStorageSprites[0]);
    EXPECT_NE(marks.scrapMarker, kNoSprite);
    EXPECT_NE(marks.fittedMod, kNoSprite);
    const CraftingArt::Marks again = CraftingArt::Register(manager, atlas);
    EXPECT_EQ(again.scrapMarker, marks.scrapMarker);
}
