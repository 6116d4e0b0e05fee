#pragma once
// Every generated picture of the game in one call: the ground and figures of ArtGenerator,
// roads, jointed figures, portraits, item icons, effects, cars and places. Each family's
// header documents its sprite names, sizes and pivots.

#include "art/ArtGenerator.h"
#include "art/EffectArt.h"
#include "art/FigureArt.h"
#include "art/ItemIconArt.h"
#include "art/LocationArt.h"
#include "art/PortraitArt.h"
#include "art/RoadArt.h"
#include "art/VehicleArt.h"

class SpriteAtlas;

struct GameArtSprites {
    ArtSprites ground;
    RoadSprites roads;
    FigureSprites figures;
    PortraitSprites portraits;
    ItemIconSprites items;
    EffectSprites effects;
    VehicleSprites vehicles;
    LocationSprites locations;
};

class GameArt {
public:
    // Paints and registers everything not yet in `atlas` (names already present are reused,
    // so scenes may call it again cheaply) and returns the ids.
    static GameArtSprites RegisterAll(SpriteAtlas& atlas);
};
