#pragma once
// The SDL backend of Renderer: one window with an SDL_Renderer, the atlas pages (colour and
// grayscale) as textures, rectangles, lines, overlays and text through SDL_ttf.

#include "platform/Image.h"
#include "platform/Renderer.h"
#include "platform/TextFont.h"
#include "platform/sdl/SdlTextCache.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

struct SdlRendererOptions {
    std::string title = "Hexodus";
    int width = 1280;             // pixels
    int height = 720;
    bool hidden = false;          // no visible window (screenshots, tests)
    bool software = false;        // the software renderer: same pixels on every machine
    bool vSync = true;
    bool fullScreen = false;
};

class SdlRenderer final : public Renderer {
public:
    // Opens the window and renderer; nullptr, logged, when SDL video is not initialised or
    // refuses. Initialises SDL_ttf for its lifetime.
    static std::unique_ptr<SdlRenderer> Create(const SdlRendererOptions& options);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    int Width() const override;
    int Height() const override;
    void Clear(Color color) override;
    void DrawSprites(const DrawList& list, const SpriteAtlas& atlas) override;
    void SetGrayscale(float strength) override;
    float Grayscale() const override { return grayscale; }
    void FillRect(Rect screen, Color color, BlendMode blend = BlendMode::alpha) override;
    void DrawLine(Vec2 from, Vec2 to, Color color) override;
    Vec2 MeasureText(std::string_view richText, int sizePx) override;
    void DrawText(std::string_view richText, Vec2 anchor, const TextStyle& style) override;

    // Shows the frame and ages the text cache. Read pixels before this.
    void Present();
    // The frame drawn so far, alpha forced opaque (what a screenshot shows).
    Image ReadPixels() const;
    // The font file that draws `text` (after fallback), empty when no font opens.
    std::string FontFileFor(std::string_view text);
    std::size_t CachedTextCount() const { return textCache->Size(); }

    SDL_Window* Window() const { return window; }
    SDL_Renderer* Sdl() const { return renderer; }

private:
    SdlRenderer(SDL_Window* window, SDL_Renderer* renderer, bool ttfStarted);
    void SyncAtlas(const SpriteAtlas& atlas);
    TextBlock LayOut(std::string_view richText, int sizePx, Color base, TextAlign align, FontFace& face);

    struct PageTextures {
        SDL_Texture* color = nullptr;
        SDL_Texture* gray = nullptr;
        int revision = -1;
    };

    SDL_Window* window;
    SDL_Renderer* renderer;
    bool ttfStarted;
    std::unique_ptr<SdlTextCache> textCache;
    const SpriteAtlas* uploadedAtlas = nullptr;
    std::vector<PageTextures> pages;
    float grayscale = 0.0f;
};
