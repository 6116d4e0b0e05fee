// The garage page of a camp: the car card, repair costs and rules, upgrades, refuelling
// and scrapping, with the camp's stores.

#include "camp/CarHudFixture.h"

namespace {

// A group of `members` on a camp at (0,0) with plenty in store; `repairers` of them
// hold the extra-repairs perk.
struct GarageWorld : CarHud {
    Location& camp;
    CharacterObject* group = nullptr;
    // The base fixture is built before the member initialisers run, which is why Camp() can
    // already be called here. The one stock value goes in three times, for materials, tools and
    // special materials alike.
    explicit GarageWorld(int members = 2, int repairers = 0, int stock = 500) : camp(Camp({0, 0}, stock, stock, stock))
    {
        group = &Group({0, 0}, members);
        // The assignment replaces whatever perks the member had. The index is unchecked, so
        // repairers must not exceed members.
        for (int i = 0; i < repairers; ++i) group->listOfCharacters[static_cast<std::size_t>(i)].perks = {61};
    }
    // Refreshes before it reads, so a test may change the car, the stores or an inventory directly
    // and still see the page that follows from it. What comes back is a reference and not a copy.
    const GaragePageState& Page()
    {
        manager.RefreshGarageOnCamp();
        return manager.GetGaragePageState();
    }
};

// Puts the three costs in the order materials, tools, special materials, so that one array
// comparison covers them and the same index serves for the stores afterwards.
std::array<int, 3> Costs(const GaragePageState& page)
{
    return {page.repairCosts[0].value, page.repairCosts[1].value, page.repairCosts[2].value};
}

}  // namespace

// The car starts as a wreck at condition 0. One press must charge exactly the costs shown, lift
// the car to its full 300 and end its wreck state.
TEST(GarageRepair, ExtraRepairersTakeFourEachOffEveryCostDownToOne)
{
    struct Case {
        int repairers;
        std::array<int, 3> paid;
    };
    // The discount comes off each cost separately. Two repairers take 8 off: 60, 24, 12 become 52,
    // 16, 4. Four take 16 off: 44 and 8 remain, while 12 - 16 would be -4 and is held at 1, so no
    // repair is free of special materials through the discount.
    for (const Case c : {Case{0, {60, 24, 12}}, Case{2, {52, 16, 4}}, Case{4, {44, 8, 1}}}) {
        SCOPED_TRACE(c.repairers);
        // Four members in each case, so that the largest number of repairers still fits in the
        // group.
        GarageWorld w(4, c.repairers);
        CarObject& car = w.ModelCar({0, 0}, 8, 0, 0);
        EXPECT_EQ(Costs(w.Page()), c.paid);
        EXPECT_TRUE(w.Page().repairButton.interactable);
        w.manager.PressGarageRepairCar();
        EXPECT_EQ(w.camp.currentMaterialsStored, 500 - c.paid[0]);
        EXPECT_EQ(w.camp.currentToolsStored, 500 - c.paid[1]);
        EXPECT_EQ(w.camp.currentSpecialMaterialsStored, 500 - c.paid[2]);
        EXPECT_EQ(car.condition, 300);
        EXPECT_FALSE(car.IsCarWreck());
        // 108 is 100 plus the model number 8, the same pattern the card test expects of model 4
        // above half condition.
        EXPECT_EQ(car.carSprite.sprite, 108);
        EXPECT_FALSE(w.Page().repairButton.shown) << "a car at full condition shows no repair";
    }
}

TEST(GarageRepair, CostsShowBelowFullButTheRepairWaitsForBelowHalf)
{
    struct Case {
        int condition;
        int stock;
        bool costsShown;
        int materials, tools;
        bool enabled, materialsRed;
    };
    // The arguments of ModelCar are cell, model, condition and fuel, and model 0 has a maximum of
    // 100. Half is a strict limit: at 50 the repair is still off, at 49 it is on. The values are
    // filled in even at full condition, where they are not shown. With a stock of 30 the 35
    // materials cannot be paid, so that cost turns red and the button goes off, while the 19 tools
    // are still covered.
    const Case cases[] = {
        {100, 500, false, 25, 15, false, false}, {60, 500, true, 25, 15, false, false},
        {50, 500, true, 35, 19, false, false},   {49, 500, true, 35, 19, true, false},
        {49, 30, true, 35, 19, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.condition) + " of 100, stock " + std::to_string(c.stock));
        GarageWorld w(2, 0, c.stock);
        CarObject& car = w.ModelCar({0, 0}, 0, c.condition, 10);
        const GaragePageState& page = w.Page();
        EXPECT_TRUE(page.carAreaShown);
        EXPECT_FALSE(page.noCarNoticeShown);
        EXPECT_EQ(page.repairCosts[0].shown, c.costsShown);
        EXPECT_EQ(page.repairCosts[1].shown, c.costsShown);
        EXPECT_FALSE(page.repairCosts[2].shown) << "model 0 needs no special materials";
        EXPECT_EQ(page.repairCosts[0].value, c.materials);
        EXPECT_EQ(page.repairCosts[1].value, c.tools);
        EXPECT_EQ(page.repairCosts[0].red, c.materialsRed);
        EXPECT_EQ(page.repairButton.shown, c.costsShown);
        EXPECT_EQ(page.repairButton.interactable, c.enabled);
        EXPECT_EQ(page.repairButton.color, c.enabled ? carlook::kEnabledGreen : carlook::kDisabledGrey);
        // The button re-tests: a press on a disabled page changes nothing.
        w.manager.PressGarageRepairCar();
        EXPECT_EQ(car.condition, c.enabled ? 100 : c.condition);
        // The fixed 35 is enough here because the one row with an enabled button costs 35
        // materials.
        EXPECT_EQ(w.camp.currentMaterialsStored, c.enabled ? c.stock - 35 : c.stock);
    }
}

TEST(GarageCard, ShowsTheCarWithItsRamDamageOrTheNoCarNotice)
{
    GarageWorld w;
    EXPECT_TRUE(w.Page().noCarNoticeShown);
    EXPECT_FALSE(w.Page().carAreaShown);
    CarObject& car = w.ModelCar({0, 0}, 4, 100, 30);
    // Set before the page is refreshed, so the ram range on the card is that of a car with spikes.
    car.hasBumperSpikes = true;
    const CarCardState& card = w.Page().card;
    EXPECT_EQ(card.name, w.L("carName4"));
    // Model 4 has a maximum of 140, so half is 70 and the picture is still 100 + 4, not that of a
    // damaged car.
    EXPECT_EQ(card.picture, 104) << "100 of 140 is above half";
    EXPECT_EQ(card.conditionText, "100/140");
    EXPECT_EQ(card.seatsText, "6");
    EXPECT_EQ(card.ramDamageText, "80-90");
    EXPECT_EQ(card.fuelText, "30/180");
    EXPECT_EQ(card.fuelIcon, 900);
    EXPECT_FALSE(card.batteryShown);
    EXPECT_FALSE(w.Page().scrapQuestion.shown);
}

TEST(GarageUpgrades, EachRowShowsItsCostsAndOnceBoughtItsMark)
{
    struct Case {
        GarageUpgrade upgrade;
        // A pointer to member lets each row press its own button through the same test body.
        void (GameManager::*press)();
        int materials, tools;
    };
    const Case cases[] = {
        {GarageUpgrade::armoredPlating, &GameManager::PressGarageUpgradeArmoredPlating, 50, 24},
        {GarageUpgrade::spikedBumper, &GameManager::PressGarageUpgradeSpikedBumper, 45, 35},
        {GarageUpgrade::extraFuelDepot, &GameManager::PressGarageUpgradeExtraFuelDepot, 40, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.materials);
        // The enum value doubles as the index of the upgrade's row on the page, so the two orders
        // have to stay the same.
        const auto row = static_cast<std::size_t>(c.upgrade);
        // Short of tools by one: red, off, and a press buys nothing.
        GarageWorld poor(2, 0, 0);
        // Materials are exactly the cost, which checks that an equal amount is enough: that cost
        // must not turn red, and tools alone block the purchase.
        poor.camp.currentMaterialsStored = c.materials;
        poor.camp.currentToolsStored = c.tools - 1;
        CarObject& poorCar = poor.ModelCar({0, 0}, 0, 100, 10);
        const GarageUpgradeState& short1 = poor.Page().upgrades[row];
        EXPECT_FALSE(short1.materials.red);
        EXPECT_TRUE(short1.tools.red);
        EXPECT_FALSE(short1.button.interactable);
        EXPECT_EQ(short1.button.textColor, carlook::kDisabledText);
        (poor.manager.*c.press)();
        EXPECT_FALSE(IsUpgradeFitted(poorCar, c.upgrade));
        EXPECT_EQ(poor.camp.currentMaterialsStored, c.materials);

        // A second, separate world, so nothing from the refused purchase can affect the successful
        // one.
        GarageWorld w;
        CarObject& car = w.ModelCar({0, 0}, 0, 100, 10);
        // Check this before the press: it is a reference into the page, and a later refresh may
        // rewrite what it points at.
        const GarageUpgradeState& before = w.Page().upgrades[row];
        EXPECT_EQ(before.materials.value, c.materials);
        EXPECT_EQ(before.tools.value, c.tools);
        EXPECT_TRUE(before.button.shown);
        EXPECT_TRUE(before.button.interactable);
        EXPECT_FALSE(before.fittedMarkShown);
        (w.manager.*c.press)();
        EXPECT_TRUE(IsUpgradeFitted(car, c.upgrade));
        EXPECT_EQ(w.camp.currentMaterialsStored, 500 - c.materials);
        EXPECT_EQ(w.camp.currentToolsStored, 500 - c.tools);
        // Upgrades are paid in materials and tools; the special materials must stay untouched.
        EXPECT_EQ(w.camp.currentSpecialMaterialsStored, 500);
        const GarageUpgradeState& after = w.Page().upgrades[row];
        EXPECT_FALSE(after.button.shown);
        EXPECT_TRUE(after.fittedMarkShown);
        (w.manager.*c.press)();
        EXPECT_EQ(w.camp.currentMaterialsStored, 500 - c.materials) << "bought once";
        EXPECT_EQ(car.condition, 100) << "plates raise the maximum, not the condition";
        EXPECT_EQ(car.fuelRemaining, 10) << "the depot adds room, not fuel";
    }
}

TEST(GarageRefuel, TheGroupsCanGoesBeforeTheCampsAndAWreckIsRefused)
{
    GarageWorld w;
    CarObject& car = w.ModelCar({0, 0}, 0, 40, 10);
    EXPECT_FALSE(w.Page().card.refuel.interactable) << "no can anywhere";
    w.group->inventory.emplace_back(kJerryCan);
    w.camp.inventory.emplace_back(kJerryCan);
    EXPECT_TRUE(w.Page().card.refuel.interactable);
    EXPECT_EQ(w.Page().card.refuel.color, carlook::kEnabledGreen);
    // Taken before the refuel so the test can compare, whatever number of points the group starts
    // with.
    const int points = w.group->actionPoints;
    w.manager.PressRefuelOnGaragePanel();
    // 160 is the full tank of model 0, so one can fills it from 10 to the top and the amount above
    // the limit is not kept.
    EXPECT_EQ(car.fuelRemaining, 160);
    EXPECT_FALSE(w.group->HasAtLeast1JerryCan());
    EXPECT_TRUE(w.camp.HasAtLeast1JerryCan());
    EXPECT_EQ(w.group->actionPoints, points) << "garage work costs no points";
    // The camp still holds its can at this point, so it is the full tank alone that turns the
    // button off.
    EXPECT_FALSE(w.Page().card.refuel.interactable) << "the tank is full";
    // Draining the tank makes room again. The group has no can left, so this press has to fall
    // back on the camp's.
    car.fuelRemaining = 5;
    w.manager.PressRefuelOnGaragePanel();
    EXPECT_FALSE(w.camp.HasAtLeast1JerryCan());
    EXPECT_EQ(w.GamePlayed(GameSound::fillGasSound), 2);

    // For a wreck the button and the press disagree on purpose of the test: the button looks at
    // tank and cans, while the press also looks at the condition, writes the message and leaves
    // both fuel and can as they were.
    car.condition = 0;
    car.fuelRemaining = 0;
    w.camp.inventory.emplace_back(kJerryCan);
    EXPECT_TRUE(w.Page().card.refuel.interactable) << "a wreck's empty tank lights the button";
    w.manager.PressRefuelOnGaragePanel();
    EXPECT_EQ(w.ConsoleCount("carWrecked"), 1);
    EXPECT_EQ(car.fuelRemaining, 0);
    EXPECT_TRUE(w.camp.HasAtLeast1JerryCan());
}

TEST(GarageScrap, TheCampGetsTheYieldTheLineListsItAndTheGameSaves)
{
    GarageWorld w;
    w.ModelCar({0, 0}, 7, 0, 0);
    w.manager.PressGarageScrapCar();
    // Read straight from the manager and not through Page(), so the test sees what the press
    // itself left behind, without a refresh of its own in between.
    const GarageScrapQuestionState& question = w.manager.GetGaragePageState().scrapQuestion;
    EXPECT_TRUE(question.shown);
    EXPECT_EQ(question.materialsText, "+60");
    EXPECT_EQ(question.toolsText, "+25");
    EXPECT_EQ(question.specialMaterialsText, "+15");
    // The press before this opened the question; accepting it is the step that removes the car and
    // pays the yield, here 500 + 60, 500 + 25 and 500 + 15.
    w.manager.AccceptScrapCar();
    EXPECT_TRUE(w.generator.listOfUsableCars.empty());
    EXPECT_EQ(w.camp.currentMaterialsStored, 560);
    EXPECT_EQ(w.camp.currentToolsStored, 525);
    EXPECT_EQ(w.camp.currentSpecialMaterialsStored, 515);
    const std::string line = "<color=#ffdb00>" + w.L("scrapfor") + "</color>\n60 " + w.L("materials") + "\n25 " +
                             w.L("tools") + "\n15 " + w.L("xmaterials");
    EXPECT_NE(w.manager.ConsoleText().find(line), std::string::npos) << w.manager.ConsoleText();
    EXPECT_EQ(w.GamePlayed(GameSound::ScrapItemSounds), 1);
    EXPECT_TRUE(w.manager.GetGaragePageState().noCarNoticeShown);
    EXPECT_FALSE(w.manager.GetGaragePageState().scrapQuestion.shown);
    EXPECT_FALSE(w.Hud().quickCarSectionShown);

    // A yield of 0 writes no line of its own.
    w.manager.SetMessageScrappedItem(5, 0, 2);
    // The two amounts must follow each other directly, so a line for the 0 tools between them
    // would break the match.
    EXPECT_NE(w.manager.ConsoleText().find("</color>\n5 " + w.L("materials") + "\n2 " + w.L("xmaterials")), std::string::npos);
}

// Drivers refer to their car by its index in listOfUsableCars. Removing index 0 moves the later
// cars down by one, so the stored indices have to move too: 1 becomes 0 and 2 becomes 1.
TEST(GarageScrap, LaterCarsKeepTheirDriversAndAnOccupiedCarStays)
{
    GarageWorld w;
    w.ModelCar({0, 0}, 0, 50, 0);      // index 0, scrapped
    w.ModelCar({3, 0}, 1, 50, 10);     // index 1
    w.ModelCar({0, 3}, 2, 50, 10);     // index 2
    CharacterObject& first = w.Survivors({3, 0}, {10});
    first.SetDrivingThisCar(1, true);
    CharacterObject& second = w.Survivors({0, 3}, {11});
    second.SetDrivingThisCar(2, true);
    w.Show(*w.group);
    w.manager.AccceptScrapCar();
    // A hard stop, because the checks below follow the drivers' indices into this list.
    ASSERT_EQ(w.generator.listOfUsableCars.size(), 2u);
    EXPECT_EQ(first.currentIndexOfCarDriving, 0);
    EXPECT_EQ(second.currentIndexOfCarDriving, 1);
    // The index alone could be right by number and still mean another car; the ID shows that the
    // driver has kept the same one.
    EXPECT_EQ(first.DrivenCar()->carID, 1);
    EXPECT_EQ(second.DrivenCar()->carID, 2);

    // The selected group sits in the car on the camp: it is not scrapped.
    GarageWorld inside;
    inside.ModelCar({0, 0}, 0, 50, 10);
    inside.manager.PressCarEnter();
    ASSERT_TRUE(inside.group->isInsideCar);
    // Both steps are tried, since accepting must refuse an occupied car by itself even when the
    // question never opened.
    inside.manager.PressGarageScrapCar();
    inside.manager.AccceptScrapCar();
    EXPECT_EQ(inside.generator.listOfUsableCars.size(), 1u);
    EXPECT_EQ(inside.camp.currentMaterialsStored, 500);
    EXPECT_FALSE(inside.manager.GetGaragePageState().scrapQuestion.shown);
}
