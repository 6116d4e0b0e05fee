#pragma once
// The game's sound effects and music loops, synthesised into 16-bit mono PCM: no sound
// files to ship, and the same samples on every run (noise comes from a fixed-seed source).
// Looping sounds are rendered circularly, so their end runs into their start without a
// click; one-shot sounds end at exactly zero.

#include "platform/Sound.h"
#include "platform/SoundBuffer.h"

#include <string_view>

enum class SynthSound {
    click,              // interface button
    hop,                // one footstep / hop of a group
    gunshot,
    meleeHit,
    explosion,
    zombieGroan,
    notificationPing,
    transitionWhoosh,   // scene and panel transitions
    ambientWind,        // loop
    musicCalm,          // loop
    musicTense,         // loop
};
constexpr int kSynthSoundCount = 11;
constexpr int kSynthSampleRate = 44100;

struct SynthSoundInfo {
    SynthSound kind;
    std::string_view name;    // the name RegisterSynthSounds registers it under
    SoundCategory category;   // the category the game plays it in
    bool loops;
    double seconds;           // length of one pass
    float peak;               // loudest sample, as a share of full scale
};

// The row of `kind` in the sound table.
const SynthSoundInfo& DescribeSynthSound(SynthSound kind);
// The sound rendered at kSynthSampleRate, mono; identical on every call.
SoundBuffer SynthesizeSound(SynthSound kind);
// Renders every sound and registers it in `sounds` under its name; returns how many were
// registered.
int RegisterSynthSounds(SoundSystem& sounds);
