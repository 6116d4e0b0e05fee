/*
 * Synthesises the crafting clips twice to compare their samples, then registers them in a sound
 * system and looks the clip up by name.
 */
#include "art/CraftingSounds.h"

#include "platform/NullSoundSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

TEST(CraftingSounds, TheModClipIsRegisteredAudibleAndTheSameEachTime)
{
    const std::vector<CraftingSoundClip> first = SynthesizeCraftingSounds();
    const std::vector<CraftingSoundClip> again = SynthesizeCraftingSounds();
    // Stops the test on any other count, since the next lines index the first clip.
    ASSERT_EQ(first.size(), 1u);
    const CraftingSoundClip& clip = first[0];
    EXPECT_EQ(clip.name, "modSound");
    ASSERT_TRUE(clip.pcm.IsValid());
    EXPECT_GT(clip.pcm.Seconds(), 0.3);
    const auto& s = clip.pcm.Samples();
    // Finds the sample furthest from zero, whichever its sign.
    const int loudest = std::abs(*std::max_element(s.begin(), s.end(), [](int a, int b) { return std::abs(a) < std::abs(b); }));
    EXPECT_GT(loudest, 20000) << "scaled to its peak";
    EXPECT_EQ(s.back(), 0) << "a one-shot ends at zero";
    EXPECT_EQ(s, again[0].pcm.Samples());

    NullSoundSystem sounds;
    EXPECT_EQ(RegisterCraftingSounds(sounds), 1);
    EXPECT_TRUE(sounds.Find("modSound").IsValid());
}
