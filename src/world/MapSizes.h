#pragma once
// What the chosen map size sets up for a new map.

#include <iterator>

struct MapSizeRow {
    int mapSize;             // GameManager::mapSize
    int mapWidth;            // side of the hexagon
    int cellCount;           // 3w(w-1)+1
    int mimDistanceFromLocationsOnSpawn;
    int carsToGenerate;
    int forestSeedDraws;     // random points drawn for forest seeds (repeats are dropped)
    int cityCalls;           // GenerateCities calls
};

constexpr MapSizeRow kMapSizes[] = {
//   size  width  cells  site distance  cars  forest draws  cities
    { 0,    25,   1801,       3,         16,      151,         1 },   // small
    { 1,    30,   2611,       5,         25,      251,         2 },   // standard
    { 2,    36,   3781,       6,         40,      351,         3 },   // large
};
static_assert(std::size(kMapSizes) == 3);

consteval bool MapSizeRowsAreConsistent()
{
    for (int i = 0; i < 3; ++i) {
        const MapSizeRow& r = kMapSizes[i];
        if (r.mapSize != i || r.cellCount != 3 * r.mapWidth * (r.mapWidth - 1) + 1) return false;
    }
    return true;
}
static_assert(MapSizeRowsAreConsistent());

constexpr int kStandardMapSize = 1;

// The row of `mapSize`; a value outside 0-2 (a damaged slot file) plays the standard map.
constexpr const MapSizeRow& MapSizeFor(int mapSize)
{
    return (mapSize >= 0 && mapSize < static_cast<int>(std::size(kMapSizes))) ? kMapSizes[mapSize]
                                                                              : kMapSizes[kStandardMapSize];
}
