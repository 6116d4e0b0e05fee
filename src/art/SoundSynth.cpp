#include "art/SoundSynth.h"

// SynthesizeSound
//   Render<Kind>()     float samples, roughly -1..1, one function per sound
//   Finish()           fade a one-shot's end to zero, scale to the table's peak, quantise
// Loops are written through AddCircular(), so a note that runs past the end wraps to the
// start, and their continuous tones use whole cycles per loop (LoopHz), so the seam is
// invisible.

#include "art/SynthKit.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace {


constexpr SynthSoundInfo kSounds[] = {
//    kind                          name                category                loops  seconds peak
    { SynthSound::click,            "click",            SoundCategory::effects, false, 0.03,  0.70f },
    { SynthSound::hop,              "hop",              SoundCategory::effects, false, 0.14,  0.80f },
    { SynthSound::gunshot,          "gunshot",          SoundCategory::effects, false, 0.50,  0.95f },
    { SynthSound::meleeHit,         "meleeHit",         SoundCategory::effects, false, 0.22,  0.90f },
    { SynthSound::explosion,        "explosion",        SoundCategory::effects, false, 1.80,  0.95f },
    { SynthSound::zombieGroan,      "zombieGroan",      SoundCategory::effects, false, 1.30,  0.80f },
    { SynthSound::notificationPing, "notificationPing", SoundCategory::effects, false, 0.60,  0.60f },
    { SynthSound::transitionWhoosh, "transitionWhoosh", SoundCategory::effects, false, 1.10,  0.70f },
    { SynthSound::ambientWind,      "ambientWind",      SoundCategory::ambient, true,  6.00,  0.50f },
    { SynthSound::musicCalm,        "musicCalm",        SoundCategory::music,   true,  9.60,  0.55f },
    { SynthSound::musicTense,       "musicTense",       SoundCategory::music,   true,  8.00,  0.55f },
};
static_assert(std::size(kSounds) == kSynthSoundCount);
consteval bool RowsFollowEnumOrder()
{
    for (int i = 0; i < kSynthSoundCount; ++i)
        if (static_cast<int>(kSounds[i].kind) != i) return false;
    return true;
}
static_assert(RowsFollowEnumOrder());

using namespace SynthKit;

std::size_t FrameCount(const SynthSoundInfo& info) { return FramesFor(info.seconds); }

// --- One-shot effects --------------------------------------------------------------------

Samples RenderClick(std::size_t n)
{
    Samples out(n);
    Noise noise(101);
    Oscillator tone;
    for (std::size_t i = 0; i < n; ++i) {
        double t = Seconds(i);
        out[i] = static_cast<float>(tone.Sine(1800) * Decay(t, 0.004) + 0.3 * noise.White() * Decay(t, 0.0015));
    }
    return out;
}

Samples RenderHop(std::size_t n)
{
    Samples out(n);
    Noise noise(202);
    Oscillator thump;
    LowPass scuff(900);
    for (std::size_t i = 0; i < n; ++i) {
        double t = Seconds(i);
        double body = thump.Sine(60 + 80 * Decay(t, 0.03)) * Decay(t, 0.035);
        double grit = 2.0 * scuff.Step(noise.White()) * Decay(t, 0.015);
        out[i] = static_cast<float>(Attack(t, 0.002) * (body + grit));
    }
    return out;
}

Samples RenderGunshot(std::size_t n)
{
    Samples out(n);
    Noise noise(303);
    Oscillator boom;
    LowPass body(2500), tail(500);
    for (std::size_t i = 0; i < n; ++i) {
        double t = Seconds(i);
        double white = noise.White();
        double crack = white * Decay(t, 0.006);
        double blast = 2.0 * body.Step(white) * Decay(t, 0.06);
        double thump = 0.8 * boom.Sine(50 + 60 * Decay(t, 0.04)) * Decay(t, 0.06);
        double echo = 1.2 * tail.Step(white) * Decay(t, 0.2);
        out[i] = static_cast<float>(Attack(t, 0.0005) * (crack + blast + thump + echo));
    }
    return out;
}

Samples RenderMeleeHit(std::size_t n)
{
    Samples out(n);
    Noise noise(404);
    Oscillator thud;
    BandPass crunch;
    for (std::size_t i = 0; i < n; ++i) {
        double t = Seconds(i);
        double body = thud.Sine(80 + 120 * Decay(t, 0.02)) * Decay(t, 0.045);
        double snap = 1.5 * crunch.Step(noise.White(), 1400, 0.6) * Decay(t, 0.02);
        out[i] = static_cast<float>(Attack(t, 0.001) * (body + snap));
    }
    return out;
}

Samples RenderExplosion(std::size_t n)
{
    Samples out(n);
    Noise noise(505), sparks(506);
    Oscillator sub;
    LowPass rumble(3000);
    double spark = 0;
    for (std::size_t i = 0; i < n; ++i) {
        double t = Seconds(i);
        double attack = Attack(t, 0.004);
        // The roar darkens as it dies: the cutoff falls from ~3 kHz to 150 Hz.
        rumble.SetCutoff(150 + 2800 * Decay(t, 0.25));
        double roar = 3.0 * rumble.Step(noise.White()) * Decay(t, 0.5);
        double low = 0.9 * sub.Sine(30 + 40 * Decay(t, 0.15)) * Decay(t, 0.35);
        // Debris: sparse crackles, thinning out.
        if (sparks.White() > 1.0 - 0.01 * Decay(t, 0.3)) spark = 1.0;
        spark *= 0.97;
        double crackle = 0.5 * spark * noise.White();
        out[i] = static_cast<float>(attack * (roar + low + crackle));
    }
    return out;
}

Samples RenderZombieGroan(std::size_t n)
{
    Samples out(n);
    Noise noise(606);
    Oscillator voice;
    LowPass jitter(8), breath(1500);
    BandPass formant1, formant2;
    const double length = Seconds(n);
    for (std::size_t i = 0; i < n; ++i) {
        double t = Seconds(i);
        double white = noise.White();
        double pitch = 78 + 9 * std::sin(2 * kPi * 2.3 * t) + 6 * std::sin(2 * kPi * 0.7 * t + 1.0) +
                       40 * jitter.Step(white);
        double saw = voice.Saw(pitch);
        // The vowel closes from "aa" towards "oo" over the groan.
        double m = t / length;
        double vowel = formant1.Step(saw, 700 - 300 * m, 0.25) + 0.6 * formant2.Step(saw, 1150 - 350 * m, 0.3);
        double air = 0.2 * breath.Step(white);
        double swell = std::min(1.0, t / 0.3);
        double fall = std::clamp((length - t) / 0.4, 0.0, 1.0);
        double throb = 0.85 + 0.15 * std::sin(2 * kPi * 5.5 * t);
        out[i] = static_cast<float>((vowel + air) * swell * swell * fall * throb);
    }
    return out;
}

// A struck bell: fundamental plus two quickly dying inharmonic partials.
double Bell(double tau, double hz, double ringSeconds)
{
    double w = 2 * kPi * hz * tau;
    return Attack(tau, 0.002) * Decay(tau, ringSeconds) *
           (std::sin(w) + 0.35 * std::sin(2.0 * w) * Decay(tau, 0.06) + 0.12 * std::sin(3.01 * w) * Decay(tau, 0.03));
}

Samples RenderNotificationPing(std::size_t n)
{
    Samples out(n);
    for (std::size_t i = 0; i < n; ++i) {
        double t = Seconds(i);
        double second = t >= 0.09 ? 0.9 * Bell(t - 0.09, Hz(88), 0.15) : 0.0;   // E6 after A5
        out[i] = static_cast<float>(Bell(t, Hz(81), 0.15) + second);
    }
    return out;
}

Samples RenderTransitionWhoosh(std::size_t n)
{
    Samples out(n);
    Noise noise(808);
    BandPass sweep;
    LowPass hush(400);
    const double length = Seconds(n);
    for (std::size_t i = 0; i < n; ++i) {
        double m = Seconds(i) / length;
        // Up from 300 Hz to 3 kHz over 60 %, then down to 600 Hz.
        double centre = m < 0.6 ? 300 * std::pow(10.0, m / 0.6) : 3000 * std::pow(0.2, (m - 0.6) / 0.4);
        double shape = std::sin(kPi * m);
        double white = noise.White();
        out[i] = static_cast<float>((sweep.Step(white, centre, 0.5) + 0.6 * hush.Step(white)) * shape * shape);
    }
    return out;
}

// --- Loops -------------------------------------------------------------------------------

Samples RenderAmbientWind(std::size_t n)
{
    const double length = Seconds(n);
    Noise noise(909);
    std::vector<double> white(n);
    for (double& w : white) w = noise.White();
    BandPass howl;
    LowPass body(300);
    Samples out(n);
    // The same noise is filtered twice and the second pass kept: the filters then enter the
    // loop in the state they leave it in. Gusts and pitch drift complete whole cycles.
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < n; ++i) {
            double phase = 2 * kPi * Seconds(i) / length;
            double gust = 0.6 + 0.25 * std::sin(2 * phase) + 0.15 * std::sin(3 * phase + 0.7);
            double centre = 350 + 250 * std::sin(phase + 0.3) + 120 * std::sin(4 * phase);
            double s = (howl.Step(white[i], centre, 0.35) + 0.6 * body.Step(white[i])) * gust;
            if (pass == 1) out[i] = static_cast<float>(s);
        }
    return out;
}

struct Chord {
    int bass;        // MIDI note
    int notes[3];    // MIDI notes of the pad, low to high
};

// Am - F - C - G, one bar each, 100 beats a minute.
Samples RenderMusicCalm(std::size_t n)
{
    constexpr Chord kChords[] = {{45, {57, 60, 64}}, {41, {53, 57, 60}}, {48, {55, 60, 64}}, {43, {55, 59, 62}}};
    constexpr double kBeat = 0.6;
    constexpr double kBar = 4 * kBeat;
    constexpr int kArpeggio[] = {0, 1, 2, 1, 0, 1, 2, 1};   // chord tone per eighth note
    Samples out(n);
    for (int bar = 0; bar < 4; ++bar) {
        const Chord& chord = kChords[bar];
        const double barStart = bar * kBar;
        // Pad: two slightly detuned sines per note, swelling in and overlapping the next bar.
        for (int note : chord.notes) {
            double hz = Hz(note);
            AddCircular(out, barStart, kBar + 0.3, [hz](double tau, double length) {
                double swell = std::min(1.0, tau / 0.4) * std::clamp((length - tau) / 0.5, 0.0, 1.0);
                double w = 2 * kPi * hz * tau;
                return 0.12 * swell * (std::sin(w) + std::sin(1.003 * w) + 0.3 * std::sin(2 * w));
            });
        }
        // Plucked arpeggio an octave up, eighth notes that ring into each other.
        for (int step = 0; step < 8; ++step) {
            double hz = Hz(chord.notes[kArpeggio[step]] + 12);
            AddCircular(out, barStart + step * kBeat / 2, 0.6, [hz](double tau, double length) {
                double w = 2 * kPi * hz * tau;
                return 0.18 * Attack(tau, 0.003) * Decay(tau, 0.18) * NoteEnd(tau, length) *
                       (std::sin(w) + 0.2 * std::sin(3 * w));
            });
        }
        // Bass on beats one and three.
        for (int beat : {0, 2}) {
            double hz = Hz(chord.bass);
            AddCircular(out, barStart + beat * kBeat, 2 * kBeat, [hz](double tau, double length) {
                double w = 2 * kPi * hz * tau;
                return 0.35 * Attack(tau, 0.01) * Decay(tau, 0.5) * NoteEnd(tau, length) *
                       (std::sin(w) + 0.4 * std::sin(2 * w));
            });
        }
    }
    return out;
}

// D minor drone, a pulsing bass and a heartbeat, 120 beats a minute.
Samples RenderMusicTense(std::size_t n)
{
    constexpr double kBeat = 0.5;
    constexpr double kBar = 4 * kBeat;
    constexpr int kBassLine[] = {38, 38, 38, 41, 38, 38, 36, 38};   // eighth notes per bar
    const double length = Seconds(n);
    Samples out(n);
    // The drone runs through the whole loop, so its tones are tuned to whole cycles.
    const double d2 = LoopHz(Hz(38), length), a2 = LoopHz(Hz(45), length);
    for (std::size_t i = 0; i < n; ++i) {
        double t = Seconds(i);
        double tremolo = 0.7 + 0.3 * std::sin(2 * kPi * 16 * t / length);
        out[i] += static_cast<float>(0.18 * tremolo * (std::sin(2 * kPi * d2 * t) + 0.7 * std::sin(2 * kPi * a2 * t)));
    }
    for (int bar = 0; bar < 4; ++bar) {
        const double barStart = bar * kBar;
        for (int step = 0; step < 8; ++step) {
            double hz = Hz(kBassLine[step]);
            AddCircular(out, barStart + step * kBeat / 2, 0.22, [hz](double tau, double noteLength) {
                double w = 2 * kPi * hz * tau;
                return 0.3 * Attack(tau, 0.005) * Decay(tau, 0.12) * NoteEnd(tau, noteLength) *
                       (std::sin(w) + 0.5 * std::sin(2 * w) + 0.25 * std::sin(3 * w));
            });
        }
        // Heartbeat: two falling thumps at the start of every bar.
        for (double offset : {0.0, 0.18}) {
            AddCircular(out, barStart + offset, 0.3, [](double tau, double noteLength) {
                // Pitch 40 + 50 e^(-tau/0.03) Hz; the phase is its integral.
                double phase = 40 * tau + 50 * 0.03 * (1 - Decay(tau, 0.03));
                return 0.5 * Attack(tau, 0.002) * Decay(tau, 0.12) * NoteEnd(tau, noteLength) * std::sin(2 * kPi * phase);
            });
        }
    }
    // A high bell on the third beat of bars two and four, the second a semitone sharp.
    for (auto [bar, note] : {std::pair{1, 81}, std::pair{3, 82}}) {
        double hz = Hz(note);
        AddCircular(out, bar * kBar + 2 * kBeat, 1.8,
                    [hz](double tau, double noteLength) { return 0.12 * Bell(tau, hz, 0.6) * NoteEnd(tau, noteLength); });
    }
    return out;
}

Samples Render(SynthSound kind, std::size_t n)
{
    switch (kind) {
    case SynthSound::click: return RenderClick(n);
    case SynthSound::hop: return RenderHop(n);
    case SynthSound::gunshot: return RenderGunshot(n);
    case SynthSound::meleeHit: return RenderMeleeHit(n);
    case SynthSound::explosion: return RenderExplosion(n);
    case SynthSound::zombieGroan: return RenderZombieGroan(n);
    case SynthSound::notificationPing: return RenderNotificationPing(n);
    case SynthSound::transitionWhoosh: return RenderTransitionWhoosh(n);
    case SynthSound::ambientWind: return RenderAmbientWind(n);
    case SynthSound::musicCalm: return RenderMusicCalm(n);
    case SynthSound::musicTense: return RenderMusicTense(n);
    }
    return Samples(n);
}

SoundBuffer Finish(Samples samples, const SynthSoundInfo& info) { return ToPcm(std::move(samples), info.peak, info.loops); }

}   // namespace

const SynthSoundInfo& DescribeSynthSound(SynthSound kind)
{
    auto index = static_cast<std::size_t>(kind);
    return kSounds[index < std::size(kSounds) ? index : 0];
}

SoundBuffer SynthesizeSound(SynthSound kind)
{
    const SynthSoundInfo& info = DescribeSynthSound(kind);
    return Finish(Render(info.kind, FrameCount(info)), info);
}

int RegisterSynthSounds(SoundSystem& sounds)
{
    int registered = 0;
    for (const SynthSoundInfo& info : kSounds)
        if (sounds.Register(info.name, SynthesizeSound(info.kind)).IsValid()) ++registered;
    return registered;
}
