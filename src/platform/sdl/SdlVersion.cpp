/*
 * Builds one line of library versions by asking each library at run time, so it shows what is
 * loaded, not which headers were compiled against.
 */
#include "platform/sdl/SdlVersion.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

namespace {
std::string Format(const SDL_version* v)
{
    return std::to_string(v->major) + "." + std::to_string(v->minor) + "." + std::to_string(v->patch);
}
}

std::string SdlVersionString()
{
    SDL_version sdl;
    SDL_GetVersion(&sdl);
    return "SDL " + Format(&sdl) + ", ttf " + Format(TTF_Linked_Version()) + ", mixer " +
           Format(Mix_Linked_Version()) + ", image " + Format(IMG_Linked_Version());
}
