// MapGenerator: construction, cell lookups, the lists' factories, the pool of group
// objects, job clearing and the grid overlay toggle.

#include "world/MapGenerator.h"

#include "camp/CarObject.h"
#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "interface/TextOnCharacterScript.h"
#include "platform/RoutineRunner.h"
#include "world/WalkableCell.h"

namespace {

// A new group object waits off the map until its creator places it.
constexpr Vec2 kOffMapPosition{-2000.0f, 0.0f};

}  // namespace

MapGenerator::MapGenerator(RandomSource& random_, RoutineRunner& routines_, TweenService& tweens_)
    : random(random_), routines(routines_), tweens(tweens_)
{
}

MapGenerator::~MapGenerator()
{
    // Sight passes, noise rings and every cell's pulse and cloud fade run under the
    // generator's name: one pass stops them all before the cells and lists are freed.
    routines.StopAllOf(this);
}

SpriteId MapGenerator::SpriteOf(const std::vector<SpriteId>& sprites, int index)
{
    if (index < 0 || index >= static_cast<int>(sprites.size())) return kNoSprite;
    return sprites[static_cast<std::size_t>(index)];
}

WalkableCell* MapGenerator::CellAt(HexPoint point) const
{
    if (!grid) return nullptr;
    return CellNumber(grid->IndexOf(point));
}

WalkableCell* MapGenerator::CellNumber(int numberInGrid) const
{
    if (numberInGrid < 0 || numberInGrid >= CellCount()) return nullptr;
    return cells[static_cast<std::size_t>(numberInGrid)].get();
}

Location& MapGenerator::AddLocation()
{
    auto location = std::make_unique<Location>();
    location->manager = manager;
    location->generator = this;
    listOfLocations.push_back(std::move(location));
    return *listOfLocations.back();
}

CarObject& MapGenerator::AddCar()
{
    auto car = std::make_unique<CarObject>();
    car->generator = this;
    listOfUsableCars.push_back(std::move(car));
    return *listOfUsableCars.back();
}

CharacterObject& MapGenerator::CreateCharacterGroupOrReUseAndReturn()
{
    for (auto& group : listOfCharacterGroups) {
        if (group->isCharacterGroupActive) continue;
        group->isCharacterGroupActive = true;
        group->ResetCharacterSpritesAndValues();
        return *group;
    }
    auto group = std::make_unique<CharacterObject>(*this, manager);
    group->figure.position = kOffMapPosition;
    group->isCharacterGroupActive = true;
    group->ResetCharacterSpritesAndValues();
    listOfCharacterGroups.push_back(std::move(group));
    return *listOfCharacterGroups.back();
}

void MapGenerator::RemoveAnyCharacterJob(CharacterObject& group)
{
    group.isChoppingWood = false;
    group.isSearchingLoot = false;
    for (CharacterStats& member : group.listOfCharacters) {
        member.typeOfLocationExploring = -1;
        member.indexOfCurrentLocation = -1;
        member.currentLocationZoneExploring = -1;
        member.currentBuildingWorking = -1;
        member.currentJob = CharacterStats::Job::none;
    }
}

void MapGenerator::SetGridOnTerrain(bool show)
{
    gridShown = show;
    for (auto& cell : cells) cell->grid.visible = show;
}
