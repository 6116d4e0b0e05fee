#pragma once
// The places on the map, each a cluster of buildings standing on one hex (drawn over the
// paved road tile 0), seen from the front and above: walls face the viewer, roofs show above
// them. Plus the rocket of the launch site and a small information icon per kind.
//
// Tile sprites, 128 pixels per unit, kWidth x kHeight, pivot kPivot on the cell centre (the
// buildings rise above the hex's top corner). Sort them on the objects layer with the row.
//   "location_city_0" .. "location_city_4"   cities (five layouts)
//   "location_gasStation", "location_town", "location_researchStation",
//   "location_militaryBase", "location_nuclearPlant", "location_prison", "location_airport",
//   "location_industrial", "location_camp", "location_launchSite"
//   "location_farm_0" .. "location_farm_3"   a farm's fields from bare soil to ripe
// Launch site extras, 128 pixels per unit: "launch_rocket" (pivot at its base, stands at
// kRocketOffset from the cell centre, in world units), "launch_scaffold" (the installation
// works around it, same pivot and place), "launch_flame" (pivot at the nozzle: put it at the
// rocket's base).
// Information icons "location_icon_0" .. "location_icon_12", kIconSize square, pivot centre,
// indexed as the kinds' information icons: 0 city, 1 gas station, 2 town, 3 research
// station, 4 military base, 5 nuclear plant, 6 prison, 7 airport, 8 industrial complex,
// 9 encampment, 10 (unused: an empty banner), 11 farm, 12 launch site.

#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/NoSprites.h"
#include "platform/Sprite.h"

#include <array>

class SpriteAtlas;

struct LocationSprites {
    std::array<SpriteId, 5> cities{NoSprites<5>()};
    SpriteId gasStation = kNoSprite, town = kNoSprite, researchStation = kNoSprite, militaryBase = kNoSprite;
    SpriteId nuclearPlant = kNoSprite, prison = kNoSprite, airport = kNoSprite, industrial = kNoSprite;
    SpriteId camp = kNoSprite, launchSite = kNoSprite;
    std::array<SpriteId, 4> farm{NoSprites<4>()};     // by growth: 0 sown .. 3 ready
    SpriteId rocket = kNoSprite, rocketScaffold = kNoSprite, rocketFlame = kNoSprite;
    std::array<SpriteId, 13> icons{NoSprites<13>()};  // information icons by index (see above)
};

class LocationArt {
public:
    enum class Site {
        gasStation, town, researchStation, militaryBase, nuclearPlant, prison, airport, industrial, camp, launchSite
    };
    static constexpr int kWidth = 128;
    static constexpr int kHeight = 176;
    static constexpr Vec2 kPivot{0.5f, 64.0f / 176.0f};
    static constexpr int kCityLayouts = 5;
    static constexpr int kFarmStages = 4;
    static constexpr int kIconSize = 48;
    static constexpr int kIcons = 13;
    static constexpr Vec2 kRocketOffset{0.16f, 0.02f};
    static constexpr Vec2 kRocketPivot{0.5f, 0.06f};
    static constexpr Vec2 kFlamePivot{0.5f, 1.0f};

    static Image City(int layout);          // layouts wrap
    static Image SiteTile(Site site);
    static Image Farm(int stage);           // stages clamp to 0..3
    static Image Rocket();
    static Image RocketScaffold();
    static Image RocketFlame();
    static Image Icon(int index);           // indexes wrap

    static LocationSprites RegisterAll(SpriteAtlas& atlas);
};
