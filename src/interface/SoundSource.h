#pragma once
// One sound source of the scene: a named clip with the volume it is heard at (the
// category's setting already applied), played, stopped and faded by the rules. The scene
// follows `onChange` with its sound system; tests read the fields.

#include <functional>
#include <string>
#include <utility>

struct SoundSource {
    SoundSource() = default;
    SoundSource(std::string clipName, int categoryCode, float startVolume = 1.0f, bool looping = false)
        : clip(std::move(clipName)), category(categoryCode), volume(startVolume), loop(looping)
    {
    }

    std::string clip;          // the sound's name in the scene's sound system
    int category = 1;          // 3 music, 2 ambient, any other code effects
    float volume = 1.0f;       // 0-1, what is heard
    bool loop = false;
    bool isPlaying = false;    // the scene clears it when a clip ends
    int timesPlayed = 0;
    std::function<void(SoundSource&)> onChange;   // after play, stop and volume changes

    // Plays the clip from its start at `volume`.
    void Play()
    {
        isPlaying = true;
        ++timesPlayed;
        if (onChange) onChange(*this);
    }
    // Stops it; a stopped source stays stopped and tells nobody.
    void Stop()
    {
        if (!isPlaying) return;
        isPlaying = false;
        if (onChange) onChange(*this);
    }
    void SetVolume(float v)
    {
        volume = v < 0 ? 0 : (v > 1 ? 1 : v);
        if (onChange) onChange(*this);
    }
};
