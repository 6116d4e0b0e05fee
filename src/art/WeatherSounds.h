#pragma once
// The weather's and the nightwalker's sounds, synthesised like the rest of the game's
// (16-bit mono PCM at 44.1 kHz, fixed-seed noise, so every run gives the same samples):
// two seamless rain loops (rain; rain with distant thunder), three thunder claps and the
// nightwalker's leap.

#include "platform/Sound.h"
#include "platform/SoundBuffer.h"

#include <string_view>

enum class WeatherSound {
    rainSound,                   // loop
    rainWithThunderstormSound,   // loop
    thunderSounds0,
    thunderSounds1,
    thunderSounds2,
    jumpSound,
};
constexpr int kWeatherSoundCount = 6;

struct WeatherSoundInfo {
    WeatherSound kind;
    std::string_view name;    // the clip name the sound fields and game sounds use
    bool loops;
    double seconds;
    float peak;               // loudest sample, as a share of full scale
};

const WeatherSoundInfo& DescribeWeatherSound(WeatherSound kind);
SoundBuffer SynthesizeWeatherSound(WeatherSound kind);
// Renders every weather sound and registers it under its name; returns how many were.
int RegisterWeatherSounds(SoundSystem& sounds);
