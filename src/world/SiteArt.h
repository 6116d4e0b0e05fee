#pragma once
// The art of the map's roads, sites, cars and radiation areas at the map's scale, and the
// wiring of it into the generator and the scene controller. The pictures are the game's
// generated art (road tiles and cracks, places and their icons, cars, the radiation mark,
// food icons) registered again at the cell scale of CellArt (a hex 100 world units across),
// plus the hover bar's unit square painted here. Registering twice reuses the names.
//
// Sprite names start with "site". Pivots are the art's: the Location and CarObject
// templates set them.

class GameManager;
class MapGenerator;
class SpriteAtlas;

class SiteArt {
public:
    // World units across the hover bar's square.
    static constexpr float kBarSquareUnits = 1.0f;
    // World units across a site's information icon and a ripe farm's product.
    static constexpr float kInfoIconUnits = 28.0f;
    static constexpr float kFarmProductUnits = 40.0f;

    // Paints (once per atlas) and registers every picture.
    static void RegisterAll(SpriteAtlas& atlas);
    // Fills the generator's road, site, farm, camp, car and radiation art and the
    // controller's food icons from the atlas (entries the atlas lacks stay empty).
    static void WireInto(MapGenerator& generator, GameManager& manager, const SpriteAtlas& atlas);
};
