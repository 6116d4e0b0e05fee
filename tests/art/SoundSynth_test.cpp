/*
 * Renders the synthesizer's sounds and holds them against a table written by hand: length, format,
 * loop flag, category, repeatability, loudness and ending. The table drives the fixture, which
 * renders its rows once on first use and hands out references to those shared buffers. The order
 * of the rows matters, because a render is looked up by the enumerator's value. The last test does
 * without the fixture and checks registration by name in a sound system of its own.
 */
#include "art/SoundSynth.h"

#include "platform/NullSoundSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// 64-bit FNV-1a over the samples, low byte first whatever the machine's byte order. An empty
// vector gives the starting value back.
std::uint64_t Fnv1a(const std::vector<std::int16_t>& samples)
{
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (std::int16_t s : samples)
        for (int byte = 0; byte < 2; ++byte) {
            // The cast keeps the sign out of the shift: -2 becomes 0xFFFE and feeds in 0xFE, then
            // 0xFF. The shift and the mask bind before ^=, so one byte is cut out and then mixed
            // in.
            h ^= static_cast<std::uint16_t>(s) >> (8 * byte) & 0xFF;
            h *= 0x100000001b3ULL;
        }
    return h;
}

struct Expected {
    SynthSound kind;
    std::size_t frames;   // length x 44,100, worked out by hand
    bool loops;
    SoundCategory category;
};

// Rows must stand in enumerator order, since Rendered indexes by it. For the calm music, 16 beats
// at 100 a minute last 9.6 s, and 9.6 x 44,100 = 423,360 frames.
constexpr Expected kExpected[] = {
    {SynthSound::click, 1323, false, SoundCategory::effects},               // 0.03 s
    {SynthSound::hop, 6174, false, SoundCategory::effects},                 // 0.14 s
    {SynthSound::gunshot, 22050, false, SoundCategory::effects},            // 0.5 s
    {SynthSound::meleeHit, 9702, false, SoundCategory::effects},            // 0.22 s
    {SynthSound::explosion, 79380, false, SoundCategory::effects},          // 1.8 s
    {SynthSound::zombieGroan, 57330, false, SoundCategory::effects},        // 1.3 s
    {SynthSound::notificationPing, 26460, false, SoundCategory::effects},   // 0.6 s
    {SynthSound::transitionWhoosh, 48510, false, SoundCategory::effects},   // 1.1 s
    {SynthSound::ambientWind, 264600, true, SoundCategory::ambient},        // 6 s
    {SynthSound::musicCalm, 423360, true, SoundCategory::music},            // 16 beats at 100 a minute
    {SynthSound::musicTense, 352800, true, SoundCategory::music},           // 16 beats at 120 a minute
};
// Stops the build when the number of rows and the number of sounds differ; it says nothing about
// their order.
static_assert(std::size(kExpected) == kSynthSoundCount);

// Rendered once for the whole suite: the music loops are long.
class SoundSynth : public ::testing::Test {
protected:
    static const SoundBuffer& Rendered(SynthSound kind)
    {
        // The lambda runs on the first call only. The vector is const afterwards, so references
        // into it hold until the program ends.
        static const std::vector<SoundBuffer> all = [] {
            std::vector<SoundBuffer> sounds;
            for (const Expected& e : kExpected) sounds.push_back(SynthesizeSound(e.kind));
            return sounds;
        }();
        return all[static_cast<std::size_t>(kind)];
    }
};

}   // namespace

TEST_F(SoundSynth, EverySoundHasItsLengthFormatAndCategory)
{
    for (const Expected& e : kExpected) {
        const SynthSoundInfo& info = DescribeSynthSound(e.kind);
        SCOPED_TRACE(std::string(info.name));
        const SoundBuffer& sound = Rendered(e.kind);
        EXPECT_TRUE(sound.IsValid());
        EXPECT_EQ(sound.SampleRate(), 44100);
        EXPECT_EQ(sound.Channels(), 1);
        EXPECT_EQ(sound.FrameCount(), e.frames);
        EXPECT_EQ(info.loops, e.loops);
        EXPECT_EQ(info.category, e.category);
    }
}

TEST_F(SoundSynth, SameSamplesOnEveryCall)
{
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(std::string(DescribeSynthSound(e.kind).name));
        SoundBuffer again = SynthesizeSound(e.kind);
        EXPECT_EQ(Fnv1a(again.Samples()), Fnv1a(Rendered(e.kind).Samples()));
        // Equal hashes alone could be a collision, so the samples are compared as well.
        EXPECT_EQ(again.Samples(), Rendered(e.kind).Samples());
    }
}

TEST_F(SoundSynth, EverySoundIsAudibleAndDistinct)
{
    std::vector<std::uint64_t> hashes;
    for (const Expected& e : kExpected) {
        const SynthSoundInfo& info = DescribeSynthSound(e.kind);
        SCOPED_TRACE(std::string(info.name));
        const auto& samples = Rendered(e.kind).Samples();
        int peak = 0;
        double energy = 0;
        for (std::int16_t s : samples) {
            peak = std::max(peak, std::abs(static_cast<int>(s)));
            // The sum is kept in a double: 423,360 samples near full scale add up to about 4.5e14,
            // far beyond 32 bits.
            energy += static_cast<double>(s) * s;
        }
        double rms = std::sqrt(energy / static_cast<double>(samples.size()));
        // Scaled to the table's peak; loud enough on average not to be a near-silent blip.
        EXPECT_NEAR(peak, info.peak * 32767, 1.0);
        EXPECT_GT(rms, 0.03 * 32767);
        std::uint64_t h = Fnv1a(samples);
        // Looks only at the sounds before this one, which still compares each pair once.
        EXPECT_EQ(std::count(hashes.begin(), hashes.end(), h), 0);
        hashes.push_back(h);
    }
}

TEST_F(SoundSynth, OneShotsEndAtZeroAndLoopsJoinWithoutAStep)
{
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(std::string(DescribeSynthSound(e.kind).name));
        const auto& s = Rendered(e.kind).Samples();
        if (!e.loops) {
            EXPECT_EQ(s.back(), 0);
            continue;
        }
        // The jump from the last sample back to the first is no larger than the steps the
        // sound makes anyway.
        int largestStep = 0;
        // Samples widen to int before the subtraction, so even a step of 65,535 fits.
        for (std::size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
        EXPECT_LE(std::abs(s.front() - s.back()), largestStep);
    }
}

TEST(RegisterSynthSounds, RegistersEverySoundUnderItsName)
{
    NullSoundSystem sounds;
    EXPECT_EQ(RegisterSynthSounds(sounds), kSynthSoundCount);
    for (const char* name : {"click", "hop", "gunshot", "meleeHit", "explosion", "zombieGroan", "notificationPing",
                             "transitionWhoosh", "ambientWind", "musicCalm", "musicTense"}) {
        SCOPED_TRACE(name);
        SoundId id = sounds.Find(name);
        // Stops here on a missing name, so Length is not asked about an invalid id.
        ASSERT_TRUE(id.IsValid());
        EXPECT_GT(sounds.Length(id), 0.0);
    }
    EXPECT_NEAR(sounds.Length(sounds.Find("gunshot")), 0.5, 1e-6);
}
