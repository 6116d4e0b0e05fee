// A new map: BuildGrid's results with the later generators empty, the ground decoration
// and forest seeding rules, the first player group.

#include "WorldFixture.h"

#include "records/Item.h"

#include <set>

namespace {

// A controller and an empty generator, as the scene has them before a new game.
struct NewGame {
    // Members are constructed in this order, and manager and generator take the three services as
    // constructor arguments, so the services must stay above them.
    ScriptedRandom random{11};
    TweenService tweens;
    RoutineRunner routines;
    GameManager manager{tweens, random};
    MapGenerator generator{random, routines, tweens};

    // Controller and generator are linked in both directions, but no map is built here, so a test
    // can read the state before and after its own BuildGrid call. With the day and night cycle
    // off, no turn counts as night, which keeps the sight radius at its daytime value.
    explicit NewGame(int mapSize, int difficulty = 1)
    {
        manager.generator = &generator;
        generator.manager = &manager;
        manager.mapSize = mapSize;
        manager.gameDifficulty = difficulty;
        manager.dayNightCycle = false;
    }
};

}  // namespace

TEST(BuildGrid, StandardMapGetsItsSizeAndTheFirstGroupOnTheCentreCell)
{
    NewGame game(1);
    game.generator.BuildGrid();
    MapGenerator& g = game.generator;
    // With w = 30 the hexagon has 3*30*29+1 = 2611 cells, so the centre is number 2611/2 = 1305
    // and the border has 6*29 = 174 cells.
    ASSERT_EQ(g.CellCount(), 2611);
    EXPECT_EQ(g.mapWidth, 30);
    EXPECT_EQ(g.mimDistanceFromLocationsOnSpawn, 5);
    EXPECT_EQ(g.allMapCellsSaveFormat.size(), 2611u);
    EXPECT_EQ(g.allEndPointsLocationNumbers.size(), 174u);

    // The first group comes first; the first mutant spawns follow it.
    ASSERT_GE(g.listOfCharacterGroups.size(), 1u);
    // The mutant groups share listOfCharacterGroups, so the list size only has a lower bound,
    // while the count of player groups must be exact.
    EXPECT_EQ(g.GetTotalNumberOfPlayerGroups(), 1);
    const CharacterObject& group = *g.listOfCharacterGroups.front();
    const WalkableCell& centre = *g.CellNumber(1305);
    EXPECT_EQ(group.myPoint, (HexPoint{0, 0}));
    EXPECT_TRUE(centre.IsOcupied);
    EXPECT_TRUE(group.isCharacterGroupActive);
    EXPECT_TRUE(group.IsControllable);
    EXPECT_TRUE(group.IsPlayerGroup());
    EXPECT_EQ(group.actionPoints, 2);
    EXPECT_EQ(group.sortingLayerNumber, centre.myLayerOrder);
    EXPECT_EQ(group.figure.position, centre.position + g.characterVecCompensator);
    EXPECT_EQ(group.listOfCharacters.size(), 5u);   // normal difficulty

    // The start kit: 50 rounds, then 13 single items.
    ASSERT_EQ(group.inventory.size(), 14u);
    EXPECT_EQ(group.inventory.front().itemID, 100);
    EXPECT_EQ(group.inventory.front().quantity, 50);
    EXPECT_EQ(group.inventory[1].itemID, 200);
    EXPECT_EQ(group.inventory.back().itemID, 710);

    // Sight lifted the fog around the centre, and only there.
    int lifted = 0;
    // Each cell is checked both ways: fog must be lifting within two steps of the centre and must
    // be untouched beyond that.
    for (auto& cell : g.cells) {
        const bool near = HexDistance(cell->myPoint, {0, 0}) <= 2;
        EXPECT_EQ(cell->fogHex.IsRemovalStarted(), near) << ToString(cell->myPoint);
        lifted += near ? 1 : 0;
    }
    // A radius of 2 covers the centre, 6 cells at distance 1 and 12 at distance 2, so 1+6+12 = 19.
    // This also proves that the loop above met the whole disc.
    EXPECT_EQ(lifted, 19);
    EXPECT_TRUE(centre.IsInSight());
}

TEST(BuildGrid, EasyGamesStartWithSixSurvivorsOfDistinctIds)
{
    NewGame game(0, 0);
    game.generator.BuildGrid();
    EXPECT_EQ(game.generator.CellCount(), 1801);
    const CharacterObject& group = *game.generator.listOfCharacterGroups.front();
    ASSERT_EQ(group.listOfCharacters.size(), 6u);
    std::set<int> ids;
    for (const CharacterStats& member : group.listOfCharacters) {
        ids.insert(member.characterID);
        EXPECT_GT(member.currentHealth, 0);
    }
    // The set drops repeated ids, so six entries for six members mean that no two share one.
    EXPECT_EQ(ids.size(), 6u);
}

TEST(BuildGrid, UnknownMapSizePlaysTheStandardMapAndASecondBuildIsRefused)
{
    // Size 7 has no row of its own and falls back to the standard width of 30, hence the 2611
    // cells below.
    NewGame game(7);
    game.generator.BuildGrid();
    EXPECT_EQ(game.generator.CellCount(), 2611);
    const std::size_t groups = game.generator.listOfCharacterGroups.size();
    // Capturing starts after the first build, so the message found must come from the second call.
    ScopedLogCapture log;
    game.generator.BuildGrid();
    EXPECT_TRUE(log.Contains("already built"));
    EXPECT_EQ(game.generator.listOfCharacterGroups.size(), groups);
}

TEST(GroundDecoration, GroundSpriteThenDeformationOneInFourThenVegetationOneInFive)
{
    // A hexagon of side 1 has a single cell, so the queued numbers cover one whole pass of the
    // generator.
    WorldFixture world(1);
    MapGenerator& g = world.generator;
    g.groundSprites = {30, 31, 32};
    g.deformationSprites = {40, 41, 42, 43, 44};
    // Only the last of the 18 slots differs from 0, so seeing 77 later proves that the draw of 17
    // reached index 17.
    g.vegetationSprites.assign(18, 0);
    g.vegetationSprites[17] = 77;
    WalkableCell& cell = *g.CellNumber(0);

    world.random.QueueInts({2, 0, 4, 1});   // ground 2; deformation yes, sprite 4; no vegetation
    g.GenerateTerrainVisualStuff();
    EXPECT_EQ(cell.groundSprite.sprite, 32);
    EXPECT_TRUE(cell.groundDeformation.visible);
    EXPECT_EQ(cell.groundDeformation.sprite, 44);
    EXPECT_FALSE(cell.groundVegetation.visible);

    // A failed deformation draw is not followed by a sprite draw, so the third number already
    // decides the vegetation. The same cell is decorated again, so the deformation shown by the
    // first pass must also be hidden.
    world.random.QueueInts({0, 3, 0, 17});   // no deformation; vegetation yes, sprite 17
    g.GenerateTerrainVisualStuff();
    EXPECT_EQ(cell.groundSprite.sprite, 30);
    EXPECT_FALSE(cell.groundDeformation.visible);
    EXPECT_TRUE(cell.groundVegetation.visible);
    EXPECT_EQ(cell.groundVegetation.sprite, 77);
    EXPECT_EQ(world.random.IntsLeft(), 0u);
}

TEST(ForestSeeds, SmallMapDrawsOneHundredFiftyOnePointsAndDropsRepeats)
{
    // The hexagon has only 19 cells, while mapSize 0 still selects the small map's number of seed
    // points. The two settings are independent here.
    WorldFixture world(3);
    world.manager.mapSize = 0;
    MapGenerator& g = world.generator;
    // Cell 5 is the third cell of row 1, at (1,-1), one step from the centre. It therefore has all
    // six neighbours, which use up the six failing draws queued last.
    const int seedCell = 5;
    for (int i = 0; i < 151; ++i) world.random.QueueInts({seedCell});
    world.random.QueueInts({0, 0, 0, 0, 0, 0});   // the seed's two trees
    world.random.QueueInts({1, 1, 1, 1, 1, 1});   // its neighbours all fail to grow
    g.GenerateForest();
    EXPECT_EQ(world.random.IntsLeft(), 0u);
    int forests = 0;
    for (auto& cell : g.cells) forests += cell->IsForest() ? 1 : 0;
    // One forest shows both that 151 hits on the same cell made one seed and that no neighbour
    // grew.
    EXPECT_EQ(forests, 1);
    EXPECT_TRUE(g.CellNumber(seedCell)->IsForest());
}

TEST(SightRadius, TheGroupsRadiusFollowsCampNightBinocularsAndMutations)
{
    struct Case {
        const char* what;
        bool inCampWithTower, night, binoculars, goggles;
        int loneMutationPerk;   // 0: two plain members
        int expected;
    };
    // The plain radius is 2. A tower or binoculars add 1, night takes 1 away, and goggles win that
    // back. A lone member with perk 102 sees 1 by day and 3 at night, and one with perk 103 sees 0
    // even with a tower and binoculars.
    const Case cases[] = {
    //   what                        camp   night  binoc  goggles perk  radius
        {"plain day",                false, false, false, false,  0,    2},
        {"camp with a tower",        true,  false, false, false,  0,    3},
        {"binoculars",               false, false, true,  false,  0,    3},
        {"night",                    false, true,  false, false,  0,    1},
        {"night with goggles",       false, true,  false, true,   0,    2},
        {"lone night eyes by day",   false, false, false, false,  102,  1},
        {"lone night eyes at night", false, true,  false, false,  102,  3},
        {"lone blind",               true,  false, true,  false,  103,  0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorldFixture world;
        world.manager.dayNightCycle = true;
        // Turn 50 lies between the night turns 48 and 59 of the next test, and turn 10 between the
        // day turns 1 and 42. The cycle has to be on, or turn 50 would count as day too.
        world.generator.turnCounter = c.night ? 50 : 10;
        CharacterObject& group = world.AddPlayer({0, 0}, c.loneMutationPerk ? 1 : 2);
        if (c.loneMutationPerk) group.listOfCharacters.front().perks.push_back(c.loneMutationPerk);
        // The gear goes to the last member, so in a group of two the radius must take in more than
        // the first member's equipment.
        if (c.binoculars) group.listOfCharacters.back().EquipmentAcessoryItem1.emplace(600);
        if (c.goggles) group.listOfCharacters.back().EquipmentAcessoryItem2.emplace(602);
        if (c.inCampWithTower) {
            Location& camp = world.AddSite({0, 0}, LocationKind::playerEncampment);
            camp.SetHasThisBuilding(static_cast<int>(BuildingKind::watchTower), true);
        }
        EXPECT_EQ(group.GetPlayerLineOfSight(), c.expected);
    }
}

TEST(DayAndNight, NightsByTheTurnNumber)
{
    WorldFixture world;
    world.manager.dayNightCycle = true;
    // The pairs stand on both sides of each change: 42/43 and 91/92 into night, 59/60 and 107/108
    // back into day.
    const std::pair<int, bool> turns[] = {{1, false}, {42, false}, {43, true}, {47, true}, {48, true},
                                          {59, true}, {60, false}, {91, false}, {92, true}, {107, true}, {108, false}};
    for (auto [turn, night] : turns) {
        SCOPED_TRACE(turn);
        world.generator.turnCounter = turn;
        EXPECT_EQ(world.manager.IsNightTime(), night);
    }
    world.manager.dayNightCycle = false;
    world.generator.turnCounter = 50;
    EXPECT_FALSE(world.manager.IsNightTime());
}

TEST(SurvivorIds, FreeIdsSkipMembersOfActivePlayerGroupsOnly)
{
    WorldFixture world;
    // The group starts with no members, so the loop below alone decides which ids are taken.
    CharacterObject& group = world.AddPlayer({0, 0}, 0);
    for (int id = 0; id < 40; ++id) {
        if (id == 17) continue;
        CharacterStats member;
        member.characterID = id;
        group.listOfCharacters.push_back(member);
    }
    CharacterObject& mutant = world.AddMutant({1, 0});
    mutant.listOfCharacters.front().characterID = 17;   // a horde record does not hold an id
    // With 0 to 39 taken except 17, a single answer is left whatever is drawn. The call is
    // repeated so that one lucky draw cannot pass the test.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(world.manager.GeneratePossiblePlayerCharacterID(), 17);
    group.listOfCharacters.emplace_back().characterID = 17;
    // Once 17 is taken as well, -1 reports that no id is free.
    EXPECT_EQ(world.manager.GeneratePossiblePlayerCharacterID(), -1);
    // An inactive group no longer holds its ids, so the same full member list stops blocking them.
    group.isCharacterGroupActive = false;
    EXPECT_NE(world.manager.GeneratePossiblePlayerCharacterID(), -1);
}
