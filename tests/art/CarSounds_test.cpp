// The vehicle sounds: registered under the names the rules ask for, each its own clip,
// audible, the same on every run and ending at zero.

#include "art/CarSounds.h"

#include "platform/NullSoundSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Synthesizes each vehicle clip twice, measures its length, loudness and last sample, and compares
// it with the clips before it; a second test registers them and looks them up by name.
TEST(CarSounds, EachClipIsAudibleDistinctRepeatableAndEndsAtZero)
{
    std::vector<std::vector<std::int16_t>> seen;
    for (int k = 0; k < kCarSoundCount; ++k) {
        const auto kind = static_cast<CarSound>(k);
        const CarSoundInfo& info = DescribeCarSound(kind);
        SCOPED_TRACE(std::string(info.name));
        const SoundBuffer sound = SynthesizeCarSound(kind);
        ASSERT_TRUE(sound.IsValid());
        EXPECT_EQ(sound.Channels(), 1);
        // Rounds instead of truncating, because a product that lands at 61739.998 has to count as
        // 61740 frames and not 61739.
        EXPECT_EQ(sound.FrameCount(), static_cast<std::size_t>(std::llround(info.seconds * 44100)));
        const auto& s = sound.Samples();
        int peak = 0;
        double energy = 0;
        for (std::int16_t v : s) {
            peak = std::max(peak, std::abs(static_cast<int>(v)));
            energy += static_cast<double>(v) * v;
        }
        EXPECT_NEAR(peak, info.peak * 32767, 1.0);
        // The peak alone would accept one spike in silence; the root mean square has to exceed
        // about 983 of 32767.
        EXPECT_GT(std::sqrt(energy / static_cast<double>(s.size())), 0.03 * 32767) << "not a near-silent blip";
        EXPECT_EQ(s.back(), 0);
        EXPECT_EQ(SynthesizeCarSound(kind).Samples(), s);
        // Compares whole sample vectors, and the clip joins the list only afterwards, so it is
        // never counted against itself.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), s), 0);
        seen.push_back(s);
    }
}

TEST(CarSounds, RegistersEveryClipUnderItsSoundName)
{
    NullSoundSystem sounds;
    EXPECT_EQ(RegisterCarSounds(sounds), kCarSoundCount);
    for (const char* name : {"engineStartCarSound", "carMovingSound", "APCMovingSound", "TankMovingSound", "fillGasSound",
                             "ScrapItemSounds0", "ScrapItemSounds1", "ScrapItemSounds2"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(sounds.Find(name).IsValid());
    }
}
