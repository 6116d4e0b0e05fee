// What the player builds on the world map, on the selected group's cell
//   GenerateCamp()   the player's encampment
//   GenerateFarm()   a farm
//   SetBuildRoad()   a road cell, then every road redrawn without clearing
// Each ends by refreshing the group for what now stands under it: in its new encampment
// the figure goes inside (hidden), on a farm or road it stays out.
//
// The build action has checked the cell and paid before it calls; these test nothing
// beyond having a selected group on the map.

#include "world/MapGenerator.h"

#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "platform/Log.h"
#include "startup/GameManager.h"
#include "world/WalkableCell.h"

namespace {

void PlayBuildingComplete(GameManager* manager)
{
    if (manager && manager->playInterfaceSound) manager->playInterfaceSound(InterfaceSound::buildingCompleteSound);
}

}  // namespace

Location* MapGenerator::FoundLocationUnderSelectedGroup()
{
    WalkableCell* cell = selectedCharacterGroup ? CellAt(selectedCharacterGroup->myPoint) : nullptr;
    if (!cell) {
        LogError("MapGenerator: a build on the map needs a selected group on the map");
        return nullptr;
    }
    PlayBuildingComplete(manager);
    // The cell keeps its terrain and road: a camp on a road stays on the road network.
    cell->HasLocation = true;
    Location& location = AddLocation();
    location.myPoint = cell->myPoint;
    location.numberInGrid = cell->numberInGrid;
    location.PlaceOnCell(cell->position, cell->myLayerOrder);
    return &location;
}

void MapGenerator::GenerateCamp()
{
    Location* camp = FoundLocationUnderSelectedGroup();
    if (!camp) return;
    camp->SetPlayerEncampment();
    camp->currentDefensePoints = 0;
    selectedCharacterGroup->UpdateCharacterAfterMove();
}

void MapGenerator::GenerateFarm()
{
    Location* farm = FoundLocationUnderSelectedGroup();
    if (!farm) return;
    farm->SetPlayerFarm();
    selectedCharacterGroup->UpdateCharacterAfterMove();
}

void MapGenerator::SetBuildRoad()
{
    WalkableCell* cell = selectedCharacterGroup ? CellAt(selectedCharacterGroup->myPoint) : nullptr;
    if (!cell) {
        LogError("MapGenerator::SetBuildRoad: a road needs a selected group on the map");
        return;
    }
    PlayBuildingComplete(manager);
    cell->ResetValues();
    cell->road.visible = true;
    cell->IsRoad = true;
    listOfRoads.push_back(cell);   // again when it already was a road
    SetRoadTiles(false);
    selectedCharacterGroup->UpdateCharacterAfterMove();
}
