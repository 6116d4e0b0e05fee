#pragma once
// The building blocks of the game's synthesised sounds: a fixed-seed noise source, simple
// filters and oscillators, envelopes, and the final step from float samples to 16-bit PCM.
// Every sound family renders through these, so the same samples come out on every run.

#include "platform/Random.h"
#include "platform/SoundBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace SynthKit {

constexpr double kPi = 3.14159265358979323846;
constexpr int kSampleRate = 44100;
constexpr double kRate = kSampleRate;

using Samples = std::vector<float>;

inline std::size_t FramesFor(double seconds) { return static_cast<std::size_t>(std::llround(seconds * kRate)); }
inline double Seconds(std::size_t i) { return static_cast<double>(i) / kRate; }
inline double Attack(double t, double seconds) { return t < seconds ? t / seconds : 1.0; }
inline double Decay(double t, double seconds) { return std::exp(-t / seconds); }
inline double Hz(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }
// The frequency nearest `hz` that completes whole cycles in `loopSeconds`.
inline double LoopHz(double hz, double loopSeconds) { return std::max(1.0, std::round(hz * loopSeconds)) / loopSeconds; }
// A note's own envelope end: 20 ms to zero so no note stops with a click.
inline double NoteEnd(double tau, double length) { return std::clamp((length - tau) / 0.02, 0.0, 1.0); }

// White noise in [-1, 1) from a fixed seed: the reason the output never changes.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : random(seed) {}
    float White() { return static_cast<float>(static_cast<double>(random.NextBits() >> 40) / 8388608.0 - 1.0); }
    // Uniform in [0, 1), from the same stream.
    double Uniform() { return static_cast<double>(random.NextBits() >> 11) / 9007199254740992.0; }

private:
    SeededRandom random;
};

// One-pole low-pass, at `rate` samples a second.
class LowPass {
public:
    explicit LowPass(double cutoffHz, double rate = kRate) : rate(rate) { SetCutoff(cutoffHz); }
    void SetCutoff(double cutoffHz) { a = 1.0 - std::exp(-2.0 * kPi * cutoffHz / rate); }
    double Step(double x) { return y += a * (x - y); }

private:
    double rate;
    double a = 0;
    double y = 0;
};

// State-variable band-pass (Chamberlin) at `rate` samples a second. `damping` is 1/Q;
// stable for centres well below a sixth of the sample rate, which every use stays under.
class BandPass {
public:
    explicit BandPass(double rate = kRate) : rate(rate) {}
    double Step(double x, double centreHz, double damping)
    {
        double f = 2.0 * std::sin(kPi * centreHz / rate);
        double high = x - low - damping * band;
        band += f * high;
        low += f * band;
        return band;
    }

private:
    double rate;
    double low = 0;
    double band = 0;
};

// Sine oscillator whose frequency may change every sample.
class Oscillator {
public:
    double Sine(double hz) { return std::sin(2.0 * kPi * Advance(hz)); }
    // Rising saw in [-1, 1).
    double Saw(double hz) { return 2.0 * Advance(hz) - 1.0; }
    // Steps by `hz` and returns the phase in [0, 1) before the step.
    double Advance(double hz)
    {
        double now = phase;
        phase += hz / kRate;
        phase -= std::floor(phase);
        return now;
    }

private:
    double phase = 0;
};

// Adds `length` seconds of `voice(tau, length)` from `start` seconds on, wrapping past the
// end (loops are rendered circularly, so their end runs into their start).
template <typename Voice> void AddCircular(Samples& out, double start, double length, Voice voice)
{
    const auto first = static_cast<std::size_t>(std::llround(start * kRate));
    const auto count = static_cast<std::size_t>(std::llround(length * kRate));
    for (std::size_t k = 0; k < count; ++k) out[(first + k) % out.size()] += static_cast<float>(voice(Seconds(k), length));
}

// Mono 16-bit PCM at `sampleRate`, scaled to `peak` (share of full scale); a one-shot's
// last 5 ms fall to zero so it never ends on a step.
inline SoundBuffer ToPcm(Samples samples, float peak, bool loops, int sampleRate = kSampleRate)
{
    if (!loops) {
        std::size_t fade = std::min(samples.size(), static_cast<std::size_t>(0.005 * sampleRate));
        for (std::size_t k = 0; k < fade; ++k)
            samples[samples.size() - 1 - k] *= static_cast<float>(k) / static_cast<float>(fade);
    }
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    const double scale = loudest > 0 ? peak / loudest : 0.0;
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::clamp(std::lround(samples[i] * scale * 32767.0), -32767L, 32767L));
    return SoundBuffer(sampleRate, 1, std::move(pcm));
}

}  // namespace SynthKit
