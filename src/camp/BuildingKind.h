#pragma once
// The sixteen building kinds of an encampment and their fixed numbers: the maximum (and
// starting) condition and the work a construction needs. The kind's number indexes every
// building array of a Location and is saved, so the values are explicit.

#include <array>
#include <string_view>

enum class BuildingKind : int {
    canwire = 0,
    woodwall = 1,
    spikedwall = 2,
    woodhouse = 3,
    watchTower = 4,
    solarpanel = 5,
    watertower = 6,
    wirefence = 7,
    electricfence = 8,
    motionsensor = 9,
    emergencySiren = 10,
    workshop = 11,
    garage = 12,
    lab = 13,
    commtower = 14,
    fuelGenerator = 15,
};

constexpr int kBuildingKindCount = 16;

struct BuildingRow {
    BuildingKind kind;
    std::string_view key;   // localization key of the name; "<key>Desc" is the description
    int condition;          // maximum condition, also the condition a finished building has
    int work;               // work points a construction needs
};

constexpr BuildingRow kBuildings[] = {
//    kind                            key               condition  work
    { BuildingKind::canwire,          "canwire",          100,     30 },
    { BuildingKind::woodwall,         "woodwall",         200,     85 },
    { BuildingKind::spikedwall,       "spikedwall",       100,    110 },
    { BuildingKind::woodhouse,        "woodhouse",        100,    120 },
    { BuildingKind::watchTower,       "watchTower",        80,     84 },
    { BuildingKind::solarpanel,       "solarpanel",       200,    120 },
    { BuildingKind::watertower,       "watertower",       150,    140 },
    { BuildingKind::wirefence,        "wirefence",        350,     90 },
    { BuildingKind::electricfence,    "electricfence",    150,     70 },
    { BuildingKind::motionsensor,     "motionsensor",     100,     90 },
    { BuildingKind::emergencySiren,   "emergencySiren",   100,     60 },
    { BuildingKind::workshop,         "workshop",         150,    140 },
    { BuildingKind::garage,           "garage",           150,    120 },
    { BuildingKind::lab,              "lab",              150,    150 },
    { BuildingKind::commtower,        "commtower",        120,    120 },
    { BuildingKind::fuelGenerator,    "fuelGenerator",    100,     90 },
};
static_assert(std::size(kBuildings) == kBuildingKindCount);

consteval bool BuildingRowsFollowKindOrder()
{
    for (int i = 0; i < kBuildingKindCount; ++i)
        if (static_cast<int>(kBuildings[i].kind) != i) return false;
    return true;
}
static_assert(BuildingRowsFollowKindOrder());

// The row of a building kind number 0-15; callers pass a valid number.
constexpr const BuildingRow& BuildingRowOf(int kind) { return kBuildings[kind]; }
