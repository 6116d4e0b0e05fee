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
        if (e.type == SDL_QUIT)
            display.RequestQuit();
        else
            FeedSdlEvent(e, input);
    }
}
