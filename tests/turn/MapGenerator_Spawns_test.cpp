// The first mutant spawns and their pickers, on small hand-made maps.

#include "../groups/GroupFixture.h"

#include "platform/Log.h"
#include "world/WalkableCell.h"

#include <algorithm>

using Behavior = CharacterObject::GroupBehavior;

namespace {

int MutantCount(const MapGenerator& g)
{
    return static_cast<int>(std::count_if(g.listOfCharacterGroups.begin(), g.listOfCharacterGroups.end(),
                                          [](const auto& group) { return group->isCharacterGroupActive && group->IsMutantGroup(); }));
}

// Sets the two cell flags and also appends to listOfRoadsEnds. The order of calls matters, since
// the pickers draw by position: the end added first is entry 0. No check here stops the same point
// being listed twice.
void AddRoadEnd(GroupWorld& world, HexPoint p)
{
    WalkableCell& cell = world.Cell(p);
    cell.IsRoad = cell.IsRoadEnd = true;
    world.generator.listOfRoadsEnds.push_back(&cell);
}

}  // namespace

TEST(SpawnPickers, RoadEndIsFollowedByItsNeighboursAndSharedPointsCountTwice)
{
    GroupWorld world(4);
    AddRoadEnd(world, {3, 0});    // a corner: neighbours (2, 1), (2, 0), (3, -1)... in direction order
    AddRoadEnd(world, {2, 0});
    const HexPoint corner = world.generator.GetRandomRoadEndAndNeighbourPoint().value_or(HexPoint{9, 9});
    EXPECT_TRUE(world.generator.grid->Contains(corner));
    // Entry 0 is the first road end; entry 1 its first in-grid neighbour in E, NE, ... order.
    world.random.QueueInts({0});
    EXPECT_EQ(world.generator.GetRandomRoadEndAndNeighbourPoint(), (HexPoint{3, 0}));
    const auto neighbours = world.generator.grid->Neighbours({3, 0});
    world.random.QueueInts({1});
    EXPECT_EQ(world.generator.GetRandomRoadEndAndNeighbourPoint(), neighbours.front());
    // The list: end 1, its neighbours, end 2, its neighbours.
    world.random.QueueInts({static_cast<int>(neighbours.size()) + 1});
    // The corner has three neighbours, so entries 1 to 3 are theirs and entry 4 is the second end.
    // (2, 0) also sits among those three as a neighbour of the corner, which makes it twice as
    // likely as a point listed once.
    EXPECT_EQ(world.generator.GetRandomRoadEndAndNeighbourPoint(), (HexPoint{2, 0}));

    GroupWorld bare(4);
    EXPECT_FALSE(bare.generator.GetRandomRoadEndAndNeighbourPoint().has_value());
}

// A draw that lands on the start is thrown away and another is made, which is why zeros precede
// the draw of the city. The camp's roll comes before the draws and decides whether the camp is in
// the list at all.
TEST(SpawnPickers, GoalDiffersFromTheStartAndCampsAreGoalsOneTimeInTen)
{
    GroupWorld world;
    AddRoadEnd(world, {5, 0});
    world.AddSite({0, 2}, LocationKind::city);
    world.AddSite({-2, 0}, LocationKind::playerEncampment);
    // Candidates: the road end, the city, and the camp when its roll (queued first) is 0.
    world.random.QueueInts({3, 0, 0, 0, 1});   // camp rolls 3 (left out); draws end, end, city
    EXPECT_EQ(world.generator.GetRandomRoadEndPointExcluding({5, 0}), (HexPoint{0, 2}));
    world.random.QueueInts({0, 2});             // camp rolls 0 (in); draw 2 is the camp
    EXPECT_EQ(world.generator.GetRandomRoadEndPointExcluding({5, 0}), (HexPoint{-2, 0}));

    GroupWorld alone;
    AddRoadEnd(alone, {5, 0});
    // With the start as sole candidate the call returns the start instead of an empty value, so a
    // caller cannot rely on the goal being another cell.
    EXPECT_EQ(alone.generator.GetRandomRoadEndPointExcluding({5, 0}), (HexPoint{5, 0})) << "nowhere else to go";
}

TEST(SpawnPickers, PatrolCentreIsALocationAndTheBorderGivesEndPoints)
{
    GroupWorld world;
    world.AddSite({1, 1}, LocationKind::town);
    world.AddSite({-1, 0}, LocationKind::farm);
    // The town takes no roll of its own: the 4 is used by the farm, though the town was added
    // first, and the 0 then picks from a list that holds just the town.
    world.random.QueueInts({4, 0});   // the farm's roll leaves it out; the town is drawn
    EXPECT_EQ(world.generator.GetRandomLocationForZombiePatrol(), (HexPoint{1, 1}));
    for (int i = 0; i < 20; ++i) {
        const std::optional<HexPoint> end = world.generator.GetRandomEndPoint();
        ASSERT_TRUE(end.has_value());
        EXPECT_TRUE(world.generator.IsAnEndPoint(*end)) << ToString(*end);
    }

    GroupWorld empty;
    empty.generator.allEndPointsLocationNumbers.clear();
    EXPECT_FALSE(empty.generator.GetRandomLocationForZombiePatrol().has_value());
    EXPECT_FALSE(empty.generator.GetRandomEndPoint().has_value());
}

TEST(Spawns, EachRoutineMakesItsKindOnItsStartCell)
{
    struct Case {
        const char* what;
        void (MapGenerator::*spawn)();
        int code;
        Behavior behavior;
    };
    const Case cases[] = {
        {"migration", &MapGenerator::SpawnZombieMigrationHorde, 0, Behavior::migration},
        {"explorer", &MapGenerator::SpawnZombieExplorerHorde, 1, Behavior::explorer},
        {"patrol", &MapGenerator::SpawnZombiePatrolHorde, 2, Behavior::patrol},
        {"fat", &MapGenerator::SpawnMutantFatMigration, 4, Behavior::migration},
        {"screamer", &MapGenerator::SpawnMutantScreamerMigration, 8, Behavior::migration},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh world per routine: a horde left by the row before would hold a cell and spoil
        // the count of exactly one.
        GroupWorld world;
        AddRoadEnd(world, {5, 0});
        AddRoadEnd(world, {-5, 0});
        world.AddSite({0, 2}, LocationKind::city);
        (world.generator.*c.spawn)();
        ASSERT_EQ(MutantCount(world.generator), 1);
        const CharacterObject& group = *world.generator.listOfCharacterGroups.back();
        EXPECT_EQ(group.typeOfZombieGroupValue, c.code);
        EXPECT_EQ(group.CharacterGroupBehavior, c.behavior);
        const WalkableCell& start = world.Cell(group.myPoint);
        EXPECT_TRUE(start.IsOcupied);
        EXPECT_EQ(group.figure.position, start.position + world.generator.characterVecCompensator);
        EXPECT_EQ(group.sortingLayerNumber, start.myLayerOrder);
        // The city is the one location, and road ends are no patrol centres, so the patrol's goal
        // is certain without queued rolls. For the other kinds the goal is random, and the test
        // asks just that it differs from the start.
        if (c.code == 2) {
            EXPECT_EQ(group.currentPositionToGo, (HexPoint{0, 2})) << "the patrol's centre";
        } else {
            EXPECT_NE(group.currentPositionToGo, group.myPoint);
        }
        if (c.code == 0 || c.code >= 4) {
            EXPECT_LE(std::min(HexDistance(group.myPoint, HexPoint{5, 0}), HexDistance(group.myPoint, HexPoint{-5, 0})), 1)
                << "on a road end or next to one";
        }
        if (c.code == 1 || c.code == 2) {
            EXPECT_TRUE(world.generator.IsAnEndPoint(group.myPoint));
        }
    }
}

TEST(Spawns, AnOccupiedStartSpawnsNothingAndLeavesThePoolAlone)
{
    GroupWorld world;
    AddRoadEnd(world, {5, 0});
    world.Cell({5, 0}).IsOcupied = true;
    // Entry 0 is the occupied end. Without this the draw could give one of its free neighbours,
    // and the horde would appear there. The routine does not try another cell after a failed one.
    world.random.QueueInts({0});   // the road end itself
    world.generator.SpawnZombieMigrationHorde();
    EXPECT_TRUE(world.generator.listOfCharacterGroups.empty());

    GroupWorld bare;   // no road ends, no locations
    bare.generator.SpawnZombieMigrationHorde();
    bare.generator.SpawnZombiePatrolHorde();
    EXPECT_TRUE(bare.generator.listOfCharacterGroups.empty());
}

TEST(Spawns, TwoSpawnsInOneTurnNeverShareACell)
{
    GroupWorld world(3);
    AddRoadEnd(world, {2, 0});
    AddRoadEnd(world, {-2, 0});
    // Forty tries on two ends with three neighbours each, 2 x (1 + 3) = 8 cells. A spawn marks its
    // cell occupied, so later draws of that cell make nothing and the list stops at eight.
    for (int i = 0; i < 40; ++i) world.generator.SpawnZombieMigrationHorde();
    std::vector<HexPoint> cells;
    for (const auto& group : world.generator.listOfCharacterGroups) cells.push_back(group->myPoint);
    // Sorting brings equal points side by side, which adjacent_find needs, since it compares
    // direct neighbours in the list.
    std::sort(cells.begin(), cells.end(), [](HexPoint a, HexPoint b) { return a.X != b.X ? a.X < b.X : a.Y < b.Y; });
    EXPECT_EQ(std::adjacent_find(cells.begin(), cells.end()), cells.end());
    EXPECT_EQ(cells.size(), 8u) << "two corner road ends and their three neighbours each, all taken";
}

TEST(FirstSpawns, NewMapGetsUpToTwentyEightMutantsShownOnlyInSight)
{
    for (int mapSize : {0, 1, 2}) {
        SCOPED_TRACE(mapSize);
        // A fixed seed for each size, 21 to 23, makes the map and its hordes repeat from run to
        // run.
        ScriptedRandom random{static_cast<std::uint64_t>(21 + mapSize)};
        TweenService tweens;
        RoutineRunner routines;
        GameManager manager{tweens, random};
        MapGenerator generator{random, routines, tweens};
        // Manager and generator hold pointers to each other. Both links, like mapSize, are set
        // before BuildGrid, the one call here that makes the hordes.
        manager.generator = &generator;
        generator.manager = &manager;
        manager.mapSize = mapSize;
        generator.BuildGrid();

        // Indexed by horde code, so 31 slots take codes 0 to 30.
        int byCode[31] = {};
        int mutants = 0;
        for (const auto& group : generator.listOfCharacterGroups) {
            if (!group->IsMutantGroup()) continue;
            ++mutants;
            ASSERT_TRUE(group->isCharacterGroupActive);
            ++byCode[group->typeOfZombieGroupValue];
            const WalkableCell& cell = *generator.CellAt(group->myPoint);
            EXPECT_TRUE(cell.IsOcupied);
            EXPECT_EQ(group->IsFigureShown(), cell.IsInSight()) << ToString(group->myPoint);
        }
        // 28 attempts; one whose start cell another horde took first spawns nothing, which
        // happens now and then where road ends crowd together.
        EXPECT_GE(mutants, 24);
        EXPECT_LE(mutants, 28);
        // The limits add up to the number of attempts: 8 + 8 + 8 + 2 + 2 = 28. The sum check that
        // follows catches a horde of a code outside these five.
        EXPECT_LE(byCode[0], 8);
        EXPECT_LE(byCode[1], 8);
        EXPECT_LE(byCode[2], 8);
        EXPECT_LE(byCode[4], 2);
        EXPECT_LE(byCode[8], 2);
        EXPECT_EQ(byCode[0] + byCode[1] + byCode[2] + byCode[4] + byCode[8], mutants) << "no other codes";
    }
}
