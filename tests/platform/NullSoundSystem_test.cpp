/*
 * Exercises NullSoundSystem through its public calls: a sound is registered under a name, played
 * by its id, and then followed through the returned voice handle. Time moves by the seconds passed
 * to Update, so the tests cover long spans without waiting and without listening to any output.
 * Each test builds its own system, so ids, voices, category volumes and recorded requests don't
 * carry over. Tests of refused input also capture the log and count its lines.
 */
#include "platform/NullSoundSystem.h"

#include "platform/Log.h"
#include "platform/SoundBuffer.h"
#include "platform/WavFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// `seconds` of a quiet tone at 44.1 kHz mono (the content does not matter here).
SoundBuffer Tone(double seconds)
{
    // Rounding matters because a product such as 0.03 * 44100 may land just below a whole number,
    // and a plain cast would then drop a sample. With one channel, samples equal frames: 0.5 s
    // gives 22050 samples, hence a length of exactly 0.5.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(std::llround(seconds * 44100)), 1000);
    return SoundBuffer(44100, 1, std::move(samples));
}

}   // namespace

TEST(NullSoundSystem, VoicePlaysUntilItsLengthHasElapsed)
{
    NullSoundSystem sounds;
    SoundId shot = sounds.Register("gunshot", Tone(0.5));
    ASSERT_TRUE(shot.IsValid());
    EXPECT_DOUBLE_EQ(sounds.Length(shot), 0.5);
    VoiceHandle voice = sounds.Play(shot, SoundCategory::effects);
    EXPECT_TRUE(sounds.IsPlaying(voice));
    sounds.Update(0.25);
    sounds.Update(0.2499);   // 0.4999 s played
    EXPECT_TRUE(sounds.IsPlaying(voice));
    // Brings the total to 0.5 s. The end is inclusive: a voice that has reached its length is
    // finished, not finished one update later.
    sounds.Update(0.0001);
    EXPECT_FALSE(sounds.IsPlaying(voice));
    EXPECT_EQ(sounds.ActiveVoiceCount(), 0);
    // A handle to an ended voice can still be queried and reads as volume 0.
    EXPECT_EQ(sounds.Volume(voice), 0.0f);
}

TEST(NullSoundSystem, DelayIsWaitedBeforeTheLengthStartsToCount)
{
    NullSoundSystem sounds;
    SoundId ping = sounds.Register("ping", Tone(0.5));
    VoiceHandle voice = sounds.Play(ping, SoundCategory::effects, 1.0f, 1.0f);
    sounds.Update(0.9);
    EXPECT_TRUE(sounds.IsPlaying(voice)) << "a waiting voice counts as playing";
    EXPECT_EQ(sounds.EffectiveVolume(voice), 0.0f) << "but is not heard yet";
    // One update can span the end of the delay, and the remainder must count as playing time. If
    // the extra 0.2 s were lost, only 0.3 s would have been played after the last update below and
    // the voice would still be active.
    sounds.Update(0.3);   // 0.1 s of delay left, then 0.2 s played
    EXPECT_TRUE(sounds.IsPlaying(voice));
    EXPECT_EQ(sounds.EffectiveVolume(voice), 1.0f);
    sounds.Update(0.29);   // 0.49 s played
    EXPECT_TRUE(sounds.IsPlaying(voice));
    sounds.Update(0.01);
    EXPECT_FALSE(sounds.IsPlaying(voice));
}

TEST(NullSoundSystem, LoopPlaysUntilStoppedAndHandlesAreNeverReused)
{
    NullSoundSystem sounds;
    SoundId wind = sounds.Register("wind", Tone(0.1));
    VoiceHandle loop = sounds.Play(wind, SoundCategory::ambient, 1.0f, 0.0f, true);
    // 600 frames of 1/60 s make 10 s, about a hundred times the sound's 0.1 s length, so a voice
    // that ignored the loop flag would have ended long before.
    for (int frame = 0; frame < 600; ++frame) sounds.Update(1.0 / 60);
    EXPECT_TRUE(sounds.IsPlaying(loop));
    sounds.Stop(loop);
    EXPECT_FALSE(sounds.IsPlaying(loop));
    sounds.Stop(loop);   // harmless
    sounds.Stop(VoiceHandle{});
    VoiceHandle next = sounds.Play(wind, SoundCategory::ambient);
    EXPECT_NE(next, loop);
    EXPECT_TRUE(sounds.IsPlaying(next));
    EXPECT_FALSE(sounds.IsPlaying(loop)) << "an old handle must not reach the new voice";
}

TEST(NullSoundSystem, RecordsWhatWasAskedWithClampedValues)
{
    NullSoundSystem sounds;
    SoundId click = sounds.Register("click", Tone(0.03));
    SoundId rain = sounds.Register("rain", Tone(2.0));
    VoiceHandle a = sounds.Play(click, SoundCategory::effects);
    // The volume of 1.5 is recorded as 1, while the delay of 1.5 s is legal and stays as it is. In
    // the next call the negative volume and the negative delay both become 0.
    VoiceHandle b = sounds.Play(rain, SoundCategory::ambient, 1.5f, 1.5f, true);
    VoiceHandle c = sounds.Play(click, SoundCategory::music, -0.5f, -2.0f);
    const auto& asked = sounds.Requests();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].sound, "click");
    EXPECT_EQ(asked[0].category, SoundCategory::effects);
    EXPECT_EQ(asked[0].volume, 1.0f);
    EXPECT_EQ(asked[0].delaySeconds, 0.0f);
    EXPECT_FALSE(asked[0].loop);
    EXPECT_EQ(asked[0].voice, a);
    EXPECT_EQ(asked[1].sound, "rain");
    EXPECT_EQ(asked[1].category, SoundCategory::ambient);
    EXPECT_EQ(asked[1].volume, 1.0f);
    EXPECT_EQ(asked[1].delaySeconds, 1.5f);
    EXPECT_TRUE(asked[1].loop);
    EXPECT_EQ(asked[1].voice, b);
    EXPECT_EQ(asked[2].volume, 0.0f);
    EXPECT_EQ(asked[2].delaySeconds, 0.0f);
    EXPECT_EQ(asked[2].voice, c);
}

TEST(NullSoundSystem, CategoryVolumeScalesOnlyItsOwnVoicesIncludingPlayingOnes)
{
    NullSoundSystem sounds;
    SoundId tone = sounds.Register("tone", Tone(1.0));
    VoiceHandle effect = sounds.Play(tone, SoundCategory::effects, 0.8f);
    VoiceHandle music = sounds.Play(tone, SoundCategory::music, 0.5f);
    // Set after both voices have started, so the factor has to be applied when the volume is read,
    // not fixed at Play. The effect goes to 0.8 * 0.5 = 0.4 and the music stays at 0.5.
    sounds.SetCategoryVolume(SoundCategory::effects, 0.5f);
    EXPECT_FLOAT_EQ(sounds.EffectiveVolume(effect), 0.4f);
    EXPECT_FLOAT_EQ(sounds.EffectiveVolume(music), 0.5f);
    sounds.SetCategoryVolume(SoundCategory::music, 0.75f);
    EXPECT_FLOAT_EQ(sounds.EffectiveVolume(music), 0.375f);
    // A fade moves the voice's own volume; the category still applies on top.
    sounds.SetVolume(music, 0.2f);
    EXPECT_FLOAT_EQ(sounds.Volume(music), 0.2f);
    // 0.2 * 0.75 = 0.15, while Volume still reports the voice's own 0.2.
    EXPECT_FLOAT_EQ(sounds.EffectiveVolume(music), 0.15f);

    // NaN needs its own case: comparisons with it are false, so a simple pair of range checks
    // would let it through, and it would then spoil every product it enters.
    for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        sounds.SetCategoryVolume(SoundCategory::ambient, bad);
        EXPECT_EQ(sounds.CategoryVolume(SoundCategory::ambient), 0.0f);
    }
    sounds.SetCategoryVolume(SoundCategory::ambient, 3.0f);
    EXPECT_EQ(sounds.CategoryVolume(SoundCategory::ambient), 1.0f);
}

TEST(NullSoundSystem, StopAllEndsPlayingAndWaitingVoices)
{
    NullSoundSystem sounds;
    SoundId tone = sounds.Register("tone", Tone(1.0));
    VoiceHandle now = sounds.Play(tone, SoundCategory::effects);
    VoiceHandle later = sounds.Play(tone, SoundCategory::effects, 1.0f, 5.0f);
    VoiceHandle loop = sounds.Play(tone, SoundCategory::music, 1.0f, 0.0f, true);
    // Covers three states at once: a voice being played, one still in its 5 s delay, and a loop
    // that would never end by itself.
    sounds.StopAll();
    EXPECT_FALSE(sounds.IsPlaying(now));
    EXPECT_FALSE(sounds.IsPlaying(later));
    EXPECT_FALSE(sounds.IsPlaying(loop));
    EXPECT_EQ(sounds.ActiveVoiceCount(), 0);
}

TEST(NullSoundSystem, BadBuffersAndUnknownSoundsAreRefusedWithOneLineEach)
{
    NullSoundSystem sounds;
    ScopedLogCapture log;
    const SoundBuffer bad[] = {
        SoundBuffer(),                               // no samples
        SoundBuffer(44100, 2, {1, 2, 3}),            // half a stereo frame
        SoundBuffer(44100, 3, {1, 2, 3}),            // three channels
        SoundBuffer(1000, 1, {1, 2, 3}),             // rate too low
    };
    for (const SoundBuffer& buffer : bad) EXPECT_FALSE(sounds.Register("bad", buffer).IsValid());
    EXPECT_FALSE(sounds.Find("bad").IsValid());
    VoiceHandle none = sounds.Play(SoundId{}, SoundCategory::effects);
    // Every registration above was refused, so no sound exists and index 7 is past the end.
    VoiceHandle outOfRange = sounds.Play(SoundId{7}, SoundCategory::effects);
    EXPECT_FALSE(none.IsValid());
    EXPECT_FALSE(outOfRange.IsValid());
    EXPECT_FALSE(sounds.IsPlaying(none));
    EXPECT_EQ(sounds.Length(SoundId{7}), 0.0);
    // Refused plays leave no trace in the request list, which holds accepted ones.
    EXPECT_TRUE(sounds.Requests().empty());
    // Four refused buffers plus two refused plays make six. Find, IsPlaying and Length must
    // therefore stay silent about unknown sounds and invalid handles.
    EXPECT_EQ(log.lines.size(), 6u);
}

TEST(NullSoundSystem, RegisteringANameAgainReplacesTheSoundAndKeepsTheId)
{
    NullSoundSystem sounds;
    SoundId first = sounds.Register("music", Tone(1.0));
    VoiceHandle old = sounds.Play(first, SoundCategory::music);
    SoundId second = sounds.Register("music", Tone(2.0));
    // The id stays the same, so code that stored it earlier plays the new sound without looking
    // the name up again.
    EXPECT_EQ(second, first);
    EXPECT_EQ(sounds.Find("music"), first);
    EXPECT_DOUBLE_EQ(sounds.Length(first), 2.0);
    EXPECT_FALSE(sounds.IsPlaying(old)) << "voices of the replaced sound end with it";
}

TEST(NullSoundSystem, LoadsTheLengthOfAWaveFile)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "hexodus-sound-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable buffer, and the folder
    // path can be taken from the string only after this call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    std::filesystem::path folder = pattern;
    // 0.25 s of stereo at 22.05 kHz: 5512.5 frames is not whole, so take 5513 frames.
    SoundBuffer stereo(22050, 2, std::vector<std::int16_t>(2 * 5513, -300));
    ASSERT_TRUE(SaveWavFile(stereo, folder / "step.wav"));

    NullSoundSystem sounds;
    SoundId step = sounds.LoadFile("step", folder / "step.wav");
    ASSERT_TRUE(step.IsValid());
    // Length counts frames, not samples: 11026 samples in two channels are 5513 frames, about
    // 0.25002 s. One frame lasts about 0.000045 s, so the tolerance still catches a single missing
    // frame.
    EXPECT_NEAR(sounds.Length(step), 5513.0 / 22050.0, 1e-6);
    {
        // The capture lives in its own block so that it counts just the line from the failed load.
        ScopedLogCapture log;
        EXPECT_FALSE(sounds.LoadFile("missing", folder / "missing.wav").IsValid());
        EXPECT_EQ(log.lines.size(), 1u);
    }
    std::filesystem::remove_all(folder);
}
