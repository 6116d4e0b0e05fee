/*
 * Runs SdlSound against SDL's dummy audio driver and against a driver name that cannot open.
 * ScopedEnv sets SDL_AUDIODRIVER for the length of a test, and each SdlSound is built after it,
 * because SDL picks its driver when audio is initialised. With a device, voices are played,
 * changed and stopped; without one, the same calls must still give consistent answers, with Update
 * as the clock.
 */
#include "platform/sdl/SdlSound.h"

#include "platform/Log.h"
#include "art/SoundSynth.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* n, const char* value) : name(n)
    {
        // The old value is copied into a string because setenv may invalidate the pointer getenv
        // returned. An unset variable leaves saved empty, and the destructor then unsets it again.
        if (const char* old = std::getenv(name)) saved = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv()
    {
        if (saved)
            setenv(name, saved->c_str(), 1);
        else
            unsetenv(name);
    }
    // A copy would restore the variable a second time, when its own scope ends.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name;
    std::optional<std::string> saved;
};

}   // namespace

TEST(SdlSound, PlaysAndStopsSynthesisedSoundsOnTheDummyDriver)
{
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlSound sounds;
    ASSERT_TRUE(sounds.HasDevice()) << "the dummy audio driver should always open";
    ASSERT_EQ(RegisterSynthSounds(sounds), kSynthSoundCount);
    SoundId music = sounds.Find("musicCalm");
    ASSERT_TRUE(music.IsValid());
    EXPECT_NEAR(sounds.Length(music), 9.6, 1e-3);

    VoiceHandle loop = sounds.Play(music, SoundCategory::music, 0.6f, 0.0f, true);
    ASSERT_TRUE(sounds.IsPlaying(loop));
    sounds.SetVolume(loop, 0.3f);
    EXPECT_FLOAT_EQ(sounds.Volume(loop), 0.3f);
    sounds.SetCategoryVolume(SoundCategory::music, 0.5f);
    EXPECT_FLOAT_EQ(sounds.CategoryVolume(SoundCategory::music), 0.5f);
    sounds.Stop(loop);
    EXPECT_FALSE(sounds.IsPlaying(loop));

    // A delayed voice waits for Update, and counts as playing meanwhile.
    VoiceHandle later = sounds.Play(sounds.Find("notificationPing"), SoundCategory::effects, 1.0f, 10.0f);
    // One step of 1/60 s is far short of the 10 s delay, so the voice is still waiting when it is
    // checked and stopped.
    sounds.Update(1.0 / 60);
    EXPECT_TRUE(sounds.IsPlaying(later));
    sounds.Stop(later);
    EXPECT_FALSE(sounds.IsPlaying(later));

    // More voices than the mixer starts with: its channel list grows.
    std::vector<VoiceHandle> crowd;
    for (int i = 0; i < 40; ++i) crowd.push_back(sounds.Play(sounds.Find("ambientWind"), SoundCategory::ambient, 0.1f, 0.0f, true));
    for (VoiceHandle v : crowd) EXPECT_TRUE(sounds.IsPlaying(v));
    sounds.StopAll();
    for (VoiceHandle v : crowd) EXPECT_FALSE(sounds.IsPlaying(v));
    EXPECT_TRUE(sounds.Play(sounds.Find("click"), SoundCategory::effects).IsValid());
}

TEST(SdlSound, WithoutADeviceItLogsOnceAndKeepsTheBooksSilently)
{
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    ScopedLogCapture log;
    SdlSound sounds;
    EXPECT_FALSE(sounds.HasDevice());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Contains("silently"));

    ASSERT_EQ(RegisterSynthSounds(sounds), kSynthSoundCount);
    VoiceHandle click = sounds.Play(sounds.Find("click"), SoundCategory::effects);   // 0.03 s
    EXPECT_TRUE(sounds.IsPlaying(click));
    // 0.05 s is past the click's 0.03 s, so the voice has to end by elapsed time alone.
    sounds.Update(0.05);
    EXPECT_FALSE(sounds.IsPlaying(click));
    sounds.SetCategoryVolume(SoundCategory::effects, 0.25f);
    EXPECT_FLOAT_EQ(sounds.CategoryVolume(SoundCategory::effects), 0.25f);
    // Still the one line from construction: registering, playing and updating without a device add
    // nothing to the log.
    EXPECT_EQ(log.lines.size(), 1u);
}
