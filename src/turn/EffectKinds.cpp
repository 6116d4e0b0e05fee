// Effect kinds
//   FindEffectKind       the placement row of a kind
//   DefaultEffectLook    particles, picture and lifetime of each kind, from the platform's
//                        particle presets and three pictures (soft dot, ring, bolt)
//
// Looks are appearance only: sizes and colours may be tuned freely. Lifetimes matter to the
// pool: a one-shot kind must switch itself off, or every request makes a new copy.

#include "turn/EffectKinds.h"

namespace {

constexpr Color kFlashYellow{1.0f, 0.92f, 0.55f, 1.0f};
constexpr Color kSparkEnd{1.0f, 0.45f, 0.1f, 0.0f};

ParticleSettings From(ParticlePreset preset, SpriteId sprite)
{
    ParticleSettings s = ParticlePresetSettings(preset);
    s.sprite = sprite;
    s.layer = SortingLayer::effects;
    return s;
}

// Hot streaks flying off a bullet's impact.
ParticleSettings Sparks(SpriteId sprite, int burst, float speedMax)
{
    ParticleSettings s = From(ParticlePreset::explosion, sprite);
    s.burstCount = burst;
    s.speedMin = speedMax * 0.4f;
    s.speedMax = speedMax;
    s.lifetimeMinSeconds = 0.1f;
    s.lifetimeMaxSeconds = 0.25f;
    s.gravity = {0.0f, -120.0f};
    s.drag = 0.6f;
    s.startSize = 0.45f;
    s.endSize = 0.1f;
    s.startColor = kFlashYellow;
    s.endColor = kSparkEnd;
    s.maxParticles = 32;
    return s;
}

// Repeats a burst every `everySeconds` while the object lives.
ParticleSettings Repeating(ParticleSettings s, float everySeconds)
{
    s.looping = true;
    s.durationSeconds = everySeconds;
    return s;
}

ParticleSettings Blood(SpriteId sprite, int burst, float speedMax)
{
    ParticleSettings s = From(ParticlePreset::bloodSplash, sprite);
    s.burstCount = burst;
    s.speedMax = speedMax;
    s.speedMin = speedMax * 0.35f;
    return s;
}

ParticleSettings Blast(SpriteId sprite, Color start, Color end)
{
    ParticleSettings s = From(ParticlePreset::explosion, sprite);
    s.startColor = start;
    s.endColor = end;
    return s;
}

// A growing, fading ring over the effect.
void Ring(EffectTemplate& look, SpriteId sprite, Color color, float from, float to)
{
    look.sprite = sprite;
    look.color = color;
    look.startScale = {from, from};
    look.endScale = {to, to};
    look.endAlpha = 0.0f;
}

}  // namespace

const EffectKindRow* FindEffectKind(int effectNumber)
{
    if (effectNumber < 0 || effectNumber >= kEffectKindCount) return nullptr;
    return &kEffectKinds[static_cast<std::size_t>(effectNumber)];
}

EffectTemplate DefaultEffectLook(int effectNumber, const EffectSprites& sprites)
{
    EffectTemplate look;
    const SpriteId soft = sprites.soft;
    switch (static_cast<EffectKind>(effectNumber)) {
    case EffectKind::possibleCellsForAction:
        // The dispatcher gives each marker its sprite and colour.
        look.layer = SortingLayer::objects;
        break;
    case EffectKind::unnarmedHit:
        look.particles = Blood(soft, 8, 80.0f);
        look.lifetimeSeconds = 0.6f;
        break;
    case EffectKind::meleeHit:
        look.particles = Blood(soft, 18, 120.0f);
        look.lifetimeSeconds = 0.7f;
        break;
    case EffectKind::gunShotHit:
        look.particles = Sparks(soft, 10, 140.0f);
        look.lifetimeSeconds = 0.4f;
        break;
    case EffectKind::multipleGunShotHit:
        look.particles = Repeating(Sparks(soft, 6, 140.0f), 0.12f);
        look.lifetimeSeconds = 0.6f;
        break;
    case EffectKind::sniperGunShotHit:
        look.particles = Sparks(soft, 16, 220.0f);
        Ring(look, sprites.ring, kFlashYellow, 0.2f, 0.9f);
        look.lifetimeSeconds = 0.5f;
        break;
    case EffectKind::shotgunShotHit: {
        ParticleSettings s = Sparks(soft, 22, 170.0f);
        s.coneDegrees = 360.0f;
        look.particles = s;
        look.lifetimeSeconds = 0.5f;
        break;
    }
    case EffectKind::autoShotgunShotHit: {
        ParticleSettings s = Sparks(soft, 14, 170.0f);
        s.coneDegrees = 360.0f;
        look.particles = Repeating(s, 0.2f);
        look.lifetimeSeconds = 0.7f;
        break;
    }
    case EffectKind::grenadeExplosion:
        look.particles = From(ParticlePreset::explosion, soft);
        Ring(look, sprites.ring, {1.0f, 0.7f, 0.3f, 0.9f}, 0.4f, 2.4f);
        look.lifetimeSeconds = 1.0f;
        break;
    case EffectKind::minigunHit:
        look.particles = Repeating(Sparks(soft, 4, 160.0f), 0.06f);
        look.lifetimeSeconds = 0.9f;
        break;
    case EffectKind::bloodPuddleAfterDeath:
        // Sorted by the dying group just under its base; fades away over its life.
        look.sprite = soft;
        look.color = {0.32f, 0.0f, 0.03f, 0.9f};
        look.startScale = {4.0f, 1.6f};
        look.endScale = {4.4f, 1.8f};
        look.endAlpha = 0.0f;
        look.layer = SortingLayer::objects;
        look.lifetimeSeconds = 8.0f;
        break;
    case EffectKind::constructionSmoke: {
        ParticleSettings s = From(ParticlePreset::smoke, soft);
        s.burstCount = 16;
        look.particles = s;
        look.lifetimeSeconds = 2.5f;
        break;
    }
    case EffectKind::emergency: {
        ParticleSettings s = From(ParticlePreset::smoke, soft);
        s.burstCount = 0;
        s.ratePerSecond = 10.0f;
        s.coneDegrees = 360.0f;
        s.speedMin = 20.0f;
        s.speedMax = 40.0f;
        s.startColor = {1.0f, 0.1f, 0.1f, 0.9f};
        s.endColor = {1.0f, 0.3f, 0.1f, 0.0f};
        s.looping = true;
        look.particles = s;
        Ring(look, sprites.ring, {1.0f, 0.2f, 0.2f, 1.0f}, 0.3f, 3.0f);
        look.lifetimeSeconds = 3.0f;
        break;
    }
    case EffectKind::radiation: {
        ParticleSettings s = From(ParticlePreset::pukeGas, soft);
        s.startColor = {0.85f, 0.9f, 0.2f, 0.45f};
        s.endColor = {0.6f, 0.8f, 0.1f, 0.0f};
        look.particles = s;
        look.sprite = soft;   // a glow laid on the ground by the tilt
        look.color = {0.8f, 0.95f, 0.2f, 0.35f};
        look.startScale = look.endScale = {6.0f, 6.0f};
        break;
    }
    case EffectKind::thunderbolt: {
        look.sprite = sprites.bolt;
        look.pivot = {0.5f, 0.02f};   // strikes down onto the cell
        look.color = {0.85f, 0.9f, 1.0f, 1.0f};
        look.endAlpha = 0.0f;
        ParticleSettings s = Sparks(soft, 14, 160.0f);
        s.startColor = {0.9f, 0.95f, 1.0f, 1.0f};
        s.endColor = {0.5f, 0.6f, 1.0f, 0.0f};
        look.particles = s;
        look.lifetimeSeconds = 0.6f;
        break;
    }
    case EffectKind::fatBileOnCharacter: {
        ParticleSettings s = From(ParticlePreset::pukeGas, soft);
        s.looping = false;
        s.ratePerSecond = 0.0f;
        s.burstCount = 14;
        s.durationSeconds = 0.3f;
        s.speedMin = 20.0f;
        s.speedMax = 50.0f;
        look.particles = s;
        look.lifetimeSeconds = 1.5f;
        break;
    }
    case EffectKind::fatMutantExplosionDie:
        look.particles = Blast(soft, {0.75f, 1.0f, 0.3f, 1.0f}, {0.2f, 0.5f, 0.0f, 0.0f});
        Ring(look, sprites.ring, {0.6f, 0.9f, 0.2f, 0.9f}, 0.4f, 2.2f);
        look.lifetimeSeconds = 1.2f;
        break;
    case EffectKind::scream:
        Ring(look, sprites.ring, {0.85f, 0.75f, 1.0f, 0.9f}, 0.4f, 2.6f);
        look.lifetimeSeconds = 1.0f;
        break;
    case EffectKind::molotovExplosion: {
        ParticleSettings s = From(ParticlePreset::fire, soft);
        s.looping = false;
        s.ratePerSecond = 0.0f;
        s.burstCount = 24;
        s.durationSeconds = 0.3f;
        s.speedMin = 30.0f;
        s.speedMax = 90.0f;
        s.coneDegrees = 160.0f;
        look.particles = s;
        Ring(look, sprites.ring, {1.0f, 0.55f, 0.15f, 0.9f}, 0.3f, 1.8f);
        look.lifetimeSeconds = 1.2f;
        break;
    }
    case EffectKind::fireBurning:
        look.particles = From(ParticlePreset::fire, soft);
        break;
    case EffectKind::pukeOnGround:
        look.particles = From(ParticlePreset::pukeGas, soft);
        look.sprite = soft;
        look.color = {0.45f, 0.65f, 0.1f, 0.5f};
        look.startScale = look.endScale = {4.5f, 1.8f};
        break;
    case EffectKind::supplies: {
        ParticleSettings s = From(ParticlePreset::smoke, soft);
        s.burstCount = 0;
        s.ratePerSecond = 3.0f;
        s.looping = true;
        s.speedMin = 8.0f;
        s.speedMax = 16.0f;
        s.coneDegrees = 40.0f;
        s.startSize = 0.35f;
        s.endSize = 0.1f;
        s.startColor = {1.0f, 0.95f, 0.6f, 0.9f};
        s.endColor = {1.0f, 0.85f, 0.3f, 0.0f};
        look.particles = s;
        break;
    }
    case EffectKind::bruteHit: {
        ParticleSettings s = From(ParticlePreset::smoke, soft);
        s.burstCount = 24;
        s.ratePerSecond = 0.0f;
        s.speedMin = 60.0f;
        s.speedMax = 150.0f;
        s.coneDegrees = 200.0f;
        s.drag = 0.8f;
        s.lifetimeMinSeconds = 0.4f;
        s.lifetimeMaxSeconds = 0.8f;
        s.startColor = {0.55f, 0.45f, 0.35f, 0.9f};
        s.endColor = {0.45f, 0.4f, 0.35f, 0.0f};
        look.particles = s;
        look.lifetimeSeconds = 0.8f;
        break;
    }
    default:
        break;
    }
    return look;
}
