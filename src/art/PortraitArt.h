#pragma once
// Survivor portraits: a head-and-shoulders bust for each characterID 0..39, painted from the
// same look row as the survivor's map figure (SurvivorLooks.h): skin, hair, beard, headwear,
// glasses and clothes, on a dusty background. kSize x kSize pixels, opaque.
//
// Sprites "portrait_0" .. "portrait_39", 96 pixels per unit, pivot (0.5, 0.5); meant for the
// interface (survivor cards, sheets, the new-survivor panel).

#include "platform/Image.h"
#include "platform/NoSprites.h"
#include "platform/Sprite.h"

#include <array>

class SpriteAtlas;

struct PortraitSprites {
    std::array<SpriteId, 40> byCharacterId{NoSprites<40>()};
};

class PortraitArt {
public:
    static constexpr int kSize = 96;
    static constexpr int kCount = 40;

    // The portrait of survivor `characterId`; ids outside 0..39 wrap.
    static Image Portrait(int characterId);

    // Registers "portrait_0" .. "portrait_39" (names already present are reused).
    static PortraitSprites RegisterAll(SpriteAtlas& atlas);
};
