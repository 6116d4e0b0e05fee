// The gameplay scene drawn by the SDL backend while the first group gets into a car on
// its hex with the E key and drives it two hexes: the car panel opens, the car pays its
// points and fuel per step and slides along, the group riding in it. The picture after
// the drive is written to HEXODUS_SHOT_DIR when that is set (to look at it).

#include "camp/CarObject.h"
#include "frontend/GameScenes.h"
#include "groups/CharacterObject.h"
#include "platform/FrameLoop.h"
#include "platform/HeadlessDisplay.h"
#include "platform/Input.h"
#include "platform/SpriteAtlas.h"
#include "platform/UiNode.h"
#include "platform/sdl/SdlImageFile.h"
#include "platform/sdl/SdlRenderer.h"
#include "startup/GameplayScene.h"
#include "world/WalkableCell.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

class GameplaySceneCarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SdlRendererOptions o;
        o.width = 1280;
        o.height = 720;
        o.hidden = true;
        o.software = true;
        renderer = SdlRenderer::Create(o);
        ASSERT_NE(renderer, nullptr);
        RegisterGameScenes(scenes);
        ASSERT_TRUE(loop.StartWith("gameplay", input));
    }
    void TearDown() override
    {
        renderer.reset();
        SDL_Quit();
    }
    GameplayScene& Scene() { return *static_cast<GameplayScene*>(scenes.ActiveScene()); }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            loop.RunFrame(kMicrosPerSecond / 60, input, *renderer);
            renderer->Present();
            input.BeginFrame();
        }
    }
    void Click(HexPoint p)
    {
        const Vec2 at = Scene().MainCamera().WorldToScreen(Scene().Generator().PositionOf(p));
        input.OnMouseMove(at + Vec2{2, 0});
        input.OnMouseMove(at);
        Frames(1);
        input.OnMouseButton(MouseButton::left, true, at);
        Frames(1);
        input.OnMouseButton(MouseButton::left, false, at);
        Frames(1);
    }
    void Key1(Key key)
    {
        input.OnKeyDown(key);
        Frames(1);
        input.OnKeyUp(key);
        Frames(1);
    }
    void SaveShot(const std::string& name)
    {
        const char* dir = std::getenv("HEXODUS_SHOT_DIR");
        if (!dir) return;
        loop.RunFrame(kMicrosPerSecond / 60, input, *renderer);
        EXPECT_TRUE(SavePng(renderer->ReadPixels(), std::string(dir) + "/" + name));
        renderer->Present();
        input.BeginFrame();
    }

    std::unique_ptr<SdlRenderer> renderer;
    SceneManager scenes;
    SpriteAtlas atlas;
    HeadlessDisplay display;
    FrameLoop loop{scenes, atlas, display};
    InputState input;
};

}  // namespace

TEST_F(GameplaySceneCarTest, TheGroupEntersACarAndDrivesItTwoHexes)
{
    Frames(2);
    MapGenerator& g = Scene().Generator();
    GameManager& gm = Scene().Manager();
    CharacterObject& group = *g.listOfCharacterGroups.front();
    const HexPoint start = group.myPoint;
    // Two free steps in a straight line from the group, the first way that is open.
    HexPoint step{};
    for (HexPoint d : {HexPoint{1, 0}, HexPoint{-1, 0}, HexPoint{0, 1}, HexPoint{0, -1}, HexPoint{1, -1}, HexPoint{-1, 1}}) {
        if (g.IsPointAccessibleForCar(start + d) && g.IsPointAccessibleForCar(start + d + d)) {
            step = d;
            break;
        }
    }
    ASSERT_NE(step, (HexPoint{})) << "no open way for the car";
    const HexPoint goal = start + step + step;
    g.CellAt(start + step)->IsRoad = true;   // one road step (1 point) and one off road (2)
    g.CellAt(goal)->IsRoad = false;

    // A minibus with room for everyone and half a tank, parked under the group.
    CarObject& car = g.AddCar();
    const WalkableCell& here = *g.CellAt(start);
    car.myPoint = start;
    car.numberInGrid = here.numberInGrid;
    car.carSprite.transform.position = here.position;
    car.SetCarInformation(85, 100, 200, false, false, false);
    car.SetCarNumber(1, false);
    car.SetSortingOrder(here.myLayerOrder + 5);
    group.actionPoints = 2;
    gm.ShowAndRefreshCharacterGroupInfo(group);

    Key1(Key::e);
    ASSERT_TRUE(group.isInsideCar);
    EXPECT_EQ(group.actionPoints, 1);
    EXPECT_TRUE(gm.CarPanel->IsActiveInHierarchy());
    EXPECT_EQ(gm.GetCarPanelState().name, gm.Localized("carName1"));

    Click(goal);
    Frames(40);   // two steps of 0.23 s and the slide of the last
    EXPECT_EQ(group.myPoint, goal);
    EXPECT_EQ(car.myPoint, goal);
    EXPECT_EQ(car.actionPoints, 6 - 1 - 2);
    EXPECT_EQ(car.fuelRemaining, 83);
    EXPECT_EQ(car.fuelSpentThisTurn, -3);
    EXPECT_EQ(car.carSprite.transform.position, g.CellAt(goal)->position);
    EXPECT_EQ(group.actionPoints, 1) << "the car pays for its steps";
    EXPECT_TRUE(gm.carMovingSound.isPlaying);
    EXPECT_EQ(gm.GetCarPanelState().actionPointsText, "3");
    EXPECT_EQ(gm.GetCarPanelState().fuelText, "83/170");
    SaveShot("car_drive.png");
}
