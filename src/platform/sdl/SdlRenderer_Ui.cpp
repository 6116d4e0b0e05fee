// SdlRenderer::DrawUi: the interface's draw list.
//   clip          SDL clip rectangle while a run of clipped commands lasts
//   rect, image   plain or rotated quads; sprites from the atlas pages (gray copy over the
//                 colour one while grayscale is on), radial fills as a triangle fan
//   outline       four bars inside the rectangle
//   text          one cached string texture per run, face chosen per run
#include "platform/sdl/SdlRenderer.h"

#include "platform/SpriteAtlas.h"
#include "platform/UiDrawList.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); }

SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// `c` moved toward its luminance by `strength` (the grayscale option), alpha kept.
Color Grayed(Color c, float strength)
{
    // Strength 0 returns the colour untouched. Pure red at 0.5 has luminance 0.299 and becomes
    // about (0.65, 0.15, 0.15).
    if (strength <= 0.0f) return c;
    const float y = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {Lerp(c.r, y, strength), Lerp(c.g, y, strength), Lerp(c.b, y, strength), c.a};
}

SDL_Rect Outward(Rect r)
{
    const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    const int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Screen point of (x, y) turned counter-clockwise (as seen) by `degrees` about `pivot`.
SDL_FPoint Turn(float x, float y, Vec2 pivot, float degrees)
{
    if (degrees == 0.0f) return {x, y};
    const float r = degrees * 3.14159265358979f / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    // With the pivot at the origin, (10, 0) turned by 90 degrees lands on (0, -10), which is above
    // the pivot on screen.
    const float dx = x - pivot.x, dy = y - pivot.y;
    // Screen Y points down: a visual counter-clockwise turn.
    return {pivot.x + dx * c + dy * s, pivot.y - dx * s + dy * c};
}

void FillQuad(SDL_Renderer* renderer, const UiDrawCommand& cmd, Color color)
{
    // Set before the branch because both ways of drawing use it: geometry without a texture takes
    // the renderer's blend mode.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    if (cmd.rotationDegrees == 0.0f) {
        SDL_SetRenderDrawColor(renderer, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
        const SDL_FRect r{cmd.rect.x, cmd.rect.y, cmd.rect.w, cmd.rect.h};
        SDL_RenderFillRectF(renderer, &r);
        return;
    }
    // SDL's rectangle fill cannot turn, so a rotated quad is drawn as triangles from its four
    // turned corners. Here the pivot is a screen point, and the texture coordinates go unused
    // without a texture.
    const Rect& b = cmd.rect;
    const SDL_Color c = ToSdl(color);
    const SDL_Vertex v[4] = {
        {Turn(b.x, b.y, cmd.pivot, cmd.rotationDegrees), c, {0, 0}},
        {Turn(b.x + b.w, b.y, cmd.pivot, cmd.rotationDegrees), c, {1, 0}},
        {Turn(b.x + b.w, b.y + b.h, cmd.pivot, cmd.rotationDegrees), c, {1, 1}},
        {Turn(b.x, b.y + b.h, cmd.pivot, cmd.rotationDegrees), c, {0, 1}},
    };
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, nullptr, v, 4, indices, 6);
}

void Outline(SDL_Renderer* renderer, const UiDrawCommand& cmd, Color color)
{
    // A thickness below one pixel is raised to 1, so a thin outline does not vanish.
    const float t = std::max(1.0f, cmd.outlineThickness);
    const Rect& r = cmd.rect;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    // The top and bottom bars take the full width and the side bars fit between them, so a
    // translucent colour is not blended twice at the corners. For a 100 by 40 rectangle and
    // thickness 2, the sides are 36 high and start 2 down.
    const SDL_FRect bars[4] = {
        {r.x, r.y, r.w, t}, {r.x, r.y + r.h - t, r.w, t}, {r.x, r.y + t, t, r.h - 2 * t}, {r.x + r.w - t, r.y + t, t, r.h - 2 * t},
    };
    SDL_RenderFillRectsF(renderer, bars, 4);
}

// The image cut to a share of a full turn, clockwise (or not) from 12 o'clock, as a fan
// of triangles from the centre to the rectangle's edge.
void RadialFill(SDL_Renderer* renderer, SDL_Texture* texture, const UiDrawCommand& cmd, SDL_Rect src, int pageSize,
                Color color)
{
    const Rect& r = cmd.rect;
    const Vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    const float halfW = r.w * 0.5f, halfH = r.h * 0.5f;
    const SDL_Color c = ToSdl(color);
    auto vertexAt = [&](float x, float y) {
        SDL_Vertex v;
        v.position = {x, y};
        v.color = c;
        // The point's place in the rectangle, as 0..1 on each axis, picks the same place in src; a
        // rectangle without width or height uses 0 instead of dividing by it. Dividing by the page
        // size then gives SDL's normalised coordinates: src.x 128, src.w 64 and u 0.5 on a 1024
        // page give 160 / 1024 = 0.15625.
        const float u = r.w > 0 ? (x - r.x) / r.w : 0, w = r.h > 0 ? (y - r.y) / r.h : 0;
        v.tex_coord = {(src.x + u * src.w) / pageSize, (src.y + w * src.h) / pageSize};
        return v;
    };
    std::vector<SDL_Vertex> verts{vertexAt(centre.x, centre.y)};
    const float total = std::clamp(cmd.fillAmount, 0.0f, 1.0f) * 2.0f * 3.14159265358979f;
    // Steps of at most 5 degrees, and at least two. A fill of 0.26 is 93.6 degrees, so 19 steps. A
    // fill of 0 puts all edge points at 12 o'clock, and the triangles have no area.
    const int steps = std::max(2, static_cast<int>(std::ceil(total / (5.0f * 3.14159265358979f / 180.0f))));
    for (int i = 0; i <= steps; ++i) {
        const float a = total * static_cast<float>(i) / static_cast<float>(steps);
        // Angle 0 points straight up, because screen Y grows downward. A quarter turn points right
        // when clockwise; otherwise X is mirrored and it points left.
        const float dx = (cmd.fillClockwise ? 1.0f : -1.0f) * std::sin(a), dy = -std::cos(a);
        // The length at which the ray meets the nearer side. With half sizes 50 and 20 at 45
        // degrees, the sides are met at about 70.7 and 28.3, so the top wins and the point is 20
        // right and 20 up. A ray parallel to a side never meets it, hence the huge stand-by
        // length.
        const float k = std::min(std::fabs(dx) > 1e-6f ? halfW / std::fabs(dx) : 1e9f,
                                 std::fabs(dy) > 1e-6f ? halfH / std::fabs(dy) : 1e9f);
        verts.push_back(vertexAt(centre.x + dx * k, centre.y + dy * k));
    }
    std::vector<int> indices;
    // Vertex 0 is the centre; each triangle joins it to two neighbouring edge points, so 19 steps
    // make 19 triangles.
    for (int i = 1; i + 1 < static_cast<int>(verts.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer, texture, verts.data(), static_cast<int>(verts.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

} // namespace

// Draws the commands in list order, later ones over earlier ones. SyncAtlas comes first because
// the image case indexes pages, and that vector is sized there.
void SdlRenderer::DrawUi(const UiDrawList& list, const SpriteAtlas& atlas)
{
    SyncAtlas(atlas);
    bool clipOn = false;
    SDL_Rect clip{};
    for (const UiDrawCommand& cmd : list.Commands()) {
        if (cmd.clipped) {
            const SDL_Rect wanted = Outward(cmd.clip);
            // SDL is called only when the rounded rectangle differs from the one in force, so
            // neighbouring commands with the same clip share one call.
            if (!clipOn || wanted.x != clip.x || wanted.y != clip.y || wanted.w != clip.w || wanted.h != clip.h) {
                clip = wanted;
                SDL_RenderSetClipRect(renderer, &clip);
                clipOn = true;
            }
        } else if (clipOn) {
            SDL_RenderSetClipRect(renderer, nullptr);
            clipOn = false;
        }

        switch (cmd.kind) {
        case UiDrawKind::rect:
            FillQuad(renderer, cmd, Grayed(cmd.color, grayscale));
            break;
        case UiDrawKind::outline:
            Outline(renderer, cmd, Grayed(cmd.color, grayscale));
            break;
        case UiDrawKind::image: {
            const AtlasRegion* region = atlas.Region(cmd.sprite);
            if (!region || region->page < 0 || region->page >= static_cast<int>(pages.size())) {
                // No picture (or an unknown one): the plain rectangle in its colour.
                FillQuad(renderer, cmd, Grayed(cmd.color, grayscale));
                break;
            }
            // uv is a share of the sprite's region, rounded to whole texels. In a region 64 wide,
            // uv.x 0.25 and uv.w 0.5 start 16 in and take 32. At least one texel is kept, so a
            // very thin slice still has a source.
            const SDL_Rect src{region->x + static_cast<int>(std::lround(cmd.uv.x * region->width)),
                               region->y + static_cast<int>(std::lround(cmd.uv.y * region->height)),
                               std::max(1, static_cast<int>(std::lround(cmd.uv.w * region->width))),
                               std::max(1, static_cast<int>(std::lround(cmd.uv.h * region->height)))};
            const PageTextures& page = pages[region->page];
            // Draws the image once from the given page texture; a page that failed to upload is
            // skipped. The alpha scale lets the gray copy lie over the coloured one in proportion
            // to the strength.
            auto copy = [&](SDL_Texture* texture, float alphaScale) {
                if (!texture) return;
                Color c = cmd.color;
                c.a *= alphaScale;
                SDL_SetTextureColorMod(texture, Byte(c.r), Byte(c.g), Byte(c.b));
                SDL_SetTextureAlphaMod(texture, Byte(c.a));
                if (cmd.fill == UiFillMethod::radial360) {
                    RadialFill(renderer, texture, cmd, src, atlas.PageSize(), c);
                    return;
                }
                const SDL_FRect dst{cmd.rect.x, cmd.rect.y, cmd.rect.w, cmd.rect.h};
                // The command's pivot is a screen point, while SDL wants it relative to the corner
                // of dst.
                const SDL_FPoint centre{cmd.pivot.x - cmd.rect.x, cmd.pivot.y - cmd.rect.y};
                SDL_RenderCopyExF(renderer, texture, &src, &dst, -cmd.rotationDegrees, &centre, SDL_FLIP_NONE);
            };
            if (grayscale < 1.0f) copy(page.color, 1.0f);
            if (grayscale > 0.0f) copy(page.gray, grayscale);
            break;
        }
        case UiDrawKind::text: {
            // An empty string has nothing to draw and is left out before the cache is asked.
            if (cmd.text.empty()) break;
            const FontFace face = ChooseFontFace(cmd.text);
            // Rounded to a whole pixel size and kept within 1..512: 17.6 becomes 18, and 0 becomes
            // 1.
            const int size = std::clamp(static_cast<int>(std::lround(cmd.fontPixels)), 1, 512);
            const SdlTextCache::Text* t = textCache->Get(face, size, cmd.text);
            if (!t) break;
            const Color c = Grayed(cmd.color, grayscale);
            SDL_SetTextureColorMod(t->texture, Byte(c.r), Byte(c.g), Byte(c.b));
            SDL_SetTextureAlphaMod(t->texture, Byte(c.a));
            // The rectangle gives only the position. The size comes from the cached texture, so
            // text is not stretched to fit.
            const SDL_FRect dst{cmd.rect.x, cmd.rect.y, static_cast<float>(t->width), static_cast<float>(t->height)};
            const SDL_FPoint centre{cmd.pivot.x - cmd.rect.x, cmd.pivot.y - cmd.rect.y};
            SDL_RenderCopyExF(renderer, t->texture, nullptr, &dst, -cmd.rotationDegrees, &centre, SDL_FLIP_NONE);
            break;
        }
        }
    }
    // The clip is renderer state and would otherwise go on cutting whatever is drawn after this
    // list.
    if (clipOn) SDL_RenderSetClipRect(renderer, nullptr);
}
