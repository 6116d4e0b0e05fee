/*
 * Moves pictures between Image and files through temporary SDL surfaces, which are freed on each
 * path. Image rows are packed at four bytes a pixel, so both directions work in RGBA32.
 */
#include "platform/sdl/SdlImageFile.h"

#include "platform/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

bool SavePng(const Image& image, const std::string& path)
{
    if (image.Empty()) {
        LogError("png: refused to write an empty image to " + path);
        return false;
    }
    // The surface borrows the pixels; IMG_SavePNG only reads them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(image.Pixels().data()), image.Width(),
                                                              image.Height(), 32, image.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        LogError(std::string("png: cannot wrap the image: ") + SDL_GetError());
        return false;
    }
    // The surface is only a view of the image, so it is freed before the result is looked at,
    // whether or not the write worked.
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!ok) LogError("png: cannot write " + path + ": " + IMG_GetError());
    return ok;
}

std::optional<Image> LoadImageFile(const std::string& path)
{
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        LogError("png: cannot read " + path + ": " + IMG_GetError());
        return std::nullopt;
    }
    // The loader may return a palette or 24-bit surface; after this conversion the row copy can
    // count on four bytes a pixel.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        LogError("png: cannot convert " + path + ": " + SDL_GetError());
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because the surface steps by its pitch in bytes, the image by its width in
    // pixels.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.Pixels().data() + static_cast<std::size_t>(y) * rgba->w,
                    static_cast<const Uint8*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}
