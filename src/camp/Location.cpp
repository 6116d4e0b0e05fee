// Location
//   creation       defaults, drawing layers
//   kinds, names   SetCity ... SetLaunchSite, SetTypeOfLocation, SetLocationName, NameKeyOf
//   buildings      array accessors, water tower test, sight bonus
//   sight, hover   SetInSight / SetOutOfSight, the information bar, PlaceOnCell

#include "camp/Location.h"

#include "art/LocationArt.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "startup/GameManager.h"
#include "world/MapGenerator.h"
#include "world/WalkableCell.h"

#include <algorithm>
#include <iterator>

namespace {

// Shared range check of the building accessors: an index outside the table reads as false or 0,
// and writing to it does nothing.
bool IsBuildingIndex(int index) { return index >= 0 && index < kBuildingKindCount; }

constexpr int kWaterTowerWorkingCondition = 50;
constexpr int kCitySpriteCount = 5;

// Name keys and information icons by kind; the encampments (10, 11) show campName and
// icon 9 instead. Icon 10 is unused.
struct KindLook {
    LocationKind kind;
    // An empty key makes SetLocationName leave the name of a kind other than a camp as it was.
    const char* nameKey;
    // A negative value means no icon, and the information bar then keeps its last icon and text.
    int infoIcon;
};
// The position of a row is the number of its kind, which lets LookOf index the table directly. A
// new kind must be added here at its own place.
constexpr KindLook kKindLooks[] = {
//    kind                              name key            icon
    { LocationKind::none,               "",                 -1 },
    { LocationKind::city,               "city",              0 },
    { LocationKind::gasStation,         "gas",               1 },
    { LocationKind::town,               "town",              2 },
    { LocationKind::researchStation,    "researchStation",   3 },
    { LocationKind::militaryBase,       "militaryBase",      4 },
    { LocationKind::nuclearPlant,       "nuclearPlant",      5 },
    { LocationKind::prison,             "prison",            6 },
    { LocationKind::airport,            "airport",           7 },
    { LocationKind::industrialComplex,  "industrial",        8 },
    { LocationKind::playerEncampment,   "",                  9 },
    { LocationKind::npcEncampment,      "",                  9 },
    { LocationKind::farm,               "farm",             11 },
    { LocationKind::launchSite,         "launchSite",       12 },
};
static_assert(std::size(kKindLooks) == 14);
// Runs at compile time, so a row out of order stops the build instead of giving a site the wrong
// name and icon.
consteval bool KindLooksFollowKindOrder()
{
    for (int i = 0; i < static_cast<int>(std::size(kKindLooks)); ++i)
        if (static_cast<int>(kKindLooks[i].kind) != i) return false;
    return true;
}
static_assert(KindLooksFollowKindOrder());

// Gives null for a number outside the table, so callers must test the result before they read it.
const KindLook* LookOf(int kind)
{
    if (kind < 0 || kind >= static_cast<int>(std::size(kKindLooks))) return nullptr;
    return &kKindLooks[kind];
}

bool IsCampKind(int kind)
{
    return kind == static_cast<int>(LocationKind::playerEncampment) ||
           kind == static_cast<int>(LocationKind::npcEncampment);
}

// Sorting of the camp parts over the cell's row order: part, its own order, its first
// child's (0: none).
struct CampPartOrder {
    int part, overRow, childOverRow;
};
// The values are added to the layer order of the cell. On a cell with order 200, part 1 gets 213
// and its first child 207, which puts the child behind its part.
constexpr CampPartOrder kCampPartOrders[] = {
    {0, 10, 0}, {1, 13, 7}, {2, 15, 5}, {3, 14, 6}, {4, 9, 0}, {5, 9, 0}, {6, 11, 0}, {7, 12, 0},
};
static_assert(std::size(kCampPartOrders) == 8);

// --- Drawing layout, world units from the cell centre (a cell is 100 across) ---
constexpr int kCampHousesPart = 0;
// Added to the cell's order for the site picture. The farm uses the same offset, and the rocket
// comes one above the picture.
constexpr int kTileOverRow = 5;
// The rocket stands a little right of the launch site's centre (a hex is 100 units).
constexpr Vec2 kRocketOffset{LocationArt::kRocketOffset.x * 100.0f, LocationArt::kRocketOffset.y * 100.0f};
constexpr Vec2 kFarmProductOffset{0.0f, 14.0f};
constexpr int kRocketOverTile = 1;
constexpr int kFarmOverRow = 5;
// The bar's pieces are one white unit square scaled to size; the icon keeps its art size.
constexpr Vec2 kInfoBarCentre{0.0f, 74.0f};
constexpr Vec2 kInfoBarSize{176.0f, 40.0f};
constexpr Vec2 kInfoIconCentre{-68.0f, 74.0f};
constexpr Vec2 kInfoTextLeft{-48.0f, 80.0f};
constexpr float kInfoTextSize = 15.0f;
// The left end of the bar, not its centre; the background and the fill share this point.
constexpr Vec2 kExploredBarLeft{-48.0f, 63.0f};
// The width stands for a fully searched site. At 25 percent the fill is 124 * 25 / 100 = 31 units
// wide.
constexpr Vec2 kExploredBarSize{124.0f, 5.0f};
constexpr Color kInfoBarColor{0.07f, 0.07f, 0.06f, 0.78f};
constexpr Color kExploredBackColor{0.30f, 0.30f, 0.27f, 1.0f};
constexpr Color kExploredFillColor = Color::Rgb8(222, 184, 84);
constexpr Color kInfoTextColor = Color::Rgb8(236, 230, 210);
// Info bars draw above the fog (they only show over revealed sites), the icon and the
// bar fill above the background.
constexpr int kInfoBarOrder = 0;
constexpr int kInfoIconOrder = 1;
constexpr int kExploredBackOrder = 1;
constexpr int kExploredFillOrder = 2;

// The first picture of one of the map's site arrays; none without a map.
SpriteId FirstOf(const MapGenerator* generator, std::vector<SpriteId> MapGenerator::*sprites)
{
    // The pointer to member chooses which of the map's arrays to read, so the simple site setters
    // can share this one lookup.
    return generator ? MapGenerator::SpriteOf(generator->*sprites, 0) : kNoSprite;
}

}  // namespace

Location::Location()
{
    // A building is finished at full condition, so the current condition starts at the
    // maximum too.
    for (int i = 0; i < kBuildingKindCount; ++i) {
        // The values are copied from the building table into the location's own arrays, so damage
        // to one site leaves the others and the table unchanged.
        buildingCondition[i] = BuildingRowOf(i).condition;
        buildingCurrentCondition[i] = BuildingRowOf(i).condition;
        timesToFinishBuilding[i] = BuildingRowOf(i).work;
    }
    // The site pictures start hidden, and the setter for the site's kind turns on the ones it
    // needs.
    for (Sprite* s : {&tileObject, &rocket, &farm, &farmNoWater, &farmProduct}) {
        s->layer = SortingLayer::objects;
        s->visible = false;
    }
    // The site pictures stand on their cell with the buildings rising above it.
    for (Sprite* s : {&tileObject, &farm}) s->pivot = LocationArt::kPivot;
    rocket.pivot = LocationArt::kRocketPivot;
    farmNoWater.pivot = LocationArt::kPivot;
    for (Sprite& part : campObject.parts) {
        part.layer = SortingLayer::objects;
        part.visible = false;
        part.pivot = LocationArt::kPivot;
    }
    for (Sprite& child : campObject.firstChild) {
        child.layer = SortingLayer::objects;
        child.visible = false;
        child.pivot = LocationArt::kPivot;
    }
    // The houses are the camp's base, shown whenever the camp is; the other parts appear
    // with their buildings.
    campObject.parts[kCampHousesPart].visible = true;
    for (Sprite* s : {&InfoBar, &InfoIcon, &InfoExploredBack, &InfoExploredFill, &InfoDefenseBar, &InfoDefenseIcon}) {
        s->layer = SortingLayer::overlay;
        s->visible = false;
    }
    InfoBar.order = kInfoBarOrder;
    InfoBar.transform.color = kInfoBarColor;
    InfoIcon.order = kInfoIconOrder;
    InfoExploredBack.order = kExploredBackOrder;
    InfoExploredBack.transform.color = kExploredBackColor;
    // The pivot at the middle of the left edge makes a change of width move just the right end, so
    // the fill grows from left to right over the background.
    InfoExploredBack.pivot = {0.0f, 0.5f};
    InfoExploredFill.order = kExploredFillOrder;
    InfoExploredFill.transform.color = kExploredFillColor;
    InfoExploredFill.pivot = {0.0f, 0.5f};
    for (WorldText* t : {&InfoText, &InfoDefenseText}) {
        t->active = false;
        t->layer = SortingLayer::overlay;
    }
    InfoText.fontSize = kInfoTextSize;
    InfoText.anchor = UiAlign::middleLeft;
    InfoText.transform.color = kInfoTextColor;
}

// --- Kinds and names ---

const char* Location::NameKeyOf(int kind)
{
    // An unknown kind gives an empty string, the same as a kind without a key, so the result can
    // be used without a null test.
    const KindLook* look = LookOf(kind);
    return look ? look->nameKey : "";
}

// Without a manager the key itself is the text, so a location can be named before it is connected
// to one.
std::string Location::Localized(const char* key) const
{
    return manager ? manager->Localized(key) : std::string(key);
}

// Shared by the sites that are a single picture. The kind must be stored before SetLocationName is
// called, because the name is chosen from typeOfTile.
void Location::SetSiteKind(LocationKind kind, SpriteId sprite)
{
    typeOfTile = static_cast<int>(kind);
    tileObject.visible = true;
    tileObject.sprite = sprite;
    campObject.shown = false;
    SetLocationName();
}

void Location::SetCity()
{
    // The picture is drawn even without art, so the random sequence stays the same.
    const int variant = generator ? generator->random.Range(0, kCitySpriteCount) : 0;
    SetSiteKind(LocationKind::city, generator ? MapGenerator::SpriteOf(generator->citiesSprites, variant) : kNoSprite);
}

void Location::SetGasStation() { SetSiteKind(LocationKind::gasStation, FirstOf(generator, &MapGenerator::gasStationSprites)); }
void Location::SetTown() { SetSiteKind(LocationKind::town, FirstOf(generator, &MapGenerator::townSprites)); }
void Location::SetResearchCenter()
{
    SetSiteKind(LocationKind::researchStation, FirstOf(generator, &MapGenerator::researchCenterSprites));
}
void Location::SetMilitaryBase()
{
    SetSiteKind(LocationKind::militaryBase, FirstOf(generator, &MapGenerator::militaryBaseSprites));
}
void Location::SetNuclearPowerPlant()
{
    SetSiteKind(LocationKind::nuclearPlant, FirstOf(generator, &MapGenerator::powerPlantSprites));
}
void Location::SetPrison() { SetSiteKind(LocationKind::prison, FirstOf(generator, &MapGenerator::prisonSprites)); }
void Location::SetAirport() { SetSiteKind(LocationKind::airport, FirstOf(generator, &MapGenerator::aiportSprites)); }
void Location::SetIndustrialComplex()
{
    SetSiteKind(LocationKind::industrialComplex, FirstOf(generator, &MapGenerator::industrialFactorySprites));
}

void Location::SetPlayerEncampment()
{
    typeOfTile = static_cast<int>(LocationKind::playerEncampment);
    // Without a map or a cell the order counts as 0 and the parts get their bare offsets.
    const WalkableCell* cell = generator ? generator->CellAt(myPoint) : nullptr;
    const int cellOrder = cell ? cell->myLayerOrder : 0;
    // The default is given to a nameless camp only, so calling this again keeps a name the player
    // has chosen.
    if (campName.empty()) campName = Localized("campSurvivor");
    tileObject.visible = false;
    campObject.shown = true;
    // The whole camp is sorted from the cell's order here. PlaceOnCell moves the parts but leaves
    // their order alone, so this has to run once the camp's cell is known.
    for (const CampPartOrder& row : kCampPartOrders) {
        campObject.parts[row.part].order = cellOrder + row.overRow;
        // A part without a child has 0 in the table, and its child's order is left untouched.
        if (row.childOverRow > 0) campObject.firstChild[row.part].order = cellOrder + row.childOverRow;
    }
    Sprite& houses = campObject.parts[kCampHousesPart];
    // A picture already set is kept, so a repeated call does not change the houses back to the
    // first one.
    if (houses.sprite == kNoSprite && generator) houses.sprite = MapGenerator::SpriteOf(generator->campHousesSprites, 0);
    RefreshEncampmentBuildings();
}

// Shows the farm through its own sprite and leaves the site picture alone. RefreshFarm comes last,
// after the kind and the visibility are set.
void Location::SetPlayerFarm()
{
    typeOfTile = static_cast<int>(LocationKind::farm);
    farm.visible = true;
    SetLocationName();
    RefreshFarm();
}

void Location::SetLaunchSite()
{
    typeOfTile = static_cast<int>(LocationKind::launchSite);
    tileObject.visible = true;
    rocket.visible = true;
    // Derived from the site picture's order. PlaceOnCell changes that order and so works out the
    // rocket's again.
    rocket.order = tileObject.order + kRocketOverTile;
    campObject.shown = false;
    tileObject.sprite = FirstOf(generator, &MapGenerator::launchSiteSprites);
    if (generator) rocket.sprite = generator->rocketSprite;
    SetLocationName();
    // The map keeps a pointer to this member, so the location must stay at the same address for as
    // long as the map uses it.
    if (generator) generator->Rocket = &rocket;
}

// Brings the look of the site in line with the stored kind by calling its setter. A city draws its
// picture from the random sequence again on each call, so an extra call shifts the numbers that
// follow.
void Location::SetTypeOfLocation()
{
    switch (static_cast<LocationKind>(typeOfTile)) {
    case LocationKind::city: SetCity(); break;
    case LocationKind::gasStation: SetGasStation(); break;
    case LocationKind::town: SetTown(); break;
    case LocationKind::researchStation: SetResearchCenter(); break;
    case LocationKind::militaryBase: SetMilitaryBase(); break;
    case LocationKind::nuclearPlant: SetNuclearPowerPlant(); break;
    case LocationKind::prison: SetPrison(); break;
    case LocationKind::airport: SetAirport(); break;
    case LocationKind::industrialComplex: SetIndustrialComplex(); break;
    case LocationKind::playerEncampment: SetPlayerEncampment(); break;
    case LocationKind::farm: SetPlayerFarm(); break;
    case LocationKind::launchSite: SetLaunchSite(); break;
    // These two kinds have no setter and are left as they are, without the warning that an unknown
    // number gets.
    case LocationKind::none:
    case LocationKind::npcEncampment: break;
    default: LogWarning("Location::SetTypeOfLocation: unknown kind " + std::to_string(typeOfTile)); break;
    }
}

void Location::SetLocationName()
{
    // Camps are named by the player, so their name is copied as it stands and not looked up as a
    // key.
    if (IsCampKind(typeOfTile)) {
        locationName = campName;
        return;
    }
    const KindLook* look = LookOf(typeOfTile);
    // With no kind, or an unknown one, the earlier name stays.
    if (!look || look->nameKey[0] == '\0') return;
    locationName = Localized(look->nameKey);
}

// --- Buildings ---

bool Location::GetHasThisBuilding(int indexToGet) const
{
    return IsBuildingIndex(indexToGet) && hasThisBuilding[indexToGet];
}

void Location::SetHasThisBuilding(int indexToGet, bool value)
{
    if (IsBuildingIndex(indexToGet)) hasThisBuilding[indexToGet] = value;
}

int Location::GetCurrentBuildingCondition(int indexToGet) const
{
    return IsBuildingIndex(indexToGet) ? buildingCurrentCondition[indexToGet] : 0;
}

int Location::GetBuildingCondition(int indexToGet) const
{
    return IsBuildingIndex(indexToGet) ? buildingCondition[indexToGet] : 0;
}

// Despite its name this subtracts: the second argument is damage, and a negative one repairs. The
// result stays between 0 and the full condition. With 60 of 100 left, damage of 80 gives 0 and
// damage of -50 gives 100.
void Location::SetCurrentBuildingCondition(int indexToGet, int damageToTake)
{
    if (!IsBuildingIndex(indexToGet)) return;
    const int value = buildingCurrentCondition[indexToGet] - damageToTake;
    buildingCurrentCondition[indexToGet] = std::clamp(value, 0, buildingCondition[indexToGet]);
}

bool Location::HasWaterTowerInConditions() const
{
    // The current condition decides: a damaged tower stops watering farms.
    const int tower = static_cast<int>(BuildingKind::watertower);
    // At a condition of exactly 50 the tower still works; at 49 it does not.
    return GetHasThisBuilding(tower) && GetCurrentBuildingCondition(tower) >= kWaterTowerWorkingCondition;
}

// Counts one for each of the three buildings the location has, so the result runs from 0 to 3.
// Their condition plays no part. The sum is also stored in currentLineOfSigh, which is why the
// method is not const.
int Location::GetLineOfSightBonus()
{
    int bonus = 0;
    for (BuildingKind kind : {BuildingKind::canwire, BuildingKind::watchTower, BuildingKind::motionsensor})
        if (GetHasThisBuilding(static_cast<int>(kind))) ++bonus;
    currentLineOfSigh = bonus;
    return bonus;
}

// --- Sight and hover ---

void Location::SetInSight()
{
    // White takes away the tint that SetOutOfSight gave.
    tileObject.transform.color = Color::White();
    if (IsLaunchSite()) rocket.transform.color = Color::White();
}

void Location::SetOutOfSight()
{
    // Without a map the tint falls back to the generator's default value. Camp parts and farm
    // sprites are not tinted here.
    const Color tint = generator ? generator->outOfSightValue : MapGenerator::kDefaultOutOfSightValue;
    tileObject.transform.color = tint;
    if (IsLaunchSite()) rocket.transform.color = tint;
}

// Shows the bar and fills it for the current kind. The pieces are made visible before the kind is
// looked up, so a site without a kind still gets its bar, with the icon and text it had before.
void Location::SetLocationUIinformation()
{
    InfoBar.visible = true;
    InfoIcon.visible = true;
    InfoText.active = true;
    InfoExploredBack.visible = true;
    InfoExploredFill.visible = true;
    // The searched share, growing from the bar's left end; a camp or farm is never
    // searched and shows an empty bar.
    InfoExploredFill.transform.scale.x = kExploredBarSize.x * std::clamp(locationAreaExplored, 0.0f, 100.0f) / 100.0f;
    const KindLook* look = LookOf(typeOfTile);
    if (!look || look->infoIcon < 0) return;   // no kind: shown as it was
    InfoIcon.sprite = generator ? MapGenerator::SpriteOf(generator->locationSprites, look->infoIcon) : kNoSprite;
    // A camp's name is read from campName itself, so a rename shows at the next hover even if
    // locationName has not been set again.
    InfoText.text = IsCampKind(typeOfTile) ? campName : Localized(look->nameKey);
}

// Hides the same five pieces that the hover showed. Their contents stay and are filled in again by
// the next hover.
void Location::SetLocationUIinformationOut()
{
    InfoBar.visible = false;
    InfoIcon.visible = false;
    InfoText.active = false;
    InfoExploredBack.visible = false;
    InfoExploredFill.visible = false;
}

// Puts every picture of the site on its cell, shown or not, so that a later change of kind needs
// no second placement.
void Location::PlaceOnCell(Vec2 cellPosition, int cellLayerOrder)
{
    for (Sprite* s : {&tileObject, &farm, &farmNoWater}) s->transform.position = cellPosition;
    rocket.transform.position = cellPosition + kRocketOffset;
    farmProduct.transform.position = cellPosition + kFarmProductOffset;
    for (Sprite& part : campObject.parts) part.transform.position = cellPosition;
    for (Sprite& child : campObject.firstChild) child.transform.position = cellPosition;
    // On a cell with order 200 the site picture and the farm get 205, and the rocket, the dry farm
    // and the farm product get 206.
    tileObject.order = cellLayerOrder + kTileOverRow;
    // Must follow the line above, because it builds on the order just given to the site picture.
    rocket.order = tileObject.order + kRocketOverTile;
    farm.order = cellLayerOrder + kFarmOverRow;
    farmNoWater.order = farm.order + 1;
    farmProduct.order = farm.order + 1;

    // One sprite serves the bar and both parts of the explored strip; size and colour tell them
    // apart. Without a map they have no picture.
    const SpriteId bar = generator ? generator->locationInfoBarSprite : kNoSprite;
    InfoBar.sprite = bar;
    InfoBar.transform.position = cellPosition + kInfoBarCentre;
    InfoBar.transform.scale = kInfoBarSize;
    InfoIcon.transform.position = cellPosition + kInfoIconCentre;
    InfoIcon.transform.scale = {1.0f, 1.0f};
    InfoText.transform.position = cellPosition + kInfoTextLeft;
    for (Sprite* s : {&InfoExploredBack, &InfoExploredFill}) {
        s->sprite = bar;
        s->transform.position = cellPosition + kExploredBarLeft;
        // Sets the fill to its full width too. The next hover narrows it to the searched share.
        s->transform.scale = kExploredBarSize;
    }
}
