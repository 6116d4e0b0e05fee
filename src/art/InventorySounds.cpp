// SynthesizeInventorySounds
//   Equip()      a buckle's click and a short cloth rustle
//   ThrowAway()  a falling whoosh ending in a dull thud
//   Scrap(k)     metal clanks over a rasp, pitched by k
//   Finish()     faded end, scaled to the peak, quantised
// Noise comes from a fixed seed per clip, so the samples never change.
#include "art/InventorySounds.h"

#include "platform/Random.h"
#include "platform/Sound.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kRate = 44100;

using Samples = std::vector<float>;

class Noise {
public:
    explicit Noise(std::uint64_t seed) : random(seed) {}
    float White() { return static_cast<float>(static_cast<double>(random.NextBits() >> 40) / 8388608.0 - 1.0); }

private:
    SeededRandom random;
};

std::size_t Frames(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kRate)); }

// A decaying sine partial starting at `start` seconds.
void AddPing(Samples& out, double start, double hz, double decaySeconds, double amplitude)
{
    const std::size_t first = Frames(start);
    for (std::size_t i = first; i < out.size(); ++i) {
        const double t = static_cast<double>(i - first) / kRate;
        out[i] += static_cast<float>(amplitude * std::exp(-t / decaySeconds) * std::sin(2 * kPi * hz * t));
    }
}

// A burst of low-passed noise (cutoff in Hz) with an exponential decay.
void AddNoiseBurst(Samples& out, Noise& noise, double start, double decaySeconds, double cutoffHz, double amplitude)
{
    const double a = 1.0 - std::exp(-2.0 * kPi * cutoffHz / kRate);
    double y = 0;
    const std::size_t first = Frames(start);
    for (std::size_t i = first; i < out.size(); ++i) {
        const double t = static_cast<double>(i - first) / kRate;
        y += a * (noise.White() - y);
        out[i] += static_cast<float>(amplitude * std::exp(-t / decaySeconds) * y);
    }
}

Samples Equip()
{
    Samples s(Frames(0.32));
    Noise noise(0x6571u);
    AddNoiseBurst(s, noise, 0.0, 0.05, 2500, 0.9);     // cloth
    AddPing(s, 0.03, 1850, 0.025, 0.5);                 // the buckle
    AddPing(s, 0.03, 2710, 0.018, 0.3);
    AddPing(s, 0.11, 1420, 0.03, 0.35);                 // strap settles
    return s;
}

Samples ThrowAway()
{
    Samples s(Frames(0.55));
    Noise noise(0x7468u);
    // Whoosh: band of noise whose cutoff falls over 0.3 s.
    double y = 0;
    for (std::size_t i = 0; i < Frames(0.34); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double cutoff = 3000.0 * std::exp(-t * 6.0) + 200.0;
        const double a = 1.0 - std::exp(-2.0 * kPi * cutoff / kRate);
        y += a * (noise.White() - y);
        s[i] += static_cast<float>(0.6 * std::sin(kPi * t / 0.34) * y);
    }
    AddPing(s, 0.32, 90, 0.08, 0.9);                    // thud
    AddNoiseBurst(s, noise, 0.32, 0.06, 600, 0.6);
    return s;
}

Samples Scrap(int k)
{
    Samples s(Frames(0.7));
    Noise noise(0x5C00u + static_cast<std::uint64_t>(k));
    const double pitch = 1.0 + 0.12 * k;
    AddNoiseBurst(s, noise, 0.0, 0.25, 4000, 0.35);     // rasp
    const double hits[] = {0.0, 0.16 + 0.03 * k, 0.34};
    for (double at : hits) {
        AddPing(s, at, 520 * pitch, 0.09, 0.5);
        AddPing(s, at, 1377 * pitch, 0.05, 0.35);
        AddPing(s, at, 2430 * pitch, 0.03, 0.2);
        AddNoiseBurst(s, noise, at, 0.02, 6000, 0.4);
    }
    return s;
}

SoundBuffer Finish(Samples samples, float peak)
{
    const std::size_t fade = std::min(samples.size(), static_cast<std::size_t>(0.005 * kRate));
    for (std::size_t k = 0; k < fade; ++k) samples[samples.size() - 1 - k] *= static_cast<float>(k) / static_cast<float>(fade);
    float loudest = 0;
    for (float v : samples) loudest = std::max(loudest, std::fabs(v));
    const double scale = loudest > 0 ? peak / loudest : 0.0;
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::clamp(std::lround(samples[i] * scale * 32767.0), -32767L, 32767L));
    return SoundBuffer(kRate, 1, std::move(pcm));
}

}  // namespace

std::vector<InventorySoundClip> SynthesizeInventorySounds()
{
    std::vector<InventorySoundClip> clips;
    clips.push_back({"equipItemSound", Finish(Equip(), 0.8f)});
    clips.push_back({"itemThrowAwaySound", Finish(ThrowAway(), 0.85f)});
    for (int k = 0; k < kScrapItemSoundClips; ++k)
        clips.push_back({"ScrapItemSounds" + std::to_string(k), Finish(Scrap(k), 0.85f)});
    return clips;
}

int RegisterInventorySounds(SoundSystem& sounds)
{
    int registered = 0;
    for (const InventorySoundClip& clip : SynthesizeInventorySounds())
        if (sounds.Register(clip.name, clip.pcm).IsValid()) ++registered;
    return registered;
}
