// WeatherSounds
//   Rain()       band-limited noise with sparse drop ticks; `storm` adds low rumbles
//   Thunder(v)   a crack, then a rolling low rumble; the variant moves the roll and pitch
//   Jump()       a rising whoosh with a short growl
//   Finish()     loops crossfade their tail into their head (no seam); one-shots fade to 0;
//                scaled to the table's peak and quantised

#include "art/WeatherSounds.h"

#include "art/SynthKit.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace {

// Synthesises the weather sounds from seeded noise and registers them. RegisterWeatherSounds walks
// the table; for each row SynthesizeWeatherSound works out the sample count, runs one generator
// and passes the result to Finish, which closes loops and converts to PCM. The generators keep
// their filters and phases in locals and depend on stepping through the samples in order.
constexpr double kLoopCrossfadeSeconds = 0.6;

constexpr WeatherSoundInfo kSounds[] = {
//    kind                                     name                          loops  seconds peak
    { WeatherSound::rainSound,                 "rainSound",                  true,  6.0,   0.45f },
    { WeatherSound::rainWithThunderstormSound, "rainWithThunderstormSound",  true,  9.0,   0.55f },
    { WeatherSound::thunderSounds0,            "thunderSounds0",             false, 2.6,   0.95f },
    { WeatherSound::thunderSounds1,            "thunderSounds1",             false, 3.2,   0.95f },
    { WeatherSound::thunderSounds2,            "thunderSounds2",             false, 3.8,   0.95f },
    { WeatherSound::jumpSound,                 "jumpSound",                  false, 0.45,  0.85f },
};
static_assert(std::size(kSounds) == kWeatherSoundCount);
// DescribeWeatherSound uses the enum value as the row index. This check runs at compile time, so a
// row out of order stops the build instead of playing the wrong sound.
consteval bool RowsFollowEnumOrder()
{
    for (int i = 0; i < kWeatherSoundCount; ++i)
        if (static_cast<int>(kSounds[i].kind) != i) return false;
    return true;
}
static_assert(RowsFollowEnumOrder());

using namespace SynthKit;

Samples Rain(std::size_t n, bool storm, std::uint64_t seed)
{
    Noise noise(seed);
    LowPass hiss(5200), body(900), rumble(70), rumbleSmooth(40);
    Samples out(n);
    double dropLeft = 0;
    double dropHz = 0;
    double dropPhase = 0;
    double rumbleGain = 0;
    double rumbleTarget = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double w = noise.White();
        const double h = hiss.Step(w);
        double s = 0.55 * (h - body.Step(h)) + 0.35 * body.Step(w) * 0.6;
        // Single drops on leaves and roofs: short decaying ticks.
        if (dropLeft <= 0 && noise.Uniform() < 18.0 / kRate) {
            // A tick lasts 0.02 s, and a new one can start only when the last has ended. At 18
            // chances a second the mean wait is about 0.056 s, which gives roughly 13 ticks a
            // second, each between 1800 and 4200 Hz.
            dropLeft = 0.02;
            dropHz = 1800 + 2400 * noise.Uniform();
        }
        if (dropLeft > 0) {
            // Adding up the phase keeps the wave continuous within a tick, while the last factor
            // fades it linearly from 1 to 0.
            dropPhase += dropHz / kRate;
            s += 0.25 * std::sin(2 * kPi * dropPhase) * (dropLeft / 0.02);
            dropLeft -= 1.0 / kRate;
        }
        if (storm) {
            // A new rumble comes about every 3 s on average. The gain follows the target over
            // roughly 2,500 samples, and the target decays over roughly 33,000, so a rumble swells
            // in without a click and dies away slowly.
            if (noise.Uniform() < 0.35 / kRate) rumbleTarget = 0.6 + 0.4 * noise.Uniform();
            rumbleTarget *= 0.99997;
            rumbleGain += (rumbleTarget - rumbleGain) * 0.0004;
            s += 2.4 * rumbleGain * rumbleSmooth.Step(rumble.Step(noise.White()));
        }
        out[i] = static_cast<float>(s);
    }
    return out;
}

Samples Thunder(std::size_t n, int variant)
{
    Noise noise(0x7407DE2ull + static_cast<std::uint64_t>(variant));
    // Higher variants are darker and later: the crack's cutoff goes 3000, 2400, 1800, the roll's
    // 160, 135, 110, and the roll starts at 0.12, 0.20 and 0.28 s.
    LowPass crack(3000 - 600.0 * variant), roll(160 - 25.0 * variant), rollSmooth(90);
    Samples out(n);
    const double rollAt = 0.12 + 0.08 * variant;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double w = noise.White();
        double s = 0;
        // By 0.35 s the decay is down to about 0.003, so the cut here makes no audible step.
        if (t < 0.35) s += crack.Step(w) * std::exp(-t / 0.06) * 1.4;
        if (t > rollAt) {
            const double tr = t - rollAt;
            // Rises over 0.25 s, so the roll has no hard start, and decays with a time constant of
            // 0.9, 1.2 or 1.5 s.
            const double swell = std::min(1.0, tr / 0.25) * std::exp(-tr / (0.9 + 0.3 * variant));
            const double flutter = 0.7 + 0.3 * std::sin(2 * kPi * (2.1 + 0.7 * variant) * tr);
            s += 3.2 * rollSmooth.Step(roll.Step(w)) * swell * flutter;
        }
        out[i] = static_cast<float>(s);
    }
    return out;
}

Samples Jump(std::size_t n)
{
    Noise noise(0x1EA9ull);
    LowPass air(400);
    Samples out(n);
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Runs from 0 to 1 over the 0.45 s given in the table; change both together, or the sine
        // envelope below won't end at zero.
        const double u = t / 0.45;
        air.SetCutoff(400 + 3600 * u);
        const double whoosh = air.Step(noise.White()) * std::sin(kPi * u);
        // The growl falls from 110 to 70 Hz. Its phase is summed because the pitch changes with
        // each sample; the next line turns it into a sawtooth from -1 to 1.
        phase += (110 - 40 * u) / kRate;
        const double growl = (2.0 * (phase - std::floor(phase)) - 1.0) * std::exp(-t / 0.09) * 0.5;
        out[i] = static_cast<float>(whoosh + growl);
    }
    return out;
}

SoundBuffer Finish(Samples samples, const WeatherSoundInfo& info)
{
    if (info.loops) {
        // Fold the rendered tail onto the head: the loop's last sample runs into its first.
        const std::size_t fade = static_cast<std::size_t>(kLoopCrossfadeSeconds * kRate);
        // The loop's final length. The subtraction is unsigned, so the input must be at least one
        // crossfade long, which the extra time rendered for loops ensures.
        const std::size_t body = samples.size() - fade;
        for (std::size_t k = 0; k < fade; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(fade);
            // At k = 0 the head becomes samples[body], the very sample that followed the loop's
            // last one, so the wrap is continuous. The weight then moves to the original head.
            samples[k] = samples[k] * t + samples[body + k] * (1.0f - t);
        }
        samples.resize(body);
    }
    return ToPcm(std::move(samples), info.peak, info.loops);
}

}  // namespace

const WeatherSoundInfo& DescribeWeatherSound(WeatherSound kind)
{
    const auto index = static_cast<std::size_t>(kind);
    // A negative kind turns into a huge unsigned index, so it too falls back to row 0, the rain.
    return kSounds[index < std::size(kSounds) ? index : 0];
}

SoundBuffer SynthesizeWeatherSound(WeatherSound kind)
{
    const WeatherSoundInfo& info = DescribeWeatherSound(kind);
    // Loops render one crossfade longer; Finish folds that tail back onto the head.
    const double seconds = info.seconds + (info.loops ? kLoopCrossfadeSeconds : 0.0);
    // Rounds rather than truncates, so a product just under a whole number doesn't lose a sample.
    const auto n = static_cast<std::size_t>(std::llround(seconds * kRate));
    // Switches on the row's kind, not the argument, so that after the fallback the generator and
    // the table row still belong together.
    switch (info.kind) {
    case WeatherSound::rainSound: return Finish(Rain(n, false, 0x5A1Aull), info);
    case WeatherSound::rainWithThunderstormSound: return Finish(Rain(n, true, 0x570Aull), info);
    case WeatherSound::thunderSounds0: return Finish(Thunder(n, 0), info);
    case WeatherSound::thunderSounds1: return Finish(Thunder(n, 1), info);
    case WeatherSound::thunderSounds2: return Finish(Thunder(n, 2), info);
    case WeatherSound::jumpSound: return Finish(Jump(n), info);
    }
    return Finish(Samples(n), info);
}

int RegisterWeatherSounds(SoundSystem& sounds)
{
    int registered = 0;
    // Counts only the valid ids, so a caller can compare the result with kWeatherSoundCount. A
    // failed sound doesn't stop the rest.
    for (const WeatherSoundInfo& info : kSounds)
        if (sounds.Register(info.name, SynthesizeWeatherSound(info.kind)).IsValid()) ++registered;
    return registered;
}
