// WeatherView
//   Update        emitters follow the model's flags (play when shown, loop while looping),
//                 storm flash timer
//   BeginMap / EndMap   grayscale at least kRainGrayscale while the rain filter is on
//   DrawOverMap   tint, haze, particles and icons through a screen camera, the flash as an
//                 additive white fill, the spawner's count as text

#include "turn/WeatherView.h"

#include "platform/Renderer.h"
#include "platform/SpriteAtlas.h"
#include "startup/GameManager.h"
#include "world/MapGenerator.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kStreakTiltDegrees = -15.0f;
constexpr float kStreakScale = 64.0f;     // the streak's own pixels on screen
constexpr float kFlakeScale = 64.0f;
constexpr float kIconGap = 8.0f;
constexpr float kIconTop = 40.0f;         // top left, clear of the heads-up panels
constexpr Color kAshHaze{0.46f, 0.44f, 0.42f, 0.14f};

ParticleSettings RainSettings()
{
    // Takes the shared rain preset and changes only size and space; world units are screen pixels
    // under this view's camera.
    ParticleSettings s = ParticlePresetSettings(ParticlePreset::rain);
    s.startSize = s.endSize = kStreakScale;
    s.space = ParticleSpace::world;
    return s;
}

ParticleSettings AshSettings()
{
    // At 40 flakes a second living up to 11 seconds, about 440 are alive at once, below the cap of
    // 512. Raise the cap along with the rate or lifetime. A flake travels between 210 (7 x 30) and
    // 660 (11 x 60) pixels.
    ParticleSettings s;
    s.ratePerSecond = 40;
    s.lifetimeMinSeconds = 7;
    s.lifetimeMaxSeconds = 11;
    s.speedMin = 30;
    s.speedMax = 60;
    s.directionDegrees = 260;
    s.coneDegrees = 40;
    // Half sizes: a band 2000 pixels wide, which overlaps both edges of a 1280-pixel screen.
    s.spawnHalfExtents = {1000, 20};
    s.startSize = s.endSize = kFlakeScale;
    s.startColor = {1, 1, 1, 0.9f};
    s.endColor = {1, 1, 1, 0.2f};
    s.spinMinDegreesPerSecond = -60;
    s.spinMaxDegreesPerSecond = 60;
    s.randomStartRotation = true;
    s.looping = true;
    s.durationSeconds = 1.0f;
    s.maxParticles = 512;
    s.layer = SortingLayer::overlay;
    return s;
}

// One flash: a quick bright stroke, a short dip and a weaker second stroke.
float FlashShape(float t)
{
    // Ages outside the flash give 0, which is why flashAgeSeconds can start at kFlashSeconds and
    // grow without a reset.
    if (t < 0.0f || t >= 1.0f) return 0.0f;
    // Peaks at 1 when t is 0.08, about 0.03 s into a flash of 0.35 s. By t = 0.2 both strokes are
    // near 0.02 or less, which makes the dip; the second peaks at 0.6 when t is 0.45.
    const float first = std::exp(-std::pow((t - 0.08f) / 0.06f, 2.0f));
    const float second = 0.6f * std::exp(-std::pow((t - 0.45f) / 0.12f, 2.0f));
    // The larger stroke, not the sum, so the shape never exceeds 1 and flashStrength stays the
    // peak alpha.
    return std::max(first, second);
}

}  // namespace

WeatherView::WeatherView(std::uint64_t seed) : random(seed), rain(RainSettings()), ash(AshSettings()) {}

void WeatherView::FollowScreen(Vec2 size)
{
    screen = size;
    screenCamera.SetViewport(static_cast<int>(size.x), static_cast<int>(size.y));
    // Half the height, with the camera centred, puts world (0, 0) at the bottom left with one unit
    // per pixel: 360 and (640, 360) for 1280 x 720.
    screenCamera.SetOrthographicSize(size.y * 0.5f);
    screenCamera.SetPosition({size.x * 0.5f, size.y * 0.5f});
    // Born above the top edge, across the whole width.
    rain.SetPosition({size.x * 0.6f, size.y + 30.0f});
    ash.SetPosition({size.x * 0.5f, size.y + 20.0f});
}

void WeatherView::Update(const MapGenerator& generator, float dtSeconds)
{
    const bool rainShown = generator.rainRadioactiveEffect.visible;
    // Play runs only on the frame the rain appears, not on each frame it is shown.
    if (rainShown && !rainWasShown) rain.Play();
    // Shown but not looping is the tail of StopRain: no new streaks, while those already falling
    // finish.
    rain.SetLooping(rainShown && generator.rainParticlesLooping);
    if (!rainShown) {
        rain.Stop();
        rain.Clear();
    }
    rainWasShown = rainShown;

    const bool ashShown = generator.fogOfAshEffect.visible;
    if (ashShown && !ashWasShown) ash.Play();
    ash.SetLooping(ashShown && generator.fogOfAshParticlesLooping);
    // A flake can live 11 seconds but DisableForOfAsh hides the fog after 10, so the last ones may
    // be cleared in mid-air.
    if (!ashShown) {
        ash.Stop();
        ash.Clear();
    }
    ashWasShown = ashShown;

    rain.Update(dtSeconds, random);
    ash.Update(dtSeconds, random);

    flashAgeSeconds += dtSeconds;
    if (generator.rainFilter.on && generator.rainFilter.flashStrength > 0.0f) {
        // Counts only during a storm and keeps its remainder between storms. The first flash comes
        // after 3 seconds of storm, later ones 3 to 9 seconds apart.
        nextFlashSeconds -= dtSeconds;
        if (nextFlashSeconds <= 0.0f) {
            flashAgeSeconds = 0.0f;
            nextFlashSeconds = random.Range(kFlashEveryMinSeconds, kFlashEveryMaxSeconds);
        }
    }
}

float WeatherView::FlashAlpha(float flashStrength) const
{
    return flashStrength * FlashShape(flashAgeSeconds / kFlashSeconds);
}

void WeatherView::BeginMap(Renderer& r, const MapGenerator& generator)
{
    // Each BeginMap needs its EndMap before the next one; otherwise the dulled value would be
    // saved as the player's own.
    savedGrayscale = r.Grayscale();
    // The max never weakens the player's setting: 0 becomes 0.35, while 0.6 stays 0.6.
    if (generator.rainFilter.on) r.SetGrayscale(std::max(savedGrayscale, kRainGrayscale));
}

void WeatherView::EndMap(Renderer& r) { r.SetGrayscale(savedGrayscale); }

void WeatherView::DrawOverMap(Renderer& r, const SpriteAtlas& atlas, const MapGenerator& generator,
                              const GameManager& manager)
{
    // Must come first: the camera and the screen height used below depend on it.
    FollowScreen({static_cast<float>(r.Width()), static_cast<float>(r.Height())});
    const Sprite& tint = generator.RadiationSpriteGame;
    if (tint.visible && tint.transform.color.a > 0.0f) r.FillScreen(tint.transform.color);
    if (generator.fogOfAshEffect.visible) r.FillScreen(kAshHaze);

    drawn.clear();
    const std::size_t firstStreak = drawn.size();
    rain.AppendSprites(drawn);
    for (std::size_t i = firstStreak; i < drawn.size(); ++i) {
        drawn[i].sprite = sprites.rainStreak;
        // Replaces the particle's own rotation so that all streaks slant alike; the flakes below
        // keep their spin.
        drawn[i].transform.rotationDegrees = kStreakTiltDegrees;
    }
    const std::size_t firstFlake = drawn.size();
    ash.AppendSprites(drawn);
    for (std::size_t i = firstFlake; i < drawn.size(); ++i) drawn[i].sprite = sprites.ashFlake;

    // Icons, left to right from the top-left corner.
    const SpriteId iconSprites[] = {sprites.rainIcon, sprites.ashIcon, sprites.incubatorIcon};
    const std::array<std::optional<Vec2>, 3> centres = IconCentres(manager);
    Vec2 incubatorAt{-1.0f, -1.0f};
    for (std::size_t i = 0; i < centres.size(); ++i) {
        if (!centres[i]) continue;
        Sprite s;
        s.sprite = iconSprites[i];
        s.layer = SortingLayer::overlay;
        s.order = 1000;
        // The floor avoids dividing by zero for a sprite without width. A picture 2 units wide
        // gets scale 22 and so covers 44 pixels.
        const float unitsWide = std::max(atlas.WorldSize(iconSprites[i]).x, 0.01f);
        s.transform.scale = {kIconPixels / unitsWide, kIconPixels / unitsWide};
        // Icon centres count down from the top while the camera's Y points up: 40 on a 720-pixel
        // screen becomes 680.
        s.transform.position = {centres[i]->x, screen.y - centres[i]->y};
        drawn.push_back(s);
        // Text takes the top-left coordinates unflipped; 40 + 22 puts the count at the icon's
        // lower edge.
        if (i == 2) incubatorAt = {centres[i]->x, kIconTop + kIconPixels * 0.5f};
    }
    if (!drawn.empty()) {
        list.Build(drawn, atlas, screenCamera);
        r.DrawSprites(list, atlas);
    }
    if (incubatorAt.x >= 0.0f && !manager.SuperMutantSpawnTimeInfoText.empty())
        r.DrawText(manager.SuperMutantSpawnTimeInfoText, {incubatorAt.x, incubatorAt.y},
                   {16, Color::Rgb8(236, 226, 200), TextAlign::center});

    // Drawn last, so the flash brightens the icons and the count too.
    const float flash = FlashAlpha(generator.rainFilter.flashStrength);
    if (flash > 0.0f) r.FillScreen({1.0f, 1.0f, 1.0f, flash}, BlendMode::add);
}

std::array<std::optional<Vec2>, 3> WeatherView::IconCentres(const GameManager& manager) const
{
    const bool shown[] = {manager.RainRadInfoIcon.shown && sprites.rainIcon != kNoSprite,
                          manager.FogOfAshInfoIcon.shown && sprites.ashIcon != kNoSprite,
                          manager.SuperMutantSpawnTimeInfoIcon.shown && sprites.incubatorIcon != kNoSprite};
    std::array<std::optional<Vec2>, 3> centres;
    // Hidden icons leave no gap: the first one shown stands at x = 38 (16 + 22), the next at 90,
    // then 142.
    float x = kIconGap * 2.0f + kIconPixels * 0.5f;
    for (std::size_t i = 0; i < centres.size(); ++i) {
        if (!shown[i]) continue;
        centres[i] = Vec2{x, kIconTop};
        x += kIconPixels + kIconGap;
    }
    return centres;
}
