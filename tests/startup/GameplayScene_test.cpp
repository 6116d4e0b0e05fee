// The gameplay scene: a new standard map, drawn, with hover, the grid key and the controllers
// registered under their tags.

#include "frontend/GameScenes.h"
#include "groups/CharacterObject.h"
#include "platform/FrameLoop.h"
#include "platform/HeadlessDisplay.h"
#include "platform/Input.h"
#include "platform/SpriteAtlas.h"
#include "platform/UiNode.h"
#include "platform/RecordingRenderer.h"
#include "startup/GameplayScene.h"
#include "world/WalkableCell.h"

#include <gtest/gtest.h>

namespace {

class GameplaySceneTest : public ::testing::Test {
protected:
    GameplaySceneTest() : loop(scenes, atlas, display)
    {
        RegisterGameScenes(scenes);
        renderer.width = 1280;
        renderer.height = 720;
    }
    GameplayScene& Scene() { return *static_cast<GameplayScene*>(scenes.ActiveScene()); }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            loop.RunFrame(kMicrosPerSecond / 60, input, renderer);
            input.BeginFrame();
        }
    }

    SceneManager scenes;
    SpriteAtlas atlas;
    HeadlessDisplay display;
    FrameLoop loop;
    RecordingRenderer renderer;
    InputState input;
};

}  // namespace

TEST_F(GameplaySceneTest, BuildsAStandardMapAndDrawsTheRevealedCentre)
{
    ASSERT_TRUE(loop.StartWith("gameplay", input));
    Frames(1);
    MapGenerator& g = Scene().Generator();
    EXPECT_EQ(g.CellCount(), 2611);
    EXPECT_EQ(scenes.FindByTag<MapGenerator>("generator"), &g);
    EXPECT_EQ(scenes.FindByTag<GameManager>("manager"), &Scene().Manager());
    EXPECT_EQ(g.GetTotalNumberOfPlayerGroups(), 1);
    EXPECT_TRUE(g.CellAt({0, 0})->IsInSight());
    EXPECT_FALSE(renderer.items.empty());
    EXPECT_LT(renderer.items.size(), 4000u) << "most of the map lies outside the view";

    // The clouds around the group fade, the rest stay.
    Frames(60);
    EXPECT_FALSE(g.CellAt({1, 1})->fogHex.IsShown());
    EXPECT_TRUE(g.CellAt({5, 0})->fogHex.IsShown());
}

TEST_F(GameplaySceneTest, GridKeyTogglesTheOutlineOfEveryCell)
{
    ASSERT_TRUE(loop.StartWith("gameplay", input));
    Frames(1);
    MapGenerator& g = Scene().Generator();
    EXPECT_FALSE(g.CellNumber(0)->grid.visible);
    input.OnKeyDown(Key::g);
    Frames(1);
    EXPECT_TRUE(g.CellNumber(0)->grid.visible);
    EXPECT_TRUE(g.CellNumber(g.CellCount() - 1)->grid.visible);
    input.OnKeyUp(Key::g);
    input.OnKeyDown(Key::g);
    Frames(1);
    EXPECT_FALSE(g.CellNumber(0)->grid.visible);
}

TEST_F(GameplaySceneTest, HoverMarkFollowsThePointerFromCellToCell)
{
    ASSERT_TRUE(loop.StartWith("gameplay", input));
    Frames(1);
    MapGenerator& g = Scene().Generator();
    const Camera& camera = Scene().MainCamera();
    // Before the pointer moves the mark rests beside the group.
    EXPECT_EQ(g.currentSelectedCell, g.CellAt({1, 0}));
    EXPECT_TRUE(Scene().Manager().hexSelection.visible);

    for (HexPoint p : {HexPoint{0, 1}, HexPoint{-2, 1}}) {
        SCOPED_TRACE(ToString(p));
        input.OnMouseMove(camera.WorldToScreen(g.PositionOf(p)) + Vec2{3, 0});
        input.OnMouseMove(camera.WorldToScreen(g.PositionOf(p)));
        Frames(1);
        EXPECT_EQ(g.currentSelectedCell, g.CellAt(p));
        EXPECT_EQ(Scene().Manager().hexSelection.transform.position, g.PositionOf(p));
    }
}

TEST_F(GameplaySceneTest, EscapePausesAndThePauseQuitButtonLeaves)
{
    ASSERT_TRUE(loop.StartWith("gameplay", input));
    Frames(1);
    input.OnKeyDown(Key::escape);
    Frames(1);
    input.OnKeyUp(Key::escape);
    EXPECT_TRUE(Scene().Manager().PauseAndSettingsPanel.shown);
    EXPECT_FALSE(display.QuitRequested());
    // The quit button stands in the save-and-exit place of the pause panel, once it has grown.
    Frames(20);
    const UiNode* quitButton = Scene().Manager().optionsPanel->SaveAndExitPlace->Child(0);
    ASSERT_NE(quitButton, nullptr);
    const Vec2 quit = quitButton->LocalToScreen({0.0f, 0.0f});
    input.OnMouseMove(quit);
    Frames(1);
    input.OnMouseButton(MouseButton::left, true, quit);
    Frames(1);
    input.OnMouseButton(MouseButton::left, false, quit);
    Frames(1);
    EXPECT_TRUE(display.QuitRequested());
}
