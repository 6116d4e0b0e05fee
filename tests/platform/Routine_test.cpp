/*
 * These tests run coroutines on a RoutineRunner against a FrameClock that is moved by hand, and
 * check in which frame each step happens. Start runs a routine up to its first wait; after that
 * each frame is a clock advance followed by one Tick, which resumes the routines whose waits are
 * over. Routines write their steps into a Trace stamped with the frame number, and FrameGuard
 * flags show when a coroutine frame is freed. Together they cover wait timing, awaited children,
 * stopping from outside and from within, exceptions and bad input.
 */
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/RoutineRunner.h"
#include "platform/Transform.h"
#include "platform/Tween.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

// Routines take everything by value; the pointers below point at test-owned state that
// outlives the runner's use of it.

namespace {

// Clears *alive when the routine frame holding it is destroyed.
struct FrameGuard {
    // The flag must outlive the coroutine frame, because the destructor writes to it.
    bool* alive;
    explicit FrameGuard(bool* a) : alive(a) { *alive = true; }
    // A copy would clear the flag when it went away, while the original still lived.
    FrameGuard(const FrameGuard&) = delete;
    ~FrameGuard() { *alive = false; }
};

struct Trace {
    const FrameClock* clock;
    std::vector<std::string> lines;
    // Produces entries such as "done@14": the step's name and the clock's frame count at that
    // moment.
    void Add(const std::string& what) { lines.push_back(what + "@" + std::to_string(clock->FrameCount())); }
};

Routine RecordAfterSeconds(double seconds, Trace* trace)
{
    co_await WaitSeconds{seconds};
    trace->Add("done");
}

Routine RecordAfterRealSeconds(double seconds, Trace* trace)
{
    co_await WaitRealSeconds{seconds};
    trace->Add("real");
}

Routine RecordAfterFrames(int frames, Trace* trace)
{
    // Comes before the first wait, so it is recorded while Start is still running.
    trace->Add("start");
    co_await WaitFrames{frames};
    trace->Add("done");
}

// Heap-owning by-value parameters: under ASan they show that the frame keeps its own copy.
Routine Walk(std::vector<std::string> cells, Trace* trace)
{
    // The reference stays valid across the waits because the vector is a by-value parameter and
    // lives in the coroutine frame.
    for (const std::string& cell : cells) {
        co_await WaitSeconds{0.23f};
        trace->Add(cell);
    }
}

Routine Child(std::vector<std::string> lines, Trace* trace, bool* childAlive)
{
    FrameGuard guard(childAlive);
    trace->Add(lines[0]);
    co_await WaitFrames{2};
    trace->Add(lines[1]);
}

Routine Parent(Trace* trace, bool* parentAlive, bool* childAlive)
{
    FrameGuard guard(parentAlive);
    trace->Add("p1");
    const std::vector<std::string> lines{"c1", "c2"};
    // The temporary vector is moved into the child's own parameter, so the child can read lines[1]
    // two frames later.
    co_await Child(std::vector<std::string>(lines), trace, childAlive);   // a heap temporary
    trace->Add("p2");
    co_await WaitFrames{1};
    trace->Add("p3");
}

Routine Throwing(Trace* trace)
{
    // Waiting first makes the exception come out of a Tick and not out of Start.
    co_await WaitFrames{1};
    trace->Add("throw");
    throw std::runtime_error("no path");
}

Routine CatchingParent(Trace* trace)
{
    try {
        co_await Throwing(trace);
    } catch (const std::runtime_error& e) {
        trace->Add(std::string("caught ") + e.what());
    }
    // Placed after the handler because C++ forbids co_await inside a catch block. It also shows
    // that the parent can go on waiting after an exception.
    co_await WaitFrames{1};
    trace->Add("after");
}

Routine Forever(bool* alive)
{
    FrameGuard guard(alive);
    for (;;) co_await WaitFrames{1};
}

Routine CountFrames(int* frames)
{
    for (;;) {
        co_await WaitFrames{1};
        // Reached only after a wait, so the frame in which the routine was started is not counted.
        ++*frames;
    }
}

void TickFrames(RoutineRunner& runner, FrameClock& clock, int frames, int fps = 60)
{
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so waits are tested against the new frame's time and trace
        // entries carry its number.
        clock.AdvanceFrame(fps);
        runner.Tick(clock);
    }
}

class RoutineTest : public ::testing::Test {
protected:
    FrameClock clock;
    RoutineRunner runner;
    Trace trace{&clock, {}};

    void Frames(int n, int fps = 60) { TickFrames(runner, clock, n, fps); }
};

}

TEST_F(RoutineTest, GameSecondWaitsEndOnTheFirstFrameThatReachesThem)
{
    // At 60 fps a frame is 16,666 us (1e6 / 60 truncated); at 50 fps 20,000 us.
    struct Case { double seconds; int fps; int frame; };
    const Case cases[] = {
        {0.23, 60, 14},    // 13 frames = 216,658 us < 230,000; 14 = 233,324
        {0.22, 60, 14},    // 13 frames = 216,658 < 220,000
        {0.15, 60, 10},    // 9 frames = 149,994 < 150,000
        {1.0, 60, 61},     // 60 frames = 999,960 < 1,000,000
        {0.016666, 60, 1}, // exactly one frame
        {0.0, 60, 1},      // a zero wait still yields one frame
        {0.22, 50, 11},    // 11 frames = 220,000 exactly
        {0.23, 50, 12},    // 11 frames = 220,000 < 230,000
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + " s at " + std::to_string(c.fps) + " fps");
        // A fresh clock and runner per case, so the frame numbers start from 0 each time.
        FrameClock caseClock;
        RoutineRunner caseRunner;
        Trace caseTrace{&caseClock, {}};
        caseRunner.Start(RecordAfterSeconds(c.seconds, &caseTrace));
        // Three frames more than needed, to show that the routine finishes once and not again.
        TickFrames(caseRunner, caseClock, c.frame + 3, c.fps);
        ASSERT_EQ(caseTrace.lines.size(), 1u);
        EXPECT_EQ(caseTrace.lines[0], "done@" + std::to_string(c.frame));
        EXPECT_EQ(caseRunner.RunningCount(), 0);
    }
}

TEST_F(RoutineTest, EachWaitCountsFromTheFrameItBegan)
{
    runner.Start(Walk({"first cell of a long path", "second cell of a long path", "third"}, &trace));
    Frames(50);
    // Each 0.23 s wait takes 14 frames from the frame the previous one ended.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"first cell of a long path@14",
                                                      "second cell of a long path@28", "third@42"}));
}

TEST_F(RoutineTest, FirstStepRunsInsideStart)
{
    RoutineHandle h = runner.Start(RecordAfterFrames(2, &trace), this, "frames");
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"start@0"}));
    EXPECT_TRUE(runner.IsRunning(h));
    EXPECT_TRUE(runner.IsRunning(this, "frames"));

    // A routine with nothing to wait for is over when Start returns.
    int frames = 0;
    // State comes in as a parameter because a lambda's captures live in the closure object and not
    // in the coroutine frame.
    auto noWait = [](int* out) -> Routine {
        *out = 7;
        co_return;
    };
    RoutineHandle done = runner.Start(noWait(&frames));
    EXPECT_EQ(frames, 7);
    // The handle of a finished routine is still valid as a value; only IsRunning tells that the
    // routine is over.
    EXPECT_TRUE(done.IsValid());
    EXPECT_FALSE(runner.IsRunning(done));
    // The one left is the first routine, still waiting for its two frames.
    EXPECT_EQ(runner.RunningCount(), 1);
}

TEST_F(RoutineTest, WaitFramesCountsTicks)
{
    runner.Start(RecordAfterFrames(1, &trace));
    runner.Start(RecordAfterFrames(3, &trace));
    Frames(5);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"start@0", "start@0", "done@1", "done@3"}));
}

TEST_F(RoutineTest, RoutineStartedDuringTickIsNotResumedInThatTick)
{
    auto starter = [](RoutineRunner* r, Trace* t) -> Routine {
        co_await WaitFrames{2};
        r->Start(RecordAfterFrames(1, t));
        t->Add("started");
    };
    runner.Start(starter(&runner, &trace));
    Frames(4);
    // The new routine's first step runs inside the tick of frame 2; WaitFrames{1} then
    // ends in frame 3, not again in frame 2.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"start@2", "started@2", "done@3"}));
}

TEST_F(RoutineTest, AwaitedChildRunsAtOnceAndHandsBackInTheSameFrame)
{
    bool parentAlive = false;
    bool childAlive = false;
    runner.Start(Parent(&trace, &parentAlive, &childAlive));
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"p1@0", "c1@0"}));
    Frames(4);
    // The child's two-frame wait ends in frame 2 and the parent goes on in that same frame. Its
    // own one-frame wait then ends in frame 3.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"p1@0", "c1@0", "c2@2", "p2@2", "p3@3"}));
    EXPECT_FALSE(parentAlive);
    EXPECT_FALSE(childAlive);
    EXPECT_EQ(runner.RunningCount(), 0);
}

TEST_F(RoutineTest, StoppingDestroysTheWholeChainAtOnce)
{
    bool parentAlive = false;
    bool childAlive = false;
    RoutineHandle h = runner.Start(Parent(&trace, &parentAlive, &childAlive));
    // Now the child sits in its wait and the parent is suspended on the child, so the one handle
    // stands for two live coroutine frames.
    Frames(1);
    ASSERT_TRUE(parentAlive);
    ASSERT_TRUE(childAlive);
    EXPECT_TRUE(runner.Stop(h));
    EXPECT_FALSE(parentAlive);   // freed by Stop itself, not at some later tick
    EXPECT_FALSE(childAlive);
    EXPECT_FALSE(runner.IsRunning(h));
    EXPECT_FALSE(runner.Stop(h));
    Frames(5);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"p1@0", "c1@0"}));
}

TEST_F(RoutineTest, StopsByNameByOwnerAndAll)
{
    // Only the addresses of these ints matter: they serve as owner identities and the values are
    // not read.
    int ownerA = 0;
    int ownerB = 0;
    bool walkA = false, turnA = false, walkB = false, turnB = false, loose = false;
    runner.Start(Forever(&walkA), &ownerA, "Walk");
    runner.Start(Forever(&turnA), &ownerA, "Turn");
    runner.Start(Forever(&walkB), &ownerB, "Walk");
    runner.Start(Forever(&turnB), &ownerB, "Turn");
    runner.Start(Forever(&loose));
    EXPECT_EQ(runner.RunningCount(), 5);

    // Both the owner and the name must match; the result is the number of routines stopped.
    EXPECT_EQ(runner.Stop(&ownerA, "Walk"), 1);
    EXPECT_FALSE(walkA);
    EXPECT_FALSE(runner.IsRunning(&ownerA, "Walk"));
    EXPECT_TRUE(runner.IsRunning(&ownerB, "Walk"));
    EXPECT_EQ(runner.Stop(&ownerA, "Walk"), 0);

    EXPECT_EQ(runner.StopAllOf(&ownerB), 2);
    EXPECT_FALSE(walkB);
    EXPECT_FALSE(turnB);
    EXPECT_TRUE(turnA);
    // Left are the first owner's "Turn" and the routine started without an owner.
    EXPECT_EQ(runner.RunningCount(), 2);

    EXPECT_EQ(runner.StopAll(), 2);
    EXPECT_FALSE(turnA);
    EXPECT_FALSE(loose);
    EXPECT_EQ(runner.RunningCount(), 0);
}

TEST_F(RoutineTest, RunnerDestructionFreesLiveRoutines)
{
    bool alive = false;
    {
        RoutineRunner local;
        local.Start(Forever(&alive));
        ASSERT_TRUE(alive);
    }
    EXPECT_FALSE(alive);
}

namespace {

struct StopScene {
    RoutineRunner* runner;
    Trace* trace;
    // Filled in from the result of Start. As the first step runs inside Start, a routine has to
    // wait at least once before it reads its own handle here.
    RoutineHandle self;
    RoutineHandle other;
};

Routine StopsItself(StopScene* scene, bool* alive)
{
    FrameGuard guard(alive);
    co_await WaitFrames{1};
    // The routine is executing at this point, so its frame cannot be destroyed yet: Stop takes
    // effect when control next returns to the runner.
    scene->runner->Stop(scene->self);
    scene->trace->Add("stopped itself");   // the step goes on to its next wait...
    co_await WaitFrames{1};
    scene->trace->Add("never");            // ...and no further
}

// A child that stops its whole chain, then either waits or ends at once.
Routine ChildStopsChain(StopScene* scene, bool endRightAway, bool* alive)
{
    FrameGuard guard(alive);
    co_await WaitFrames{1};
    scene->runner->Stop(scene->self);
    // Finishing would normally resume the awaiting parent. After the stop it must not, which is
    // why both ways of leaving are tried.
    if (endRightAway) co_return;
    co_await WaitFrames{1};
}

Routine AwaitsChainStopper(StopScene* scene, bool endRightAway, bool* parentAlive, bool* childAlive)
{
    FrameGuard guard(parentAlive);
    co_await ChildStopsChain(scene, endRightAway, childAlive);
    scene->trace->Add("parent went on");
}

Routine StopsOther(StopScene* scene)
{
    co_await WaitFrames{1};
    scene->runner->Stop(scene->other);
    scene->trace->Add("stopped other");
}

Routine Restarts(RoutineRunner* runner, Trace* trace, const void* owner, int generation)
{
    trace->Add("walk" + std::to_string(generation));
    co_await WaitFrames{1};
    if (generation < 3) {
        // The usual restart: stop the routine of that name (this one) and start it anew.
        runner->Stop(owner, "Walk");
        // The new routine takes over the name at once, while this one still runs on to its next
        // wait and ends there.
        runner->Start(Restarts(runner, trace, owner, generation + 1), owner, "Walk");
    }
    co_await WaitFrames{1};
    trace->Add("end" + std::to_string(generation));   // only the last one gets here
}

}

TEST_F(RoutineTest, RoutineStoppingItselfEndsAtItsNextWait)
{
    StopScene scene{&runner, &trace, {}, {}};
    bool alive = false;
    scene.self = runner.Start(StopsItself(&scene, &alive));
    int counted = 0;
    // Counts frames next to the stopping routine, to show that a stop in mid-tick does not make
    // the runner skip the entries after it.
    runner.Start(CountFrames(&counted));   // after it in the list: still runs this frame
    Frames(1);
    EXPECT_FALSE(alive);
    EXPECT_FALSE(runner.IsRunning(scene.self));
    EXPECT_EQ(counted, 1);
    Frames(3);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"stopped itself@1"}));
    EXPECT_EQ(runner.RunningCount(), 1);
}

TEST_F(RoutineTest, ChildStoppingItsChainEndsTheParentToo)
{
    for (bool endRightAway : {false, true}) {
        SCOPED_TRACE(endRightAway ? "child ends at once" : "child waits");
        StopScene scene{&runner, &trace, {}, {}};
        bool parentAlive = false;
        bool childAlive = false;
        scene.self = runner.Start(AwaitsChainStopper(&scene, endRightAway, &parentAlive, &childAlive));
        Frames(3);
        EXPECT_FALSE(parentAlive);
        EXPECT_FALSE(childAlive);
        EXPECT_TRUE(trace.lines.empty());   // the parent never resumed past the child
        EXPECT_EQ(runner.RunningCount(), 0);
    }
}

TEST_F(RoutineTest, RoutineStoppingALaterOneInTheSameTickKeepsItFromRunning)
{
    StopScene scene{&runner, &trace, {}, {}};
    bool otherAlive = false;
    // Started first, so it is resumed first and stops the other before that one's turn in the same
    // tick.
    runner.Start(StopsOther(&scene));
    scene.other = runner.Start(Forever(&otherAlive));
    Frames(1);
    EXPECT_FALSE(otherAlive);
    EXPECT_EQ(runner.RunningCount(), 0);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"stopped other@1"}));
}

TEST_F(RoutineTest, RoutineCanStopAndRestartItsOwnName)
{
    int owner = 0;
    runner.Start(Restarts(&runner, &trace, &owner, 1), &owner, "Walk");
    Frames(6);
    // Generations 1 and 2 are each replaced one frame after they start. Generation 3 restarts
    // nothing and waits through frames 3 and 4, so it alone records an end.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"walk1@0", "walk2@1", "walk3@2", "end3@4"}));
    EXPECT_EQ(runner.RunningCount(), 0);
}

TEST_F(RoutineTest, RealSecondWaitsRunWhileGameTimeIsPaused)
{
    // At scale 0 game time stands still, while real time and the frame count go on.
    clock.SetTimeScale(0);
    runner.Start(RecordAfterSeconds(0.1, &trace));
    runner.Start(RecordAfterRealSeconds(0.1, &trace));
    Frames(100);
    // 6 frames = 99,996 us < 100,000: the real wait ends in frame 7; the game wait never.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"real@7"}));
    // The game-time wait is still pending after 100 frames.
    EXPECT_EQ(runner.RunningCount(), 1);

    clock.SetTimeScale(1);
    Frames(7);   // game time moves from frame 101 on: 6 frames are 99,996 us, 7 are enough
    EXPECT_EQ(trace.lines.back(), "done@107");
}

TEST_F(RoutineTest, WaitUntilIsTestedAtOnceAndThenOncePerFrame)
{
    auto waiter = [](bool* flag, int* checks, Trace* t) -> Routine {
        // A named predicate holding a heap string: its copy must be freed exactly once.
        std::string label(100, 'x');
        // The predicate owns a copy of the string, so each copy or move of it inside the awaiter
        // has to manage heap memory correctly.
        auto ready = [flag, checks, label] {
            ++*checks;
            return *flag && label.size() == 100;
        };
        co_await WaitUntil{ready};
        t->Add("ready");
    };
    bool flag = true;
    int checks = 0;
    runner.Start(waiter(&flag, &checks, &trace));
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"ready@0"}));   // true already: no wait
    EXPECT_EQ(checks, 1);

    flag = false;
    checks = 0;
    trace.lines.clear();
    runner.Start(waiter(&flag, &checks, &trace));
    Frames(4);
    // One test at the co_await plus one for each of four frames.
    EXPECT_EQ(checks, 5);   // at the co_await, then frames 1-4
    flag = true;
    Frames(2);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"ready@5"}));
    // Two more frames passed but only one more test was made: the wait ended in frame 5 and the
    // predicate is not called again.
    EXPECT_EQ(checks, 6);
}

TEST_F(RoutineTest, WaitUntilTheHopIsOver)
{
    // The mutant hop: tween for 0.22 s, wait until the object is no longer tweened, step on.
    TweenService tweens;
    Transform body;
    auto hop = [](TweenService* t, Transform* b, Trace* tr) -> Routine {
        t->Move(*b, {1, 0}, 0.22f);
        auto landed = [t, b] { return !t->IsTweening(*b); };
        co_await WaitUntil{landed};
        tr->Add("landed");
    };
    runner.Start(hop(&tweens, &body, &trace));
    for (int i = 0; i < 20; ++i) {
        clock.AdvanceFrame(60);
        // With the two ticks swapped, the routine would see the tween's end one frame late, in
        // frame 15.
        tweens.Tick(clock);   // tweens first, so a routine sees this frame's ends
        runner.Tick(clock);
    }
    // The tween ends in frame 14 (13 frames = 216,658 us < 220,000).
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"landed@14"}));
    EXPECT_EQ(body.position, (Vec2{1, 0}));
}

TEST_F(RoutineTest, ExceptionReachesTheAwaitingParent)
{
    ScopedLogCapture log;
    runner.Start(CatchingParent(&trace));
    Frames(3);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"throw@1", "caught no path@1", "after@2"}));
    // An exception the parent catches counts as handled and leaves nothing in the log.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(RoutineTest, UncaughtExceptionEndsOnlyThatRoutineWithOneLogLine)
{
    ScopedLogCapture log;
    int counted = 0;
    runner.Start(Throwing(&trace), this, "Throwing");
    runner.Start(CountFrames(&counted));
    Frames(3);
    EXPECT_FALSE(runner.IsRunning(this, "Throwing"));
    // The neighbour runs in all three frames, including frame 1, in which the other routine
    // throws.
    EXPECT_EQ(counted, 3);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Contains("Throwing"));
    EXPECT_TRUE(log.Contains("no path"));
}

TEST_F(RoutineTest, ThrowingPredicateEndsItsRoutine)
{
    ScopedLogCapture log;
    auto waiter = [](int* calls) -> Routine {
        auto ready = [calls] {
            // The third call happens inside a Tick, so the exception leaves the predicate while
            // the runner is testing it and not in the routine's own code.
            if (++*calls == 3) throw std::runtime_error("lost target");
            return false;
        };
        co_await WaitUntil{ready};
    };
    int calls = 0;
    runner.Start(waiter(&calls), this, "Aim");
    Frames(5);
    // Five frames were run, but once the predicate has thrown it is not called again.
    EXPECT_EQ(calls, 3);   // the co_await, frame 1, frame 2 (throws)
    EXPECT_FALSE(runner.IsRunning(this, "Aim"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Contains("lost target"));
}

TEST_F(RoutineTest, BadInputIsLoggedAndHarmless)
{
    ScopedLogCapture log;
    // A default-made Routine holds no coroutine, so there is nothing to start and the handle comes
    // back invalid.
    EXPECT_FALSE(runner.Start(Routine{}).IsValid());
    runner.Start(RecordAfterSeconds(-1.0, &trace));   // counts as 0: next frame
    runner.Start(RecordAfterFrames(0, &trace));       // counts as 1
    Frames(1);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"start@0", "done@1", "done@1"}));
    // One line for each bad input: the empty routine, the negative seconds and the zero frames.
    EXPECT_EQ(log.lines.size(), 3u);
    EXPECT_FALSE(runner.Stop(RoutineHandle{}));
    EXPECT_FALSE(runner.IsRunning(RoutineHandle{12345}));
}
