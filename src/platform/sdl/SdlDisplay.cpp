/*
 * Carries out display requests on an SDL window and renderer: resolution, full screen, vertical
 * sync, output size and screen saver. While keepWindow is set, size and full screen requests leave
 * the window alone, but the other settings still go through to SDL. Refusals by SDL are logged
 * where a request can fail visibly.
 */
#include "platform/sdl/SdlDisplay.h"

#include "platform/Log.h"

#include <SDL.h>

#include <string>

SdlDisplay::SdlDisplay(SDL_Window* w, SDL_Renderer* r, int vSyncCount) : window(w), renderer(r), vSync(vSyncCount > 0 ? 1 : 0) {}

bool SdlDisplay::SetResolution(int width, int height, bool fullScreen)
{
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    if (width < 1 || height < 1) {
        LogError("display: refused resolution " + size);
        return false;
    }
    // Reports success without touching the window; an invalid size has already been refused above.
    if (keepWindow) return true;
    // Leave full screen first: a window in full screen ignores size changes.
    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowSize(window, width, height);
    if (fullScreen) {
        SDL_DisplayMode wanted{SDL_PIXELFORMAT_UNKNOWN, width, height, 0, nullptr};
        SDL_DisplayMode closest{};
        // The zeros in `wanted` leave the pixel format and refresh rate to SDL. When no mode
        // matches, the window's earlier display mode stays and full screen is still tried.
        const int index = SDL_GetWindowDisplayIndex(window);
        if (index >= 0 && SDL_GetClosestDisplayMode(index, &wanted, &closest)) SDL_SetWindowDisplayMode(window, &closest);
        if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) != 0) {
            LogError("display: cannot go full screen at " + size + ": " + SDL_GetError());
            return false;
        }
    }
    return true;
}

void SdlDisplay::SetFullScreen(bool on)
{
    if (keepWindow) return;
    // Desktop full screen keeps the desktop's mode: no mode switch, no flicker.
    if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        LogError(std::string("display: cannot change full screen: ") + SDL_GetError());
}

bool SdlDisplay::IsFullScreen() const
{
    // Either kind of full screen counts, the real mode switch or the desktop one.
    return (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void SdlDisplay::SetVSyncCount(int count)
{
    // The count acts as a switch: 2 is stored as 1, and zero or less turns syncing off.
    vSync = count > 0 ? 1 : 0;
    if (SDL_RenderSetVSync(renderer, vSync) != 0) LogWarning(std::string("display: vertical sync not changed: ") + SDL_GetError());
}

int SdlDisplay::ScreenWidth() const
{
    // Asks for the renderer's output in pixels, which can differ from the window size on
    // high-density displays.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return w;
}

int SdlDisplay::ScreenHeight() const
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return h;
}

void SdlDisplay::SetScreenNeverSleeps(bool never)
{
    Display::SetScreenNeverSleeps(never);
    if (never)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}
