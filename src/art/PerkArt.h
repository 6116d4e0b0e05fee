#pragma once
// The perk icons of the survivor sheet, 48 pixels square in the rimmed style: professions
// on a round steel badge, level-up perks on an amber shield, mutations on a green blob.
// Each of the 18 perks of a family carries its own glyph. Names "perk_profession_0" ..
// "_17", "perk_levelup_0" .. "_17" (perk 50 + k), "perk_mutation_0" .. "_17" (perk 100 + k).

#include "platform/Image.h"

class GameManager;
class SpriteAtlas;

namespace PerkArt {

enum class Family { profession, levelUp, mutation };
constexpr int kIconSize = 48;
constexpr int kPerFamily = 18;

// Index 0-17 within the family; other indices paint the family's badge alone.
Image Icon(Family family, int index);
// Registers the 54 icons and hands them to the sheet, with its fold arrow.
void WireInto(GameManager& manager, SpriteAtlas& atlas);

}  // namespace PerkArt
