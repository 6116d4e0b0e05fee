/*
 * Checks the synthesised fight sounds in two passes. The first registers them in a sound system
 * and looks them up by the names in the tables below; the second synthesises each listed name
 * directly and inspects its samples. A new combat sound therefore needs a table entry here, or the
 * registered count no longer matches.
 */
#include "art/CombatSounds.h"

#include "platform/NullSoundSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Every combat sound the rules ask for, by the name of its game sound; lists have three clips.
const char* const kSingleClips[] = {
    "UnnarmedHitSound", "knifeSound", "wrenchSound", "batSound", "fireExtSound", "fryingPanSound",
    "policebatonSound", "axeSound", "militaryKnifeSound", "guitarSound", "shovelSound", "swordSound",
    "katanaSound", "sledgeHammerSound", "chainsawSound", "handgunSound", "uziSound", "submachineSound",
    "assaultRifleSound", "tacticalRifleSound", "sniperSound", "shotgunSound", "autoshotgunSound",
    "grenadeLauncherSound", "minigunSound", "handgunSupressorSound", "uziSupressorSound",
    "submachineSupressorSound", "assaultRifleSupressorSound", "tacticalRifleSupressorSound",
    "sniperSupressorSound", "grenadeThrowSound", "molotovThrowSound", "grenadeExplosionSound",
    "molotovExplosionSound", "putExplosiveGroundSound", "firestartSound", "fireHitSound", "carHitZombiesSound",
    "pukeFatMutantSound", "mutantScreamSound",
};
// These are base names: a clip's number from 0 is appended before the lookup, as in
// knucledusterSounds0.
const char* const kClipLists[] = {"knucledusterSounds", "mutantCommonAttackSounds", "nightlyMutantAttackSounds",
                                  "superMutantBruteAttackSounds"};

}  // namespace

TEST(CombatSounds, EveryGameSoundOfAFightIsRegisteredUnderItsName)
{
    NullSoundSystem sounds;
    const int registered = RegisterCombatSounds(sounds);
    // 41 single clips and 4 lists of 3 make 53. Comparing the total also catches a registered clip
    // that neither table names.
    EXPECT_EQ(registered, static_cast<int>(std::size(kSingleClips) + 3 * std::size(kClipLists)));
    for (const char* name : kSingleClips) EXPECT_TRUE(sounds.Find(name).IsValid()) << name;
    for (const char* list : kClipLists)
        for (int k = 0; k < kCombatClipsPerList; ++k)
            EXPECT_TRUE(sounds.Find(std::string(list) + std::to_string(k)).IsValid()) << list << k;
    // A single clip takes no number, so a known name with a digit added is as invalid as an
    // unknown one.
    EXPECT_FALSE(SynthesizeCombatSound("knifeSound3").IsValid());
    EXPECT_FALSE(SynthesizeCombatSound("noSuchSound").IsValid());
}

TEST(CombatSounds, EachClipIsAudibleEndsSilentAndIsTheSameOnEveryRun)
{
    for (const std::string& name : CombatSoundNames()) {
        SCOPED_TRACE(name);
        const SoundBuffer clip = SynthesizeCombatSound(name);
        ASSERT_TRUE(clip.IsValid());
        const auto& pcm = clip.Samples();
        // The comparison is by magnitude but the element found keeps its sign, hence the outer
        // abs: a trough of -30000 counts as 30000.
        const int loudest = std::abs(*std::max_element(pcm.begin(), pcm.end(), [](std::int16_t a, std::int16_t b) {
            return std::abs(a) < std::abs(b);
        }));
        // The integer division gives 16383, so the peak must reach at least half of full scale.
        EXPECT_GT(loudest, 32767 / 2);
        EXPECT_EQ(pcm.back(), 0);
        EXPECT_EQ(SynthesizeCombatSound(name).Samples(), pcm);
    }
    // The clips of one list differ.
    EXPECT_NE(SynthesizeCombatSound("mutantCommonAttackSounds0").Samples(),
              SynthesizeCombatSound("mutantCommonAttackSounds1").Samples());
}
