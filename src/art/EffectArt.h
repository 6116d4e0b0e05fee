#pragma once
// Effect sprites: short animations as numbered frames (play them in order, one after the
// other, typically 12-20 frames a second, then hide the object) and particle sprites for
// emitters. All are 128 pixels per unit unless noted, pivot (0.5, 0.5) unless noted; white
// areas are meant to be tinted where the list says "tint".
//
// Effect numbers of the map's effect pool and the frames that show them:
//   0  cell marker            cellMarkers[0] (hex fill; tint) or [1] (target ring; tint)
//   1  unarmed or claw hit    hitStar
//   2  melee weapon hit       slash
//   3  gunshot impact         bulletImpact
//   4  burst impact           bulletImpact, three staggered on the cell
//   5  sniper impact          bulletImpact at double scale
//   6  shotgun impact         pelletImpact
//   7  auto shotgun impact    pelletImpact, twice
//   8  explosion              explosion (also mines, booby traps, the grenade launcher)
//   9  minigun impact         bulletImpact, many, with sparks
//   10 blood puddle           bloodPuddle (one variant, stays)
//   11 smoke cloud            smokePuff as particles
//   12 emergency siren        sirenBeacon (loop)
//   13 radiation area         radiation (stays; pulse its alpha)
//   14 lightning strike       lightning (one variant; pivot at its foot, bottom middle)
//   15 bile on a group        bileSplash
//   16 fat mutant's burst     goreBurst (also the spawner hatching)
//   17 scream                 screamWave
//   18 molotov burst          fireBurst
//   19 burning cell           flames (loop; pivot bottom middle)
//   20 puke zone              pukePool (stays)
//   21 supply crate           supplyCrate[0] civilian (wooden), [1] military (olive, a star)
//   22 brute's strike         bruteImpact
// Weapon fire: muzzleFlash[0] small (handgun, uzi, submachine gun), [1] medium (rifles,
// minigun), [2] large (shotguns, grenade launcher), pivot at the muzzle (left middle),
// pointing +x; gun smoke is smokePuff particles. The fat mutant's bile in flight is the
// bileGlob particle. Particles: spark, bloodDrop, ember, bileGlob, debris (32 x 32).
// Names: "fx_<array>_<frame>" (for example "fx_explosion_3"), single sprites "fx_<name>".

#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/NoSprites.h"
#include "platform/Sprite.h"

#include <array>

class SpriteAtlas;

struct EffectSprites {
    std::array<SpriteId, 2> cellMarkers{NoSprites<2>()};
    SpriteId destinationMarker = kNoSprite;   // where the selected group is heading; tint
    std::array<SpriteId, 5> hitStar{NoSprites<5>()};
    std::array<SpriteId, 5> slash{NoSprites<5>()};
    std::array<SpriteId, 5> bulletImpact{NoSprites<5>()};
    std::array<SpriteId, 5> pelletImpact{NoSprites<5>()};
    std::array<SpriteId, 8> explosion{NoSprites<8>()};
    std::array<SpriteId, 3> bloodPuddle{NoSprites<3>()};
    std::array<SpriteId, 3> smokePuff{NoSprites<3>()};
    std::array<SpriteId, 4> sirenBeacon{NoSprites<4>()};
    SpriteId radiation = kNoSprite;
    std::array<SpriteId, 3> lightning{NoSprites<3>()};
    std::array<SpriteId, 3> bileSplash{NoSprites<3>()};
    std::array<SpriteId, 6> goreBurst{NoSprites<6>()};
    std::array<SpriteId, 5> screamWave{NoSprites<5>()};
    std::array<SpriteId, 6> fireBurst{NoSprites<6>()};
    std::array<SpriteId, 4> flames{NoSprites<4>()};
    SpriteId pukePool = kNoSprite;
    std::array<SpriteId, 2> supplyCrate{NoSprites<2>()};
    std::array<SpriteId, 5> bruteImpact{NoSprites<5>()};
    std::array<SpriteId, 3> muzzleFlash{NoSprites<3>()};
    SpriteId spark = kNoSprite, bloodDrop = kNoSprite, ember = kNoSprite, bileGlob = kNoSprite, debris = kNoSprite;
};

class EffectArt {
public:
    // The animations, by name as in EffectSprites; `frame` counts from 0 and is clamped to
    // the animation's last frame.
    enum class Animation {
        hitStar, slash, bulletImpact, pelletImpact, explosion, sirenBeacon, goreBurst, screamWave, fireBurst, flames,
        bruteImpact
    };
    enum class Still {
        cellMarker, targetMarker, destinationMarker, radiation, pukePool, supplyCrate, militaryCrate
    };
    enum class Particle { spark, bloodDrop, ember, bileGlob, debris };
    static constexpr Vec2 kLightningPivot{0.5f, 0.0f};
    static constexpr Vec2 kFlamesPivot{0.5f, 0.05f};
    static constexpr Vec2 kMuzzlePivot{0.0f, 0.5f};

    static int FrameCount(Animation a);
    static Image Frame(Animation a, int frame);
    static Image StillImage(Still s);
    static Image BloodPuddle(int variant);   // variants wrap, 3 of them
    static Image SmokePuff(int variant);
    static Image Lightning(int variant);
    static Image BileSplash(int variant);
    static Image MuzzleFlash(int size);      // 0 small, 1 medium, 2 large; clamped
    static Image ParticleImage(Particle p);

    static EffectSprites RegisterAll(SpriteAtlas& atlas);
};
