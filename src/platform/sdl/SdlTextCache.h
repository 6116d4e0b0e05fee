#pragma once
// Fonts by face and size, and textures of rendered strings. A string is rendered once in
// white and tinted per draw by colour modulation, so one texture serves every colour.
// Textures unused for a while are dropped at the end of a frame.

#include "platform/TextFont.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

class SdlTextCache {
public:
    // Frames an unused string texture is kept, and the most kept at once.
    static constexpr int kKeepFrames = 120;
    static constexpr std::size_t kMaxTextures = 1024;

    struct Text {
        SDL_Texture* texture = nullptr;   // owned by the cache
        int width = 0, height = 0;        // pixels
        long lastUsedFrame = 0;
    };

    // Precondition: TTF is initialised and `renderer` outlives the cache.
    explicit SdlTextCache(SDL_Renderer* renderer);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // The font for `face` at `sizePx` (1..512), opened on first use. A missing font file is
    // logged once and the other face's file used; nullptr when neither opens.
    TTF_Font* Font(FontFace face, int sizePx);
    // The file the face is read from after any fallback, empty when none opened yet.
    std::string FontFile(FontFace face) const;
    // Width of `text` in pixels; 0 without a font.
    int MeasureWidth(FontFace face, int sizePx, std::string_view text);
    // Pixels from one line to the next; an estimate of the size without a font.
    int LineHeight(FontFace face, int sizePx);
    // The white texture of `text`; nullptr for empty text or without a font.
    const Text* Get(FontFace face, int sizePx, const std::string& text);
    // Ages the cache by a frame and drops textures unused for kKeepFrames.
    void EndFrame();
    std::size_t Size() const { return texts.size(); }

private:
    using Key = std::tuple<FontFace, int, std::string>;
    SDL_Renderer* renderer;
    std::map<std::pair<FontFace, int>, TTF_Font*> fonts;
    std::map<FontFace, std::string> fontFiles;
    std::set<std::string> warnedPaths;   // font files already reported as missing
    bool warnedNoFont = false;
    std::map<Key, Text, std::less<>> texts;
    long frame = 0;
};
