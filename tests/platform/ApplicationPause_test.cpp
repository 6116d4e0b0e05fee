// Application pause reports: the input keeps the frame's pauses and resumes (a repeat of
// the current state is dropped, quitting always counts), and the scene manager hands them
// to the running scene once it has started.

#include "platform/FrameLoop.h"
#include "platform/HeadlessDisplay.h"
#include "platform/Input.h"
#include "platform/RecordingRenderer.h"
#include "platform/SceneManager.h"
#include "platform/SpriteAtlas.h"

#include <gtest/gtest.h>

namespace {

struct PauseRecordingScene : Scene {
    std::vector<bool>* heard = nullptr;
    void OnApplicationPause(bool paused) override { heard->push_back(paused); }
};

}  // namespace

TEST(ApplicationPause, TheInputKeepsStateChangesOfTheFrame)
{
    InputState input;
    input.OnApplicationPause(true);    // focus lost
    input.OnApplicationPause(true);    // then minimised: already paused
    input.OnApplicationPause(false);   // restored
    EXPECT_EQ(input.ApplicationPauseEvents(), (std::vector<bool>{true, false}));
    input.BeginFrame();
    EXPECT_TRUE(input.ApplicationPauseEvents().empty());
    input.OnApplicationPause(false);
    input.OnApplicationPause(false, true);   // quitting counts whatever the state
    EXPECT_EQ(input.ApplicationPauseEvents(), (std::vector<bool>{false}));
}

TEST(ApplicationPause, TheRunningSceneHearsItOnceStarted)
{
    std::vector<bool> heard;
    SceneManager scenes;
    scenes.Register("s", [&heard] {
        auto scene = std::make_unique<PauseRecordingScene>();
        scene->heard = &heard;
        return scene;
    });
    SpriteAtlas atlas;
    HeadlessDisplay display;
    FrameLoop loop(scenes, atlas, display);
    InputState input;
    loop.NotifyApplicationPause(true);   // no scene yet
    ASSERT_TRUE(loop.StartWith("s", input));
    loop.NotifyApplicationPause(true);   // loaded, not started
    RecordingRenderer renderer;
    loop.RunFrame(16'666, input, renderer);
    loop.NotifyApplicationPause(true);
    loop.NotifyApplicationPause(false);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}
