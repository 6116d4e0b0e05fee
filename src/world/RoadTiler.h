#pragma once
// Which road piece a road cell shows, from which of its six neighbours are road and which
// lie off the map: the tiler's first-match rules, as data. The pieces are the road tiles
// of art/RoadTiles.h, whose table gives each tile's arms; a rule names directions and
// its piece is the tile with those arms.
//
// Masks have bit d set for the neighbour at kHexDirections[d]: 0 E, 1 NE, 2 NW, 3 W, 4 SW,
// 5 SE (the tiles' own numbering).

#include "art/RoadTiles.h"

#include <bit>
#include <cstddef>
#include <iterator>

// The mask of a space-separated list of direction names ("E NE SW"). An unknown name is a
// compile error where a table is built.
consteval RoadTiles::Arms RoadArms(const char* names)
{
    constexpr const char* kNames[] = {"E", "NE", "NW", "W", "SW", "SE"};
    RoadTiles::Arms mask = 0;
    const char* at = names;
    while (*at) {
        if (*at == ' ') {
            ++at;
            continue;
        }
        const char* end = at;
        while (*end && *end != ' ') ++end;
        int found = -1;
        for (int d = 0; d < RoadTiles::kDirectionCount; ++d) {
            const char* n = kNames[d];
            const char* c = at;
            while (c != end && *n && *c == *n) ++c, ++n;
            if (c == end && !*n) found = d;
        }
        if (found < 0) throw "unknown direction name";
        mask = static_cast<RoadTiles::Arms>(mask | (1u << found));
        at = end;
    }
    return mask;
}

// The rules, tried in order: a rule holds when all its directions are road neighbours (the
// others are not looked at) and gives the tile with exactly those arms. Every set of three
// to six directions, largest first, then the pairs 120 and 180 degrees apart; so a cell gets
// the tile of exactly its road arms whenever one exists.
inline constexpr RoadTiles::Arms kRoadPieceRules[] = {
    RoadArms("E NE NW W SW SE"),
    RoadArms("E NE NW SW SE"),  RoadArms("E NE NW W SE"),  RoadArms("E NE NW W SW"),
    RoadArms("NE NW W SW SE"),  RoadArms("E NW W SW SE"),  RoadArms("E NE W SW SE"),
    RoadArms("E NE SW SE"),     RoadArms("NE NW W SW"),    RoadArms("E NE W SW"),
    RoadArms("NE W SW SE"),     RoadArms("E NE NW SW"),    RoadArms("E NW W SW"),
    RoadArms("E NE W SE"),      RoadArms("E W SW SE"),     RoadArms("E NE NW W"),
    RoadArms("E NW SW SE"),     RoadArms("NW W SW SE"),    RoadArms("E NW W SE"),
    RoadArms("NE NW W SE"),     RoadArms("NE NW SW SE"),   RoadArms("E NE NW SE"),
    RoadArms("E SW SE"),        RoadArms("W SW SE"),       RoadArms("E NE NW"),
    RoadArms("NE NW W"),        RoadArms("E NE SE"),       RoadArms("NW W SW"),
    RoadArms("NW SW SE"),       RoadArms("E NW SE"),       RoadArms("NW W SE"),
    RoadArms("NE NW SE"),       RoadArms("NE SW SE"),      RoadArms("E NE SW"),
    RoadArms("NE NW SW"),       RoadArms("NE W SW"),       RoadArms("E W SE"),
    RoadArms("E W SW"),         RoadArms("E NE W"),        RoadArms("E NW W"),
    RoadArms("E NW SW"),        RoadArms("NE W SE"),
    RoadArms("NW SW"),          RoadArms("NE SE"),         RoadArms("E NW"),
    RoadArms("E SW"),           RoadArms("NE W"),          RoadArms("W SE"),
    RoadArms("E W"),            RoadArms("NE SW"),         RoadArms("NW SE"),
};
static_assert(std::size(kRoadPieceRules) == 51);

// Every rule has its tile, and first match never hides a rule: no earlier set lies inside
// a later one.
consteval bool RoadPieceRulesAreSound()
{
    for (std::size_t i = 0; i < std::size(kRoadPieceRules); ++i) {
        if (RoadTiles::TileWithArms(kRoadPieceRules[i]) < 0) return false;
        for (std::size_t j = i + 1; j < std::size(kRoadPieceRules); ++j)
            if ((kRoadPieceRules[i] & kRoadPieceRules[j]) == kRoadPieceRules[i]) return false;
    }
    return true;
}
static_assert(RoadPieceRulesAreSound());

// A main road's border end: `roadNeighbour` is road and both directions of `offMap` lie off
// the map; the end gets the tile joining the road with `exit`, one of those two, so the road
// runs off the edge.
struct RoadEndRule {
    RoadTiles::Arms roadNeighbour;
    RoadTiles::Arms offMap;
    RoadTiles::Arms exit;
};
inline constexpr RoadEndRule kRoadEndRules[] = {
//    road              off the map           leaves through
    { RoadArms("E"),    RoadArms("NE NW"),    RoadArms("NW") },
    { RoadArms("SE"),   RoadArms("NE NW"),    RoadArms("NW") },
    { RoadArms("SW"),   RoadArms("NE NW"),    RoadArms("NE") },
    { RoadArms("W"),    RoadArms("NE NW"),    RoadArms("NE") },
    { RoadArms("NW"),   RoadArms("E NE"),     RoadArms("E")  },
    { RoadArms("W"),    RoadArms("E NE"),     RoadArms("E")  },
    { RoadArms("SW"),   RoadArms("E NE"),     RoadArms("NE") },
    { RoadArms("SE"),   RoadArms("E NE"),     RoadArms("NE") },
    { RoadArms("NE"),   RoadArms("E SE"),     RoadArms("SE") },
    { RoadArms("NW"),   RoadArms("E SE"),     RoadArms("E")  },
    { RoadArms("W"),    RoadArms("E SE"),     RoadArms("E")  },
    { RoadArms("SW"),   RoadArms("E SE"),     RoadArms("E")  },
    { RoadArms("NW"),   RoadArms("W SW"),     RoadArms("SW") },
    { RoadArms("NE"),   RoadArms("W SW"),     RoadArms("SW") },
    { RoadArms("E"),    RoadArms("W SW"),     RoadArms("W")  },
    { RoadArms("SE"),   RoadArms("W SW"),     RoadArms("W")  },
    { RoadArms("NE"),   RoadArms("NW W"),     RoadArms("W")  },
    { RoadArms("E"),    RoadArms("NW W"),     RoadArms("W")  },
    { RoadArms("SE"),   RoadArms("NW W"),     RoadArms("W")  },
    { RoadArms("SW"),   RoadArms("NW W"),     RoadArms("NW") },
    { RoadArms("W"),    RoadArms("SW SE"),    RoadArms("SE") },
    { RoadArms("NW"),   RoadArms("SW SE"),    RoadArms("SE") },
    { RoadArms("NE"),   RoadArms("SW SE"),    RoadArms("SW") },
    { RoadArms("E"),    RoadArms("SW SE"),    RoadArms("SW") },
};
static_assert(std::size(kRoadEndRules) == 24);

// One road neighbour, two other directions off the map, the exit one of them, and a tile
// for the road and its exit.
consteval bool RoadEndRulesAreSound()
{
    for (const RoadEndRule& rule : kRoadEndRules) {
        if (std::popcount(static_cast<unsigned>(rule.roadNeighbour)) != 1) return false;
        if (std::popcount(static_cast<unsigned>(rule.offMap)) != 2 || (rule.roadNeighbour & rule.offMap)) return false;
        if (std::popcount(static_cast<unsigned>(rule.exit)) != 1 || (rule.exit & rule.offMap) != rule.exit) return false;
        if (RoadTiles::TileWithArms(static_cast<RoadTiles::Arms>(rule.roadNeighbour | rule.exit)) < 0) return false;
    }
    return true;
}
static_assert(RoadEndRulesAreSound());

// The roadside clearing of a new map visits the neighbours in this order.
inline constexpr int kRoadsideClearingOrder[] = {
    RoadTiles::NE, RoadTiles::E, RoadTiles::SE, RoadTiles::SW, RoadTiles::W, RoadTiles::NW,
};

// The piece of a road cell: the first rule whose directions are all in `road`; then a
// location on the cell gives tile 0; then the straight of the first axis holding a road
// neighbour (E-W, then NW-SE, then NE-SW); else tile 0. `road` holds only neighbours that
// exist, so a rule needing an off-map neighbour simply fails.
int PickRoadPiece(RoadTiles::Arms road, bool cellHasLocation);

// The piece of a border road end, or -1 when no end rule fits (the cell then keeps the
// piece PickRoadPiece gave). `onMap` marks the neighbours that exist.
int PickRoadEndPiece(RoadTiles::Arms road, RoadTiles::Arms onMap);
