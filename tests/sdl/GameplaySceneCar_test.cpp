// The gameplay scene drawn by the SDL backend while the first group gets into a car on
// its hex with the E key and drives it two hexes: the car panel opens, the car pays its
// points and fuel per step and slides along, the group riding in it. The picture after
// the drive is written to HEXODUS_SHOT_DIR when that is set (to look at it).

#include "GameplaySceneFixture.h"

#include "camp/CarObject.h"
#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "world/WalkableCell.h"

#include <vector>

namespace {

class GameplaySceneCarTest : public GameplaySceneTest {};

}  // namespace

TEST_F(GameplaySceneCarTest, TheGroupEntersACarAndDrivesItTwoHexes)
{
    Frames(2);
    MapGenerator& g = Scene().Generator();
    GameManager& gm = Scene().Manager();
    CharacterObject& group = *g.listOfCharacterGroups.front();
    const HexPoint start = group.myPoint;
    // Two steps in a straight line from the group over cells nobody stands on; the map is
    // new each run, so a forest there is cleared.
    HexPoint step{};
    for (HexPoint d : {HexPoint{1, 0}, HexPoint{-1, 0}, HexPoint{0, 1}, HexPoint{0, -1}, HexPoint{1, -1}, HexPoint{-1, 1}}) {
        const HexPoint a = start + d, b = a + d;
        if (!g.CellAt(a) || !g.CellAt(b) || g.HasAnyCharacterGroup(a) || g.HasAnyCharacterGroup(b) || g.HasAnyCarPlace(a) ||
            g.HasAnyCarPlace(b))
            continue;
        for (HexPoint p : {a, b}) {
            WalkableCell& cell = *g.CellAt(p);
            if (cell.IsForest()) cell.SetForestOut();
            cell.IsWalkable = true;
        }
        step = d;
        break;
    }
    ASSERT_NE(step, (HexPoint{})) << "no way for the car";
    const HexPoint goal = start + step + step;
    ASSERT_TRUE(g.IsPointAccessibleForCar(start + step) && g.IsPointAccessibleForCar(goal));
    g.CellAt(start + step)->IsRoad = true;   // one road step (1 point) and one off road (2)
    g.CellAt(goal)->IsRoad = false;

    // A minibus with room for everyone and half a tank, parked under the group (alone:
    // the new map may have put a car there).
    std::erase_if(g.listOfUsableCars, [start](const auto& c) { return c->myPoint == start; });
    CarObject& car = g.AddCar();
    const WalkableCell& here = *g.CellAt(start);
    car.myPoint = start;
    car.numberInGrid = here.numberInGrid;
    car.carSprite.transform.position = here.position;
    car.SetCarInformation(85, 100, 200, false, false, false);
    car.SetCarNumber(1, false);
    car.SetSortingOrder(here.myLayerOrder + 5);
    group.actionPoints = 2;
    // No drivers in the group: every step is paid (a driver's free steps are drawn).
    for (CharacterStats& member : group.listOfCharacters) std::erase(member.perks, 8);
    gm.ShowAndRefreshCharacterGroupInfo(group);
    Frames(1);
    EXPECT_TRUE(gm.GetGroupHudState().quickCarSectionShown);
    EXPECT_EQ(gm.GetQuickCarState().fuelText, "85/170");
    SaveShot("car_quick.png");

    PressKey(Key::e);
    ASSERT_TRUE(group.isInsideCar);
    EXPECT_EQ(group.actionPoints, 1);
    EXPECT_TRUE(gm.CarPanel->IsActiveInHierarchy());
    EXPECT_EQ(gm.GetCarPanelState().name, gm.Localized("carName1"));

    Click(goal);
    Frames(40);   // two steps of 0.23 s and the slide of the last
    EXPECT_EQ(group.myPoint, goal);
    EXPECT_EQ(car.myPoint, goal);
    EXPECT_EQ(car.actionPoints, 6 - 1 - 2);
    EXPECT_EQ(car.fuelRemaining, 83);
    EXPECT_EQ(car.fuelSpentThisTurn, -3);
    EXPECT_EQ(car.carSprite.transform.position, g.CellAt(goal)->position);
    EXPECT_EQ(group.actionPoints, 1) << "the car pays for its steps";
    EXPECT_TRUE(gm.carMovingSound.isPlaying);
    EXPECT_EQ(gm.GetCarPanelState().actionPointsText, "3");
    EXPECT_EQ(gm.GetCarPanelState().fuelText, "83/170");
    SaveShot("car_drive.png");
}

TEST_F(GameplaySceneCarTest, TheGaragePageShowsTheCarOnTheCampWithItsCostsAndUpgrades)
{
    Frames(2);
    MapGenerator& g = Scene().Generator();
    GameManager& gm = Scene().Manager();
    CharacterObject& group = *g.listOfCharacterGroups.front();
    const HexPoint at = group.myPoint;
    const WalkableCell& here = *g.CellAt(at);
    Location& camp = g.AddLocation();
    camp.myPoint = at;
    camp.numberInGrid = here.numberInGrid;
    camp.typeOfTile = static_cast<int>(LocationKind::playerEncampment);
    g.CellAt(at)->HasLocation = true;
    camp.currentMaterialsStored = 48;
    camp.currentToolsStored = 40;
    camp.currentSpecialMaterialsStored = 3;

    std::erase_if(g.listOfUsableCars, [at](const auto& c) { return c->myPoint == at; });
    CarObject& car = g.AddCar();
    car.myPoint = at;
    car.numberInGrid = here.numberInGrid;
    car.carSprite.transform.position = here.position;
    car.SetCarInformation(20, 80, 200, false, true, false);
    car.SetCarNumber(6, false);
    car.SetSortingOrder(here.myLayerOrder + 5);

    ASSERT_NE(gm.canvas, nullptr);
    UiNode& page = gm.BuildGaragePage(*gm.canvas);
    gm.RefreshGarageOnCamp();
    Frames(2);
    const GaragePageState& s = gm.GetGaragePageState();
    EXPECT_TRUE(s.carAreaShown);
    EXPECT_TRUE(page.Child(1)->IsActiveInHierarchy());
    EXPECT_FALSE(page.Child(0)->IsActiveInHierarchy());
    EXPECT_EQ(s.card.ramDamageText, "90-110") << "the spiked bumper is fitted";
    EXPECT_TRUE(s.upgrades[1].fittedMarkShown);
    EXPECT_TRUE(s.repairButton.interactable) << "80 of 180 is below half: 35 and 19, affordable";
    EXPECT_FALSE(s.upgrades[0].button.interactable) << "armour plates need 50 materials";
    SaveShot("garage.png");

    gm.PressGarageScrapCar();
    Frames(20);
    EXPECT_TRUE(page.Child(1)->Child(4)->IsActiveInHierarchy());
    SaveShot("garage_scrap.png");
    gm.AccceptScrapCar();
    Frames(2);
    EXPECT_TRUE(page.Child(0)->IsActiveInHierarchy()) << "the no-car notice";
    EXPECT_EQ(camp.currentMaterialsStored, 48 + 35);
}
