// New map
//   BuildGrid()
//     MapSizeFor(mapSize)              width, site distance, cars
//     CreateCells(mapWidth)            hexagon, map, one cell per point (cell k = point k)
//     SetLayerOrder()                  row orders, sprite orders, border sides
//     GenerateTerrainVisualStuff()     ground sprite, deformation, vegetation
//     GenerateForest()                 seeds, then ExpandTerrainForest from each
//     GenerateMainRoads(), GenerateCities() x1-3, the sites, GenerateUsableCar(),
//     GenerateRadiationAreas(), SetRoadTiles(true)
//     InsertFirstPlayerCharacterGroup(centre cell)
//     first mutant spawns: 8 migration, 8 explorer, 8 patrol hordes, 2 fat, 2 screamers
//     SetLineOfSightForPlayerGroups()
//
// Everything draws from the injected random source in this order, so a scripted source
// reproduces a map exactly.

#include "world/MapGenerator.h"

#include "groups/CharacterObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "startup/GameManager.h"
#include "world/BranchingSpread.h"
#include "world/GridLayout.h"
#include "world/MapSizes.h"
#include "world/WalkableCell.h"

#include <algorithm>
#include <span>

namespace {

// Special sites after the cities, in placement order. The list of a size is the first
// list, plus the second on standard and large, plus the third on large; the launch site
// always comes last.
enum class SiteStep { town, researchCenter, militaryBase, powerPlant, prison, airport, industrialFactory };

constexpr SiteStep kSitesEverySize[] = {
    SiteStep::town,       SiteStep::town,   SiteStep::researchCenter, SiteStep::militaryBase,
    SiteStep::powerPlant, SiteStep::prison, SiteStep::airport,        SiteStep::industrialFactory,
};
constexpr SiteStep kSitesStandardAndLarge[] = {
    SiteStep::town, SiteStep::town, SiteStep::researchCenter, SiteStep::powerPlant, SiteStep::industrialFactory,
};
constexpr SiteStep kSitesLargeOnly[] = {
    SiteStep::town,   SiteStep::town,    SiteStep::researchCenter,    SiteStep::powerPlant,
    SiteStep::prison, SiteStep::airport, SiteStep::industrialFactory,
};

// The first mutant groups of a new map.
constexpr int kFirstMigrationHordes = 8;
constexpr int kFirstExplorerHordes = 8;
constexpr int kFirstPatrolHordes = 8;
constexpr int kFirstFatMutants = 2;
constexpr int kFirstScreamers = 2;

constexpr int kFirstGroupActionPoints = 2;

// Forest spread: each neighbour grows with 1 in 5, then turns to forest with 1 in 3.
constexpr int kForestRamifications = 3;
constexpr int kForestNeighbourChanceOneIn = 5;
constexpr int kForestPlantChanceOneIn = 3;
// A spread dies out after a handful of branches (each branch continues at its full count
// with chance below 3 in 4, so reaching this many has no practical chance); the cap only
// bounds the work when a broken random source says yes to every roll.
constexpr int kMaxForestSpreadBranches = 65536;

// Ground decoration: 3 ground sprites, a deformation with 1 in 4, vegetation with 1 in 5.
constexpr int kGroundSpriteCount = 3;
constexpr int kDeformationChanceOneIn = 4;
constexpr int kVegetationChanceOneIn = 5;
// The ground sprite's order is a random 0-2 per cell, so neighbouring cells overlap their
// edges either way; the deformation and vegetation stack above it.
constexpr int kGroundOrderChoices = 3;
constexpr int kGridOverlayOverRow = 3;
constexpr int kRoadOrder = 4;
constexpr int kRoadTopOrder = kRoadOrder + 1;
constexpr int kRoadCrackOrder = kRoadTopOrder + 1;
constexpr int kProxMineOrder = 5;
constexpr int kBobbyTrapOrder = 6;

}  // namespace

void MapGenerator::BuildGrid()
{
    if (!cells.empty()) {
        LogError("MapGenerator::BuildGrid: the map is already built; a new map needs a new generator");
        return;
    }
    const MapSizeRow& size = MapSizeFor(manager ? manager->mapSize : kStandardMapSize);
    mapWidth = size.mapWidth;
    mimDistanceFromLocationsOnSpawn = size.mimDistanceFromLocationsOnSpawn;

    CreateCells(mapWidth);
    allMapCellsSaveFormat.assign(cells.size(), std::string{});
    SetLayerOrder();
    GenerateTerrainVisualStuff();
    GenerateForest();

    GenerateMainRoads();
    for (int i = 0; i < size.cityCalls; ++i) GenerateCities();

    auto placeSites = [this](std::span<const SiteStep> steps) {
        for (SiteStep step : steps) {
            switch (step) {
            case SiteStep::town: GenerateTown(); break;
            case SiteStep::researchCenter: GenerateResearchCenter(); break;
            case SiteStep::militaryBase: GenerateMilitaryBase(); break;
            case SiteStep::powerPlant: GeneratePowerPlant(); break;
            case SiteStep::prison: GeneratePrison(); break;
            case SiteStep::airport: GenerateAiport(); break;
            case SiteStep::industrialFactory: GenerateIndustrialFactory(); break;
            }
        }
    };
    placeSites(kSitesEverySize);
    if (size.mapSize >= 1) placeSites(kSitesStandardAndLarge);
    if (size.mapSize >= 2) placeSites(kSitesLargeOnly);
    GenerateLaunchSite();

    GenerateUsableCar(size.carsToGenerate);
    GenerateRadiationAreas();
    SetRoadTiles(true);

    InsertFirstPlayerCharacterGroup(CellCount() / 2);

    for (int i = 0; i < kFirstMigrationHordes; ++i) SpawnZombieMigrationHorde();
    for (int i = 0; i < kFirstExplorerHordes; ++i) SpawnZombieExplorerHorde();
    for (int i = 0; i < kFirstPatrolHordes; ++i) SpawnZombiePatrolHorde();
    for (int i = 0; i < kFirstFatMutants; ++i) SpawnMutantFatMigration();
    for (int i = 0; i < kFirstScreamers; ++i) SpawnMutantScreamerMigration();

    SetLineOfSightForPlayerGroups();
}

void MapGenerator::CreateCells(int side)
{
    // Pulses, fades and sight passes under way point at the old cells.
    if (!cells.empty()) routines.StopAllOf(this);
    currentSelectedCell = nullptr;
    listOfRoads.clear();
    listOfRoadsEnds.clear();
    grid.emplace(side);
    mapWidth = grid->Side();
    map.cellWidth = cellTemplateWidth * SpacingX;
    map.cellHeight = cellTemplateHeight * SpacingY;

    cells.clear();
    cells.reserve(static_cast<std::size_t>(grid->Count()));
    const std::span<const HexPoint> points = grid->Points();
    for (std::size_t k = 0; k < points.size(); ++k) {
        const HexPoint p = points[k];
        cells.push_back(std::make_unique<WalkableCell>(*this, manager, p, static_cast<int>(k), map.PointToPosition(p)));
    }
}

void MapGenerator::SetLayerOrder()
{
    const GridLayout layout = ComputeGridLayout(mapWidth);
    if (layout.rowOrderOfCell.size() != cells.size()) {
        LogError("MapGenerator::SetLayerOrder: the cells do not match the map width");
        return;
    }
    for (std::size_t k = 0; k < cells.size(); ++k) {
        WalkableCell& cell = *cells[k];
        const int rowOrder = layout.rowOrderOfCell[k];
        cell.IsWalkable = true;
        cell.myLayerOrder = rowOrder;
        cell.grid.order = rowOrder + kGridOverlayOverRow;
        cell.groundSprite.order = random.Range(0, kGroundOrderChoices);
        cell.groundDeformation.order = cell.groundSprite.order + 1;
        cell.groundVegetation.order = cell.groundDeformation.order + 1;
        cell.road.order = kRoadOrder;
        cell.roadTop.order = kRoadTopOrder;
        cell.roadCrack.order = kRoadCrackOrder;
        cell.proxMine.order = kProxMineOrder;
        cell.bobbyTrap.order = kBobbyTrapOrder;
        cell.fogHex.cloud.order = rowOrder;
    }
    allEndPointsLocationNumbers = layout.allEndPoints;
    allEndPointsLocationNumbersPart1 = layout.sides[0];
    allEndPointsLocationNumbersPart2 = layout.sides[1];
    allEndPointsLocationNumbersPart3 = layout.sides[2];
    allEndPointsLocationNumbersPart4 = layout.sides[3];
    allEndPointsLocationNumbersPart5 = layout.sides[4];
    allEndPointsLocationNumbersPart6 = layout.sides[5];
}

void MapGenerator::GenerateTerrainVisualStuff()
{
    for (auto& cell : cells) {
        cell->groundSprite.sprite = SpriteOf(groundSprites, random.Range(0, kGroundSpriteCount));
        cell->SetGroundDeformation(random.Range(0, kDeformationChanceOneIn) == 0);
        cell->SetVegetation(random.Range(0, kVegetationChanceOneIn) == 0);
    }
}

void MapGenerator::GenerateForest()
{
    if (!grid) return;
    const int draws = MapSizeFor(manager ? manager->mapSize : kStandardMapSize).forestSeedDraws;
    std::vector<HexPoint> seeds;
    seeds.reserve(static_cast<std::size_t>(draws));
    for (int i = 0; i < draws; ++i) {
        const HexPoint p = grid->RandomPoint(random);
        const WalkableCell* cell = CellAt(p);
        if (!cell || !cell->IsWalkable) continue;
        if (std::find(seeds.begin(), seeds.end(), p) != seeds.end()) continue;
        seeds.push_back(p);
    }
    for (HexPoint seed : seeds) {
        MakeForestAt(seed);
        ExpandTerrainForest(seed, kForestRamifications, false);
    }
}

void MapGenerator::MakeForestAt(HexPoint point)
{
    if (WalkableCell* cell = CellAt(point)) cell->SetForest();
}

void MapGenerator::ExpandTerrainForest(HexPoint expandFromThisPoint, int numberOfRamifications, bool)
{
    // The spread as a depth-first walk on an explicit stack, drawing in exactly the order
    // of the recursive rule: for each in-grid neighbour, 1 in 5 to grow; a growing
    // neighbour turns to forest with 1 in 3 and spreads on with this branch's current
    // count, which then drops by 1. A count of 0 still rolls its remaining neighbours, but
    // their spreads stop at once (so they push nothing).
    if (!grid) return;
    const bool finished = BranchingSpread(*grid, expandFromThisPoint, numberOfRamifications,
                                          kMaxForestSpreadBranches, [this](HexPoint next) {
        if (random.Range(0, kForestNeighbourChanceOneIn) != 0) return false;
        const WalkableCell* cell = CellAt(next);
        if (!cell || !cell->IsWalkable) return false;
        if (random.Range(0, kForestPlantChanceOneIn) == 0) MakeForestAt(next);
        return true;
    });
    if (!finished) LogWarning("MapGenerator::ExpandTerrainForest: spread stopped at its branch cap");
}

void MapGenerator::InsertFirstPlayerCharacterGroup(int position)
{
    WalkableCell* cell = CellNumber(position);
    if (!cell) {
        LogError("MapGenerator::InsertFirstPlayerCharacterGroup: no cell number " + std::to_string(position));
        return;
    }
    CharacterObject& group = CreateCharacterGroupOrReUseAndReturn();
    group.GenerateRandomListOfCharactersForFirstPlayerGroup();
    group.figure.rotationDegrees = 0.0f;
    group.myPoint = cell->myPoint;
    group.figure.position = cell->position + characterVecCompensator;
    group.SetSortingLayer(cell->myLayerOrder);
    group.SetFirstSurvivorPlayerGroup();
    group.actionPoints = kFirstGroupActionPoints;
    cell->IsOcupied = true;
    SetLineOfSightForPlayerGroups();
}
