#pragma once
// One cell address of the pointy-top hex map, in axial coordinates: X grows to the east,
// Y grows up to the north-east. The third cube coordinate is -X-Y.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

struct HexPoint {
    int X = 0;
    int Y = 0;

    constexpr bool operator==(const HexPoint&) const = default;
    constexpr HexPoint operator+(HexPoint o) const { return {X + o.X, Y + o.Y}; }
    constexpr HexPoint operator-(HexPoint o) const { return {X - o.X, Y - o.Y}; }
};

// The six neighbour offsets in the order every neighbour list uses: E, NE, NW, W, SW, SE.
constexpr std::array<HexPoint, 6> kHexDirections = {{
    {1, 0},    // E
    {0, 1},    // NE
    {-1, 1},   // NW
    {-1, 0},   // W
    {0, -1},   // SW
    {1, -1},   // SE
}};

// Number of steps between two points on an unbounded grid; coordinates must stay well
// inside int range (any grid's points do).
constexpr int HexDistance(HexPoint a, HexPoint b)
{
    const int dx = b.X - a.X;
    const int dy = b.Y - a.Y;
    const int dz = dx + dy;
    // The sum is never negative; halving it unsigned spares the rounding fix-up of a
    // signed division (this runs once per queued cell in path searches).
    const unsigned sum = static_cast<unsigned>((dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy) + (dz < 0 ? -dz : dz));
    return static_cast<int>(sum / 2);
}

// "(X, Y)", for logs and test traces.
std::string ToString(HexPoint p);

template <>
struct std::hash<HexPoint> {
    std::size_t operator()(HexPoint p) const noexcept
    {
        // Both halves into one word, then a multiply-xorshift so nearby points spread over
        // the buckets (libstdc++ hashes integers to themselves).
        std::uint64_t v = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.X)) << 32) |
                          static_cast<std::uint32_t>(p.Y);
        v ^= v >> 33;
        v *= 0xFF51AFD7ED558CCDULL;
        v ^= v >> 33;
        return static_cast<std::size_t>(v);
    }
};
