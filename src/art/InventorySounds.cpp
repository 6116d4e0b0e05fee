// SynthesizeInventorySounds
//   Equip()      a buckle's click and a short cloth rustle
//   ThrowAway()  a falling whoosh ending in a dull thud
//   Scrap(k)     metal clanks over a rasp, pitched by k
//   ToPcm()      faded end, scaled to the peak, quantised
// Noise comes from a fixed seed per clip, so the samples never change.
#include "art/InventorySounds.h"

#include "art/SynthKit.h"
#include "platform/Sound.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace SynthKit;

// A decaying sine partial starting at `start` seconds.
void AddPing(Samples& out, double start, double hz, double decaySeconds, double amplitude)
{
    const std::size_t first = FramesFor(start);
    for (std::size_t i = first; i < out.size(); ++i) {
        const double t = static_cast<double>(i - first) / kRate;
        out[i] += static_cast<float>(amplitude * std::exp(-t / decaySeconds) * std::sin(2 * kPi * hz * t));
    }
}

// A burst of low-passed noise (cutoff in Hz) with an exponential decay.
void AddNoiseBurst(Samples& out, Noise& noise, double start, double decaySeconds, double cutoffHz, double amplitude)
{
    LowPass filter(cutoffHz);
    const std::size_t first = FramesFor(start);
    for (std::size_t i = first; i < out.size(); ++i) {
        const double t = static_cast<double>(i - first) / kRate;
        out[i] += static_cast<float>(amplitude * std::exp(-t / decaySeconds) * filter.Step(noise.White()));
    }
}

Samples Equip()
{
    Samples s(FramesFor(0.32));
    Noise noise(0x6571u);
    AddNoiseBurst(s, noise, 0.0, 0.05, 2500, 0.9);     // cloth
    AddPing(s, 0.03, 1850, 0.025, 0.5);                 // the buckle
    AddPing(s, 0.03, 2710, 0.018, 0.3);
    AddPing(s, 0.11, 1420, 0.03, 0.35);                 // strap settles
    return s;
}

Samples ThrowAway()
{
    Samples s(FramesFor(0.55));
    Noise noise(0x7468u);
    // Whoosh: band of noise whose cutoff falls over 0.3 s.
    LowPass whoosh(3200.0);
    for (std::size_t i = 0; i < FramesFor(0.34); ++i) {
        const double t = static_cast<double>(i) / kRate;
        whoosh.SetCutoff(3000.0 * std::exp(-t * 6.0) + 200.0);
        s[i] += static_cast<float>(0.6 * std::sin(kPi * t / 0.34) * whoosh.Step(noise.White()));
    }
    AddPing(s, 0.32, 90, 0.08, 0.9);                    // thud
    AddNoiseBurst(s, noise, 0.32, 0.06, 600, 0.6);
    return s;
}

Samples Scrap(int k)
{
    Samples s(FramesFor(0.7));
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

}  // namespace

std::vector<InventorySoundClip> SynthesizeInventorySounds()
{
    std::vector<InventorySoundClip> clips;
    clips.push_back({"equipItemSound", ToPcm(Equip(), 0.8f, false)});
    clips.push_back({"itemThrowAwaySound", ToPcm(ThrowAway(), 0.85f, false)});
    for (int k = 0; k < kScrapItemSoundClips; ++k)
        clips.push_back({"ScrapItemSounds" + std::to_string(k), ToPcm(Scrap(k), 0.85f, false)});
    return clips;
}

int RegisterInventorySounds(SoundSystem& sounds)
{
    int registered = 0;
    for (const InventorySoundClip& clip : SynthesizeInventorySounds())
        if (sounds.Register(clip.name, clip.pcm).IsValid()) ++registered;
    return registered;
}
