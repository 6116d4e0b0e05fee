#include "art/CarSounds.h"

// SynthesizeCarSound
//   RenderEngineStart   starter whine, cough, the idle catching
//   RenderEngine        a step's engine note: firing pulses through a low-pass, per vehicle
//   RenderFillGas       gurgling pour, rising as the tank fills
//   RenderScrap         metal clangs and a grinding rasp, three variants
//   ToPcm               fade the end to zero, scale to the row's peak, quantise
// Noise comes from fixed seeds, so every run gives the same samples.

#include "art/SynthKit.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace {

constexpr CarSoundInfo kSounds[] = {
//    kind                          name                   seconds  peak
    { CarSound::engineStartCarSound, "engineStartCarSound", 1.40,   0.85f },
    { CarSound::carMovingSound,      "carMovingSound",      0.90,   0.70f },
    { CarSound::APCMovingSound,      "APCMovingSound",      1.10,   0.80f },
    { CarSound::TankMovingSound,     "TankMovingSound",     1.30,   0.85f },
    { CarSound::fillGasSound,        "fillGasSound",        1.60,   0.60f },
    { CarSound::ScrapItemSounds0,    "ScrapItemSounds0",    0.90,   0.90f },
    { CarSound::ScrapItemSounds1,    "ScrapItemSounds1",    1.10,   0.90f },
    { CarSound::ScrapItemSounds2,    "ScrapItemSounds2",    0.80,   0.90f },
};
static_assert(std::size(kSounds) == kCarSoundCount);
consteval bool RowsFollowEnumOrder()
{
    for (int i = 0; i < kCarSoundCount; ++i)
        if (static_cast<int>(kSounds[i].kind) != i) return false;
    return true;
}
static_assert(RowsFollowEnumOrder());

using namespace SynthKit;

// An engine: one short pulse per firing, dark through a low-pass, with a little noise for
// the exhaust. `firingHz` follows `rpm(t)`; `throb` is the slow wobble of a big diesel.
struct EngineVoice {
    double cutoffHz;
    double noiseShare;
    double throbHz;
};

template <typename Rpm> Samples RenderEngine(std::size_t n, std::uint64_t seed, EngineVoice voice, Rpm firingHz)
{
    Samples out(n);
    Noise noise(seed);
    Oscillator firing, throb;
    LowPass body(voice.cutoffHz), hiss(2400);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = Seconds(i);
        const double p = firing.Advance(firingHz(t));
        const double pulse = std::exp(-p * 9.0) - 0.11;   // a sharp rise each firing, a slow fall
        const double wobble = 1.0 + 0.25 * std::sin(2.0 * kPi * throb.Advance(voice.throbHz));
        const double exhaust = voice.noiseShare * hiss.Step(noise.White());
        out[i] = static_cast<float>(body.Step(pulse * wobble + exhaust));
    }
    return out;
}

Samples RenderEngineStart(std::size_t n)
{
    // 0-0.45 s the starter whines; at 0.45 s the engine catches and settles to idle.
    Samples starter(n);
    Oscillator whine;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = Seconds(i);
        if (t > 0.5) break;
        const double hz = 180 + 60 * std::sin(2.0 * kPi * 7.0 * t);
        starter[i] = static_cast<float>(0.35 * std::sin(2.0 * kPi * whine.Advance(hz)) * Attack(t, 0.03) *
                                        std::clamp((0.5 - t) / 0.05, 0.0, 1.0));
    }
    Samples engine = RenderEngine(n, 611, {700, 0.25, 3.0}, [](double t) {
        return t < 0.45 ? 8.0 : 18.0 + 40.0 * Decay(t - 0.45, 0.25);   // a rev, then idle
    });
    for (std::size_t i = 0; i < n; ++i) {
        const double t = Seconds(i);
        const double catchUp = t < 0.45 ? 0.25 * Attack(t, 0.45) : 1.0;
        starter[i] += static_cast<float>(engine[i] * catchUp * std::clamp((1.4 - t) / 0.4, 0.0, 1.0) * 3.0);
    }
    return starter;
}

Samples RenderFillGas(std::size_t n)
{
    Samples out(n);
    Noise noise(711);
    LowPass pour(900), glug(300);
    Oscillator bubble;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = Seconds(i);
        // The pitch of the gurgle climbs as the air space in the tank shrinks.
        const double hz = 5.0 + 3.0 * t;
        const double gurgle = 0.5 + 0.5 * std::sin(2.0 * kPi * bubble.Advance(hz));
        pour.SetCutoff(600 + 500 * t);
        const double stream = pour.Step(noise.White()) * (0.6 + 0.4 * gurgle);
        const double low = glug.Step(noise.White()) * gurgle * gurgle;
        const double envelope = Attack(t, 0.08) * std::clamp((1.6 - t) / 0.2, 0.0, 1.0);
        out[i] = static_cast<float>((stream + 1.5 * low) * envelope);
    }
    return out;
}

// Clangs at the given times (seconds, base pitch) over a rasp of grinding metal.
Samples RenderScrap(std::size_t n, std::uint64_t seed, std::initializer_list<std::pair<double, double>> clangs)
{
    Samples out(n);
    Noise noise(seed);
    LowPass rasp(3000);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = Seconds(i);
        double v = 0.35 * rasp.Step(noise.White()) * (0.5 + 0.5 * std::sin(2.0 * kPi * 11.0 * t));
        for (const auto& [at, hz] : clangs) {
            if (t < at) continue;
            const double tau = t - at;
            // Inharmonic partials ring like a struck sheet of metal.
            v += Decay(tau, 0.12) * (std::sin(2.0 * kPi * hz * tau) + 0.6 * std::sin(2.0 * kPi * hz * 2.76 * tau) +
                                     0.4 * std::sin(2.0 * kPi * hz * 5.4 * tau));
        }
        out[i] = static_cast<float>(v);
    }
    return out;
}

// A driven step's engine swells in over 60 ms and dies away over its last 0.25 s, so
// steps played back to back overlap softly.
Samples StepEnvelope(Samples out)
{
    const double length = Seconds(out.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        out[i] = static_cast<float>(out[i] * Attack(t, 0.06) * std::clamp((length - t) / 0.25, 0.0, 1.0));
    }
    return out;
}

Samples Render(CarSound kind, std::size_t n)
{
    switch (kind) {
    case CarSound::engineStartCarSound: return RenderEngineStart(n);
    case CarSound::carMovingSound:
        return StepEnvelope(RenderEngine(n, 621, {900, 0.2, 2.0}, [](double t) { return 32.0 + 14.0 * std::min(1.0, t / 0.4); }));
    case CarSound::APCMovingSound:
        return StepEnvelope(RenderEngine(n, 631, {500, 0.3, 4.0}, [](double t) { return 22.0 + 8.0 * std::min(1.0, t / 0.5); }));
    case CarSound::TankMovingSound:
        // The tank's low diesel with the rattle of the tracks in the noise.
        return StepEnvelope(RenderEngine(n, 641, {350, 0.55, 6.0}, [](double t) { return 16.0 + 5.0 * std::min(1.0, t / 0.6); }));
    case CarSound::fillGasSound: return RenderFillGas(n);
    case CarSound::ScrapItemSounds0: return RenderScrap(n, 651, {{0.0, 410.0}, {0.22, 330.0}, {0.5, 520.0}});
    case CarSound::ScrapItemSounds1: return RenderScrap(n, 661, {{0.0, 260.0}, {0.35, 300.0}, {0.62, 240.0}, {0.8, 380.0}});
    case CarSound::ScrapItemSounds2: return RenderScrap(n, 671, {{0.0, 620.0}, {0.14, 470.0}});
    }
    return Samples(n);
}

}  // namespace

const CarSoundInfo& DescribeCarSound(CarSound kind)
{
    const auto index = static_cast<std::size_t>(kind);
    return kSounds[index < std::size(kSounds) ? index : 0];
}

SoundBuffer SynthesizeCarSound(CarSound kind)
{
    const CarSoundInfo& info = DescribeCarSound(kind);
    return ToPcm(Render(info.kind, FramesFor(info.seconds)), info.peak, false);
}

int RegisterCarSounds(SoundSystem& sounds)
{
    int registered = 0;
    for (const CarSoundInfo& info : kSounds)
        if (sounds.Register(info.name, SynthesizeCarSound(info.kind)).IsValid()) ++registered;
    return registered;
}
