#pragma once
// The looks of the 23 map effects drawn with the game's effect art (art/EffectArt.h):
// each kind's picture (an animation of frames or a still), its particles, and its
// lifetime. The art is painted at one art unit per cell; the map's cells are
// kWorldUnitsPerArtUnit world units across, so pictures and particles are scaled by it.

#include "art/EffectArt.h"
#include "turn/EffectObject.h"

class GameManager;
class MapGenerator;

namespace EffectLooks {
constexpr float kWorldUnitsPerArtUnit = 100.0f;
}  // namespace EffectLooks

// The look of effect kind `effectNumber` (0-22) with `art`; an empty, long-lived look for
// any other number. Sprites the art lacks draw nothing; lifetimes never depend on the art.
EffectTemplate EffectLookOf(int effectNumber, const EffectSprites& art, float worldUnitsPerArtUnit);
// Gives every effect template of the generator its look, the crates the picture of each
// crate type, the targeting modes their two marker pictures, the scene controller's destination marker its picture and the figures'
// attack effects (flashes, gun smoke, bile) theirs.
void WireEffectLooks(MapGenerator& generator, GameManager& manager, const EffectSprites& art,
                     float worldUnitsPerArtUnit = EffectLooks::kWorldUnitsPerArtUnit);
