#include "art/FrontendSounds.h"

// SynthesizeFrontendClip
//   kClips             one row per clip: name, category, loop, length, peak, renderer
//   RenderTrack()      the playlist and victory tracks from a TrackScore: pad, bass, a lead
//                      pattern over the chord, soft drums; notes wrap round a loop's end
//   Render<Clip>()     the voices, the alarm and the short effects
//   ToPcm()            one-shots fade their last 5 ms, scale to the row's peak, quantise
// Everything is a pure function of the row: noise comes from fixed seeds.

#include "art/SoundSynth.h"
#include "art/SynthKit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

namespace {

using SynthKit::Attack;
using SynthKit::Hz;
using SynthKit::kPi;
using SynthKit::Noise;
using SynthKit::Samples;
using SynthKit::ToPcm;

// The rate of the clip being rendered: the music is made at half the effects' rate (its
// highest partials stay far below that rate's limit), which halves its rendering time.
// Set only by RenderAt, on the thread that renders.
double renderRate = kSynthSampleRate;
constexpr int kMusicRate = kSynthSampleRate / 2;

double Seconds(std::size_t i) { return static_cast<double>(i) / renderRate; }
// e^x for x <= 0 from a table with linear steps (0 below -24, where it is under 1e-10):
// every note's envelope calls it per sample, and std::exp would cost most of a track.
class ExpTable {
public:
    ExpTable()
    {
        for (std::size_t i = 0; i <= kSize; ++i) table[i] = std::exp(-kRange * static_cast<double>(i) / kSize);
    }
    double operator()(double x) const
    {
        if (x >= 0) return 1.0;
        double at = -x * (kSize / kRange);
        if (at >= kSize) return 0.0;
        auto i = static_cast<std::size_t>(at);
        double frac = at - static_cast<double>(i);
        return table[i] + (table[i + 1] - table[i]) * frac;
    }

private:
    static constexpr std::size_t kSize = 8192;
    static constexpr double kRange = 24.0;
    std::array<double, kSize + 1> table{};
};
const ExpTable kExpTable;
double Decay(double t, double seconds) { return kExpTable(-t / seconds); }
double NoteEnd(double tau, double length) { return std::clamp((length - tau) / 0.03, 0.0, 1.0); }

// A sine from a 4096-entry table with linear steps: the tracks sound several minutes of
// notes, and std::sin per voice and sample would cost most of the rendering.
class SineTable {
public:
    SineTable()
    {
        for (std::size_t i = 0; i <= kSize; ++i) table[i] = std::sin(2.0 * kPi * static_cast<double>(i) / kSize);
    }
    // sin(2 pi cycles)
    double operator()(double cycles) const
    {
        double f = cycles - std::floor(cycles);
        double x = f * kSize;
        auto i = static_cast<std::size_t>(x);
        double frac = x - static_cast<double>(i);
        return table[i] + (table[i + 1] - table[i]) * frac;
    }

private:
    static constexpr std::size_t kSize = 4096;
    std::array<double, kSize + 1> table{};
};
const SineTable kSineTable;
const SineTable& Sin() { return kSineTable; }

// The filters run at the clip's own rate.
struct LowPass : SynthKit::LowPass {
    explicit LowPass(double cutoffHz) : SynthKit::LowPass(cutoffHz, renderRate) {}
};
struct BandPass : SynthKit::BandPass {
    BandPass() : SynthKit::BandPass(renderRate) {}
};

// Adds `length` seconds of voice(tau, length) from `start` on; on a loop the note wraps
// to the start, on a one-shot it is cut at the end.
template <typename Voice> void AddNote(Samples& out, bool wrap, double start, double length, Voice voice)
{
    const auto first = static_cast<std::size_t>(std::llround(start * renderRate));
    const auto count = static_cast<std::size_t>(std::llround(length * renderRate));
    for (std::size_t k = 0; k < count; ++k) {
        std::size_t at = first + k;
        if (at >= out.size()) {
            if (!wrap) return;
            at %= out.size();
        }
        out[at] += static_cast<float>(voice(Seconds(k), length));
    }
}

// --- Tracks ---------------------------------------------------------------------------------

struct Chord {
    int bass;        // MIDI note
    int notes[3];    // the pad, low to high
};

enum class Lead { arpeggio, sparsePiano, pulse, bells, strum, brass };

struct TrackScore {
    Chord chords[4];     // one bar each, repeated
    int beatsPerMinute;
    int bars;
    Lead lead;
    bool drums;
    std::uint32_t seed;  // picks the melody notes
};

constexpr double BeatSeconds(const TrackScore& t) { return 60.0 / t.beatsPerMinute; }
constexpr double TrackSeconds(const TrackScore& t) { return t.bars * 4 * 60.0 / t.beatsPerMinute; }

//                 chords (bass, pad)                                                              bpm bars lead               drums  seed
constexpr TrackScore kMusic1{{{45, {57, 60, 64}}, {41, {53, 57, 60}}, {48, {55, 60, 64}}, {43, {55, 59, 62}}}, 84, 12, Lead::arpeggio,    false, 11};
constexpr TrackScore kMusic2{{{38, {53, 57, 62}}, {46, {53, 58, 62}}, {41, {53, 57, 60}}, {36, {52, 55, 60}}}, 70, 10, Lead::sparsePiano, false, 23};
constexpr TrackScore kMusic3{{{40, {55, 59, 64}}, {36, {55, 60, 64}}, {43, {55, 59, 62}}, {38, {54, 57, 62}}}, 96, 14, Lead::pulse,       true,  37};
constexpr TrackScore kMusic4{{{36, {51, 55, 60}}, {44, {51, 56, 60}}, {39, {51, 55, 58}}, {46, {50, 53, 58}}}, 60,  9, Lead::bells,       false, 41};
constexpr TrackScore kMusic5{{{42, {54, 57, 61}}, {38, {54, 57, 62}}, {45, {52, 57, 61}}, {40, {52, 56, 59}}}, 110, 16, Lead::strum,      true,  53};
// The launch: D minor, B flat, C, A major, driven.
constexpr TrackScore kEpicMusic{{{38, {50, 53, 57}}, {34, {50, 53, 58}}, {36, {52, 55, 60}}, {33, {49, 52, 57}}}, 120, 8, Lead::brass, true, 67};
// The menu once the game was won: C, G, A minor, F, bright.
constexpr TrackScore kMenuEpic{{{36, {55, 60, 64}}, {43, {55, 59, 62}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}}, 100, 8, Lead::brass, true, 71};

double Pad(double tau, double length, double hz)
{
    const SineTable& s = Sin();
    double swell = std::min(1.0, tau / 0.5) * std::clamp((length - tau) / 0.6, 0.0, 1.0);
    double c = hz * tau;
    return swell * (s(c) + s(1.004 * c) + 0.25 * s(2 * c));
}

double Pluck(double tau, double length, double hz, double ring)
{
    const SineTable& s = Sin();
    double c = hz * tau;
    return Attack(tau, 0.003) * Decay(tau, ring) * NoteEnd(tau, length) * (s(c) + 0.3 * s(2 * c) * Decay(tau, 0.1) + 0.15 * s(3 * c));
}

double Bell(double tau, double hz, double ring)
{
    const SineTable& s = Sin();
    double c = hz * tau;
    return Attack(tau, 0.002) * Decay(tau, ring) * (s(c) + 0.4 * s(2.0 * c) * Decay(tau, 0.2) + 0.2 * s(3.01 * c) * Decay(tau, 0.08));
}

// A soft saw built from four harmonics, for the brass and the strum.
double Buzz(double tau, double hz)
{
    const SineTable& s = Sin();
    double c = hz * tau;
    return s(c) + 0.5 * s(2 * c) + 0.33 * s(3 * c) + 0.25 * s(4 * c);
}

void AddDrums(Samples& out, bool wrap, double start, double beat, std::uint32_t bar)
{
    // Kick on one and three, a brushed hat on every eighth note, a snare on two and four.
    for (int b : {0, 2}) {
        AddNote(out, wrap, start + b * beat, 0.35, [](double tau, double length) {
            double phase = 45 * tau + 70 * 0.035 * (1 - Decay(tau, 0.035));
            return 0.55 * Attack(tau, 0.002) * Decay(tau, 0.13) * NoteEnd(tau, length) * Sin()(phase);
        });
    }
    for (int e = 0; e < 8; ++e) {
        Noise noise(1000 + bar * 8 + static_cast<std::uint32_t>(e));
        AddNote(out, wrap, start + e * beat / 2, 0.06, [noise](double tau, double length) mutable {
            return 0.06 * Decay(tau, 0.015) * NoteEnd(tau, length) * noise.White();
        });
    }
    for (int b : {1, 3}) {
        Noise noise(2000 + bar * 4 + static_cast<std::uint32_t>(b));
        LowPass body(2200);
        AddNote(out, wrap, start + b * beat, 0.25, [noise, body](double tau, double length) mutable {
            return 0.22 * Attack(tau, 0.001) * Decay(tau, 0.06) * NoteEnd(tau, length) *
                   (body.Step(noise.White()) * 2.0 + 0.3 * Sin()(190 * tau));
        });
    }
}

Samples RenderTrack(const TrackScore& t, std::size_t n, bool wrap)
{
    Samples out(n);
    const double beat = BeatSeconds(t);
    const double bar = 4 * beat;
    for (int b = 0; b < t.bars; ++b) {
        const Chord& chord = t.chords[b % 4];
        const double start = b * bar;
        const bool lastBar = b == t.bars - 1;
        // A one-shot track lets its last chord ring out instead of running into nothing.
        const double padLength = lastBar && !wrap ? bar : bar + 0.4;
        for (int note : chord.notes) {
            double hz = Hz(note);
            double level = t.lead == Lead::brass ? 0.05 : 0.09;
            AddNote(out, wrap, start, padLength, [hz, level](double tau, double length) { return level * Pad(tau, length, hz); });
        }
        for (int beatIndex : {0, 2}) {
            double hz = Hz(chord.bass);
            AddNote(out, wrap, start + beatIndex * beat, 2 * beat, [hz](double tau, double length) {
                return 0.3 * Pluck(tau, length, hz, 0.5);
            });
        }
        const std::uint32_t h = static_cast<std::uint32_t>(b) * 2654435761u ^ t.seed * 40503u;
        switch (t.lead) {
        case Lead::arpeggio: {
            constexpr int kSteps[] = {0, 1, 2, 1, 0, 2, 1, 2};
            for (int e = 0; e < 8; ++e) {
                double hz = Hz(chord.notes[kSteps[e]] + 12);
                AddNote(out, wrap, start + e * beat / 2, 0.7, [hz](double tau, double length) { return 0.16 * Pluck(tau, length, hz, 0.2); });
            }
            break;
        }
        case Lead::sparsePiano: {
            // Three notes a bar, picked from the chord by the bar's hash, an octave up.
            for (int k = 0; k < 3; ++k) {
                int tone = chord.notes[(h >> (k * 3)) % 3] + 12 + (k == 2 ? 12 : 0);
                double hz = Hz(tone);
                double at = start + (k == 0 ? 0.0 : k == 1 ? 1.5 * beat : 2.5 * beat);
                AddNote(out, wrap, at, 1.6, [hz](double tau, double length) { return 0.2 * Pluck(tau, length, hz, 0.55); });
            }
            break;
        }
        case Lead::pulse: {
            for (int e = 0; e < 8; ++e) {
                double hz = Hz(chord.bass + 12 + ((e % 4 == 3) ? 7 : 0));
                AddNote(out, wrap, start + e * beat / 2, 0.2, [hz](double tau, double length) { return 0.16 * Pluck(tau, length, hz, 0.08); });
            }
            break;
        }
        case Lead::bells: {
            for (int k = 0; k < 2; ++k) {
                double hz = Hz(chord.notes[(h >> (k * 4)) % 3] + 24);
                AddNote(out, wrap, start + k * 2 * beat + beat * 0.5, 2.5, [hz](double tau, double length) {
                    return 0.1 * Bell(tau, hz, 0.9) * NoteEnd(tau, length);
                });
            }
            break;
        }
        case Lead::strum: {
            // Down strums on the beats: the chord's notes 15 ms apart, a plucked buzz.
            for (int beatIndex = 0; beatIndex < 4; ++beatIndex)
                for (int k = 0; k < 3; ++k) {
                    double hz = Hz(chord.notes[k]);
                    AddNote(out, wrap, start + beatIndex * beat + k * 0.015, beat, [hz](double tau, double length) {
                        return 0.045 * Attack(tau, 0.002) * Decay(tau, 0.18) * NoteEnd(tau, length) * Buzz(tau, hz);
                    });
                }
            break;
        }
        case Lead::brass: {
            // Held brass chords swelling on every half bar, with a fanfare note on top.
            for (int half = 0; half < 2; ++half)
                for (int note : chord.notes) {
                    double hz = Hz(note + 12);
                    AddNote(out, wrap, start + half * 2 * beat, 2 * beat, [hz](double tau, double length) {
                        double swell = std::min(1.0, tau / 0.08) * std::clamp((length - tau) / 0.15, 0.0, 1.0);
                        return 0.04 * swell * Buzz(tau, hz);
                    });
                }
            double hz = Hz(chord.notes[h % 3] + 24);
            AddNote(out, wrap, start + 3 * beat, beat, [hz](double tau, double length) {
                return 0.06 * std::min(1.0, tau / 0.03) * NoteEnd(tau, length) * Buzz(tau, hz);
            });
            break;
        }
        }
        if (t.drums) AddDrums(out, wrap, start, beat, static_cast<std::uint32_t>(b));
    }
    return out;
}

// --- Voices and effects ---------------------------------------------------------------------

// A cry: a buzzing voice through two vowel formants, its pitch falling from `fromHz` to
// `toHz`, with breath noise. `seed` varies the wobble.
Samples RenderCry(std::size_t n, double fromHz, double toHz, double formant1, double formant2, std::uint32_t seed)
{
    Samples out(n);
    Noise noise(seed);
    LowPass jitter(6), breath(2500);
    BandPass f1, f2;
    double phase = 0;
    const double length = Seconds(n);
    for (std::size_t i = 0; i < n; ++i) {
        double t = Seconds(i);
        double m = t / length;
        double white = noise.White();
        double pitch = (fromHz + (toHz - fromHz) * std::sqrt(m)) * (1.0 + 0.04 * std::sin(2 * kPi * 6.0 * t) + 3.0 * jitter.Step(white) * 0.01);
        phase += pitch / renderRate;
        phase -= std::floor(phase);
        double saw = 2.0 * phase - 1.0;
        double vowel = f1.Step(saw, formant1 * (1.0 - 0.25 * m), 0.2) + 0.7 * f2.Step(saw, formant2 * (1.0 - 0.2 * m), 0.25);
        double swell = std::min(1.0, t / 0.04);
        double fall = std::clamp((length - t) / (0.45 * length), 0.0, 1.0);
        out[i] = static_cast<float>((vowel + 0.35 * breath.Step(white) * (1.0 - m)) * swell * fall);
    }
    return out;
}

Samples RenderMaleCry(std::size_t n, int variant)
{
    return RenderCry(n, 175.0 + 20 * variant, 85.0 + 8 * variant, 720 - 40 * variant, 1150 + 60 * variant, 3100 + variant);
}
Samples RenderFemaleCry(std::size_t n, int variant)
{
    return RenderCry(n, 360.0 + 30 * variant, 190.0 + 15 * variant, 900 - 50 * variant, 1500 + 80 * variant, 3200 + variant);
}

// A dog's yelp, then fading whimpers a little lower each time.
Samples RenderDogCry(std::size_t n, int variant)
{
    Samples out(n);
    const int whimpers = 3 + variant;
    for (int k = 0; k < whimpers; ++k) {
        double start = k == 0 ? 0.0 : 0.28 + (k - 1) * 0.24;
        double from = (k == 0 ? 1250.0 : 900.0 - 60.0 * k) - 80.0 * variant;
        double to = from * 0.55;
        double length = k == 0 ? 0.22 : 0.18;
        double level = k == 0 ? 1.0 : 0.55 * std::pow(0.75, k - 1);
        AddNote(out, false, start, length, [from, to, level](double tau, double len) {
            double m = tau / len;
            // The phase is the integral of the falling pitch.
            double phase = from * tau + (to - from) * tau * m / 2.0;
            const SineTable& s = Sin();
            return level * Attack(tau, 0.008) * NoteEnd(tau, len) * (1.0 - 0.5 * m) * (s(phase) + 0.35 * s(2 * phase));
        });
    }
    return out;
}

// Sad song: A minor, D minor, E, A minor at 60 beats a minute, a slow piano line over a
// soft pad, ending on a held chord.
Samples RenderSadSong(std::size_t n)
{
    constexpr Chord kChords[] = {{45, {57, 60, 64}}, {38, {57, 62, 65}}, {40, {56, 59, 64}}, {45, {57, 60, 64}}};
    constexpr int kMelody[] = {76, 74, 72, 71, 72, 69, 71, 68, 69, 72, 71, 69};   // one per beat of bars 1-3
    constexpr double kBeat = 1.0;
    Samples out(n);
    for (int b = 0; b < 4; ++b) {
        const Chord& chord = kChords[b];
        double start = b * 4 * kBeat;
        double length = b == 3 ? Seconds(n) - start : 4 * kBeat + 0.4;
        for (int note : chord.notes) {
            double hz = Hz(note);
            AddNote(out, false, start, length, [hz](double tau, double len) { return 0.07 * Pad(tau, len, hz); });
        }
        double bass = Hz(chord.bass);
        AddNote(out, false, start, length, [bass](double tau, double len) { return 0.25 * Pluck(tau, len, bass, 1.2); });
    }
    for (int k = 0; k < static_cast<int>(std::size(kMelody)); ++k) {
        double hz = Hz(kMelody[k]);
        AddNote(out, false, k * kBeat, 1.8, [hz](double tau, double len) { return 0.22 * Pluck(tau, len, hz, 0.7); });
    }
    return out;
}

// The journey alarm: a siren rising and falling twice over a low klaxon.
Samples RenderAlarm(std::size_t n)
{
    Samples out(n);
    double phase = 0, klaxon = 0;
    const double length = Seconds(n);
    for (std::size_t i = 0; i < n; ++i) {
        double t = Seconds(i);
        double sweep = 0.5 - 0.5 * std::cos(2 * kPi * 2.0 * t / length);
        double hz = 520 + 620 * sweep;
        phase += hz / renderRate;
        phase -= std::floor(phase);
        klaxon += 110.0 / renderRate;
        klaxon -= std::floor(klaxon);
        const SineTable& s = Sin();
        double tone = s(phase) + 0.3 * s(2 * phase) + 0.15 * s(3 * phase);
        double low = 0.4 * (s(klaxon) + 0.5 * s(2 * klaxon) + 0.3 * s(3 * klaxon)) * (std::fmod(t, 0.5) < 0.3 ? 1.0 : 0.0);
        out[i] = static_cast<float>(std::min(1.0, t / 0.05) * std::clamp((length - t) / 0.3, 0.0, 1.0) * (tone + low));
    }
    return out;
}

// The logo's sound: a low boom, a rising shimmer and a bell chord that rings out.
Samples RenderTransition(std::size_t n)
{
    Samples out(n);
    Noise noise(4401);
    BandPass sweep;
    for (std::size_t i = 0; i < n; ++i) {
        double t = Seconds(i);
        double boomPhase = 38 * t + 40 * 0.08 * (1 - Decay(t, 0.08));
        double boom = 0.8 * Attack(t, 0.004) * Decay(t, 0.6) * Sin()(boomPhase);
        double rise = std::min(1.0, t / 1.2) * Decay(std::max(0.0, t - 1.2), 0.4);
        double shimmer = 0.5 * rise * sweep.Step(noise.White(), 400 + 2600 * std::min(1.0, t / 1.3), 0.3);
        out[i] = static_cast<float>(boom + shimmer);
    }
    for (int note : {69, 76, 81, 85}) {
        double hz = Hz(note);
        AddNote(out, false, 1.15, Seconds(n) - 1.15, [hz](double tau, double len) { return 0.18 * Bell(tau, hz, 1.1) * NoteEnd(tau, len); });
    }
    return out;
}

// The gameplay intro: a dark swell of wind and a low fifth.
Samples RenderIntro(std::size_t n)
{
    Samples out(n);
    Noise noise(4501);
    LowPass wind(500);
    const double length = Seconds(n);
    for (std::size_t i = 0; i < n; ++i) {
        double t = Seconds(i);
        double shape = std::sin(kPi * std::min(1.0, t / length));
        const SineTable& s = Sin();
        double drone = s(Hz(33) * t) + 0.6 * s(Hz(40) * t) + 0.3 * s(Hz(45) * t);
        out[i] = static_cast<float>(shape * (0.5 * drone + 2.5 * wind.Step(noise.White())));
    }
    return out;
}

// The wasteland: wind that gusts in whole cycles of the loop and a far metal creak. The
// noise is filtered twice and the second pass kept, so the filters enter the loop in the
// state they leave it in.
Samples RenderWasteland(std::size_t n)
{
    const double length = Seconds(n);
    Noise noise(4601);
    std::vector<double> white(n);
    for (double& w : white) w = noise.White();
    BandPass howl;
    LowPass body(220);
    Samples out(n);
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < n; ++i) {
            double phase = 2 * kPi * Seconds(i) / length;
            double gust = 0.55 + 0.3 * std::sin(phase + 1.1) + 0.15 * std::sin(3 * phase);
            double centre = 260 + 180 * std::sin(2 * phase) + 90 * std::sin(5 * phase + 0.4);
            double s = (0.8 * howl.Step(white[i], centre, 0.4) + 0.7 * body.Step(white[i])) * gust;
            if (pass == 1) out[i] = static_cast<float>(s);
        }
    AddNote(out, true, 0.37 * length, 1.4, [](double tau, double len) {
        double pitch = 310 + 40 * std::sin(2 * kPi * 3 * tau);
        return 0.08 * std::sin(kPi * tau / len) * (Sin()(pitch * tau) + 0.5 * Sin()(2.7 * pitch * tau));
    });
    return out;
}

Samples RenderClick(std::size_t) { return {}; }   // the click is the shared synth click

struct ClipRow {
    FrontendClipInfo info;
    Samples (*render)(std::size_t frames);
    int sampleRate = kSynthSampleRate;
};

template <const TrackScore& Score> Samples Track(std::size_t n) { return RenderTrack(Score, n, false); }
template <const TrackScore& Score> Samples LoopTrack(std::size_t n) { return RenderTrack(Score, n, true); }
template <int V> Samples Male(std::size_t n) { return RenderMaleCry(n, V); }
template <int V> Samples Female(std::size_t n) { return RenderFemaleCry(n, V); }
template <int V> Samples Dog(std::size_t n) { return RenderDogCry(n, V); }

constexpr ClipRow kClips[] = {
//    name                       category                 loops  seconds                       peak    renderer
    {{"Music1",                  SoundCategory::music,    false, TrackSeconds(kMusic1) + 2.0,  0.55f}, Track<kMusic1>, kMusicRate},
    {{"Music2",                  SoundCategory::music,    false, TrackSeconds(kMusic2) + 2.0,  0.55f}, Track<kMusic2>, kMusicRate},
    {{"Music3",                  SoundCategory::music,    false, TrackSeconds(kMusic3) + 2.0,  0.55f}, Track<kMusic3>, kMusicRate},
    {{"Music4",                  SoundCategory::music,    false, TrackSeconds(kMusic4) + 2.0,  0.55f}, Track<kMusic4>, kMusicRate},
    {{"Music5",                  SoundCategory::music,    false, TrackSeconds(kMusic5) + 2.0,  0.55f}, Track<kMusic5>, kMusicRate},
    {{"EpicMusic",               SoundCategory::music,    true,  TrackSeconds(kEpicMusic),     0.70f}, LoopTrack<kEpicMusic>, kMusicRate},
    {{"epicMusic",               SoundCategory::music,    true,  TrackSeconds(kMenuEpic),      0.60f}, LoopTrack<kMenuEpic>, kMusicRate},
    {{"survivorDeadSong",        SoundCategory::effects,  false, 12.5,                         0.55f}, RenderSadSong},
    {{"maleDeathSounds0",        SoundCategory::effects,  false, 0.95,                         0.80f}, Male<0>},
    {{"maleDeathSounds1",        SoundCategory::effects,  false, 1.10,                         0.80f}, Male<1>},
    {{"maleDeathSounds2",        SoundCategory::effects,  false, 0.80,                         0.80f}, Male<2>},
    {{"femaleDeathSounds0",      SoundCategory::effects,  false, 0.90,                         0.80f}, Female<0>},
    {{"femaleDeathSounds1",      SoundCategory::effects,  false, 1.05,                         0.80f}, Female<1>},
    {{"femaleDeathSounds2",      SoundCategory::effects,  false, 0.75,                         0.80f}, Female<2>},
    {{"dogDeadSounds0",          SoundCategory::effects,  false, 1.00,                         0.75f}, Dog<0>},
    {{"dogDeadSounds1",          SoundCategory::effects,  false, 1.25,                         0.75f}, Dog<1>},
    {{"alarmStart",              SoundCategory::effects,  false, 2.40,                         0.70f}, RenderAlarm},
    {{"transitionEffectSound",   SoundCategory::effects,  false, 4.00,                         0.75f}, RenderTransition},
    {{"introSound",              SoundCategory::effects,  false, 4.50,                         0.60f}, RenderIntro},
    {{"ambientWastelandSound",   SoundCategory::ambient,  true,  8.00,                         0.40f}, RenderWasteland},
    {{"soundClick",              SoundCategory::effects,  false, 0.03,                         0.70f}, RenderClick},
};
static_assert(std::size(kClips) == 21);
static_assert(kMaleDeathSoundCount == 3 && kFemaleDeathSoundCount == 3 && kDogDeadSoundCount == 2);

constexpr std::array<FrontendClipInfo, std::size(kClips)> InfoTable()
{
    std::array<FrontendClipInfo, std::size(kClips)> infos{};
    for (std::size_t i = 0; i < std::size(kClips); ++i) infos[i] = kClips[i].info;
    return infos;
}
constexpr auto kInfos = InfoTable();

}   // namespace

std::span<const FrontendClipInfo> FrontendClips() { return kInfos; }

SoundBuffer SynthesizeFrontendClip(std::string_view name)
{
    for (const ClipRow& row : kClips) {
        if (row.info.name != name) continue;
        if (row.render == RenderClick) return SynthesizeSound(SynthSound::click);
        renderRate = row.sampleRate;
        auto frames = static_cast<std::size_t>(std::llround(row.info.seconds * renderRate));
        SoundBuffer out = ToPcm(row.render(frames), row.info.peak, row.info.loops, row.sampleRate);
        renderRate = kSynthSampleRate;
        return out;
    }
    return {};
}

int RegisterFrontendSounds(SoundSystem& sounds)
{
    // Rendered once per run: every scene that registers them again gets the same samples.
    static const std::vector<SoundBuffer> rendered = [] {
        std::vector<SoundBuffer> all;
        for (const ClipRow& row : kClips) all.push_back(SynthesizeFrontendClip(row.info.name));
        return all;
    }();
    int registered = 0;
    for (std::size_t i = 0; i < std::size(kClips); ++i)
        if (sounds.Register(kClips[i].info.name, rendered[i]).IsValid()) ++registered;
    return registered;
}
