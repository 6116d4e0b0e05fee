// Start-up sounds
//   SynthesizeIntroSound             3.2 s: detuned low fifths swelling in, a soft noise breath
//   SynthesizeAmbientWastelandSound  8 s loop: band-passed wind in whole-cycle gusts, rumble
//   RegisterStartUpSounds

#include "art/StartUpSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kIntroSeconds = 3.2;
constexpr double kAmbientSeconds = 8.0;
constexpr float kIntroPeak = 0.55f;
constexpr float kAmbientPeak = 0.35f;

// A fixed-seed noise source: the same samples on every run.
class Noise {
public:
    double White()
    {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(state >> 11) / static_cast<double>(1ull << 53) * 2.0 - 1.0;
    }

private:
    std::uint64_t state = 0x57A27u;
};

SoundBuffer ToBuffer(const std::vector<double>& samples, float peak)
{
    double loudest = 0;
    for (double s : samples) loudest = std::max(loudest, std::abs(s));
    const double gain = loudest > 0 ? peak / loudest : 0.0;
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples[i] * gain, -1.0, 1.0) * 32767.0));
    return SoundBuffer(kRate, 1, std::move(pcm));
}

}  // namespace

SoundBuffer SynthesizeIntroSound()
{
    const std::size_t n = static_cast<std::size_t>(kIntroSeconds * kRate);
    std::vector<double> out(n);
    Noise noise;
    double breath = 0;
    // A and E an octave apart (55, 82.4, 110 Hz), each as two slightly detuned sines.
    const double tones[] = {55.0, 82.41, 110.0};
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double swell = std::pow(std::min(1.0, t / 2.2), 2.0);
        const double fadeOut = std::clamp((kIntroSeconds - t) / 0.8, 0.0, 1.0);
        double s = 0;
        for (double hz : tones) s += std::sin(2 * kPi * hz * t) + std::sin(2 * kPi * hz * 1.004 * t);
        breath += 0.02 * (noise.White() - breath);   // a very low-passed hiss
        out[i] = (s * 0.2 + breath * 3.0) * swell * fadeOut;
    }
    out.back() = 0;
    return ToBuffer(out, kIntroPeak);
}

SoundBuffer SynthesizeAmbientWastelandSound()
{
    const std::size_t n = static_cast<std::size_t>(kAmbientSeconds * kRate);
    std::vector<double> white(n);
    Noise noise;
    for (double& w : white) w = noise.White();
    std::vector<double> out(n);
    // Two passes over the same noise, the second kept: the filters enter the loop in the
    // state they leave it in, so the end runs into the start without a click. Gusts and the
    // rumble complete whole cycles over the loop.
    double low = 0, band = 0, bandLow = 0, rumble = 0;
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < n; ++i) {
            const double phase = 2 * kPi * static_cast<double>(i) / static_cast<double>(n);
            const double gust = 0.55 + 0.3 * std::sin(phase) + 0.15 * std::sin(3 * phase + 1.1);
            low += 0.05 * (white[i] - low);
            const double high = white[i] - low;
            bandLow += 0.12 * (high - bandLow);
            band = bandLow;
            rumble += 0.004 * (white[i] - rumble);
            const double s = band * gust + rumble * 6.0 * (0.7 + 0.3 * std::sin(2 * phase + 0.4));
            if (pass == 1) out[i] = s;
        }
    return ToBuffer(out, kAmbientPeak);
}

int RegisterStartUpSounds(SoundSystem& sounds)
{
    int registered = 0;
    if (sounds.Register("introSound", SynthesizeIntroSound()).IsValid()) ++registered;
    if (sounds.Register("ambientWastelandSound", SynthesizeAmbientWastelandSound()).IsValid()) ++registered;
    return registered;
}
