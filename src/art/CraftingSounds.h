#pragma once
// The workshop's sounds, synthesised like the rest of the game's sounds: a mod fitted onto
// a weapon (a ratchet turning, then the part snapping home). Scrapping reuses the
// inventory's ScrapItemSounds.

#include "platform/SoundBuffer.h"

#include <string>
#include <vector>

class SoundSystem;

struct CraftingSoundClip {
    std::string name;   // the sound field's name ("modSound")
    SoundBuffer pcm;
};

// Every clip, rendered the same on every call (16-bit mono, 44.1 kHz).
std::vector<CraftingSoundClip> SynthesizeCraftingSounds();
// Registers every clip under its name; returns how many registered.
int RegisterCraftingSounds(SoundSystem& sounds);
