// SynthesizeCraftingSounds
//   Mod()     five ratchet ticks speeding up, then a metal snap with a ring
//   Finish()  faded end, scaled to the peak, quantised
// Noise comes from a fixed seed, so the samples never change.
#include "art/CraftingSounds.h"

#include "platform/Random.h"
#include "platform/Sound.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kRate = 44100;

using Samples = std::vector<float>;

// Rounds to the nearest sample, so 0.6 s gives 26460.
std::size_t Frames(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kRate)); }

// Mixes a sine into what is already there, from `start` to the end of the buffer. Time counts from
// `start`, so the wave begins at zero without a step; a start past the end adds nothing.
void AddPing(Samples& out, double start, double hz, double decaySeconds, double amplitude)
{
    for (std::size_t i = Frames(start); i < out.size(); ++i) {
        const double t = static_cast<double>(i - Frames(start)) / kRate;
        out[i] += static_cast<float>(amplitude * std::exp(-t / decaySeconds) * std::sin(2 * kPi * hz * t));
    }
}

void AddClick(Samples& out, SeededRandom& random, double start, double decaySeconds, double amplitude)
{
    for (std::size_t i = Frames(start); i < out.size(); ++i) {
        const double t = static_cast<double>(i - Frames(start)) / kRate;
        // After eight decay times the level is about 0.0003 of the start. The cut also fixes how
        // many numbers are drawn, so changing a click's decay changes the noise of the clicks
        // after it.
        if (t > decaySeconds * 8) break;
        const double white = static_cast<double>(random.NextBits() >> 40) / 8388608.0 - 1.0;
        out[i] += static_cast<float>(amplitude * std::exp(-t / decaySeconds) * white);
    }
}

Samples Mod()
{
    Samples s(Frames(0.6));
    SeededRandom random(0x6D6Fu);
    double at = 0.0;
    for (int tick = 0; tick < 5; ++tick) {   // the ratchet, each turn a little quicker
        AddClick(s, random, at, 0.004, 0.6);
        AddPing(s, at, 3100 - 120 * tick, 0.01, 0.25);
        // The gaps shrink from 75 to 35 ms: ticks fall at 0, 0.075, 0.14, 0.195 and 0.24 s, and
        // `at` ends at 0.275, which puts the snap at 0.295 s.
        at += 0.075 - 0.01 * tick;
    }
    AddClick(s, random, at + 0.02, 0.008, 1.0);   // the snap
    AddPing(s, at + 0.02, 880, 0.09, 0.55);
    AddPing(s, at + 0.02, 2210, 0.05, 0.3);
    AddPing(s, at + 0.02, 140, 0.05, 0.5);        // body of the weapon
    return s;
}

// The fade comes before the peak search, so the loudest sample that remains is the one scaled to
// `peak`; at 0.8 it becomes 26214.
SoundBuffer Finish(Samples samples, float peak)
{
    const std::size_t fade = std::min(samples.size(), static_cast<std::size_t>(0.005 * kRate));
    // Runs backwards from the end: the last sample is multiplied by 0, and the gain rises over 220
    // samples.
    for (std::size_t k = 0; k < fade; ++k) samples[samples.size() - 1 - k] *= static_cast<float>(k) / static_cast<float>(fade);
    float loudest = 0;
    for (float v : samples) loudest = std::max(loudest, std::fabs(v));
    // A silent or empty clip has no peak to divide by and gets scale 0.
    const double scale = loudest > 0 ? peak / loudest : 0.0;
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::clamp(std::lround(samples[i] * scale * 32767.0), -32767L, 32767L));
    return SoundBuffer(kRate, 1, std::move(pcm));
}

}  // namespace

std::vector<CraftingSoundClip> SynthesizeCraftingSounds()
{
    std::vector<CraftingSoundClip> clips;
    clips.push_back({"modSound", Finish(Mod(), 0.8f)});
    return clips;
}

int RegisterCraftingSounds(SoundSystem& sounds)
{
    // A clip that fails to register is left out of the count and does not stop the others.
    int registered = 0;
    for (const CraftingSoundClip& clip : SynthesizeCraftingSounds())
        if (sounds.Register(clip.name, clip.pcm).IsValid()) ++registered;
    return registered;
}
