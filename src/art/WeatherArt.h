#pragma once
// The weather's pictures: the rain streak and the ash flake the weather particles draw (64
// pixels per unit, pivot in the middle), and the three heads-up icons of the weather and
// the spawner (64 x 64, pivot in the middle): radioactive rain, fog of ash and the
// spawner's incubator. Names: "weather_<name>".

#include "platform/Image.h"
#include "platform/Sprite.h"

class SpriteAtlas;

struct WeatherSprites {
    SpriteId rainStreak = kNoSprite;      // white-green, meant to be tinted by its alpha
    SpriteId ashFlake = kNoSprite;
    SpriteId rainIcon = kNoSprite;
    SpriteId ashIcon = kNoSprite;
    SpriteId incubatorIcon = kNoSprite;
};

class WeatherArt {
public:
    static constexpr int kIconPixels = 64;
    static constexpr float kPixelsPerUnit = 64.0f;
    static Image RainStreak();
    static Image AshFlake();
    static Image RainIcon();
    static Image AshIcon();
    static Image IncubatorIcon();
    // Paints and registers the pictures not yet in `atlas` and returns the ids.
    static WeatherSprites RegisterAll(SpriteAtlas& atlas);
};
