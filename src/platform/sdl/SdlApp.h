#pragma once
// The application shell: SDL start-up (video required, audio when there is a device), the
// window and renderer, the display service, and the frame loop at the target frame rate
// until the window closes or a scene asks to quit. A screenshot run renders a set number
// of fixed 1/60 s frames on a hidden software-rendered window and writes a PNG.

#include <functional>
#include <string>

class SceneManager;
struct AppOptions;

class SdlApp {
public:
    // Runs the game; the exit code: 0 done, 1 failure (no video, no screenshot written),
    // 2 an unknown first scene. `registerScenes` adds the scene factories.
    static int Run(const AppOptions& options, const std::function<void(SceneManager&)>& registerScenes);
    // Loads the PNG at `path` and prints whether it is blank; 0 only when it is not.
    static int CheckScreenshotFile(const std::string& path);
};
