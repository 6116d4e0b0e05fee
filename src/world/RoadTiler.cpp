// PickRoadPiece, PickRoadEndPiece: first-match walks of the two rule tables; each rule's
// tile is looked up once, at compile time, in the road tiles' arm table.

#include "world/RoadTiler.h"

#include <array>

namespace {

using RoadTiles::Arms;
using RoadTiles::TileWithArms;

constexpr std::array<int, std::size(kRoadPieceRules)> kRulePieces = [] {
    std::array<int, std::size(kRoadPieceRules)> pieces{};
    for (std::size_t i = 0; i < pieces.size(); ++i) pieces[i] = TileWithArms(kRoadPieceRules[i]);
    return pieces;
}();

constexpr std::array<int, std::size(kRoadEndRules)> kEndPieces = [] {
    std::array<int, std::size(kRoadEndRules)> pieces{};
    for (std::size_t i = 0; i < pieces.size(); ++i)
        pieces[i] = TileWithArms(static_cast<Arms>(kRoadEndRules[i].roadNeighbour | kRoadEndRules[i].exit));
    return pieces;
}();

constexpr int kNoArmTile = TileWithArms(0);
constexpr int kStraightEW = TileWithArms(RoadArms("E W"));
constexpr int kStraightNWSE = TileWithArms(RoadArms("NW SE"));
constexpr int kStraightNESW = TileWithArms(RoadArms("NE SW"));

}  // namespace

int PickRoadPiece(Arms road, bool cellHasLocation)
{
    for (std::size_t i = 0; i < std::size(kRoadPieceRules); ++i)
        if ((road & kRoadPieceRules[i]) == kRoadPieceRules[i]) return kRulePieces[i];
    if (cellHasLocation) return kNoArmTile;
    // Left: one road neighbour, or two 60 degrees apart.
    if (road & RoadArms("E W")) return kStraightEW;
    if (road & RoadArms("NW SE")) return kStraightNWSE;
    if (road & RoadArms("NE SW")) return kStraightNESW;
    return kNoArmTile;
}

int PickRoadEndPiece(Arms road, Arms onMap)
{
    for (std::size_t i = 0; i < std::size(kRoadEndRules); ++i) {
        const RoadEndRule& rule = kRoadEndRules[i];
        if ((road & rule.roadNeighbour) && (onMap & rule.offMap) == 0) return kEndPieces[i];
    }
    return -1;
}
