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
    int siteRingInnerRadius; // r: the site ring lies at hex distance r+1 to w-r from the centre
    int gasStationTries;     // tries on a main road of 11 or more cells
    int radiationAreas[3];   // areas per map by the radiationAreas option: low, standard, high
};

constexpr MapSizeRow kMapSizes[] = {
//   size  width  cells  site distance  cars  forest draws  cities  ring r  station tries  radiation areas
    { 0,    25,   1801,       3,         16,      151,         1,      5,        1,        { 20, 35, 55 } },   // small
    { 1,    30,   2611,       5,         25,      251,         2,      7,        2,        { 23, 38, 58 } },   // standard
    { 2,    36,   3781,       6,         40,      351,         3,      8,        3,        { 27, 42, 62 } },   // large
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
