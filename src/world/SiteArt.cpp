// SiteArt: the bar square, and the lookup of the named pictures into the generator.

#include "world/SiteArt.h"

#include "platform/Image.h"
#include "platform/SpriteAtlas.h"
#include "world/MapGenerator.h"

namespace {

// 4 pixels at 4 per unit: one world unit. Four pixels, not one, so the linear filter
// keeps a solid middle when the square is stretched.
constexpr int kSquarePixels = 4;
constexpr float kSquarePixelsPerUnit = 4.0f;

}  // namespace

void SiteArt::RegisterAll(SpriteAtlas& atlas)
{
    if (atlas.Find("siteBarSquare") != kNoSprite) return;
    Image square(kSquarePixels, kSquarePixels);
    for (int y = 0; y < kSquarePixels; ++y)
        for (int x = 0; x < kSquarePixels; ++x) square.Set(x, y, Rgba8{255, 255, 255, 255});
    atlas.Add("siteBarSquare", square, kSquarePixelsPerUnit);
}

void SiteArt::WireInto(MapGenerator& generator, const SpriteAtlas& atlas)
{
    generator.locationInfoBarSprite = atlas.Find("siteBarSquare");
}
