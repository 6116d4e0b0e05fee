// The parts of a location the world map asks: building arrays, the water tower's working
// test and the sight bonus.

#include "camp/Location.h"

#include <gtest/gtest.h>

namespace {
// The location's methods and arrays take plain numbers, and a scoped enum does not convert to int
// by itself.
constexpr int Kind(BuildingKind k) { return static_cast<int>(k); }
}

TEST(LocationBuildings, StartAtFullConditionAndKeepConditionsInRange)
{
    Location camp;
    // This one gives the full condition of the kind, the next what is left of it; they agree until
    // damage is done.
    EXPECT_EQ(camp.GetBuildingCondition(Kind(BuildingKind::wirefence)), 350);
    EXPECT_EQ(camp.GetCurrentBuildingCondition(Kind(BuildingKind::wirefence)), 350);
    EXPECT_EQ(camp.timesToFinishBuilding[Kind(BuildingKind::lab)], 150);
    // The argument is damage to subtract, not a new value: 80 - 500 is held at 0. A negative
    // amount repairs, and 0 + 1000 is held at the full 80.
    camp.SetCurrentBuildingCondition(Kind(BuildingKind::watchTower), 500);
    EXPECT_EQ(camp.GetCurrentBuildingCondition(Kind(BuildingKind::watchTower)), 0);
    camp.SetCurrentBuildingCondition(Kind(BuildingKind::watchTower), -1000);   // a full repair
    EXPECT_EQ(camp.GetCurrentBuildingCondition(Kind(BuildingKind::watchTower)), 80);
    // Numbers outside the sixteen kinds read as nothing and change nothing.
    for (int bad : {-1, 16, 99}) {
        SCOPED_TRACE(bad);
        camp.SetHasThisBuilding(bad, true);
        camp.SetCurrentBuildingCondition(bad, 5);
        EXPECT_FALSE(camp.GetHasThisBuilding(bad));
        EXPECT_EQ(camp.GetBuildingCondition(bad), 0);
    }
}

TEST(LocationBuildings, WaterTowerWorksFromFiftyCurrentCondition)
{
    Location camp;
    const int tower = Kind(BuildingKind::watertower);
    // The tower's condition is already full here, but without the building itself the test must
    // fail.
    EXPECT_FALSE(camp.HasWaterTowerInConditions());
    camp.SetHasThisBuilding(tower, true);
    EXPECT_TRUE(camp.HasWaterTowerInConditions());
    camp.SetCurrentBuildingCondition(tower, 100);   // 150 -> 50
    EXPECT_TRUE(camp.HasWaterTowerInConditions());
    // 50 - 1 = 49, the first value below the limit; 50 itself still works.
    camp.SetCurrentBuildingCondition(tower, 1);
    EXPECT_FALSE(camp.HasWaterTowerInConditions());
}

TEST(LocationBuildings, SightBonusCountsCanWireWatchTowerAndSensorWhateverTheirState)
{
    Location camp;
    EXPECT_EQ(camp.GetLineOfSightBonus(), 0);
    camp.SetHasThisBuilding(Kind(BuildingKind::canwire), true);
    // The water tower adds nothing, so the bonus stays at the can wire's 1.
    camp.SetHasThisBuilding(Kind(BuildingKind::watertower), true);
    EXPECT_EQ(camp.GetLineOfSightBonus(), 1);
    camp.SetHasThisBuilding(Kind(BuildingKind::watchTower), true);
    camp.SetHasThisBuilding(Kind(BuildingKind::motionsensor), true);
    camp.SetCurrentBuildingCondition(Kind(BuildingKind::motionsensor), 1000);   // wrecked, unpowered
    // One each for can wire, watch tower and sensor, even with the sensor's condition at 0.
    EXPECT_EQ(camp.GetLineOfSightBonus(), 3);
    EXPECT_EQ(camp.currentLineOfSigh, 3);
}
