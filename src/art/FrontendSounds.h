#pragma once
// The front end's music and voices, synthesised into 16-bit mono PCM like the other game
// sounds: the five playlist tracks, the launch music, the menu's victory music, the sad
// song, the death cries of men, women and dogs, the journey alarm, the logo's sound, the
// gameplay intro and the wasteland ambience. Every clip is registered under the name of
// the sound field that plays it; a list field's clips are "name0", "name1", ...

#include "platform/Sound.h"
#include "platform/SoundBuffer.h"

#include <span>
#include <string_view>

struct FrontendClipInfo {
    std::string_view name;    // the name RegisterFrontendSounds registers it under
    SoundCategory category;
    bool loops;
    double seconds;           // length of one pass
    float peak;               // loudest sample, as a share of full scale
};

// Every clip of the front end, in registration order.
std::span<const FrontendClipInfo> FrontendClips();
// The clip named `name` rendered at kSynthSampleRate, mono, identical on every call; an
// empty buffer for an unknown name.
SoundBuffer SynthesizeFrontendClip(std::string_view name);
// Renders every clip and registers it in `sounds`; returns how many were registered.
int RegisterFrontendSounds(SoundSystem& sounds);

constexpr int kMaleDeathSoundCount = 3;
constexpr int kFemaleDeathSoundCount = 3;
constexpr int kDogDeadSoundCount = 2;
