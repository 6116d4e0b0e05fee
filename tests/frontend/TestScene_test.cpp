/*
 * Starts scenes by name in a FrameLoop with no window and checks what comes out of them. Keys go
 * in through InputState. Results are read from the items and texts the recording renderer holds,
 * the display's quit request and the active scene's own objects. Each test calls StartWith before
 * Frames, and frames advance by a fixed sixtieth of a second, so the timings in the tests are
 * frame counts. Scene() casts without a check, so it may be used only while the test scene is the
 * active one.
 */
#include "SeededScenes.h"
#include "frontend/GameScenes.h"
#include "frontend/TestScene.h"
#include "platform/FrameLoop.h"
#include "platform/HeadlessDisplay.h"
#include "platform/RecordingRenderer.h"
#include "platform/HexLayout.h"
#include "platform/Input.h"
#include "platform/SpriteAtlas.h"

#include <gtest/gtest.h>

namespace {
class TestSceneTest : public ::testing::Test {
protected:
    TestSceneTest() : loop(scenes, atlas, display)
    {
        RegisterSeededGameScenes(scenes);
        renderer.width = 1280;
        renderer.height = 720;
    }
    TestScene& Scene() { return *static_cast<TestScene*>(scenes.ActiveScene()); }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) loop.RunFrame(kMicrosPerSecond / 60, keys, renderer);
    }

    SceneManager scenes;
    SpriteAtlas atlas;
    HeadlessDisplay display;
    // Constructed from the three members above it, which must therefore stay declared before it.
    FrameLoop loop;
    RecordingRenderer renderer;
    InputState keys;
};
}

TEST_F(TestSceneTest, LaysOutAHexagonOfSide25AndDrawsItsVisiblePart)
{
    ASSERT_TRUE(loop.StartWith("testScene", keys));
    Frames(1);
    // 3 * 24 * 25 + 1 = 1801 cells, each a ground tile and an outline.
    int tiles = 0, outlines = 0;
    for (const Sprite& s : Scene().Sprites()) {
        tiles += s.sprite == Scene().Art().grass[0] || s.sprite == Scene().Art().grass[1] || s.sprite == Scene().Art().grass[2];
        outlines += s.sprite == Scene().Art().hexOutline;
    }
    EXPECT_EQ(tiles, 1801);
    EXPECT_EQ(outlines, 1801);
    EXPECT_FALSE(renderer.items.empty());
    EXPECT_LT(renderer.items.size(), Scene().Sprites().size()) << "the rim of the map is culled";
    ASSERT_FALSE(renderer.texts.empty());
    EXPECT_EQ(renderer.texts[0], TestScene::kTitle);
    EXPECT_NE(scenes.FindByTag<Camera>("MainCamera"), nullptr);
}

TEST_F(TestSceneTest, LoadsAsynchronouslyOverSeveralFrames)
{
    ASSERT_TRUE(loop.StartWith("gameplay", keys));
    auto op = scenes.LoadSceneAsync("testScene");
    ASSERT_NE(op, nullptr);
    int frames = 0;
    float last = 0;
    // The limit of 100 frames ends the loop if loading never finishes; the isDone check after it
    // then reports that.
    while (!op->isDone && frames < 100) {
        Frames(1);
        // Progress may stand still between frames but must not go back.
        EXPECT_GE(op->progress, last);
        last = op->progress;
        ++frames;
    }
    EXPECT_TRUE(op->isDone);
    EXPECT_GT(frames, 3);
    EXPECT_EQ(scenes.ActiveSceneName(), "testScene");
}

TEST_F(TestSceneTest, ArrowKeysPanTheCameraAndEscapeQuits)
{
    ASSERT_TRUE(loop.StartWith("testScene", keys));
    Frames(1);
    const Vec2 start = Scene().MainCamera().Position();
    keys.OnKeyDown(Key::right);
    keys.OnKeyDown(Key::w);
    Frames(30);
    const Vec2 moved = Scene().MainCamera().Position();
    EXPECT_GT(moved.x, start.x);
    EXPECT_GT(moved.y, start.y);
    keys.OnKeyUp(Key::right);
    keys.OnKeyUp(Key::w);
    keys.BeginFrame();
    EXPECT_FALSE(display.QuitRequested());
    keys.OnKeyDown(Key::escape);
    Frames(1);
    EXPECT_TRUE(display.QuitRequested());
}

TEST_F(TestSceneTest, ScoutHopsAlongAnArcAndLandsOnTheNextCellWhileTheFireBurns)
{
    ASSERT_TRUE(loop.StartWith("testScene", keys));
    Frames(1);   // Start: the first hop begins
    const Vec2 from = Scene().Scout().transform.position;
    // 7 / 60 is 0.117 s; the next 7 frames bring the hop to 0.233 s, just past its 0.22 s.
    Frames(7);   // about half of the 0.22 s hop
    const Vec2 mid = Scene().Scout().transform.position;
    Frames(7);   // past the hop's end, still in the pause
    const Vec2 landed = Scene().Scout().transform.position;
    EXPECT_NE(landed, from);
    // Height of the straight line from start to landing at the x of the middle sample. It divides
    // by the change in x, so it needs a hop that is not purely vertical.
    const float straightY = from.y + (landed.y - from.y) * (mid.x - from.x) / (landed.x - from.x);
    EXPECT_GT(mid.y, straightY + 0.1f) << "the hop rises above the straight line";
    // It lands on its feet on the neighbouring cell: the scene's cells are one unit across
    // and a figure stands 0.18 below the cell centre.
    const HexLayout layout{1.0f, 1.1547005f};
    const Vec2 foot{0, -0.18f};
    // The foot offset is taken off first, to look the cell up by its centre.
    const HexPoint fromCell = layout.PositionToPoint(from - foot);
    const HexPoint landedCell = layout.PositionToPoint(landed - foot);
    EXPECT_EQ(HexDistance(fromCell, landedCell), 1);
    EXPECT_NEAR(Distance(layout.PointToPosition(landedCell) + foot, landed), 0.0f, 1e-4f);
    EXPECT_TRUE(Scene().Campfire().IsAlive());
    EXPECT_FALSE(Scene().Campfire().Particles().empty());
}
