// Hexodus entry point: parse the command line, then check a screenshot or run the game.
#include "frontend/GameScenes.h"
#include "platform/AppOptions.h"
#include "platform/sdl/SdlApp.h"

#include <cstdio>
#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    // Skips the program name. The views point into argv, which lasts as long as main.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const AppOptionsResult parsed = ParseAppOptions(args);
    // A bad command line exits with 2 and prints to stderr, while requested help goes to stdout
    // and exits with 0.
    if (!parsed.options) {
        std::fprintf(stderr, "hexodus: %s\n%s", parsed.error.c_str(), AppUsage().c_str());
        return 2;
    }
    const AppOptions& options = *parsed.options;
    if (options.help) {
        std::printf("%s", AppUsage().c_str());
        return 0;
    }
    // Given a file, the check's result becomes the exit code and the game is not run.
    if (!options.checkScreenshotFile.empty()) return SdlApp::CheckScreenshotFile(options.checkScreenshotFile);
    return SdlApp::Run(options, RegisterGameScenes);
}
