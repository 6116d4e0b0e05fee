#pragma once
// How the weather looks on screen, drawn from the world model's plain weather data
// (rainFilter, the rain and ash flags, the green tint) and the icons' flags on the scene
// controller. Everything here is in screen space over the map, under the interface:
//   rain    slanting streaks while the rain particles are shown (they stop coming once the
//           particles stop looping), the map's colours dulled toward gray while the filter
//           is on, and in a storm white flashes now and then, peaking at the storm's
//           flash strength
//   ash     grey flakes drifting down and a light haze while the fog of ash is shown
//   icons   rain, ash and the spawner's incubator with its countdown, top left
// The flashes and particles roll on their own seeded source, never the rules' one.

#include "art/WeatherArt.h"
#include "platform/Camera.h"
#include "platform/DrawList.h"
#include "platform/Particles.h"
#include "platform/Random.h"

#include <cstdint>
#include <optional>
#include <array>
#include <vector>

class GameManager;
class MapGenerator;
class Renderer;
class SpriteAtlas;

class WeatherView {
public:
    explicit WeatherView(std::uint64_t seed = kSeed);

    WeatherSprites sprites;   // set by the scene once the art is registered

    // One frame of `dtSeconds` real time: particles, the storm's flash timer.
    void Update(const MapGenerator& generator, float dtSeconds);
    // Around the map's sprites: dull the colours while the rain filter is on, then restore
    // the player's own grayscale.
    void BeginMap(Renderer& r, const MapGenerator& generator);
    void EndMap(Renderer& r);
    // After the map and its night: tint, haze, streaks, flakes, flash, icons.
    void DrawOverMap(Renderer& r, const SpriteAtlas& atlas, const MapGenerator& generator, const GameManager& manager);

    // Where the rain, ash and incubator icons stand this frame, in screen pixels from the top
    // left (their centres; empty for an icon not shown), and how wide they are.
    std::array<std::optional<Vec2>, 3> IconCentres(const GameManager& manager) const;
    static constexpr float kIconPixels = 44.0f;

    // The flash's alpha now (0 between flashes).
    float FlashAlpha(float flashStrength) const;
    int RainParticleCount() const { return static_cast<int>(rain.Particles().size()); }
    int AshParticleCount() const { return static_cast<int>(ash.Particles().size()); }

    static constexpr std::uint64_t kSeed = 0x3EA7E3ull;
    static constexpr float kRainGrayscale = 0.35f;
    static constexpr float kFlashSeconds = 0.35f;
    static constexpr float kFlashEveryMinSeconds = 3.0f;
    static constexpr float kFlashEveryMaxSeconds = 9.0f;

private:
    void FollowScreen(Vec2 screen);

    SeededRandom random;
    ParticleEmitter rain;
    ParticleEmitter ash;
    bool rainWasShown = false;
    bool ashWasShown = false;
    float nextFlashSeconds = kFlashEveryMinSeconds;
    float flashAgeSeconds = kFlashSeconds;   // past the end: no flash
    float savedGrayscale = 0.0f;
    Vec2 screen{1280.0f, 720.0f};
    Camera screenCamera;                     // one world unit is one pixel, Y up
    DrawList list;
    std::vector<Sprite> drawn;
};
