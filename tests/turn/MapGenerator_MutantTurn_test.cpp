// The mutant turn: one decision per group and frame, and what each kind does by its
// behaviour when a survivor group stands next to it, is in sight, or nothing is.

#include "MutantFixture.h"

#include <string>

using Action = MapGenerator::MutantAction;

namespace {

// The three survivor places lie on one straight line east of the horde at distances 1, 2 and 3. A
// survivor at distance 1 is a neighbour; at 2 it is within sight of the common kinds; at 3 only
// the nightwalker row below still expects a chase.
constexpr HexPoint kHere{0, 0};
constexpr HexPoint kNext{1, 0};      // E of kHere
constexpr HexPoint kTwoAway{2, 0};
constexpr HexPoint kThreeAway{3, 0};

enum class Where { adjacent, twoAway, threeAway, nowhere };

HexPoint PlaceOf(Where where)
{
    switch (where) {
    case Where::adjacent: return kNext;
    case Where::twoAway: return kTwoAway;
    case Where::threeAway: return kThreeAway;
    // The decision table adds no player for nowhere, so this cell is only a return value that the
    // compiler needs and not a place where anyone is put.
    default: return {-5, 0};
    }
}

}  // namespace

// A code splits by division: 14 / 4 is kind 3 with remainder 2, a nightwalker on patrol, and 21 is
// kind 5 with remainder 1, a brute explorer. The choice tries neighbours first, then survivors in
// sight, then a heard noise, and last the step of the slot. A kind with no answer to a neighbour
// goes on to sight, as codes 13 and 16 show, while the attacker slot and the spawner do nothing
// even with a survivor beside them.
TEST(MutantDecision, EachKindActsByItsBehaviourOnWhatItFinds)
{
    // Codes: kind x 4 + slot (0 migration, 1 explorer, 2 patrol, 3 attacker).
    struct Case {
        const char* what;
        int code;
        Where survivor;
        bool heard;
        Action expected;
    };
    const Case cases[] = {
        {"common patrol, adjacent", 2, Where::adjacent, false, Action::claw},
        {"common explorer, seen", 1, Where::twoAway, false, Action::chase},
        {"common migration, three away: unseen", 0, Where::threeAway, false, Action::migrationStep},
        {"common explorer, nothing, heard", 1, Where::nowhere, true, Action::walkToNoise},
        {"common patrol, nothing", 2, Where::nowhere, false, Action::patrolStep},
        {"common explorer, nothing", 1, Where::nowhere, false, Action::explorerStep},
        {"fat migration, adjacent", 4, Where::adjacent, false, Action::bile},
        {"fat patrol, seen", 6, Where::twoAway, false, Action::chase},
        {"screamer explorer, adjacent", 9, Where::adjacent, false, Action::flee},
        {"screamer migration, seen", 8, Where::twoAway, false, Action::scream},
        {"nightwalker patrol by night, adjacent", 14, Where::adjacent, false, Action::claw},
        {"nightwalker explorer, adjacent: goes on to sight", 13, Where::adjacent, false, Action::chase},
        {"nightwalker patrol sees three far", 14, Where::threeAway, false, Action::chase},
        {"soldier patrol, adjacent", 18, Where::adjacent, false, Action::closeShot},
        {"soldier migration, adjacent: goes on to sight", 16, Where::adjacent, false, Action::chase},
        {"soldier patrol, seen", 18, Where::twoAway, false, Action::shotAtRange},
        {"soldier explorer, seen", 17, Where::twoAway, false, Action::chase},
        {"brute explorer, adjacent", 21, Where::adjacent, false, Action::bruteStrike},
        {"common attacker, adjacent", 3, Where::adjacent, false, Action::none},
        {"spawner, adjacent", 30, Where::adjacent, false, Action::none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MutantWorld world;
        // Night is set for all rows because a nightwalker on patrol would otherwise head for its
        // patrol centre and ignore the survivor. The later test of the nightwalker by day covers
        // that branch.
        world.SetNight(true);
        CharacterObject& horde = world.Horde(c.code, kHere);
        horde.hasHeardSound = c.heard;
        // The place of the noise is filled in even for rows where nothing was heard. Only the flag
        // may lead to walkToNoise; a stored point alone must not.
        horde.pointWithSound = {-3, 0};
        CharacterObject* survivor = c.survivor == Where::nowhere ? nullptr : &world.AddPlayer(PlaceOf(c.survivor));
        const MapGenerator::MutantChoice choice = world.generator.ChooseMutantAction(horde);
        EXPECT_EQ(choice.action, c.expected);
        // The actions that concern no survivor must return a null target even when one is near:
        // the attacker with code 3 has a player at (1, 0) and still gets none and null. Code that
        // uses the choice can thus tell from the target whether a survivor is involved.
        const bool actsOnSurvivor = c.expected != Action::none && c.expected != Action::walkToNoise &&
                                    c.expected != Action::patrolStep && c.expected != Action::explorerStep &&
                                    c.expected != Action::migrationStep;
        EXPECT_EQ(choice.target, actsOnSurvivor ? survivor : nullptr);
    }
}

TEST(MutantDecision, BruteThrowsOnlyAtRangeAndOnHalfTheRolls)
{
    MutantWorld world;
    CharacterObject& brute = world.Horde(20, kHere);
    CharacterObject& far = world.AddPlayer(kTwoAway);
    // The roll comes up only once a survivor is seen at range: 0 throws the rock and 1 chases. The
    // brute, its prey and their places are the same in both calls, so the draw alone makes the
    // difference.
    world.random.QueueInts({0});
    EXPECT_EQ(world.generator.ChooseMutantAction(brute).action, Action::rockThrow);
    world.random.QueueInts({1});
    EXPECT_EQ(world.generator.ChooseMutantAction(brute).action, Action::chase);

    // The survivor is moved by hand, so its old cell has to be released here as well. The new cell
    // is not marked occupied, yet the strike is still expected: the decision finds its prey by the
    // group's myPoint and not by the cell's flag.
    world.generator.CellAt(kTwoAway)->IsOcupied = false;
    far.myPoint = kNext;
    // The number of draws is compared because a needless roll would leave the action unchanged but
    // use up a value that a later decision was meant to get.
    const std::size_t drawsBefore = world.random.draws.size();
    EXPECT_EQ(world.generator.ChooseMutantAction(brute).action, Action::bruteStrike);
    EXPECT_EQ(world.random.draws.size(), drawsBefore) << "a brute next to its prey rolls nothing";
}

TEST(MutantDecision, ForestsHideSurvivorsButNotFromANeighbour)
{
    MutantWorld world;
    CharacterObject& horde = world.Horde(2, kHere);
    CharacterObject& hidden = world.AddPlayer(kTwoAway);
    world.Forest(kTwoAway);
    EXPECT_EQ(world.generator.ChooseMutantAction(horde).action, Action::patrolStep) << "in a forest two away";

    // The forest moves from the survivor's cell to (1, 0), the cell between the two groups. Cover
    // on the way blocks sight just as cover on the survivor's own cell does.
    world.Cell(kTwoAway).SetForestOut();
    world.Forest(kNext);
    EXPECT_EQ(world.generator.ChooseMutantAction(horde).action, Action::patrolStep) << "behind a forest";

    world.Cell(kTwoAway).IsOcupied = false;
    hidden.myPoint = kNext;   // now in the forest next to the horde
    const MapGenerator::MutantChoice choice = world.generator.ChooseMutantAction(horde);
    // The survivor's own cell is a forest again, but at distance 1 that no longer matters, because
    // neighbours are looked up before the test of sight.
    EXPECT_EQ(choice.action, Action::claw);
    EXPECT_EQ(choice.target, &hidden);
}

TEST(MutantDecision, NeighboursAreTriedEastFirstAndNpcGroupsCountAsSurvivors)
{
    MutantWorld world;
    CharacterObject& horde = world.Horde(0, kHere);
    CharacterObject& west = world.AddPlayer({-1, 0});
    CharacterObject& southWest = world.Npc({0, -1});
    EXPECT_EQ(world.generator.ChooseMutantAction(horde).target, &west) << "W comes before SW";
    CharacterObject& northEast = world.Npc({0, 1});
    // The first check alone would also fit a search in order of creation, since the west group was
    // added before the south-west one. The north-east group is added last and still wins, so
    // direction is what decides.
    EXPECT_EQ(world.generator.ChooseMutantAction(horde).target, &northEast) << "NE comes before W";
    (void)southWest;
}

TEST(MutantDecision, NightwalkerPatrolByDayWalksHomeUnlessAshHidesTheSun)
{
    MutantWorld world;   // no day-and-night cycle: never night
    CharacterObject& nightwalker = world.Horde(14, kHere);
    world.AddPlayer(kNext);
    // The player stands right beside the nightwalker and is still ignored: by day the way back to
    // the patrol centre comes before any search for survivors.
    EXPECT_EQ(world.generator.ChooseMutantAction(nightwalker).action, Action::stepBackToPatrolCentre);
    world.generator.turnsDurationFogOfAsh = 1;
    EXPECT_EQ(world.generator.ChooseMutantAction(nightwalker).action, Action::claw);
    // The fog is set back to 0 before night falls, so the last claw can only come from the night.
    // Either condition is enough by itself.
    world.generator.turnsDurationFogOfAsh = 0;
    world.SetNight(true);
    EXPECT_EQ(world.generator.ChooseMutantAction(nightwalker).action, Action::claw);
}

TEST(MutantTurn, OneGroupDecidesPerFrameTheFirstAtOnce)
{
    MutantWorld world;
    CharacterObject& first = world.Horde(1, {-2, 0});
    CharacterObject& second = world.Horde(1, {2, 0});
    CharacterObject& empty = world.Horde(1, {0, 2});
    empty.listOfCharacters.clear();   // a group without records does not act
    // The flag is raised by hand so that the test can watch it fall. It drops when the group has
    // had its decision, which here is one frame earlier for the first group than for the second.
    first.canAction = second.canAction = true;
    world.random.QueueInts({1, 0});   // first: no roll toward a player, its first free neighbour

    world.generator.DoNPCTurn();
    EXPECT_NE(first.myPoint, (HexPoint{-2, 0})) << "moved in the frame of DoNPCTurn";
    EXPECT_FALSE(first.canAction);
    EXPECT_EQ(second.myPoint, (HexPoint{2, 0}));
    EXPECT_TRUE(second.canAction);

    world.Step();
    // The queued values are used up by the first group, so the second one's direction is not
    // known. The check only asks that it has moved.
    EXPECT_NE(second.myPoint, (HexPoint{2, 0}));
    EXPECT_TRUE(world.IsRunning(&world.generator, "CheckForNPCActions"));
    // The group without records is passed over in this frame, and the walk ends. Its unchanged
    // place at the end shows that being in the list is not enough to get a turn.
    world.Step();
    EXPECT_FALSE(world.IsRunning(&world.generator, "CheckForNPCActions"));
    EXPECT_EQ(empty.myPoint, (HexPoint{0, 2}));
}

TEST(MutantTurn, WithoutMutantsTheWalkEndsAtOnce)
{
    MutantWorld world;
    world.AddPlayer(kHere);
    world.generator.DoNPCTurn();
    // There is no Step before this check: a turn without mutants has to finish inside DoNPCTurn
    // and must not leave a routine waiting for the next frame.
    EXPECT_FALSE(world.IsRunning(&world.generator, "CheckForNPCActions"));
}

TEST(MutantTurn, AGroupThatLeftPlayOrWasHandedOutAgainHasNoTurnLeft)
{
    MutantWorld world;
    CharacterObject& first = world.Horde(1, {-2, 0});
    CharacterObject& killed = world.Horde(1, {2, 0});
    CharacterObject& reused = world.Horde(1, {0, 2});
    // This call already handles the first group, so the other two are still due when they leave
    // play below.
    world.generator.DoNPCTurn();

    // Mid-turn: one horde dies, another leaves and its object is handed out as a new horde.
    killed.DeSpawnCharacter();
    reused.DeSpawnCharacter();
    // The added record makes the dead group look fit to act if only its list is checked. The walk
    // has to look at whether the group is still in play as well.
    killed.listOfCharacters.push_back(CharacterStats{});   // still "has a record", but out of play
    CharacterObject& again = world.generator.CreateCharacterGroupOrReUseAndReturn();
    // The pool may hand out either of the two retired objects, and both cases serve the test: the
    // object returned had a turn coming in its earlier life.
    ASSERT_TRUE(&again == &killed || &again == &reused);
    again.CreateZombieGroup(1);
    again.myPoint = {0, -3};
    world.Cell({0, -3}).IsOcupied = true;
    again.canAction = true;

    // Three frames are more than the two groups left in the walk could use, so a group still
    // unmoved now was skipped and not merely late. A test for the same object being active would
    // not do, because the reused one is active again.
    world.Step(3);
    EXPECT_EQ(again.myPoint, (HexPoint{0, -3})) << "the new life acts from the next turn on";
    EXPECT_TRUE(again.canAction);
    (void)first;
}

TEST(MutantTurn, TheTurnLetsEveryHordeMoveAndItsEndBringsTheWaves)
{
    MutantWorld world(8);
    world.manager.autoSave = 0;
    world.AddPlayer({0, 0});
    // Both hordes start 6 away from the player at (0, 0), too far to see it, so they make the
    // ordinary steps of their slots and not a chase.
    CharacterObject& explorer = world.Horde(1, {-6, 3});
    CharacterObject& patrol = world.Horde(2, {6, -3});
    patrol.currentPositionToGo = {6, -1};
    world.generator.listOfRoadsEnds.push_back(&world.Cell({-7, 0}));
    world.generator.turnCounter = 150;   // after it: turn 151, in the first band of waves

    world.generator.ClickOn_NextTurn();
    // The limit of 500 frames stops the loop if the turn never finishes, and the assertion after
    // it reports that case before any place is compared.
    for (int i = 0; i < 500 && world.generator.IsTurnRunning(); ++i) world.Step();
    ASSERT_FALSE(world.generator.IsTurnRunning());
    EXPECT_NE(explorer.myPoint, (HexPoint{-6, 3}));
    EXPECT_EQ(HexDistance(explorer.myPoint, {-6, 3}), 1);
    // A patrol may stay where it is or take one step, depending on the target it draws, so only
    // the upper bound is fixed. The explorer has free cells around it and must move exactly one.
    EXPECT_LE(HexDistance(patrol.myPoint, {6, -3}), 1);
    int migrants = 0;
    for (const auto& group : world.generator.listOfCharacterGroups)
        migrants += group->isCharacterGroupActive && group->IsMutantGroup() && group->typeOfZombieGroupValue == 0 ? 1 : 0;
    // The hordes placed above have slots 1 and 2, so an active mutant group with slot 0 can only
    // have come in during this turn. One listed road end is enough for it to enter by.
    EXPECT_EQ(migrants, 1) << "the wave's migration horde came in by the road end";
}
