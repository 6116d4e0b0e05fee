// WeatherArt
//   RainStreak, AshFlake   particle pictures, no rim (they fall over everything)
//   RainIcon               a grey-green cloud shedding glowing drops
//   AshIcon                a dark cloud over a smouldering cone, grey flakes
//   IncubatorIcon          a veined pod on its stalk
//   RegisterAll

#include "art/WeatherArt.h"

#include "platform/ArtPaint.h"
#include "platform/SpriteAtlas.h"

#include <string>

using namespace ArtPaint;

namespace {

// Paints the weather pictures from constant shape tables and registers them in the atlas.
// RegisterAll hands each name and painter to FindOrAdd, which runs the painter only if the atlas
// lacks that name; the painter passes its table and canvas size to PaintFigure. The tables use
// image pixels with y growing downwards, unlike the weapon shapes, and list their rows from back
// to front.
constexpr Rgba8 kRainDrop{176, 240, 196, 220};
constexpr Rgba8 kAsh{156, 150, 144, 235};
constexpr Rgba8 kAshDark{118, 112, 108, 235};
constexpr Rgba8 kCloudLight{168, 176, 164, 255}, kCloudDark{128, 136, 126, 255};
constexpr Rgba8 kGlowDrop{120, 230, 96, 255};
constexpr Rgba8 kSmokeDark{78, 74, 72, 255}, kSmokeMid{104, 98, 94, 255};
constexpr Rgba8 kCone{92, 70, 56, 255}, kEmber{232, 120, 48, 255};
constexpr Rgba8 kPod{150, 96, 128, 255}, kPodDark{118, 70, 100, 255}, kVein{196, 64, 88, 255};
constexpr Rgba8 kStalk{84, 70, 62, 255}, kSlime{170, 210, 120, 255};

// What the columns hold depends on the shape: here a and b are the ends and c the radius, while an
// ellipse has its half sizes in b and its tilt in c. With its caps the streak covers y 1.4 to
// 38.6, inside the canvas height of 40.
constexpr Blob kRainStreakBlobs[] = {
//    shape            a           b           c          colour      rimmed
    { Shape::capsule, {4, 3},     {4, 37},    {1.6f, 0}, kRainDrop,  Rim::none },
};

constexpr Blob kAshFlakeBlobs[] = {
    { Shape::ellipse, {6, 6},     {4.5f, 3},  {25, 0},   kAsh,       Rim::none },
    { Shape::circle,  {5, 5},     {1.5f, 0},  {},        kAshDark,   Rim::none },
};

// Each drop is a taper from radius 1 at the top to 3 or 3.5 at the bottom, which gives the tear
// shape. The longest ends at 57 + 3.5 = 60.5, still inside the 64 pixels.
constexpr Blob kRainIconBlobs[] = {
    { Shape::ellipse, {22, 26},   {13, 11},   {},        kCloudDark },
    { Shape::ellipse, {38, 22},   {15, 14},   {},        kCloudLight },
    { Shape::ellipse, {46, 30},   {11, 9},    {},        kCloudDark },
    { Shape::box,     {33, 34},   {19, 5},    {4, 0},    kCloudLight },
    { Shape::taper,   {20, 44},   {18, 52},   {1, 3},    kGlowDrop },
    { Shape::taper,   {32, 45},   {30, 57},   {1, 3.5f}, kGlowDrop },
    { Shape::taper,   {44, 44},   {42, 52},   {1, 3},    kGlowDrop },
};

// The ember follows the cone to glow over its tip at y 34. The last flake lies in front of the
// left slope, so it too has to come after the cone.
constexpr Blob kAshIconBlobs[] = {
    { Shape::triangle,{32, 34},   {12, 58},   {52, 58},  kCone },
    { Shape::ellipse, {32, 35},   {5, 2.5f},  {},        kEmber },
    { Shape::ellipse, {22, 20},   {12, 9},    {},        kSmokeDark },
    { Shape::ellipse, {38, 15},   {14, 11},   {},        kSmokeMid },
    { Shape::ellipse, {46, 24},   {10, 8},    {},        kSmokeDark },
    { Shape::circle,  {12, 40},   {2.5f, 0},  {},        kAsh },
    { Shape::circle,  {53, 40},   {2.5f, 0},  {},        kAsh },
    { Shape::circle,  {20, 50},   {2, 0},     {},        kAsh },
};

// The pod reaches down to y 51 and covers the stalk's top at 46. For an arc, b holds the radius
// and thickness and c the start and end angles.
constexpr Blob kIncubatorIconBlobs[] = {
    { Shape::ellipse, {32, 58},   {16, 4},    {},        kSlime },
    { Shape::capsule, {32, 58},   {32, 46},   {4, 0},    kStalk },
    { Shape::ellipse, {32, 30},   {15, 21},   {},        kPod },
    { Shape::ellipse, {27, 24},   {6, 10},    {-15, 0},  kPodDark,   Rim::none },
    { Shape::arc,     {40, 30},   {12, 1.2f}, {110, 200},kVein,      Rim::none },
    { Shape::arc,     {22, 36},   {10, 1.2f}, {-40, 60}, kVein,      Rim::none },
    { Shape::circle,  {38, 18},   {2.5f, 0},  {},        kSlime,     Rim::none },
};

// The icon tables are laid out for this size, so a change needs new coordinates there too.
constexpr int kIcon = WeatherArt::kIconPixels;

SpriteId FindOrAdd(SpriteAtlas& atlas, const std::string& name, Image (*paint)())
{
    // Looking first makes repeated registration cheap: the ids come back and nothing is painted
    // again. A picture already held under the name is kept.
    const SpriteId found = atlas.Find(name);
    if (found != kNoSprite) return found;
    return atlas.Add(name, paint(), WeatherArt::kPixelsPerUnit);
}

}  // namespace

Image WeatherArt::RainStreak() { return PaintFigure(8, 40, kRainStreakBlobs); }
Image WeatherArt::AshFlake() { return PaintFigure(12, 12, kAshFlakeBlobs); }
Image WeatherArt::RainIcon() { return PaintFigure(kIcon, kIcon, kRainIconBlobs); }
Image WeatherArt::AshIcon() { return PaintFigure(kIcon, kIcon, kAshIconBlobs); }
Image WeatherArt::IncubatorIcon() { return PaintFigure(kIcon, kIcon, kIncubatorIconBlobs); }

WeatherSprites WeatherArt::RegisterAll(SpriteAtlas& atlas)
{
    WeatherSprites s;
    s.rainStreak = FindOrAdd(atlas, "weather_rainStreak", &WeatherArt::RainStreak);
    s.ashFlake = FindOrAdd(atlas, "weather_ashFlake", &WeatherArt::AshFlake);
    s.rainIcon = FindOrAdd(atlas, "weather_rainIcon", &WeatherArt::RainIcon);
    s.ashIcon = FindOrAdd(atlas, "weather_ashIcon", &WeatherArt::AshIcon);
    s.incubatorIcon = FindOrAdd(atlas, "weather_incubatorIcon", &WeatherArt::IncubatorIcon);
    return s;
}
