// The encampment manager's rules as pure functions of a camp's records
//   kBuildingCosts                    build and repair rows per building
//   GetIndexAccordingToBuildingNumber display row of a building
//   WithArchitectDiscount, BuildCostOf, RepairCostOf
//   BuildBuildingRowState             progress or condition bar of one row
//   BuildingNeedsAttention, BuildingPanelOf
//   BuildCostBlockState, TurnsUntilComplete, BuildFuelGeneratorPanelState

#include "camp/CampPanelState.h"

#include "camp/Location.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

// BuildingKind is a scoped enum with no implicit conversion to int, while the Location getters and
// the tables here take plain building numbers.
constexpr int Kind(BuildingKind k) { return static_cast<int>(k); }

struct BuildingCosts {
    BuildingKind kind;
    ResourceCost build;                  // wood, materials, tools, special materials
    ResourceCost repair;
};

// A building number is used directly as the index into this table, so the rows must stay in
// BuildingKind order. Repair is not a fixed share of build: the woodwall halves its wood (12 to
// 6), while the watertower costs the same both times.
constexpr BuildingCosts kBuildingCosts[] = {
//    kind                             build            repair
    { BuildingKind::canwire,         { 0,  6,  2, 0}, { 0,  3,  2, 0} },
    { BuildingKind::woodwall,        {12,  4,  2, 0}, { 6,  2,  2, 0} },
    { BuildingKind::spikedwall,      {16,  4,  6, 0}, { 8,  2,  6, 0} },
    { BuildingKind::woodhouse,       {32,  8, 16, 0}, {16,  4, 16, 0} },
    { BuildingKind::watchTower,      {30,  4,  6, 0}, {15,  2,  6, 0} },
    { BuildingKind::solarpanel,      { 0, 30,  6, 4}, { 0, 15,  4, 2} },
    { BuildingKind::watertower,      { 0, 30,  4, 0}, { 0, 30,  4, 0} },
    { BuildingKind::wirefence,       { 0, 27,  8, 0}, { 0, 27,  8, 0} },
    { BuildingKind::electricfence,   { 0, 14, 10, 4}, { 0, 14, 10, 4} },
    { BuildingKind::motionsensor,    { 0,  8,  5, 4}, { 0,  8,  5, 4} },
    { BuildingKind::emergencySiren,  {10, 10,  4, 0}, {10, 10,  4, 0} },
    { BuildingKind::workshop,        {16, 12,  4, 8}, {16, 12,  4, 8} },
    { BuildingKind::garage,          {16, 18,  6, 6}, { 8,  9,  3, 3} },
    { BuildingKind::lab,             {20, 32, 10, 8}, {10, 16,  4, 4} },
    { BuildingKind::commtower,       {20, 16, 12, 6}, {10,  8,  5, 6} },
    { BuildingKind::fuelGenerator,   { 0, 28, 15, 6}, { 0,  5,  5, 2} },
};
static_assert(std::size(kBuildingCosts) == kBuildingKindCount);
// The size check above only counts rows. This one compares each row's kind with its position at
// compile time, so two swapped rows stop the build instead of charging one building with another's
// costs.
consteval bool CostRowsFollowKindOrder()
{
    for (int i = 0; i < kBuildingKindCount; ++i)
        if (Kind(kBuildingCosts[i].kind) != i) return false;
    return true;
}
static_assert(CostRowsFollowKindOrder());

// Display rows: the fuel generator (15) sits at row 5, the solar panel and the rest after it.
constexpr int kRowOfBuilding[kBuildingKindCount] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 5};

constexpr float kKnobOn = -30.0f;
constexpr float kKnobOff = 30.0f;
// Used only as the figure after the slash in the fuel text; nothing here limits the camp's fuel to
// it.
constexpr int kFullTank = 300;

// Columns follow the ResourceCost order. Any column other than 0, 1 or 2 reads the special
// materials, so callers must stay within 0-3.
int StoreOf(const Location& camp, int column)
{
    switch (column) {
    case 0: return camp.GetCurrentWood();
    case 1: return camp.GetCurrentMaterials();
    case 2: return camp.GetCurrentTools();
    default: return camp.GetCurrentSpecialMaterials();
    }
}

}  // namespace

int GetIndexAccordingToBuildingNumber(int buildingNumber)
{
    // Row 0 is both canwire's own row and the answer for a number out of range, so a caller cannot
    // tell the two apart from the result.
    if (buildingNumber < 1 || buildingNumber >= kBuildingKindCount) return 0;
    return kRowOfBuilding[buildingNumber];
}

ResourceCost WithArchitectDiscount(ResourceCost cost, bool hasArchitect)
{
    if (!hasArchitect) return cost;
    // The cost is a by-value copy, so the table keeps its full prices. A zero stays zero, and a
    // needed resource never becomes free: {0, 6, 2, 0} turns into {0, 4, 1, 0}, the 2 being held
    // at 1.
    for (int& c : cost)
        if (c > 0) c = std::max(1, c - 2);
    return cost;
}

// Neither this nor RepairCostOf checks its index: the caller must pass 0-15. The reference points
// into the constant table, so it stays valid for the whole run.
const ResourceCost& BuildCostOf(int building) { return kBuildingCosts[building].build; }
const ResourceCost& RepairCostOf(int building) { return kBuildingCosts[building].repair; }

// Returns a fresh copy, so a caller may change its table without touching the costs that
// BuildCostOf reads.
std::array<ResourceCost, kBuildingKindCount> DefaultConstructionCosts()
{
    std::array<ResourceCost, kBuildingKindCount> table{};
    for (int b = 0; b < kBuildingKindCount; ++b) table[b] = BuildCostOf(b);
    return table;
}

std::array<ResourceCost, kBuildingKindCount> DefaultRepairCosts()
{
    std::array<ResourceCost, kBuildingKindCount> table{};
    for (int b = 0; b < kBuildingKindCount; ++b) table[b] = RepairCostOf(b);
    return table;
}

CampBuildingRowState BuildBuildingRowState(const Location& camp, int building)
{
    CampBuildingRowState row;
    // Construction is tested first and returns early, so a building in progress shows its
    // percentage and neither bar nor warning.
    if (camp.GetIsBuildingThisBuilding(building) != 0) {
        const int needed = camp.GetTimesToFinishBuilding(building);
        const int done = camp.GetCurrentTimesBuildings(building);
        // The float division keeps the fraction until the cast cuts it off: 29 of 85 work points
        // show 34%. Without the test on needed, a zero would be a divisor.
        const int percent = needed > 0 ? static_cast<int>(static_cast<float>(done) / needed * 100.0f) : 0;
        row.progressShown = true;
        row.progressText = std::to_string(percent) + "%";
        return row;
    }
    if (!camp.GetHasThisBuilding(building)) return row;
    const int current = camp.GetCurrentBuildingCondition(building);
    const int maximum = camp.GetBuildingCondition(building);
    row.builtMarker = true;
    row.barShown = true;
    // Walls go below 0 under a horde; the bar itself stays within empty and full.
    row.barFill = maximum > 0 ? std::clamp(static_cast<float>(current) / static_cast<float>(maximum), 0.0f, 1.0f) : 0.0f;
    // Both limits use integer division. With a maximum of 150, 37 or less is critical, 38-74 is
    // worn, and from 75 up the row keeps its default good colour and no warning.
    if (current <= maximum / 4) {
        row.barColor = camp_colors::kBarCritical;
        row.warningIcon = true;
    } else if (current < maximum / 2) {
        row.barColor = camp_colors::kBarWorn;
        row.warningIcon = true;
    }
    return row;
}

bool BuildingNeedsAttention(const Location& camp, int building)
{
    const int current = camp.GetCurrentBuildingCondition(building);
    const int half = camp.GetBuildingCondition(building) / 2;
    // The workshop and lab stop working at half condition, so half already calls for repair.
    const bool workRoom = building == Kind(BuildingKind::workshop) || building == Kind(BuildingKind::lab);
    // With a maximum of 150, a lab at 75 already returns true, while a garage does so only from 74
    // down.
    if (workRoom ? current <= half : current < half) return true;
    return Location::ThisBuildingRequiresElectricity(building) && !camp.HasElectricity();
}

CampBuildingPanel BuildingPanelOf(int building)
{
    // The enum has int as its fixed underlying type, so casting any number is well defined; those
    // without a panel, or outside the enum, reach the default.
    switch (static_cast<BuildingKind>(building)) {
    case BuildingKind::woodhouse: return CampBuildingPanel::houses;
    case BuildingKind::emergencySiren: return CampBuildingPanel::emergency;
    case BuildingKind::workshop: return CampBuildingPanel::workshop;
    case BuildingKind::garage: return CampBuildingPanel::garage;
    case BuildingKind::lab: return CampBuildingPanel::lab;
    case BuildingKind::commtower: return CampBuildingPanel::commTower;
    case BuildingKind::fuelGenerator: return CampBuildingPanel::generator;
    default: return CampBuildingPanel::none;
    }
}

CostBlockState BuildCostBlockState(const ResourceCost& cost, bool hasArchitect, const Location& camp,
                                   const CampTextLookup& L)
{
    CostBlockState block;
    block.title = L(hasArchitect ? "costarqui" : "cost");
    const ResourceCost shown = WithArchitectDiscount(cost, hasArchitect);
    for (int c = 0; c < 4; ++c) {
        CostCellState& cell = block.cells[c];
        // Tests the undiscounted cost, which shows the same cells as the discounted one would,
        // because the discount keeps every positive amount at 1 or more.
        if (cost[c] <= 0) continue;
        cell.shown = true;
        cell.text = std::to_string(shown[c]);
        // The store is measured against the discounted amount: a price of 16 wood with 14 in store
        // is red without an architect and normal with one.
        if (StoreOf(camp, c) < shown[c]) cell.color = camp_colors::kCostShort;
    }
    return block;
}

int TurnsUntilComplete(int production, int workNeeded, int workDone)
{
    const int rest = workNeeded - workDone;
    // Covers zero production before the division below, and also work already finished, where rest
    // is 0 or less; both give 1.
    if (production <= 0 || production >= rest) return 1;
    // Adding production - 1 makes the integer division round up: 70 points left at 30 a turn give
    // 99 / 30 = 3 turns.
    return (rest + production - 1) / production;
}

FuelGeneratorPanelState BuildFuelGeneratorPanelState(const Location& camp, const CampTextLookup& L)
{
    FuelGeneratorPanelState panel;
    // A generator switched on with an empty tank counts as not running, so its knob shows off. The
    // backup knob below follows its setting alone, whatever the fuel.
    const bool running = camp.GetIsGeneratorOn() && camp.GetCurrentGeneratorFuel() > 0;
    panel.onKnobX = running ? kKnobOn : kKnobOff;
    // The looked-up text is joined straight to the number, so any space between them has to come
    // from the text itself.
    panel.fuelText = L("currentFuelOnGen") + std::to_string(camp.GetCurrentGeneratorFuel()) + "/" + std::to_string(kFullTank);
    panel.backupKnobX = camp.GetIsGeneratorWorkAsBackup() ? kKnobOn : kKnobOff;
    panel.refuelInteractable = camp.HasAtLeast1JerryCan();
    panel.refuelColor = panel.refuelInteractable ? camp_colors::kRefuelUsable : camp_colors::kGreyedOut;
    panel.refuelContentColor = panel.refuelInteractable ? Color::White() : camp_colors::kGreyedOut;
    return panel;
}
