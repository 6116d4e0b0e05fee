// CampSounds
//   RenderSiren     a two-oscillator tone whose pitch sweeps 520-1040 Hz three times, a
//                   little grit of noise on it, swelling in and dying away
//   RenderFillGas   low-passed noise bursts (glugs) at a rising pitch as the tank fills
//   ToPcm           one-shot end fade and peak normalisation, as the other effects
#include "art/CampSounds.h"

#include "art/SoundSynth.h"
#include "art/SynthKit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

namespace {

constexpr CampSoundInfo kCampSounds[] = {
//    kind                        name                   seconds  peak
    { CampSound::emergencySiren, "emergencySirenSound",  3.6,    0.80f },
    { CampSound::fillGas,        "fillGasSound",         1.4,    0.70f },
};
static_assert(std::size(kCampSounds) == kCampSoundCount);
consteval bool CampRowsFollowEnumOrder()
{
    for (int i = 0; i < kCampSoundCount; ++i)
        if (static_cast<int>(kCampSounds[i].kind) != i) return false;
    return true;
}
static_assert(CampRowsFollowEnumOrder());

using namespace SynthKit;

Samples RenderSiren(std::size_t n)
{
    Samples out(n);
    Noise noise(0xC0FFEE01ull);
    constexpr double kWailSeconds = 1.2;   // one sweep up and down
    double phaseA = 0, phaseB = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double sweep = 0.5 - 0.5 * std::cos(2.0 * kPi * t / kWailSeconds);
        const double hz = 520.0 + 520.0 * sweep;
        phaseA += hz / kRate;
        phaseB += hz * 1.498 / kRate;   // a fifth above, slightly sour like a horn
        phaseA -= std::floor(phaseA);
        phaseB -= std::floor(phaseB);
        // Square-ish tone softened by a sine blend.
        const double a = std::sin(2.0 * kPi * phaseA);
        const double b = std::sin(2.0 * kPi * phaseB);
        const double tone = std::tanh(2.2 * a) * 0.7 + 0.3 * b;
        const double envelope = std::min(1.0, t / 0.25) * std::min(1.0, (n / kRate - t) / 0.5);
        out[i] = static_cast<float>((tone + 0.04 * noise.White()) * envelope);
    }
    return out;
}

Samples RenderFillGas(std::size_t n)
{
    Samples out(n);
    Noise noise(0xC0FFEE02ull);
    BandPass glug;
    constexpr double kGlugSeconds = 0.11;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double into = std::fmod(t, kGlugSeconds) / kGlugSeconds;
        // Each glug: a band-passed pop whose centre rises as the tank fills.
        const double centre = 180.0 + 260.0 * (t / (n / kRate)) + 120.0 * (1.0 - into);
        const double band = glug.Step(noise.White() * std::exp(-into * 6.0), centre, 0.25);
        const double pour = 0.15 * noise.White() * 0.3;   // the steady trickle under the glugs
        const double envelope = std::min(1.0, t / 0.05) * std::min(1.0, (n / kRate - t) / 0.2);
        out[i] = static_cast<float>((band + pour) * envelope);
    }
    return out;
}

}  // namespace

const CampSoundInfo& DescribeCampSound(CampSound kind)
{
    const auto index = static_cast<std::size_t>(kind);
    return kCampSounds[index < std::size(kCampSounds) ? index : 0];
}

SoundBuffer SynthesizeCampSound(CampSound kind)
{
    const CampSoundInfo& info = DescribeCampSound(kind);
    const auto n = static_cast<std::size_t>(std::llround(info.seconds * kRate));
    return ToPcm(info.kind == CampSound::emergencySiren ? RenderSiren(n) : RenderFillGas(n), info.peak, false);
}

int RegisterCampSounds(SoundSystem& sounds)
{
    int registered = 0;
    for (const CampSoundInfo& info : kCampSounds)
        if (sounds.Register(info.name, SynthesizeCampSound(info.kind)).IsValid()) ++registered;
    return registered;
}
