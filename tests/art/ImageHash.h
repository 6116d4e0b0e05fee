#pragma once
// Hashing of pictures for the art tests: a picture's identity, and the pixels an atlas
// region holds.

#include "platform/Image.h"
#include "platform/SpriteAtlas.h"

#include <cstdint>

inline std::uint64_t HashImage(const Image& img)
{
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&](std::uint32_t v) { h = (h ^ v) * 1099511628211ull; };
    mix(static_cast<std::uint32_t>(img.Width())), mix(static_cast<std::uint32_t>(img.Height()));
    for (const Rgba8& p : img.Pixels()) mix(p.r | p.g << 8 | p.b << 16 | static_cast<std::uint32_t>(p.a) << 24);
    return h;
}

// The pixels of region `id` copied out of its page.
inline Image RegionImage(const SpriteAtlas& atlas, SpriteId id)
{
    const AtlasRegion* r = atlas.Region(id);
    if (!r) return {};
    Image img(r->width, r->height);
    const Image& page = atlas.Page(r->page);
    for (int y = 0; y < r->height; ++y)
        for (int x = 0; x < r->width; ++x) img.Set(x, y, page.At(r->x + x, r->y + y));
    return img;
}

// How many pixels of two same-sized images differ by more than `tolerance` in any channel.
inline int DifferingPixels(const Image& a, const Image& b, int tolerance = 8)
{
    int n = 0;
    for (std::size_t i = 0; i < a.Pixels().size() && i < b.Pixels().size(); ++i) {
        const Rgba8 p = a.Pixels()[i], q = b.Pixels()[i];
        auto d = [](int u, int v) { return u > v ? u - v : v - u; };
        if (d(p.r, q.r) > tolerance || d(p.g, q.g) > tolerance || d(p.b, q.b) > tolerance || d(p.a, q.a) > tolerance) ++n;
    }
    return n;
}
