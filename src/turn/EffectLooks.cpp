// Effect looks
//   EffectLookOf      one kind: the art's animation or still, particles from the platform's
//                     presets with the art's particle pictures, the lifetime
//   WireEffectLooks   every template of the generator, the mode markers, the destination
//
// Appearance numbers (sizes, colours, rates) are tuned by eye. Lifetimes matter to the
// pool: a one-shot kind switches itself off after its lifetime, or every request would
// make a new copy; each is a little longer than its animation.

#include "turn/EffectLooks.h"

#include "startup/GameManager.h"
#include "turn/EffectKinds.h"
#include "world/MapGenerator.h"

#include <span>

namespace {

// Particle pictures are a quarter of an art unit: this many times the cell scale brings a
// particle of size 1 to about 15 world units.
constexpr float kParticleOverCell = 0.6f;

// The end colour has alpha 0, so a spark cools from pale yellow to orange as it fades instead of
// vanishing at full strength. The thunderbolt replaces both colours after calling Sparks.
constexpr Color kSparkStart{1.0f, 0.92f, 0.55f, 1.0f};
constexpr Color kSparkEnd{1.0f, 0.45f, 0.1f, 0.0f};

// Pairs the art with the cell scale so that the helpers below share both. It holds the art by
// reference, so it must not outlive the EffectLookOf call that makes it; what the helpers return
// are values that can be kept.
struct Looks {
    const EffectSprites& art;
    float cell;   // world units per art unit

    // Copies the ids, so the finished template keeps its own list and does not depend on the art
    // object staying alive.
    std::vector<SpriteId> Frames(std::span<const SpriteId> ids) const { return {ids.begin(), ids.end()}; }

    // The art's picture at cell scale (times `times`).
    void Picture(EffectTemplate& look, float times = 1.0f) const
    {
        // Start and end scale are equal, so the picture keeps its size for its whole life. With
        // cell 100 and times 0.6, one art unit is drawn 60 world units wide.
        look.startScale = look.endScale = {cell * times, cell * times};
    }

    // Starts from a platform preset and multiplies its sizes up to world units: at cell 100 a
    // preset size of 1 becomes 60. Speeds, gravity and lifetimes stay as the preset has them, so a
    // different cell scale changes the size of the particles but not how far they fly.
    ParticleSettings Preset(ParticlePreset preset, SpriteId sprite) const
    {
        ParticleSettings s = ParticlePresetSettings(preset);
        s.sprite = sprite;
        s.layer = SortingLayer::effects;
        s.startSize *= cell * kParticleOverCell;
        s.endSize *= cell * kParticleOverCell;
        return s;
    }

    // Hot streaks off an impact.
    ParticleSettings Sparks(int burst, float speedMax) const
    {
        // The preset's sizes are replaced further down, not multiplied, so the cell factor has to
        // be applied again there: 0.4 gives 24 and 0.15 gives 9 at cell 100. Speeds range from 40
        // % to 100 % of speedMax, for example 56 to 140.
        ParticleSettings s = Preset(ParticlePreset::explosion, art.spark);
        s.burstCount = burst;
        s.speedMin = speedMax * 0.4f;
        s.speedMax = speedMax;
        s.lifetimeMinSeconds = 0.1f;
        s.lifetimeMaxSeconds = 0.3f;
        s.gravity = {0.0f, -150.0f};
        s.drag = 0.6f;
        s.startSize = 0.4f * cell * kParticleOverCell;
        s.endSize = 0.15f * cell * kParticleOverCell;
        s.startColor = kSparkStart;
        s.endColor = kSparkEnd;
        s.maxParticles = 32;
        return s;
    }

    // Blood or bile thrown off a hit. White leaves the sprite's own colours untouched, and the end
    // colour differs in alpha alone, so a drop fades without changing hue. The slowest drops get
    // 35 % of speedMax: 42 for a speedMax of 120.
    ParticleSettings Drops(SpriteId sprite, int burst, float speedMax) const
    {
        ParticleSettings s = Preset(ParticlePreset::bloodSplash, sprite);
        s.burstCount = burst;
        s.speedMax = speedMax;
        s.speedMin = speedMax * 0.35f;
        s.startColor = Color::White();
        s.endColor = {1.0f, 1.0f, 1.0f, 0.0f};
        return s;
    }

    // A burst of debris or embers thrown up and falling back.
    ParticleSettings Debris(SpriteId sprite, int burst, Color tint) const
    {
        ParticleSettings s = Preset(ParticlePreset::explosion, sprite);
        s.burstCount = burst;
        s.speedMin = 60.0f;
        s.speedMax = 170.0f;
        s.gravity = {0.0f, -260.0f};
        s.drag = 0.3f;
        s.lifetimeMinSeconds = 0.4f;
        s.lifetimeMaxSeconds = 0.8f;
        s.startColor = tint;
        // Keeps the tint's red, green and blue to the end, so a tinted piece turns transparent
        // without drifting towards another colour.
        s.endColor = {tint.r, tint.g, tint.b, 0.0f};
        return s;
    }

    // Turns a single burst into one repeated every everySeconds. It works on its own copy of the
    // settings and returns it. The emitter has no end of its own then; the object's lifetime is
    // what stops it, so a repeating look needs lifetimeSeconds above 0 to end by itself.
    static ParticleSettings Repeating(ParticleSettings s, float everySeconds)
    {
        s.looping = true;
        s.durationSeconds = everySeconds;
        return s;
    }
};

}  // namespace

// Fills a default template case by case. What a case leaves out keeps its default, and that
// matters most for lifetimeSeconds: at 0 the object stays on until its owner switches it off, so a
// one-shot kind has to set it. The object's own code reads loopFrames, fadeFrom and pulseSeconds
// later, when it draws.
EffectTemplate EffectLookOf(int effectNumber, const EffectSprites& art, float worldUnitsPerArtUnit)
{
    const Looks looks{art, worldUnitsPerArtUnit};
    EffectTemplate look;
    switch (static_cast<EffectKind>(effectNumber)) {
    case EffectKind::possibleCellsForAction:
        // The dispatcher gives each marker its picture and colour; it sorts with its row.
        looks.Picture(look);
        // The default layer is effects; markers go to objects so that they are sorted among the
        // things standing on the map.
        look.layer = SortingLayer::objects;
        break;
    case EffectKind::unnarmedHit:
        look.frames = looks.Frames(art.hitStar);
        look.framesPerSecond = 20.0f;
        looks.Picture(look, 0.6f);
        look.particles = looks.Drops(art.bloodDrop, 8, 90.0f);
        look.lifetimeSeconds = 0.5f;
        break;
    case EffectKind::meleeHit:
        look.frames = looks.Frames(art.slash);
        look.framesPerSecond = 20.0f;
        looks.Picture(look, 0.7f);
        look.particles = looks.Drops(art.bloodDrop, 14, 120.0f);
        look.lifetimeSeconds = 0.6f;
        break;
    case EffectKind::gunShotHit:
        look.frames = looks.Frames(art.bulletImpact);
        look.framesPerSecond = 20.0f;
        looks.Picture(look, 0.5f);
        look.particles = looks.Sparks(8, 140.0f);
        look.lifetimeSeconds = 0.4f;
        break;
    // The loop and the repeated sparks both run until the lifetime ends: 0.6 s at one burst per
    // 0.12 s makes about five rounds.
    case EffectKind::multipleGunShotHit:
        look.frames = looks.Frames(art.bulletImpact);
        look.framesPerSecond = 25.0f;
        look.loopFrames = true;   // a burst: the impact again and again
        looks.Picture(look, 0.5f);
        look.particles = Looks::Repeating(looks.Sparks(6, 140.0f), 0.12f);
        look.lifetimeSeconds = 0.6f;
        break;
    case EffectKind::sniperGunShotHit:
        look.frames = looks.Frames(art.bulletImpact);
        look.framesPerSecond = 16.0f;
        looks.Picture(look, 1.0f);
        look.particles = looks.Sparks(16, 220.0f);
        look.lifetimeSeconds = 0.5f;
        break;
    case EffectKind::shotgunShotHit: {
        look.frames = looks.Frames(art.pelletImpact);
        look.framesPerSecond = 16.0f;
        looks.Picture(look, 0.7f);
        ParticleSettings s = looks.Sparks(20, 170.0f);
        // Sparks leaves the cone to the preset; pellets are sent out in a full circle. The
        // settings are adjusted in a local copy before they go into the look.
        s.coneDegrees = 360.0f;
        look.particles = s;
        look.lifetimeSeconds = 0.5f;
        break;
    }
    case EffectKind::autoShotgunShotHit: {
        look.frames = looks.Frames(art.pelletImpact);
        look.framesPerSecond = 16.0f;
        look.loopFrames = true;   // two blasts
        looks.Picture(look, 0.7f);
        ParticleSettings s = looks.Sparks(14, 170.0f);
        s.coneDegrees = 360.0f;
        look.particles = Looks::Repeating(s, 0.3f);
        look.lifetimeSeconds = 0.62f;
        break;
    }
    case EffectKind::grenadeExplosion:
        look.frames = looks.Frames(art.explosion);
        look.framesPerSecond = 16.0f;
        looks.Picture(look, 1.3f);
        look.particles = looks.Debris(art.debris, 18, Color::White());
        look.lifetimeSeconds = 0.9f;
        break;
    case EffectKind::minigunHit:
        look.frames = looks.Frames(art.bulletImpact);
        look.framesPerSecond = 30.0f;
        look.loopFrames = true;
        looks.Picture(look, 0.5f);
        // A spark lives 0.3 s at most, so about five bursts of 4 overlap at a time, some 20
        // sparks, which stays under the limit of 32 that Sparks sets.
        look.particles = Looks::Repeating(looks.Sparks(4, 160.0f), 0.06f);
        look.lifetimeSeconds = 0.9f;
        break;
    case EffectKind::bloodPuddleAfterDeath:
        // Sorted by the dying group just under its base; it fades over its last quarter.
        look.sprite = art.bloodPuddle[0];
        looks.Picture(look, 0.8f);
        look.layer = SortingLayer::objects;
        look.endAlpha = 0.0f;
        // Fading starts at 0.75 of 8 s, so the puddle is fully opaque for 6 s and disappears over
        // the last 2.
        look.fadeFrom = 0.75f;
        look.lifetimeSeconds = 8.0f;
        break;
    case EffectKind::constructionSmoke: {
        // No sprite and no frames are set, so this kind draws nothing but its particles.
        ParticleSettings s = looks.Preset(ParticlePreset::smoke, art.smokePuff[0]);
        s.burstCount = 16;
        look.particles = s;
        look.lifetimeSeconds = 2.5f;
        break;
    }
    case EffectKind::emergency:
        look.frames = looks.Frames(art.sirenBeacon);
        look.framesPerSecond = 8.0f;
        look.loopFrames = true;
        looks.Picture(look, 0.8f);
        look.lifetimeSeconds = 3.0f;
        break;
    case EffectKind::radiation:
        look.sprite = art.radiation;
        looks.Picture(look);
        // With no lifetime there is no fade to run, so the alpha swings instead: full at 0 s, 60 %
        // at 0.6 s, full again at 1.2 s.
        look.pulseSeconds = 1.2f;
        break;
    case EffectKind::thunderbolt:
        look.sprite = art.lightning[0];
        // The pivot is the point of the picture that sits on the object's position; it takes the
        // place of the default, the middle.
        look.pivot = EffectArt::kLightningPivot;
        looks.Picture(look, 1.2f);
        look.endAlpha = 0.0f;
        // Fading starts after 0.18 s of the 0.6 s. At 0.39 s the bolt is halfway through its fade
        // and drawn at half alpha.
        look.fadeFrom = 0.3f;
        {
            ParticleSettings s = looks.Sparks(14, 160.0f);
            s.startColor = {0.9f, 0.95f, 1.0f, 1.0f};
            s.endColor = {0.5f, 0.6f, 1.0f, 0.0f};
            look.particles = s;
        }
        look.lifetimeSeconds = 0.6f;
        break;
    case EffectKind::fatBileOnCharacter:
        look.frames = looks.Frames(art.bileSplash);
        look.framesPerSecond = 10.0f;
        looks.Picture(look, 0.8f);
        look.particles = looks.Drops(art.bileGlob, 10, 90.0f);
        look.lifetimeSeconds = 1.0f;
        break;
    case EffectKind::fatMutantExplosionDie:
        look.frames = looks.Frames(art.goreBurst);
        look.framesPerSecond = 14.0f;
        looks.Picture(look, 1.2f);
        look.particles = looks.Drops(art.bloodDrop, 20, 160.0f);
        look.lifetimeSeconds = 1.0f;
        break;
    case EffectKind::scream:
        look.frames = looks.Frames(art.screamWave);
        look.framesPerSecond = 10.0f;
        looks.Picture(look, 1.2f);
        look.endAlpha = 0.0f;
        // Half of 0.8 s: the wave begins to fade at 0.4 s, when the animation has reached frame
        // index 4 at 10 frames per second.
        look.fadeFrom = 0.5f;
        look.lifetimeSeconds = 0.8f;
        break;
    case EffectKind::molotovExplosion:
        look.frames = looks.Frames(art.fireBurst);
        look.framesPerSecond = 14.0f;
        looks.Picture(look, 1.1f);
        look.particles = looks.Debris(art.ember, 16, Color::White());
        look.lifetimeSeconds = 1.0f;
        break;
    case EffectKind::fireBurning:
        look.frames = looks.Frames(art.flames);
        look.framesPerSecond = 12.0f;
        look.loopFrames = true;
        look.pivot = EffectArt::kFlamesPivot;
        looks.Picture(look, 0.8f);
        look.particles = looks.Preset(ParticlePreset::fire, art.ember);
        break;
    case EffectKind::pukeOnGround: {
        look.sprite = art.pukePool;
        looks.Picture(look, 0.8f);
        ParticleSettings s = looks.Preset(ParticlePreset::pukeGas, art.smokePuff[1]);
        look.particles = s;
        break;
    }
    case EffectKind::supplies:
        // The template carries the first crate picture; WireEffectLooks hands the generator the
        // pictures for both crate types.
        look.sprite = art.supplyCrate[0];
        looks.Picture(look, 0.6f);
        break;
    case EffectKind::bruteHit:
        look.frames = looks.Frames(art.bruteImpact);
        look.framesPerSecond = 16.0f;
        looks.Picture(look, 1.1f);
        look.particles = looks.Debris(art.debris, 20, {0.8f, 0.7f, 0.6f, 1.0f});
        look.lifetimeSeconds = 0.8f;
        break;
    // Reached by any number without a kind. The look stays at its defaults: no picture, no
    // particles, no lifetime.
    default:
        break;
    }
    return look;
}

// Overwrites each template as a whole, so settings made on it earlier are lost. Every EffectObject
// copies its template when it is made, so objects that already exist keep their former look; call
// this before the pool creates any.
void WireEffectLooks(MapGenerator& generator, GameManager& manager, const EffectSprites& art,
                     float worldUnitsPerArtUnit)
{
    for (int kind = 0; kind < kEffectKindCount; ++kind)
        if (EffectTemplate* look = generator.EffectTemplateOf(kind)) *look = EffectLookOf(kind, art, worldUnitsPerArtUnit);
    generator.possiblePointsSprites = {art.cellMarkers[0], art.cellMarkers[1]};
    generator.SupplieSprite = {art.supplyCrate[0], art.supplyCrate[1]};   // by crate type
    manager.hexPointToGo.sprite = art.destinationMarker;
    manager.hexPointToGo.transform.scale = {worldUnitsPerArtUnit, worldUnitsPerArtUnit};
    generator.muzzleFlashSprites = art.muzzleFlash;
    generator.gunSmokeSprite = art.smokePuff[0];
    generator.bileGlobSprite = art.bileGlob;
}
