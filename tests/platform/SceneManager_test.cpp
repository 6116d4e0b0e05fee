/*
 * Drives a SceneManager with probe scenes and checks it by comparing the event log that the probes
 * write to. The fixture registers scenes with 1, 3 and 2 load steps, so a load can last one frame
 * or several. Start makes a first scene active without updating it, and Frame then plays one
 * frame: clock, scene update, the test's own calls, end of frame. Loads and switches are expected
 * at the end of a frame, and Start at the next update.
 */
#include "platform/Clock.h"
#include "platform/HeadlessDisplay.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/Input.h"
#include "platform/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
struct Manager {};   // stands for the gameplay controller found by tag
struct Other {};

// Logs "<name>:<event>"; takes `loadSteps` Load calls to finish; registers a Manager under
// "manager" when it starts.
class ProbeScene final : public Scene {
public:
    ProbeScene(std::string name, std::vector<std::string>& log, int loadSteps) : name(std::move(name)), log(log), loadSteps(loadSteps) {}
    float Load(FrameContext& ctx) override
    {
        log.push_back(name + ":Load");
        // Registered on each Load call, so the tag exists before Start; three steps register the
        // same pointer three times.
        ctx.tags.Register("loading", &manager);
        // The cast keeps the division in floats: with three steps the calls return 1/3, 2/3 and 1,
        // and 1 means loaded.
        return static_cast<float>(++stepsDone) / loadSteps;
    }
    void Start(FrameContext& ctx) override
    {
        log.push_back(name + ":Start");
        ctx.tags.Register("manager", &manager);
    }
    void Update(FrameContext&) override { log.push_back(name + ":Update"); }
    void OnDestroy() override { log.push_back(name + ":Destroy"); }

    Manager manager;

private:
    std::string name;
    std::vector<std::string>& log;
    int loadSteps;
    int stepsDone = 0;
};

class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest()
    {
        // The factory runs later, so it owns a copy of the name as a string. Each run makes a new
        // probe with its step count at zero, which lets a cancelled scene load again from the
        // start.
        for (auto [name, steps] : {std::pair{"a", 1}, {"b", 3}, {"c", 2}})
            scenes.Register(name, [this, name = std::string(name), steps = steps] { return std::make_unique<ProbeScene>(name, log, steps); });
    }
    FrameServices Services() { return {clock, input, atlas, display}; }
    void Start(const char* name)
    {
        ASSERT_TRUE(scenes.LoadScene(name));
        // Without an Update the scene is switched in but not started, so the first Frame logs its
        // Start. Clearing the log drops the Load entry of this set-up.
        scenes.EndFrame(Services());
        log.clear();
    }
    // One frame; `during` runs after the scene's update, as a scene's own call would.
    template <typename F = void (*)()>
    void Frame(F during = [] {})
    {
        clock.AdvanceFrame();
        scenes.Update(Services());
        during();
        scenes.EndFrame(Services());
    }

    // Declared before scenes and so destroyed after it: probes hold a reference to the log and may
    // still write while the manager goes.
    std::vector<std::string> log;
    FrameClock clock;
    InputState input;
    SpriteAtlas atlas;
    HeadlessDisplay display;
    SceneManager scenes;
};
}

TEST_F(SceneManagerTest, LoadSceneSwitchesAtTheEndOfTheFrameAndStartsBeforeTheFirstUpdate)
{
    Start("a");
    Frame([&] { EXPECT_TRUE(scenes.LoadScene("b")); EXPECT_EQ(scenes.ActiveSceneName(), "a"); });
    EXPECT_EQ(scenes.ActiveSceneName(), "b");
    Frame();
    // A plain load destroys a first, then runs the three Load calls of b within one end of frame.
    const std::vector<std::string> expected = {"a:Start", "a:Update", "a:Destroy", "b:Load", "b:Load", "b:Load",
                                               "b:Start", "b:Update"};
    EXPECT_EQ(log, expected);
}

TEST_F(SceneManagerTest, UnknownScenesAreRefusedAndChangeNothing)
{
    Start("a");
    ScopedLogCapture capture;
    EXPECT_FALSE(scenes.LoadScene("nope"));
    EXPECT_EQ(scenes.LoadSceneAsync("nope"), nullptr);
    EXPECT_EQ(capture.lines.size(), 2u);
    Frame();
    EXPECT_EQ(scenes.ActiveSceneName(), "a");
}

TEST_F(SceneManagerTest, AsyncLoadSpreadsOverFramesReportsProgressAndSwitchesWhenDone)
{
    Start("a");
    std::shared_ptr<const SceneLoadProgress> op;
    Frame([&] { op = scenes.LoadSceneAsync("b"); });
    ASSERT_NE(op, nullptr);
    EXPECT_NEAR(op->progress, 1 / 3.0f, 1e-6);
    EXPECT_FALSE(op->isDone);
    Frame();
    EXPECT_NEAR(op->progress, 2 / 3.0f, 1e-6);
    EXPECT_EQ(scenes.ActiveSceneName(), "a");
    Frame();
    EXPECT_FLOAT_EQ(op->progress, 1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(scenes.ActiveSceneName(), "b");
    Frame();
    // Unlike with the plain load, a keeps updating between the steps and is destroyed after the
    // last of them.
    const std::vector<std::string> expected = {"a:Start", "a:Update", "b:Load", "a:Update", "b:Load", "a:Update",
                                               "b:Load",  "a:Destroy", "b:Start", "b:Update"};
    EXPECT_EQ(log, expected);
}

TEST_F(SceneManagerTest, ALaterLoadCancelsAnAsyncLoadInProgress)
{
    Start("a");
    std::shared_ptr<const SceneLoadProgress> first, second;
    Frame([&] { first = scenes.LoadSceneAsync("b"); });
    // c needs two steps and has done one when this frame ends, so it is still loading when the
    // plain load cancels it.
    Frame([&] { second = scenes.LoadSceneAsync("c"); });
    EXPECT_TRUE(first->cancelled);
    EXPECT_FALSE(first->isDone);
    Frame([&] { EXPECT_TRUE(scenes.LoadScene("b")); });
    EXPECT_TRUE(second->cancelled);
    EXPECT_EQ(scenes.ActiveSceneName(), "b");
}

TEST_F(SceneManagerTest, FindsTaggedObjectsOfTheActiveSceneOnly)
{
    Start("a");
    EXPECT_EQ(scenes.FindByTag<Manager>("manager"), nullptr) << "not started yet";
    Frame();
    auto* a = static_cast<ProbeScene*>(scenes.ActiveScene());
    EXPECT_EQ(scenes.FindByTag<Manager>("manager"), &a->manager);
    EXPECT_EQ(scenes.FindByTag<Other>("manager"), nullptr) << "wrong type";
    EXPECT_EQ(scenes.FindByTag<Manager>("generator"), nullptr) << "no such tag";

    // A scene loading in the background registers into its own registry.
    Frame([&] { scenes.LoadSceneAsync("b"); });
    // b has registered its own manager under the same tag by now, yet the lookup must still answer
    // with a's.
    EXPECT_EQ(scenes.FindByTag<Manager>("loading"), &a->manager) << "a's own Load registered it";
    scenes.ActiveTags().Unregister("loading", &a->manager);
    EXPECT_EQ(scenes.FindByTag<Manager>("loading"), nullptr);

    // b did the first of its three steps in an earlier frame; these two frames do the rest. The
    // pointer a dangles after them.
    Frame();
    Frame();   // b is active now, not started
    auto* b = static_cast<ProbeScene*>(scenes.ActiveScene());
    EXPECT_EQ(scenes.ActiveSceneName(), "b");
    EXPECT_EQ(scenes.FindByTag<Manager>("manager"), nullptr) << "a's objects went with a";
    EXPECT_EQ(scenes.FindByTag<Manager>("loading"), &b->manager);
    Frame();
    EXPECT_EQ(scenes.FindByTag<Manager>("manager"), &b->manager);
}

TEST_F(SceneManagerTest, ShutdownDestroysTheActiveAndTheLoadingScene)
{
    Start("a");
    Frame([&] { scenes.LoadSceneAsync("b"); });
    scenes.Shutdown();
    EXPECT_EQ(scenes.ActiveScene(), nullptr);
    // The loading scene goes first, and it gets its OnDestroy although it never started.
    const std::vector<std::string> expected = {"a:Start", "a:Update", "b:Load", "b:Destroy", "a:Destroy"};
    EXPECT_EQ(log, expected);
}
