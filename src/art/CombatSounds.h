#pragma once
// The sounds of a fight, synthesised into 16-bit mono PCM like the other game sounds: the
// blows of every melee weapon, the shots of every firearm (and the suppressed ones), throws,
// bursts, traps, fire, the car's ram and the mutants' voices. Each clip is registered under
// the name of the game sound that asks for it (GameSound); a list of clips gets the names
// "<list>0", "<list>1", ... (the drawn clip is the sound's variant).
//
// Every clip comes from one recipe row: a swing before the blow, then per hit a band of
// noise, a falling body tone and a metallic ring, optionally a voice. The noise is seeded
// per row, so a clip is the same on every run.

#include "platform/SoundBuffer.h"

#include <string>
#include <string_view>
#include <vector>

class SoundSystem;

constexpr int kCombatClipsPerList = 3;   // knuckle dusters and each mutant kind

// The names of every combat clip, in registration order.
std::vector<std::string> CombatSoundNames();
// The clip registered under `name`; an invalid buffer for a name that is not a combat clip.
SoundBuffer SynthesizeCombatSound(std::string_view name);
// Renders every combat clip and registers it; returns how many were registered.
int RegisterCombatSounds(SoundSystem& sounds);
