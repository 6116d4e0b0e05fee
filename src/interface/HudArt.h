#pragma once
// Pictures of the group display, painted headless: a portrait for each of the 40
// survivor ids (men 0-19, women 20-39: face, skin, hair and clothes vary by id), item
// icons for what the display shows (ammunition, throwables and traps 100-106, firearms
// 200-209, melee weapons 300-314) and the small marks of the cards (health, radiation,
// hunger, VIP star, level-up arrow, attack signal, healing cross, swap arrows).
// Deterministic: integer hashing, no random source.
//
// The scene takes a picture registered by the art set ("portrait_<id>", "item_<id>") when
// there is one and paints these otherwise.

#include "interface/CharacterCard.h"
#include "platform/Image.h"
#include "platform/Sprite.h"

#include <vector>

class GameManager;
class SpriteAtlas;

class HudArt {
public:
    static constexpr int kPortraitSize = 64;   // pixels, square
    static constexpr int kIconSize = 48;
    static constexpr int kMarkSize = 32;
    static constexpr int kSurvivorIds = 40;

    // Survivor id 0-39; other ids paint the id modulo 40.
    static Image Portrait(int survivorId);
    // True for the item ids Icon paints.
    static bool PaintsItem(int itemID);
    // The icon of item `itemID` (a plain tag for an id it does not paint).
    static Image Icon(int itemID);
    enum class Mark { health, radiation, hunger, vip, levelUp, attackSignal, healing, swap };
    static Image MarkImage(Mark mark);

    // Registers (once per atlas) and returns the 40 portraits in id order, preferring
    // "portrait_<id>" from the art set.
    static std::vector<SpriteId> RegisterPortraits(SpriteAtlas& atlas);
    // The icon sprite of `itemID`: "item_<id>" from the art set, else a painted one for the
    // ids PaintsItem names, else none.
    static SpriteId RegisterIcon(SpriteAtlas& atlas, int itemID);
    static HudIcons RegisterMarks(SpriteAtlas& atlas);
    // Fills the controller's portrait arrays, item icon arrays, throw and place button
    // pictures and card marks from the atlas.
    static void WireInto(GameManager& manager, SpriteAtlas& atlas);
};
