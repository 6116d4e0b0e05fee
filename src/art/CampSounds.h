#pragma once
// The encampment's sounds, synthesised like the game's other effects (16-bit mono PCM at
// kSynthSampleRate, the same samples on every run):
//   "emergencySirenSound"   the camp siren: a tone sweeping up and down, three wails
//   "fillGasSound"          fuel glugging from a jerry can into the generator's tank

#include "platform/Sound.h"
#include "platform/SoundBuffer.h"

#include <string_view>

enum class CampSound { emergencySiren, fillGas };
constexpr int kCampSoundCount = 2;

struct CampSoundInfo {
    CampSound kind;
    std::string_view name;   // the clip's name, as the sound hooks ask for it
    double seconds;
    float peak;              // loudest sample, as a share of full scale
};

const CampSoundInfo& DescribeCampSound(CampSound kind);
// The sound rendered at kSynthSampleRate; identical on every call.
SoundBuffer SynthesizeCampSound(CampSound kind);
// Registers both clips under their names; returns how many were registered.
int RegisterCampSounds(SoundSystem& sounds);
