#pragma once
// The world model of the gameplay scene: the hexagon of cells and the point-to-position
// map, everything that stands on the map (groups, locations, cars, supply crates,
// radiation markers, roads), the selection and the reusable pool of group objects, plus
// map generation, sight, fog and noise. Later features (the dispatcher, movement, the turn
// engine, spawns, weather, effects) add their methods to this same class, each in a
// source file of the folder that owns the feature.
//
// The model is headless: it draws by filling the Sprite fields of its objects, plays
// timed sequences on the RoutineRunner, moves sprites through the TweenService and rolls
// every chance through the injected RandomSource (never seeded here).
//
// Ownership: the generator owns the grid, its cells and every list; objects in the lists
// live for the whole scene and keep their address (lists hold unique_ptrs). Nothing is
// removed from the group, location or car lists: groups are pooled, "not on the map" is
// !isCharacterGroupActive, never a missing entry.

#include "groups/FigureSprite.h"
#include "groups/GroupFigureClips.h"
#include "platform/HexGrid.h"
#include "platform/HexLayout.h"
#include "platform/HexPoint.h"
#include "platform/Clock.h"
#include "platform/Math.h"
#include "platform/NoSprites.h"
#include "platform/Random.h"
#include "platform/Routine.h"
#include "platform/Sprite.h"
#include "platform/WorldText.h"
#include "turn/EffectKinds.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CarObject;
class CharacterObject;
class GameManager;
class Location;
class RandomSource;
class RoutineRunner;
class SaveFileData;
class TextOnCharacterScript;
class TweenService;
class WalkableCell;

class MapGenerator {
public:
    // The services are not owned and must outlive the generator.
    MapGenerator(RandomSource& random, RoutineRunner& routines, TweenService& tweens);
    ~MapGenerator();
    MapGenerator(const MapGenerator&) = delete;
    MapGenerator& operator=(const MapGenerator&) = delete;

    // A dark blue-grey whose red stays below the 0.6 that tells a cell in sight.
    static constexpr Color kDefaultOutOfSightValue{0.38f, 0.40f, 0.48f, 1.0f};

    // === Services and scene wiring (world/MapGenerator.cpp) ==============================
    RandomSource& random;
    RoutineRunner& routines;
    TweenService& tweens;
    GameManager* manager = nullptr;      // the scene controller (tag "manager"); set by the scene

    // Size of the cell template in world units (pointy-top: width across the flats, height
    // corner to corner) and the spacing factors the map applies to it.
    float cellTemplateWidth = 100.0f;
    float cellTemplateHeight = 115.47f;
    float SpacingX = 1.0f;
    float SpacingY = 1.0f;
    Vec2 characterVecCompensator{0.0f, 12.0f};   // offset of a group figure above its cell
    Color outOfSightValue = kDefaultOutOfSightValue;
    // Numbers of the cells that may not wear outOfSightValue (new ones, lit ones): the sight
    // pass darkens these, not the whole map. Cells add themselves (WalkableCell).
    std::vector<int> cellsNotDark;

    // Art wired by the scene. Draws use the fixed counts of each array (3 ground, 5
    // deformations, 18 vegetations, 4 trees, 4 fog clouds), so the random sequence of a
    // new map does not depend on the art; a missing entry draws nothing.
    std::vector<SpriteId> groundSprites;
    std::vector<SpriteId> deformationSprites;
    std::vector<SpriteId> vegetationSprites;
    std::vector<SpriteId> treeSprites;
    std::vector<SpriteId> fogSprites;
    std::vector<SpriteId> roadSprites;
    std::vector<SpriteId> cracksSprites;
    std::vector<SpriteId> SupplieSprite;      // crate pictures by type (0 civilian, 1 military)
    SpriteId gridSprite = kNoSprite;          // hex outline overlay
    SpriteId noiseSprite = kNoSprite;         // red noise-pulse overlay
    SpriteId proxMineSprite = kNoSprite;
    SpriteId bobbyTrapSprite = kNoSprite;
    // The sprite of entry `index` of an art array, kNoSprite when there is none.
    static SpriteId SpriteOf(const std::vector<SpriteId>& sprites, int index);

    // === World state (world/MapGenerator.cpp) ============================================
    std::optional<HexGrid> grid;          // the hexagon; empty until BuildGrid or a load
    HexLayout map;                        // point <-> local position, anchored at the centre cell
    std::vector<std::unique_ptr<WalkableCell>> cells;   // cell k = numberInGrid k

    int mapWidth = 25;                    // side of the hexagon
    int mimDistanceFromLocationsOnSpawn = 6;
    int maxWoodInForests = 60;            // wood cut at which a forest disappears
    int patrolMaxRange = 4;
    int turnCounter = 1;
    bool hasInstantBuilding = false;      // developer: constructions finish next turn
    bool allowToSeeAllMutants = false;    // developer: sight never hides a group

    std::vector<int> possiblePointsToSpawnCity;      // cell numbers of the site ring
    std::vector<int> allEndPointsLocationNumbers;    // every border cell, once
    std::vector<int> allEndPointsLocationNumbersPart1;   // bottom row
    std::vector<int> allEndPointsLocationNumbersPart2;   // top row but its first cell
    std::vector<int> allEndPointsLocationNumbersPart3;   // right side, lower half
    std::vector<int> allEndPointsLocationNumbersPart4;   // left side, lower half
    std::vector<int> allEndPointsLocationNumbersPart5;   // right side, upper half
    std::vector<int> allEndPointsLocationNumbersPart6;   // left side, upper half
    std::vector<WalkableCell*> listOfRoads;          // in the order cells became road
    std::vector<WalkableCell*> listOfRoadsEnds;

    std::vector<std::unique_ptr<CharacterObject>> listOfCharacterGroups;   // active and pooled
    std::vector<std::unique_ptr<Location>> listOfLocations;
    std::vector<std::unique_ptr<CarObject>> listOfUsableCars;
    // Kind 21's pool: the supply-crate effects, each tagged with its cell and carrying its
    // crate marker (EffectObject::supplies, turn/SuppliesScript.h). A picked-up crate
    // stays in the list, idle, with its last point.
    std::vector<std::unique_ptr<EffectObject>> SuppliesList;
    // Kind 13's pool: the radiation-area effects, each tagged with its cell.
    std::vector<std::unique_ptr<EffectObject>> RadiatedAreaEffectsList;

    CharacterObject* selectedCharacterGroup = nullptr;
    WalkableCell* currentSelectedCell = nullptr;     // the cell last entered by the pointer
    std::vector<HexPoint> possiblePointsToUse;

    // Weather state (filled by the weather work).
    int turnsUntilRain = 0;
    int rainTurnsLeft = 0;
    bool willRain = false;
    bool rainHaveThunderstorm = false;
    int turnsUntilFogOfAsh = 0;
    int turnsDurationFogOfAsh = 0;
    int turnsUntilSpawnASuperMutantSpawner = -1;

    // Record strings of the save: one per cell (sized by BuildGrid), location, car and group.
    std::vector<std::string> allMapCellsSaveFormat;
    std::vector<std::string> allLocationsSaveFormat;
    std::vector<std::string> allCarsInSaveFormat;
    std::vector<std::string> allListOfCharacters;

    // Cell lookups. Off-grid points, or a map not built yet, give null.
    WalkableCell* CellAt(HexPoint point) const;
    WalkableCell* CellNumber(int numberInGrid) const;
    int CellCount() const { return static_cast<int>(cells.size()); }
    // Local position of the cell at the point (the map's formula; valid off the grid too).
    Vec2 PositionOf(HexPoint point) const { return map.PointToPosition(point); }

    // Appends a location / car wired to this generator and returns it. The caller places it.
    Location& AddLocation();
    CarObject& AddCar();

    // Takes the first pooled group object (reset) or makes a new one off the map; the
    // object comes back active and reset, and the pool only grows.
    CharacterObject& CreateCharacterGroupOrReUseAndReturn();
    // Clears the group's chopping and loot search and every member's job and location work.
    void RemoveAnyCharacterJob(CharacterObject& group);
    // Shows or hides the hex outline of every cell.
    void SetGridOnTerrain(bool show);
    bool IsGridOnTerrainShown() const { return gridShown; }

    // === Point queries (world/MapGenerator_Queries.cpp) ==================================
    // Linear scans of the lists in creation order; the first match wins. Group queries see
    // active groups only.
    bool HasAnyLocation(HexPoint point) const;
    Location* GetLocationWithThePoint(HexPoint point) const;
    bool HasFarmLocation(HexPoint point) const;
    bool HasFarmLocationReady(HexPoint point) const;            // farm grown to 100 or more
    bool HasPlayerCampHere(HexPoint point) const;               // first location there is the player's camp
    bool HasPlayerCampWithWaterTowerInConditions(HexPoint point) const;
    bool IsPointPlayerEncampment(HexPoint point) const;         // also needs the cell's HasLocation
    bool EncampmentHasAnyWall(const Location& location) const;  // a wall or fence and defence above 0

    bool HasAnyCarPlace(HexPoint point) const;                  // wrecks included
    CarObject* GetCarPlaceWithThePoint(HexPoint point) const;
    int GetIndexOfCarAt(HexPoint point) const;                  // -1 when none
    bool HasMoreThanOneCarPlace(HexPoint point) const;
    EffectObject* GetSupplyWithThePoint(HexPoint point) const;     // the crate effect, active or not

    bool HasAnyCharacterGroup(HexPoint point) const;
    CharacterObject* ReturnCharacterGroupIn(HexPoint point) const;
    bool HasPlayerCharacterIn(HexPoint point) const;
    // Same test; `group` gets the first such group, or null.
    bool HasPlayerCharacterIn(HexPoint point, CharacterObject*& group) const;
    bool HasMutantCharacter(HexPoint point) const;
    CharacterObject* ReturnMutantGroupIn(HexPoint point) const;
    bool HasCharacterOtherThanPlayerIn(HexPoint point) const;
    int GetTotalNumberOfPlayerGroups() const;                   // player groups with a member
    std::vector<CharacterObject*> ReturnListOfPlayerCharacterGroups() const;
    int GetTotalNumberOfPlayerSurvivors() const;
    bool HasAnyPlayerCharacterLeft() const;                     // member count not looked at
    bool IsPlayerCharacterSelected() const;                     // false with no selection

    bool IsRoadPoint(HexPoint point) const;
    bool IsCellRoad(const WalkableCell& cell) const;
    bool IsAnEndPoint(HexPoint point) const;                    // a border cell

    // A group's own cell: each requires the cell's HasLocation and looks at the first
    // location on the group's point.
    bool IsInLocation(const CharacterObject& group) const;
    bool IsInLocationPlayerEncampment(const CharacterObject& group) const;
    bool IsInLocationResearchCenter(const CharacterObject& group) const;
    bool IsInLocationMilitaryBase(const CharacterObject& group) const;
    bool IsInLocationNuclearPlant(const CharacterObject& group) const;
    bool IsInLocationIndustrialComplex(const CharacterObject& group) const;
    bool IsInLocationCity(const CharacterObject& group) const;
    bool IsInLocationLaunchSite(const CharacterObject& group) const;
    bool IsCharacterInLocationButNotAnyEncampment(const CharacterObject& group) const;
    bool IsCharacterInLocationButNotPlayerEncampment(const CharacterObject& group) const;
    bool IsCharacterInLocationButNotCoverableFromRain(const CharacterObject& group) const;
    bool IsCurrentPositionForestThatCanBeChopped(const CharacterObject& group) const;

    // Accessibility tests and step costs handed to the grid's searches. Off-grid points
    // are not accessible.
    bool IsCellAccessible(HexPoint point) const;                // not occupied
    bool IsPointAccessibleForCar(HexPoint point) const;
    bool IsPointAccessibleForSupply(HexPoint point) const;
    static bool GiveAlwaysTrue(HexPoint) { return true; }
    static float GetCostFromCellToCell(HexPoint, HexPoint) { return 1.0f; }
    float GetMovementCostCar(HexPoint from, HexPoint to) const;  // mean of the two car costs
    bool IsSelectedCharacterDrivingAAPCOrTank() const;          // false with no selection

    // The distance of the rules (ranges, throws, pushes, noise): the hex distance.
    static int RealDistanceFromPoints(HexPoint a, HexPoint b) { return HexDistance(a, b); }
    // Point count of the shortest path around occupied cells, ends included; 1000 when
    // there is none.
    int GetDistanceFromPoints(HexPoint a, HexPoint b) const;
    static constexpr int kNoPathDistance = 1000;
    // The nearest point of the list by hex distance (first wins a tie); fromPoint when empty.
    static HexPoint ReturnPointWithLessDistance(HexPoint fromPoint, const std::vector<HexPoint>& listOfPoints);
    // An active mutant group within `range` steps of the group (no line test).
    bool HasAnyMutantCharOnSight(int range, const CharacterObject& group) const;
    // A player camp with a working water tower within 2 steps.
    bool HasAWaterTowerNotDamageInRangeForFarm(HexPoint point) const;
    // Every grid point within `range` steps of `center`, all cells passable; the grid's
    // range order (by distance, then cell number), the centre first. Empty off the grid.
    std::vector<HexPoint> PointsWithinRange(HexPoint center, int range) const;

    // === Grid building and terrain (world/MapGenerator_Grid.cpp) =========================
    // Builds a complete new world for GameManager::mapSize on an empty generator.
    void BuildGrid();
    // Creates the hexagon of `side`, its map and one plain cell per point (steps 2-4 of a
    // new map; the loader of a saved game uses it too).
    void CreateCells(int side);
    // Row drawing orders, sprite orders and the six border lists.
    void SetLayerOrder();
    // Ground sprite, deformation and vegetation of every cell.
    void GenerateTerrainVisualStuff();
    // Forest seeds and their spread.
    void GenerateForest();
    // Spreads forest from a point (isFirstIteration has no effect).
    void ExpandTerrainForest(HexPoint expandFromThisPoint, int numberOfRamifications, bool isFirstIteration);
    // Puts the starting group on cell number `position`.
    void InsertFirstPlayerCharacterGroup(int position);

    // === Roads, cities and sites (world/MapGenerator_Roads.cpp) ==========================
    // Site art wired by the scene; the kind setters of Location read it. Draws use fixed
    // counts (5 city pictures), so the random sequence does not depend on the art.
    std::vector<SpriteId> citiesSprites;
    std::vector<SpriteId> gasStationSprites;
    std::vector<SpriteId> townSprites;
    std::vector<SpriteId> researchCenterSprites;
    std::vector<SpriteId> militaryBaseSprites;
    std::vector<SpriteId> powerPlantSprites;
    std::vector<SpriteId> prisonSprites;
    std::vector<SpriteId> aiportSprites;
    std::vector<SpriteId> industrialFactorySprites;
    std::vector<SpriteId> launchSiteSprites;
    std::vector<SpriteId> locationSprites;        // information icons by kind (0-9, 11, 12 used)
    std::vector<SpriteId> farmSprites;            // 5 growth stages
    std::vector<SpriteId> campHousesSprites;      // the camp drawing's houses: 0 at first, 1 built
    SpriteId rocketSprite = kNoSprite;            // the launch site's rocket
    SpriteId locationInfoBarSprite = kNoSprite;   // hover bar background; tinted for the explored bar
    Sprite* Rocket = nullptr;                     // the launch site's rocket, handed over by the site

    // The main roads of a new map: one, two or three, each between opposite border sides.
    void GenerateMainRoads();
    // One main road between the border cells numbered `fromPointValue` and `toEndPointValue`:
    // its cells become road, its two ends road ends, and a road of 11 or more cells makes
    // 1-3 gas-station tries beside it. No path: nothing changes (logged).
    void BuildRoadFromToAndInsertGasStation(int fromPointValue, int toEndPointValue);
    // A random in-grid neighbour whose cell is not road; fromPoint when every one is road.
    HexPoint GetPointNeighbourPointNotRoad(HexPoint fromPoint);
    // A gas station on the cell (no spur road).
    void GenerateGasStation(HexPoint thisPoint);
    // One city on a random ring cell free of locations, joined to the nearest road. The
    // first call fills the site ring.
    void GenerateCities();
    // The city cells: the centre and, in shuffled order, the first free neighbour and each
    // later free one with chance 1 in 2 (2-7 cells, each its own city location).
    void InsertCityAt(HexPoint cityPoint);
    // One site each. Town, research station, military base and launch site keep more than
    // mimDistanceFromLocationsOnSpawn from every location when 250 draws allow it; the
    // others take any free ring cell. A site's cell leaves the ring; a spur road joins it to
    // the nearest road.
    void GenerateTown();
    void GenerateResearchCenter();
    void GenerateMilitaryBase();
    void GeneratePowerPlant();
    void GeneratePrison();
    void GenerateAiport();
    void GenerateIndustrialFactory();
    void GenerateLaunchSite();
    // True when a location stands at most `distance` steps from the point (itself included).
    bool IsPointInDistanceFromOtherLocation(HexPoint thisPoint, int distance) const;
    // The road cell nearest the point, the earliest in listOfRoads on a tie; the point
    // itself when there is no road.
    HexPoint GetNearestRoadPointOf(HexPoint fromThisPoint) const;
    // A spur road along the path to toPoint (never changing toPoint's cell), skipping
    // location cells and stopping at its first new cell that touches another road.
    void PutRoadFromTo(HexPoint fromPoint, HexPoint toPoint);
    // True when an in-grid neighbour other than previousPoint is a road without a location.
    bool thisPointHaveNeighboursRoadsOtherThanThePreviousPath(HexPoint thisPoint, HexPoint previousPoint) const;
    // Sets possiblePointsToSpawnCity to the full site ring, each cell once, by distance from
    // the centre and then cell number (a loaded world calls this; sites stay in it).
    void RebuildSiteRing();
    // The site ring's hex distances from the centre for GameManager::mapSize: r+1 to w-r.
    int SiteRingInnerRadius() const;

    // === Road auto-tiler (world/MapGenerator_RoadTiles.cpp) ==============================
    // Redraws every road cell (listed twice: twice) and then the border ends; firstTime
    // also clears the roadside (only when a new map is made).
    void SetRoadTiles(bool firstTime);
    // The sprite of the piece GetRoadPieceAccording picks.
    SpriteId GetRoadSpriteAccording(HexPoint roadPoint) const;
    // The road piece number for the cell from its road neighbours (RoadTiler.h).
    int GetRoadPieceAccording(HexPoint roadPoint) const;
    // Cracks and off-the-edge pieces of the main roads' border ends.
    void SetEndRoadTiles();

    // === Cars and radiation areas (world/MapGenerator_Cars.cpp) ==========================
    // Car art by model 0-8, wired by the scene.
    std::vector<SpriteId> carGoodSprites;
    std::vector<SpriteId> carDamagedSprites;
    std::vector<SpriteId> carWreckedSprites;
    SpriteId radiationAreaSprite = kNoSprite;

    // `numberOfCarsToGenerate` cars of models 0-6 on free road cells (200 tries each, then
    // that car is dropped), then one car of model 7 and one of model 8 on any road cell.
    void GenerateUsableCar(int numberOfCarsToGenerate);
    // New lists of the points of listOfRoads / listOfRoadsEnds, in list order.
    std::vector<HexPoint> GetRandomRoadPoint() const;
    std::vector<HexPoint> GetListOfEndRoadPoints() const;
    // Radiation areas by the radiationAreas option and map size, started on random ring
    // cells and spread; also called when radioactive rain stops.
    void GenerateRadiationAreas();
    // The spread of one area (isFirstIteration has no effect).
    void ExpandRadiationArea(HexPoint expandFromThisPoint, int numberOfRamifications, bool isFirstIteration);
    // Makes the cell a radiation zone with an effect of kind 13 from its pool, at the
    // kind's height (a zone can get a second).
    void SetRadiationZonePoint(HexPoint radPoint);

    // === Camp drawing art (camp/Location_Camp.cpp) =======================================
    // Wired by the scene; an encampment's drawing reads them when its buildings refresh.
    std::vector<SpriteId> woodWallPart1Sprites;   // the wood wall's first half: 0 intact, 1 broken
    std::vector<SpriteId> woodWallPart2Sprites;   // its second half (the part's first child)
    // By camp part 0-7 (0 houses and 1 wood wall take their own arrays): spiked wall, wire
    // fence, watch tower, water tower, solar panel, comm tower; the second halves of the
    // spiked wall (2) and wire fence (3) in the child array.
    std::array<SpriteId, 8> campPartSprites{NoSprites<8>()};
    std::array<SpriteId, 8> campPartChildSprites{NoSprites<8>()};
    SpriteId campDefenseIconSprite = kNoSprite;    // the defence badge's shield (its plate is the bar square)

    // === World-map builds (world/MapGenerator_Builds.cpp) ================================
    // Each acts on the cell of selectedCharacterGroup and tests nothing (the build action
    // has checked and paid); without a selected group on the map they do nothing (logged).
    // Afterwards the group is refreshed for its cell (UpdateCharacterAfterMove).
    // The player's encampment there (defence 0).
    void GenerateCamp();
    // A farm there.
    void GenerateFarm();
    // The cell becomes road (listed again if it was) and every road is redrawn.
    void SetBuildRoad();

    // === Line of sight, fog and noise (world/MapGenerator_Sight.cpp) =====================
    // Starts a new sight pass ("LineOfSightCoroutine"); it runs to its end in this call
    // unless a motion-sensor camp makes it wait a frame per camp.
    void SetLineOfSightForPlayerGroups();
    // True when no forest lies on the hex line after its first cell (the end included).
    // A line from a cell to itself is clear.
    bool CheckIfCellCanBeTargetUsingRaycast(const WalkableCell& fromCell, const WalkableCell& toCell) const;
    // Point form of the line test; false when either point is off the grid.
    bool IsLineClear(HexPoint from, HexPoint to) const;
    // The noise ring routine: pulses rings 1-10 around the point, 0.15 s apart.
    Routine SetTilesWithNoiseHearded(HexPoint thisPoint, int rangeFromSound);
    // Noise sources: start the ring and mark the groups that hear it.
    void SetMutantScreamerNoiseFrom(HexPoint thisPoint);
    void SetMutantSoldierGunNoiseFrom(HexPoint thisPoint);
    void SetZombiesHeardNoiseTo(HexPoint thisPoint, bool wasSilenced);
    void SetEmergencySirenNoiseFrom(HexPoint thisPoint);
    // Developer toggle: on shows every group; off lets the next sight pass hide again.
    void AllowSeeAllMutants();
    // Developer action: every fog cloud gone at once (tints unchanged).
    void SetAllExplored();
    static constexpr float kNoiseRingSeconds = 0.15f;

    // === Hex dispatcher (groups/MapGenerator_Dispatcher.cpp) =============================
    // Handles a released click on the hex: the first matching step of the targeting modes,
    // selection, move and attack acts (see the source's call map).
    void DoPlayerActions(HexPoint thisPoint);
    // The group pushes the first car on its own hex to `moveCarTo` for 1 action point; no
    // car there, or a group that is not the selected player group: nothing, no cost.
    void PushCarTo(CharacterObject& thisCharacter, HexPoint moveCarTo);
    // The markers of the five targeting modes around the selected player group: each marks
    // its hexes (pooled effect 0) and lists them in possiblePointsToUse. No selected player
    // group: nothing is marked.
    void SetPossibleSplitJoinHexLocations();
    void SetPossibleCarPushPoints();
    void SetPossibleTargetsForDriveByShooting();
    void SetPossibleThrowItemPoints();
    void SetPossiblePlaceItemPoints();
    // Hides every marker and empties possiblePointsToUse (any mode left).
    void DisablePossibleSplitJoinHexLocations();
    // Nothing to hide: moves show no reachable-hex marks.
    void HideAllAvailableMovePoints();
    // True when a group is selected and it is a player group.
    bool HasSelectedPlayerCharacterGroup() const;
    // Hides the selected group's ring; the selection itself stays.
    void DeselectPreviousSelectedCharacter();
    // Hides every group's ring, clears the selection and hides the group panels.
    void DeselectAnyCharacterGroup();

    // The marker pictures: 0 for the split/join and car-push hexes, 1 for the aimed modes.
    std::vector<SpriteId> possiblePointsSprites;
    static constexpr Color kSplitJoinMarkColor{0.7265931f, 0.9811321f, 0.8174325f, 1.0f};
    static constexpr Color kCarPushMarkColor{0.4211463f, 0.9072559f, 0.9811321f, 1.0f};
    static constexpr Color kTargetMarkColor{1.0f, 0.1650943f, 0.1740989f, 1.0f};
    static constexpr float kMarkRaise = 20.0f;       // markers float this far over their cell
    static constexpr int kMarkOverRow = 5;           // ... and sort this far over its row
    static constexpr int kDriveByRange = 2;
    static constexpr int kThrowRange = 2;
    static constexpr int kPlaceRange = 1;

    // === Gathering art (groups/CharacterObject_Gathering.cpp) ====================
    // The action icon over a gathering group: 0 chopping, 1 any search.
    std::vector<SpriteId> CharacterActionSprites;

    // === Pooled effects and hit numbers (turn/MapGenerator_Effects.cpp) ==================
    // One template and one pool per effect kind 0-22 (turn/EffectKinds.h). Pools start
    // empty, grow by one object when every object of the kind is busy and never shrink;
    // the lowest-index idle object is handed out first. The scene gives the templates
    // their looks (WireEffectLooks, turn/EffectLooks.h); until then they draw nothing but
    // keep their lifetimes.
    using EffectList = std::vector<std::unique_ptr<EffectObject>>;
    EffectTemplate possibleCellsForActionPrefab = DefaultEffectLook(0);
    EffectTemplate unnarmedHitEffectPrefab = DefaultEffectLook(1);
    EffectTemplate MeleeHitEffectPrefab = DefaultEffectLook(2);
    EffectTemplate GunShotHitEffectPrefab = DefaultEffectLook(3);
    EffectTemplate MultipleGunShotHitEffectPrefab = DefaultEffectLook(4);
    EffectTemplate SniperGunShotHitEffectPrefab = DefaultEffectLook(5);
    EffectTemplate ShotgunShotHitEffectPrefab = DefaultEffectLook(6);
    EffectTemplate AutoShotgunShotHitEffectPrefab = DefaultEffectLook(7);
    EffectTemplate GrenadeExplosionEffectPrefab = DefaultEffectLook(8);
    EffectTemplate MultipleGunShotHitFromMinigunEffectPrefab = DefaultEffectLook(9);
    EffectTemplate BloodPuddleAfterDeathPrefab = DefaultEffectLook(10);
    EffectTemplate ConstructionSmokePrefab = DefaultEffectLook(11);
    EffectTemplate EmergencyEffectPrefab = DefaultEffectLook(12);
    EffectTemplate radiationPrefab = DefaultEffectLook(13);
    EffectTemplate thunderboltPrefab = DefaultEffectLook(14);
    EffectTemplate fatBileOnCharacterEffectPrefab = DefaultEffectLook(15);
    EffectTemplate fatMutantExplosionDiePrefab = DefaultEffectLook(16);
    EffectTemplate screamEffectPrefab = DefaultEffectLook(17);
    EffectTemplate molotovExplosionPrefab = DefaultEffectLook(18);
    EffectTemplate fireBurningEffectPrefab = DefaultEffectLook(19);
    EffectTemplate pukeOnGroundPrefab = DefaultEffectLook(20);
    EffectTemplate suppliesPrefab = DefaultEffectLook(21);
    EffectTemplate bruteHitPrefab = DefaultEffectLook(22);
    WorldText hitValuePrefab;             // font, layer and order of the hit numbers

    EffectList possibleCellsForActionList;
    EffectList unnarmedHitEffectList;
    EffectList meleeHitEffectList;
    EffectList gunShotHitEffectList;
    EffectList MultipleGunShotHitEffectList;
    EffectList SniperGunShotHitEffectList;
    EffectList ShotgunShotHitEffectList;
    EffectList AutoShotgunShotHitEffectList;
    EffectList GrenadeExplosionEffectList;
    EffectList MultipleGunShotHitFromMinigunEffectList;
    EffectList BloodPuddleAfterDeathList;
    EffectList ConstructionSmokeList;
    EffectList EmergencyEffectList;
    // Kind 13's pool is RadiatedAreaEffectsList and kind 21's SuppliesList, above.
    EffectList thunderboltEffectsList;
    EffectList fatBileOnCharacterEffectList;
    EffectList fatMutantExplosionDieList;
    EffectList screamEffectList;
    EffectList molotovExplosionList;
    EffectList fireBurningEffectList;
    EffectList pukeOnGroundEffectList;
    EffectList bruteHitEffectList;
    std::vector<std::unique_ptr<TextOnCharacterScript>> hitValuesList;
    // The scene's clock: hit numbers fade by its frame steps. Set by the scene (or a test).
    const FrameClock* frameClock = nullptr;

    // An idle object of the kind placed on the cell (reuse height), else a new copy there
    // (creation height, the kind's tilt); not activated: the caller raises and shows it.
    // A number outside 0-22 gives a harmless stand-in that is never drawn (logged).
    EffectObject& ReturnOrCreateEffect(HexPoint thisPoint, int effectNumber);
    // The same, activated.
    EffectObject& PlayEffect(HexPoint thisPoint, int effectNumber);
    // The same, raised `raise` world units over the kind's height first (the raises of
    // the playing code are EffectRaise, turn/EffectKinds.h).
    EffectObject& PlayEffect(HexPoint thisPoint, int effectNumber, float raise);
    // True when the kind's pool holds an idle object; false for an unknown number.
    bool HasAnEffectInactive(int effectNumber) const;
    // The kind's lowest-index idle object moved onto the cell; null when none or unknown.
    EffectObject* ReturnEffectInactive(HexPoint thisPoint, int effectNumber);
    // A new copy of the kind's template on the cell, appended to its pool; null when unknown.
    EffectObject* InstantiateNewEffect(HexPoint thisPoint, int effectNumber);
    // The lowest-index idle hit number (not moved), else a new one at the cell.
    TextOnCharacterScript& ReturnHitValueEffect(HexPoint thisPoint);
    bool HasAnInactiveHitValue() const;
    // The template and the pool of a kind; null outside 0-22.
    EffectTemplate* EffectTemplateOf(int effectNumber);
    const EffectList* EffectListOf(int effectNumber) const;
    // One frame of every active effect's look (particles, picture animation).
    void UpdateEffects(float deltaSeconds);
    // The sprites of the active effects, and the hit numbers on screen, for drawing.
    void AppendEffectSprites(std::vector<Sprite>& out) const;
    void AppendHitNumbers(std::vector<const WorldText*>& out) const;

    // === Group figures (groups/MapGenerator_Figures.cpp) =================================
    // Figure art wired by the scene. Survivor bodies are indexed by characterID (0-19 male,
    // 20-39 female at characterID - 20); firearms 0-9 are items 200-209; melee sprites 0-14
    // follow the weapon-look table; hand grabs 0 (foregrip) and 1 (handle), the black set
    // for characterID 10-12 and 30-32; common zombies have 8 looks, soldiers 2, the other
    // kinds use look 0. A missing entry draws nothing.
    std::vector<FigureSprite> maleSurvivorBodySprites, maleSurvivorLeftArmSprites, maleSurvivorLeftForeArmSprites,
        maleSurvivorRightArmSprites, maleSurvivorRightForeArmSprites;
    std::vector<FigureSprite> femaleSurvivorBodySprites, femaleSurvivorLeftArmSprites, femaleSurvivorLeftForeArmSprites,
        femaleSurvivorRightArmSprites, femaleSurvivorRightForeArmSprites;
    std::vector<FigureSprite> firearmSprites, meleeWeaponSprites, handGrabSprites, handGrabBlackSprites;
    std::vector<SpriteId> actionPointsSprites;   // 0 points left, 1 spent
    std::vector<FigureSprite> zombieBodySprites, zombieLeftArmSprites, zombieLeftForeArmSprites,
        zombieRightArmSprites, zombieRightForeArmSprites;
    std::vector<FigureSprite> FatMutantBodySprites, FatMutantLeftArmSprites, FatMutantLeftForeArmSprites,
        FatMutantRightArmSprites, FatMutantRightForeArmSprites;
    std::vector<FigureSprite> ScreamerMutantBodySprites, ScreamerMutantLeftArmSprites,
        ScreamerMutantLeftForeArmSprites, ScreamerMutantRightArmSprites, ScreamerMutantRightForeArmSprites;
    std::vector<FigureSprite> NightwalkerMutantBodySprites, NightwalkerMutantLeftArmSprites,
        NightwalkerMutantLeftForeArmSprites, NightwalkerMutantRightArmSprites, NightwalkerMutantRightForeArmSprites;
    std::vector<FigureSprite> SoldierMutantBodySprites, SoldierMutantLeftArmSprites, SoldierMutantLeftForeArmSprites,
        SoldierMutantRightArmSprites, SoldierMutantRightForeArmSprites;
    std::vector<FigureSprite> SuperMutantBodySprites, SuperMutantLeftArmSprites, SuperMutantLeftForeArmSprites,
        SuperMutantRightArmSprites, SuperMutantRightForeArmSprites;
    // The pictures every group template carries.
    FigureSprite superMutantSpawnerSprite, characterBaseSprite, characterSelectionSprite,
        characterSelectionGlowSprite, deathSkullSprite, mutantSoldierGrabHandSprite, mutantSoldierWeaponSprite,
        mutantSuperWeaponSprite;
    // World units per rig unit (a pixel of the rig art): the size of every figure.
    float figureRigScale = 0.5f;
    // The figures' animation states; built once, never changed (animators point into it).
    const std::vector<AnimationClip> figureAnimationClips = MakeGroupFigureClips();

    // Entry `index` of a figure art array; an empty picture when there is none.
    static FigureSprite FigureSpriteOf(const std::vector<FigureSprite>& sprites, int index);
    // Advances the animation states of every drawn group figure.
    void StepGroupAnimations(std::int64_t deltaMicros);

    // === Turn engine (turn/MapGenerator_NextTurn.cpp) ====================================
    // The steps of one turn, in the order the turn routine reports them to onTurnStep.
    enum class TurnStep : int {
        nextTurnButtonHidden,
        standingMovesDone,        // only when some group had a standing destination
        notificationsCleared,
        mutantTurnStarted,
        playerGroupUpkept,        // once per active player group
        locationsPassed,
        lightningStruck,          // only when the thunderstorm strikes
        campPanelsRefreshed,
        nextTurnButtonShown,
        hazardsRefreshed,
        weatherRolled,
        turnCounterGrown,
        spawnerUpdated,
        spawnsChecked,
        actionPointsReset,
        selectedGroupRefreshed,
        objectivesRefreshed,
        electricityRefreshed,
        lineOfSightStarted,
        autoSaved,                // only on a turn the autosave interval picks
        turnEnded,
        stoppedByLoss,            // the game was lost: the routine stopped here
    };
    // Told of every step as it runs (tests, a debug overlay); empty by default.
    std::function<void(TurnStep)> onTurnStep;

    // Starts the turn routine "OnNextTurnClick" and returns at once. Refused with a log
    // line while a turn runs or once the game is lost.
    void ClickOn_NextTurn();
    // The world's turn, spread over a few frames; the only place turnCounter grows.
    Routine OnNextTurnClick();
    // True from the start of the turn routine to its end.
    bool IsTurnRunning() const;
    // True when an active player group of the list has a standing destination and action
    // points left.
    bool HasPlayerSurvivorGroupWithPointToGo(const std::vector<CharacterObject*>& listOfPlayerGroups) const;
    // Sends every active player group of the list that has a standing destination toward
    // it (the walks run on by themselves), then waits one frame.
    Routine MovePlayerGroupsWithPointToGo(std::vector<CharacterObject*> listOfPlayerGroups);
    // Counts the active groups once, then waits that many frames plus one.
    Routine WaitNumberOfFramesAccordingToGroupsAndTimeMove();
    // True while the mutants' turn still runs or an attack of any group has not closed.
    bool AreAttacksStillRunning() const;
    // False as soon as an active player group has action points left; otherwise true,
    // except once the game is lost (then false, so no automatic turn starts).
    bool AllPlayerGroupsOutOfActionPoints() const;
    // Every group object, active and pooled, in list order.
    std::vector<CharacterObject*> ListOfCharacterGroupPointers() const;

    // The rocket's work lights (its child 0), shown from the first turn of installing the
    // components at the launch site.
    static Sprite HiddenEffectSprite();   // on the effects layer, not shown
    Sprite rocketInstallingEffect = HiddenEffectSprite();
    Sprite rocketLaunchFlame = HiddenEffectSprite();   // under the rocket from the launch on
    // The darkness over the whole map: the day-and-night cycle writes its colour, and the
    // scene lays that colour over the drawn map. Starts transparent night blue (full day).
    static Sprite NightOverlaySprite();
    Sprite NightSpriteGame = NightOverlaySprite();

    // === Turn upkeep (turn/MapGenerator_Upkeep.cpp) ======================================
    // One turn of one active player group: hazards, gathering, searches, the rocket's
    // installation, the priest, every member's needs and the camp work.
    void DoPlayerGroupUpkeep(CharacterObject& group);
    // Farms, generators and the comm-tower survivor of every location; appends each player
    // encampment to `playerEncampments`.
    void DoLocationsPass(std::vector<Location*>& playerEncampments);
    // Construction, workshop and lab work of the group standing on a player encampment.
    void DoCampWork(CharacterObject& group);
    // Construction production of the selected group (0 when none is selected).
    int GetTotalProductionInThisLocation() const;
    // Construction production of the active player group on the point (0 when none).
    int GetTotalProductionInThisLocation(HexPoint thisPoint) const;
    // Crafting production of the selected group / of the active player group on the point.
    int GetTotalProductionForCraftInThisLocation() const;
    int GetTotalProductionForCraftInThisLocation(HexPoint thisPoint) const;

    // === Hazards (turn/MapGenerator_Hazards.cpp) =========================================
    // The fires', puke zones' and booby traps' turn-end steps.
    void RefreshBurningAreas();
    void RefreshPukeZoneAreas();
    void RefreshCells();
    // True when a lit puke effect marks the point and its cell has turns left (the puke
    // effects are the zones' registry; a dried-up one still fading does not count).
    bool HasPukeZoneHere(HexPoint thisPoint) const;
    // Put out the fire / puke zone of the cell: its count 0 and every lit effect on it
    // stops looping, counts no more and switches itself off once its particles are gone.
    // Nothing on a cell without one.
    void SetOutFireBurning(HexPoint firePointToExtinguish);
    void SetOutPukeZone(HexPoint thisPukePoint);
    // Every radiation zone cleared (rain starts).
    void SetOutAllRadiationAreas();
    // A crate of that type (0 civilian, 1 military) shown on the cell; off the grid nothing.
    void SetSupplies(HexPoint supplyPoint, int typeoOfSupply);
    // A random crate-free cell within 4 steps of a random car that a crate may take
    // (IsPointAccessibleForSupply); nothing with no car or no such cell.
    std::optional<HexPoint> GetPointToSpawnCivilianSupply();
    // A fire or puke effect that still burns: active and looping (put out effects only fade).
    static bool IsLitHazard(const EffectObject& effect);

    // === Attack effects of the figures (turn/AttackEffectDrawing.cpp) =====================
    // Wired with the effect looks: muzzle flashes 0 small, 1 medium, 2 large (pivot at the
    // muzzle, pointing +x), the gun smoke puff and the bile glob.
    std::array<SpriteId, 3> muzzleFlashSprites{kNoSprite, kNoSprite, kNoSprite};
    SpriteId gunSmokeSprite = kNoSprite;
    SpriteId bileGlobSprite = kNoSprite;

    // === Leaving a cell (turn/MapGenerator_LeaveCell.cpp) ================================
    // A group leaves the cell at the point (a step, hop, push or retirement): the cell stops
    // being occupied unless another active group than `leaving` still stands there (a car's
    // driver on a rammed horde's cell, a push that put two groups on one cell).
    void ReleaseCellOf(const CharacterObject& leaving, HexPoint point);

    // === Lighting fires and laying puke (turn/MapGenerator_HazardSetters.cpp) =============
    // A fire on the cell for `burnTime` turns (a pooled fire effect; a burning cell gets a
    // second one, so callers that relight test fireBurningTurns first).
    void SetFireBurning(HexPoint firePoint, int burnTime);
    // A puke zone on the cell for `pukeTime` turns.
    void SetPukeZone(HexPoint firePoint, int pukeTime);
    // The cell's puke turns set to `toValue` when an active puke effect stands on it.
    void ResetPukeZoneToValue(HexPoint thisPoint, int toValue);

    // === Weather (turn/MapGenerator_Weather.cpp) =========================================
    // The weather step of a turn end.
    void CheckForRain();
    // One lightning strike of a thunderstorm.
    void StruckWithThunderbolt();
    // Shows the spawner's countdown; with willInteract also counts it down.
    void UpdateSuperMutantSpawnerInfo(bool willInteract);
    // The radioactive rain's effect; shown while the rain is radioactive.
    Sprite rainRadioactiveEffect = HiddenEffectSprite();
    // The show and hide routines: "StartRain", "StopRain", "DisableForOfAsh".
    Routine StartRain(bool withThunderstorm);
    Routine StopRain();
    Routine DisableForOfAsh();
    // Controls wired in the scene: rain with a thunderstorm on a roll of 0 in 0-1 / the
    // rain stopping. Neither changes the counters.
    void StartRainFunction();
    void StopRainFunction();
    // The rain's look as plain data: the particles loop while it rains; the camera filter
    // (streaks, dulled colours) is on from 1.5 s after the start, and a storm adds white
    // flashes of `flashStrength`.
    struct RainFilter {
        bool on = false;
        float flashStrength = 0.0f;
    };
    RainFilter rainFilter;
    bool rainParticlesLooping = false;
    // The ash particles over the map during a fog of ash.
    Sprite fogOfAshEffect = HiddenEffectSprite();
    bool fogOfAshParticlesLooping = false;
    // The green tint over the whole map during rain (alpha tweened up to kRainTintAlpha).
    static Sprite RainTintSprite();
    Sprite RadiationSpriteGame = RainTintSprite();
    static constexpr Color kRainTintColor{0.0f, 1.0f, 0.2222223f, 0.0f};
    static constexpr float kRainTintAlpha = 0.03137255f;
    static constexpr float kStormFlashStrength = 0.6f;

    // === Mutant turn (turn/MapGenerator_MutantTurn.cpp) ==================================
    // Starts the mutant turn (one group decides per frame) and returns at once.
    void DoNPCTurn();
    // True when the point is one of the group's six neighbours.
    bool PointIsNeighbour(const CharacterObject& thisCharacter, HexPoint thisPoint) const;
    // True when the point is one of the group's neighbours and a mutant group stands on it.
    bool HasMutantCharacterNextTo(const CharacterObject& thisCharacter, HexPoint thisPoint) const;
    // A fat mutant's death burst: player groups on the six neighbours take 5 radiation.
    void SetGiveRadiationFromExplosionToNearbyPlayer(HexPoint thisPoint);
    // The turn walk: the active mutant groups with a member, collected in its first frame,
    // each deciding in turn (one frame each); a group that left play meanwhile is skipped.
    Routine CheckForNPCActions();
    // One group's decision: acts in its first frame, waits one frame, ends.
    Routine Mutant_SetBehaviour(CharacterObject* thisCharacterNPC);
    // What a decision does, chosen before anything moves.
    enum class MutantAction : int {
        none,
        stepBackToPatrolCentre,   // nightwalker patrol by day
        claw,
        bile,
        flee,
        closeShot,
        bruteStrike,
        walkToNoise,
        patrolStep,
        explorerStep,
        migrationStep,
        chase,
        scream,
        shotAtRange,
        rockThrow,
    };
    struct MutantChoice {
        MutantAction action = MutantAction::none;
        CharacterObject* target = nullptr;   // the survivor group acted on, when any
    };
    // The decision of the group (the brute's rock roll included); changes nothing else.
    MutantChoice ChooseMutantAction(const CharacterObject& thisCharacterNPC);
    // Starts what the choice says.
    void ApplyMutantAction(CharacterObject& thisCharacterNPC, const MutantChoice& choice);
    // The first survivor group on a neighbour of the group's cell / of the point, in the
    // order E, NE, NW, W, SW, SE (no line test).
    bool IsSurvivorGroupNextToThisZombieGroup(const CharacterObject& thisCharacterNPC,
                                              CharacterObject*& survivorInThePoint) const;
    bool IsSurvivorGroupNextToThisPointGroup(HexPoint pointToLookFor, CharacterObject*& survivorInThePoint) const;
    // The first active player or npc survivor group standing on the point.
    bool HasSurvivorInThisPoint(HexPoint thisPoint, CharacterObject*& survivorInThePoint) const;
    // The first survivor group within 3 (a nightwalker) or 2 steps whose cell the line
    // test reaches (a forest cell hides, its own too).
    bool IsPlayerInLineOfSightOfZombie(const CharacterObject& thisCharacter, CharacterObject*& survivorInZombieSight) const;
    static constexpr int kNightwalkerSightRadius = 3;
    static constexpr int kMutantSightRadius = 2;

    // === Mutant movement (turn/MapGenerator_MutantMoves.cpp) =============================
    // A mutant may enter the cell: walkable, free, and a player camp only while no wall stands.
    bool IsCellAcessibleForZombie(HexPoint point) const;
    // The target choices; each starts at most one hop or jump.
    void MoveZombieMigrationFunction(CharacterObject& thisCharacterNPC);
    void MoveZombieExplorer(CharacterObject& thisCharacterNPC);
    void MoveZombieToLocationPatrol(CharacterObject& thisCharacterNPC);
    void MoveMutantBackToPatrolMainPoint(CharacterObject& thisCharacterNPC);
    void MoveZombieToHeardNoise(CharacterObject& thisCharacterNPC);
    void MoveZombieChaseSurvivor(CharacterObject& thisCharacterNPC, CharacterObject& survivorInZombieSight);
    void MovieMutantAwayFromPlayer(CharacterObject& thisCharacterNPC, CharacterObject& survivorInZombieSight);
    // A uniformly random zombie-accessible neighbour; the point itself when none.
    HexPoint GetClearRandomPointForZombie(HexPoint fromPoint);
    // The cell is not occupied.
    bool NextPointOnTheRoadIsClear(HexPoint checkThisPoint) const;
    // The first free neighbour of fromThisPoint (direction order) that also neighbours
    // thisRoadPoint; false when none.
    bool GetPointNextToRoad(HexPoint fromThisPoint, HexPoint thisRoadPoint, HexPoint& pointToReturn) const;
    // A random active player group, or null.
    CharacterObject* GetRandomPlayerCharacter();
    // A random point within patrolRange steps of fromPoint over zombie-accessible cells
    // (fromPoint always among them).
    HexPoint GetPatrolLocationRandomPoint(HexPoint fromPoint, int patrolRange);
    // The nearest reachable zombie-accessible neighbour of ToPoint (random among equals);
    // fromPoint when none.
    HexPoint ZombieGetNearestPointFromTo(HexPoint fromPoint, HexPoint ToPoint);
    // The free cell next to the target farthest from the jumper (the target when none is
    // farther than it).
    HexPoint GetEmptyToJumpNear(HexPoint characterPoint, HexPoint thisPoint) const;
    // A location a nightwalker leaves the map on: not a camp of either side, not a farm,
    // not fortified by the player.
    bool HasAPossibleDeSpawnLocationForNightwalker(HexPoint thisPoint) const;
    // The mutants' A* searches (hex estimate, step cost 1) into `path`: over road cells,
    // zombie-accessible cells or free cells. False, path empty, when there is none.
    enum class MutantPathKind : int { road, zombie, free };
    bool FindMutantPath(HexPoint from, HexPoint to, MutantPathKind kind, std::vector<HexPoint>& path) const;

    // === Spawns and supply crates (turn/MapGenerator_Spawns.cpp) =========================
    // One spawn attempt each: nothing spawns (and the pool is untouched) when the start cell
    // is occupied or the map offers no start. The new group stands on its start cell, which
    // it occupies, with its goal (a patrol: its centre) in currentPositionToGo.
    void SpawnZombieMigrationHorde();      // code 0, from a road end or its neighbour
    void SpawnZombieExplorerHorde();       // code 1, from the border
    void SpawnZombiePatrolHorde();         // code 2, from the border, around a location
    void SpawnMutantFatMigration();        // code 4, from a road end or its neighbour
    void SpawnMutantScreamerMigration();   // code 8, from a road end or its neighbour
    // Spawn cells and goals; nothing when the map has no candidate.
    // A road end or one of its grid neighbours (a point listed twice is twice as likely).
    std::optional<HexPoint> GetRandomRoadEndAndNeighbourPoint();
    // A road end or a location other than the point (the player's camps and farms with 1
    // in 10 each); the point itself when no other candidate exists.
    HexPoint GetRandomRoadEndPointExcluding(HexPoint pointToExclude);
    // A random border cell.
    std::optional<HexPoint> GetRandomEndPoint();
    // A random location that is not the player's camp or a farm (those with 1 in 10 each).
    std::optional<HexPoint> GetRandomLocationForZombiePatrol();
    void SpawnMutantSoldier();             // code 18, from the border, to the military base
    void SpawnMutantSoldierOnSupplies();   // code 18, from the border, to a crate's point
    void SpawnMutantNightWalkerPatrol();   // code 14, on a site, then its spawn leap
    void SpawnSuperMutantBrute();          // code 20, from a road end or its neighbour
    // Code 30 on a free cell near a car (no free cell: none), with a thunder clap.
    void SpawnSuperMutantSpawner();
    // A patrol centre (GetRandomLocationForZombiePatrol), replaced by the last military
    // base of the list when there is one.
    std::optional<HexPoint> GetMilitaryBasePoint();
    // A random site a nightwalker may appear on (HasAPossibleDeSpawnLocationForNightwalker).
    std::optional<HexPoint> GetRandomLocationForNightwalker();
    // A random point within patrolRange zombie-accessible steps, fromPoint excluded;
    // nothing when there is none.
    std::optional<HexPoint> GetJumpLocationRandomPoint(HexPoint fromPoint, int patrolRange);
    // The wave counters: active mutant groups with a member, by behaviour and code.
    int GetNumberOfMutantsMigrationGroups() const;
    int GetNumberOfMutantsExplorersGroups() const;
    int GetNumberOfMutantsPatrolGroups() const;
    int GetNumberOfMutantsFatMigration() const;
    int GetNumberOfMutantsScreamerMigration() const;
    int GetNumberOfMutantsNightwalkerPatrol() const;
    int GetNumberOfMutantsSoldierPatrol() const;
    int GetNumberOfMutantsSoldierPatrollingSupplies() const;
    // Active crates of the type.
    int GetSuppliesNumber(int typeOfSupply) const;
    // The spawn wave and the crate timer of a turn end.
    void CheckForZombieSpawn();
    void CheckForSuppliesSpawn();
    // True when an active crate stands on the point.
    bool HasAnySupply(HexPoint thisPoint) const;

    // === Saving (startup/MapGenerator_Save.cpp) ==========================================
    // The four writers of GameManager::SaveGame, in its order; each adds its keys to `slot`
    // (the whole slot is written at once by the caller).
    // "tile"+i for every cell (also kept in allMapCellsSaveFormat).
    void SaveTileObjects(SaveFileData& slot);
    // "location"+j with the camp sub-keys of the encampments, then "carPlace"+i.
    void SaveLocationsAndTempObjectsObjects(SaveFileData& slot) const;
    // "characterGroup"+k, and for a player group its inventory and members; k counts the
    // active groups only.
    void SaveListOfCharacters(SaveFileData& slot) const;
    // The seven weather keys.
    void SaveRainState(SaveFileData& slot) const;
    // A single cell or the story are never saved on their own: saves are whole.
    void SaveTileObject(int) {}
    void SaveQuests() {}
    // A camp sub-key list split at ';': "True" entries true / entries that parse, else 0.
    static std::vector<bool> GetBoolListFromString(std::string_view stringList);
    static std::vector<int> GetIntListFromString(std::string_view stringList);

    // === Loading (startup/MapGenerator_Load.cpp) =========================================
    // Rebuilds the saved world of GameManager::savegameFile. False, with nothing built,
    // when the slot cannot be read; a slot never saved (no "tile0") gets a new world from
    // its options.
    bool BuildLoadGame();
    // The same from slot data already read (tests, benchmarks). Precondition: no cells yet.
    void BuildLoadGame(const SaveFileData& slot);
    // Camera target, turn counter and the record caches from the slot.
    void LoadSavedGameInfo(const SaveFileData& slot);
    // Cells with their hazards and roads, the road pieces, locations, cars.
    void GenerateBaseGrasslandWithLoadInfo(const SaveFileData& slot);
    // The groups of allListOfCharacters.
    void InsertListOfCharsWithLoadInfo(const SaveFileData& slot);
    // The weather keys and their running effects.
    void LoadAndCheckForRain(const SaveFileData& slot);
    // Record readers. Fields that do not parse leave their targets; an object whose cell
    // is off the grid (or a car of no model, a mutant of no code) is skipped and logged.
    void SetTileFromTheString(WalkableCell& thisTile, std::string_view thisStringInfo);
    void SetLocationObjectsFromTheString(std::string_view thisStringInfo, int indexOfLocationInSave,
                                         const SaveFileData& slot);
    void SetCarsObjectsFromTheString(std::string_view thisStringInfo, int indexOfTempLocationInSave);
    void SetCharacterGroupsFromTheString(std::string_view thisStringInfo, int indexOfLocationInSave,
                                         const SaveFileData& slot);

private:
    // The last frame of a turn (turn/MapGenerator_NextTurn.cpp): the open parts of the
    // camp panel, and the selected group's sheet, inventory and display. Need `manager`.
    void RefreshCampPanels();
    void RefreshSelectedGroupPanels();
    // Steps of one group's upkeep (turn/MapGenerator_Upkeep.cpp).
    void DoRocketPartSearches(CharacterObject& group);
    void DoComponentInstallation(CharacterObject& group);
    void DoCommTowerEvent(Location& camp);
    // The production of `group`: intelligence plus 5 for each member with `bonusPerk`.
    static int ProductionOf(const CharacterObject& group, int bonusPerk);
    // Spawn steps (turn/MapGenerator_Spawns.cpp): a mutant group of `code` from the pool,
    // placed on (and occupying) the cell at `start`; the caller then draws its goal.
    CharacterObject& PlaceSpawnedMutant(int code, HexPoint start);

    // Sight pass steps (world/MapGenerator_Sight.cpp).
    Routine LineOfSightCoroutine();
    void DarkenEverythingForSight();
    // Fog and sight around one viewer; `reportFoundLocations` posts the found-location
    // notification and tutorial (groups do, motion-sensor camps do not).
    void RevealAroundViewer(HexPoint viewerPoint, int radius, bool reportFoundLocations);
    // The first site, car and active group of each cell, by cell number, as the list
    // queries would find them: a sight pass asks for every cell in sight of every viewer,
    // and nothing moves while it reveals. Built for one synchronous run of reveals.
    struct SightIndex {
        std::vector<Location*> location;
        std::vector<CarObject*> car;
        std::vector<CharacterObject*> group;
        std::vector<std::size_t> filled;   // the cells given something, cleared after
    };
    void IndexForSight();
    void DropSightIndex();
    SightIndex sightIndex;
    bool sightIndexed = false;
    std::optional<Color> cellsDarkenedWith;   // the dark of the last whole-map darkening
    void HideGroupsLeftOutOfSight();
    void StartNoiseAndHearing(HexPoint thisPoint, int ringRange, int hearingRange);

    // Forest spread step (world/MapGenerator_Grid.cpp).
    void MakeForestAt(HexPoint point);

    // Site placement (world/MapGenerator_Roads.cpp).
    using LocationKindSetter = void (Location::*)();
    // Resets the cell to a road patch, puts a new location on it and runs the setter.
    Location& PutLocationOnCell(WalkableCell& cell, LocationKindSetter setKind);
    // A random ring point holding no location (250 draws), or nothing.
    std::optional<HexPoint> DrawFreeRingPoint();
    void GenerateTestedSite(LocationKindSetter setKind, const char* what);
    void GenerateUntestedSite(LocationKindSetter setKind, const char* what);
    void PlaceSiteAt(HexPoint point, LocationKindSetter setKind);
    // A shortest path of free cells (empty when there is none).
    std::vector<HexPoint> FindRoadPath(HexPoint from, HexPoint to) const;

    // Road drawing (world/MapGenerator_RoadTiles.cpp): the road neighbours of a point and,
    // in `onMap`, the neighbours that exist.
    std::uint8_t RoadNeighboursOf(HexPoint point, std::uint8_t* onMap = nullptr) const;
    void RollRoadCrack(WalkableCell& cell);

    // Cars (world/MapGenerator_Cars.cpp).
    HexPoint DrawRoadPoint();
    void PlaceCarAt(HexPoint point, int model);

    // World-map builds (world/MapGenerator_Builds.cpp): a new player location on the
    // selected group's cell, or null.
    Location* FoundLocationUnderSelectedGroup();

    bool gridShown = false;
    mutable std::vector<HexPoint> lineScratch;    // the line test's buffer (main thread only)
    mutable std::vector<HexPoint> rangeScratch;

    // Dispatcher helpers (groups/MapGenerator_Dispatcher.cpp).
    void MarkPossiblePoint(HexPoint point, int spriteIndex, Color color);
    void MarkPointsInRange(int range);

    // Effects (turn/MapGenerator_Effects.cpp).
    EffectList* MutableEffectListOf(int effectNumber);
    Vec2 EffectPlace(HexPoint thisPoint, float height) const;
    // Effects roll their looks here, never on the rules' random source.
    SeededRandom effectsRandom{kEffectsSeed};
    double effectLookSeconds = 0.0;   // game time the effects' looks age by (UpdateEffects)
    static constexpr std::uint64_t kEffectsSeed = 0x5EEDEFFEC7ull;
    FrameClock stillClock;                         // stands in for a missing frameClock
    std::unique_ptr<EffectObject> unknownEffect;   // what an unknown effect number gets
};
