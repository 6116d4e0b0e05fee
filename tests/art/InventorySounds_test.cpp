/*
 * Synthesises the inventory clips twice, checks length, loudness and ending of each, then
 * registers them and finds them by the names gathered on the way. The order of the clips is part
 * of what is tested.
 */
#include "art/InventorySounds.h"

#include "platform/NullSoundSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

TEST(InventorySounds, EveryClipIsRegisteredUnderItsFieldNameAudibleAndTheSameEachTime)
{
    const std::vector<InventorySoundClip> first = SynthesizeInventorySounds();
    const std::vector<InventorySoundClip> again = SynthesizeInventorySounds();
    std::vector<std::string> names;
    // The second list is indexed with the first one's bounds, so both calls must return equally
    // many clips.
    for (std::size_t i = 0; i < first.size(); ++i) {
        const InventorySoundClip& clip = first[i];
        SCOPED_TRACE(clip.name);
        names.push_back(clip.name);
        ASSERT_TRUE(clip.pcm.IsValid());
        // Clips must last between 0.2 and 1 second, both ends excluded.
        EXPECT_GT(clip.pcm.Seconds(), 0.2);
        EXPECT_LT(clip.pcm.Seconds(), 1.0);
        const auto& s = clip.pcm.Samples();
        const int loudest = std::abs(*std::max_element(s.begin(), s.end(), [](int a, int b) { return std::abs(a) < std::abs(b); }));
        EXPECT_GT(loudest, 20000) << "scaled to its peak";
        EXPECT_EQ(s.back(), 0) << "a one-shot ends at zero";
        EXPECT_EQ(s, again[i].pcm.Samples());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"equipItemSound", "itemThrowAwaySound", "ScrapItemSounds0", "ScrapItemSounds1",
                                               "ScrapItemSounds2"}));
    // Indexes 2 and 3 are ScrapItemSounds0 and ScrapItemSounds1, by the order checked just above.
    EXPECT_NE(first[2].pcm.Samples(), first[3].pcm.Samples()) << "the scrap clips differ";

    NullSoundSystem sounds;
    EXPECT_EQ(RegisterInventorySounds(sounds), 5);
    for (const std::string& name : names) EXPECT_TRUE(sounds.Find(name).IsValid()) << name;
}
