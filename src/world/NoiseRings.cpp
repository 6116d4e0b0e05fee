/*
 * Buckets cells by hex distance in one pass over the input.
 */
#include "world/NoiseRings.h"

NoiseRings SortIntoNoiseRings(HexPoint source, std::span<const HexPoint> points)
{
    NoiseRings rings;
    for (HexPoint p : points) {
        const int distance = HexDistance(source, p);
        if (distance > kNoiseRingCount) continue;
        // Distances 0 and 1 share index 0; distance 10 gives 9, the last.
        const int ring = distance <= 1 ? 0 : distance - 1;
        rings[static_cast<std::size_t>(ring)].push_back(p);
    }
    return rings;
}
