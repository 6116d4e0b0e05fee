// The gameplay scene drawn by the SDL backend over a few turns: the hordes leave their
// spawn cells, a forest set on fire burns away, and a thunderstorm shades the map, rains
// streaks and shows its icon. The pictures are written to HEXODUS_SHOT_DIR when that is
// set (to look at them).

#include "GameplaySceneFixture.h"

#include "groups/CharacterObject.h"
#include "turn/EffectObject.h"
#include "world/WalkableCell.h"

namespace {

class GameplaySceneWeatherTest : public GameplaySceneTest {
protected:
    // One turn from the press to its end.
    void PlayTurn()
    {
        Scene().Generator().ClickOn_NextTurn();
        for (int i = 0; i < 600 && Scene().Generator().IsTurnRunning(); ++i) Frames(1);
        Frames(15);   // the last hops land
    }
    // The next frame's picture, always read (and written to HEXODUS_SHOT_DIR when set).
    Image Shot(const std::string& name)
    {
        loop.RunFrame(kMicrosPerSecond / 60, input, *renderer);
        Image pixels = renderer->ReadPixels();
        if (const char* dir = std::getenv("HEXODUS_SHOT_DIR")) {
            EXPECT_TRUE(SavePng(pixels, std::string(dir) + "/" + name));
        }
        renderer->Present();
        input.BeginFrame();
        return pixels;
    }
    // Mean of a colour channel over the picture's middle.
    static double MeanChannel(const Image& image, int channel)
    {
        double sum = 0;
        int n = 0;
        for (int y = image.Height() / 4; y < image.Height() * 3 / 4; y += 3)
            for (int x = image.Width() / 4; x < image.Width() * 3 / 4; x += 3) {
                const Rgba8 c = image.At(x, y);
                sum += channel == 0 ? c.r : channel == 1 ? c.g : c.b;
                ++n;
            }
        return n ? sum / n : 0;
    }
};

}  // namespace

TEST_F(GameplaySceneWeatherTest, HordesWalkForestsBurnAndAStormRains)
{
    Frames(2);
    MapGenerator& g = Scene().Generator();
    g.AllowSeeAllMutants();   // every horde drawn, wherever it walks
    g.SetAllExplored();

    struct Spawned {
        const CharacterObject* group;
        HexPoint start;
    };
    const CharacterObject& first = *g.listOfCharacterGroups.front();
    // One horde brought into view to watch it walk: a patrol around a cell three rows above
    // the first group, out of its sight.
    g.patrolMaxRange = 1;
    for (const auto& group : g.listOfCharacterGroups) {
        if (!group->isCharacterGroupActive || !group->IsMutantGroup()) continue;
        group->typeOfZombieGroupValue = 2;
        group->CharacterGroupBehavior = CharacterObject::GroupBehavior::patrol;
        group->currentPositionToGo = {first.myPoint.X - 1, first.myPoint.Y + 4};
        for (HexPoint p : g.PointsWithinRange(group->currentPositionToGo, 1))
            if (g.IsCellAcessibleForZombie(p)) {
                g.CellAt(group->myPoint)->IsOcupied = false;
                group->myPoint = p;
                g.CellAt(p)->IsOcupied = true;
                group->figure.position = group->FigurePositionOn(p);
                group->SetSortingLayer(g.CellAt(p)->myLayerOrder);
                break;
            }
        break;
    }
    std::vector<Spawned> hordes;
    for (const auto& group : g.listOfCharacterGroups)
        if (group->isCharacterGroupActive && group->IsMutantGroup()) hordes.push_back({group.get(), group->myPoint});
    ASSERT_FALSE(hordes.empty());

    // A forest next to the first group, set on fire for two turns.
    std::optional<HexPoint> forest;
    for (HexPoint p : g.PointsWithinRange(first.myPoint, 3))
        if (g.CellAt(p)->IsForest() && !g.CellAt(p)->IsOcupied) {
            forest = p;
            break;
        }
    if (!forest) {
        forest = g.PointsWithinRange(first.myPoint, 2).back();
        g.CellAt(*forest)->SetForest();
    }
    EffectObject& fire = g.ReturnOrCreateEffect(*forest, 19);
    fire.myPoint = *forest;
    fire.numberInGrid = g.CellAt(*forest)->numberInGrid;
    if (fire.particles) fire.particles->SetLooping(true);
    fire.SetActive(true);
    g.CellAt(*forest)->fireBurningTurns = 2;
    Frames(10);
    Shot("burning_forest.png");

    for (int turn = 0; turn < 3; ++turn) PlayTurn();
    int moved = 0;
    for (const Spawned& h : hordes) moved += h.group->isCharacterGroupActive && h.group->myPoint != h.start ? 1 : 0;
    EXPECT_GT(moved, static_cast<int>(hordes.size()) / 2) << "most hordes left their spawn cells";
    EXPECT_FALSE(g.CellAt(*forest)->IsForest()) << "the fire burnt the forest down";
    EXPECT_EQ(g.CellAt(*forest)->fireBurningTurns, 0);
    Shot("hordes_off_their_spawns.png");

    const Image dry = Shot("before_the_rain.png");
    g.routines.Start(g.StartRain(true), &g, "StartRain");
    Frames(100);   // the 1.5 s fade, then the filter
    EXPECT_TRUE(g.rainFilter.on);
    EXPECT_TRUE(Scene().Manager().RainRadInfoIcon.shown);
    Scene().Manager().SuperMutantSpawnTimeInfoIcon.shown = true;   // the icons side by side
    Scene().Manager().SuperMutantSpawnTimeInfoText = "37";
    Frames(60);   // a third of the tint's 3 s
    EXPECT_GT(Scene().Weather().RainParticleCount(), 100);
    const Image wet = Shot("rain.png");
    // Dulled toward gray and tinted green: less red against green than before.
    const double dryRedOverGreen = MeanChannel(dry, 0) / std::max(1.0, MeanChannel(dry, 1));
    const double wetRedOverGreen = MeanChannel(wet, 0) / std::max(1.0, MeanChannel(wet, 1));
    EXPECT_LT(wetRedOverGreen, dryRedOverGreen);
}
