/*
 * Drains SDL's queue once a frame, mapping close, focus and minimise events to quit, focus and
 * pause state around the per-event input code.
 */
#include "platform/sdl/SdlEvents.h"

#include "platform/Display.h"
#include "platform/Input.h"
#include "platform/sdl/SdlInput.h"

#include <SDL.h>

void PollSdlEvents(InputState& input, Display& display)
{
    // Comes before the first event, so that all events of this poll land in the frame it starts.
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
            switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED:
                display.SetFocused(true);
                input.OnApplicationPause(false);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED:
                display.SetFocused(false);
                input.OnApplicationPause(true);
                break;
            default: break;
            }
        }
        // Window events get here too after the switch: on focus loss FeedSdlEvent releases what is
        // held.
        FeedSdlEvent(e, input);
    }
}
