// The car actions of the selected group, the car panel and the quick car section, in
// English with the real text tables.

#include "camp/CarHudFixture.h"

// Drives the car buttons of a selected group through the game manager and checks what they change:
// the group, the car, the sounds, the console lines and the panel state. Each test places a car
// and a group on the same cell, since entering, pushing and the quick section work on the car
// found there. Refuelling, drive-by and leaving by car start with PressCarEnter, which costs the
// group a point, so later point counts include it. The last two tests cover a group on foot beside
// two cars and a driver's free step.
TEST(CarEnter, SeatsForEveryMemberLetTheGroupInAndOneMoreIsRefused)
{
    for (int members : {5, 6}) {
        SCOPED_TRACE(members);
        CarHud w;
        // The arguments after the cell are model, condition and fuel; the panel texts below show
        // them as 50/100 and 20/160.
        w.ModelCar({0, 0}, 0, 50, 20);
        CharacterObject& group = w.Group({0, 0}, members);
        group.actionPoints = 2;
        w.manager.PressCarEnter();
        const bool fits = members == 5;
        EXPECT_EQ(group.isInsideCar, fits);
        // Entering costs one of the two points; a refused group keeps both.
        EXPECT_EQ(group.actionPoints, fits ? 1 : 2);
        EXPECT_EQ(w.GamePlayed(GameSound::engineStartCarSound), fits ? 1 : 0);
        EXPECT_EQ(w.Played(InterfaceSound::soundInventoryFull), fits ? 0 : 1);
        const std::string seatsLine = "<color=#ff0002>" + w.L("carSeatFullPart1") + " (6) " + w.L("carSeatFullPart2") + " (5)</color>";
        // Compared with !fits so that one line checks both ways: the message with 6 members
        // against 5 seats must appear on refusal and be absent on success.
        EXPECT_EQ(w.manager.ConsoleText().find(seatsLine) != std::string::npos, !fits) << w.manager.ConsoleText();
        EXPECT_EQ(w.Hud().carPanelShown, fits);
        EXPECT_EQ(w.Hud().inCarSectionShown, fits);
        // A refused group has no open car panel, so the card checks below apply to five members
        // alone.
        if (!fits) continue;
        const CarCardState& panel = w.manager.GetCarPanelState();
        EXPECT_EQ(panel.name, "Sedan");
        EXPECT_EQ(panel.picture, 200) << "50 of 100 is the damaged picture";
        EXPECT_EQ(panel.conditionText, "50/100");
        EXPECT_EQ(panel.fuelText, "20/160");
        EXPECT_EQ(panel.fuelIcon, 900);
        EXPECT_EQ(panel.seatsText, "5/5");
        // These are the car's own move points for model 0, not the single point the group has
        // left.
        EXPECT_EQ(panel.actionPointsText, "7");
        EXPECT_TRUE(panel.refuel.shown);
        EXPECT_FALSE(panel.refuel.interactable) << "no jerry can in the bag";
        EXPECT_EQ(panel.refuel.color, (Color{0.4f, 0.4f, 0.4f, 1.0f}));
        EXPECT_EQ(panel.refuel.textColor, (Color{0.25f, 0.25f, 0.25f, 1.0f}));
        EXPECT_FALSE(panel.batteryShown);
    }
}

TEST(CarEnter, NothingWithoutAUsableCarAndALineWithoutPoints)
{
    struct Case {
        const char* name;
        bool car;
        int condition;
        int points;
        int apLines;
    };
    // Without a car or with a wreck the press is silent even though the group has points. The
    // points message needs a usable car, as in the last row.
    const Case cases[] = {{"no car", false, 50, 2, 0}, {"a wreck", true, 0, 2, 0}, {"no points", true, 50, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CarHud w;
        if (c.car) w.ModelCar({0, 0}, 0, c.condition, 20);
        CharacterObject& group = w.Group({0, 0}, 2);
        group.actionPoints = c.points;
        w.manager.PressCarEnter();
        EXPECT_FALSE(group.isInsideCar);
        EXPECT_EQ(group.actionPoints, c.points);
        EXPECT_EQ(w.ConsoleCount("notEnoughAP"), c.apLines);
        EXPECT_EQ(w.GamePlayed(GameSound::engineStartCarSound), 0);
    }
}

TEST(CarExit, TheLastPointLeavesTheCarWhereItStandsAndEndsTheModes)
{
    CarHud w;
    w.ModelCar({0, 0}, 0, 50, 20);
    CharacterObject& group = w.Group({0, 0}, 2);
    w.manager.PressCarEnter();
    ASSERT_TRUE(group.isInsideCar);
    // Switched on so that leaving has a mode to end; the flag and the highlight must both be off
    // afterwards.
    w.manager.PressDriveByShooting();
    ASSERT_TRUE(w.manager.isDriveByShooting);
    w.manager.PressCarExit();
    EXPECT_FALSE(group.isInsideCar);
    // -1 stands for driving no car.
    EXPECT_EQ(group.currentIndexOfCarDriving, -1);
    EXPECT_EQ(group.actionPoints, 0);
    EXPECT_FALSE(w.manager.isDriveByShooting);
    EXPECT_FALSE(w.Hud().driveByHighlight);
    EXPECT_FALSE(w.Hud().carPanelShown);
    // The car stays in the list of usable cars on its cell; leaving moves the group's state, not
    // the car.
    EXPECT_EQ(w.generator.listOfUsableCars[0]->myPoint, (HexPoint{0, 0}));
    EXPECT_EQ(w.manager.ConsoleText(), "") << "leaving with the last point posts nothing";
    // The group is now outside with 0 points, so the same button reports the lack of points
    // instead of doing nothing.
    w.manager.PressCarExit();
    EXPECT_EQ(w.ConsoleCount("notEnoughAP"), 1) << "on foot with no points left";
}

TEST(CarRefuel, TheGroupsCanFillsTheTankForAPointAndTheButtonFollowsTheCans)
{
    CarHud w;
    CarObject& car = w.ModelCar({0, 0}, 0, 50, 0);
    // An empty tank and no move points together make the case where refuelling also restores the
    // car's points.
    car.actionPoints = 0;
    CharacterObject& group = w.Group({0, 0}, 2);
    group.actionPoints = 3;
    group.inventory.emplace_back(kJerryCan);
    w.manager.PressCarEnter();
    EXPECT_TRUE(w.manager.GetCarPanelState().refuel.interactable);
    EXPECT_EQ(w.manager.GetCarPanelState().refuel.color, Color::White());
    w.manager.PressRefuelCar();
    EXPECT_EQ(w.GamePlayed(GameSound::fillGasSound), 1);
    EXPECT_FALSE(group.HasAtLeast1JerryCan());
    EXPECT_EQ(car.fuelRemaining, 160);
    EXPECT_EQ(car.actionPoints, 7) << "a car that began empty gets its full move points";
    // From 3 points, entering takes one and refuelling another.
    EXPECT_EQ(group.actionPoints, 1);
    EXPECT_EQ(w.manager.GetCarPanelState().fuelText, "160/160");
    EXPECT_FALSE(w.manager.GetCarPanelState().refuel.interactable);
    // The button is off now; a press anyway changes nothing.
    w.manager.PressRefuelCar();
    // The press itself checks its conditions and does not rely on the button being off: with the
    // can gone, neither a point nor a second sound is spent.
    EXPECT_EQ(group.actionPoints, 1);
    EXPECT_EQ(w.GamePlayed(GameSound::fillGasSound), 1);
}

TEST(CarModes, EachButtonTogglesItsModeMarksAndActiveMark)
{
    // Member pointers let both modes run through the same steps; press is the button's method,
    // flag the manager's mode and highlight the mark on the HUD.
    struct Case {
        const char* name;
        bool inCar;
        void (GameManager::*press)();
        bool GameManager::*flag;
        bool GroupHudState::*highlight;
    };
    const Case cases[] = {
        {"push", false, &GameManager::PressCarPush, &GameManager::isPushingCarMode, &GroupHudState::pushCarHighlight},
        {"drive-by", true, &GameManager::PressDriveByShooting, &GameManager::isDriveByShooting, &GroupHudState::driveByHighlight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CarHud w;
        w.ModelCar({0, 0}, 0, 50, 20);
        // A mutant two cells away, placed in both rows so that they share one setup; the marked
        // cells are checked just for being present.
        w.Mutant(0, {2, 0});
        CharacterObject& group = w.Group({0, 0}, 2);
        group.actionPoints = 3;
        // Drive-by needs the group inside the car, pushing needs it outside. The ride leaves 2 of
        // the 3 points, enough to switch the mode on.
        if (c.inCar) w.manager.PressCarEnter();
        (w.manager.*c.press)();
        EXPECT_TRUE(w.manager.*c.flag);
        EXPECT_TRUE(w.Hud().*c.highlight);
        // The mode's marked cells must appear with it and be gone after the second press, or old
        // targets would stay usable.
        EXPECT_FALSE(w.generator.possiblePointsToUse.empty());
        (w.manager.*c.press)();
        EXPECT_FALSE(w.manager.*c.flag);
        EXPECT_FALSE(w.Hud().*c.highlight);
        EXPECT_TRUE(w.generator.possiblePointsToUse.empty());
        // With no points the third press has to leave the mode off and post the message. The count
        // of 1 also shows that the two earlier presses posted none.
        group.actionPoints = 0;
        (w.manager.*c.press)();
        EXPECT_FALSE(w.manager.*c.flag);
        EXPECT_EQ(w.ConsoleCount("notEnoughAP"), 1);
    }
}

TEST(QuickCarInfo, AGroupOnFootSeesTheFirstCarOfItsCell)
{
    CarHud w;
    w.ModelCar({0, 0}, 3, 110, 0);
    // A second car, a wreck of another model, in the same cell. If it were picked, the name,
    // picture and seats below would all differ.
    w.ModelCar({0, 0}, 8, 0, 0);
    w.Group({0, 0}, 2);
    EXPECT_TRUE(w.Hud().quickCarSectionShown);
    const CarCardState& quick = w.manager.GetQuickCarState();
    EXPECT_EQ(quick.name, w.L("carName3"));
    // 110 is the full condition of model 3, so the good picture is used, 100 + 3.
    EXPECT_EQ(quick.picture, 103);
    EXPECT_EQ(quick.conditionText, "110/110");
    EXPECT_EQ(quick.fuelText, "0/160");
    // The first number is the size of the group, although nobody is inside yet.
    EXPECT_EQ(quick.seatsText, "2/5");
}

TEST(CarDriving, AFreeStepShowsTheDriverTextOnThePilotsCards)
{
    CarHud w;
    for (HexPoint p : {HexPoint{0, 0}, HexPoint{1, 0}}) w.generator.CellAt(p)->IsRoad = true;
    CarObject& car = w.ModelCar({0, 0}, 0, 50, 20);
    CharacterObject& group = w.Group({0, 0}, 2);
    // Perk 8 makes the second member the pilot, so the text has to appear on card 1 and not on
    // card 0.
    group.listOfCharacters[1].perks = {8};
    w.manager.PressCarEnter();
    // Queued after entering, so the move is what reads it. A draw of 5 or more would not give the
    // free step.
    w.random.QueueInts({4});   // below 5 for the one pilot
    ASSERT_EQ(group.MoveTo({1, 0}), 1);
    w.Step(1);
    // Still the full 7 after one step: the free step took no move point.
    EXPECT_EQ(car.actionPoints, 7);
    const GroupHudState hud = w.Hud();
    ASSERT_EQ(hud.cards.size(), 2u);
    EXPECT_FALSE(hud.cards[0].floatingTextShown);
    EXPECT_TRUE(hud.cards[1].floatingTextShown);
    EXPECT_EQ(hud.cards[1].floatingText, w.L("profession8"));
}
