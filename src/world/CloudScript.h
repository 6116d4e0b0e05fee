#pragma once
// The fog-of-war cloud of one cell. While enabled it shows a random one of the 4 cloud
// sprites and one cloud in three breathes (an endless slow scale ping-pong that starts
// after a random 0-4 s). RemoveMe fades it out for good: a cloud never comes back during
// play.
//
// Fog state as the sight pass reads it: a cell is unexplored while its cloud is shown;
// `removalStarted` marks a cloud whose fade has begun, so a second sight pass in the same
// frame (the fade has not moved yet) does not count the cell as newly revealed again.
//
// The cloud's routines are owned by the generator (which stops them all when it goes), so
// thousands of clouds cost the runner nothing while they only wait to be revealed. The
// breathing is a function of real time, not a tween: a large map has thousands of clouds,
// and the scale is worked out only for a frame that is drawn (Breathe).

#include "platform/RoutineRunner.h"
#include "platform/Sprite.h"

#include <cstdint>

class MapGenerator;

class CloudScript {
public:
    explicit CloudScript(MapGenerator& generator);
    CloudScript(const CloudScript&) = delete;
    CloudScript& operator=(const CloudScript&) = delete;

    MapGenerator& generator;
    Sprite cloud;

    // Enables the cloud: random sprite; with chance 1 in 3 it starts breathing after a
    // random 0-4 real seconds.
    void OnEnable();
    // Disables the cloud at once (no fade): breathing and fading stop, the cloud hides.
    void OnDisable();
    // Starts the fade-out ("RemoveCloud") when the cloud is shown and not already fading.
    void RemoveMe();

    bool IsShown() const { return cloud.visible; }
    bool IsRemovalStarted() const { return removalStarted; }
    // Shown and not fading: the cell has not been explored yet.
    bool IsUnexplored() const { return cloud.visible && !removalStarted; }
    // True while the fade-out routine runs.
    bool IsFading() const;
    // True while the cloud breathes (it may still wait for its first breath).
    bool IsBreathing() const { return breath.on; }
    // The cloud's scale at that real time: its rest scale before its first breath and when
    // it does not breathe, else swinging linearly up to kBreathScale and back.
    Vec2 ScaleAt(std::int64_t realMicros) const;
    // Sets the scale for a frame drawn at that real time.
    void Breathe(std::int64_t realMicros)
    {
        if (breath.on) cloud.transform.scale = ScaleAt(realMicros);
    }

    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kHideAfterRealSeconds = 0.6f;
    static constexpr float kBreathScale = 1.1f;

private:
    Routine RemoveCloud();
    void StopBreathing();

    struct Breath {
        bool on = false;
        std::int64_t startRealMicros = 0;   // the first breath begins
        std::int64_t halfMicros = 1;        // breathing out (and in) takes this long
        Vec2 rest{1.0f, 1.0f};
    };
    Breath breath;
    bool removalStarted = false;
    RoutineHandle removeRoutine;
};
