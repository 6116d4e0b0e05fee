/*
 * Checks how sprites become a sorted list of screen rectangles: what the view culls, the drawing
 * order, and the geometry of each item. The sprites go in through Build, or through Begin, any
 * number of Add calls and then Finish; the results are read from Items and CulledCount. The
 * fixture's atlas region and camera are chosen so that one world unit is ten pixels and the view
 * ends at 5 units, which keeps the expected numbers easy to work out.
 */
#include "platform/Camera.h"
#include "platform/DrawList.h"
#include "platform/Random.h"
#include "platform/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace {
// One 10 x 10 pixel region at 10 pixels per unit: a 1 x 1 world box. The camera at the
// origin shows -5..5 on both axes on a 100 x 100 viewport (10 pixels per unit).
class DrawListTest : public ::testing::Test {
protected:
    DrawListTest()
    {
        box = atlas.Add("box", Image(10, 10, {255, 255, 255, 255}), 10);
        camera.SetOrthographicSize(5);
        camera.SetViewport(100, 100);
    }
    Sprite At(float x, float y, SortingLayer layer = SortingLayer::ground, int order = 0) const
    {
        Sprite s;
        s.sprite = box;
        s.transform.position = {x, y};
        s.layer = layer;
        s.order = order;
        return s;
    }
    SpriteAtlas atlas;
    Camera camera;
    SpriteId box = kNoSprite;
    DrawList list;
};
}

TEST_F(DrawListTest, CullsToTheViewWithSizeScaleRotationAndPivot)
{
    struct Case { const char* what; Sprite sprite; bool drawn; };
    std::vector<Case> cases = {
        {"centre", At(0, 0), true},
        {"far right", At(7, 0), false},
        {"half in at the right edge", At(5.4f, 0), true},
        {"just past the right edge", At(5.6f, 0), false},
        {"just past the bottom edge", At(0, -5.6f), false},
        {"past the edge but scaled up 3x", At(6, 0), true},
        {"past the edge but rotated 45 degrees", At(5.6f, 0), true},
        {"not visible", At(0, 0), false},
        {"no region", At(0, 0), false},
        {"unknown region", At(0, 0), false},
        {"zero alpha", At(0, 0), false},
        {"zero scale", At(0, 0), false},
        {"bottom-left pivot just past the edge", At(5.05f, 0), false},
        {"right pivot reaching back in", At(5.9f, 0), true},
    };
    // These lines address the table by index, so a case inserted in the middle shifts all that
    // follow. Scaled by 3, the box at x 6 reaches back to 4.5, inside the edge at 5.
    cases[5].sprite.transform.scale = {3, 3};
    cases[6].sprite.transform.rotationDegrees = 45;   // half-diagonal 0.707 reaches 4.89
    cases[7].sprite.visible = false;
    cases[8].sprite.sprite = kNoSprite;
    // The atlas holds a single region, so this id does not exist in it.
    cases[9].sprite.sprite = 42;
    cases[10].sprite.transform.color.a = 0;
    cases[11].sprite.transform.scale = {0, 1};
    // With the pivot on its left side the box spans 5.05 to 6.05 and misses the view; with the
    // pivot on the right, the next case spans 4.9 to 5.9 and touches it.
    cases[12].sprite.pivot = {0, 0};
    cases[13].sprite.pivot = {1, 0.5f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Sprite one[] = {c.sprite};
        list.Build(one, atlas, camera);
        EXPECT_EQ(list.Items().size(), c.drawn ? 1u : 0u);
        // Every sprite left out counts as culled, including the hidden and transparent ones, and
        // the count starts again with each Build.
        EXPECT_EQ(list.CulledCount(), c.drawn ? 0 : 1);
    }
}

TEST_F(DrawListTest, SortsByLayerThenOrderThenInsertionAcrossAdds)
{
    // x tells the sprites apart: 0 1 2 ... in insertion order.
    const Sprite first[] = {At(0, 0, SortingLayer::objects, 0), At(1, 0, SortingLayer::ground, 5),
                            At(2, 0, SortingLayer::ground, -3), At(3, 0, SortingLayer::objects, 0)};
    const Sprite second[] = {At(4, 0, SortingLayer::ground, 5), At(-1, 0, SortingLayer::fog, -100),
                             At(-2, 0, SortingLayer::objects, 0)};
    // The insertion order runs on across the Add calls: the two ground sprites with order 5 come
    // from different arrays, and the one added first is drawn first.
    list.Begin(atlas, camera);
    list.Add(first);
    list.Add(second);
    list.Finish();
    // ground: -3 (x 2), 5 (x 1 then x 4); objects: 0 (x 0, 3, -2); fog (x -1).
    const float expected[] = {2, 1, 4, 0, 3, -2, -1};
    ASSERT_EQ(list.Items().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        // The rectangle's left edge plus the pivot offset is the pivot's screen x, which maps back
        // to the sprite's position. For x 2 that is 65 + 5 = 70 pixels.
        const float screenX = list.Items()[i].dest.x + list.Items()[i].pivot.x;
        EXPECT_FLOAT_EQ(camera.ScreenToWorld({screenX, 50}).x, expected[i]);
    }
}

TEST_F(DrawListTest, WorksOutScreenRectPivotAndFlips)
{
    Sprite s = At(1, 2);
    s.transform.scale = {2, 1};
    s.transform.rotationDegrees = 30;
    s.transform.color = {0.5f, 0.25f, 1, 0.75f};
    list.Build({&s, 1}, atlas, camera);
    ASSERT_EQ(list.Items().size(), 1u);
    // Taken as a copy, because each later Build rewrites the list's items.
    DrawItem d = list.Items()[0];
    // The pivot (1, 2) lands on screen (60, 30); the box is 20 x 10 pixels around it.
    EXPECT_FLOAT_EQ(d.dest.x, 50);
    EXPECT_FLOAT_EQ(d.dest.y, 25);
    EXPECT_FLOAT_EQ(d.dest.w, 20);
    EXPECT_FLOAT_EQ(d.dest.h, 10);
    // The pivot is in pixels from the rectangle's top-left corner, here the middle of 20 x 10.
    EXPECT_EQ(d.pivot, Vec2(10, 5));
    EXPECT_FLOAT_EQ(d.rotationDegrees, 30);
    EXPECT_EQ(d.color, s.transform.color);
    EXPECT_EQ(d.srcW, 10);
    EXPECT_FALSE(d.flipX);

    // Bottom-left pivot: the box grows right and up from the position.
    s.transform.rotationDegrees = 0;
    s.pivot = {0, 0};
    list.Build({&s, 1}, atlas, camera);
    d = list.Items()[0];
    EXPECT_FLOAT_EQ(d.dest.x, 60);
    EXPECT_FLOAT_EQ(d.dest.y, 20);
    // A sprite's pivot counts up from the bottom, while the screen's y runs down, so the bottom
    // edge is 10 pixels below the top of the rectangle.
    EXPECT_EQ(d.pivot, Vec2(0, 10));

    // A negative x scale mirrors the picture and the pivot: the box now grows left.
    s.transform.scale = {-2, 1};
    list.Build({&s, 1}, atlas, camera);
    d = list.Items()[0];
    EXPECT_TRUE(d.flipX);
    // The mirrored box ends at the pivot on x 60 and starts 20 pixels to its left. The width stays
    // positive; the mirroring is carried by flipX alone.
    EXPECT_FLOAT_EQ(d.dest.x, 40);
    EXPECT_FLOAT_EQ(d.dest.w, 20);

    // flipX and a negative scale cancel out.
    s.flipX = true;
    list.Build({&s, 1}, atlas, camera);
    EXPECT_FALSE(list.Items()[0].flipX);
}

TEST_F(DrawListTest, ReusesItsBuffersFromFrameToFrame)
{
    std::vector<Sprite> sprites;
    // The orders fall as the index rises, so the list has to be reversed completely. The x values
    // run from -2 to 2.9, so nothing is culled.
    for (int i = 0; i < 50; ++i) sprites.push_back(At(i * 0.1f - 2, 0, SortingLayer::ground, 50 - i));
    list.Build(sprites, atlas, camera);
    const DrawItem* first = list.Items().data();
    list.Build(sprites, atlas, camera);
    // The same address after a second Build means that the items were written into the existing
    // storage.
    EXPECT_EQ(list.Items().data(), first);
    EXPECT_EQ(list.Items().size(), 50u);
}

TEST_F(DrawListTest, ManyShuffledSpritesComeOutInLayerOrderInsertionOrder)
{
    // The insertion index rides in position.x / 1000 (all within the view).
    SeededRandom random(11);
    std::vector<Sprite> sprites;
    for (int i = 0; i < 3000; ++i) {
        // The layers and orders give far fewer combinations than there are sprites, so many of
        // them tie and must fall back on insertion order.
        Sprite s = At(i / 1000.0f, 0, static_cast<SortingLayer>(random.Range(0, 6)), random.Range(-40, 40));
        // Roughly one sprite in ten gets an extreme order. Two of these can lie up to
        // 4,000,000,000 apart, more than a 32-bit int holds, so comparing orders by subtraction
        // would go wrong here.
        if (random.Range(0, 10) == 0) s.order = random.Range(-2'000'000'000, 2'000'000'000);
        sprites.push_back(s);
    }
    list.Build(sprites, atlas, camera);
    ASSERT_EQ(list.Items().size(), sprites.size());
    // Neighbouring sprites are only 0.01 pixel apart, so the index read back is rounded to the
    // nearest whole number to absorb float error.
    auto indexOf = [&](const DrawItem& d) {
        return static_cast<int>(std::lround(camera.ScreenToWorld({d.dest.x + d.pivot.x, 50}).x * 1000));
    };
    for (std::size_t i = 1; i < sprites.size(); ++i) {
        const Sprite& a = sprites[indexOf(list.Items()[i - 1])];
        const Sprite& b = sprites[indexOf(list.Items()[i])];
        const auto ka = std::tuple(static_cast<int>(a.layer), a.order, indexOf(list.Items()[i - 1]));
        const auto kb = std::tuple(static_cast<int>(b.layer), b.order, indexOf(list.Items()[i]));
        // The index is the last part of the key, so strictly rising keys prove that ties keep
        // their insertion order and that no sprite appears twice.
        ASSERT_LT(ka, kb) << "at " << i;
    }
}
