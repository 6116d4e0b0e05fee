#pragma once
// The rings a noise pulse spreads in: ring 1 is the source and its neighbours (distances
// 0 and 1), ring k the cells at distance k, up to ring 10; farther cells get no pulse.

#include "platform/HexPoint.h"

#include <array>
#include <span>
#include <vector>

constexpr int kNoiseRingCount = 10;
using NoiseRings = std::array<std::vector<HexPoint>, kNoiseRingCount>;   // [0] is ring 1

// Sorts `points` into rings by hex distance from `source`, keeping their order in a ring.
NoiseRings SortIntoNoiseRings(HexPoint source, std::span<const HexPoint> points);
