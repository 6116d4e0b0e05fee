/*
 * Tests how SpriteAtlas packs images into pages and hands out ids for them. Add places an image,
 * and the id it returns leads to the region, its page and its size in world units; a refused image
 * gets kNoSprite and one log line. Small 64-pixel pages make the packing and the size limits easy
 * to reach. A colour page also has a grey version and a revision number that rises when an image
 * is added.
 */
#include "platform/Log.h"
#include "platform/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// A distinct opaque colour per image, so a copied region shows whose pixels it holds.
Rgba8 ColourOf(int i) { return {static_cast<std::uint8_t>(40 + i * 9), static_cast<std::uint8_t>(200 - i * 5), 77, 255}; }
}

TEST(SpriteAtlas, RegionsStayInsidePagesNeverOverlapAndHoldTheirPixels)
{
    SpriteAtlas atlas(64);
    const std::vector<std::pair<int, int>> sizes = {{10, 10}, {20, 5}, {30, 30}, {7, 40}, {60, 12}, {12, 12}, {25, 8},
                                                    {40, 40}, {5, 5},   {16, 30}, {50, 20}, {3, 58}, {9, 9},  {30, 6}};
    std::vector<SpriteId> ids;
    // The index serves as the name, which keeps names unique. Over these 14 images red climbs to
    // 157 and green falls to 135, so no channel wraps.
    for (std::size_t i = 0; i < sizes.size(); ++i)
        ids.push_back(atlas.Add(std::to_string(i), Image(sizes[i].first, sizes[i].second, ColourOf(int(i)))));
    ASSERT_GT(atlas.PageCount(), 1) << "these do not fit one 64x64 page";

    for (std::size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE("region " + std::to_string(i));
        const AtlasRegion* r = atlas.Region(ids[i]);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->width, sizes[i].first);
        EXPECT_EQ(r->height, sizes[i].second);
        EXPECT_GE(r->x, SpriteAtlas::kPadding);
        EXPECT_GE(r->y, SpriteAtlas::kPadding);
        EXPECT_LE(r->x + r->width + SpriteAtlas::kPadding, 64);
        EXPECT_LE(r->y + r->height + SpriteAtlas::kPadding, 64);
        const Image& page = atlas.Page(r->page);
        EXPECT_EQ(page.At(r->x, r->y), ColourOf(int(i)));
        // The opposite corner catches a copy that is cut short or shifted.
        EXPECT_EQ(page.At(r->x + r->width - 1, r->y + r->height - 1), ColourOf(int(i)));
        EXPECT_EQ(page.At(r->x - 1, r->y).a, 0) << "padding stays clear";
        for (std::size_t j = 0; j < i; ++j) {
            const AtlasRegion* o = atlas.Region(ids[j]);
            if (o->page != r->page) continue;
            // Two regions are apart if a full padding gap lies between them on at least one axis,
            // in either order.
            const bool apart = r->x + r->width + SpriteAtlas::kPadding <= o->x || o->x + o->width + SpriteAtlas::kPadding <= r->x ||
                               r->y + r->height + SpriteAtlas::kPadding <= o->y || o->y + o->height + SpriteAtlas::kPadding <= r->y;
            EXPECT_TRUE(apart) << "overlaps region " << j;
        }
    }
}

TEST(SpriteAtlas, FindsRegionsByNameAndGivesWorldSizeFromPixelsPerUnit)
{
    SpriteAtlas atlas;
    // 64 / 32 and 32 / 32 give 2 by 1 units. The second image relies on the default of 100 pixels
    // per unit: 10 / 100 = 0.1.
    const SpriteId a = atlas.Add("wide", Image(64, 32, {1, 2, 3, 255}), 32);
    const SpriteId b = atlas.Add("small", Image(10, 10, {1, 2, 3, 255}));
    EXPECT_EQ(atlas.Find("wide"), a);
    EXPECT_EQ(atlas.Find("small"), b);
    EXPECT_EQ(atlas.Find("missing"), kNoSprite);
    EXPECT_EQ(atlas.WorldSize(a), Vec2(2, 1));
    EXPECT_EQ(atlas.WorldSize(b), Vec2(0.1f, 0.1f));
    EXPECT_EQ(atlas.Region(kNoSprite), nullptr);
    EXPECT_EQ(atlas.Region(99), nullptr);
    EXPECT_EQ(atlas.WorldSize(99), Vec2(0, 0));
}

TEST(SpriteAtlas, RefusesBadRegistrationsWithOneLogLine)
{
    struct Case { const char* what; std::string name; Image image; float ppu; };
    // A width of 61 needs 61 + 2 * 2 = 65 pixels, one more than the page has.
    const Case cases[] = {
        {"empty name", "", Image(4, 4), 100},
        {"duplicate name", "taken", Image(4, 4), 100},
        {"empty image", "e", Image(), 100},
        {"wider than a page with padding", "big", Image(61, 4), 100},
        {"zero pixels per unit", "z", Image(4, 4), 0},
        {"negative pixels per unit", "n", Image(4, 4), -5},
    };
    SpriteAtlas atlas(64);
    // Needed for the duplicate case, and the reason the count stays at 1 in the loop.
    ASSERT_NE(atlas.Add("taken", Image(4, 4)), kNoSprite);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedLogCapture log;
        EXPECT_EQ(atlas.Add(c.name, c.image, c.ppu), kNoSprite);
        EXPECT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(atlas.RegionCount(), 1);
    }
    // The 4x4 sprite already sits on the first page, so this one needs a page of its own.
    EXPECT_NE(atlas.Add("fits exactly", Image(60, 60)), kNoSprite) << "60 + 2 * 2 padding = 64";
}

TEST(SpriteAtlas, GrayscalePageHoldsLuminanceAndRevisionsGrowPerAdd)
{
    SpriteAtlas atlas;
    const SpriteId red = atlas.Add("red", Image(4, 4, {255, 0, 0, 200}));
    const int revision = atlas.PageRevision(0);
    const AtlasRegion* r = atlas.Region(red);
    // Luma of pure red: 0.299 * 255 = 76.2.
    EXPECT_EQ(atlas.GrayscalePage(0).At(r->x, r->y), (Rgba8{76, 76, 76, 200}));
    EXPECT_EQ(atlas.Page(0).At(r->x, r->y), (Rgba8{255, 0, 0, 200}));
    atlas.Add("green", Image(4, 4, {0, 255, 0, 255}));
    EXPECT_GT(atlas.PageRevision(0), revision);
}
