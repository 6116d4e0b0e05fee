#pragma once
// The sounds of the inventory panels, synthesised like the rest of the game's sounds:
// putting on equipment, throwing marked items away, and the clanks of scrapping an item
// in the camp storage (a list; one is picked per scrap).

#include "platform/SoundBuffer.h"

#include <string>
#include <vector>

class SoundSystem;

struct InventorySoundClip {
    std::string name;   // the sound field's name ("equipItemSound", "ScrapItemSounds0", ...)
    SoundBuffer pcm;
};

constexpr int kScrapItemSoundClips = 3;

// Every clip, rendered the same on every call (16-bit mono, 44.1 kHz).
std::vector<InventorySoundClip> SynthesizeInventorySounds();
// Registers every clip under its name; returns how many registered.
int RegisterInventorySounds(SoundSystem& sounds);
