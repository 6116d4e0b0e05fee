// The camp's two clips: their lengths, level and clean end, the same samples every time,
// and the names the game's sound hooks ask for.

#include "art/CampSounds.h"

#include "platform/NullSoundSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Synthesizes each camp clip and measures its samples against the clip's own description, then
// registers the clips and looks them up by the names used for playback.
TEST(CampSounds, LengthLevelCleanEndAndSameSamplesEveryTime)
{
    struct Case {
        CampSound kind;
        std::size_t frames;   // length x 44,100
    };
    const Case cases[] = {{CampSound::emergencySiren, 158760}, {CampSound::fillGas, 61740}};   // 3.6 s, 1.4 s
    for (const Case& c : cases) {
        const CampSoundInfo& info = DescribeCampSound(c.kind);
        SCOPED_TRACE(std::string(info.name));
        const SoundBuffer sound = SynthesizeCampSound(c.kind);
        ASSERT_TRUE(sound.IsValid());
        EXPECT_EQ(sound.SampleRate(), 44100);
        EXPECT_EQ(sound.Channels(), 1);
        EXPECT_EQ(sound.FrameCount(), c.frames);
        int peak = 0;
        double energy = 0;
        for (std::int16_t s : sound.Samples()) {
            peak = std::max(peak, std::abs(static_cast<int>(s)));
            energy += static_cast<double>(s) * s;
        }
        // The loudest sample must match the described peak, scaled to 16 bits, with one step
        // allowed for rounding.
        EXPECT_NEAR(peak, info.peak * 32767, 1.0);
        // The root mean square must pass 3% of full scale, about 983, so a single loud click in
        // silence fails even with the right peak. With one channel, frames equal samples, which
        // makes FrameCount the right divisor.
        EXPECT_GT(std::sqrt(energy / static_cast<double>(sound.FrameCount())), 0.03 * 32767);
        EXPECT_EQ(sound.Samples().back(), 0);
        EXPECT_EQ(SynthesizeCampSound(c.kind).Samples(), sound.Samples());
    }
}

TEST(CampSounds, RegisteredUnderTheClipNamesTheHooksUse)
{
    NullSoundSystem sounds;
    EXPECT_EQ(RegisterCampSounds(sounds), kCampSoundCount);
    for (const char* name : {"emergencySirenSound", "fillGasSound"}) EXPECT_TRUE(sounds.Find(name).IsValid()) << name;
}
