// The hex dispatcher: what a released click means in each situation (a table), the marks
// of the targeting modes, pushing a car, and the selection helpers.

#include "MovesFixture.h"

#include "turn/EffectObject.h"

namespace {

// The ranges noted here decide the two-hex rows of the table below: a target at (2, 0) is within
// the rifle's 2 but beyond the knuckle's 1.
constexpr int kAssaultRifle = 203;   // range 2
constexpr int kKnuckle = 300;        // range 1
constexpr int kAmmunition = 100;

// Group A, selected, stands on (0, 0) with 3 points; B, another player group, on (0, 1).
struct DispatchWorld : MovesFixture {
    // Reference members are initialised in declaration order once the MovesFixture base is built,
    // so both groups already stand on the map when the constructor body selects one.
    CharacterObject& a = Walker({0, 0}, 1, 3);
    CharacterObject& b = Walker({0, 1}, 1, 3);

    // The pointer and the ring are separate state: the first line sets which group the dispatcher
    // acts for, the second is for the group's own selection display. Tests below check both.
    DispatchWorld()
    {
        generator.selectedCharacterGroup = &a;
        a.SelectCharacterGroup();
    }
    CharacterObject& MutantAt(HexPoint p) { return AddMutant(p); }
    // Arms only the first member, while the ammunition goes to the group's shared inventory. Left
    // at its default, withAmmo gives a firearm with no rounds, which the notEnoughAmmo rows rely
    // on.
    void Arm(int weaponId, bool withAmmo = false)
    {
        a.listOfCharacters[0].EquipmentWeaponItem = Item(weaponId);
        if (withAmmo) a.inventory.emplace_back(kAmmunition, 20);
    }
    void OutOfSight(HexPoint p) { Cell(p).SetSightTint(generator.outOfSightValue); }
    // Puts group A at the wheel. The driving index 0 is right only while this is the first car
    // added to the world, so call it before any other AddCar.
    void InCar()
    {
        CarObject& car = AddCar({0, 0});
        car.actionPoints = 5;
        car.fuelRemaining = 10;
        a.isInsideCar = true;
        a.currentIndexOfCarDriving = 0;
    }
};

// Names a group without pointing at one, because the table is built before any DispatchWorld
// exists.
enum class Selected { a, b };

// One row of the table. The setup is a plain function pointer, so its lambda can capture nothing
// and gets the world as its argument. In modesLeftAfter, "left" means exited: true expects the
// modes to be off after the click. It is compared only if the setup switched a mode on.
struct Situation {
    const char* name;
    void (*setup)(DispatchWorld&);
    HexPoint click;
    bool walks;
    const char* message;                 // the console line's key, or null for none
    InterfaceSound sound;                // none: no sound
    bool modesLeftAfter;                 // false: a mode set by the setup is still on
    Selected selected;
};

// Coordinates are axial: (1, 0) touches the group at (0, 0), while (2, 0) and (2, -1) are two
// hexes away.
const Situation kSituations[] = {
    {"a free hex walks the selected group", [](DispatchWorld&) {}, {2, -1}, true, nullptr,
     InterfaceSound::moveSounds, true, Selected::a},
    {"a free hex while an action runs does nothing", [](DispatchWorld& w) { w.a.canAction = false; }, {2, -1},
     false, nullptr, InterfaceSound::none, true, Selected::a},
    {"a free hex without points: no walk and no message", [](DispatchWorld& w) { w.a.actionPoints = 0; }, {2, -1},
     false, nullptr, InterfaceSound::none, true, Selected::a},
    {"the selected group's own hex keeps it selected", [](DispatchWorld&) {}, {0, 0}, false, nullptr,
     InterfaceSound::none, true, Selected::a},
    {"another player group's hex moves the selection, no walk", [](DispatchWorld&) {}, {0, 1}, false, nullptr,
     InterfaceSound::none, true, Selected::b},
    {"a visible mutant next to the group is hit in melee, ending throw mode",
     [](DispatchWorld& w) {
         // The rifle is loaded, yet the target is adjacent. An accepted attack shows here as an
         // empty console, no sound and throw mode switched off, where a refusal would leave a
         // line.
         w.MutantAt({1, 0});
         w.Arm(kAssaultRifle, true);
         w.manager.isThrowableItem = true;
     },
     {1, 0}, false, nullptr, InterfaceSound::none, true, Selected::a},
    {"two hexes away with reach 1: out of range, throw mode stays",
     [](DispatchWorld& w) {
         // A refused attack must not use up the mode, so this row expects throw mode to be still
         // on, unlike the accepted attacks before and after it.
         w.MutantAt({2, 0});
         w.Arm(kKnuckle);
         w.manager.isThrowableItem = true;
     },
     {2, 0}, false, "outOfRange", InterfaceSound::soundInventoryFull, false, Selected::a},
    {"two hexes away, a rifle without ammunition",
     [](DispatchWorld& w) {
         w.MutantAt({2, 0});
         w.Arm(kAssaultRifle);
     },
     {2, 0}, false, "notEnoughAmmo", InterfaceSound::outOfAmmoSound, true, Selected::a},
    {"two hexes away, a rifle its holder may not use",
     [](DispatchWorld& w) {
         // Ammunition is supplied so that the holder's disabled attack is the only reason left for
         // the refusal.
         w.MutantAt({2, 0});
         w.Arm(kAssaultRifle, true);
         w.a.listOfCharacters[0].isEnableToAttack = false;
     },
     {2, 0}, false, "noFirearmsForRangeAttack", InterfaceSound::soundInventoryFull, true, Selected::a},
    {"two hexes away, a rifle with ammunition shoots, ending throw mode",
     [](DispatchWorld& w) {
         w.MutantAt({2, 0});
         w.Arm(kAssaultRifle, true);
         w.manager.isThrowableItem = true;
     },
     {2, 0}, false, nullptr, InterfaceSound::none, true, Selected::a},
    {"a mutant out of sight cannot be clicked",
     [](DispatchWorld& w) {
         // Zero points make the silence meaningful: the next row has the same setup but a visible
         // mutant, and there the click prints notEnoughAP.
         w.MutantAt({1, 0});
         w.OutOfSight({1, 0});
         w.a.actionPoints = 0;
     },
     {1, 0}, false, nullptr, InterfaceSound::none, true, Selected::a},
    {"a visible mutant without points: not enough points",
     [](DispatchWorld& w) {
         w.MutantAt({1, 0});
         w.a.actionPoints = 0;
     },
     {1, 0}, false, "notEnoughAP", InterfaceSound::none, true, Selected::a},
    {"split/join mode: an unmarked mutant hex does nothing",
     [](DispatchWorld& w) {
         // The mode is switched on without marking any hex. With no points a visible mutant would
         // normally bring notEnoughAP, so the empty console shows that the mode takes the click
         // first.
         w.MutantAt({2, 0});
         w.a.actionPoints = 0;
         w.manager.isSplitJoinEnable = true;
     },
     {2, 0}, false, nullptr, InterfaceSound::none, false, Selected::a},
    {"in a car, a mutant's hex is driven onto, never attacked",
     [](DispatchWorld& w) {
         // Adjacent target and loaded rifle would mean an attack on foot; being in the car turns
         // the same click into a MoveCharacter run.
         w.MutantAt({1, 0});
         w.InCar();
         w.Arm(kAssaultRifle, true);
     },
     {1, 0}, true, nullptr, InterfaceSound::none, true, Selected::a},
    {"drive-by at a visible mutant without ammunition",
     [](DispatchWorld& w) {
         // The marks are set after the group is in the car and the mode is on. They reach two
         // hexes, so the click on (2, 0) lands on a marked one.
         w.MutantAt({2, 0});
         w.InCar();
         w.Arm(kAssaultRifle);
         w.manager.isDriveByShooting = true;
         w.generator.SetPossibleTargetsForDriveByShooting();
     },
     {2, 0}, false, "notEnoughAmmo", InterfaceSound::outOfAmmoSound, true, Selected::a},
    {"drive-by without a firearm: a line and no sound",
     [](DispatchWorld& w) {
         w.MutantAt({2, 0});
         w.InCar();
         w.manager.isDriveByShooting = true;
         w.generator.SetPossibleTargetsForDriveByShooting();
     },
     {2, 0}, false, "noFirearmsForRangeAttack", InterfaceSound::none, true, Selected::a},
    {"throw mode on a marked hex throws and leaves the mode",
     [](DispatchWorld& w) {
         w.manager.isThrowableItem = true;
         w.generator.SetPossibleThrowItemPoints();
     },
     {2, -1}, false, nullptr, InterfaceSound::none, true, Selected::a},
};

// For the tests that need a single world. The table test uses plain TEST under another suite name,
// since GoogleTest does not allow TEST and TEST_F to share one.
struct DispatcherTest : DispatchWorld, ::testing::Test {};

}  // namespace

TEST(Dispatcher, EachSituationHasItsOneOutcome)
{
    // Every row gets a new world, so marks, sounds and console text cannot leak from one to the
    // next. The standing goal at (3, 0) is given before the setup runs, so each outcome has to
    // hold with a goal pending.
    for (const Situation& s : kSituations) {
        SCOPED_TRACE(s.name);
        DispatchWorld w;
        w.a.hasPointToGo = true;
        w.a.currentPositionToGo = {3, 0};
        s.setup(w);
        // Read after the setup and before the click. Despite its name, IsNotSetToExtraAction is
        // taken here as true while a mode is on.
        const bool modeOnBefore = w.manager.IsNotSetToExtraAction();
        w.generator.DoPlayerActions(s.click);

        // No frame is stepped after the click, so a walk must have started its routine within
        // DoPlayerActions itself.
        EXPECT_EQ(w.IsRunning(&w.a, "MoveCharacter"), s.walks);
        if (s.message) {
            EXPECT_TRUE(w.ConsoleHas(s.message)) << w.manager.ConsoleText();
        } else {
            EXPECT_EQ(w.manager.ConsoleText(), "");
        }
        if (s.sound == InterfaceSound::none) {
            EXPECT_TRUE(w.sounds.empty());
        } else {
            // Comparing the whole list also rejects a second sound or a repeat of the same one.
            EXPECT_EQ(w.sounds, std::vector<InterfaceSound>{s.sound});
        }
        if (modeOnBefore) {
            EXPECT_EQ(w.manager.IsNotSetToExtraAction(), !s.modesLeftAfter);
        }
        CharacterObject& selected = s.selected == Selected::a ? w.a : w.b;
        EXPECT_EQ(w.generator.selectedCharacterGroup, &selected);
        EXPECT_TRUE(selected.characterSelection.visible);
        EXPECT_EQ((&selected == &w.a ? w.b : w.a).characterSelection.visible, false);
    }
}

// The same hex is clicked twice: the first click finds A selected and only moves the selection to
// B, the second finds B selected and cancels its goal.
TEST_F(DispatcherTest, ClickingTheSelectedGroupCancelsItsStandingGoalButAnotherGroupKeepsIt)
{
    a.hasPointToGo = true;
    b.hasPointToGo = true;
    generator.DoPlayerActions({0, 1});
    EXPECT_TRUE(a.hasPointToGo) << "moving the selection away cancels nothing";
    EXPECT_TRUE(b.hasPointToGo) << "a first click only selects";
    generator.DoPlayerActions({0, 1});
    EXPECT_FALSE(b.hasPointToGo);
    EXPECT_EQ(generator.selectedCharacterGroup, &b);
}

TEST_F(DispatcherTest, SplitJoinModeMarksTheNeighboursFreeOfOtherSides)
{
    AddMutant({1, 0});
    manager.isSplitJoinEnable = true;
    generator.SetPossibleSplitJoinHexLocations();
    // Six neighbours of (0, 0); the mutant's is left out, the player group's (0, 1) is in.
    ASSERT_EQ(generator.possiblePointsToUse.size(), 5u);
    EXPECT_EQ(std::count(generator.possiblePointsToUse.begin(), generator.possiblePointsToUse.end(), HexPoint{1, 0}), 0);
    EXPECT_EQ(std::count(generator.possiblePointsToUse.begin(), generator.possiblePointsToUse.end(), HexPoint{0, 1}), 1);
    // Every marker can be expected active because this is the first marking in a new world; after
    // a larger one the list would also hold spare markers.
    for (const auto& marker : generator.possibleCellsForActionList) {
        EXPECT_TRUE(marker->IsActive());
        EXPECT_EQ(marker->picture.transform.color, MapGenerator::kSplitJoinMarkColor);
    }
}

TEST_F(DispatcherTest, CarPushMarksOnlyCellsACarMayEnter)
{
    AddMutant({1, 0});
    Forest({-1, 0});
    AddCar({0, -1});
    generator.SetPossibleCarPushPoints();
    // Out: the mutant (1, 0), group B (0, 1), the forest (-1, 0), the parked car (0, -1).
    std::vector<HexPoint> marked = generator.possiblePointsToUse;
    // Sorting by X, then Y keeps the test independent of marking order. It works on a copy because
    // the generator's own list pairs each hex with the marker at the same index.
    std::sort(marked.begin(), marked.end(), [](HexPoint p, HexPoint q) { return p.X != q.X ? p.X < q.X : p.Y < q.Y; });
    EXPECT_EQ(marked, (std::vector<HexPoint>{{-1, 1}, {1, -1}}));
}

// The counts are full hexagons around the group: 1 + 6 + 12 = 19 for reach 2 and 1 + 6 = 7 for
// reach 1.
TEST_F(DispatcherTest, AimedModesMarkTheirRingRaisedAndSortedOverTheRow)
{
    struct Case {
        void (MapGenerator::*mark)();
        std::size_t hexes;
    };
    for (const Case c : {Case{&MapGenerator::SetPossibleThrowItemPoints, 19},
                         Case{&MapGenerator::SetPossibleTargetsForDriveByShooting, 19},
                         Case{&MapGenerator::SetPossiblePlaceItemPoints, 7}}) {
        (generator.*c.mark)();
        // ASSERT rather than EXPECT, because the loop below indexes both lists up to this count.
        ASSERT_EQ(generator.possiblePointsToUse.size(), c.hexes);
        EXPECT_EQ(generator.possiblePointsToUse.front(), (HexPoint{0, 0})) << "the group's own hex first";
        for (std::size_t i = 0; i < c.hexes; ++i) {
            const EffectObject& marker = *generator.possibleCellsForActionList[i];
            const WalkableCell& cell = Cell(generator.possiblePointsToUse[i]);
            EXPECT_EQ(marker.transform.position, (cell.position + Vec2{0.0f, MapGenerator::kMarkRaise}));
            EXPECT_EQ(marker.picture.order, cell.myLayerOrder + MapGenerator::kMarkOverRow);
            EXPECT_EQ(marker.picture.transform.color, MapGenerator::kTargetMarkColor);
        }
        generator.DisablePossibleSplitJoinHexLocations();
        EXPECT_TRUE(generator.possiblePointsToUse.empty());
        for (const auto& marker : generator.possibleCellsForActionList) EXPECT_FALSE(marker->IsActive());
    }
    // The three passes ask for 19 + 19 + 7 = 45 markers in all; the list stays at 19 only if
    // hidden ones are used again.
    EXPECT_EQ(generator.possibleCellsForActionList.size(), 19u) << "markers come back from the pool";
}

TEST_F(DispatcherTest, CarPushOnAMarkedHexMovesTheCarForOnePoint)
{
    AddCar({0, 0});
    manager.isPushingCarMode = true;
    generator.SetPossibleCarPushPoints();
    // The click counts as a push only with both the mode on and (1, 0) marked. It then takes one
    // of the 3 points, leaves the mode and clears the marks.
    generator.DoPlayerActions({1, 0});
    EXPECT_EQ(generator.listOfUsableCars[0]->myPoint, (HexPoint{1, 0}));
    EXPECT_EQ(a.actionPoints, 2);
    EXPECT_FALSE(manager.isPushingCarMode);
    EXPECT_TRUE(generator.possiblePointsToUse.empty());
}

TEST_F(DispatcherTest, PushWithoutACarOrWithoutASelectedPlayerGroupCostsNothing)
{
    // Calls the push directly, past the dispatcher's marks, so the refusals must come from
    // PushCarTo: first with no car on the map, then with a car but no selection.
    generator.PushCarTo(a, {1, 0});
    EXPECT_EQ(a.actionPoints, 3);
    AddCar({0, 0});
    generator.selectedCharacterGroup = nullptr;
    generator.PushCarTo(a, {1, 0});
    EXPECT_EQ(a.actionPoints, 3);
    EXPECT_EQ(generator.listOfUsableCars[0]->myPoint, (HexPoint{0, 0}));
}

TEST_F(DispatcherTest, APushModeOutlivingItsLastPointPushesNothing)
{
    // Found by a whole-game run: the mode was entered with a point, the point went on a
    // split meanwhile, and the push on a marked hex took the group below zero.
    AddCar({0, 0});
    manager.isPushingCarMode = true;
    generator.SetPossibleCarPushPoints();
    // The points drop after the marking, so (1, 0) is still a marked hex and only a check made at
    // the push can refuse it; otherwise 0 would become -1.
    a.actionPoints = 0;
    generator.DoPlayerActions({1, 0});
    EXPECT_EQ(a.actionPoints, 0);
    EXPECT_EQ(generator.listOfUsableCars[0]->myPoint, (HexPoint{0, 0}));
}

TEST_F(DispatcherTest, DeselectingHidesEveryRingAndClearsTheSelection)
{
    // Lights B's ring while the selection pointer stays on A, giving two rings to hide. The first
    // call deals with the selected group's ring, the second also reaches B's and clears the
    // pointer.
    b.SelectCharacterGroup();
    generator.DeselectPreviousSelectedCharacter();
    EXPECT_FALSE(a.characterSelection.visible);
    EXPECT_EQ(generator.selectedCharacterGroup, &a) << "the selection itself stays";
    generator.DeselectAnyCharacterGroup();
    EXPECT_FALSE(b.characterSelection.visible);
    EXPECT_EQ(generator.selectedCharacterGroup, nullptr);
    EXPECT_FALSE(generator.HasSelectedPlayerCharacterGroup());
}
