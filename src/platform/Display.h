#pragma once
// Display settings and the application's lifetime: the resolution list, resolution, full
// screen, vertical sync, the target frame rate, quitting, the system pointer and the
// application settings (running in the background, the screen saver).

#include <array>
#include <optional>

struct Resolution {
    int width = 0;    // pixels
    int height = 0;
    constexpr bool operator==(const Resolution&) const = default;
};

// The resolutions the options offer; a setting stores the index into this table.
constexpr std::array<Resolution, 15> kResolutions = {{
//    width  height
    { 1024,   768 },
    { 1280,   800 },
    { 1280,  1024 },
    { 1280,   720 },
    { 1360,   768 },
    { 1366,   768 },
    { 1440,   900 },
    { 1600,   900 },
    { 1680,  1050 },
    { 1920,  1080 },
    { 1920,  1200 },
    { 2560,  1440 },
    { 2560,  1080 },
    { 3440,  1440 },
    { 3840,  2160 },
}};

// The resolution at `index` of kResolutions, nothing outside 0-14.
constexpr std::optional<Resolution> ResolutionAt(int index)
{
    if (index < 0 || index >= static_cast<int>(kResolutions.size())) return std::nullopt;
    return kResolutions[index];
}

constexpr int kDefaultTargetFrameRate = 60;

class Display {
public:
    virtual ~Display() = default;

    // Resizes the window (or the full-screen mode) to width x height and sets full screen.
    // False, with one log line, for a size below 1 or one the system refuses.
    virtual bool SetResolution(int width, int height, bool fullScreen) = 0;
    virtual void SetFullScreen(bool on) = 0;
    virtual bool IsFullScreen() const = 0;
    // Vertical sync count: 0 off, 1 on (larger values count as 1).
    virtual void SetVSyncCount(int count) = 0;
    virtual int VSyncCount() const = 0;
    // Frames per second the frame loop aims for; 0 or less means as fast as possible.
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual int TargetFrameRate() const = 0;
    // Asks the frame loop to end after the current frame.
    virtual void RequestQuit() = 0;
    virtual bool QuitRequested() const = 0;
    // The drawing surface's size in pixels.
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;

    // --- The system pointer (the frame loop applies the request after each frame) ---
    void SetCursorVisible(bool visible) { cursorVisible = visible; }
    bool IsCursorVisible() const { return cursorVisible; }

    // --- Application settings ---
    // Off: while the window has no focus or is minimised no frame runs (no game time,
    // routines, tweens or voices advance) until the focus is back.
    void SetRunInBackground(bool run) { runInBackground = run; }
    bool RunsInBackground() const { return runInBackground; }
    // On: the screen saver stays off while the game runs.
    virtual void SetScreenNeverSleeps(bool never) { screenNeverSleeps = never; }
    bool ScreenNeverSleeps() const { return screenNeverSleeps; }
    // Whether the window has the input focus and is shown; the event layer reports it.
    void SetFocused(bool focused) { hasFocus = focused; }
    bool HasFocus() const { return hasFocus; }
    // True while frames must wait: no focus and not allowed to run in the background.
    bool IsHeldInBackground() const { return !runInBackground && !hasFocus; }

private:
    bool cursorVisible = true;
    bool runInBackground = true;
    bool screenNeverSleeps = false;
    bool hasFocus = true;
};
