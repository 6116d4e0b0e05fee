#pragma once
// The SDL backend of Display over one window and its renderer.

#include "platform/Display.h"

struct SDL_Renderer;
struct SDL_Window;

class SdlDisplay final : public Display {
public:
    // Precondition: window and renderer outlive the display.
    SdlDisplay(SDL_Window* window, SDL_Renderer* renderer, int vSyncCount);

    bool SetResolution(int width, int height, bool fullScreen) override;
    void SetFullScreen(bool on) override;
    bool IsFullScreen() const override;
    void SetVSyncCount(int count) override;
    int VSyncCount() const override { return vSync; }
    void SetTargetFrameRate(int fps) override { targetFrameRate = fps; }
    int TargetFrameRate() const override { return targetFrameRate; }
    void RequestQuit() override { quit = true; }
    bool QuitRequested() const override { return quit; }
    int ScreenWidth() const override;
    int ScreenHeight() const override;
    void SetScreenNeverSleeps(bool never) override;
    // A screenshot run keeps its window size and mode whatever the game asks, so its
    // picture has the size the command line gave.
    void KeepWindowAsIs(bool keep) { keepWindow = keep; }

private:
    SDL_Window* window;
    SDL_Renderer* renderer;
    int vSync;
    int targetFrameRate = kDefaultTargetFrameRate;
    bool quit = false;
    bool keepWindow = false;
};
