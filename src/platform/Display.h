#pragma once
// Display settings and the application's lifetime: the resolution list, resolution, full
// screen, vertical sync, the target frame rate and quitting.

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
};
