#pragma once
// The weapons as shapes, shared by the figure's weapon sprites and the item icons.
//
// Rig pixels, Y up, the weapon pointing along +x (muzzle, blade or head to the right). The
// origin is the sprite's pivot, the point the pose tables place; the grip sits where the
// near hand holds it in the ready hold (FigureRig.h), and a two-handed weapon's second
// grip where the far hand's grab sprite lands.

#include "platform/BlobList.h"

namespace WeaponShapes {

constexpr int kFirearms = 10;       // items 200..209
constexpr int kMeleeWeapons = 15;   // the melee sprite order: item 300 + index, but 10 is the
                                    // sword (311) and 11 the shovel (310)

// Firearm `index` (wraps).
BlobList Firearm(int index);
// Melee weapon `index` in the melee sprite order (wraps).
BlobList Melee(int index);
// The item id a melee sprite index shows.
constexpr int MeleeItemId(int index) { return index == 10 ? 311 : index == 11 ? 310 : 300 + index; }

}   // namespace WeaponShapes
