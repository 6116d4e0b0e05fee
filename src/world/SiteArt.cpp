// SiteArt
//   RegisterAll   the generated art at the cell scale under "site..." names, the bar square
//   WireInto      the names into the generator's and controller's art arrays
//
// Scale: the generated art is painted 128 pixels to a hex; the map's hex is 100 units, so
// every hex-sized picture registers at 1.28 pixels per unit.

#include "world/SiteArt.h"

#include "art/ArtGenerator.h"
#include "art/CampArt.h"
#include "art/EffectArt.h"
#include "platform/Image.h"
#include "art/ItemIconArt.h"
#include "art/LocationArt.h"
#include "art/RoadArt.h"
#include "art/RoadTiles.h"
#include "platform/SpriteAtlas.h"
#include "art/VehicleArt.h"
#include "startup/GameManager.h"
#include "world/CellArt.h"
#include "world/MapGenerator.h"

#include <string>

namespace {

constexpr float kHexPixelsPerUnit = ArtGenerator::kHexWidth / CellArt::kCellWorldWidth;
constexpr int kSquarePixels = 4;
constexpr float kDefenseIconUnits = 20.0f;   // world units across the camp's defence shield   // a solid middle survives the linear filter when stretched

// The five growth stages of a farm on the four field pictures: the two middle stages
// share the half-grown field.
constexpr int kFarmPictureOfStage[] = {0, 1, 2, 2, 3};
// Food picture k is the item icon with id 700 + k, so siteFood3 shows icon 703.
constexpr int kFoodIconFirstId = 700;
constexpr int kFoodIcons = 7;   // 700-706: entries 3-6 are a farm's products

// The order is shared: RegisterAll casts the index to VehicleArt::Condition, and WireInto reads
// entries 0, 1 and 2 into the good, damaged and wrecked lists. The words also become the end of
// each car's sprite name.
const char* const kModelConditions[] = {"good", "damaged", "wrecked"};

// Pairs an atlas name with the site painted under it. WireInto repeats these names as literals, so
// a renamed entry has to change there as well, or its lookup no longer finds the picture.
struct NamedSite {
    const char* name;
    LocationArt::Site site;
};
constexpr NamedSite kSites[] = {
    {"siteGasStation", LocationArt::Site::gasStation}, {"siteTown", LocationArt::Site::town},
    {"siteResearchStation", LocationArt::Site::researchStation}, {"siteMilitaryBase", LocationArt::Site::militaryBase},
    {"siteNuclearPlant", LocationArt::Site::nuclearPlant}, {"sitePrison", LocationArt::Site::prison},
    {"siteAirport", LocationArt::Site::airport}, {"siteIndustrial", LocationArt::Site::industrial},
    {"siteCamp", LocationArt::Site::camp}, {"siteLaunchSite", LocationArt::Site::launchSite},
};

// Takes the painter as a callable so that a picture is painted only when its name is still absent.
// A name already in the atlas keeps its first picture and scale, even if a later call passes
// others.
template <typename Paint>
void AddOnce(SpriteAtlas& atlas, const std::string& name, float pixelsPerUnit, Paint paint)
{
    if (atlas.Find(name) == kNoSprite) atlas.Add(name, paint(), pixelsPerUnit);
}

// Both methods build their numbered names here, which keeps registering and lookup in step: prefix
// "siteFarm" with 2 gives "siteFarm2".
std::string Numbered(const char* prefix, int k) { return prefix + std::to_string(k); }

}  // namespace

void SiteArt::RegisterAll(SpriteAtlas& atlas)
{
    // AllTiles paints the whole set in one call, so the first name stands for all of them and the
    // painting is skipped when it is found. The tile's index becomes its number in the name.
    if (atlas.Find("siteRoad0") == kNoSprite) {
        const std::vector<Image> tiles = RoadArt::AllTiles();
        for (int k = 0; k < static_cast<int>(tiles.size()); ++k) atlas.Add(Numbered("siteRoad", k), tiles[k], kHexPixelsPerUnit);
    }
    for (int v = 0; v < RoadArt::kCrackVariants; ++v)
        AddOnce(atlas, Numbered("siteCrack", v), kHexPixelsPerUnit, [v] { return RoadArt::Crack(v); });

    for (int i = 0; i < LocationArt::kCityLayouts; ++i)
        AddOnce(atlas, Numbered("siteCity", i), kHexPixelsPerUnit, [i] { return LocationArt::City(i); });
    // Capturing the entry by reference works because AddOnce calls the painter before it returns
    // and kSites outlives the loop.
    for (const NamedSite& s : kSites)
        AddOnce(atlas, s.name, kHexPixelsPerUnit, [&s] { return LocationArt::SiteTile(s.site); });
    for (int i = 0; i < LocationArt::kFarmStages; ++i)
        AddOnce(atlas, Numbered("siteFarm", i), kHexPixelsPerUnit, [i] { return LocationArt::Farm(i); });
    AddOnce(atlas, "siteRocket", kHexPixelsPerUnit, LocationArt::Rocket);
    // Dividing the pixel size by the wanted width makes the icon span kInfoIconUnits (28) world
    // units, whatever its resolution. The food icons below get their 40 units the same way.
    for (int i = 0; i < LocationArt::kIcons; ++i)
        AddOnce(atlas, Numbered("siteIcon", i), LocationArt::kIconSize / kInfoIconUnits,
                [i] { return LocationArt::Icon(i); });
    for (int k = 0; k < kFoodIcons; ++k)
        AddOnce(atlas, Numbered("siteFood", k), ItemIconArt::kSize / kFarmProductUnits,
                [k] { return ItemIconArt::Icon(kFoodIconFirstId + k); });

    // Each model gets three pictures, named by id and condition: id 0 gives siteCar0good,
    // siteCar0damaged and siteCar0wrecked.
    for (int id = 0; id < VehicleArt::kModels; ++id)
        for (int c = 0; c < 3; ++c)
            AddOnce(atlas, "siteCar" + std::to_string(id) + kModelConditions[c], kHexPixelsPerUnit,
                    [id, c] { return VehicleArt::Car(id, static_cast<VehicleArt::Condition>(c)); });

    CampArt::RegisterAll(atlas, kHexPixelsPerUnit, kDefenseIconUnits);

    AddOnce(atlas, "siteRadiation", kHexPixelsPerUnit, [] { return EffectArt::StillImage(EffectArt::Still::radiation); });

    // 4 pixels at 4 pixels per unit make a square exactly one world unit wide, so a scale applied
    // to it reads directly as a size in world units.
    AddOnce(atlas, "siteBarSquare", kSquarePixels / kBarSquareUnits, [] {
        Image square(kSquarePixels, kSquarePixels);
        for (int y = 0; y < kSquarePixels; ++y)
            for (int x = 0; x < kSquarePixels; ++x) square.Set(x, y, Rgba8{255, 255, 255, 255});
        return square;
    });
}

// Only looks names up and paints nothing, so RegisterAll has to run on the same atlas first. Lists
// filled by push_back are cleared beforehand; a second call therefore replaces the entries instead
// of doubling them.
void SiteArt::WireInto(MapGenerator& generator, GameManager& manager, const SpriteAtlas& atlas)
{
    generator.roadSprites.clear();
    // The tile number has to stay the list index, because road pieces are chosen by number. The
    // count comes from the tile table, not from what was registered, so a missing picture leaves
    // an empty entry and does not shift the later ones.
    for (int k = 0; k < RoadTiles::kTileCount; ++k) generator.roadSprites.push_back(atlas.Find(Numbered("siteRoad", k)));
    generator.cracksSprites.clear();
    for (int v = 0; v < RoadArt::kCrackVariants; ++v) generator.cracksSprites.push_back(atlas.Find(Numbered("siteCrack", v)));

    generator.citiesSprites.clear();
    for (int i = 0; i < LocationArt::kCityLayouts; ++i) generator.citiesSprites.push_back(atlas.Find(Numbered("siteCity", i)));
    generator.gasStationSprites = {atlas.Find("siteGasStation")};
    generator.townSprites = {atlas.Find("siteTown")};
    generator.researchCenterSprites = {atlas.Find("siteResearchStation")};
    generator.militaryBaseSprites = {atlas.Find("siteMilitaryBase")};
    generator.powerPlantSprites = {atlas.Find("siteNuclearPlant")};
    generator.prisonSprites = {atlas.Find("sitePrison")};
    generator.aiportSprites = {atlas.Find("siteAirport")};
    generator.industrialFactorySprites = {atlas.Find("siteIndustrial")};
    generator.launchSiteSprites = {atlas.Find("siteLaunchSite")};
    // The camp's houses: tents at first; a built wood house shows entry 1. The walls'
    // front halves are the drawing's parts, their back halves the parts' first children.
    generator.campHousesSprites = {atlas.Find("camp_tents"), atlas.Find("camp_houses")};
    generator.woodWallPart1Sprites = {atlas.Find("camp_woodWall_front_0"), atlas.Find("camp_woodWall_front_1")};
    // Keeps the order of the front list above, so that the same index gives the front and back
    // with the same picture number.
    generator.woodWallPart2Sprites = {atlas.Find("camp_woodWall_back_0"), atlas.Find("camp_woodWall_back_1")};
    // These slots are assigned in place by index. Slots 0 and 1 are not touched here, and only 2
    // and 3, the spiked wall and the wire fence, also receive a child picture for their back half.
    generator.campPartSprites[2] = atlas.Find("camp_spikedWall_front");
    generator.campPartChildSprites[2] = atlas.Find("camp_spikedWall_back");
    generator.campPartSprites[3] = atlas.Find("camp_wireFence_front");
    generator.campPartChildSprites[3] = atlas.Find("camp_wireFence_back");
    generator.campPartSprites[4] = atlas.Find("camp_watchTower");
    generator.campPartSprites[5] = atlas.Find("camp_waterTower");
    generator.campPartSprites[6] = atlas.Find("camp_solarPanel");
    generator.campPartSprites[7] = atlas.Find("camp_commTower");
    generator.campDefenseIconSprite = atlas.Find("camp_defenseIcon");
    generator.rocketSprite = atlas.Find("siteRocket");
    generator.locationSprites.clear();
    for (int i = 0; i < LocationArt::kIcons; ++i) generator.locationSprites.push_back(atlas.Find(Numbered("siteIcon", i)));
    generator.farmSprites.clear();
    // Gives one entry per growth stage, not per picture: the list becomes siteFarm0, 1, 2, 2, 3,
    // so a stage can index it directly.
    for (int picture : kFarmPictureOfStage) generator.farmSprites.push_back(atlas.Find(Numbered("siteFarm", picture)));
    generator.locationInfoBarSprite = atlas.Find("siteBarSquare");

    generator.carGoodSprites.clear();
    generator.carDamagedSprites.clear();
    generator.carWreckedSprites.clear();
    // The three lists grow together, so a model id is the same index in each, and changing a car's
    // condition means switching lists while keeping the index.
    for (int id = 0; id < VehicleArt::kModels; ++id) {
        const std::string model = "siteCar" + std::to_string(id);
        generator.carGoodSprites.push_back(atlas.Find(model + kModelConditions[0]));
        generator.carDamagedSprites.push_back(atlas.Find(model + kModelConditions[1]));
        generator.carWreckedSprites.push_back(atlas.Find(model + kModelConditions[2]));
    }
    generator.radiationAreaSprite = atlas.Find("siteRadiation");

    manager.consumablesSprites.clear();
    // Index k holds the icon of item 700 + k, so reordering this list would give foods each
    // other's pictures.
    for (int k = 0; k < kFoodIcons; ++k) manager.consumablesSprites.push_back(atlas.Find(Numbered("siteFood", k)));
}
