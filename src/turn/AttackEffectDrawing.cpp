// Attack effects of the figures
//   kFlashLooks               flash size and flicker per firearm 200-209
//   AddFlash, AddSmoke        a shot's muzzle flash (flickering for bursts), three rising puffs
//   AddBile                   globs thrown in an arc from the fat mutant's mouth
//   AddAttackEffectSprites    all of a group's, plus the thrown item
//
// Sizes are world units (a figure is about 65 tall); times are seconds since the emitter
// was played.

#include "turn/AttackEffectDrawing.h"

#include "groups/CharacterObject.h"
#include "platform/Sprite.h"
#include "platform/SpriteAtlas.h"
#include "world/MapGenerator.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

struct FlashLook {
    int size;          // muzzle flash picture 0 small, 1 medium, 2 large
    int flickers;      // flashes in the burst
    float period;      // seconds from one flash to the next
};
constexpr FlashLook kFlashLooks[] = {
//    size  flickers  period     (items 200-209)
    { 0,    1,        0.10f },   // handgun
    { 0,    10,       0.10f },   // uzi
    { 0,    10,       0.10f },   // submachine gun
    { 1,    10,       0.10f },   // assault rifle
    { 1,    10,       0.10f },   // tactical rifle
    { 1,    1,        0.10f },   // sniper rifle
    { 2,    1,        0.10f },   // shotgun
    { 2,    3,        0.17f },   // auto shotgun
    { 2,    1,        0.10f },   // grenade launcher
    { 1,    13,       0.10f },   // minigun
};
static_assert(std::size(kFlashLooks) == 10);
constexpr FlashLook kSoldierFlash{1, 1, 0.10f};
constexpr float kFlashOnSeconds = 0.06f;   // each flash of a burst
constexpr float kFlashLengths[] = {14.0f, 20.0f, 26.0f};

constexpr float kSmokeSeconds = 0.9f;
constexpr int kSmokePuffs = 3;
constexpr float kSmokeStagger = 0.08f;
constexpr float kSmokeRise = 26.0f;
constexpr float kSmokeStartSize = 7.0f, kSmokeEndSize = 20.0f;

constexpr float kBileSeconds = 0.45f;
constexpr int kBileGlobs = 8;
constexpr float kBileSpeed = 120.0f;     // units a second, outward
constexpr float kBileGravity = 260.0f;
constexpr float kBileSize = 7.0f;

constexpr float kThrownSize = 16.0f;

float Seconds(std::int64_t micros) { return static_cast<float>(micros) / 1e6f; }

// Scale that draws `region` `worldSize` units across.
float ScaleFor(const SpriteAtlas& atlas, SpriteId sprite, float worldSize)
{
    const AtlasRegion* region = atlas.Region(sprite);
    if (!region || region->width <= 0) return 1.0f;
    return worldSize * region->pixelsPerUnit / static_cast<float>(region->width);
}

Sprite EffectSprite(SpriteId id, Vec2 position, int order)
{
    Sprite s;
    s.sprite = id;
    s.layer = SortingLayer::effects;
    s.order = order;
    s.transform.position = position;
    return s;
}

void AddFlash(const MapGenerator& g, const SpriteAtlas& atlas, const RigAnchor& at, const FlashLook& look, float age,
              std::vector<Sprite>& out)
{
    if (!at.shown || age < 0.0f || age >= look.flickers * look.period) return;
    if (std::fmod(age, look.period) >= kFlashOnSeconds) return;
    const SpriteId id = g.muzzleFlashSprites[static_cast<std::size_t>(look.size)];
    if (id == kNoSprite) return;
    Sprite s = EffectSprite(id, at.muzzle, 40);
    const float scale = ScaleFor(atlas, id, kFlashLengths[look.size]);
    // The picture points +x from its left edge; facing left it points the other way.
    const bool mirrored = at.scale.x < 0.0f;
    s.flipX = mirrored;
    s.pivot = mirrored ? Vec2{1.0f, 0.5f} : Vec2{0.0f, 0.5f};
    s.transform.rotationDegrees = at.rotationDegrees;
    s.transform.scale = {scale, scale};
    out.push_back(s);
}

void AddSmoke(const MapGenerator& g, const SpriteAtlas& atlas, const RigAnchor& at, float age, std::vector<Sprite>& out)
{
    if (!at.shown || g.gunSmokeSprite == kNoSprite) return;
    for (int k = 0; k < kSmokePuffs; ++k) {
        const float t = age - k * kSmokeStagger;
        if (t < 0.0f || t >= kSmokeSeconds) continue;
        const float u = t / kSmokeSeconds;
        const float drift = (k - 1) * 5.0f * u;
        Sprite s = EffectSprite(g.gunSmokeSprite, at.muzzle + Vec2{drift, kSmokeRise * u}, 38);
        const float size = kSmokeStartSize + (kSmokeEndSize - kSmokeStartSize) * u;
        const float scale = ScaleFor(atlas, g.gunSmokeSprite, size);
        s.transform.scale = {scale, scale};
        s.transform.color = {0.85f, 0.85f, 0.82f, 0.55f * (1.0f - u)};
        out.push_back(s);
    }
}

// The spray leaves the mouth the way the fat mutant faces (either of its two emitters).
void AddBile(const MapGenerator& g, const SpriteAtlas& atlas, const RigAnchor& at, float age, std::vector<Sprite>& out)
{
    if (!at.shown || g.bileGlobSprite == kNoSprite) return;
    const float side = at.scale.x < 0.0f ? -1.0f : 1.0f;
    for (int k = 0; k < kBileGlobs; ++k) {
        const float t = age - k * 0.025f;
        if (t < 0.0f || t >= kBileSeconds - k * 0.025f) continue;
        // A fan of globs, each a little steeper than the last.
        const float up = 30.0f + 12.0f * static_cast<float>(k % 4);
        const float speed = kBileSpeed * (0.8f + 0.08f * static_cast<float>(k));
        const Vec2 p = at.muzzle + Vec2{side * speed * t, up * t - 0.5f * kBileGravity * t * t};
        Sprite s = EffectSprite(g.bileGlobSprite, p, 39);
        const float scale = ScaleFor(atlas, g.bileGlobSprite, kBileSize);
        s.transform.scale = {scale, scale};
        s.transform.color = {0.62f, 0.85f, 0.2f, 1.0f - t / kBileSeconds};
        out.push_back(s);
    }
}

}  // namespace

void AddAttackEffectSprites(const CharacterObject& group, const AttackEffectAnchors& anchors, const SpriteAtlas& atlas,
                            std::int64_t nowMicros, std::vector<Sprite>& out)
{
    if (!group.isObjectActive) return;
    const MapGenerator& g = group.generator;
    auto age = [nowMicros](const CharacterObject::RigEffect& e) { return Seconds(nowMicros - e.playedAtMicros); };

    for (std::size_t i = 0; i < std::size(kFlashLooks); ++i) {
        const int itemId = 200 + static_cast<int>(i);
        const CharacterObject::RigEffect& flash = *group.FirearmFlashOf(itemId);
        const CharacterObject::RigEffect& smoke = *group.FirearmSmokeOf(itemId);
        if (flash.playCount > 0) AddFlash(g, atlas, anchors.survivorWeapon, kFlashLooks[i], age(flash), out);
        if (smoke.playCount > 0) AddSmoke(g, atlas, anchors.survivorWeapon, age(smoke), out);
    }
    if (group.MutantSoldierFirearmEffect.playCount > 0)
        AddFlash(g, atlas, anchors.soldierWeapon, kSoldierFlash, age(group.MutantSoldierFirearmEffect), out);
    if (group.MutantSoldierFirearmEffect_assaultSmoke.playCount > 0)
        AddSmoke(g, atlas, anchors.soldierWeapon, age(group.MutantSoldierFirearmEffect_assaultSmoke), out);
    if (group.FatMutant_AttackEffect_right.playCount > 0)
        AddBile(g, atlas, anchors.fatMutantBody, age(group.FatMutant_AttackEffect_right), out);
    if (group.FatMutant_AttackEffect_left.playCount > 0)
        AddBile(g, atlas, anchors.fatMutantBody, age(group.FatMutant_AttackEffect_left), out);

    const Sprite& thrown = group.characterTrowableItem;
    if (thrown.visible && thrown.sprite != kNoSprite) {
        Sprite s = EffectSprite(thrown.sprite, thrown.transform.position, 41);
        const float scale = ScaleFor(atlas, thrown.sprite, kThrownSize);
        s.transform.scale = {scale, scale};
        s.transform.rotationDegrees = thrown.transform.rotationDegrees;
        out.push_back(s);
    }
}
