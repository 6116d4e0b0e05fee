/*
 * Setters write plain fields that the getters return at once; of these requests, only a resolution
 * change can be refused.
 */
#pragma once
// A Display without a screen: remembers what was asked, for tests and headless runs.

#include "platform/Display.h"

class HeadlessDisplay final : public Display {
public:
    HeadlessDisplay(int width = 1280, int height = 720) : width(width), height(height) {}

    bool SetResolution(int w, int h, bool fullScreen) override;
    void SetFullScreen(bool on) override { fullScreen = on; }
    bool IsFullScreen() const override { return fullScreen; }
    // Any positive count is stored as 1, so asking for 2 reads back as 1; zero and negatives give
    // 0.
    void SetVSyncCount(int count) override { vSync = count > 0 ? 1 : 0; }
    int VSyncCount() const override { return vSync; }
    void SetTargetFrameRate(int fps) override { targetFrameRate = fps; }
    int TargetFrameRate() const override { return targetFrameRate; }
    // No method clears this flag, so a quit request stays set once made.
    void RequestQuit() override { quit = true; }
    bool QuitRequested() const override { return quit; }
    int ScreenWidth() const override { return width; }
    int ScreenHeight() const override { return height; }

private:
    int width;
    int height;
    bool fullScreen = false;
    int vSync = 1;
    int targetFrameRate = kDefaultTargetFrameRate;
    bool quit = false;
};
