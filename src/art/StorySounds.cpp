// StorySounds
//   Radio          0-0.45 s band-passed static, a squelch click, then two sine call tones
//   RocketLaunch   ignition crackle, a low roar whose pitch and brightness climb over 7 s
#include "art/StorySounds.h"

#include "art/SynthKit.h"
#include "platform/Sound.h"

using namespace SynthKit;

SoundBuffer StorySounds::Radio()
{
    const std::size_t n = FramesFor(1.6);
    Samples out(n);
    Noise noise(1201);
    BandPass voiceBand;
    Oscillator tone;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = Seconds(i);
        // Static that swells and cuts off, with a crackle of random spikes.
        const double hiss = voiceBand.Step(noise.White(), 1800, 0.9) * (t < 0.45 ? Attack(t, 0.05) : Decay(t - 0.45, 0.02));
        const double crackle = noise.White() > 0.985f ? 0.8 * (t < 0.5 ? 1.0 : 0.15) : 0.0;
        // Two short call tones after the squelch.
        double call = 0;
        if (t >= 0.6 && t < 0.9) call = 0.5 * tone.Sine(880) * NoteEnd(t - 0.6, 0.3) * Attack(t - 0.6, 0.01);
        else if (t >= 1.0 && t < 1.45) call = 0.5 * tone.Sine(1175) * NoteEnd(t - 1.0, 0.45) * Attack(t - 1.0, 0.01);
        out[i] = static_cast<float>(1.6 * hiss + crackle + call);
    }
    return ToPcm(std::move(out), 0.7f, false);
}

SoundBuffer StorySounds::RocketLaunch()
{
    const std::size_t n = FramesFor(8.0);
    Samples out(n);
    Noise noise(1301), sparks(1302);
    LowPass roar(200), rumble(80);
    Oscillator sub;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = Seconds(i);
        const double climb = std::min(1.0, t / 7.0);
        roar.SetCutoff(200 + 2600 * climb * climb);
        const double white = noise.White();
        const double body = 2.5 * roar.Step(white) * Attack(t, 0.6);
        const double low = 3.0 * rumble.Step(white) + 0.6 * sub.Sine(32 + 50 * climb);
        const double ignition = t < 0.8 && sparks.White() > 0.97f ? 0.9 * Decay(t, 0.3) : 0.0;
        const double fadeOut = t > 6.5 ? std::max(0.0, (8.0 - t) / 1.5) : 1.0;
        out[i] = static_cast<float>((body + low * (1.0 - 0.6 * climb) + ignition) * fadeOut);
    }
    return ToPcm(std::move(out), 0.9f, false);
}

int StorySounds::RegisterStorySounds(SoundSystem& sounds)
{
    int registered = 0;
    if (sounds.Register("radioSound", Radio()).IsValid()) ++registered;
    if (sounds.Register("RocketLaunchSound", RocketLaunch()).IsValid()) ++registered;
    return registered;
}
