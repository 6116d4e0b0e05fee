// The encampment manager's rules as data: display rows, condition bars and progress,
// when a building needs attention, the cost block with and without an architect, the
// turn estimate and the generator panel.

#include "CampFixture.h"

#include "camp/CampPanelState.h"

namespace {

// Checks the encampment panel's rules without any widgets. Most tests fill a Location, hand it to
// a rule or a builder and compare the returned number or state with literal values; the cost
// tables and the turn estimate are checked on plain numbers. KeyItself takes the place of the text
// lookup and returns the key it is given, so the expected strings are the keys plus whatever the
// builder appends, as in "currentFuelOnGen120/300".
std::string KeyItself(std::string_view key) { return std::string(key); }

}  // namespace

TEST(CampRows, FuelGeneratorIsListedFifthAndStrayNumbersGoToRowZero)
{
    // Indexed by building number, holding the display row. Number 15 takes row 5 and numbers 5 to
    // 14 each move one row down, so 5 gives 6 and 14 gives 15.
    const int expected[kBuildingKindCount] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 5};
    bool seen[kBuildingKindCount] = {};
    for (int b = 0; b < kBuildingKindCount; ++b) {
        EXPECT_EQ(GetIndexAccordingToBuildingNumber(b), expected[b]) << b;
        seen[GetIndexAccordingToBuildingNumber(b)] = true;
    }
    for (bool s : seen) EXPECT_TRUE(s);   // every row is used once
    // Numbers outside 0 to 15 share row 0 with building 0, so a result of 0 alone does not prove
    // that the number was valid.
    for (int bad : {-1, 16, 100}) EXPECT_EQ(GetIndexAccordingToBuildingNumber(bad), 0) << bad;
}

TEST(CampRows, BarsProgressAndWarnings)
{
    struct Case {
        const char* name;
        BuildingKind kind;
        bool built;
        int condition;      // current condition of a built one
        // -1 means no construction at all; 0 would still count as under construction, with
        // progress shown.
        int workDone;       // >= 0: under construction with this much work
        bool barShown;
        float fill;
        Color color;
        bool warning;
        const char* progress;
    };
    using namespace camp_colors;
    // Fill is condition over the wall's 200, so 150 gives 0.75, and a negative condition is held
    // at 0. The limits differ in which side they belong to: exactly half is still good and gives
    // no warning, while exactly a quarter is already critical. Progress drops the fraction: 30 of
    // 85 is 35.29, shown as "35%".
    const Case cases[] = {
        {"not started", BuildingKind::woodwall, false, 0, -1, false, 0.0f, kBarGood, false, ""},
        {"30 of 85 done", BuildingKind::woodwall, false, 0, 30, false, 0.0f, kBarGood, false, "35%"},
        {"wall at 150 of 200", BuildingKind::woodwall, true, 150, -1, true, 0.75f, kBarGood, false, ""},
        {"wall at 100 of 200 (half)", BuildingKind::woodwall, true, 100, -1, true, 0.5f, kBarGood, false, ""},
        {"wall at 60 of 200", BuildingKind::woodwall, true, 60, -1, true, 0.3f, kBarWorn, true, ""},
        {"wall at 50 of 200 (a quarter)", BuildingKind::woodwall, true, 50, -1, true, 0.25f, kBarCritical, true, ""},
        {"wall beaten to -7", BuildingKind::woodwall, true, -7, -1, true, 0.0f, kBarCritical, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Location camp;
        const int b = Building(c.kind);
        camp.SetHasThisBuilding(b, c.built);
        camp.buildingCurrentCondition[b] = c.condition;
        if (c.workDone >= 0) {
            camp.SetIsBuildingThisBuilding(b, 1);
            camp.SetCurrentTimesBuildings(b, c.workDone);
        }
        const CampBuildingRowState row = BuildBuildingRowState(camp, b);
        EXPECT_EQ(row.builtMarker, c.built);
        EXPECT_EQ(row.barShown, c.barShown);
        EXPECT_FLOAT_EQ(row.barFill, c.fill);
        // Without a bar the colour in the table is only a filler, so it is compared only when the
        // bar is shown.
        if (c.barShown) {
            EXPECT_EQ(row.barColor, c.color);
        }
        EXPECT_EQ(row.warningIcon, c.warning);
        EXPECT_EQ(row.progressShown, c.workDone >= 0);
        EXPECT_EQ(row.progressText, c.progress);
    }
}

TEST(CampRows, AttentionByConditionAndPower)
{
    struct Case {
        const char* name;
        BuildingKind kind;
        int condition;
        bool powered;
        bool attention;
    };
    // A wall needs attention below half its condition. The limit itself depends on the building:
    // at exactly half the workshop and the lab already need attention, the garage does not. A
    // workshop in full condition still needs it while the camp has no power.
    const Case cases[] = {
        {"wall at 150 of 200", BuildingKind::woodwall, 150, false, false},
        {"wall at 99 of 200", BuildingKind::woodwall, 99, false, true},
        {"wood house at 60 of 100", BuildingKind::woodhouse, 60, false, false},
        {"workshop full, unpowered", BuildingKind::workshop, 150, false, true},
        {"workshop full, powered", BuildingKind::workshop, 150, true, false},
        {"workshop at 76 of 150, powered", BuildingKind::workshop, 76, true, false},
        {"workshop at exactly half, powered", BuildingKind::workshop, 75, true, true},
        {"lab at exactly half, powered", BuildingKind::lab, 75, true, true},
        {"garage at exactly half, powered", BuildingKind::garage, 75, true, false},
        {"generator needs no power", BuildingKind::fuelGenerator, 100, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Location camp;
        const int b = Building(c.kind);
        camp.SetHasThisBuilding(b, true);
        camp.buildingCurrentCondition[b] = c.condition;
        // Having the solar panel is enough to power the camp here; its own condition is left at
        // the default.
        if (c.powered) camp.SetHasThisBuilding(Building(BuildingKind::solarpanel), true);
        EXPECT_EQ(BuildingNeedsAttention(camp, b), c.attention);
    }
}

TEST(CampCosts, ArchitectDiscountAndShortStoresInRed)
{
    Location camp;
    camp.SetMaterialsValue(4);
    camp.SetToolsValue(1);
    const ResourceCost canwire = BuildCostOf(Building(BuildingKind::canwire));   // 0/6/2/0
    // An ASSERT, because the expected texts and colours below only make sense for a cost of 6 and
    // 2.
    ASSERT_EQ(canwire, (ResourceCost{0, 6, 2, 0}));

    const CostBlockState plain = BuildCostBlockState(canwire, false, camp, KeyItself);
    EXPECT_EQ(plain.title, "cost");
    // A cost of zero hides its cell, here the first and the last, instead of showing "0".
    EXPECT_FALSE(plain.cells[0].shown);
    EXPECT_FALSE(plain.cells[3].shown);
    EXPECT_EQ(plain.cells[1].text, "6");
    EXPECT_EQ(plain.cells[1].color, camp_colors::kCostShort);   // 4 stored
    EXPECT_EQ(plain.cells[2].text, "2");
    EXPECT_EQ(plain.cells[2].color, camp_colors::kCostShort);   // 1 stored

    const CostBlockState architect = BuildCostBlockState(canwire, true, camp, KeyItself);
    EXPECT_EQ(architect.title, "costarqui");
    EXPECT_EQ(architect.cells[1].text, "4");
    // The stores of 4 and 1 now match the reduced cost exactly, and an exact match counts as
    // enough, so the red is gone.
    EXPECT_EQ(architect.cells[1].color, Color::White());
    EXPECT_EQ(architect.cells[2].text, "1");
    EXPECT_EQ(architect.cells[2].color, Color::White());
    // The discount is no fixed share: 12 becomes 10 and 6 becomes 4, while 2 becomes 1. A cost of
    // 1 stays 1 and a zero stays zero.
    EXPECT_EQ(WithArchitectDiscount({12, 1, 2, 0}, true), (ResourceCost{10, 1, 1, 0}));
    EXPECT_EQ(WithArchitectDiscount({12, 1, 2, 0}, false), (ResourceCost{12, 1, 2, 0}));
}

TEST(CampCosts, TablesHoldTheSixteenRows)
{
    // Spot rows a player checks against the panel: the lab and the generator's cheap repair.
    EXPECT_EQ(BuildCostOf(Building(BuildingKind::lab)), (ResourceCost{20, 32, 10, 8}));
    EXPECT_EQ(RepairCostOf(Building(BuildingKind::fuelGenerator)), (ResourceCost{0, 5, 5, 2}));
    const auto build = DefaultConstructionCosts();
    const auto repair = DefaultRepairCosts();
    for (int b = 0; b < kBuildingKindCount; ++b) {
        SCOPED_TRACE(b);
        int total = 0;
        for (int c = 0; c < 4; ++c) {
            EXPECT_GE(build[b][c], repair[b][c]);   // a repair never costs more than the building
            total += build[b][c];
        }
        // A row of zeros in both tables would pass the comparison above, since 0 >= 0, so the sum
        // must also be positive.
        EXPECT_GT(total, 0);
    }
}

TEST(CampEstimate, TurnsRoundUpAndZeroProductionGivesOne)
{
    struct Case {
        int production, needed, done, turns;
    };
    // The work left is 85 - 30 = 55. Production 12 needs 4.58 turns, rounded up to 5; 11 divides
    // evenly and must stay at 5. Zero and negative production give 1 and must never reach the
    // division.
    const Case cases[] = {
        {12, 85, 30, 5}, {55, 85, 30, 1}, {100, 85, 30, 1}, {11, 85, 30, 5}, {5, 85, 30, 11},
        {0, 85, 30, 1}, {-3, 85, 30, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.production);
        EXPECT_EQ(TurnsUntilComplete(c.production, c.needed, c.done), c.turns);
    }
}

TEST(CampGenerator, PanelShowsSwitchesFuelAndRefuel)
{
    Location camp;
    camp.SetGeneratorOn(true);
    camp.SetGeneratorFuel(120);
    FuelGeneratorPanelState panel = BuildFuelGeneratorPanelState(camp, KeyItself);
    // A knob at -30 means on and at 30 means off; both switches use the same two positions.
    EXPECT_EQ(panel.onKnobX, -30.0f);
    EXPECT_EQ(panel.backupKnobX, 30.0f);
    EXPECT_EQ(panel.fuelText, "currentFuelOnGen120/300");
    // The tank has room, 120 of 300, yet refuelling is disabled, as item 106 has not been added to
    // the inventory.
    EXPECT_FALSE(panel.refuelInteractable);
    EXPECT_EQ(panel.refuelColor, camp_colors::kGreyedOut);
    EXPECT_EQ(panel.refuelContentColor, camp_colors::kGreyedOut);

    camp.SetGeneratorFuel(0);   // on but dry shows as off
    camp.SetGeneratorWorkAsBackup(true);
    camp.inventory.emplace_back(106);
    // The state is a snapshot of the camp at the call, so it has to be built again after the camp
    // changes.
    panel = BuildFuelGeneratorPanelState(camp, KeyItself);
    EXPECT_EQ(panel.onKnobX, 30.0f);
    EXPECT_EQ(panel.backupKnobX, -30.0f);
    EXPECT_TRUE(panel.refuelInteractable);
    EXPECT_EQ(panel.refuelColor, camp_colors::kRefuelUsable);
    EXPECT_EQ(panel.refuelContentColor, Color::White());
}
