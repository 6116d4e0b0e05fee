#pragma once
// The attack effects a group's figure plays, drawn for the frame: the muzzle flashes and gun
// smoke of a survivor's or a mutant soldier's shot, the fat mutant's bile spray, and the
// thrown grenade, molotov or rock in flight. The rig's emitters only record when they were
// played (CharacterObject::RigEffect); their look is worked out here from the time since,
// so they play out and stop by themselves, and nothing steps them.

#include "platform/Math.h"

#include <cstdint>
#include <vector>

class CharacterObject;
class SpriteAtlas;
struct Sprite;

// Where a rig part sits in the world this frame (the figure drawing composes it).
struct RigAnchor {
    bool shown = false;          // its rig root is drawn
    Vec2 position;               // the part's pivot, world units
    float rotationDegrees = 0.0f;
    Vec2 scale{1.0f, 1.0f};      // world units per rig unit; x < 0 when mirrored
    Vec2 muzzle;                 // the muzzle (weapons) or the mouth (the fat mutant), world units
};
struct AttackEffectAnchors {
    RigAnchor survivorWeapon, soldierWeapon, fatMutantBody;
};

// Appends the effects playing at game time `nowMicros` and the thrown item.
void AddAttackEffectSprites(const CharacterObject& group, const AttackEffectAnchors& anchors, const SpriteAtlas& atlas,
                            std::int64_t nowMicros, std::vector<Sprite>& out);
