// PickRoadPiece, PickRoadEndPiece: first-match walks of the two rule tables.

#include "world/RoadTiles.h"

int PickRoadPiece(RoadDirections road, bool cellHasLocation)
{
    for (const RoadPieceRule& rule : kRoadPieceRules)
        if ((road & rule.road) == rule.road) return rule.piece;
    if (cellHasLocation) return kRoadPieceNone;
    // Left: one road neighbour, or two 60 degrees apart.
    if (road & Arms("E W")) return kRoadPieceStraightEW;
    if (road & Arms("NW SE")) return kRoadPieceStraightNWSE;
    if (road & Arms("NE SW")) return kRoadPieceStraightNESW;
    return kRoadPieceNone;
}

int PickRoadEndPiece(RoadDirections road, RoadDirections onMap)
{
    for (const RoadEndRule& rule : kRoadEndRules)
        if ((road & rule.roadNeighbour) && (onMap & rule.offMap) == 0) return rule.piece;
    return -1;
}
