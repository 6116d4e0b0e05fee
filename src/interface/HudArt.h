#pragma once
// The small marks of the group display, painted headless: health, radiation, hunger, VIP
// star, level-up arrow, attack signal, healing cross and swap arrows (light shapes that
// the cards tint). Deterministic. WireInto also hands the controller the game's
// portraits and item icons.

#include "interface/CharacterCard.h"
#include "platform/Image.h"
#include "platform/Sprite.h"

class GameManager;
class SpriteAtlas;

class HudArt {
public:
    static constexpr int kMarkSize = 32;

    enum class Mark { health, radiation, hunger, vip, levelUp, attackSignal, healing, swap };
    static Image MarkImage(Mark mark);

    // Registers the marks (once per atlas: names already present are reused).
    static HudIcons RegisterMarks(SpriteAtlas& atlas);
    // Fills the controller's portrait arrays, item icon arrays, throw and place button
    // pictures and card marks, registering what the atlas lacks.
    static void WireInto(GameManager& manager, SpriteAtlas& atlas);
};
