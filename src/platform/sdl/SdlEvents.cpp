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
            display.RequestQuit();
            continue;
        }
        if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED: display.SetFocused(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED: display.SetFocused(false); break;
            default: break;
            }
        }
        FeedSdlEvent(e, input);
    }
}
