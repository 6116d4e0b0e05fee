// Road auto-tiler
//   SetRoadTiles(firstTime)
//     per cell of listOfRoads, in order (a cell listed twice is drawn twice):
//       a location on it      piece 0, nothing else
//       firstTime             roadside clearing, 1 in 2 per plain neighbour
//       crack                 1 in 6, a random one of three
//       GetRoadSpriteAccording(p), then WalkableCell::SetRoad
//     SetEndRoadTiles()       a second crack roll and the off-the-edge piece per border end
//
// The rule tables are in RoadTiler.h. A redraw rolls the cracks again and never hides
// one, so each road the player builds can add cracks anywhere on the network.

#include "world/MapGenerator.h"

#include "platform/Random.h"
#include "world/RoadTiler.h"
#include "world/WalkableCell.h"

namespace {

constexpr int kCrackChanceOneIn = 6;
constexpr int kCrackSpriteCount = 3;
constexpr int kClearingChanceOneIn = 2;

}  // namespace

std::uint8_t MapGenerator::RoadNeighboursOf(HexPoint point, std::uint8_t* onMap) const
{
    RoadTiles::Arms road = 0;
    RoadTiles::Arms exists = 0;
    for (int d = 0; d < 6; ++d) {
        const WalkableCell* cell = CellAt(point + kHexDirections[static_cast<std::size_t>(d)]);
        if (!cell) continue;
        exists = static_cast<RoadTiles::Arms>(exists | (1u << d));
        if (cell->IsRoad) road = static_cast<RoadTiles::Arms>(road | (1u << d));
    }
    if (onMap) *onMap = exists;
    return road;
}

int MapGenerator::GetRoadPieceAccording(HexPoint roadPoint) const
{
    const WalkableCell* cell = CellAt(roadPoint);
    return PickRoadPiece(RoadNeighboursOf(roadPoint), cell && cell->HasLocation);
}

SpriteId MapGenerator::GetRoadSpriteAccording(HexPoint roadPoint) const
{
    return SpriteOf(roadSprites, GetRoadPieceAccording(roadPoint));
}

void MapGenerator::RollRoadCrack(WalkableCell& cell)
{
    if (random.Range(0, kCrackChanceOneIn) != 0) return;
    cell.roadCrack.visible = true;
    cell.roadCrack.sprite = SpriteOf(cracksSprites, random.Range(0, kCrackSpriteCount));
}

void MapGenerator::SetRoadTiles(bool firstTime)
{
    // Copied first: the pass changes cells, never the list, but keep it a plain walk.
    const std::vector<WalkableCell*> roads = listOfRoads;
    for (WalkableCell* cell : roads) {
        const HexPoint p = cell->myPoint;
        if (HasAnyLocation(p)) {
            cell->road.sprite = SpriteOf(roadSprites, 0);
            continue;
        }
        if (firstTime) {
            for (int d : kRoadsideClearingOrder) {
                WalkableCell* side = CellAt(p + kHexDirections[static_cast<std::size_t>(d)]);
                if (!side || side->IsRoadEnd || side->IsRoad) continue;
                if (random.Range(0, kClearingChanceOneIn) == 0) side->ResetValues();
            }
        }
        RollRoadCrack(*cell);
        cell->road.sprite = GetRoadSpriteAccording(p);
        cell->SetRoad();
    }
    SetEndRoadTiles();
}

void MapGenerator::SetEndRoadTiles()
{
    const std::vector<WalkableCell*> ends = listOfRoadsEnds;
    for (WalkableCell* cell : ends) {
        RollRoadCrack(*cell);
        RoadTiles::Arms onMap = 0;
        const RoadTiles::Arms road = RoadNeighboursOf(cell->myPoint, &onMap);
        const int piece = PickRoadEndPiece(road, onMap);
        if (piece >= 0) cell->road.sprite = SpriteOf(roadSprites, piece);
    }
}
