// The front end's synthesised clips: every one renders at its length, peaks where its row
// says, never clips, starts and (one-shots) ends without a step, and comes out the same on
// every call.

#include "art/FrontendSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

TEST(FrontendSounds, EveryClipRendersAtItsLengthAndPeakWithoutAStep)
{
    int lists = 0;
    for (const FrontendClipInfo& clip : FrontendClips()) {
        SCOPED_TRACE(std::string(clip.name));
        const SoundBuffer pcm = SynthesizeFrontendClip(clip.name);
        ASSERT_TRUE(pcm.IsValid());
        EXPECT_NEAR(pcm.Seconds(), clip.seconds, 0.001);
        int loudest = 0;
        for (std::int16_t s : pcm.Samples()) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
        EXPECT_NEAR(loudest / 32767.0, clip.peak, 0.01);
        // The first and (for a one-shot) the last samples are near silence: no click. (The
        // menu's click is the shared synthesiser's, whose snap starts at once.)
        if (clip.name != "soundClick") {
            EXPECT_LT(std::abs(pcm.Samples().front()), 3000);
        }
        if (!clip.loops) {
            EXPECT_EQ(pcm.Samples().back(), 0);
        }
        lists += std::string(clip.name).find("DeathSounds") != std::string::npos || std::string(clip.name).find("DeadSounds") != std::string::npos;
    }
    EXPECT_EQ(lists, kMaleDeathSoundCount + kFemaleDeathSoundCount + kDogDeadSoundCount);
    EXPECT_FALSE(SynthesizeFrontendClip("noSuchClip").IsValid());
}

TEST(FrontendSounds, RenderingIsDeterministicAndTheTracksDiffer)
{
    EXPECT_EQ(SynthesizeFrontendClip("maleDeathSounds1").Samples(), SynthesizeFrontendClip("maleDeathSounds1").Samples());
    EXPECT_EQ(SynthesizeFrontendClip("ambientWastelandSound").Samples(), SynthesizeFrontendClip("ambientWastelandSound").Samples());
    const SoundBuffer one = SynthesizeFrontendClip("Music1"), two = SynthesizeFrontendClip("Music2");
    EXPECT_NE(one.Samples(), two.Samples());
    // Music is made at half the effects' rate.
    EXPECT_EQ(one.SampleRate() * 2, SynthesizeFrontendClip("alarmStart").SampleRate());
}
