/*
 * Ties the item icons to the item database in both directions: each defined item must have a
 * distinct icon, and the icon list may hold no id beyond those. It then checks that ids without an
 * item yield nothing, both when painting and when looking up a registered sprite.
 */
#include "art/ItemIconArt.h"
#include "platform/SpriteAtlas.h"
#include "records/ItemDatabase.h"

#include "art/ImageHash.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

TEST(ItemIconArt, EveryItemOfTheDatabaseHasItsOwnIcon)
{
    std::map<std::uint64_t, int> byHash;
    for (const ItemDefinition& def : AllItemDefinitions()) {
        SCOPED_TRACE(::testing::Message() << "item " << def.itemID);
        ASSERT_TRUE(ItemIconArt::HasIcon(def.itemID));
        const Image icon = ItemIconArt::Icon(def.itemID);
        ASSERT_EQ(icon.Width(), 64);
        ASSERT_EQ(icon.Height(), 64);
        int painted = 0;
        // Only pixels more than half opaque count, so a faint glow cannot make up the 250 of 4096
        // required.
        for (const Rgba8& c : icon.Pixels()) painted += c.a > 128;
        EXPECT_GT(painted, 250) << "the icon reads at slot size";
        int onBorder = 0;
        // One pass covers all four edges. Corners are counted twice, which does not matter as the
        // sum must be 0.
        for (int i = 0; i < 64; ++i) onBorder += (icon.At(i, 0).a > 0) + (icon.At(i, 63).a > 0) + (icon.At(0, i).a > 0) + (icon.At(63, i).a > 0);
        EXPECT_EQ(onBorder, 0) << "the slot's outline needs a clear border";
        // On a repeated hash emplace keeps the old entry and returns it, so the message can name
        // the earlier item.
        const auto [it, fresh] = byHash.emplace(HashImage(icon), def.itemID);
        EXPECT_TRUE(fresh) << "same icon as item " << it->second;
    }
    EXPECT_EQ(byHash.size(), ItemIconArt::kItemIds.size()) << "no icon without an item";
}

TEST(ItemIconArt, IdsWithoutAnItemHaveNoIcon)
{
    for (int id : {-1, 0, 9, 35, 40, 55, 67, 87, 107, 210, 315, 413, 515, 614, 715, 809, 5000}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(ItemIconArt::HasIcon(id));
        EXPECT_TRUE(ItemIconArt::Icon(id).Empty());
    }
}

TEST(ItemIconArt, RegistersAnIconPerItemAndTheThrownObjects)
{
    SpriteAtlas atlas;
    const ItemIconSprites s = ItemIconArt::RegisterAll(atlas);
    for (int id : ItemIconArt::kItemIds) {
        SCOPED_TRACE(id);
        EXPECT_EQ(s.ForItem(id), atlas.Find("item_" + std::to_string(id)));
        EXPECT_NE(s.ForItem(id), kNoSprite);
    }
    // A gap in the ids, a negative id and one far past the end all answer with no sprite.
    EXPECT_EQ(s.ForItem(40), kNoSprite);
    EXPECT_EQ(s.ForItem(-3), kNoSprite);
    EXPECT_EQ(s.ForItem(100000), kNoSprite);
    EXPECT_EQ(s.thrown[2], atlas.Find("thrown_rock"));
    EXPECT_EQ(HashImage(RegionImage(atlas, s.ForItem(203))), HashImage(ItemIconArt::Icon(203)));
}
