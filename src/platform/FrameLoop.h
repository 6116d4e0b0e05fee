#pragma once
// The frame loop's headless part: one frame is "advance the clock, update the scenes, draw
// them, apply scene switches". The SDL application feeds it measured time and events;
// screenshot runs and tests feed it fixed 1/60 s steps, so their output is deterministic.

#include "platform/Clock.h"
#include "platform/SceneManager.h"

#include <cstdint>
#include <string_view>

class Display;
class Renderer;
class SoundSystem;
class SpriteAtlas;
class InputState;

// The longest step one frame may take: a stall (a dragged window, a breakpoint) must not
// make the game jump ahead.
constexpr std::int64_t kMaxFrameDeltaMicros = 100'000;

// `measuredMicros` clamped to 0..kMaxFrameDeltaMicros.
std::int64_t ClampFrameDelta(std::int64_t measuredMicros);
// Wall time one frame should last at `targetFrameRate`; 0 (no waiting) for 0 or less.
std::int64_t FrameBudgetMicros(int targetFrameRate);
// How long to wait after a frame that took `frameMicros` so that it lasts its budget.
std::int64_t MicrosToWait(int targetFrameRate, std::int64_t frameMicros);

class FrameLoop {
public:
    // `sound` (may be null: the scenes get a silent one) is updated once per frame with the
    // frame's real time; it must outlive the loop.
    FrameLoop(SceneManager& scenes, SpriteAtlas& atlas, Display& display, SoundSystem* sound = nullptr);

    // Loads the first scene at once, before the first frame. False (logged) for an unknown name.
    bool StartWith(std::string_view sceneName, const InputState& input);
    // One frame of `deltaMicros` wall time with this frame's input, drawn into `renderer`.
    void RunFrame(std::int64_t deltaMicros, const InputState& input, Renderer& renderer);
    // Tells the running scene that the application was paused (true) or resumed.
    void NotifyApplicationPause(bool paused) { scenes.NotifyApplicationPause(paused); }

    const FrameClock& Clock() const { return clock; }
    FrameClock& Clock() { return clock; }

private:
    SceneManager& scenes;
    SpriteAtlas& atlas;
    Display& display;
    SoundSystem* sound;
    FrameClock clock;
};
