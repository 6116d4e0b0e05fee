#pragma once
// The 23 kinds of pooled map effect: where an object of each kind is put over its cell
// (the height differs between a new copy and a reused one for the brute's strike only),
// the tilt a new copy gets, and whether the kind switches itself off (one-shot) or waits
// for its owner (markers, radiation, fire, puke, crates). Callers raise an effect further
// themselves before they activate it; their raises are listed in EffectRaise.

#include "turn/EffectObject.h"

#include <array>

enum class EffectKind : int {
    possibleCellsForAction = 0,   // marker of a cell the current targeting mode can act on
    unnarmedHit = 1,              // unarmed or claw hit
    meleeHit = 2,
    gunShotHit = 3,               // handgun
    multipleGunShotHit = 4,       // bursts: firearms 201-204, the mutant soldier's rifle
    sniperGunShotHit = 5,
    shotgunShotHit = 6,
    autoShotgunShotHit = 7,
    grenadeExplosion = 8,         // launcher, thrown grenade, mine, booby trap
    minigunHit = 9,
    bloodPuddleAfterDeath = 10,
    constructionSmoke = 11,       // a building completed, the brute's rock landing
    emergency = 12,               // the camp's siren
    radiation = 13,
    thunderbolt = 14,
    fatBileOnCharacter = 15,
    fatMutantExplosionDie = 16,   // a dying fat mutant, the spawner hatching
    scream = 17,
    molotovExplosion = 18,
    fireBurning = 19,
    pukeOnGround = 20,
    supplies = 21,
    bruteHit = 22,
};

constexpr int kEffectKindCount = 23;

struct EffectKindRow {
    EffectKind kind;
    float heightNew;       // world units above the cell for a new copy
    float heightReused;    // ... for an idle object handed out again
    float tiltDegrees;     // given once, to a new copy
    bool oneShot;          // switches itself off after its lifetime
};

inline constexpr std::array<EffectKindRow, kEffectKindCount> kEffectKinds{{
//    kind                                     new   reused  tilt   one-shot
    {EffectKind::possibleCellsForAction,       0.0f,  0.0f,   0.0f, false},
    {EffectKind::unnarmedHit,                  0.0f,  0.0f,   0.0f, true},
    {EffectKind::meleeHit,                     0.0f,  0.0f,   0.0f, true},
    {EffectKind::gunShotHit,                   0.0f,  0.0f,   0.0f, true},
    {EffectKind::multipleGunShotHit,           0.0f,  0.0f,   0.0f, true},
    {EffectKind::sniperGunShotHit,             0.0f,  0.0f,   0.0f, true},
    {EffectKind::shotgunShotHit,               0.0f,  0.0f,   0.0f, true},
    {EffectKind::autoShotgunShotHit,           0.0f,  0.0f,   0.0f, true},
    {EffectKind::grenadeExplosion,             0.0f,  0.0f,   0.0f, true},
    {EffectKind::minigunHit,                   0.0f,  0.0f,   0.0f, true},
    {EffectKind::bloodPuddleAfterDeath,        0.0f,  0.0f,   0.0f, true},
    {EffectKind::constructionSmoke,            0.0f,  0.0f,  70.0f, true},
    {EffectKind::emergency,                    0.0f,  0.0f,   0.0f, true},
    {EffectKind::radiation,                   25.0f, 25.0f,  75.0f, false},
    {EffectKind::thunderbolt,                  0.0f,  0.0f,   0.0f, true},
    {EffectKind::fatBileOnCharacter,           0.0f,  0.0f,   0.0f, true},
    {EffectKind::fatMutantExplosionDie,        0.0f,  0.0f,   0.0f, true},
    {EffectKind::scream,                       0.0f,  0.0f,   0.0f, true},
    {EffectKind::molotovExplosion,             0.0f,  0.0f,   0.0f, true},
    {EffectKind::fireBurning,                 40.0f, 40.0f, -85.0f, false},
    {EffectKind::pukeOnGround,                20.0f, 20.0f,   0.0f, false},
    {EffectKind::supplies,                    30.0f, 30.0f,   0.0f, false},
    {EffectKind::bruteHit,                    20.0f, 30.0f,   0.0f, true},
}};

consteval bool EffectKindsFollowEnumOrder()
{
    for (std::size_t i = 0; i < kEffectKinds.size(); ++i)
        if (static_cast<std::size_t>(kEffectKinds[i].kind) != i) return false;
    return true;
}
static_assert(EffectKindsFollowEnumOrder(), "kEffectKinds rows must follow EffectKind order");

// How far the playing code raises an effect over its placed height before showing it.
namespace EffectRaise {
constexpr float kMarker = 20.0f;
constexpr float kHit = 60.0f;                // unarmed, melee, claw, bile
constexpr float kGunShot = 65.0f;            // every firearm impact and the launcher's blast
constexpr float kThrownExplosion = 45.0f;    // thrown grenade, molotov, mine, booby trap
constexpr float kDeathBurst = 50.0f;
constexpr float kScream = 55.0f;
constexpr float kBuildingSmoke = 30.0f;
constexpr float kRockSmoke = 25.0f;
constexpr float kSiren = 30.0f;
constexpr float kBloodPuddle = 20.0f;
}  // namespace EffectRaise

// The row of a kind, or null outside 0-22.
const EffectKindRow* FindEffectKind(int effectNumber);

// The look of a kind before the scene gives it the art (turn/EffectLooks.h): the kind's
// particles, animation timing and lifetime with no pictures. A number outside 0-22 gets an
// empty, long-lived look.
EffectTemplate DefaultEffectLook(int effectNumber);
