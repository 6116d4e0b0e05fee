#pragma once
// CPU-side RGBA8 picture. Generated art is painted into Images headless (so it is
// deterministic and testable); the SDL backend uploads them as textures.

#include "platform/Math.h"

#include <cstdint>
#include <vector>

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
    static constexpr Rgba8 From(Color c)
    {
        auto q = [](float v) { return static_cast<std::uint8_t>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); };
        return {q(c.r), q(c.g), q(c.b), q(c.a)};
    }
};

class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba8 fill = {});

    int Width() const { return width; }
    int Height() const { return height; }
    bool Empty() const { return width == 0 || height == 0; }

    // Out-of-range reads give a clear pixel; out-of-range writes are ignored.
    Rgba8 At(int x, int y) const;
    void Set(int x, int y, Rgba8 c);
    // Source-over blend of c onto the pixel.
    void Blend(int x, int y, Rgba8 c);

    const std::vector<Rgba8>& Pixels() const { return pixels; }
    std::vector<Rgba8>& Pixels() { return pixels; }

    // Copy of the image with every pixel turned to its luminance (alpha kept).
    Image Grayscale() const;

private:
    int width = 0;
    int height = 0;
    std::vector<Rgba8> pixels;   // row-major, row 0 at the top
};
