#pragma once
// Road tiles by entry: the hex directions each road tile's arms point to. Shared by the
// road art, which paints the arms, and the map's road tiler, which picks for a road cell
// the entry whose arms run to its road neighbours.
//
// Directions of a pointy-top hex cell, Y up, with their HexPoint offsets:
//   E (1, 0)   NE (0, 1)   NW (-1, 1)   W (-1, 0)   SW (0, -1)   SE (1, -1)
// Direction d points at 60 * d degrees counter-clockwise from east and leaves the cell
// through the middle of that side, so an arm meets the neighbour's opposite arm there.
//
// Entries: 0 no arm (a paved patch, also under every location); 1-3 straights; 4-9 bends of
// two arms 120 degrees apart; 10-29 three arms; 30-42, 51, 52 four arms; 44-49 five arms;
// 50 all six. Entry 43 is never picked by the tiler; it shows all six arms. Two arms only
// 60 degrees apart have no tile of their own.

#include <array>
#include <cstdint>
#include <initializer_list>

namespace RoadTiles {

enum Direction : int { E = 0, NE = 1, NW = 2, W = 3, SW = 4, SE = 5 };
constexpr int kDirectionCount = 6;
constexpr int kTileCount = 53;
constexpr int kNeverPickedTile = 43;

// A set of directions: bit d set when the tile has an arm toward direction d.
using Arms = std::uint8_t;
constexpr Arms Bit(Direction d) { return static_cast<Arms>(1u << d); }
constexpr Arms kAllArms = 0x3F;

namespace detail {
constexpr Arms A(std::initializer_list<Direction> ds)
{
    Arms a = 0;
    for (Direction d : ds) a |= Bit(d);
    return a;
}
}

// kTileArms[k] = the arms of road tile k.
constexpr std::array<Arms, kTileCount> kTileArms = {
    detail::A({}),                      //  0 no arm
    detail::A({NW, SE}),                //  1 straight
    detail::A({NE, SW}),                //  2 straight
    detail::A({E, W}),                  //  3 straight
    detail::A({W, SE}),                 //  4 bend
    detail::A({NE, W}),                 //  5 bend
    detail::A({E, SW}),                 //  6 bend
    detail::A({E, NW}),                 //  7 bend
    detail::A({NE, SE}),                //  8 bend
    detail::A({NW, SW}),                //  9 bend
    detail::A({NE, W, SE}),             // 10
    detail::A({E, NW, SW}),             // 11
    detail::A({E, NW, W}),              // 12
    detail::A({E, NE, W}),              // 13
    detail::A({E, W, SW}),              // 14
    detail::A({E, W, SE}),              // 15
    detail::A({NE, W, SW}),             // 16
    detail::A({NE, NW, SW}),            // 17
    detail::A({E, NE, SW}),             // 18
    detail::A({NE, SW, SE}),            // 19
    detail::A({NE, NW, SE}),            // 20
    detail::A({NW, W, SE}),             // 21
    detail::A({E, NW, SE}),             // 22
    detail::A({NW, SW, SE}),            // 23
    detail::A({NW, W, SW}),             // 24
    detail::A({E, NE, SE}),             // 25
    detail::A({NE, NW, W}),             // 26
    detail::A({E, NE, NW}),             // 27
    detail::A({W, SW, SE}),             // 28
    detail::A({E, SW, SE}),             // 29
    detail::A({NE, NW, SW, SE}),        // 30
    detail::A({NE, NW, W, SE}),         // 31
    detail::A({E, NW, W, SE}),          // 32
    detail::A({NW, W, SW, SE}),         // 33
    detail::A({E, NW, SW, SE}),         // 34
    detail::A({E, NE, NW, W}),          // 35
    detail::A({E, W, SW, SE}),          // 36
    detail::A({E, NE, W, SE}),          // 37
    detail::A({E, NW, W, SW}),          // 38
    detail::A({E, NE, NW, SW}),         // 39
    detail::A({NE, W, SW, SE}),         // 40
    detail::A({E, NE, W, SW}),          // 41
    detail::A({NE, NW, W, SW}),         // 42
    kAllArms,                           // 43 never picked
    detail::A({E, NE, W, SW, SE}),      // 44 all but NW
    detail::A({E, NW, W, SW, SE}),      // 45 all but NE
    detail::A({NE, NW, W, SW, SE}),     // 46 all but E
    detail::A({E, NE, NW, W, SW}),      // 47 all but SE
    detail::A({E, NE, NW, W, SE}),      // 48 all but SW
    detail::A({E, NE, NW, SW, SE}),     // 49 all but W
    kAllArms,                           // 50 all six
    detail::A({E, NE, SW, SE}),         // 51
    detail::A({E, NE, NW, SE}),         // 52
};

// The arms of tile `entry`; none for an entry outside 0..52.
constexpr Arms TileArms(int entry) { return entry >= 0 && entry < kTileCount ? kTileArms[entry] : Arms{0}; }

// The tile whose arms are exactly `arms` (the six-arm set answers 50, never 43), or -1
// when no tile has them (two arms 60 degrees apart, a single arm).
constexpr int TileWithArms(Arms arms)
{
    for (int k = 0; k < kTileCount; ++k)
        if (k != kNeverPickedTile && kTileArms[k] == arms) return k;
    return -1;
}

constexpr int ArmCount(Arms a)
{
    int n = 0;
    for (int d = 0; d < kDirectionCount; ++d) n += (a >> d) & 1;
    return n;
}

// Every set of three or more directions and every pair 120 or 180 degrees apart has a
// tile, and no two picked tiles share a set.
consteval bool EveryTileIsDistinct()
{
    for (int a = 0; a < kTileCount; ++a)
        for (int b = a + 1; b < kTileCount; ++b)
            if (a != kNeverPickedTile && b != kNeverPickedTile && kTileArms[a] == kTileArms[b]) return false;
    for (int set = 0; set <= kAllArms; ++set) {
        const auto arms = static_cast<Arms>(set);
        const bool adjacentPair = ArmCount(arms) == 2 && (arms & (arms >> 1 | arms << 5) & kAllArms) != 0;
        const bool wanted = ArmCount(arms) >= 3 || (ArmCount(arms) == 2 && !adjacentPair) || set == 0;
        if (wanted != (TileWithArms(arms) >= 0)) return false;
    }
    return true;
}
static_assert(EveryTileIsDistinct());

}   // namespace RoadTiles
