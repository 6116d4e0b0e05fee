#include "platform/sdl/SdlEvents.h"

#include "platform/Display.h"
#include "platform/Input.h"
#include "platform/sdl/SdlInput.h"

#include <SDL.h>

void PollSdlEvents(InputState& input, Display& display)
{
    input.BeginFrame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            // The scene hears of it (and saves) before the loop ends.
            input.OnApplicationPause(true, true);
            display.RequestQuit();
            continue;
        }
        if (e.type == SDL_WINDOWEVENT) {
            const Uint8 w = e.window.event;
            if (w == SDL_WINDOWEVENT_FOCUS_LOST || w == SDL_WINDOWEVENT_MINIMIZED) input.OnApplicationPause(true);
            if (w == SDL_WINDOWEVENT_FOCUS_GAINED || w == SDL_WINDOWEVENT_RESTORED) input.OnApplicationPause(false);
        }
        FeedSdlEvent(e, input);
    }
}
