#pragma once
// A looping sound source of the interface (the hum inside a car): whether it plays, and
// how often it was started, so a caller can start it "unless it is already playing". The
// scene hooks `onChange` to its sound system; tests read the fields.

#include <functional>

struct LoopingSound {
    bool isPlaying = false;
    int timesStarted = 0;
    std::function<void(bool playing)> onChange;

    // Starts the loop (even when it plays: callers test isPlaying first).
    void Play()
    {
        isPlaying = true;
        ++timesStarted;
        if (onChange) onChange(true);
    }
    // Stops the loop; a stopped loop stays stopped and tells nobody.
    void Stop()
    {
        if (!isPlaying) return;
        isPlaying = false;
        if (onChange) onChange(false);
    }
};
