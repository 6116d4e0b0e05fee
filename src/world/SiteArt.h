#pragma once
// The art of the map's sites that the scene wires into the generator: the hover bar's
// unit square (painted here) and the pictures other art registers in the atlas by name
// (road pieces, cracks, site tiles and icons, cars, the radiation marker), looked up when
// present. A name the atlas lacks leaves its entry empty: that thing draws nothing.

class MapGenerator;
class SpriteAtlas;

class SiteArt {
public:
    // Paints (once per atlas) and registers the unit square "siteBarSquare", a white
    // square one world unit across that the hover bar scales and tints.
    static void RegisterAll(SpriteAtlas& atlas);
    // Fills the generator's site, road and car art from the atlas.
    static void WireInto(MapGenerator& generator, const SpriteAtlas& atlas);
};
