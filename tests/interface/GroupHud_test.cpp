// The group display read back as plain data, for a table of group situations: member
// cards, numbers, the buttons that fit the hex, car sections, signals, effects and swaps.

#include "HudFixture.h"

#include "interface/HudNodes.h"

namespace {

// Every test gets its own world on the fixture's default side of 6, so groups, cars, sounds and
// console lines never carry over from one test to another.
class GroupDisplay : public ::testing::Test, public HudFixture {};

}  // namespace

TEST_F(GroupDisplay, CardsShowNeedsWithWarningColoursAndPostLowHealthOncePerRefresh)
{
    CharacterObject& group = Survivors({0, 0}, {1, 2, 3});
    // health, radiation, hunger
    struct Need { int health, radiation, hunger; };
    // The rows straddle the limits: health is red at 3 but not at 4, radiation at 91 but not at
    // 90, hunger at 11 but not at 12. The third row adds the extremes, where 0 health is red and 0
    // radiation is not.
    const Need needs[] = {{3, 90, 12}, {4, 91, 11}, {0, 0, 250}};
    for (int i = 0; i < 3; ++i) {
        CharacterStats& m = group.listOfCharacters[static_cast<std::size_t>(i)];
        m.currentHealth = needs[i].health;
        m.currentRadiation = needs[i].radiation;
        m.currentHunger = needs[i].hunger;
    }
    Show(group);
    GroupHudState s = Hud();
    ASSERT_EQ(s.shownCards, 3);
    struct Expect { const char* health; bool healthRed; const char* radiation; bool radRed; const char* hunger; bool hungerRed; };
    const Expect expect[] = {
        {"3 / 10", true, "90 / 100", false, "12 / 250", false},
        {"4 / 10", false, "91 / 100", true, "11 / 250", true},
        {"0 / 10", true, "0 / 100", false, "250 / 250", false},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const CharacterCardState& c = s.cards[static_cast<std::size_t>(i)];
        EXPECT_EQ(c.healthText, expect[i].health);
        EXPECT_EQ(c.healthColor, expect[i].healthRed ? hud::kWarningRed : hud::kTextGrey);
        EXPECT_EQ(c.radiationText, expect[i].radiation);
        EXPECT_EQ(c.radiationColor, expect[i].radRed ? hud::kWarningRed : hud::kTextGrey);
        EXPECT_EQ(c.hungerText, expect[i].hunger);
        EXPECT_EQ(c.hungerColor, expect[i].hungerRed ? hud::kWarningRed : hud::kTextGrey);
    }
    // Only the member at 3 health posts: the one at 4 is fine, the one at 0 is dead.
    EXPECT_EQ(ConsoleCount("charLowHP"), 1);
    // The count rises from 1 to 2 because the line belongs to the refresh, not to a change in
    // health: nobody's needs changed in between.
    manager.ShowAndRefreshCharacterGroupInfo(group);
    EXPECT_EQ(ConsoleCount("charLowHP"), 2);
}

TEST_F(GroupDisplay, CardsShowPortraitNameMarkersAndJob)
{
    CharacterObject& group = Survivors({0, 0}, {5, 25, 3});
    CharacterStats& vip = group.listOfCharacters[0];
    vip.isVIP = true;
    vip.currentJob = CharacterStats::Job::exploring;
    CharacterStats& levelled = group.listOfCharacters[1];
    levelled.unspendedLevelPoint = 1;
    levelled.currentJob = CharacterStats::Job::upgrading;
    Show(group);
    const GroupHudState s = Hud();
    const CharacterCardState& a = s.cards[0];
    const CharacterCardState& b = s.cards[1];
    const CharacterCardState& c = s.cards[2];
    EXPECT_EQ(a.portrait, kMalePortraits + 5);
    EXPECT_EQ(b.portrait, kFemalePortraits + 5);   // id 25: the women's portraits at id - 20
    EXPECT_EQ(a.name, "S5");
    EXPECT_TRUE(a.vipShown);
    EXPECT_FALSE(a.levelUpShown);
    EXPECT_TRUE(a.jobShown);
    EXPECT_EQ(a.jobText, "Exploring");
    EXPECT_TRUE(b.levelUpShown);
    EXPECT_EQ(b.jobText, "Upgrading");
    EXPECT_FALSE(c.vipShown || c.levelUpShown || c.jobShown);
    // The fixture supplies 20 portraits for each sex, covering IDs 0 to 39, so 40 is the first
    // number past the end and -1 the last before the start.
    EXPECT_EQ(manager.GetCorrectPortraitSurvivorAccordingToID(40), kNoSprite);
    EXPECT_EQ(manager.GetCorrectPortraitSurvivorAccordingToID(-1), kNoSprite);
}

TEST_F(GroupDisplay, CardsAreMadeForAnyNumberOfMembersAndTheRestStayHidden)
{
    std::vector<int> many;
    for (int i = 0; i < 23; ++i) many.push_back(i);   // more than the limit, through joins
    CharacterObject& big = Survivors({0, 0}, many);
    Show(big);
    GroupHudState s = Hud();
    EXPECT_EQ(s.shownCards, 23);
    // The first number is the real member count, even above the limit of 20 after the slash.
    EXPECT_EQ(s.memberCountText, "23/20");
    EXPECT_EQ(s.actionPointsText, "2");

    CharacterObject& small = Survivors({2, 0}, {30, 31});
    small.actionPoints = 1;
    Show(small);
    s = Hud();
    // The 23 cards made for the big group are kept, and the 21 that the two survivors do not need
    // are hidden.
    EXPECT_EQ(s.cards.size(), 23u);
    EXPECT_EQ(s.shownCards, 2);
    EXPECT_EQ(s.memberCountText, "2/20");
    EXPECT_EQ(s.actionPointsText, "1");
    EXPECT_TRUE(s.viewShown && s.actionShown && s.infoShown);

    manager.SetHideCharacterGroupInfo();
    s = Hud();
    EXPECT_FALSE(s.viewShown || s.actionShown || s.infoShown);
}

TEST_F(GroupDisplay, ButtonsFitTheGroupsHex)
{
    // Site marks the cell as having a location, which is why the build column is false for these
    // hexes.
    Site({1, 0}, LocationKind::city).locationName = "Oak Hill";
    generator.GetLocationWithThePoint({1, 0})->locationAreaExplored = 37.5f;
    Site({-1, 0}, LocationKind::playerEncampment);
    Site({0, 1}, LocationKind::researchStation);
    generator.CellAt({0, -1})->SetForest();
    struct Case {
        const char* what;
        HexPoint at;
        bool build, wood, explore, camp, stabilizer;
    };
    const Case cases[] = {
        {"plain ground", {0, 0}, true, false, false, false, false},
        {"the border", BorderPoint(), false, false, false, false, false},
        {"forest", {0, -1}, false, true, false, false, false},
        {"a city", {1, 0}, false, false, true, false, false},
        {"the player's camp", {-1, 0}, false, false, false, true, false},
        {"a research station at the parts stage", {0, 1}, false, false, true, false, true},
    };
    // The stabilizer button belongs to stage 7, so the stage is set before any group is shown.
    manager.currentStoryStage = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CharacterObject& group = Survivors(c.at, {1});
        Show(group);
        const GroupHudState s = Hud();
        EXPECT_EQ(s.buildShown, c.build);
        EXPECT_EQ(s.collectWoodShown, c.wood);
        EXPECT_EQ(s.exploreShown, c.explore);
        // The city panel goes with exploring, so the research station shows it as well as the
        // city.
        EXPECT_EQ(s.cityPanelShown, c.explore);
        EXPECT_EQ(s.manageCampShown, c.camp);
        EXPECT_EQ(s.searchComputerStabilizerShown, c.stabilizer);
        EXPECT_FALSE(s.pushCarShown || s.enterCarShown || s.exitCarShown || s.carPanelShown);
        // The group is disabled before the next round makes its own, so that survivors from
        // earlier rows do not pile up on the map.
        group.DisableCharacterGroup();
    }
    CharacterObject& inCity = Survivors({1, 0}, {1});
    Show(inCity);
    EXPECT_EQ(Hud().cityName, "Oak Hill");
    EXPECT_EQ(Hud().cityExplored, "37.5%");
}

TEST_F(GroupDisplay, CarSectionsAndTheInCarHum)
{
    CarObject& car = Car({0, 0}, 50, 10);
    CharacterObject& group = Survivors({0, 0}, {1, 2});
    Show(group);
    GroupHudState s = Hud();
    EXPECT_TRUE(s.pushCarShown && s.quickCarSectionShown && s.enterCarShown);
    EXPECT_FALSE(s.inCarSectionShown || s.carPanelShown || s.exitCarShown);
    // The car tutorial opens once; a refresh while it is up does not restart its animation.
    EXPECT_TRUE(manager.TutorialCarInfo.shown);
    // The wait lets the opening animation reach full size; a restart at the next refresh would
    // show as a scale other than 1.
    Seconds(0.2);
    manager.ShowAndRefreshCharacterGroupInfo(group);
    EXPECT_FLOAT_EQ(manager.TutorialCarInfo.transform.scale.x, 1.0f);

    car.condition = 0;   // a wreck cannot be entered, only pushed
    manager.ShowAndRefreshCharacterGroupInfo(group);
    EXPECT_FALSE(Hud().enterCarShown);
    EXPECT_TRUE(Hud().pushCarShown);

    car.condition = 50;
    // The group is put into the car by hand: the flag says it is inside, and index 0 picks the one
    // car that was added.
    group.isInsideCar = true;
    group.currentIndexOfCarDriving = 0;
    manager.ShowAndRefreshCharacterGroupInfo(group);
    manager.ShowAndRefreshCharacterGroupInfo(group);
    s = Hud();
    EXPECT_TRUE(s.inCarSectionShown && s.carPanelShown && s.exitCarShown);
    EXPECT_FALSE(s.quickCarSectionShown || s.pushCarShown || s.enterCarShown || s.shootDriveByShown);
    EXPECT_TRUE(manager.ambientInsideCarSound.isPlaying);
    EXPECT_EQ(manager.ambientInsideCarSound.timesStarted, 1) << "not restarted while it plays";

    // An empty tank silences the hum even though the group is still inside; refuelling below
    // starts it again, so the count goes from 1 to 2.
    car.fuelRemaining = 0;
    manager.ShowAndRefreshCharacterGroupInfo(group);
    EXPECT_FALSE(manager.ambientInsideCarSound.isPlaying);

    // A firearm that may shoot shows the drive-by button.
    car.fuelRemaining = 5;
    group.listOfCharacters[0].EquipmentWeaponItem = Item(200);
    manager.ShowAndRefreshCharacterGroupInfo(group);
    EXPECT_TRUE(Hud().shootDriveByShown);
    EXPECT_EQ(manager.ambientInsideCarSound.timesStarted, 2);
}

TEST_F(GroupDisplay, DogsAloneGetNoItemOrCarButtons)
{
    // A car on the hex gives human survivors on foot the push and enter buttons, so their absence
    // here comes from the members being dogs.
    Car({0, 0}, 50, 10);
    CharacterObject& dogs = Survivors({0, 0}, {1, 2});
    for (CharacterStats& m : dogs.listOfCharacters) m.isDog = true;
    dogs.inventory.emplace_back(102);
    dogs.inventory.emplace_back(104);
    Show(dogs);
    const GroupHudState s = Hud();
    EXPECT_FALSE(s.throwShown || s.placeShown || s.pushCarShown || s.enterCarShown || s.shootDriveByShown);
    EXPECT_FALSE(s.carPanelShown || s.quickCarSectionShown);
}

TEST_F(GroupDisplay, TheWeaponSlotShowsTheEquippedWeaponsIcon)
{
    manager.firearmSprites = {400, 401};
    CharacterObject& group = Survivors({0, 0}, {1, 2});
    group.listOfCharacters[0].EquipmentWeaponItem = Item(201);
    Show(group);
    EXPECT_TRUE(Hud().cards[0].weaponShown);
    EXPECT_EQ(Hud().cards[0].weaponIcon, 401);
    EXPECT_FALSE(Hud().cards[1].weaponShown);
}

TEST_F(GroupDisplay, SwappingWeaponsOnACardAndForTheGroup)
{
    // Three cases for one swap: a main weapon alone, both slots filled, and a second weapon alone.
    CharacterObject& group = Survivors({0, 0}, {1, 2, 3});
    CharacterStats& onlyPrimary = group.listOfCharacters[0];
    onlyPrimary.EquipmentWeaponItem = Item(200);
    CharacterStats& both = group.listOfCharacters[1];
    both.EquipmentWeaponItem = Item(300);
    both.EquipmentWeaponSecondaryItem = Item(206);
    CharacterStats& onlySecondary = group.listOfCharacters[2];
    onlySecondary.EquipmentWeaponSecondaryItem = Item(301);
    Show(group);

    // With no second weapon to swap in, the call posts a line and leaves the main weapon where it
    // was, rather than emptying the slot.
    manager.SwapToTheAlternativeWeapon(0);
    EXPECT_EQ(ConsoleCount("noAlternativeWeapon"), 1);
    ASSERT_TRUE(onlyPrimary.EquipmentWeaponItem);
    EXPECT_EQ(onlyPrimary.EquipmentWeaponItem->itemID, 200);
    EXPECT_FALSE(onlyPrimary.EquipmentWeaponSecondaryItem);

    manager.SwapToTheAlternativeWeapon(1);
    EXPECT_EQ(both.EquipmentWeaponItem->itemID, 206);
    EXPECT_EQ(both.EquipmentWeaponSecondaryItem->itemID, 300);

    // The second member, swapped once already, returns to 300, and the third moves 301 to its main
    // slot and leaves the other empty. The first has nothing to swap and keeps 200.
    manager.SwapAllToAlternativeWeapon();
    EXPECT_EQ(both.EquipmentWeaponItem->itemID, 300);
    ASSERT_TRUE(onlySecondary.EquipmentWeaponItem);
    EXPECT_EQ(onlySecondary.EquipmentWeaponItem->itemID, 301);
    EXPECT_FALSE(onlySecondary.EquipmentWeaponSecondaryItem);
    EXPECT_EQ(onlyPrimary.EquipmentWeaponItem->itemID, 200);
    EXPECT_EQ(ConsoleCount("noAlternativeWeapon"), 1) << "the group swap posts nothing";
    // Three calls, three clicks: the refused swap on member 0 clicks too.
    EXPECT_EQ(Played(InterfaceSound::soundClick), 3);

    manager.SwapToTheAlternativeWeapon(7);   // no such member: nothing, no crash
    EXPECT_EQ(ConsoleCount("noAlternativeWeapon"), 1);
}

TEST_F(GroupDisplay, AttackSignalsMarkTheMembersThatReachTheEnemy)
{
    CharacterObject& group = Survivors({0, 0}, {1, 2, 3, 4});
    // Ranges are set by hand so that the outcome does not depend on the items' own figures: at two
    // steps 200 reaches with range 2, 206 falls short with range 1, and 301 is no firearm.
    group.listOfCharacters[0].EquipmentWeaponItem = Item(200);
    group.listOfCharacters[0].EquipmentWeaponItem->range = 2;
    group.listOfCharacters[1].EquipmentWeaponItem = Item(206);
    group.listOfCharacters[1].EquipmentWeaponItem->range = 1;
    group.listOfCharacters[2].EquipmentWeaponItem = Item(301);
    group.listOfCharacters[3].EquipmentWeaponItem = Item(200);
    group.listOfCharacters[3].isEnableToAttack = false;   // already attacked this turn
    Show(group);
    CharacterObject& far = Mutant(0, {2, 0});
    CharacterObject& near = Mutant(0, {0, 1});

    // False says that the enemy is not adjacent, so a weapon's range decides.
    manager.SetCharactersThatCanAttack(false, group, far);   // two steps away
    GroupHudState s = Hud();
    EXPECT_TRUE(s.cards[0].attackSignalShown);
    EXPECT_FALSE(s.cards[1].attackSignalShown);
    EXPECT_FALSE(s.cards[2].attackSignalShown);
    EXPECT_FALSE(s.cards[3].attackSignalShown);

    // For an adjacent enemy the weapon no longer matters; the fourth member is left out only
    // because it may not attack.
    manager.SetCharactersThatCanAttack(true, group, near);
    s = Hud();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(s.cards[static_cast<std::size_t>(i)].attackSignalShown) << i;
    EXPECT_FALSE(s.cards[3].attackSignalShown);

    // A member that may not attack keeps the signal it had.
    group.listOfCharacters[0].isEnableToAttack = false;
    // Card 0 is skipped and still shows what the adjacent call set, while card 1 is judged again
    // and cleared, as range 1 does not cover two steps.
    manager.SetCharactersThatCanAttack(false, group, far);
    EXPECT_TRUE(Hud().cards[0].attackSignalShown);
    EXPECT_FALSE(Hud().cards[1].attackSignalShown);

    manager.HideAllCharactersThatCanAttackSignal();
    s = Hud();
    for (const CharacterCardState& c : s.cards) EXPECT_FALSE(c.attackSignalShown);
}

TEST_F(GroupDisplay, TogglesFlipWithAClickAndSayOnOrOff)
{
    EXPECT_EQ(Hud().followCameraLabel, "Off");
    manager.CameraFollowsGroup();
    EXPECT_TRUE(manager.isFollowCamera);
    EXPECT_TRUE(manager.IsCameraFollowGroup());
    EXPECT_EQ(Hud().followCameraLabel, "On");
    // Two presses cancel out, so the label ends on Off; with the camera press before them they
    // make the three clicks.
    manager.AutoTurnButton();
    manager.AutoTurnButton();
    EXPECT_FALSE(manager.canPassTurnByAutoTurn);
    EXPECT_EQ(Hud().autoTurnLabel, "Off");
    EXPECT_EQ(Played(InterfaceSound::soundClick), 3);
}

TEST_F(GroupDisplay, CardEffectsRunTheirStepsAndEndHidden)
{
    CharacterObject& group = Survivors({0, 0}, {1, 2});
    Show(group);

    manager.SetRadiationDamageEffectOnCharPortrait(1);
    EXPECT_TRUE(Hud().cards[1].radiationFlashShown);
    EXPECT_FLOAT_EQ(Hud().cards[1].radiationFlashAlpha, 0.0f);
    Seconds(0.5);
    EXPECT_NEAR(Hud().cards[1].radiationFlashAlpha, 1.0f, 1e-4);
    manager.SetRadiationDamageEffectOnCharPortrait(1);   // while it runs: not restarted
    // 0.5 s and 2.5 s make 3 s, the end of the third trip. Had the second call restarted the loop,
    // only 2.5 s would have run and the alpha would stand at its peak of 1.
    Seconds(2.5);   // three round trips of 1 s
    EXPECT_NEAR(Hud().cards[1].radiationFlashAlpha, 0.0f, 1e-4);
    EXPECT_TRUE(Hud().cards[1].radiationFlashShown) << "the flash image stays up after its loop";

    manager.SetTextEffectOnCharPortrait(0, "Medic");
    EXPECT_TRUE(Hud().cards[0].floatingTextShown);
    EXPECT_EQ(Hud().cards[0].floatingText, "Medic");
    // The node itself is fetched, as the test follows its scale, colour and position while the
    // effect runs.
    UiNode* floating = manager.characterGroupListingList[0]->Child(CharacterCard::kFloatingText);
    EXPECT_FLOAT_EQ(floating->LocalScale().x, 1.75f);
    Seconds(0.3);
    EXPECT_NEAR(floating->LocalScale().x, 1.0f, 1e-4);
    Seconds(1.6);   // 1.9 s: faded out (from 1 s, in 0.75 s), still rising
    EXPECT_NEAR(floating->transform.color.a, 0.0f, 1e-4);
    // The rise of 40 ends at 70, so it began at 30; at 1.9 s of 2 it must be close to the top but
    // not there.
    EXPECT_GT(floating->AnchoredPosition().y, 60.0f);
    EXPECT_LT(floating->AnchoredPosition().y, 70.0f);
    EXPECT_TRUE(Hud().cards[0].floatingTextShown);
    Seconds(0.1);   // 2 s: risen 40 and gone
    EXPECT_NEAR(floating->AnchoredPosition().y, 70.0f, 1e-3);
    EXPECT_FALSE(Hud().cards[0].floatingTextShown);

    manager.SetHealthEffectOnThisChar(1);
    EXPECT_TRUE(Hud().cards[1].healingShown);
    // Checked on both sides of the end: still up at 1.5 s, gone by 1.7 s.
    Seconds(1.5);
    EXPECT_TRUE(Hud().cards[1].healingShown);
    Seconds(0.2);
    EXPECT_FALSE(Hud().cards[1].healingShown);

    // The hit flash is a routine of the group, started here by hand with the group as its owner.
    // It is hidden at first, up at 0.1 s and hidden again at 0.2 s.
    routines.Start(group.GetHitCharacterCard(0), &group, "GetHitCharacterCard");
    EXPECT_FALSE(Hud().cards[0].hitFlashShown);
    Seconds(0.1);
    EXPECT_TRUE(Hud().cards[0].hitFlashShown);
    Seconds(0.1);
    EXPECT_FALSE(Hud().cards[0].hitFlashShown);

    manager.SetHealthEffectOnThisChar(9);   // no such card: logged, nothing runs
    EXPECT_FALSE(routines.IsRunning(&manager, "SethealthEffectDisplay"));
}
