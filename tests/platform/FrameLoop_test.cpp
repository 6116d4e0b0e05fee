/*
 * Checks frame pacing and the frame loop without a window or sound device. The pacing test calls
 * free functions with plain numbers. The loop tests register a scene factory, start the scene by
 * name, and then pass RunFrame made-up elapsed times, so no test depends on the real clock. What
 * happened is read back from the scene object, the recording renderer and the sound system.
 */
#include "platform/FrameLoop.h"
#include "platform/HeadlessDisplay.h"
#include "platform/Input.h"
#include "platform/NullSoundSystem.h"
#include "platform/SoundBuffer.h"
#include "platform/SpriteAtlas.h"
#include "platform/RecordingRenderer.h"

#include <gtest/gtest.h>

namespace {
// Counts its frames and draws one text per frame with the game time.
class CountingScene final : public Scene {
public:
    void Update(FrameContext& ctx) override
    {
        ++updates;
        lastTime = ctx.clock.GameMicros();
    }
    void Draw(DrawContext& draw) override { draw.renderer.DrawText("frame", {0, 0}, {}); }
    int updates = 0;
    std::int64_t lastTime = 0;
};
}

TEST(FramePacing, ClampsStallsAndWaitsOutTheFrameBudget)
{
    EXPECT_EQ(ClampFrameDelta(-5), 0);
    EXPECT_EQ(ClampFrameDelta(16'000), 16'000);
    // A two-second stall is cut to the cap, so the game does not jump ahead by the whole gap.
    EXPECT_EQ(ClampFrameDelta(2'000'000), kMaxFrameDeltaMicros);
    // 1'000'000 / 60 is 16'666.67, and the fraction is dropped.
    EXPECT_EQ(FrameBudgetMicros(60), 16'666);
    EXPECT_EQ(FrameBudgetMicros(0), 0);
    EXPECT_EQ(FrameBudgetMicros(-1), 0);
    // What is left of the budget: 16'666 - 6'666 = 10'000. A frame that overran gets 0, not a
    // negative wait.
    EXPECT_EQ(MicrosToWait(60, 6'666), 10'000);
    EXPECT_EQ(MicrosToWait(60, 20'000), 0);
    EXPECT_EQ(MicrosToWait(0, 1), 0);
}

TEST(FrameLoop, RunsUpdateDrawAndSwitchesWithFixedSteps)
{
    SceneManager scenes;
    // The manager takes ownership of the scene, so the factory keeps this raw pointer for the
    // checks. It stays null until the factory runs.
    CountingScene* live = nullptr;
    scenes.Register("count", [&] {
        auto s = std::make_unique<CountingScene>();
        live = s.get();
        return s;
    });
    SpriteAtlas atlas;
    HeadlessDisplay display;
    FrameLoop loop(scenes, atlas, display);
    RecordingRenderer renderer;
    const InputState keys;
    EXPECT_FALSE(loop.StartWith("missing", keys));
    ASSERT_TRUE(loop.StartWith("count", keys));
    for (int i = 0; i < 60; ++i) loop.RunFrame(kMicrosPerSecond / 60, keys, renderer);
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->updates, 60);
    // Each step is a whole 16'666 microseconds, so 60 frames give 999'960, not a full second.
    EXPECT_EQ(live->lastTime, 60 * (kMicrosPerSecond / 60));
    EXPECT_EQ(renderer.clears, 60);
    EXPECT_EQ(renderer.texts.size(), 60u);
}

TEST(FrameLoop, HandsItsSoundSystemToTheScenesAndAdvancesItsVoicesInRealTime)
{
    struct SoundScene final : public Scene {
        void Start(FrameContext& ctx) override
        {
            sound = &ctx.sound;
            voice = ctx.sound.Play(ctx.sound.Find("beep"), SoundCategory::effects);
        }
        SoundSystem* sound = nullptr;
        VoiceHandle voice;
    };
    SceneManager scenes;
    SoundScene* live = nullptr;
    scenes.Register("sound", [&] {
        auto s = std::make_unique<SoundScene>();
        live = s.get();
        return s;
    });
    SpriteAtlas atlas;
    HeadlessDisplay display;
    NullSoundSystem sound;
    sound.Register("beep", SoundBuffer(8000, 1, std::vector<std::int16_t>(4000, 0)));   // 0.5 s
    // The loop is given a pointer to the sound system, which is declared first and therefore
    // destroyed after the loop.
    FrameLoop loop(scenes, atlas, display, &sound);
    RecordingRenderer renderer;
    const InputState keys;
    ASSERT_TRUE(loop.StartWith("sound", keys));
    loop.RunFrame(kMicrosPerSecond / 60, keys, renderer);
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->sound, &sound);
    EXPECT_TRUE(sound.IsPlaying(live->voice));
    // These 31 frames last 516'646 microseconds, enough on their own to outlast the 500'000 of the
    // beep.
    for (int i = 0; i < 31; ++i) loop.RunFrame(kMicrosPerSecond / 60, keys, renderer);
    EXPECT_FALSE(sound.IsPlaying(live->voice));
}

TEST(Display, IsHeldInTheBackgroundOnlyWhenAwayAndNotAllowedToRunThere)
{
    HeadlessDisplay display;
    EXPECT_FALSE(display.IsHeldInBackground());
    display.SetFocused(false);
    EXPECT_FALSE(display.IsHeldInBackground());   // allowed by default
    display.SetRunInBackground(false);
    EXPECT_TRUE(display.IsHeldInBackground());
    // Regaining focus is enough to end the hold, even with running in the background still
    // switched off.
    display.SetFocused(true);
    EXPECT_FALSE(display.IsHeldInBackground());
}
