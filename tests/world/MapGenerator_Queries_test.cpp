// Point queries, predicates, distances and the group pool of the world model.

#include "WorldFixture.h"

using Side = CharacterObject::TypeOfCharacterObject;

// Pins down how the generator answers questions about hex points and groups, recycles group
// objects and clears a group's work. Apart from the nearest-point test, which calls a static
// function alone, the tests build their own WorldFixture, so no state passes from one to the next.
// The answers rest on the generator's lists, where the earlier entry wins a tie, and on flags of
// cells and groups, which can hide an object that is still listed. References are compared by
// address after further additions, so listed objects must not move when a list grows.
TEST(CarQueries, TwoCarsOnOnePointAnswerWithTheEarlierOne)
{
    WorldFixture world;
    world.AddCar({1, 1}, 3);
    CarObject& second = world.AddCar({2, 0}, 4);
    CarObject& third = world.AddCar({2, 0}, 5);
    MapGenerator& g = world.generator;

    EXPECT_EQ(g.GetCarPlaceWithThePoint({2, 0}), &second);
    // Indexes count from zero in the order of adding: the car on (1, 1) is 0, so the earlier of
    // the two on (2, 0) is 1. A point without a car gives -1 here and null from
    // GetCarPlaceWithThePoint, and callers have to check for that.
    EXPECT_EQ(g.GetIndexOfCarAt({2, 0}), 1);
    EXPECT_TRUE(g.HasMoreThanOneCarPlace({2, 0}));
    EXPECT_FALSE(g.HasMoreThanOneCarPlace({1, 1}));
    EXPECT_EQ(g.GetIndexOfCarAt({0, 0}), -1);
    EXPECT_EQ(g.GetCarPlaceWithThePoint({0, 0}), nullptr);
    third.condition = 0;   // a wreck still stands there
    EXPECT_TRUE(g.HasAnyCarPlace({2, 0}));
}

TEST(GroupQueries, PooledGroupsAreInvisibleToEveryQuery)
{
    WorldFixture world;
    CharacterObject& pooled = world.AddMutant({1, 0});
    // Clearing this flag is enough to hide a group. It keeps its point, its members and its place
    // in the list, so the queries have to test the flag themselves.
    pooled.isCharacterGroupActive = false;
    CharacterObject& pooledPlayer = world.AddPlayer({2, 0});
    pooledPlayer.isCharacterGroupActive = false;
    MapGenerator& g = world.generator;

    for (HexPoint p : {HexPoint{1, 0}, HexPoint{2, 0}}) {
        SCOPED_TRACE(ToString(p));
        EXPECT_FALSE(g.HasAnyCharacterGroup(p));
        EXPECT_EQ(g.ReturnCharacterGroupIn(p), nullptr);
        EXPECT_FALSE(g.HasMutantCharacter(p));
        EXPECT_FALSE(g.HasPlayerCharacterIn(p));
        // This is not the plain opposite of HasPlayerCharacterIn: with no active group on the
        // point, both are false.
        EXPECT_FALSE(g.HasCharacterOtherThanPlayerIn(p));
    }
    EXPECT_FALSE(g.HasAnyPlayerCharacterLeft());
    EXPECT_EQ(g.GetTotalNumberOfPlayerSurvivors(), 0);
}

TEST(GroupQueries, SidesAndCountsOfActiveGroups)
{
    WorldFixture world;
    CharacterObject& a = world.AddPlayer({0, 0}, 3);
    CharacterObject& empty = world.AddPlayer({1, 0}, 0);
    CharacterObject& b = world.AddPlayer({2, 0}, 2);
    CharacterObject& mutant = world.AddMutant({0, 1});
    MapGenerator& g = world.generator;

    // Starting from a non-null value shows that the query writes the pointer either way: the group
    // when it finds one, null when the point holds only a mutant. A caller cannot keep an older
    // result in the same variable across a call.
    CharacterObject* found = &mutant;
    EXPECT_TRUE(g.HasPlayerCharacterIn({2, 0}, found));
    EXPECT_EQ(found, &b);
    EXPECT_FALSE(g.HasPlayerCharacterIn({0, 1}, found));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(g.ReturnMutantGroupIn({0, 1}), &mutant);
    EXPECT_TRUE(g.HasCharacterOtherThanPlayerIn({0, 1}));
    EXPECT_FALSE(g.HasCharacterOtherThanPlayerIn({0, 0}));

    // The group without members counts as "a player is left" but not as a group.
    EXPECT_EQ(g.GetTotalNumberOfPlayerGroups(), 2);
    EXPECT_EQ(g.ReturnListOfPlayerCharacterGroups(), (std::vector<CharacterObject*>{&a, &b}));
    // Members are summed over the player's groups: 3 + 0 + 2 = 5. The mutant group adds nothing.
    EXPECT_EQ(g.GetTotalNumberOfPlayerSurvivors(), 5);
    a.isCharacterGroupActive = false;
    b.isCharacterGroupActive = false;
    // With a and b pooled, only the memberless player group is still active. The group count skips
    // it and drops to 0, while HasAnyPlayerCharacterLeft looks at the active flag and stays true
    // until that group is pooled too.
    EXPECT_EQ(g.GetTotalNumberOfPlayerGroups(), 0);
    EXPECT_TRUE(g.HasAnyPlayerCharacterLeft());
    empty.isCharacterGroupActive = false;
    EXPECT_FALSE(g.HasAnyPlayerCharacterLeft());
}

TEST(GroupPool, ReturnedObjectIsHandedOutAgainResetAndTheListDoesNotGrow)
{
    WorldFixture world;
    CharacterObject& first = world.AddPlayer({0, 0});
    CharacterObject& second = world.AddMutant({1, 0});
    // Leftovers of the former use. If reuse did not reset them, the next group would start out
    // having heard a sound, with a place to go and a black figure.
    second.hasHeardSound = true;
    second.hasPointToGo = true;
    second.figure.color = Color::Black();
    second.isCharacterGroupActive = false;
    second.listOfCharacters.clear();

    CharacterObject& again = world.generator.CreateCharacterGroupOrReUseAndReturn();
    EXPECT_EQ(&again, &second);
    EXPECT_EQ(world.generator.listOfCharacterGroups.size(), 2u);
    EXPECT_TRUE(again.isCharacterGroupActive);
    EXPECT_FALSE(again.hasHeardSound);
    EXPECT_FALSE(again.hasPointToGo);
    EXPECT_EQ(again.figure.color, Color::White());

    // Nothing idle is left now: first was active all along and second became active when it was
    // handed out. So the list grows from 2 to 3. Without that reactivation the same object could
    // be given to two owners.
    CharacterObject& fresh = world.generator.CreateCharacterGroupOrReUseAndReturn();
    EXPECT_NE(&fresh, &first);
    EXPECT_EQ(world.generator.listOfCharacterGroups.size(), 3u);
    EXPECT_EQ(fresh.figure.position, (Vec2{-2000.0f, 0.0f}));
}

TEST(SelectionQueries, AreFalseWithNothingSelected)
{
    WorldFixture world;
    MapGenerator& g = world.generator;
    EXPECT_FALSE(g.IsPlayerCharacterSelected());
    EXPECT_FALSE(g.IsSelectedCharacterDrivingAAPCOrTank());
    EXPECT_FALSE(g.HasSelectedPlayerCharacterGroup());

    CharacterObject& mutant = world.AddMutant({1, 0});
    // Having a selection is not enough, since the side of the selected group decides: a mutant
    // gives false, a player group true.
    g.selectedCharacterGroup = &mutant;
    EXPECT_FALSE(g.IsPlayerCharacterSelected());
    CharacterObject& player = world.AddPlayer({0, 0});
    g.selectedCharacterGroup = &player;
    EXPECT_TRUE(g.IsPlayerCharacterSelected());
}

TEST(CarAccess, ParkedCarBlocksUnlessTheSelectedGroupDrivesAnArmouredModel)
{
    struct Case {
        int drivenModel;   // -1: the selected group walks
        bool expected;
    };
    // The limit lies between models 6 and 7. The row for model 0 shows that driving alone does not
    // open the cell, and the row for -1 that a group on foot is refused as well.
    const Case cases[] = {{-1, false}, {0, false}, {6, false}, {7, true}, {8, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drivenModel);
        WorldFixture world;
        world.AddCar({2, 0}, 1);
        CharacterObject& driver = world.AddPlayer({0, 0});
        if (c.drivenModel >= 0) {
            // The driven car is simply a car on the driver's own cell together with the
            // isInsideCar flag; the test sets up no other link between the two.
            world.AddCar({0, 0}, c.drivenModel);
            driver.isInsideCar = true;
        }
        world.generator.selectedCharacterGroup = &driver;
        EXPECT_EQ(world.generator.IsPointAccessibleForCar({2, 0}), c.expected);
        EXPECT_TRUE(world.generator.IsPointAccessibleForCar({1, 1}));
    }
}

TEST(CarAccess, ForestAndPlayerGroupsBlockCarsAndCrates)
{
    WorldFixture world;
    MapGenerator& g = world.generator;
    world.Forest({1, 0});
    world.AddPlayer({0, 1});
    world.AddSite({-1, 0}, LocationKind::town);
    world.AddCar({0, -1});

    EXPECT_FALSE(g.IsPointAccessibleForCar({1, 0}));
    EXPECT_FALSE(g.IsPointAccessibleForCar({0, 1}));
    EXPECT_TRUE(g.IsPointAccessibleForCar({-1, 0}));        // a site does not stop a car
    EXPECT_FALSE(g.IsPointAccessibleForCar({9, 9}));        // off the grid

    // Crates follow a stricter rule than cars: the site cell (-1, 0), which a car may enter above,
    // is refused to a crate below.
    EXPECT_TRUE(g.IsPointAccessibleForSupply({1, 1}));
    for (HexPoint p : {HexPoint{1, 0}, HexPoint{0, 1}, HexPoint{-1, 0}, HexPoint{0, -1}, HexPoint{5, 0}}) {
        SCOPED_TRACE(ToString(p));
        EXPECT_FALSE(g.IsPointAccessibleForSupply(p));     // forest, group, site, car, border
    }
}

TEST(StepCosts, CarCostIsTheMeanOfBothCells)
{
    WorldFixture world;
    world.Cell({1, 0}).SetRoad();
    world.Cell({2, 0}).SetRoad();
    MapGenerator& g = world.generator;
    // A road cell counts 1 and a plain cell 2, and a step costs their mean: (1 + 1) / 2 = 1, (2 +
    // 1) / 2 = 1.5 and (2 + 2) / 2 = 2.
    EXPECT_FLOAT_EQ(g.GetMovementCostCar({1, 0}, {2, 0}), 1.0f);
    EXPECT_FLOAT_EQ(g.GetMovementCostCar({0, 0}, {1, 0}), 1.5f);
    EXPECT_FLOAT_EQ(g.GetMovementCostCar({0, 0}, {0, 1}), 2.0f);
    // The static cost looks at neither terrain nor distance here: these two cells are eight steps
    // apart and still give 1.
    EXPECT_FLOAT_EQ(MapGenerator::GetCostFromCellToCell({0, 0}, {4, 4}), 1.0f);
}

TEST(Distances, PathPointCountAroundOccupiedCellsAndTheRuleDistance)
{
    WorldFixture world;
    MapGenerator& g = world.generator;
    // The result counts the points of the path with the start included, so it is one more than the
    // number of steps: one step gives 2, staying put gives 1 and three steps give 4.
    EXPECT_EQ(g.GetDistanceFromPoints({0, 0}, {1, 0}), 2);
    EXPECT_EQ(g.GetDistanceFromPoints({0, 0}, {0, 0}), 1);
    EXPECT_EQ(g.GetDistanceFromPoints({0, 0}, {3, 0}), 4);

    // Wall in the goal: every neighbour of (3, 0) occupied.
    for (HexPoint d : kHexDirections) world.Cell(HexPoint{3, 0} + d).IsOcupied = true;
    // The goal itself is free, but no path can reach it. The answer is then a marker value and not
    // a length, so compare with it before doing arithmetic on the result.
    EXPECT_EQ(g.GetDistanceFromPoints({0, 0}, {3, 0}), MapGenerator::kNoPathDistance);
    // The rule distance ignores occupation.
    EXPECT_EQ(MapGenerator::RealDistanceFromPoints({0, 0}, {3, 0}), 3);
    EXPECT_EQ(MapGenerator::RealDistanceFromPoints({0, 0}, {1, 0}), 1);
    // The offsets are -4 in X and +4 in Y. They cancel in the third hex direction, so the distance
    // is 4 and not 8.
    EXPECT_EQ(MapGenerator::RealDistanceFromPoints({2, -1}, {-2, 3}), 4);
}

TEST(Distances, NearestPointKeepsTheFirstOfEqualsAndAnEmptyListGivesTheStart)
{
    const HexPoint from{0, 0};
    // The start comes back both for an empty list and for a list that holds the start, so the
    // result alone does not tell the two apart.
    EXPECT_EQ(MapGenerator::ReturnPointWithLessDistance(from, {}), from);
    // The distances are 3, 2, 2 and 2. Only a strictly shorter one replaces the best so far, so
    // (0, 2) stays ahead of the two later points.
    EXPECT_EQ(MapGenerator::ReturnPointWithLessDistance(from, {{3, 0}, {0, 2}, {-2, 0}, {1, 1}}), (HexPoint{0, 2}));
    EXPECT_EQ(MapGenerator::ReturnPointWithLessDistance(from, {{4, 0}, {0, 0}}), from);
}

TEST(RangeQueries, MutantInRangeAndWaterTowerNearFarm)
{
    WorldFixture world;
    MapGenerator& g = world.generator;
    CharacterObject& player = world.AddPlayer({0, 0});
    world.AddMutant({3, 0});
    world.Forest({1, 0});   // no line test: forest does not matter
    EXPECT_FALSE(g.HasAnyMutantCharOnSight(2, player));
    // The range is inclusive: the mutant stands exactly three steps away, missed with 2 and found
    // with 3.
    EXPECT_TRUE(g.HasAnyMutantCharOnSight(3, player));

    Location& camp = world.AddSite({0, 2}, LocationKind::playerEncampment);
    EXPECT_FALSE(g.HasAWaterTowerNotDamageInRangeForFarm({0, 0}));
    camp.SetHasThisBuilding(static_cast<int>(BuildingKind::watertower), true);
    EXPECT_TRUE(g.HasAWaterTowerNotDamageInRangeForFarm({0, 0}));
    EXPECT_FALSE(g.HasAWaterTowerNotDamageInRangeForFarm({0, -1}));   // three steps away
    // The current condition decides: a tower knocked below 50 waters nothing.
    camp.SetCurrentBuildingCondition(static_cast<int>(BuildingKind::watertower), 101);
    // The argument is not stored as the new condition: passing 101 leaves 49, one point under the
    // limit.
    EXPECT_EQ(camp.GetCurrentBuildingCondition(static_cast<int>(BuildingKind::watertower)), 49);
    EXPECT_FALSE(g.HasAWaterTowerNotDamageInRangeForFarm({0, 0}));
}

TEST(LocationQueries, FirstLocationOnThePointDecides)
{
    WorldFixture world;
    MapGenerator& g = world.generator;
    Location& town = world.AddSite({1, 0}, LocationKind::town);
    Location& camp = world.AddSite({1, 0}, LocationKind::playerEncampment);
    camp.SetHasThisBuilding(static_cast<int>(BuildingKind::watertower), true);
    Location& farm = world.AddSite({0, 1}, LocationKind::farm);

    EXPECT_EQ(g.GetLocationWithThePoint({1, 0}), &town);
    EXPECT_FALSE(g.HasPlayerCampHere({1, 0}));                       // the town is first
    EXPECT_FALSE(g.IsPointPlayerEncampment({1, 0}));
    // This query searches on past the first location, unlike the two above, so it finds the camp
    // listed behind the town.
    EXPECT_TRUE(g.HasPlayerCampWithWaterTowerInConditions({1, 0}));  // any location there
    EXPECT_TRUE(g.HasFarmLocation({0, 1}));
    EXPECT_FALSE(g.HasFarmLocationReady({0, 1}));
    farm.locationActionPercentage = 100.0f;
    EXPECT_TRUE(g.HasFarmLocationReady({0, 1}));
    EXPECT_FALSE(g.HasAnyLocation({2, 2}));

    Location& ownCamp = world.AddSite({-1, 0}, LocationKind::playerEncampment);
    EXPECT_TRUE(g.IsPointPlayerEncampment({-1, 0}));
    world.Cell({-1, 0}).HasLocation = false;   // the cell flag is required too
    EXPECT_FALSE(g.IsPointPlayerEncampment({-1, 0}));

    EXPECT_FALSE(g.EncampmentHasAnyWall(ownCamp));
    ownCamp.SetHasThisBuilding(static_cast<int>(BuildingKind::spikedwall), true);
    // A wall counts only when the building is present and the defence points are above zero; a
    // single point is enough.
    EXPECT_FALSE(g.EncampmentHasAnyWall(ownCamp));   // no defence points yet
    ownCamp.currentDefensePoints = 1;
    EXPECT_TRUE(g.EncampmentHasAnyWall(ownCamp));
}

TEST(GroupCellQueries, LocationKindTestsOnTheGroupsCell)
{
    struct Case {
        LocationKind kind;
        bool notAnyEncampment, notPlayerEncampment, notCoverable, playerCamp, city;
    };
    // Among these kinds notAny is true for the city alone, notPlayer is false for npcEncampment
    // alone and notCover is false for the farm alone. The values are matched to the fields by
    // position, so both must keep the same order.
    const Case cases[] = {
    //    kind                               notAny notPlayer notCover camp  city
        { LocationKind::city,                 true,  true,     true,   false, true },
        { LocationKind::playerEncampment,     false, true,     true,   true,  false },
        { LocationKind::npcEncampment,        false, false,    true,   false, false },
        { LocationKind::farm,                 false, true,     false,  false, false },
        { LocationKind::launchSite,           false, true,     true,   false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        WorldFixture world;
        MapGenerator& g = world.generator;
        CharacterObject& group = world.AddPlayer({1, 1});
        world.AddSite({1, 1}, c.kind);
        EXPECT_TRUE(g.IsInLocation(group));
        EXPECT_EQ(g.IsCharacterInLocationButNotAnyEncampment(group), c.notAnyEncampment);
        EXPECT_EQ(g.IsCharacterInLocationButNotPlayerEncampment(group), c.notPlayerEncampment);
        EXPECT_EQ(g.IsCharacterInLocationButNotCoverableFromRain(group), c.notCoverable);
        EXPECT_EQ(g.IsInLocationPlayerEncampment(group), c.playerCamp);
        EXPECT_EQ(g.IsInLocationCity(group), c.city);
        EXPECT_EQ(g.IsInLocationLaunchSite(group), c.kind == LocationKind::launchSite);

        // Without the cell's flag nothing counts as inside.
        world.Cell({1, 1}).HasLocation = false;
        EXPECT_FALSE(g.IsInLocation(group));
        EXPECT_FALSE(g.IsInLocationPlayerEncampment(group));
        // The "but not" queries also require being inside a location, so they turn false with the
        // flag instead of flipping to true.
        EXPECT_FALSE(g.IsCharacterInLocationButNotCoverableFromRain(group));
    }
}

TEST(CellQueries, RoadsBordersAndForestUnderAGroup)
{
    WorldFixture world(4);
    MapGenerator& g = world.generator;
    world.Cell({1, 0}).SetRoad();
    EXPECT_TRUE(g.IsRoadPoint({1, 0}));
    EXPECT_TRUE(g.IsCellRoad(world.Cell({1, 0})));
    EXPECT_FALSE(g.IsRoadPoint({0, 0}));
    EXPECT_FALSE(g.IsRoadPoint({7, 7}));
    // A grid of side 4 reaches three steps from the centre. Points at distance 3 are its ends,
    // while (2, 0) lies inside and (4, 0) is off the grid, which also gives false.
    EXPECT_TRUE(g.IsAnEndPoint({3, 0}));
    EXPECT_TRUE(g.IsAnEndPoint({-3, 3}));
    EXPECT_FALSE(g.IsAnEndPoint({2, 0}));
    EXPECT_FALSE(g.IsAnEndPoint({4, 0}));

    CharacterObject& group = world.AddPlayer({0, 1});
    EXPECT_FALSE(g.IsCurrentPositionForestThatCanBeChopped(group));
    world.Forest({0, 1});
    EXPECT_TRUE(g.IsCurrentPositionForestThatCanBeChopped(group));
}

TEST(GroupJobs, RemoveAnyCharacterJobClearsGroupAndMemberWork)
{
    WorldFixture world;
    CharacterObject& group = world.AddPlayer({0, 0}, 2);
    group.isChoppingWood = true;
    group.isSearchingLoot = true;
    // The loop takes members by reference, since a copy would leave the group untouched. The
    // numbers only need to differ from -1, the value for no work.
    for (CharacterStats& m : group.listOfCharacters) {
        m.typeOfLocationExploring = 3;
        m.indexOfCurrentLocation = 1;
        m.currentLocationZoneExploring = 2;
        m.currentBuildingWorking = 11;
        m.currentJob = CharacterStats::Job::crafting;
    }
    world.generator.RemoveAnyCharacterJob(group);
    EXPECT_FALSE(group.isChoppingWood);
    EXPECT_FALSE(group.isSearchingLoot);
    for (const CharacterStats& m : group.listOfCharacters) {
        EXPECT_EQ(m.typeOfLocationExploring, -1);
        EXPECT_EQ(m.indexOfCurrentLocation, -1);
        EXPECT_EQ(m.currentLocationZoneExploring, -1);
        EXPECT_EQ(m.currentBuildingWorking, -1);
        EXPECT_EQ(m.currentJob, CharacterStats::Job::none);
    }
}

TEST(Neighbours, PointIsNeighbourAndMutantNextTo)
{
    WorldFixture world;
    MapGenerator& g = world.generator;
    CharacterObject& player = world.AddPlayer({0, 0});
    world.AddMutant({1, -1});
    world.AddMutant({2, 0});
    // The player stands on (0, 0), so each direction offset is itself the neighbouring point.
    for (HexPoint d : kHexDirections) EXPECT_TRUE(g.PointIsNeighbour(player, d)) << ToString(d);
    EXPECT_FALSE(g.PointIsNeighbour(player, {0, 0}));
    EXPECT_FALSE(g.PointIsNeighbour(player, {1, 1}));
    // Both conditions must hold: (2, 0) has a mutant but is two steps away, and (0, 1) is adjacent
    // but empty.
    EXPECT_TRUE(g.HasMutantCharacterNextTo(player, {1, -1}));
    EXPECT_FALSE(g.HasMutantCharacterNextTo(player, {2, 0}));
    EXPECT_FALSE(g.HasMutantCharacterNextTo(player, {0, 1}));
}

TEST(Crates, QueriesSeeActiveCratesAndTheFirstCrateOnAPoint)
{
    WorldFixture world;
    MapGenerator& g = world.generator;
    // A picked-up crate idles in the pool on its last point, ahead of a live one there.
    EffectObject& old = g.ReturnOrCreateEffect({1, 0}, static_cast<int>(EffectKind::supplies));
    old.myPoint = {1, 0};
    // A second object is needed on the same point, so this one is made new instead of asking for a
    // reusable crate.
    EffectObject& live = *g.InstantiateNewEffect({1, 0}, static_cast<int>(EffectKind::supplies));
    live.myPoint = {1, 0};
    live.SetActive(true);
    EXPECT_EQ(g.GetSupplyWithThePoint({1, 0}), &old);   // active or not
    // The two queries can disagree: this one is true because of the live crate, while
    // GetSupplyWithThePoint returns the idle one listed before it.
    EXPECT_TRUE(g.HasAnySupply({1, 0}));
    live.SetActive(false);
    EXPECT_FALSE(g.HasAnySupply({1, 0}));
}
