#pragma once
// The encampment manager and the world-map build panel as plain data: what each widget
// shows (visible flags, texts, colours, fills, knob places). The pure builders turn a
// camp's records into this state; the controller keeps the state and a thin binder copies
// it onto the widgets. Tests read the state without a window.
//
// Sources: camp/CampPanelRules.cpp (builders and the tables they read).

#include "camp/BuildingKind.h"
#include "platform/Math.h"
#include "platform/Sprite.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Location;

// Key to text in the current language.
using CampTextLookup = std::function<std::string(std::string_view key)>;

// The resource quadruple of a cost row: wood, materials, tools, special materials.
using ResourceCost = std::array<int, 4>;

// The building's own panel that the detail panel opens.
enum class CampBuildingPanel : int { none, houses, emergency, workshop, garage, lab, commTower, generator };

namespace camp_colors {
constexpr Color kBarGood{0.07450981f, 0.36862746f, 0.0f, 1.0f};
constexpr Color kBarWorn{0.84705883f, 0.68235296f, 0.0f, 1.0f};
constexpr Color kBarCritical{0.39607844f, 0.0f, 0.0f, 1.0f};
constexpr Color kPowerWithSolar{1.0f, 0.84705883f, 0.0f, 1.0f};
constexpr Color kPowerWithoutSolar{0.6313726f, 0.0f, 0.0f, 1.0f};
constexpr Color kCostShort{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kRefuelUsable{0.7104397f, 0.9716981f, 0.7182727f, 1.0f};
constexpr Color kGreyedOut{0.5f, 0.5f, 0.5f, 1.0f};
}  // namespace camp_colors

// One row of the building list (children 4-8 of a row).
struct CampBuildingRowState {
    bool builtMarker = false;
    bool progressShown = false;
    std::string progressText;            // "35%"
    bool warningIcon = false;
    bool barShown = false;
    float barFill = 0.0f;                // 0-1: a wall below 0 draws an empty bar
    Color barColor = camp_colors::kBarGood;
    bool highlight = false;
};

// One cost cell (wood, materials, tools, special materials).
struct CostCellState {
    bool shown = false;
    std::string text;
    Color color = Color::White();
};
struct CostBlockState {
    std::string title;                   // "cost" or, with an architect, "costarqui"
    std::array<CostCellState, 4> cells;
};

// The detail panel of one building.
struct CampDetailState {
    int building = -1;
    std::string description;
    bool costShown = false;
    CostBlockState costs;
    bool buildShown = false;
    bool repairShown = false;
    bool powerLabelShown = false;
    Color powerLabelColor = camp_colors::kPowerWithoutSolar;
    bool progressShown = false;
    std::string progressText;
    CampBuildingPanel openPanel = CampBuildingPanel::none;
};

// The header over both tabs.
struct CampHeaderState {
    std::array<std::string, 4> stores;   // wood, materials, tools, special materials
    std::string campName;
    std::string production;
    std::string defense;
};

// The fuel generator's panel: x of the two knobs (-30 on, 30 off), the fuel line, refuel.
struct FuelGeneratorPanelState {
    float onKnobX = 30.0f;
    float backupKnobX = 30.0f;
    std::string fuelText;
    bool refuelInteractable = false;
    Color refuelColor = camp_colors::kGreyedOut;
    Color refuelContentColor = camp_colors::kGreyedOut;   // its image and text
};

// The wood houses panel: the description and one entry per member (made on demand).
struct WoodHousesEntryState {
    bool shown = false;
    int characterID = -1;
    SpriteId portrait = kNoSprite;
    std::string text;                    // "<recoveringLevel> <turns>"
};
struct WoodHousesPanelState {
    std::string text;
    std::vector<WoodHousesEntryState> entries;
};

// Everything the encampment manager shows.
struct CampManagerState {
    CampHeaderState header;
    bool buildingsMarker = false;        // the tab buttons' selected markers
    bool storageMarker = false;
    bool sendButtonsShown = false;       // the store counters' hand-over buttons
    std::array<CampBuildingRowState, kBuildingKindCount> rows;   // by display row
    CampDetailState detail;
    FuelGeneratorPanelState generatorPanel;
    WoodHousesPanelState woodHouses;
};

// The world-map build panel.
struct BuildPanelState {
    bool infoShown = false;
    std::string description;
    std::array<bool, 4> markers{};       // base camp, farm, road, sound trap
};

// --- Pure rules (camp/CampPanelRules.cpp) ---
// Display row of building `buildingNumber`: the fuel generator is listed fifth, before
// the solar panel; numbers outside 1-15 give row 0.
int GetIndexAccordingToBuildingNumber(int buildingNumber);
// The architect's discount: each non-zero component less 2, at least 1.
ResourceCost WithArchitectDiscount(ResourceCost cost, bool hasArchitect);
// The build and repair rows by building kind (0-15), and both tables whole.
const ResourceCost& BuildCostOf(int building);
const ResourceCost& RepairCostOf(int building);
std::array<ResourceCost, kBuildingKindCount> DefaultConstructionCosts();
std::array<ResourceCost, kBuildingKindCount> DefaultRepairCosts();
// The row of a built or building camp building, or hidden parts for one not started.
CampBuildingRowState BuildBuildingRowState(const Location& camp, int building);
// True when the building's condition is below half its maximum, when it needs power the
// camp lacks, or, for a workshop or lab, at half its maximum (they cannot work there).
bool BuildingNeedsAttention(const Location& camp, int building);
// The building's own panel (none for those without one).
CampBuildingPanel BuildingPanelOf(int building);
// The cost block: cells above 0, discounted with an architect, red where the camp's store
// is below the shown amount.
CostBlockState BuildCostBlockState(const ResourceCost& cost, bool hasArchitect, const Location& camp,
                                   const CampTextLookup& L);
// Turns left at `production` a turn: 1 when it covers the rest (or is 0 or less), else
// rounded up.
int TurnsUntilComplete(int production, int workNeeded, int workDone);
// The generator panel of the camp (the on knob as the switch and fuel say).
FuelGeneratorPanelState BuildFuelGeneratorPanelState(const Location& camp, const CampTextLookup& L);
