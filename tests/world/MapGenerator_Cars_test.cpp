// Cars on the road cells, radiation areas and their spread, and what the player builds on
// the map (camp, farm), with scripted draws on small maps.

#include "WorldFixture.h"

#include "interface/InterfaceSound.h"
#include "turn/EffectObject.h"

namespace {

void LayRoad(WorldFixture& w, std::initializer_list<HexPoint> points)
{
    for (HexPoint p : points) {
        WalkableCell& cell = w.Cell(p);
        cell.IsRoad = true;
        w.generator.listOfRoads.push_back(&cell);
    }
}

int MarkersOn(const MapGenerator& g, HexPoint p)
{
    int n = 0;
    for (const auto& m : g.RadiatedAreaEffectsList) n += (m->IsActive() && m->myPoint == p) ? 1 : 0;
    return n;
}

}  // namespace

TEST(Cars, NoRegularCarsStillPlacesTheTwoArmouredVehicles)
{
    WorldFixture w;
    LayRoad(w, {{0, 0}, {1, 0}});
    w.generator.GenerateUsableCar(0);
    ASSERT_EQ(w.generator.listOfUsableCars.size(), 2u);
    EXPECT_EQ(w.generator.listOfUsableCars[0]->carID, 7);
    EXPECT_EQ(w.generator.listOfUsableCars[1]->carID, 8);
}

TEST(Cars, ARegularCarSkipsEndsLocationsForestsAndCarsAndTheApcTakesTheLastDraw)
{
    WorldFixture w;
    // Road list: 0 an end, 1 a site, 2 a forest, 3 a parked car, 4 free.
    LayRoad(w, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    w.generator.listOfRoadsEnds.push_back(&w.Cell({0, 0}));
    w.AddSite({1, 0}, LocationKind::gasStation);
    w.Forest({2, 0});
    w.AddCar({3, 0}, 2);
    w.random.QueueInts({0, 1, 2, 3, 4, /*model*/ 5, /*a wreck*/ 0, /*facing*/ 1,
                        /*next car's point, the APC's*/ 0, 0, 1,
                        /*the tank's*/ 1, 0, 1});
    w.generator.GenerateUsableCar(1);
    const auto& cars = w.generator.listOfUsableCars;
    ASSERT_EQ(cars.size(), 4u);
    EXPECT_EQ(cars[1]->myPoint, (HexPoint{4, 0}));
    EXPECT_EQ(cars[1]->carID, 5);
    EXPECT_EQ(cars[1]->numberInGrid, w.Cell({4, 0}).numberInGrid);
    EXPECT_EQ(cars[1]->carSprite.order, w.Cell({4, 0}).myLayerOrder + 5 + 10);
    EXPECT_EQ(cars[1]->carSprite.transform.position, w.Cell({4, 0}).position);
    // The armoured vehicles stand where they were drawn, on the end and on the site.
    EXPECT_EQ(cars[2]->carID, 7);
    EXPECT_EQ(cars[2]->myPoint, (HexPoint{0, 0}));
    EXPECT_EQ(cars[3]->carID, 8);
    EXPECT_EQ(cars[3]->myPoint, (HexPoint{1, 0}));
}

TEST(Cars, ACarWhose200TestsFailIsLeftOut)
{
    WorldFixture w;
    LayRoad(w, {{0, 0}, {1, 0}});
    for (WalkableCell* road : w.generator.listOfRoads) w.generator.listOfRoadsEnds.push_back(road);
    w.generator.GenerateUsableCar(3);
    ASSERT_EQ(w.generator.listOfUsableCars.size(), 2u) << "only the armoured vehicles";
    EXPECT_EQ(w.generator.listOfUsableCars[0]->carID, 7);
}

TEST(Cars, NoRoadNoCars)
{
    WorldFixture w;
    w.generator.GenerateUsableCar(5);
    EXPECT_TRUE(w.generator.listOfUsableCars.empty());
}

TEST(Cars, RoadPointListsFollowTheirRoadLists)
{
    WorldFixture w;
    LayRoad(w, {{0, 0}, {1, 0}, {0, 0}});
    w.generator.listOfRoadsEnds.push_back(&w.Cell({1, 0}));
    EXPECT_EQ(w.generator.GetRandomRoadPoint(), (std::vector<HexPoint>{{0, 0}, {1, 0}, {0, 0}}));
    EXPECT_EQ(w.generator.GetListOfEndRoadPoints(), (std::vector<HexPoint>{{1, 0}}));
}

TEST(RadiationSpread, VisitsOneInFourZonesOneInThreeAndEachBranchCountsDown)
{
    WorldFixture w;
    // From (0,0) with 2: E visited and made a zone, its own spread (2) visits nothing;
    // the count drops to 1. NE visited, no zone, its spread (1) visits nothing; 0 left.
    // NW visited and made a zone, its spread (0) stops at once. W, SW, SE not visited.
    w.random.QueueInts({0, 0, 1, 1, 1, 1, 1, 1,    //
                        0, 1, 1, 1, 1, 1, 1, 1,    //
                        0, 0,                      //
                        1, 1, 1});
    w.random.draws.clear();
    w.generator.ExpandRadiationArea({0, 0}, 2, false);
    EXPECT_EQ(w.random.IntsLeft(), 0u);
    EXPECT_EQ(w.random.draws.size(), 21u);
    EXPECT_TRUE(w.Cell({1, 0}).HasRadiationArea);
    EXPECT_FALSE(w.Cell({0, 1}).HasRadiationArea);
    EXPECT_TRUE(w.Cell({-1, 1}).HasRadiationArea);
    EXPECT_FALSE(w.Cell({0, 0}).HasRadiationArea);
    EXPECT_EQ(w.generator.RadiatedAreaEffectsList.size(), 2u);
    const EffectObject& marker = *w.generator.RadiatedAreaEffectsList.front();
    EXPECT_EQ(marker.effectKind, 13);
    EXPECT_EQ(marker.numberInGrid, w.Cell({1, 0}).numberInGrid);
    EXPECT_EQ(marker.picture.order, w.Cell({1, 0}).myLayerOrder + 11);
    EXPECT_EQ(marker.transform.position, (w.Cell({1, 0}).position + Vec2{0.0f, 25.0f})) << "the kind's height";
}

TEST(RadiationSpread, NothingWhenEveryNeighbourFailsItsDraw)
{
    WorldFixture w;
    w.random.QueueInts({1, 2, 3, 1, 2, 3});
    w.generator.ExpandRadiationArea({0, 0}, 2, false);
    EXPECT_TRUE(w.generator.RadiatedAreaEffectsList.empty());
    w.generator.ExpandRadiationArea({0, 0}, 0, false);
    EXPECT_TRUE(w.generator.RadiatedAreaEffectsList.empty());
}

TEST(RadiationSpread, NeverMarksAZoneTwiceButAnAreaStartCanLandOnOne)
{
    WorldFixture w;
    w.generator.SetRadiationZonePoint({1, 0});
    w.random.QueueInts({0, 0, 1, 1, 1, 1, 1, 1, /*the rest*/ 1, 1, 1, 1, 1});
    w.generator.ExpandRadiationArea({0, 0}, 2, false);
    EXPECT_EQ(MarkersOn(w.generator, {1, 0}), 1);

    // Two areas started on the same ring cell: two markers there.
    w.generator.possiblePointsToSpawnCity = {w.Cell({2, 2}).numberInGrid};
    w.manager.radiationAreas = 0;
    w.manager.mapSize = 0;   // 20 areas, every one on (2,2)
    w.generator.GenerateRadiationAreas();
    EXPECT_EQ(MarkersOn(w.generator, {2, 2}), 20);
}

TEST(RadiationSpread, PooledMarkersAreReused)
{
    WorldFixture w;
    w.generator.SetRadiationZonePoint({1, 0});
    w.generator.RadiatedAreaEffectsList.front()->SetActive(false);
    w.generator.SetRadiationZonePoint({2, 0});
    ASSERT_EQ(w.generator.RadiatedAreaEffectsList.size(), 1u);
    EXPECT_EQ(w.generator.RadiatedAreaEffectsList.front()->myPoint, (HexPoint{2, 0}));
}

TEST(WorldBuilds, ACampOnTheSelectedGroupsCellStartsUndefendedAndNamed)
{
    WorldFixture w;
    w.UseEnglishTexts();
    std::vector<InterfaceSound> sounds;
    w.manager.playInterfaceSound = [&sounds](InterfaceSound s) { sounds.push_back(s); };
    w.Forest({1, 1});
    CharacterObject& group = w.AddPlayer({1, 1});
    w.generator.selectedCharacterGroup = &group;
    w.generator.GenerateCamp();
    ASSERT_EQ(w.generator.listOfLocations.size(), 1u);
    const Location& camp = *w.generator.listOfLocations.front();
    EXPECT_TRUE(camp.IsPlayerEncampment());
    EXPECT_EQ(camp.myPoint, (HexPoint{1, 1}));
    EXPECT_EQ(camp.numberInGrid, w.Cell({1, 1}).numberInGrid);
    EXPECT_EQ(camp.currentDefensePoints, 0);
    EXPECT_EQ(camp.campName, "Survivor camp");
    EXPECT_TRUE(camp.campObject.shown);
    EXPECT_FALSE(camp.tileObject.visible);
    EXPECT_EQ(camp.campObject.parts[1].order, w.Cell({1, 1}).myLayerOrder + 13);
    EXPECT_EQ(camp.campObject.firstChild[2].order, w.Cell({1, 1}).myLayerOrder + 5);
    EXPECT_TRUE(w.Cell({1, 1}).HasLocation);
    EXPECT_TRUE(w.Cell({1, 1}).IsForest()) << "the cell is not reset";
    EXPECT_EQ(sounds, (std::vector<InterfaceSound>{InterfaceSound::buildingCompleteSound}));
}

TEST(WorldBuilds, AFarmIsNamedAndDrawnAtGrowthZeroWithoutWater)
{
    WorldFixture w;
    w.UseEnglishTexts();
    w.generator.farmSprites = {50, 51, 52, 53, 54};
    CharacterObject& group = w.AddPlayer({0, 1});
    w.generator.selectedCharacterGroup = &group;
    w.generator.GenerateFarm();
    ASSERT_EQ(w.generator.listOfLocations.size(), 1u);
    const Location& farm = *w.generator.listOfLocations.front();
    EXPECT_TRUE(farm.IsFarm());
    EXPECT_EQ(farm.locationName, "Farm");
    EXPECT_TRUE(farm.farm.visible);
    EXPECT_EQ(farm.farm.sprite, 50);
    EXPECT_TRUE(farm.farmNoWater.visible);
}

TEST(WorldBuilds, TheBuilderIsRefreshedForWhatNowStandsUnderIt)
{
    // The builder starts out of place for its cell (figure hidden, base faded, a goal
    // marked): in the new camp it goes inside and drops its goal; on a farm it comes out
    // over a faded base; on a plain new road cell it comes out over a full base.
    struct Case {
        const char* build;
        void (MapGenerator::*run)();
        bool figureShown;
        float baseAlpha;
        bool keepsGoal;
    };
    const Case cases[] = {
        {"camp", &MapGenerator::GenerateCamp, false, 0.25f, false},
        {"farm", &MapGenerator::GenerateFarm, true, 0.25f, true},
        {"road", &MapGenerator::SetBuildRoad, true, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.build);
        WorldFixture w;
        CharacterObject& group = w.AddPlayer({1, 1});
        group.characterBase.visible = !c.figureShown;
        group.SurvivorChar.active = !c.figureShown;
        group.characterBase.transform.color.a = 0.5f;
        group.hasPointToGo = true;
        w.generator.selectedCharacterGroup = &group;
        (w.generator.*c.run)();
        EXPECT_EQ(group.characterBase.visible, c.figureShown);
        EXPECT_EQ(group.SurvivorChar.active, c.figureShown);
        EXPECT_FLOAT_EQ(group.characterBase.transform.color.a, c.baseAlpha);
        EXPECT_EQ(group.hasPointToGo, c.keepsGoal);
    }
}

TEST(WorldBuilds, WithoutASelectedGroupNothingIsBuilt)
{
    WorldFixture w;
    w.generator.GenerateCamp();
    w.generator.GenerateFarm();
    w.generator.SetBuildRoad();
    EXPECT_TRUE(w.generator.listOfLocations.empty());
    EXPECT_TRUE(w.generator.listOfRoads.empty());
}
