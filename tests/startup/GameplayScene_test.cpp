// The gameplay scene: a new standard map, drawn, with hover, the grid key and the controllers
// registered under their tags.

#include "HeadlessGameplay.h"
#include "frontend/GameScenes.h"
#include "groups/CharacterObject.h"
#include "platform/FrameLoop.h"
#include "platform/HeadlessDisplay.h"
#include "platform/Input.h"
#include "platform/SpriteAtlas.h"
#include "platform/UiNode.h"
#include "platform/RecordingRenderer.h"
#include "startup/GameplayScene.h"
#include "camp/Location.h"
#include "world/WalkableCell.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

class GameplaySceneTest : public HeadlessGameplayTest {};

}  // namespace

TEST_F(GameplaySceneTest, BuildsAStandardMapAndDrawsTheRevealedCentre)
{
    ASSERT_TRUE(loop.StartWith("gameplay", input));
    Frames(1);
    MapGenerator& g = Scene().Generator();
    // 2611 is 1 + 3 x 29 x 30, the cells of a hexagon with 29 rings around its centre.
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
    // The farther cell is the counterpart: it shows that the fade is limited to the group's
    // surroundings and does not clear the whole map.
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
    // The first and the last cell stand for the whole list, so a toggle that stopped partway would
    // show here.
    EXPECT_TRUE(g.CellNumber(g.CellCount() - 1)->grid.visible);
    // The key has to go up before a second press can count. Both events arrive before the same
    // frame, and the outline must still toggle exactly once.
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
    // Until the pointer is over a cell there is no hover mark anywhere.
    EXPECT_EQ(g.currentSelectedCell, nullptr);
    EXPECT_FALSE(Scene().Manager().hexSelection.visible);

    // Two cells in turn, so the second pass shows that the mark leaves the first cell and does not
    // merely appear once.
    for (HexPoint p : {HexPoint{0, 1}, HexPoint{-2, 1}}) {
        SCOPED_TRACE(ToString(p));
        // The pointer arrives 3 pixels to the side and then moves to the centre, both before one
        // frame. The position that counts is the last one.
        input.OnMouseMove(camera.WorldToScreen(g.PositionOf(p)) + Vec2{3, 0});
        input.OnMouseMove(camera.WorldToScreen(g.PositionOf(p)));
        Frames(1);
        EXPECT_EQ(g.currentSelectedCell, g.CellAt(p));
        EXPECT_EQ(Scene().Manager().hexSelection.transform.position, g.PositionOf(p));
    }
}

TEST_F(GameplaySceneTest, EscapePausesAndSaveAndExitLeavesForTheMenu)
{
    ASSERT_TRUE(loop.StartWith("gameplay", input));
    Frames(1);
    input.OnKeyDown(Key::escape);
    Frames(1);
    input.OnKeyUp(Key::escape);
    EXPECT_TRUE(Scene().Manager().PauseAndSettingsPanel.shown);
    // "Save and exit" stands in the save-and-exit place of the pause panel, once it has grown.
    Frames(20);
    // The button is looked up through the panel and its screen position computed, so the click
    // does not depend on a fixed layout. Asked for too early, the position would be that of a
    // panel still growing.
    const UiNode* button = Scene().Manager().optionsPanel->SaveAndExitPlace->Child(0);
    ASSERT_NE(button, nullptr);
    const Vec2 at = button->LocalToScreen({0.0f, 0.0f});
    input.OnMouseMove(at);
    Frames(1);
    input.OnMouseButton(MouseButton::left, true, at);
    Frames(1);
    input.OnMouseButton(MouseButton::left, false, at);
    Frames(60);   // the save 0.2 s later, the leave at 0.4 s
    EXPECT_EQ(scenes.ActiveSceneName(), "menuScene");
    // Leaving for the menu changes the scene; it must not ask the display to close the
    // application.
    EXPECT_FALSE(display.QuitRequested());
}

namespace {

// A scene built from a fixed seed, as a whole-game run builds it.
class SeededGameplay {
public:
    // The loop is given scenes, atlas and display, which are declared before it and therefore
    // already constructed. Keep that order when adding members.
    explicit SeededGameplay(std::uint64_t seed) : loop(scenes, atlas, display)
    {
        // The seed is captured by value and a new SeededRandom is made on each call, so every
        // scene built here starts at the beginning of the same random sequence.
        scenes.Register("seeded", [seed] { return std::make_unique<GameplayScene>(SeededRandom(seed)); });
        renderer.width = 1280;
        renderer.height = 720;
    }
    // Returns false if the scene did not start. Otherwise one frame of 1/60 s has been run, so
    // callers see the map after its first update.
    bool Start()
    {
        if (!loop.StartWith("seeded", input)) return false;
        loop.RunFrame(kMicrosPerSecond / 60, input, renderer);
        return true;
    }
    // The cast is unchecked and the pointer is dereferenced at once, so call this after Start has
    // succeeded and while the seeded scene is still active.
    GameplayScene& Scene() { return *static_cast<GameplayScene*>(scenes.ActiveScene()); }
    // The sites in sight of the first group once the map is built.
    std::vector<const Location*> SitesInSight()
    {
        // The pointers are borrowed from the generator's list and must not be used after the scene
        // is gone.
        std::vector<const Location*> seen;
        MapGenerator& g = Scene().Generator();
        // The cell is tested for null before it is asked about sight, so a site whose point has no
        // cell is skipped.
        for (const auto& location : g.listOfLocations)
            if (g.CellAt(location->myPoint) && g.CellAt(location->myPoint)->IsInSight())
                seen.push_back(location.get());
        return seen;
    }

    SceneManager scenes;
    SpriteAtlas atlas;
    HeadlessDisplay display;
    FrameLoop loop;
    RecordingRenderer renderer;
    InputState input;
};

// Cells, sites and groups of a built map, as text.
std::string MapFingerprint(MapGenerator& g)
{
    // Each cell adds three flags, forest, site and road, so a plain forest cell reads "100". Sites
    // follow as ";type@point" and active groups as ";gpoint". Everything is written in list order,
    // so two maps match only if they were also built in the same order.
    std::string out;
    for (int i = 0; i < g.CellCount(); ++i) {
        const WalkableCell* cell = g.CellNumber(i);
        out += std::to_string(cell->IsForest()) + std::to_string(cell->HasLocation) + std::to_string(cell->IsRoad);
    }
    for (const auto& location : g.listOfLocations)
        out += ";" + std::to_string(location->typeOfTile) + "@" + ToString(location->myPoint);
    for (const auto& group : g.listOfCharacterGroups)
        if (group->isCharacterGroupActive) out += ";g" + ToString(group->myPoint);
    return out;
}

}  // namespace

TEST(GameplaySceneSeed, TheSameRandomSourceBuildsTheSameMapAndAnotherADifferentOne)
{
    // The strings live outside the blocks, and each game is destroyed before the next is built, so
    // no two scenes exist at once.
    std::string first, again, other;
    {
        SeededGameplay game(11);
        ASSERT_TRUE(game.Start());
        first = MapFingerprint(game.Scene().Generator());
    }
    {
        SeededGameplay game(11);
        ASSERT_TRUE(game.Start());
        again = MapFingerprint(game.Scene().Generator());
    }
    {
        SeededGameplay game(12);
        ASSERT_TRUE(game.Start());
        other = MapFingerprint(game.Scene().Generator());
    }
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

TEST(GameplaySceneSeed, ASiteInSightWhenTheMapIsBuiltIsAnnounced)
{
    SeededGameplay game(69);   // a standard map whose first group starts with a site in view
    ASSERT_TRUE(game.Start());
    const std::vector<const Location*> seen = game.SitesInSight();
    // Exactly one site must be in sight, otherwise the single notification below could not be tied
    // to it.
    ASSERT_EQ(seen.size(), 1u);
    const auto notifications = game.Scene().Manager().ActiveNotifications();
    ASSERT_EQ(notifications.size(), 1u);
    EXPECT_EQ(notifications[0].type, 2) << "new location found";
    EXPECT_TRUE(notifications[0].shown);
}
