// The opening sounds: registered under their names, the same on every call, the intro
// ending at zero and the wind loop joining without a step.

#include "art/StartUpSounds.h"
#include "platform/NullSoundSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

TEST(StartUpSounds, RegisteredDeterministicAndClickFree)
{
    NullSoundSystem sounds;
    EXPECT_EQ(RegisterStartUpSounds(sounds), 2);
    EXPECT_NEAR(sounds.Length(sounds.Find("introSound")), 3.2, 1e-3);
    EXPECT_NEAR(sounds.Length(sounds.Find("ambientWastelandSound")), 8.0, 1e-3);

    const SoundBuffer intro = SynthesizeIntroSound();
    EXPECT_EQ(intro.Samples(), SynthesizeIntroSound().Samples());
    EXPECT_EQ(intro.Samples().back(), 0);
    EXPECT_EQ(intro.Samples().front(), 0) << "it rises out of silence";

    const SoundBuffer wind = SynthesizeAmbientWastelandSound();
    const auto& s = wind.Samples();
    int largestStep = 0;
    int loudest = 0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
        loudest = std::max(loudest, std::abs(int(s[i])));
    }
    EXPECT_LE(std::abs(s.front() - s.back()), largestStep);
    EXPECT_GT(loudest, 32767 / 5) << "audible";
}
