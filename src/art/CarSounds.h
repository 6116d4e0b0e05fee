#pragma once
// The vehicles' sounds, synthesised into 16-bit mono PCM like the other game sounds: an
// engine start, three engine notes for a driven step (car, armoured personnel carrier,
// tank), fuel poured from a can, and three clips of a car or item torn down for scrap.

#include "platform/Sound.h"
#include "platform/SoundBuffer.h"

#include <string_view>

enum class CarSound {
    engineStartCarSound,
    carMovingSound,
    APCMovingSound,
    TankMovingSound,
    fillGasSound,
    ScrapItemSounds0,
    ScrapItemSounds1,
    ScrapItemSounds2,
};
constexpr int kCarSoundCount = 8;

struct CarSoundInfo {
    CarSound kind;
    std::string_view name;    // the sound field's name it is registered under
    double seconds;
    float peak;               // loudest sample, as a share of full scale
};

// The row of `kind`.
const CarSoundInfo& DescribeCarSound(CarSound kind);
// The sound at 44.1 kHz, mono; identical on every call; ends at exactly zero.
SoundBuffer SynthesizeCarSound(CarSound kind);
// Renders and registers every vehicle sound under its name; returns how many registered.
int RegisterCarSounds(SoundSystem& sounds);
