#pragma once
// The command line of the game:
//   hexodus [--scene NAME] [--size WxH] [--screenshot FILE --frames N] [--check-screenshot FILE]

#include <optional>
#include <span>
#include <string>
#include <string_view>

struct AppOptions {
    std::string scene = "bootScene";   // the first scene
    int width = 1280;                   // window size, pixels
    int height = 720;
    std::string screenshotFile;         // when set: render `frames` frames, save, exit
    int frames = 1;
    std::string checkScreenshotFile;    // when set: only check that PNG and exit
    bool help = false;
};

struct AppOptionsResult {
    std::optional<AppOptions> options;   // nothing when the line is wrong
    std::string error;                   // why, when it is wrong
};

// Parses the arguments after the program name.
AppOptionsResult ParseAppOptions(std::span<const std::string_view> args);
// The usage text for --help and for errors.
std::string AppUsage();
