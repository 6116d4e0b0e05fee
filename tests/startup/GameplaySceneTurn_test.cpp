// The gameplay scene's turn: Space ends it, the counter grows, and night darkens the map.

#include "HeadlessGameplay.h"
#include "frontend/GameScenes.h"
#include "platform/FrameLoop.h"
#include "platform/HeadlessDisplay.h"
#include "platform/Input.h"
#include "platform/RecordingRenderer.h"
#include "platform/SpriteAtlas.h"
#include "startup/GameplayScene.h"

#include <gtest/gtest.h>

namespace {

class GameplaySceneTurn : public HeadlessGameplayTest {
protected:
    void PressSpace()
    {
        input.OnKeyDown(Key::space);
        Frames(1);
        input.OnKeyUp(Key::space);
    }
};

}  // namespace

TEST_F(GameplaySceneTurn, SpaceEndsTheTurnOnceAndTheButtonComesBack)
{
    ASSERT_TRUE(loop.StartWith("gameplay", input));
    Frames(1);
    MapGenerator& g = Scene().Generator();
    GameManager& m = Scene().Manager();
    EXPECT_EQ(g.turnCounter, 1);
    EXPECT_EQ(m.ButtonNextTurnText, "Turn 1");   // the scene speaks English

    PressSpace();   // the first press lifts the intro's black fader
    EXPECT_FALSE(m.BlackFader.shown);
    EXPECT_EQ(g.turnCounter, 1);
    PressSpace();
    EXPECT_FALSE(m.ButtonNextTurn.shown);
    PressSpace();   // ignored while the turn runs
    Frames(60);     // 0.25 s and a frame per group on the map (about 30), at 60 frames a second
    EXPECT_TRUE(m.ButtonNextTurn.shown);
    EXPECT_EQ(g.turnCounter, 2);
}

TEST_F(GameplaySceneTurn, NightFallsAfterTurn42AndTheMapDarkens)
{
    ASSERT_TRUE(loop.StartWith("gameplay", input));
    Frames(1);
    MapGenerator& g = Scene().Generator();
    GameManager& m = Scene().Manager();
    g.turnCounter = 46;
    PressSpace();   // lifts the intro's black fader
    const std::size_t rectsByDay = renderer.rects.size();
    Frames(1);
    const std::size_t perFrameByDay = renderer.rects.size() - rectsByDay;

    PressSpace();
    Frames(60);
    ASSERT_EQ(g.turnCounter, 47);
    EXPECT_TRUE(m.NightInfoIcon.shown);
    EXPECT_EQ(g.NightSpriteGame.transform.color, Color::Rgb8(0, 0, 32, 96));
    const std::size_t before = renderer.rects.size();
    Frames(1);
    EXPECT_EQ(renderer.rects.size() - before, perFrameByDay + 1) << "one more rectangle: the night over the map";
}
