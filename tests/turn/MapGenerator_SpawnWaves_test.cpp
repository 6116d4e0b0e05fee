// The later spawns (soldiers, nightwalkers, brutes, the spawner), the spawn waves and the
// crate timer.

#include "MutantFixture.h"

#include "turn/SuppliesScript.h"

#include <algorithm>

namespace {

// Counts groups that are active, mutant and of this code together, so inactive entries in the
// list, player groups and hordes of other kinds leave the number unchanged.
int Count(const MapGenerator& g, int code)
{
    return static_cast<int>(std::count_if(g.listOfCharacterGroups.begin(), g.listOfCharacterGroups.end(), [code](const auto& group) {
        return group->isCharacterGroupActive && group->IsMutantGroup() && group->typeOfZombieGroupValue == code;
    }));
}

// Hordes of `code` on free cells of the lower rows, none near the middle.
void AddHordes(MutantWorld& world, int code, int count)
{
    // The cells are visited once, in list order, so no two hordes land on one cell. If the rows
    // hold fewer free cells than `count`, the loop simply ends and fewer are placed, so a test
    // needs a map big enough for its number.
    for (const auto& cell : world.generator.cells) {
        if (count == 0) return;
        // Rows with Y above -2 stay free because the origin and its neighbours span Y from -1 to
        // 1; a road end put at (0, 0) then keeps open start cells.
        if (cell->IsOcupied || cell->myPoint.Y > -2) continue;
        world.Horde(code, cell->myPoint);
        --count;
    }
}

// The upper bounds of the integer rolls asked since `from` (the wave rolls 0 to n - 1).
std::vector<int> RollsSince(const ScriptedRandom& random, std::size_t from)
{
    std::vector<int> rolls;
    // `from` is a draw count taken before the call under test, which leaves out what building the
    // map drew. Float rolls and integer rolls with another lower bound are passed over, and the
    // order of asking is kept.
    for (std::size_t i = from; i < random.draws.size(); ++i)
        if (!random.draws[i].isFloat && random.draws[i].lo == 0) rolls.push_back(static_cast<int>(random.draws[i].hi));
    return rolls;
}

}  // namespace

// Each row builds its own world, runs one spawn check and compares the bounds in order. A column
// that fails its count or night check asks no roll, so a missing bound shows a closed column:
// seven explorers at rate 1 turn {6, 9} into {9}, and one soldier in the third band by night drops
// the 10.
TEST(SpawnWave, RollsOnlyTheColumnsWhoseCountsPassInTheTurnsBand)
{
    // A map with nowhere to spawn: every attempt finds no start and draws nothing, so the
    // rolls asked are the wave's own.
    struct Case {
        const char* what;
        int turn;
        bool night;     // by night (here: in a fog of ash) or by day
        int code;       // hordes of this code on the map ...
        int count;      // ... this many
        int spawnRate;
        int difficulty;
        std::vector<int> rolls;
    };
    // Turns 100, 200 and 250 lie outside the bands and give no rolls even by night. The night
    // column with bound 5 is closed at ten nightwalkers and open at nine. Difficulty 3 asks
    // nothing at turn 600, where difficulty 0 asks five or six rolls.
    const Case cases[] = {
        {"turn 100: no waves yet", 100, true, 0, 0, 1, 0, {}},
        {"first band", 150, false, 0, 0, 1, 0, {6, 9}},
        {"first band, explorers at their cap", 150, false, 1, 7, 1, 0, {9}},
        {"first band, low rate", 150, false, 1, 5, 0, 0, {9}},
        {"turn 200", 200, true, 0, 0, 1, 0, {}},
        {"second band", 230, false, 0, 0, 2, 2, {8, 12, 12, 12}},
        {"turn 250", 250, true, 0, 0, 1, 0, {}},
        {"third band by day", 300, false, 0, 0, 1, 0, {8, 7, 12, 12, 10}},
        {"third band by night", 300, true, 0, 0, 1, 0, {8, 7, 12, 12, 10, 5}},
        {"third band, a soldier out", 300, true, 18, 1, 1, 0, {8, 7, 12, 12, 5}},
        {"fourth band, three soldiers", 600, false, 18, 3, 1, 0, {10, 10, 12, 12, 10, 10}},
        {"fourth band, four soldiers", 600, false, 18, 4, 1, 0, {10, 10, 12, 12, 10}},
        {"last band by night", 1200, true, 14, 10, 1, 0, {10, 10, 12, 12, 10, 10}},
        {"last band by night, room for one", 1200, true, 14, 9, 1, 0, {10, 10, 12, 12, 10, 5, 10}},
        {"unknown difficulty", 600, true, 0, 0, 1, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MutantWorld world;
        world.generator.allEndPointsLocationNumbers.clear();
        if (c.night) world.generator.turnsDurationFogOfAsh = 1;   // the fog counts as night
        AddHordes(world, c.code, c.count);
        world.generator.turnCounter = c.turn;
        world.manager.enemySpawnRate = c.spawnRate;
        world.manager.gameDifficulty = c.difficulty;
        const std::size_t before = world.random.draws.size();
        world.generator.CheckForZombieSpawn();
        EXPECT_EQ(RollsSince(world.random, before), c.rolls);
    }
}

// The limit is tested before the spawn and includes its own value. At rate 1 it is 4 + 3 = 7:
// seven hordes still pass and become eight, while eight fail and stay eight, so both starts end at
// the same count.
TEST(SpawnWave, MigrationHordesGrowToTheCapPlusOne)
{
    for (int existing : {7, 8}) {
        SCOPED_TRACE(existing);
        MutantWorld world(8);
        world.generator.allEndPointsLocationNumbers.clear();
        world.generator.listOfRoadsEnds.push_back(&world.Cell({0, 0}));
        world.Cell({0, 0}).IsRoad = true;
        AddHordes(world, 0, existing);
        world.generator.turnCounter = 150;   // rate 1: at most 4 + 3
        world.generator.CheckForZombieSpawn();
        EXPECT_EQ(Count(world.generator, 0), 8);
    }

    MutantWorld anyRate;   // a rate outside 0-2 still allows up to 3
    anyRate.generator.listOfRoadsEnds.push_back(&anyRate.Cell({0, 0}));
    anyRate.manager.enemySpawnRate = 7;
    AddHordes(anyRate, 0, 3);
    anyRate.generator.turnCounter = 120;
    anyRate.generator.CheckForZombieSpawn();
    EXPECT_EQ(Count(anyRate.generator, 0), 4);
}

// Of two bases the one added last, (-1, 2), becomes the goal, and the city is passed over. The
// soldier starts on the border, not at the base, and its goal sits in currentPositionToGo.
TEST(Spawns, SoldiersHeadForTheLastMilitaryBaseOrACrate)
{
    MutantWorld world;
    world.AddSite({1, 1}, LocationKind::militaryBase);
    world.AddSite({-1, 2}, LocationKind::militaryBase);
    world.AddSite({2, -2}, LocationKind::city);
    world.generator.SpawnMutantSoldier();
    ASSERT_EQ(Count(world.generator, 18), 1);
    const CharacterObject& soldier = *world.generator.listOfCharacterGroups.back();
    EXPECT_EQ(soldier.CharacterGroupBehavior, CharacterObject::GroupBehavior::patrol);
    EXPECT_EQ(soldier.currentPositionToGo, (HexPoint{-1, 2}));
    EXPECT_TRUE(world.generator.IsAnEndPoint(soldier.myPoint));

    world.generator.SpawnMutantSoldierOnSupplies();
    EXPECT_EQ(Count(world.generator, 18), 1) << "no crate ever";
    world.generator.SetSupplies({0, 3}, 1);
    world.generator.SpawnMutantSoldierOnSupplies();
    ASSERT_EQ(Count(world.generator, 18), 2);
    EXPECT_EQ(world.generator.listOfCharacterGroups.back()->currentPositionToGo, (HexPoint{0, 3}));
    // The soldier sent to the crate counts in both totals, the one sent to the base just in the
    // second.
    EXPECT_EQ(world.generator.GetNumberOfMutantsSoldierPatrollingSupplies(), 1);
    EXPECT_EQ(world.generator.GetNumberOfMutantsSoldierPatrol(), 2);
}

TEST(Spawns, ANightwalkerAppearsOnASiteAndLeapsAwayFromIt)
{
    MutantWorld world;
    world.AddSite({0, 0}, LocationKind::town);
    world.AddSite({3, 0}, LocationKind::farm);
    world.AddSite({-3, 0}, LocationKind::playerEncampment);
    world.generator.SpawnMutantNightWalkerPatrol();
    ASSERT_EQ(Count(world.generator, 14), 1);
    const CharacterObject& nightwalker = *world.generator.listOfCharacterGroups.back();
    // The town is the one site here that can be picked: the farm and the player's camp do not
    // qualify. The goal keeps the site's point although the horde itself stands one or two steps
    // off.
    EXPECT_EQ(nightwalker.currentPositionToGo, (HexPoint{0, 0}));
    EXPECT_NE(nightwalker.myPoint, (HexPoint{0, 0}));
    EXPECT_LE(HexDistance(nightwalker.myPoint, {0, 0}), 2);
    EXPECT_FALSE(world.Cell({0, 0}).IsOcupied);

    MutantWorld boxed(2);   // the town's every neighbour taken: it stays on the site
    boxed.AddSite({0, 0}, LocationKind::town);
    // With no free neighbour the leap has no first step, so the horde is kept on the site instead
    // of being dropped.
    for (HexPoint n : boxed.generator.grid->Neighbours({0, 0})) boxed.Cell(n).IsOcupied = true;
    boxed.generator.SpawnMutantNightWalkerPatrol();
    ASSERT_EQ(Count(boxed.generator, 14), 1);
    EXPECT_EQ(boxed.generator.listOfCharacterGroups.back()->myPoint, (HexPoint{0, 0}));

    MutantWorld noSite;
    noSite.AddSite({1, 0}, LocationKind::farm);
    noSite.generator.SpawnMutantNightWalkerPatrol();
    EXPECT_EQ(Count(noSite.generator, 14), 0);
}

TEST(Spawns, TheSpawnerTakesAFreeCellNearACarWithAThunderClap)
{
    MutantWorld world;
    world.generator.SpawnSuperMutantSpawner();
    EXPECT_EQ(Count(world.generator, 30), 0) << "no car";
    world.AddCar({0, 0});
    world.generator.SpawnSuperMutantSpawner();
    ASSERT_EQ(Count(world.generator, 30), 1);
    const CharacterObject& spawner = *world.generator.listOfCharacterGroups.back();
    EXPECT_LE(HexDistance(spawner.myPoint, {0, 0}), 4);
    EXPECT_TRUE(world.Cell(spawner.myPoint).IsOcupied);
    // Two calls but one clap: the first found no car and stayed silent, so the sound belongs to a
    // spawn that succeeds.
    EXPECT_EQ(world.Played(GameSound::thunderSounds), 1);

    world.generator.SpawnSuperMutantBrute();
    EXPECT_EQ(Count(world.generator, 20), 0) << "no road end";
    world.generator.listOfRoadsEnds.push_back(&world.Cell({5, -5}));
    world.generator.SpawnSuperMutantBrute();
    EXPECT_EQ(Count(world.generator, 20), 1);
}

TEST(SupplyTimer, EveryHundredTurnsACrateOfEachKindUpToTheMapsCap)
{
    struct Case {
        int turn;
        int civilianBefore, militaryBefore;
        bool option;
        int civilianAfter, militaryAfter;
    } cases[] = {
        {100, 0, 0, true, 1, 1},
        {200, 2, 1, true, 2, 2},   // map size 0: fewer than 2 of a kind
        {200, 2, 2, true, 2, 2},
        {150, 0, 0, true, 0, 0},
        {300, 0, 0, false, 0, 0},
    };
    // The two kinds are capped apart: with two civilian crates and one military, turn 200 adds
    // just the military one. Turn 150 is no multiple of 100, and at turn 300 the switched-off
    // option holds the crates back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn);
        MutantWorld world(8);
        world.manager.mapSize = 0;
        world.manager.supplyCrate = c.option;
        world.AddCar({0, 0});
        for (int i = 0; i < c.civilianBefore; ++i) world.generator.SetSupplies({-3 + i, 3}, 0);
        for (int i = 0; i < c.militaryBefore; ++i) world.generator.SetSupplies({-3 + i, 4}, 1);
        world.generator.turnCounter = c.turn;
        world.generator.CheckForSuppliesSpawn();
        EXPECT_EQ(world.generator.GetSuppliesNumber(0), c.civilianAfter);
        EXPECT_EQ(world.generator.GetSuppliesNumber(1), c.militaryAfter);
    }
}
