#pragma once
// The pictures of the map effects and of the targeting markers, painted headless and
// registered in the sprite atlas: a soft dot (particles, puddles, glows), a ring (screams,
// blast fronts), a lightning bolt, and two hex markers tinted by the targeting modes. Then
// the generator's effect templates are given their looks drawn with them.

#include "platform/Image.h"
#include "turn/EffectKinds.h"

class MapGenerator;
class SpriteAtlas;

struct EffectArtSprites {
    EffectSprites effects;
    SpriteId markerHex = kNoSprite;      // a cell the mode can act on (split/join, car push)
    SpriteId markerTarget = kNoSprite;   // a cell the mode can aim at (throw, place, drive-by)
};

class EffectArt {
public:
    static Image SoftDot();        // 32 x 32, drawn about 14 world units across
    static Image Ring();           // 64 x 64, drawn 40 units across at scale 1
    static Image Bolt();           // 32 x 128, its foot at the bottom
    static Image MarkerHex();      // a cell-sized hex: soft fill and a bright rim, white
    static Image MarkerTarget();   // the same with a centre mark

    // Paints (once per atlas) and registers every picture; names start with "effect".
    static EffectArtSprites RegisterAll(SpriteAtlas& atlas);
    // Every effect template gets its default look drawn with these pictures, and the
    // markers become `possiblePointsSprites`.
    static void WireInto(MapGenerator& generator, const EffectArtSprites& sprites);
};
