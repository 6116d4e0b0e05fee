// The turn routine: its steps in order and in which frame, the waits, the loss guards, the
// autosave's place and the automatic turn. Frames are 10 ms, so 0.25 s is 25 frames.

#include "turn/TurnFixture.h"

#include "platform/Log.h"

#include <gtest/gtest.h>

namespace {

using TurnStep = MapGenerator::TurnStep;

// The inherited fixture keeps a log in which each reported step stands with the frame it happened
// in, and the tests read order and timing from that log. The log is fed through
// generator.onTurnStep, so a test that installs its own callback has to append to steps itself.
// Tests with a table of cases build a separate TurnFixture per case, which starts the frame count
// and the log afresh.
class NextTurn : public ::testing::Test, public TurnFixture {};

// The last frame's steps, in their order.
constexpr TurnStep kLastFrame[] = {
    TurnStep::campPanelsRefreshed, TurnStep::nextTurnButtonShown, TurnStep::hazardsRefreshed, TurnStep::weatherRolled,
    TurnStep::turnCounterGrown,    TurnStep::spawnerUpdated,      TurnStep::spawnsChecked,    TurnStep::actionPointsReset,
    TurnStep::selectedGroupRefreshed, TurnStep::objectivesRefreshed, TurnStep::electricityRefreshed,
    TurnStep::lineOfSightStarted,  TurnStep::turnEnded,
};

}  // namespace

// One player group is used on purpose: the upkeep is reported once per player group, so a second
// one would add an entry to the expected list of the press frame. The mutants only lengthen the
// wait, to 25 + 3 + 1 = 29 frames.
TEST_F(NextTurn, RunsEveryStepInOrderAndEndsAQuarterSecondPlusAFramePerGroupLater)
{
    AddPlayer({0, 0});
    AddMutant({2, 0});
    AddMutant({-2, 1});   // three active groups: the frame wait lasts 3 + 1 frames

    generator.ClickOn_NextTurn();
    // The press frame: everything up to the first wait, at once.
    const TurnStep pressFrame[] = {TurnStep::nextTurnButtonHidden, TurnStep::notificationsCleared, TurnStep::mutantTurnStarted,
                               TurnStep::playerGroupUpkept, TurnStep::locationsPassed};
    // The sizes are asserted before the loop runs, because a missing step would otherwise make it
    // read past the end of the log.
    ASSERT_EQ(steps.size(), std::size(pressFrame));
    for (std::size_t i = 0; i < std::size(pressFrame); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(steps[i].step, pressFrame[i]);
        EXPECT_EQ(steps[i].frame, 0);
    }
    EXPECT_FALSE(manager.ButtonNextTurn.shown);

    // Frame 28 is the last one of the waits. Checking it as well as frame 29 shows that the turn
    // ends neither early nor late, and that the counter grows only at the end.
    Step(28);
    EXPECT_TRUE(generator.IsTurnRunning());
    EXPECT_FALSE(manager.ButtonNextTurn.shown) << "no second turn can start during the waits";
    EXPECT_EQ(generator.turnCounter, 1);

    Step(1);   // frame 29 = 25 (0.25 s) + 4
    EXPECT_FALSE(generator.IsTurnRunning());
    ASSERT_EQ(steps.size(), std::size(pressFrame) + std::size(kLastFrame));
    for (std::size_t i = 0; i < std::size(kLastFrame); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(steps[std::size(pressFrame) + i].step, kLastFrame[i]);
        EXPECT_EQ(steps[std::size(pressFrame) + i].frame, 29);
    }
    EXPECT_TRUE(manager.ButtonNextTurn.shown);
    EXPECT_EQ(generator.turnCounter, 2);
    EXPECT_FALSE(Reported(TurnStep::standingMovesDone));
}

// The last frame is 25 + active groups + 1. Two players and three mutants give 25 + 5 + 1 = 31;
// one player with two retired groups gives 27, the same as one player alone.
TEST_F(NextTurn, FrameWaitCountsActiveGroupsOfBothSidesOnly)
{
    struct Case {
        int players, mutants, retired;
        std::int64_t lastFrame;
    };
    const Case cases[] = {
        {0, 0, 0, 26},   // no group at all: exactly one frame after the 0.25 s
        {1, 0, 0, 27},
        {2, 3, 0, 31},
        {1, 0, 2, 27},   // pooled objects do not count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.players) + " players, " + std::to_string(c.mutants) + " mutants");
        TurnFixture world;
        // x runs on through the three loops, so no two groups share a column, and each sort also
        // has its own row.
        int x = -3;
        for (int i = 0; i < c.players; ++i) world.AddPlayer({x++, 0});
        for (int i = 0; i < c.mutants; ++i) world.AddMutant({x++, 1});
        for (int i = 0; i < c.retired; ++i) world.AddPlayer({x++, -1}).isCharacterGroupActive = false;
        world.PlayTurn();
        EXPECT_EQ(world.FrameOf(TurnStep::turnEnded), c.lastFrame);
        // Retired groups are left out of the upkeep too, not only out of the wait: the count
        // matches the active players alone.
        EXPECT_EQ(world.CountOf(TurnStep::playerGroupUpkept), c.players);
    }
}

TEST_F(NextTurn, StandingMovesAreAwaitedThenAQuarterSecondBeforeTheUpkeep)
{
    CharacterObject& walker = AddPlayer({0, 0});
    // A goal kept from an earlier turn is what makes a standing move. Without it the routine would
    // go straight on to the upkeep in the press frame.
    walker.hasPointToGo = true;
    walker.currentPositionToGo = {3, 0};

    PlayTurn();
    // The moves wait one frame, then 0.25 s; the rest follows as without moves.
    EXPECT_EQ(FrameOf(TurnStep::standingMovesDone), 26);
    EXPECT_EQ(FrameOf(TurnStep::notificationsCleared), 26);
    EXPECT_EQ(FrameOf(TurnStep::playerGroupUpkept), 26);
    // The first 26 frames are one frame plus 0.25 s for the move. Then come the usual 25 frames,
    // one for the single group and one more, which makes 53.
    EXPECT_EQ(FrameOf(TurnStep::turnEnded), 26 + 25 + 2);
    // All three steps share frame 26, so the frame numbers cannot show their order and the
    // position in the log has to.
    EXPECT_LT(IndexOf(TurnStep::standingMovesDone), IndexOf(TurnStep::notificationsCleared));
}

TEST_F(NextTurn, OnlyActivePlayerGroupsWithActionPointsHaveAStandingMove)
{
    struct Case {
        const char* what;
        bool isPlayer, isActive;
        int actionPoints;
        bool expected;
    };
    const Case cases[] = {
        {"player with points", true, true, 2, true},
        {"player out of points", true, true, 0, false},
        {"retired player", true, false, 2, false},
        {"mutant", false, true, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TurnFixture world;
        CharacterObject& g = c.isPlayer ? world.AddPlayer({0, 0}) : world.AddMutant({0, 0});
        g.isCharacterGroupActive = c.isActive;
        g.actionPoints = c.actionPoints;
        // The goal is set in every case, even for the mutant, so the answer depends only on side,
        // activity and action points. Losing any one of the three is enough to get false.
        g.hasPointToGo = true;
        EXPECT_EQ(world.generator.HasPlayerSurvivorGroupWithPointToGo(world.generator.ListOfCharacterGroupPointers()),
                  c.expected);
    }
}

TEST_F(NextTurn, LightningStrikesOnOneRollInThreeWhileAThunderstormLasts)
{
    struct Case {
        int rainTurnsLeft;
        bool thunderstorm;
        int roll;
        bool struck;
    };
    // The first two rows differ only in the roll. The third keeps the winning roll 0 but has a
    // single rain turn left, which is too few, and the fourth has plenty of rain but no
    // thunderstorm.
    const Case cases[] = {{2, true, 0, true}, {2, true, 1, false}, {1, true, 0, false}, {5, false, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rainTurnsLeft) + (c.thunderstorm ? " storm" : " rain") + " roll " +
                     std::to_string(c.roll));
        TurnFixture world;
        world.AddPlayer({0, 0});
        world.generator.rainTurnsLeft = c.rainTurnsLeft;
        world.generator.rainHaveThunderstorm = c.thunderstorm;
        world.random.QueueInts({c.roll});
        world.PlayTurn();
        EXPECT_EQ(world.Reported(TurnStep::lightningStruck), c.struck);
        EXPECT_LT(world.IndexOf(TurnStep::locationsPassed), world.IndexOf(TurnStep::turnEnded));
        if (c.struck) {
            // A strike belongs to the press frame, before the first wait, so its damage is done
            // before the mutants after the first get their decisions.
            EXPECT_EQ(world.FrameOf(TurnStep::lightningStruck), 0);
        }
    }
}

TEST_F(NextTurn, ASecondPressWhileATurnRunsIsRefused)
{
    AddPlayer({0, 0});
    ScopedLogCapture log;
    generator.ClickOn_NextTurn();
    // This press comes in the same frame as the first, and the next one 10 frames into the wait.
    // The call itself has to refuse them, since calling it directly goes past the hidden button.
    generator.ClickOn_NextTurn();
    Step(10);
    generator.ClickOn_NextTurn();
    for (int i = 0; i < 100 && generator.IsTurnRunning(); ++i) Step();
    EXPECT_EQ(generator.turnCounter, 2);
    EXPECT_EQ(CountOf(TurnStep::nextTurnButtonHidden), 1);
    EXPECT_TRUE(log.Contains("already running"));
}

// The loss is raised at three points, and each must be noticed at the next guard. A loss in the
// upkeep stops the turn in frame 0; one after the locations is seen when the 0.25 s are over, in
// frame 25; one from the hazards is seen within the last frame, 25 + 1 + 1 = 27, before the
// counter grows.
TEST_F(NextTurn, ALossStopsTheRoutineAndNothingAfterItGrowsTheCounterOrSaves)
{
    // The turn would autosave: 24 -> 25 with the 25-turn interval.
    struct Case {
        const char* when;
        TurnStep lossAt;
        std::int64_t stopFrame;
    };
    const Case cases[] = {
        {"a member dies in the upkeep", TurnStep::playerGroupUpkept, 0},
        {"a mutant kills the last group during the waits", TurnStep::locationsPassed, 25},
        {"a fire kills it at the turn's end", TurnStep::hazardsRefreshed, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        TurnFixture world;
        world.AddPlayer({0, 0});
        world.generator.turnCounter = 24;
        world.manager.autoSave = 2;
        // This callback replaces the fixture's own, so it has to write the log as well, or FrameOf
        // and Reported would find nothing. The step is logged before the loss is set.
        world.generator.onTurnStep = [&world, lossAt = c.lossAt](TurnStep s) {
            world.steps.push_back({s, world.clock.FrameCount()});
            if (s == lossAt) world.manager.isLose = true;
        };
        world.PlayTurn();
        EXPECT_FALSE(world.generator.IsTurnRunning());
        EXPECT_EQ(world.FrameOf(TurnStep::stoppedByLoss), c.stopFrame);
        EXPECT_EQ(world.generator.turnCounter, 24);
        EXPECT_FALSE(world.Reported(TurnStep::turnCounterGrown));
        EXPECT_FALSE(world.Reported(TurnStep::autoSaved));
        EXPECT_FALSE(world.Reported(TurnStep::turnEnded));
    }
}

TEST_F(NextTurn, ALostGameStartsNoTurnAndNeverCountsAsOutOfActionPoints)
{
    AddPlayer({0, 0}).actionPoints = 0;
    EXPECT_TRUE(generator.AllPlayerGroupsOutOfActionPoints());
    manager.isLose = true;
    // The group still has no action points, so only the loss can turn the answer to false.
    // Otherwise the automatic turn could start a turn in a game that is over.
    EXPECT_FALSE(generator.AllPlayerGroupsOutOfActionPoints());
    ScopedLogCapture log;
    generator.ClickOn_NextTurn();
    EXPECT_FALSE(generator.IsTurnRunning());
    // The log must be empty, which means that the refusal comes before the first step and the
    // next-turn button is not even hidden.
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(log.Contains("game is over"));
}

TEST_F(NextTurn, AutosaveIsTheLastStepAfterActionPointsAndSpawns)
{
    CharacterObject& group = AddPlayer({0, 0});
    group.actionPoints = 0;
    manager.autoSave = 2;
    generator.turnCounter = 24;
    bool savingShownAtSave = false;
    // No real group has -1 points, so the 2 expected below also proves that the callback ran at
    // the save. The group starts the turn with 0, and a save made before the reset would have
    // stored that.
    int actionPointsAtSave = -1;
    generator.onTurnStep = [&](TurnStep s) {
        steps.push_back({s, clock.FrameCount()});
        if (s != TurnStep::autoSaved) return;
        savingShownAtSave = manager.SavingTextDisplay.shown;
        actionPointsAtSave = group.actionPoints;
    };
    PlayTurn();
    ASSERT_TRUE(Reported(TurnStep::autoSaved));
    EXPECT_GT(IndexOf(TurnStep::autoSaved), IndexOf(TurnStep::actionPointsReset));
    EXPECT_GT(IndexOf(TurnStep::autoSaved), IndexOf(TurnStep::spawnsChecked));
    EXPECT_GT(IndexOf(TurnStep::autoSaved), IndexOf(TurnStep::lineOfSightStarted));
    // Only the report of the turn's end may follow the save. Any step placed between them would
    // change the game after it was written, and a loaded game would lack that change.
    EXPECT_EQ(IndexOf(TurnStep::autoSaved) + 1, IndexOf(TurnStep::turnEnded));
    EXPECT_FALSE(savingShownAtSave) << "the save hides the saving display when it is done";
    EXPECT_EQ(actionPointsAtSave, 2) << "a game loaded from the autosave starts with full action points";

    // The next turn (26) is no multiple of 25.
    steps.clear();
    PlayTurn();
    EXPECT_FALSE(Reported(TurnStep::autoSaved));
    EXPECT_EQ(generator.turnCounter, 26);
}

// Only the first row meets all the conditions, and each other row breaks exactly one of them. A
// running turn is represented by the hidden button alone, because that is what the check looks at;
// no turn is really under way in that row.
TEST_F(NextTurn, AutomaticTurnEndsTheTurnWhenNothingIsLeftToDo)
{
    struct Case {
        const char* what;
        bool option;
        int actionPoints;
        bool typingName;
        bool buttonShown;
        bool turnStarts;
    };
    const Case cases[] = {
        {"all out of points", true, 0, false, true, true},
        {"option off", false, 0, false, true, false},
        {"points left", true, 1, false, true, false},
        {"a name is being typed", true, 0, true, true, false},
        {"a turn already runs", true, 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TurnFixture world;
        CharacterObject& group = world.AddPlayer({0, 0});
        group.actionPoints = c.actionPoints;
        world.manager.canPassTurnByAutoTurn = c.option;
        world.manager.isNameEditing = c.typingName;
        world.manager.ButtonNextTurn.shown = c.buttonShown;
        group.CheckForAutoTurn();
        // The delay of 0.15 s is 15 frames, so the check after 14 frames must still find no turn
        // and the one after the next frame must find it.
        world.Step(14);
        EXPECT_FALSE(world.generator.IsTurnRunning()) << "0.15 s have not passed";
        world.Step(1);
        EXPECT_EQ(world.generator.IsTurnRunning(), c.turnStarts);
        // FrameOf gives -1 for a step that was never reported, so the rows without a turn also
        // confirm that the button was not touched.
        EXPECT_EQ(world.FrameOf(TurnStep::nextTurnButtonHidden), c.turnStarts ? 15 : -1);
    }
}

// Here the loss comes from the game's own rules and not from a flag set by a test: hunger at 0
// takes the last point of health in the upkeep, the empty group leaves play, and with no other
// group the game is lost.
TEST_F(NextTurn, TheLastSurvivorStarvingEndsTheGameAndTheTurnWithoutASave)
{
    manager.gameDifficulty = 1;
    manager.autoSave = 2;
    generator.turnCounter = 24;
    CharacterObject& group = AddPlayer({0, 0});
    group.listOfCharacters[0].currentHealth = 1;
    group.listOfCharacters[0].currentHunger = 0;
    PlayTurn();
    EXPECT_TRUE(manager.isLose);
    // The counter would have gone from 24 to 25, a turn that saves. Stopping in frame 0 keeps the
    // lost game from being written over the last autosave.
    EXPECT_FALSE(group.isCharacterGroupActive);
    EXPECT_EQ(FrameOf(TurnStep::stoppedByLoss), 0);
    EXPECT_EQ(generator.turnCounter, 24);
    EXPECT_FALSE(Reported(TurnStep::autoSaved));
    // The button is shown again only among the steps of the last frame, which a lost turn never
    // reaches, so it stays hidden.
    EXPECT_FALSE(manager.ButtonNextTurn.shown);
}
