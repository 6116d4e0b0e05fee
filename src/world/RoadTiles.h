#pragma once
// Which road piece a road cell shows, from which of its six neighbours are road and which
// lie off the map. Pure rule tables, tried first match first; the map reads its cells into
// two direction masks and asks here.
//
// A direction mask has bit d set for the neighbour at kHexDirections[d]: bit 0 E, 1 NE,
// 2 NW, 3 W, 4 SW, 5 SE. The piece numbers index the map's `roadSprites`: piece k is the
// picture whose arms point exactly to the directions of its rule (piece 0 has no arm and
// is also the piece under every location; piece 43 is never chosen).

#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>

using RoadDirections = std::uint8_t;

inline constexpr RoadDirections kAllRoadDirections = 0x3F;

// The mask of a space-separated list of direction names ("E NE SW"). An unknown name is
// a compile error where the table is built.
consteval RoadDirections Arms(const char* names)
{
    constexpr const char* kNames[] = {"E", "NE", "NW", "W", "SW", "SE"};
    RoadDirections mask = 0;
    const char* at = names;
    while (*at) {
        if (*at == ' ') {
            ++at;
            continue;
        }
        const char* end = at;
        while (*end && *end != ' ') ++end;
        int found = -1;
        for (int d = 0; d < 6; ++d) {
            const char* n = kNames[d];
            const char* c = at;
            while (c != end && *n && *c == *n) ++c, ++n;
            if (c == end && !*n) found = d;
        }
        if (found < 0) throw "unknown direction name";
        mask = static_cast<RoadDirections>(mask | (1u << found));
        at = end;
    }
    return mask;
}

// A piece for a cell whose neighbours in `road` are all road (the others not looked at).
struct RoadPieceRule {
    RoadDirections road;
    int piece;
};

// A piece for a main road's border end: `roadNeighbour` is road and both directions of
// `offMap` lie off the map; the piece joins the road with the map edge.
struct RoadEndRule {
    RoadDirections roadNeighbour;
    RoadDirections offMap;
    int piece;
};

// Every set of three to six directions, largest first, then the pairs 120 and 180 degrees
// apart. Because larger sets come first, a cell gets the piece with exactly its road arms
// whenever such a piece exists.
inline constexpr RoadPieceRule kRoadPieceRules[] = {
//    road neighbours               piece
    { Arms("E NE NW W SW SE"),       50 },
    { Arms("E NE NW SW SE"),         49 },
    { Arms("E NE NW W SE"),          48 },
    { Arms("E NE NW W SW"),          47 },
    { Arms("NE NW W SW SE"),         46 },
    { Arms("E NW W SW SE"),          45 },
    { Arms("E NE W SW SE"),          44 },
    { Arms("E NE SW SE"),            51 },
    { Arms("NE NW W SW"),            42 },
    { Arms("E NE W SW"),             41 },
    { Arms("NE W SW SE"),            40 },
    { Arms("E NE NW SW"),            39 },
    { Arms("E NW W SW"),             38 },
    { Arms("E NE W SE"),             37 },
    { Arms("E W SW SE"),             36 },
    { Arms("E NE NW W"),             35 },
    { Arms("E NW SW SE"),            34 },
    { Arms("NW W SW SE"),            33 },
    { Arms("E NW W SE"),             32 },
    { Arms("NE NW W SE"),            31 },
    { Arms("NE NW SW SE"),           30 },
    { Arms("E NE NW SE"),            52 },
    { Arms("E SW SE"),               29 },
    { Arms("W SW SE"),               28 },
    { Arms("E NE NW"),               27 },
    { Arms("NE NW W"),               26 },
    { Arms("E NE SE"),               25 },
    { Arms("NW W SW"),               24 },
    { Arms("NW SW SE"),              23 },
    { Arms("E NW SE"),               22 },
    { Arms("NW W SE"),               21 },
    { Arms("NE NW SE"),              20 },
    { Arms("NE SW SE"),              19 },
    { Arms("E NE SW"),               18 },
    { Arms("NE NW SW"),              17 },
    { Arms("NE W SW"),               16 },
    { Arms("E W SE"),                15 },
    { Arms("E W SW"),                14 },
    { Arms("E NE W"),                13 },
    { Arms("E NW W"),                12 },
    { Arms("E NW SW"),               11 },
    { Arms("NE W SE"),               10 },
    { Arms("NW SW"),                  9 },
    { Arms("NE SE"),                  8 },
    { Arms("E NW"),                   7 },
    { Arms("E SW"),                   6 },
    { Arms("NE W"),                   5 },
    { Arms("W SE"),                   4 },
    { Arms("E W"),                    3 },
    { Arms("NE SW"),                  2 },
    { Arms("NW SE"),                  1 },
};
static_assert(std::size(kRoadPieceRules) == 51);

// First match must never hide a rule: no earlier set may lie inside a later one, and no
// two rules share a piece.
consteval bool RoadPieceRulesAreReachable()
{
    for (std::size_t i = 0; i < std::size(kRoadPieceRules); ++i)
        for (std::size_t j = i + 1; j < std::size(kRoadPieceRules); ++j) {
            const RoadDirections earlier = kRoadPieceRules[i].road, later = kRoadPieceRules[j].road;
            if ((earlier & later) == earlier) return false;
            if (kRoadPieceRules[i].piece == kRoadPieceRules[j].piece) return false;
        }
    return true;
}
static_assert(RoadPieceRulesAreReachable());

// Pieces of the fallbacks after the rule table.
inline constexpr int kRoadPieceNone = 0;          // no road neighbour, or a location on the cell
inline constexpr int kRoadPieceStraightEW = 3;
inline constexpr int kRoadPieceStraightNWSE = 1;
inline constexpr int kRoadPieceStraightNESW = 2;

inline constexpr RoadEndRule kRoadEndRules[] = {
//    road            off the map        piece
    { Arms("E"),     Arms("NE NW"),        7 },
    { Arms("SE"),    Arms("NE NW"),        1 },
    { Arms("SW"),    Arms("NE NW"),        2 },
    { Arms("W"),     Arms("NE NW"),        5 },
    { Arms("NW"),    Arms("E NE"),         7 },
    { Arms("W"),     Arms("E NE"),         3 },
    { Arms("SW"),    Arms("E NE"),         2 },
    { Arms("SE"),    Arms("E NE"),         8 },
    { Arms("NE"),    Arms("E SE"),         8 },
    { Arms("NW"),    Arms("E SE"),         7 },
    { Arms("W"),     Arms("E SE"),         3 },
    { Arms("SW"),    Arms("E SE"),         6 },
    { Arms("NW"),    Arms("W SW"),         9 },
    { Arms("NE"),    Arms("W SW"),         2 },
    { Arms("E"),     Arms("W SW"),         3 },
    { Arms("SE"),    Arms("W SW"),         4 },
    { Arms("NE"),    Arms("NW W"),         5 },
    { Arms("E"),     Arms("NW W"),         3 },
    { Arms("SE"),    Arms("NW W"),         4 },
    { Arms("SW"),    Arms("NW W"),         9 },
    { Arms("W"),     Arms("SW SE"),        4 },
    { Arms("NW"),    Arms("SW SE"),        1 },
    { Arms("NE"),    Arms("SW SE"),        2 },
    { Arms("E"),     Arms("SW SE"),        6 },
};
static_assert(std::size(kRoadEndRules) == 24);

// Each end rule names one road neighbour and two other, off-map directions.
consteval bool RoadEndRulesAreWellFormed()
{
    for (const RoadEndRule& rule : kRoadEndRules) {
        const int roadCount = std::popcount(static_cast<unsigned>(rule.roadNeighbour));
        const int offCount = std::popcount(static_cast<unsigned>(rule.offMap));
        if (roadCount != 1 || offCount != 2 || (rule.roadNeighbour & rule.offMap) != 0) return false;
    }
    return true;
}
static_assert(RoadEndRulesAreWellFormed());

// The piece of a road cell: the first rule whose directions are all in `road`; then a
// location on the cell gives 0; then the straight of the first axis holding a road
// neighbour (E-W, then NW-SE, then NE-SW); else 0. `road` holds only neighbours that
// exist, so a rule needing an off-map neighbour simply fails.
int PickRoadPiece(RoadDirections road, bool cellHasLocation);

// The piece of a border road end, or -1 when no end rule fits (the cell then keeps the
// piece PickRoadPiece gave). `onMap` marks the neighbours that exist.
int PickRoadEndPiece(RoadDirections road, RoadDirections onMap);

// The roadside clearing of a new map visits the neighbours in this order.
inline constexpr int kRoadsideClearingOrder[] = {1, 0, 5, 4, 3, 2};   // NE, E, SE, SW, W, NW
