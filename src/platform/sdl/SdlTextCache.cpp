/*
 * Opens fonts on demand and keeps rendered strings as textures. Get looks a string up by face,
 * clamped size and text; on a miss it takes the font from Font, renders the string, uploads it and
 * stores the result stamped with the current frame. EndFrame advances the frame number and
 * destroys textures by the age of their stamp, so it belongs once per frame after drawing: a
 * pointer from Get may dangle once it has run.
 */
#include "platform/sdl/SdlTextCache.h"

#include "platform/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {
int ClampSize(int sizePx) { return std::clamp(sizePx, 1, 512); }
}

SdlTextCache::SdlTextCache(SDL_Renderer* r) : renderer(r) {}

SdlTextCache::~SdlTextCache()
{
    for (auto& [key, text] : texts) SDL_DestroyTexture(text.texture);
    // Failed opens are stored as null, so each entry is tested before closing.
    for (auto& [key, font] : fonts)
        if (font) TTF_CloseFont(font);
}

TTF_Font* SdlTextCache::Font(FontFace face, int sizePx)
{
    sizePx = ClampSize(sizePx);
    auto it = fonts.find({face, sizePx});
    if (it != fonts.end()) return it->second;

    TTF_Font* font = nullptr;
    const FontFace other = face == FontFace::latin ? FontFace::japanese : FontFace::latin;
    for (const char* path : {FontPath(face), FontPath(other)}) {
        // True only on the first try of this path, whatever its outcome, so one file gives at most
        // one warning.
        const bool firstWord = warnedPaths.insert(path).second;
        if (!std::filesystem::exists(path)) {
            if (firstWord) LogWarning(std::string("text: font file missing: ") + path);
            continue;
        }
        font = TTF_OpenFont(path, sizePx);
        if (font) {
            fontFiles[face] = path;
            break;
        }
        if (firstWord) LogWarning(std::string("text: cannot open ") + path + ": " + TTF_GetError());
    }
    if (!font && !warnedNoFont) {
        LogError("text: no font could be opened; text is not drawn");
        warnedNoFont = true;
    }
    // A failure is stored too, so later calls do not go back to the disk.
    fonts[{face, sizePx}] = font;
    return font;
}

std::string SdlTextCache::FontFile(FontFace face) const
{
    auto it = fontFiles.find(face);
    return it == fontFiles.end() ? std::string() : it->second;
}

int SdlTextCache::MeasureWidth(FontFace face, int sizePx, std::string_view text)
{
    TTF_Font* font = Font(face, sizePx);
    if (!font || text.empty()) return 0;
    int w = 0, h = 0;
    // SDL_ttf needs a terminated string, which a string_view does not promise, hence the copy.
    if (TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h) != 0) return 0;
    return w;
}

int SdlTextCache::LineHeight(FontFace face, int sizePx)
{
    TTF_Font* font = Font(face, sizePx);
    // Without a font, a size of 20 gives 24.
    return font ? TTF_FontLineSkip(font) : ClampSize(sizePx) * 6 / 5;
}

const SdlTextCache::Text* SdlTextCache::Get(FontFace face, int sizePx, const std::string& text)
{
    if (text.empty()) return nullptr;
    // Clamped before the lookup, so sizes 600 and 512 share one entry.
    sizePx = ClampSize(sizePx);
    // Compares through references, so a hit copies no string.
    auto it = texts.find(std::tie(face, sizePx, text));
    if (it != texts.end()) {
        it->second.lastUsedFrame = frame;
        return &it->second;
    }
    TTF_Font* font = Font(face, sizePx);
    if (!font) return nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) {
        LogWarning(std::string("text: cannot render a string: ") + TTF_GetError());
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    Text entry{texture, surface->w, surface->h, frame};
    SDL_FreeSurface(surface);
    if (!texture) {
        LogWarning(std::string("text: cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Map nodes do not move, so the pointer survives later insertions.
    return &texts.emplace(Key{face, sizePx, text}, entry).first->second;
}

void SdlTextCache::EndFrame()
{
    ++frame;
    // Strings shown every frame stay; the others go after kKeepFrames, oldest first when over
    // the size cap.
    std::erase_if(texts, [&](auto& kv) {
        // A texture last used in frame 80 is kept through frame 200 and goes in frame 201.
        if (frame - kv.second.lastUsedFrame <= kKeepFrames) return false;
        SDL_DestroyTexture(kv.second.texture);
        return true;
    });
    if (texts.size() <= kMaxTextures) return;
    std::vector<long> ages;
    for (auto& [key, t] : texts) ages.push_back(t.lastUsedFrame);
    // Finds the age that splits off the surplus: with 1030 textures it is the one at index 6, and
    // only strictly older ones go. Ties stay, so strings with the newest stamp are not evicted.
    std::nth_element(ages.begin(), ages.begin() + (ages.size() - kMaxTextures), ages.end());
    const long cutoff = ages[ages.size() - kMaxTextures];
    std::erase_if(texts, [&](auto& kv) {
        if (kv.second.lastUsedFrame >= cutoff) return false;
        SDL_DestroyTexture(kv.second.texture);
        return true;
    });
}
