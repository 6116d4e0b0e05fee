// Combat sounds
//   kRecipes               one row per clip (lists expand to name0..name2 with a shifted pitch)
//   Render(recipe, shift)  swing, then each hit's noise band, body tone and ring, then voice
//   ToPcm                  end fade, peak scaling, quantising
// Seconds are the clip's length; Hz are the centre of a noise band or a tone's pitch; decays
// are the e-folding time of a layer after its hit.

#include "art/CombatSounds.h"

#include "art/SoundSynth.h"
#include "art/SynthKit.h"
#include "platform/Sound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace {

using SynthKit::kPi;
using SynthKit::kRate;
using SynthKit::Noise;
using SynthKit::Seconds;
using SynthKit::ToPcm;

struct Recipe {
    const char* name;
    bool isList;              // three clips: name0, name1, name2
    double seconds;
    float peak;
    double swingSeconds;      // a rising whoosh before the (first) hit; 0 for none
    int hits;                 // hits (shots of a burst), at least 1
    double hitSpacing;        // seconds between hits
    double noise, noiseHz, noiseQ, noiseDecay;       // the hit's noise band
    double tone, toneFromHz, toneToHz, toneDecay;    // the falling body tone
    double ring, ringHz, ringDecay;                  // metal: inharmonic partials
    double voice, voiceHz, voiceSeconds;             // a growl or scream from the hit on
    std::uint64_t seed;
};

// Noise bands use a damping of 1/Q; low Q is a wide band.
constexpr Recipe kRecipes[] = {
//    name                          list   secs  peak   swing  hits gap    noise  Hz     Q    decay  tone  from   to    decay  ring  Hz     decay  voice Hz     secs  seed
    { "UnnarmedHitSound",           false, 0.35, 0.85f, 0.06,  1,   0.0,   0.5,   900,   0.9, 0.03,  1.0,  160,   60,   0.06,  0.0,  0,     0.0,   0.0,  0,     0.0,  11 },
    { "knucledusterSounds",         true,  0.35, 0.85f, 0.05,  1,   0.0,   0.6,   1400,  0.9, 0.03,  0.9,  180,   70,   0.05,  0.3,  2100,  0.05,  0.0,  0,     0.0,  12 },
    { "knifeSound",                 false, 0.40, 0.80f, 0.10,  1,   0.0,   0.8,   4200,  0.5, 0.05,  0.2,  300,   200,  0.03,  0.4,  3600,  0.08,  0.0,  0,     0.0,  13 },
    { "wrenchSound",                false, 0.45, 0.85f, 0.09,  1,   0.0,   0.4,   1800,  0.8, 0.04,  0.7,  220,   90,   0.06,  0.8,  1650,  0.18,  0.0,  0,     0.0,  14 },
    { "batSound",                   false, 0.45, 0.90f, 0.14,  1,   0.0,   0.5,   700,   0.8, 0.05,  1.0,  140,   55,   0.09,  0.2,  900,   0.05,  0.0,  0,     0.0,  15 },
    { "fireExtSound",               false, 0.60, 0.90f, 0.14,  1,   0.0,   0.6,   600,   0.6, 0.06,  1.0,  120,   45,   0.12,  0.9,  780,   0.30,  0.0,  0,     0.0,  16 },
    { "fryingPanSound",             false, 0.70, 0.90f, 0.12,  1,   0.0,   0.4,   1500,  0.7, 0.03,  0.5,  200,   90,   0.05,  1.0,  1230,  0.40,  0.0,  0,     0.0,  17 },
    { "policebatonSound",           false, 0.40, 0.85f, 0.10,  1,   0.0,   0.5,   1100,  0.8, 0.04,  0.9,  170,   70,   0.07,  0.2,  1400,  0.05,  0.0,  0,     0.0,  18 },
    { "axeSound",                   false, 0.50, 0.90f, 0.16,  1,   0.0,   0.9,   2600,  0.6, 0.05,  0.8,  150,   60,   0.08,  0.5,  2300,  0.12,  0.0,  0,     0.0,  19 },
    { "militaryKnifeSound",         false, 0.40, 0.80f, 0.09,  1,   0.0,   0.8,   4800,  0.5, 0.05,  0.2,  320,   220,  0.03,  0.5,  4100,  0.09,  0.0,  0,     0.0,  20 },
    { "guitarSound",                false, 0.90, 0.85f, 0.14,  1,   0.0,   0.4,   900,   0.8, 0.05,  0.8,  130,   60,   0.10,  0.7,  196,   0.45,  0.0,  0,     0.0,  21 },
    { "shovelSound",                false, 0.60, 0.90f, 0.15,  1,   0.0,   0.5,   1300,  0.7, 0.05,  0.9,  140,   55,   0.09,  0.8,  980,   0.25,  0.0,  0,     0.0,  22 },
    { "swordSound",                 false, 0.55, 0.85f, 0.13,  1,   0.0,   0.9,   3800,  0.5, 0.06,  0.3,  260,   180,  0.04,  0.7,  3300,  0.20,  0.0,  0,     0.0,  23 },
    { "katanaSound",                false, 0.55, 0.85f, 0.12,  1,   0.0,   1.0,   5200,  0.4, 0.07,  0.2,  280,   200,  0.03,  0.6,  4700,  0.22,  0.0,  0,     0.0,  24 },
    { "sledgeHammerSound",          false, 0.70, 0.95f, 0.20,  1,   0.0,   0.6,   500,   0.7, 0.07,  1.0,  110,   38,   0.16,  0.5,  620,   0.20,  0.0,  0,     0.0,  25 },
    { "chainsawSound",              false, 0.90, 0.85f, 0.00,  18,  0.045, 0.7,   2200,  0.4, 0.03,  0.5,  95,   85,   0.04,  0.0,  0,     0.0,   0.0,  0,     0.0,  26 },
    { "handgunSound",               false, 0.50, 0.95f, 0.00,  1,   0.0,   1.0,   2400,  0.3, 0.05,  0.9,  180,   50,   0.08,  0.0,  0,     0.0,   0.0,  0,     0.0,  31 },
    { "uziSound",                   false, 1.00, 0.90f, 0.00,  10,  0.075, 1.0,   2800,  0.3, 0.03,  0.7,  200,   60,   0.04,  0.0,  0,     0.0,   0.0,  0,     0.0,  32 },
    { "submachineSound",            false, 1.00, 0.90f, 0.00,  10,  0.085, 1.0,   2500,  0.3, 0.035, 0.8,  190,   55,   0.045, 0.0,  0,     0.0,   0.0,  0,     0.0,  33 },
    { "assaultRifleSound",          false, 1.00, 0.95f, 0.00,  8,   0.10,  1.0,   2000,  0.3, 0.05,  1.0,  160,   45,   0.06,  0.0,  0,     0.0,   0.0,  0,     0.0,  34 },
    { "tacticalRifleSound",         false, 1.00, 0.95f, 0.00,  6,   0.12,  1.0,   1900,  0.3, 0.05,  1.0,  150,   45,   0.07,  0.0,  0,     0.0,   0.0,  0,     0.0,  35 },
    { "sniperSound",                false, 1.10, 1.00f, 0.00,  1,   0.0,   1.0,   1500,  0.3, 0.12,  1.0,  120,   35,   0.20,  0.0,  0,     0.0,   0.0,  0,     0.0,  36 },
    { "shotgunSound",               false, 0.90, 1.00f, 0.00,  1,   0.0,   1.0,   1100,  0.2, 0.12,  1.0,  110,   35,   0.18,  0.0,  0,     0.0,   0.0,  0,     0.0,  37 },
    { "autoshotgunSound",           false, 1.10, 1.00f, 0.00,  3,   0.17,  1.0,   1100,  0.2, 0.09,  1.0,  110,   35,   0.14,  0.0,  0,     0.0,   0.0,  0,     0.0,  38 },
    { "grenadeLauncherSound",       false, 0.60, 0.90f, 0.00,  1,   0.0,   0.6,   600,   0.4, 0.06,  1.0,  90,    40,   0.10,  0.2,  340,   0.05,  0.0,  0,     0.0,  39 },
    { "minigunSound",               false, 1.30, 0.90f, 0.00,  24,  0.05,  1.0,   2600,  0.3, 0.025, 0.7,  180,   60,   0.03,  0.0,  0,     0.0,   0.0,  0,     0.0,  40 },
    { "handgunSupressorSound",      false, 0.35, 0.70f, 0.00,  1,   0.0,   1.0,   700,   0.6, 0.03,  0.4,  150,   70,   0.03,  0.3,  1900,  0.02,  0.0,  0,     0.0,  41 },
    { "uziSupressorSound",          false, 0.90, 0.70f, 0.00,  10,  0.075, 1.0,   800,   0.6, 0.02,  0.3,  160,   80,   0.02,  0.3,  2100,  0.02,  0.0,  0,     0.0,  42 },
    { "submachineSupressorSound",   false, 0.95, 0.70f, 0.00,  10,  0.085, 1.0,   750,   0.6, 0.022, 0.3,  150,   75,   0.02,  0.3,  2000,  0.02,  0.0,  0,     0.0,  43 },
    { "assaultRifleSupressorSound", false, 0.95, 0.72f, 0.00,  8,   0.10,  1.0,   650,   0.6, 0.03,  0.4,  140,   65,   0.03,  0.3,  1800,  0.02,  0.0,  0,     0.0,  44 },
    { "tacticalRifleSupressorSound",false, 0.95, 0.72f, 0.00,  6,   0.12,  1.0,   620,   0.6, 0.03,  0.4,  130,   60,   0.03,  0.3,  1750,  0.02,  0.0,  0,     0.0,  45 },
    { "sniperSupressorSound",       false, 0.60, 0.75f, 0.00,  1,   0.0,   1.0,   550,   0.6, 0.05,  0.5,  120,   55,   0.05,  0.3,  1600,  0.03,  0.0,  0,     0.0,  46 },
    { "grenadeThrowSound",          false, 0.40, 0.60f, 0.30,  1,   0.0,   0.0,   0,     1.0, 0.01,  0.0,  0,     0,    0.01,  0.3,  2600,  0.02,  0.0,  0,     0.0,  51 },
    { "molotovThrowSound",          false, 0.45, 0.60f, 0.35,  1,   0.0,   0.2,   900,   0.5, 0.10,  0.0,  0,     0,    0.01,  0.0,  0,     0.0,   0.0,  0,     0.0,  52 },
    { "grenadeExplosionSound",      false, 1.80, 1.00f, 0.00,  1,   0.0,   1.0,   400,   0.2, 0.40,  1.0,  70,    28,   0.45,  0.0,  0,     0.0,   0.0,  0,     0.0,  53 },
    { "molotovExplosionSound",      false, 1.40, 0.95f, 0.00,  1,   0.0,   0.8,   5000,  0.3, 0.06,  0.6,  90,    40,   0.30,  0.6,  3900,  0.10,  0.0,  0,     0.0,  54 },
    { "putExplosiveGroundSound",    false, 0.40, 0.70f, 0.00,  2,   0.12,  0.5,   1600,  0.6, 0.02,  0.6,  140,   90,   0.04,  0.4,  2500,  0.03,  0.0,  0,     0.0,  55 },
    { "firestartSound",             false, 1.20, 0.80f, 0.25,  1,   0.0,   1.0,   700,   0.2, 0.50,  0.3,  80,    60,   0.30,  0.0,  0,     0.0,   0.0,  0,     0.0,  56 },
    { "fireHitSound",               false, 0.80, 0.75f, 0.00,  5,   0.11,  0.8,   3000,  0.3, 0.05,  0.0,  0,     0,    0.01,  0.0,  0,     0.0,   0.0,  0,     0.0,  57 },
    { "carHitZombiesSound",         false, 0.90, 1.00f, 0.00,  2,   0.06,  0.8,   900,   0.4, 0.10,  1.0,  90,    35,   0.15,  0.9,  520,   0.25,  0.0,  0,     0.0,  58 },
    { "mutantCommonAttackSounds",   true,  0.90, 0.80f, 0.00,  1,   0.0,   0.2,   500,   0.7, 0.05,  0.0,  0,     0,    0.01,  0.0,  0,     0.0,   1.0,  95,    0.85, 61 },
    { "nightlyMutantAttackSounds",  true,  0.80, 0.85f, 0.00,  1,   0.0,   0.3,   1200,  0.6, 0.05,  0.0,  0,     0,    0.01,  0.0,  0,     0.0,   1.0,  170,   0.75, 62 },
    { "superMutantBruteAttackSounds", true, 1.20, 0.95f, 0.00, 1,   0.0,   0.3,   300,   0.7, 0.10,  0.6,  70,    40,   0.20,  0.0,  0,     0.0,   1.0,  60,    1.15, 63 },
    { "pukeFatMutantSound",         false, 0.90, 0.85f, 0.00,  3,   0.12,  0.9,   350,   0.5, 0.12,  0.4,  100,   60,   0.10,  0.0,  0,     0.0,   0.5,  80,    0.50, 64 },
    { "mutantScreamSound",          false, 1.50, 0.90f, 0.00,  1,   0.0,   0.2,   2500,  0.4, 0.30,  0.0,  0,     0,    0.01,  0.0,  0,     0.0,   1.0,  620,   1.45, 65 },
};
static_assert(std::size(kRecipes) == 45);

// State-variable band-pass (Chamberlin), stable for centres well below a sixth of the rate.
// Unlike SynthKit's, it clamps the centre to a seventh of the rate.
class BandPass {
public:
    double Step(double x, double centreHz, double damping)
    {
        const double f = 2.0 * std::sin(kPi * std::min(centreHz, kRate / 7.0) / kRate);
        const double high = x - low - damping * band;
        band += f * high;
        low += f * band;
        return band;
    }

private:
    double low = 0, band = 0;
};

// The voice: a saw with a slow vibrato through two formant bands; its pitch sags as it ends.
double Voice(double t, double hz, double seconds, double& phase, BandPass& f1, BandPass& f2, Noise& rough)
{
    if (t > seconds) return 0.0;
    const double shape = std::sin(kPi * std::min(1.0, t / seconds));
    const double pitch = hz * (1.0 + 0.06 * std::sin(2 * kPi * 5.5 * t)) * (1.0 - 0.25 * t / seconds);
    phase += pitch / kRate;
    phase -= std::floor(phase);
    const double saw = 2.0 * phase - 1.0 + 0.25 * rough.White();
    return shape * (f1.Step(saw, pitch * 4.1, 0.5) + 0.7 * f2.Step(saw, pitch * 9.3, 0.6));
}

std::vector<float> Render(const Recipe& r, double pitchShift)
{
    const std::size_t n = static_cast<std::size_t>(std::llround(r.seconds * kRate));
    std::vector<float> out(n);
    Noise noise(r.seed * 7919 + static_cast<std::uint64_t>(pitchShift * 1000));
    BandPass swingBand, hitBand, f1, f2;
    double tonePhase = 0, voicePhase = 0;
    const int hits = std::max(1, r.hits);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = Seconds(i);
        double s = 0;
        if (r.swingSeconds > 0 && t < r.swingSeconds) {
            // A whoosh whose band rises and swells toward the blow.
            const double u = t / r.swingSeconds;
            s += 0.45 * u * u * swingBand.Step(noise.White(), 400 + 2600 * u, 0.7);
        }
        const double sinceFirst = t - r.swingSeconds;
        if (sinceFirst >= 0) {
            const int hit = std::min(hits - 1, static_cast<int>(r.hitSpacing > 0 ? sinceFirst / r.hitSpacing : 0));
            const double tau = sinceFirst - hit * r.hitSpacing;
            const double attack = std::min(1.0, tau / 0.0015);
            s += r.noise * attack * std::exp(-tau / r.noiseDecay) * hitBand.Step(noise.White(), r.noiseHz * pitchShift, 1.0 / r.noiseQ * 0.5 + 0.1);
            if (r.tone > 0) {
                const double hz = (r.toneToHz + (r.toneFromHz - r.toneToHz) * std::exp(-tau / 0.03)) * pitchShift;
                tonePhase += hz / kRate;
                s += r.tone * attack * std::exp(-tau / r.toneDecay) * std::sin(2 * kPi * tonePhase);
            }
            if (r.ring > 0) {
                const double w = 2 * kPi * r.ringHz * pitchShift * tau;
                s += r.ring * attack * std::exp(-tau / r.ringDecay) *
                     (std::sin(w) + 0.6 * std::sin(2.76 * w) + 0.4 * std::sin(5.40 * w)) * 0.4;
            }
            if (r.voice > 0) s += r.voice * Voice(sinceFirst, r.voiceHz * pitchShift, r.voiceSeconds, voicePhase, f1, f2, noise);
        }
        out[i] = static_cast<float>(s);
    }
    return out;
}

// The pitch of clip k of a list: the three voices of one kind are not the same voice.
constexpr double kListPitch[kCombatClipsPerList] = {1.0, 0.89, 1.12};

}  // namespace

std::vector<std::string> CombatSoundNames()
{
    std::vector<std::string> names;
    for (const Recipe& r : kRecipes) {
        if (!r.isList) {
            names.emplace_back(r.name);
            continue;
        }
        for (int k = 0; k < kCombatClipsPerList; ++k) names.push_back(std::string(r.name) + std::to_string(k));
    }
    return names;
}

SoundBuffer SynthesizeCombatSound(std::string_view name)
{
    for (const Recipe& r : kRecipes) {
        const std::string_view base = r.name;
        if (!r.isList && name == base) return ToPcm(Render(r, 1.0), r.peak, false);
        if (r.isList && name.size() == base.size() + 1 && name.substr(0, base.size()) == base) {
            const int k = name.back() - '0';
            if (k >= 0 && k < kCombatClipsPerList) return ToPcm(Render(r, kListPitch[k]), r.peak, false);
        }
    }
    return SoundBuffer();
}

int RegisterCombatSounds(SoundSystem& sounds)
{
    int registered = 0;
    for (const std::string& name : CombatSoundNames())
        if (sounds.Register(name, SynthesizeCombatSound(name)).IsValid()) ++registered;
    return registered;
}
