/*
 * Keeps pixels in one row-major buffer, with pixel (x, y) at y * width + x, and has At, Set and
 * Blend check bounds before they touch it.
 */
#include "platform/Image.h"

// The buffer is sized from the clamped members, which are initialised before it, so a negative
// size gives an empty image.
Image::Image(int w, int h, Rgba8 fill)
    : width(w > 0 ? w : 0), height(h > 0 ? h : 0), pixels(static_cast<std::size_t>(width) * height, fill)
{
}

Rgba8 Image::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    return pixels[static_cast<std::size_t>(y) * width + x];
}

void Image::Set(int x, int y, Rgba8 c)
{
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    pixels[static_cast<std::size_t>(y) * width + x] = c;
}

void Image::Blend(int x, int y, Rgba8 c)
{
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    Rgba8& d = pixels[static_cast<std::size_t>(y) * width + x];
    const int sa = c.a;
    const int da = d.a;
    const int outA = sa + da * (255 - sa) / 255;
    // Zero only when both alphas are 0; leaving here keeps the mix below from dividing by zero.
    if (outA == 0) {
        d = {};
        return;
    }
    auto mix = [&](int s, int dst) { return static_cast<std::uint8_t>((s * sa + dst * da * (255 - sa) / 255) / outA); };
    d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), static_cast<std::uint8_t>(outA)};
}

Image Image::Grayscale() const
{
    Image out = *this;
    for (Rgba8& p : out.pixels) {
        // Rec. 601 luma weights in fixed point.
        const auto y = static_cast<std::uint8_t>((p.r * 299 + p.g * 587 + p.b * 114 + 500) / 1000);
        p = {y, y, y, p.a};
    }
    return out;
}
