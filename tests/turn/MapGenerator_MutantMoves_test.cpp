// Where mutant groups go, and the hop and leap that take them there, on small hand-made
// maps. Hex distance from (0, 0): (3, 0), (3, -1) and (2, 1) are 3 away.

#include "MutantFixture.h"

#include <cmath>

namespace {

// Cells are axial pairs, and the distance between two of them is the largest of |dx|, |dy| and |dx
// + dy|: (2, 1) gives 3 through the sum, (3, -1) gives 3 through dx alone. Neighbours are E (1,
// 0), NE (0, 1), NW (-1, 1) and W (-1, 0) in that order, with SW (0, -1) and SE (1, -1) after
// them. Queued neighbour draws and the expected cells below depend on this order.
constexpr HexPoint kHere{0, 0};

// Occupies every grid neighbour of `p` but those listed.
void Surround(MutantWorld& world, HexPoint p, std::initializer_list<HexPoint> leaveFree = {})
{
    // Only the flag is set: no group stands on these cells, so they block movement without adding
    // prey. A cell in leaveFree is skipped, not freed, so one that was occupied before stays
    // occupied.
    for (HexPoint n : world.generator.grid->Neighbours(p))
        if (std::find(leaveFree.begin(), leaveFree.end(), n) == leaveFree.end()) world.Cell(n).IsOcupied = true;
}

}  // namespace

// The obstacles sit on separate cells of one world, so a failing case points to one rule. A site
// as such does not close its cell: the city at (1, 1) and the camp without walls at (0, 1) stay
// open.
TEST(ZombieAccess, FreeWalkableCellsAndCampsWithoutStandingWalls)
{
    MutantWorld world;
    world.Cell({1, 0}).IsOcupied = true;
    world.Cell({2, 0}).IsWalkable = false;
    world.AddSite({0, 1}, LocationKind::playerEncampment);
    Location& walled = world.WalledCamp({0, 2});
    Location& broken = world.WalledCamp({0, 3});
    // With its defence points at zero, (0, 3) opens to mutants, while (0, 2), built by the same
    // call, stays closed.
    broken.currentDefensePoints = 0;
    world.AddSite({1, 1}, LocationKind::city);
    struct Case {
        HexPoint p;
        bool open;
    } cases[] = {{{-1, 0}, true}, {{1, 0}, false}, {{2, 0}, false}, {{0, 1}, true},
                 {{0, 2}, false}, {{0, 3}, true},  {{1, 1}, true},  {{9, 9}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.p));
        EXPECT_EQ(world.generator.IsCellAcessibleForZombie(c.p), c.open);
    }
    (void)walled;
}

// A fresh world for each situation keeps the occupied cells and hordes of one from steering the
// next.
TEST(MigrationStep, FollowsTheRoadPicksANewGoalOnItAndSideStepsABlockedRoad)
{
    MutantWorld world;
    world.Road({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    CharacterObject& horde = world.Horde(0, kHere);
    horde.currentPositionToGo = {3, 0};
    world.generator.MoveZombieMigrationFunction(horde);
    // One call covers one road cell, even though the goal is three away. The new cell is claimed
    // and the old one released within the call, before any frame passes, so a group that decides
    // later already sees the new occupancy.
    EXPECT_EQ(horde.myPoint, (HexPoint{1, 0}));
    EXPECT_TRUE(world.Cell({1, 0}).IsOcupied);
    EXPECT_FALSE(world.Cell(kHere).IsOcupied);

    // Standing on the goal: a new goal and no step.
    MutantWorld arrived;
    arrived.Road({{0, 0}});
    // With a single road end in the list, the new goal must be (4, 0) whatever the random source
    // returns, so no draw has to be queued.
    arrived.generator.listOfRoadsEnds.push_back(&arrived.Cell({4, 0}));
    CharacterObject& there = arrived.Horde(0, kHere);
    there.currentPositionToGo = kHere;
    arrived.generator.MoveZombieMigrationFunction(there);
    EXPECT_EQ(there.myPoint, kHere);
    EXPECT_EQ(there.currentPositionToGo, (HexPoint{4, 0}));

    // The next road cell is taken: the first free cell next to both, in direction order.
    MutantWorld blocked;
    blocked.Road({{0, 0}, {1, 0}, {2, 0}});
    CharacterObject& side = blocked.Horde(0, kHere);
    side.currentPositionToGo = {2, 0};
    blocked.AddPlayer({1, 0});
    blocked.generator.MoveZombieMigrationFunction(side);
    // Two cells touch both (0, 0) and (1, 0): NE (0, 1) and SE (1, -1). Both are free here, so
    // this checks the order between them as well as the side step itself.
    EXPECT_EQ(side.myPoint, (HexPoint{0, 1})) << "NE of the horde touches (1, 0); E is the road itself";

    MutantWorld stuck;
    stuck.Road({{0, 0}, {1, 0}, {2, 0}});
    CharacterObject& waits = stuck.Horde(0, kHere);
    waits.currentPositionToGo = {2, 0};
    stuck.AddPlayer({1, 0});
    // Both side cells are taken now. The horde has to wait although other neighbours, such as W,
    // are still free: a side step must keep touching the blocked road cell.
    stuck.Cell({0, 1}).IsOcupied = stuck.Cell({1, -1}).IsOcupied = true;
    stuck.generator.MoveZombieMigrationFunction(waits);
    EXPECT_EQ(waits.myPoint, kHere);
}

TEST(MigrationStep, OffTheRoadsItRoamsTowardAPlayerOneTurnInFive)
{
    MutantWorld world;
    CharacterObject& horde = world.Horde(0, kHere);
    horde.currentPositionToGo = {4, 0};   // no road anywhere
    world.AddPlayer({3, 0});
    // Roll 0: toward the player; T is its second free neighbour, NE (3, 1), 4 away.
    world.random.QueueInts({0, 0, 1});
    world.generator.MoveZombieMigrationFunction(horde);
    EXPECT_EQ(HexDistance(horde.myPoint, kHere), 1);
    // The target T is (3, 1), 4 away from the start, so a step toward it leaves 3. Both E (1, 0)
    // and NE (0, 1) satisfy this, which is why distances are compared and not one fixed cell.
    EXPECT_EQ(HexDistance(horde.myPoint, {3, 1}), 3);

    MutantWorld roams;
    CharacterObject& other = roams.Horde(0, kHere);
    other.currentPositionToGo = {4, 0};
    roams.AddPlayer({3, 0});
    roams.random.QueueInts({1, 3});   // roll failed: the fourth free neighbour, W
    roams.generator.MoveZombieMigrationFunction(other);
    EXPECT_EQ(other.myPoint, (HexPoint{-1, 0}));
}

// The walk toward a player aims at a free cell beside that player, not at the player's own cell.
// With all neighbours of (2, 0) occupied there is nothing to aim at, and the explorer stays put
// instead of falling back to a random step.
TEST(ExplorerStep, APlayerGroupWithoutFreeNeighbourKeepsTheExplorerWaiting)
{
    MutantWorld world;
    CharacterObject& explorer = world.Horde(1, {-3, 0});
    world.AddPlayer({2, 0});
    Surround(world, {2, 0});
    world.random.QueueInts({0, 0});
    world.generator.MoveZombieExplorer(explorer);
    EXPECT_EQ(explorer.myPoint, (HexPoint{-3, 0}));
}

TEST(NoiseStep, ABlockedNoiseDrawsOnlyWithTwoFreeCellsAroundIt)
{
    MutantWorld world;
    CharacterObject& horde = world.Horde(0, {-3, 0});
    horde.hasHeardSound = true;
    horde.pointWithSound = {2, 0};
    // The player stands on the noise itself, so the horde cannot aim at that cell and has to
    // choose among the free cells around it.
    world.AddPlayer({2, 0});
    Surround(world, {2, 0}, {{3, 0}});
    world.generator.MoveZombieToHeardNoise(horde);
    EXPECT_EQ(horde.myPoint, (HexPoint{-3, 0})) << "one free cell only";

    // Freeing (2, 1) next to the already free (3, 0) brings the count to two, the smallest number
    // that draws the horde. The same call that did nothing above now moves it.
    world.Cell({2, 1}).IsOcupied = false;
    world.generator.MoveZombieToHeardNoise(horde);
    EXPECT_EQ(HexDistance(horde.myPoint, {-3, 0}), 1);
    // The noise is 5 away from (-3, 0), and E (-2, 0) is the only neighbour that is nearer, at 4.
    // The two distance checks together therefore allow that one cell.
    EXPECT_LT(HexDistance(horde.myPoint, {2, 0}), 5);
    EXPECT_TRUE(horde.hasHeardSound) << "kept until the group stands on the noise";
}

TEST(PatrolStep, PlansThroughFreeCellsButNeverStepsIntoAWalledCamp)
{
    MutantWorld world;
    world.generator.patrolMaxRange = 0;   // the centre is the only target
    // The camp cell is both the patrol's centre and right beside it, so the planned path leads
    // straight into the walls. The step itself has to refuse that cell and take the random
    // neighbour instead.
    world.WalledCamp({1, 0});
    CharacterObject& patrol = world.Horde(2, kHere);
    patrol.currentPositionToGo = {1, 0};
    world.random.QueueInts({0, 2});   // the target draw, then the random neighbour: NW
    world.generator.MoveZombieToLocationPatrol(patrol);
    EXPECT_NE(patrol.myPoint, (HexPoint{1, 0}));
    EXPECT_EQ(HexDistance(patrol.myPoint, kHere), 1);
}

// Only (1, 0) is 1 away from both the horde and the prey at (2, 0), so the two distance checks pin
// the landing cell. Starting a chase also drops a heard noise, or the horde could turn back to it
// after losing its prey.
TEST(Chase, StepsBesideThePreyAndForgetsTheNoise)
{
    MutantWorld world;
    CharacterObject& horde = world.Horde(0, kHere);
    horde.hasHeardSound = true;
    CharacterObject& prey = world.AddPlayer({2, 0});
    world.generator.MoveZombieChaseSurvivor(horde, prey);
    EXPECT_EQ(HexDistance(horde.myPoint, kHere), 1);
    EXPECT_EQ(HexDistance(horde.myPoint, prey.myPoint), 1);
    EXPECT_FALSE(horde.hasHeardSound);
}

TEST(Chase, ANightwalkerLeapsOverItsPreyOrWalksWhenTheFarSideIsFull)
{
    MutantWorld world;
    world.SetNight(true);
    CharacterObject& nightwalker = world.Horde(14, kHere);
    // Of the six cells beside (2, 0), three are 3 away from the nightwalker: (3, 0), (2, 1) and
    // (3, -1). The others are nearer: (1, 1) and (2, -1) are 2 away and (1, 0) is 1 away.
    CharacterObject& prey = world.AddPlayer({2, 0});
    // The farthest free cells beside the prey are 3 away; the first in the grid's order wins.
    EXPECT_EQ(world.generator.GetEmptyToJumpNear(kHere, {2, 0}), (HexPoint{3, -1}));
    world.generator.MoveZombieChaseSurvivor(nightwalker, prey);
    EXPECT_EQ(nightwalker.myPoint, (HexPoint{3, -1})) << "the landing cell is taken at take-off";
    EXPECT_EQ(world.Played(GameSound::jumpSound), 1);

    MutantWorld full;
    CharacterObject& walker = full.Horde(14, kHere);
    CharacterObject& target = full.AddPlayer({2, 0});
    for (HexPoint p : {HexPoint{3, -1}, HexPoint{3, 0}, HexPoint{2, 1}}) full.Cell(p).IsOcupied = true;
    // Getting the prey's own cell back means that there is no landing place. The free cells at
    // distance 2, (1, 1) and (2, -1), are not used as a second choice, so a caller must compare
    // the result with the prey's cell before it leaps.
    EXPECT_EQ(full.generator.GetEmptyToJumpNear(kHere, {2, 0}), (HexPoint{2, 0}));
    full.generator.MoveZombieChaseSurvivor(walker, target);
    EXPECT_EQ(HexDistance(walker.myPoint, kHere), 1);
    EXPECT_EQ(full.Played(GameSound::jumpSound), 0);
}

TEST(Flight, AScreamerWhoseFreeCellsAllTouchThePreyStays)
{
    MutantWorld world;
    CharacterObject& screamer = world.Horde(8, kHere);
    CharacterObject& prey = world.AddPlayer({1, 0});
    // Free: NE (0, 1) and SE (1, -1), both next to the prey.
    Surround(world, kHere, {{0, 1}, {1, -1}});
    // Both free cells are 1 away from the prey at (1, 0), so moving would gain no distance and the
    // screamer stays where it is.
    world.generator.MovieMutantAwayFromPlayer(screamer, prey);
    EXPECT_EQ(screamer.myPoint, kHere);

    world.Cell({-1, 0}).IsOcupied = false;
    world.generator.MovieMutantAwayFromPlayer(screamer, prey);
    // W (-1, 0) is 2 away from the prey. Once it is free it is chosen although NE comes earlier in
    // direction order, so the distance gained decides and not the order.
    EXPECT_EQ(screamer.myPoint, (HexPoint{-1, 0}));
}

TEST(MutantHop, MovesTheCellAtOnceAndTheFigureIn022Seconds)
{
    MutantWorld world;
    CharacterObject& horde = world.Horde(0, kHere);
    horde.hasHeardSound = true;
    horde.pointWithSound = {1, 0};
    horde.MoveZombieGroup({1, 0});
    EXPECT_EQ(horde.myPoint, (HexPoint{1, 0}));
    // The noise is dropped because the hop's destination equals pointWithSound. The flag falls
    // with the change of cell, not when the figure arrives.
    EXPECT_FALSE(horde.hasHeardSound) << "it stands on the noise";
    EXPECT_TRUE(world.Cell({1, 0}).IsOcupied);
    EXPECT_FALSE(world.Cell(kHere).IsOcupied);
    EXPECT_EQ(horde.sortingLayerNumber, world.Cell({1, 0}).myLayerOrder);
    EXPECT_GT(horde.CommonMutantChar.transform.scale.x, 0.0f) << "faces right, east";
    // This second hop starts before a single frame has passed, so the cell data must not depend on
    // the first animation having finished. The frames counted below belong to the hop back: 0.22 s
    // at 10 ms a frame makes 22.
    horde.MoveZombieGroup(kHere);
    EXPECT_LT(horde.CommonMutantChar.transform.scale.x, 0.0f) << "faces left, west";
    int frames = 0;
    // The cap of 100 frames turns a tween that never ends into a failed count instead of a test
    // that hangs.
    while (world.tweens.IsTweening(horde.figure) && frames < 100) {
        world.Step();
        ++frames;
    }
    EXPECT_EQ(frames, 22);
}

TEST(MutantHop, FreesTheOldCellOnlyWhenNobodyElseStandsThere)
{
    MutantWorld world;
    CharacterObject& horde = world.Horde(0, kHere);
    world.Horde(0, kHere);   // a second group on the same cell
    horde.MoveZombieGroup({1, 0});
    // Occupancy is one flag for the whole cell, not a count of groups. Clearing it without looking
    // for a second group would let others walk onto a cell that is still in use.
    EXPECT_TRUE(world.Cell(kHere).IsOcupied);
}

TEST(MutantHop, ANightwalkerByDayLeavesOnASiteButNeverByLeaping)
{
    MutantWorld world;   // never night
    world.AddSite({1, 0}, LocationKind::city);
    world.AddSite({-1, 0}, LocationKind::farm);
    CharacterObject& onCity = world.Horde(14, kHere);
    onCity.MoveZombieGroup({1, 0});
    // The group is removed in the course of the hop's frames, not in the call that starts it, so
    // the checks come after the movement has run out.
    world.StepWhileMoving(onCity);
    EXPECT_FALSE(onCity.isCharacterGroupActive);
    EXPECT_FALSE(world.Cell({1, 0}).IsOcupied);

    CharacterObject& onFarm = world.Horde(14, {0, 1});
    onFarm.MoveZombieGroup({-1, 1});
    world.StepWhileMoving(onFarm);
    EXPECT_TRUE(onFarm.isCharacterGroupActive);

    CharacterObject& leaper = world.Horde(14, {-2, 0});
    world.generator.turnsDurationFogOfAsh = 5;   // the hop's day test ignores the fog
    world.AddSite({-3, 0}, LocationKind::town);
    // The landing cell is a town and it is day, yet the group is still in play afterwards. Removal
    // on a site belongs to the hop, and a leap does not pass through it.
    leaper.JumpNearTheTargetCharacter({-3, 0});
    world.StepWhileMoving(leaper);
    EXPECT_TRUE(leaper.isCharacterGroupActive);
    EXPECT_EQ(leaper.myPoint, (HexPoint{-3, 0}));
}

TEST(MutantJump, TakesHalfASecondAndClearsItsGoals)
{
    MutantWorld world;
    CharacterObject& nightwalker = world.Horde(14, kHere);
    nightwalker.hasPointToGo = nightwalker.hasHeardSound = true;
    world.manager.hexPointToGo.visible = true;
    nightwalker.JumpNearTheTargetCharacter({3, 0});
    // These goals are cleared at take-off. The marker on the map has to be hidden along with
    // hasPointToGo, or it would go on showing a goal that the group no longer has.
    EXPECT_FALSE(nightwalker.hasPointToGo);
    EXPECT_FALSE(nightwalker.hasHeardSound);
    EXPECT_FALSE(world.manager.hexPointToGo.visible);
    EXPECT_EQ(world.Played(GameSound::jumpSound), 0) << "no prey beside the landing";
    int frames = 0;
    while (world.tweens.IsTweening(nightwalker.figure) && frames < 100) {
        world.Step();
        ++frames;
    }
    EXPECT_EQ(frames, 50);
    EXPECT_EQ(nightwalker.figure.position, nightwalker.FigurePositionOn({3, 0}));
}

TEST(MutantJump, StrikesThePreyBesideTheLandingOneFrameAfterTakeOff)
{
    MutantWorld world;
    CharacterObject& nightwalker = world.Horde(14, kHere);
    CharacterObject& prey = world.AddPlayer({2, 0});
    // The landing cell (3, -1) touches the prey at (2, 0), and this adjacency is what brings the
    // strike.
    nightwalker.JumpNearTheTargetCharacter({3, -1});
    // The claw's hit over the prey: its cell's place, raised.
    const Vec2 over = world.Cell(prey.myPoint).position;
    auto hitOnPrey = [&] {
        // Effects are pooled, so inactive entries from earlier use have to be skipped. The effect
        // must lie within 1 unit of the prey's x and above its cell, which keeps a hit shown
        // elsewhere from passing.
        for (const auto& e : world.generator.unnarmedHitEffectList)
            if (e->IsActive() && std::fabs(e->transform.position.x - over.x) < 1.0f && e->transform.position.y > over.y)
                return true;
        return false;
    };
    EXPECT_FALSE(hitOnPrey()) << "not in the take-off frame";
    world.Step();
    EXPECT_TRUE(hitOnPrey());
    EXPECT_TRUE(world.tweens.IsTweening(nightwalker.figure)) << "struck before the landing";
}

TEST(MutantJump, ANightwalkerThatDiesInTheAirLeavesPlayAtTheStrike)
{
    MutantWorld world;
    CharacterObject& nightwalker = world.Horde(14, kHere);
    world.AddPlayer({2, 0});
    nightwalker.JumpNearTheTargetCharacter({3, -1});
    nightwalker.listOfCharacters[0].currentHealth = 0;   // as the camp's walls would leave it
    world.Step();
    EXPECT_FALSE(nightwalker.isCharacterGroupActive);
    // The landing cell was claimed at take-off, so a group that dies before it lands has to
    // release it, or the cell would stay blocked with nobody on it.
    EXPECT_FALSE(world.Cell({3, -1}).IsOcupied);
}

TEST(MutantHop, WithoutAFreeNeighbourTheGroupHopsInPlace)
{
    MutantWorld world;
    CharacterObject& horde = world.Horde(1, kHere);
    Surround(world, kHere);
    world.random.QueueInts({1});   // the roll toward a player fails
    world.generator.MoveZombieExplorer(horde);
    EXPECT_EQ(horde.myPoint, kHere);
    // Start and destination are the same cell here. Releasing the old cell must not undo the claim
    // on the new one, so the flag has to be still set after the hop.
    EXPECT_TRUE(world.Cell(kHere).IsOcupied);
    EXPECT_TRUE(world.IsRunning(&horde, "SetMoveZombieGroup")) << "a hop in place still plays";
}
