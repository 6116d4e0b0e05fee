#include "platform/sdl/SdlEvents.h"

#include "platform/Display.h"
#include "platform/ShellKeys.h"

#include <SDL.h>

void PollSdlEvents(ShellKeys& keys, Display& display)
{
    keys.escapePressed = false;
    keys.enterPressed = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: display.RequestQuit(); break;
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_ESCAPE) keys.escapePressed = true;
            if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) keys.enterPressed = true;
            break;
        default: break;
        }
    }
    const Uint8* held = SDL_GetKeyboardState(nullptr);
    keys.left = held[SDL_SCANCODE_LEFT] || held[SDL_SCANCODE_A];
    keys.right = held[SDL_SCANCODE_RIGHT] || held[SDL_SCANCODE_D];
    keys.up = held[SDL_SCANCODE_UP] || held[SDL_SCANCODE_W];
    keys.down = held[SDL_SCANCODE_DOWN] || held[SDL_SCANCODE_S];
    keys.zoomIn = held[SDL_SCANCODE_EQUALS] || held[SDL_SCANCODE_KP_PLUS];
    keys.zoomOut = held[SDL_SCANCODE_MINUS] || held[SDL_SCANCODE_KP_MINUS];
}
