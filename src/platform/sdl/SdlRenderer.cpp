// SdlRenderer
//   Create       line method hint, window, renderer, TTF
//   DrawSprites  SyncAtlas (upload changed pages), one RenderCopyEx per item (and a gray
//                copy over it while grayscale is between 0 and 1)
//   DrawText     ParseRichText -> LayOutText with the cache's measures -> one texture per run
#include "platform/sdl/SdlRenderer.h"

#include "platform/DrawList.h"
#include "platform/Log.h"
#include "platform/SpriteAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace {
Uint8 ToByte(float v) { return static_cast<Uint8>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); }

// Makes a texture from one atlas page, or returns nullptr, which the draw methods test for before
// copying. The caller owns the texture.
SDL_Texture* Upload(SDL_Renderer* renderer, const Image& image)
{
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.Width(), image.Height());
    if (!t) {
        LogError(std::string("renderer: cannot create an atlas texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, image.Pixels().data(), image.Width() * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

void CopyItem(SDL_Renderer* renderer, SDL_Texture* texture, const DrawItem& item, float alphaScale)
{
    // Tint and alpha stay set on the texture, and many sprites share one page, so both are set
    // again for each item.
    SDL_SetTextureColorMod(texture, ToByte(item.color.r), ToByte(item.color.g), ToByte(item.color.b));
    SDL_SetTextureAlphaMod(texture, ToByte(item.color.a * alphaScale));
    const SDL_Rect src{item.srcX, item.srcY, item.srcW, item.srcH};
    const SDL_FRect dst{item.dest.x, item.dest.y, item.dest.w, item.dest.h};
    // SDL takes this point relative to the top left corner of dst, so the item's pivot has to be
    // given that way, not as a screen position.
    const SDL_FPoint centre{item.pivot.x, item.pivot.y};
    const int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
    // Our rotation is counter-clockwise; SDL turns clockwise for a positive angle.
    SDL_RenderCopyExF(renderer, texture, &src, &dst, -item.rotationDegrees, &centre, static_cast<SDL_RendererFlip>(flip));
}
}

std::unique_ptr<SdlRenderer> SdlRenderer::Create(const SdlRendererOptions& o)
{
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        LogError("renderer: SDL video is not initialised");
        return nullptr;
    }
    // Before any renderer exists: without it window, surface and texture renderers draw
    // lines differently.
    SDL_SetHint(SDL_HINT_RENDER_LINE_METHOD, "2");
    Uint32 windowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    windowFlags |= o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (o.fullScreen) windowFlags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          std::max(1, o.width), std::max(1, o.height), windowFlags);
    if (!window) {
        LogError(std::string("renderer: cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    Uint32 flags = o.software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    // Vertical sync is asked for only with the accelerated renderer; the software fallback below
    // is created without it.
    if (o.vSync && !o.software) flags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    // A machine without usable acceleration still gets a picture through the software renderer. If
    // software was asked for in the first place, there is nothing left to try.
    if (!renderer && !o.software) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        LogError(std::string("renderer: cannot create a renderer: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // A failure here is not fatal: the renderer is still returned, and ttfStarted keeps the
    // destructor from calling TTF_Quit without a matching start.
    const bool ttf = TTF_Init() == 0;
    if (!ttf) LogError(std::string("renderer: SDL_ttf did not start, text is not drawn: ") + TTF_GetError());
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(window, renderer, ttf));
}

SdlRenderer::SdlRenderer(SDL_Window* w, SDL_Renderer* r, bool ttf)
    : window(w), renderer(r), ttfStarted(ttf), textCache(std::make_unique<SdlTextCache>(r))
{
}

SdlRenderer::~SdlRenderer()
{
    // The order matters: cached text and page textures belong to the renderer, so they go before
    // it, the renderer goes before its window, and SDL_ttf stops last, after the text cache is
    // gone.
    textCache.reset();
    for (PageTextures& p : pages) {
        SDL_DestroyTexture(p.color);
        SDL_DestroyTexture(p.gray);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    if (ttfStarted) TTF_Quit();   // counted: other users of SDL_ttf keep theirs
}

// Measured in output pixels, not window units: with high DPI allowed, a window 1280 units wide can
// be 2560 pixels wide here. Asked anew on each call, since the window can be resized.
int SdlRenderer::Width() const
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return w;
}

int SdlRenderer::Height() const
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return h;
}

// Blend mode and draw colour are renderer state shared with FillRect, DrawLine and the interface's
// shapes, so each sets both before drawing and relies on nothing left by the last.
void SdlRenderer::Clear(Color c)
{
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
    SDL_RenderClear(renderer);
}

void SdlRenderer::SyncAtlas(const SpriteAtlas& atlas)
{
    // Another atlas makes all the textures stale, even where revision numbers happen to agree, so
    // they are dropped. Atlases are told apart by address.
    if (uploadedAtlas != &atlas) {
        for (PageTextures& p : pages) {
            SDL_DestroyTexture(p.color);
            SDL_DestroyTexture(p.gray);
        }
        pages.clear();
        uploadedAtlas = &atlas;
    }
    pages.resize(atlas.PageCount());
    for (int i = 0; i < atlas.PageCount(); ++i) {
        PageTextures& p = pages[i];
        // A new entry starts at revision -1, so it is uploaded the first time. After that a page
        // costs nothing until its revision changes.
        if (p.revision == atlas.PageRevision(i)) continue;
        SDL_DestroyTexture(p.color);
        SDL_DestroyTexture(p.gray);
        p.color = Upload(renderer, atlas.Page(i));
        p.gray = Upload(renderer, atlas.GrayscalePage(i));
        // Recorded even when an upload gave nullptr, so a failing page is not tried and logged
        // again every frame.
        p.revision = atlas.PageRevision(i);
    }
}

void SdlRenderer::DrawSprites(const DrawList& list, const SpriteAtlas& atlas)
{
    // Must run first: it sizes pages, which the range check below relies on, and brings changed
    // pages up to date.
    SyncAtlas(atlas);
    for (const DrawItem& item : list.Items()) {
        if (item.page < 0 || item.page >= static_cast<int>(pages.size())) continue;
        const PageTextures& p = pages[item.page];
        // At strength 0 only the colour copy is drawn, at 1 only the gray one. At 0.25 an opaque
        // pixel ends as 75% colour and 25% gray.
        if (grayscale < 1.0f && p.color) CopyItem(renderer, p.color, item, 1.0f);
        // The gray copy over the coloured one blends the two by the strength.
        if (grayscale > 0.0f && p.gray) CopyItem(renderer, p.gray, item, grayscale);
    }
}

// Keeps the strength within 0..1, as the two-copy blend and Grayed expect. It acts on sprites and
// the interface's list; FillRect, DrawLine and DrawText do not read it.
void SdlRenderer::SetGrayscale(float strength)
{
    grayscale = strength > 0 ? (strength < 1 ? strength : 1) : 0;   // NaN becomes 0
}

void SdlRenderer::FillRect(Rect r, Color c, BlendMode blend)
{
    SDL_SetRenderDrawBlendMode(renderer, blend == BlendMode::add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
    const SDL_FRect rect{r.x, r.y, r.w, r.h};
    SDL_RenderFillRectF(renderer, &rect);
}

void SdlRenderer::DrawLine(Vec2 from, Vec2 to, Color c)
{
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
    SDL_RenderDrawLineF(renderer, from.x, from.y, to.x, to.y);
}

TextBlock SdlRenderer::LayOut(std::string_view richText, int sizePx, Color base, TextAlign align, FontFace& face)
{
    // One face is chosen from the whole string and handed back through `face`, so the caller can
    // fetch the runs in the same face and size they were measured with.
    face = ChooseFontFace(richText);
    const auto lines = ParseRichText(richText, base);
    return LayOutText(lines, static_cast<float>(textCache->LineHeight(face, sizePx)), align,
                      [&](std::string_view run) { return static_cast<float>(textCache->MeasureWidth(face, sizePx, run)); });
}

Vec2 SdlRenderer::MeasureText(std::string_view richText, int sizePx)
{
    FontFace face{};
    const TextBlock block = LayOut(richText, sizePx, Color::White(), TextAlign::left, face);
    return {block.width, block.height};
}

void SdlRenderer::DrawText(std::string_view richText, Vec2 anchor, const TextStyle& style)
{
    FontFace face{};
    const TextBlock block = LayOut(richText, style.sizePx, style.color, style.align, face);
    // The anchor is the left edge, middle or right edge of the block. With anchor.x 400 and a
    // block 100 wide, left is 400, 350 or 300; run offsets are added to that.
    const float left = style.align == TextAlign::left ? anchor.x
                     : style.align == TextAlign::center ? anchor.x - block.width * 0.5f
                                                        : anchor.x - block.width;
    for (const PlacedRun& run : block.runs) {
        const SdlTextCache::Text* t = textCache->Get(face, style.sizePx, run.text);
        if (!t) continue;
        // The cache is asked by face, size and text, not by colour, so the tint must be set at
        // each draw.
        SDL_SetTextureColorMod(t->texture, ToByte(run.color.r), ToByte(run.color.g), ToByte(run.color.b));
        SDL_SetTextureAlphaMod(t->texture, ToByte(run.color.a));
        const SDL_FRect dst{left + run.offset.x, anchor.y + run.offset.y, float(t->width), float(t->height)};
        SDL_RenderCopyF(renderer, t->texture, nullptr, &dst);
    }
}

void SdlRenderer::Present()
{
    SDL_RenderPresent(renderer);
    // Runs after the frame is shown, when the text textures fetched for it are no longer needed.
    textCache->EndFrame();
}

Image SdlRenderer::ReadPixels() const
{
    Image image(Width(), Height());
    // An empty image stands for failure or for an output of no size; SavePng refuses to write one.
    if (image.Empty()) return image;
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.Pixels().data(), image.Width() * 4) != 0) {
        LogError(std::string("renderer: cannot read pixels: ") + SDL_GetError());
        return Image();
    }
    // Blending can leave partial alpha in the target, which would show as see-through patches in a
    // saved picture.
    for (Rgba8& p : image.Pixels()) p.a = 0xFF;
    return image;
}

std::string SdlRenderer::FontFileFor(std::string_view text)
{
    // The face is chosen as in LayOut, so for the same string this names the face that DrawText
    // uses.
    const FontFace face = ChooseFontFace(text);
    textCache->Font(face, 16);
    return textCache->FontFile(face);
}
