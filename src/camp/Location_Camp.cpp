// Location: the encampment drawing and its defence
//   RefreshEncampmentBuildings       the built buildings on the camp drawing, then the defence
//     (comm tower)                   the story flag, once with its sound and the objectives
//   UpdateEncampmentDefense          wall sum and the badge
//   HasABuildingUnderConstruction, ThisBuildingRequiresElectricity

#include "camp/Location.h"

#include "interface/InterfaceSound.h"
#include "startup/GameManager.h"
#include "world/MapGenerator.h"

#include <algorithm>
#include <string>

namespace {

constexpr int Kind(BuildingKind k) { return static_cast<int>(k); }

// Camp drawing parts by child index.
constexpr int kHousesPart = 0;
constexpr int kWoodWallPart = 1;
constexpr int kSpikedWallPart = 2;
constexpr int kWireFencePart = 3;
constexpr int kWatchTowerPart = 4;
constexpr int kWaterTowerPart = 5;
constexpr int kSolarPanelPart = 6;
constexpr int kCommTowerPart = 7;

// Which part shows a built building (-1: none), and whether its second half shows too.
struct BuildingPart {
    int part;
    bool withSecondHalf;
};
constexpr BuildingPart kBuildingParts[kBuildingKindCount] = {
    {-1, false},                  // canwire
    {kWoodWallPart, true},        // woodwall
    {kSpikedWallPart, true},      // spikedwall
    {kHousesPart, false},         // woodhouse: the houses replace the tents
    {kWatchTowerPart, false},     // watchTower
    {kSolarPanelPart, false},     // solarpanel
    {kWaterTowerPart, false},     // watertower
    {kWireFencePart, true},       // wirefence
    {-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false}, {-1, false},
    {kCommTowerPart, false},      // commtower
    {-1, false},                  // fuelGenerator
};

constexpr int kDefenceWalls[] = {Kind(BuildingKind::woodwall), Kind(BuildingKind::spikedwall), Kind(BuildingKind::wirefence)};

// The badge hangs under the camp's hover bar, left of centre; world units from the cell.
constexpr Vec2 kBadgeCentre{-52.0f, -44.0f};
constexpr Vec2 kBadgeSize{64.0f, 24.0f};
constexpr Vec2 kBadgeIconCentre{-72.0f, -44.0f};
constexpr Vec2 kBadgeTextLeft{-60.0f, -44.0f};
constexpr float kBadgeTextSize = 15.0f;
constexpr Color kBadgeTextColor{0.93f, 0.91f, 0.84f, 1.0f};
constexpr Color kBadgePlateColor{0.07f, 0.07f, 0.06f, 0.78f};

}  // namespace

bool Location::HasABuildingUnderConstruction() const
{
    return std::any_of(isBuildingThisBuilding.begin(), isBuildingThisBuilding.end(), [](int mark) { return mark == 1; });
}

bool Location::ThisBuildingRequiresElectricity(int thisBuilding)
{
    return thisBuilding >= Kind(BuildingKind::electricfence) && thisBuilding <= Kind(BuildingKind::commtower);
}

void Location::RefreshEncampmentBuildings()
{
    const MapGenerator* map = generator;
    for (int b = 0; b < kBuildingKindCount; ++b) {
        if (!GetHasThisBuilding(b)) continue;
        const BuildingPart& look = kBuildingParts[b];
        if (look.part < 0) continue;
        Sprite& part = campObject.parts[look.part];
        Sprite& half = campObject.firstChild[look.part];
        if (b == Kind(BuildingKind::woodhouse)) {
            if (map) part.sprite = MapGenerator::SpriteOf(map->campHousesSprites, 1);
            continue;
        }
        part.visible = true;
        if (look.withSecondHalf) half.visible = true;
        if (!map) continue;
        if (b == Kind(BuildingKind::woodwall)) {
            // A wall beaten to 0 or below stands as a broken wall.
            const int look01 = GetCurrentBuildingCondition(b) <= 0 ? 1 : 0;
            part.sprite = MapGenerator::SpriteOf(map->woodWallPart1Sprites, look01);
            half.sprite = MapGenerator::SpriteOf(map->woodWallPart2Sprites, look01);
        } else {
            part.sprite = map->campPartSprites[look.part];
            if (look.withSecondHalf) half.sprite = map->campPartChildSprites[look.part];
        }
    }
    if (GetHasThisBuilding(Kind(BuildingKind::commtower)) && manager) {
        // The tower is news once: the flag is saved, so a loaded camp stays quiet too.
        if (!manager->hasBuildACommTOwer) {
            manager->hasBuildACommTOwer = true;
            if (manager->playInterfaceSound) manager->playInterfaceSound(InterfaceSound::notificationSound);
            manager->RefreshObjectivesPanel();
            manager->PressObjectiveButtonDisplay();
        } else {
            manager->RefreshObjectivesPanel();
        }
    }
    UpdateEncampmentDefense();
}

void Location::UpdateEncampmentDefense()
{
    int points = 0;
    bool anyWall = false;
    for (int wall : kDefenceWalls) {
        if (!GetHasThisBuilding(wall)) continue;
        anyWall = true;
        points += GetCurrentBuildingCondition(wall);
    }
    // Only the sum is floored: a wall below 0 still pulls the others down.
    currentDefensePoints = std::max(0, points);

    const Vec2 cell = campObject.parts[kHousesPart].transform.position;
    for (Sprite* s : {&InfoDefenseBar, &InfoDefenseIcon}) s->visible = anyWall;
    InfoDefenseText.active = anyWall;
    InfoDefenseText.text = std::to_string(currentDefensePoints);
    InfoDefenseBar.transform.position = cell + kBadgeCentre;
    InfoDefenseBar.transform.scale = kBadgeSize;
    InfoDefenseIcon.transform.position = cell + kBadgeIconCentre;
    InfoDefenseText.transform.position = cell + kBadgeTextLeft;
    InfoDefenseText.fontSize = kBadgeTextSize;
    InfoDefenseText.anchor = UiAlign::middleLeft;
    InfoDefenseText.transform.color = kBadgeTextColor;
    InfoDefenseBar.transform.color = kBadgePlateColor;
    InfoDefenseIcon.order = InfoDefenseBar.order + 1;   // the shield on its plate
    if (generator) {
        InfoDefenseBar.sprite = generator->locationInfoBarSprite;
        InfoDefenseIcon.sprite = generator->campDefenseIconSprite;
    }
}
