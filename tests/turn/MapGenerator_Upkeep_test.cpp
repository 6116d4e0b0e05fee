// One turn of a player group and of the locations: doses from the world, the rocket's
// installation, camp construction and crafting, the production sums, generators and the
// survivor that a comm tower brings.

#include "turn/TurnFixture.h"

#include "turn/EffectObject.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Notification numbers to count by. They have to match those the generator sends: a wrong one
// would let the checks that expect 0 pass without testing anything.
constexpr int kFullyExploredNotification = 8;
constexpr int kConstructionCompleteNotification = 4;
constexpr int kItemCraftedNotification = 14;
constexpr int kWoodHouse = static_cast<int>(BuildingKind::woodhouse);
constexpr int kWatchTower = static_cast<int>(BuildingKind::watchTower);

// Joins the test class to the turn world. Tests that loop over rows or need a second scene declare
// a separate TurnFixture instead, so that groups, sites and queued rolls from one scene do not
// reach the next.
class Upkeep : public ::testing::Test, public TurnFixture {
protected:
    // A player group of fed, healthy members with these intelligences and perks.
    CharacterObject& Workers(HexPoint p, std::initializer_list<std::pair<int, int>> intelligenceAndPerk)
    {
        // The members AddPlayer creates are thrown away and rebuilt from the list. Ids restart at
        // 0 on each call, so two groups made this way share ids; a test that needs particular ones
        // sets them itself.
        CharacterObject& g = AddPlayer(p);
        g.listOfCharacters.clear();
        int id = 0;
        for (auto [intelligence, perk] : intelligenceAndPerk) {
            CharacterStats s;
            s.characterID = id++;
            s.currentHealth = 10;
            s.currentHunger = 250;
            s.BaseIntelligence = intelligence;
            s.perks = {perk};
            g.listOfCharacters.push_back(s);
        }
        return g;
    }
    int Radiation(const CharacterObject& g) const { return g.listOfCharacters[0].currentRadiation; }
};

}  // namespace

// The doses add up: 3 from radioactive rain, 4 from the area, 7 together. Turns of rain left are
// not enough for a dose: with the radioactive effect hidden, three of them give 0. A city keeps
// the rain off, a farm does not.
TEST_F(Upkeep, DosesFromRainRadiationAreasAndNoCoverButAFarm)
{
    struct Case {
        const char* what;
        int rainTurnsLeft;
        bool radioactiveRain;
        LocationKind site;
        bool radiationArea;
        int expected;
    };
    const Case cases[] = {
        {"radioactive rain in the open", 1, true, LocationKind::none, false, 3},
        {"plain rain", 3, false, LocationKind::none, false, 0},
        {"radioactive rain in a city", 1, true, LocationKind::city, false, 0},
        {"radioactive rain on a farm", 1, true, LocationKind::farm, false, 3},
        {"a radiation area", 0, false, LocationKind::none, true, 4},
        {"both", 2, true, LocationKind::none, true, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TurnFixture world;
        CharacterObject& g = world.AddPlayer({1, 1});
        g.listOfCharacters[0].currentHunger = 250;
        g.listOfCharacters[0].perks = {1};
        world.generator.rainTurnsLeft = c.rainTurnsLeft;
        world.generator.rainRadioactiveEffect.visible = c.radioactiveRain;
        if (c.site != LocationKind::none) world.AddSite({1, 1}, c.site);
        world.Cell({1, 1}).HasRadiationArea = c.radiationArea;
        world.generator.DoPlayerGroupUpkeep(g);
        EXPECT_EQ(g.listOfCharacters[0].currentRadiation, c.expected);
    }
}

TEST_F(Upkeep, SearchingAFullyExploredSiteOnlyNotifiesEveryTurn)
{
    CharacterObject& g = Workers({1, 0}, {{3, 1}});
    g.isSearchingLoot = true;
    AddSite({1, 0}, LocationKind::city).locationAreaExplored = 100.0f;
    generator.DoPlayerGroupUpkeep(g);
    generator.DoPlayerGroupUpkeep(g);
    EXPECT_EQ(Notifications(kFullyExploredNotification), 2);
}

TEST_F(Upkeep, SearchingASiteExploresItTurnByTurn)
{
    CharacterObject& g = Workers({1, 0}, {{3, 1}});
    g.isSearchingLoot = true;
    Location& city = AddSite({1, 0}, LocationKind::city);
    city.locationAreaExplored = 50.0f;
    generator.DoPlayerGroupUpkeep(g);
    EXPECT_GT(city.locationAreaExplored, 50.0f);
    EXPECT_LE(city.locationAreaExplored, 100.0f);
    EXPECT_EQ(Notifications(kFullyExploredNotification), 0);

    // A search in the player's own camp explores nothing.
    CharacterObject& home = Workers({-1, 0}, {{3, 1}});
    home.isSearchingLoot = true;
    Location& camp = AddCamp({-1, 0});
    generator.DoPlayerGroupUpkeep(home);
    EXPECT_EQ(camp.locationAreaExplored, 0.0f);
}

TEST_F(Upkeep, AFarmGrowsEachTurnUnlessItsCellIsIrradiated)
{
    // Both farms lie two steps from the tower, so the radiation is the one difference. Two passes
    // give the watered farm 4, or 2 a pass, and the other stays at 0.
    AddCamp({0, 0}, {BuildingKind::watertower});   // waters farms within 2 steps
    Location& farm = AddSite({2, 0}, LocationKind::farm);
    Location& irradiated = AddSite({0, 2}, LocationKind::farm);
    Cell({0, 2}).HasRadiationArea = true;
    std::vector<Location*> camps;
    generator.DoLocationsPass(camps);
    generator.DoLocationsPass(camps);
    EXPECT_EQ(farm.locationActionPercentage, 4.0f);
    EXPECT_EQ(irradiated.locationActionPercentage, 0.0f);
}

// The countdown runs when three things hold: the final site is reached, the stage is 14 and the
// group stands on the launch site. With 1 turn left it goes to 0 and the stage moves to 15 in the
// same upkeep, with the work still shown. A row that breaks one condition leaves both numbers
// alone.
TEST_F(Upkeep, InstallingTheComponentsCountsDownToTheFinalStage)
{
    struct Case {
        const char* what;
        bool reachedFinal;
        int stage;
        bool atLaunchSite;
        int turnsLeft;
        int expectedTurnsLeft, expectedStage;
        bool rocketWorkShown;
    };
    const Case cases[] = {
        {"installing", true, 14, true, 5, 4, 14, true},
        {"last turn", true, 14, true, 1, 0, 15, true},
        {"not at the site", true, 14, false, 5, 5, 14, false},
        {"an earlier stage", true, 13, true, 5, 5, 13, false},
        {"the site not reached", false, 14, true, 5, 5, 14, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TurnFixture world;
        CharacterObject& g = world.AddPlayer({2, 0});
        g.listOfCharacters[0].currentHunger = 250;
        world.AddSite(c.atLaunchSite ? HexPoint{2, 0} : HexPoint{-2, 0}, LocationKind::launchSite);
        world.manager.hasReachedTheLaunchSiteFinal = c.reachedFinal;
        world.manager.currentStoryStage = c.stage;
        world.manager.turnsUntilComponentsInstalled = c.turnsLeft;
        world.generator.DoPlayerGroupUpkeep(g);
        EXPECT_EQ(world.manager.turnsUntilComponentsInstalled, c.expectedTurnsLeft);
        EXPECT_EQ(world.manager.currentStoryStage, c.expectedStage);
        EXPECT_EQ(world.generator.rocketInstallingEffect.visible, c.rocketWorkShown);
    }
}

// Perk 4 adds 5 to construction and perk 12 adds 5 to crafting; perk 1 adds nothing to either. The
// three intelligences make 3 + 2 + 6 = 11, so both sums come to 16.
TEST_F(Upkeep, ProductionIsIntelligencePlusFiveForEachSkilledMember)
{
    CharacterObject& g = Workers({0, 0}, {{3, 4}, {2, 12}, {6, 1}});
    EXPECT_EQ(generator.GetTotalProductionInThisLocation({0, 0}), 3 + 5 + 2 + 6);
    EXPECT_EQ(generator.GetTotalProductionForCraftInThisLocation({0, 0}), 3 + 2 + 5 + 6);
    EXPECT_EQ(generator.GetTotalProductionInThisLocation({1, 0}), 0) << "nobody there";
    AddMutant({1, 0});
    EXPECT_EQ(generator.GetTotalProductionInThisLocation({1, 0}), 0) << "mutants build nothing";

    EXPECT_EQ(generator.GetTotalProductionInThisLocation(), 0) << "no selection";
    generator.selectedCharacterGroup = &g;
    EXPECT_EQ(generator.GetTotalProductionInThisLocation(), 16);
    EXPECT_EQ(generator.GetTotalProductionForCraftInThisLocation(), 16);
}

TEST_F(Upkeep, ConstructionAdvancesByTheGroupsProductionAndCompletes)
{
    CharacterObject& g = Workers({0, 0}, {{3, 1}, {4, 1}});
    Location& camp = AddCamp({0, 0});
    camp.SetIsBuildingThisBuilding(kWoodHouse, 1);
    // Production is 3 + 4 = 7 a turn: 110 becomes 117, and the second turn's 124 is cut to 120.
    // Reaching the need clears the under-construction mark, sets the owned one and sends the
    // notice, all in that upkeep.
    camp.SetCurrentTimesBuildings(kWoodHouse, 110);   // of 120

    generator.DoPlayerGroupUpkeep(g);
    EXPECT_EQ(camp.GetCurrentTimesBuildings(kWoodHouse), 117);
    EXPECT_EQ(g.listOfCharacters[0].xp, 3);
    EXPECT_FALSE(camp.GetHasThisBuilding(kWoodHouse));

    generator.DoPlayerGroupUpkeep(g);
    EXPECT_EQ(camp.GetCurrentTimesBuildings(kWoodHouse), 120) << "capped at the work needed";
    EXPECT_EQ(camp.GetIsBuildingThisBuilding(kWoodHouse), 0);
    EXPECT_TRUE(camp.GetHasThisBuilding(kWoodHouse));
    EXPECT_EQ(Notifications(kConstructionCompleteNotification), 1);
    EXPECT_NE(manager.ConsoleText().find("hasbuilt"), std::string::npos);
    // The smoke rises over the camp: the kind's own height plus the building raise.
    ASSERT_EQ(generator.ConstructionSmokeList.size(), 1u);
    const EffectObject& smoke = *generator.ConstructionSmokeList.front();
    EXPECT_TRUE(smoke.IsActive());
    EXPECT_EQ(smoke.transform.position, (Cell({0, 0}).position + Vec2{0.0f, 30.0f}));
}

// Production is not split between buildings: with 3 a turn, both gain 3. Experience is counted per
// building, 3 + 3 = 6.
TEST_F(Upkeep, EachBuildingUnderConstructionGivesItsOwnExperience)
{
    CharacterObject& g = Workers({0, 0}, {{3, 1}});
    Location& camp = AddCamp({0, 0});
    camp.SetIsBuildingThisBuilding(kWoodHouse, 1);
    camp.SetIsBuildingThisBuilding(kWatchTower, 1);
    generator.DoPlayerGroupUpkeep(g);
    EXPECT_EQ(g.listOfCharacters[0].xp, 6);
    EXPECT_EQ(camp.GetCurrentTimesBuildings(kWoodHouse), 3);
    EXPECT_EQ(camp.GetCurrentTimesBuildings(kWatchTower), 3);
}

TEST_F(Upkeep, InstantBuildingFinishesAtTheNextTurn)
{
    CharacterObject& g = Workers({0, 0}, {{1, 1}});
    Location& camp = AddCamp({0, 0});
    camp.SetIsBuildingThisBuilding(kWatchTower, 1);
    // Production here is 1, so a plain turn would bring 1 point; the flag instead takes the work
    // straight to 84, where the tower is complete.
    generator.hasInstantBuilding = true;
    generator.DoPlayerGroupUpkeep(g);
    EXPECT_TRUE(camp.GetHasThisBuilding(kWatchTower));
    EXPECT_EQ(camp.GetCurrentTimesBuildings(kWatchTower), 84);
}

TEST_F(Upkeep, ACampUnderAttackOrAGroupWithNegativeWitsMakesNoProgress)
{
    {
        CharacterObject& g = Workers({0, 0}, {{3, 1}});
        Location& camp = AddCamp({0, 0});
        camp.SetIsBuildingThisBuilding(kWoodHouse, 1);
        // A mutant on the next cell counts as an attack: the work stands still and the member
        // earns no experience for the turn.
        AddMutant({0, 1});   // a neighbour
        generator.DoPlayerGroupUpkeep(g);
        EXPECT_EQ(camp.GetCurrentTimesBuildings(kWoodHouse), 0);
        EXPECT_EQ(g.listOfCharacters[0].xp, 0);
    }
    {
        // A world of its own, because the mutant in the first one would stop the work by itself
        // and hide the effect tested here.
        TurnFixture world;
        CharacterObject& g = world.AddPlayer({0, 0});
        g.listOfCharacters[0].currentHunger = 250;
        g.listOfCharacters[0].BaseIntelligence = 2;
        g.listOfCharacters[0].perks = {110};   // intelligence -5: production -3
        Location& camp = world.AddCamp({0, 0});
        camp.SetIsBuildingThisBuilding(kWoodHouse, 1);
        camp.SetCurrentTimesBuildings(kWoodHouse, 50);
        world.generator.DoPlayerGroupUpkeep(g);
        // Adding 2 - 5 = -3 would take 50 down to 47; a negative production changes nothing
        // instead.
        EXPECT_EQ(camp.GetCurrentTimesBuildings(kWoodHouse), 50) << "work done is never undone";
    }
}

// Crafting production is 3 + 5 = 8 against a need of 12. The first turn leaves 8, the second
// reaches 16, which finishes the item: it moves from the queue to the camp's storage, the counter
// returns to 0 and the extra 4 does not carry over.
TEST_F(Upkeep, APoweredWorkshopWorksOnItsFirstItem)
{
    CharacterObject& g = Workers({0, 0}, {{3, 12}});   // crafting production 8
    Location& camp = AddCamp({0, 0}, {BuildingKind::workshop, BuildingKind::solarpanel});
    camp.itemsBeingCrafted.emplace_back(300);
    camp.itemsBeingCrafted.back().timeToMake = 12;   // (a copy would read it again from the id)

    generator.DoPlayerGroupUpkeep(g);
    EXPECT_EQ(camp.currentTimeToFinishCrafting, 8);
    EXPECT_EQ(Notifications(kItemCraftedNotification), 0);
    generator.DoPlayerGroupUpkeep(g);
    EXPECT_EQ(Notifications(kItemCraftedNotification), 1);
    EXPECT_TRUE(camp.itemsBeingCrafted.empty()) << "the finished item went into the storage";
    EXPECT_EQ(camp.currentTimeToFinishCrafting, 0) << "work beyond the need is lost";
    ASSERT_EQ(camp.GetItemsInInventory().size(), 1u);
    EXPECT_EQ(camp.GetItemsInInventory()[0].itemID, 300);

    // By night the solar panel gives no power: no work.
    TurnFixture world;
    CharacterObject& night = world.AddPlayer({0, 0});
    night.listOfCharacters[0].currentHunger = 250;
    night.listOfCharacters[0].BaseIntelligence = 3;
    Location& dark = world.AddCamp({0, 0}, {BuildingKind::workshop, BuildingKind::solarpanel});
    dark.itemsBeingCrafted.emplace_back(300);
    dark.itemsBeingCrafted.back().timeToMake = 12;
    // With the cycle on, turn 45 is night. The member's intelligence of 3 would give some
    // progress, so the 0 comes from the panel without sun and not from idle hands.
    world.manager.dayNightCycle = true;
    world.generator.turnCounter = 45;
    world.generator.DoPlayerGroupUpkeep(night);
    EXPECT_EQ(dark.currentTimeToFinishCrafting, 0);
}

// One pass does two jobs: it collects pointers to the player's camps in the order they were added,
// passing over the city, and it takes one unit of fuel from a running generator. With 1 unit the
// tank reaches 0 and the switch goes off in the same pass.
TEST_F(Upkeep, LocationsPassListsTheCampsAndBurnsGeneratorFuel)
{
    Location& camp = AddCamp({0, 0}, {BuildingKind::fuelGenerator});
    camp.isGeneratorOn = true;
    camp.currentGeneratorFuel = 1;
    AddSite({2, 0}, LocationKind::city);
    Location& second = AddCamp({-2, 0});
    std::vector<Location*> camps;
    generator.DoLocationsPass(camps);
    EXPECT_EQ(camps, (std::vector<Location*>{&camp, &second}));
    EXPECT_EQ(camp.currentGeneratorFuel, 0);
    EXPECT_FALSE(camp.isGeneratorOn) << "a dry generator switches off";
}

// The first row meets the conditions and each later row breaks a single one, so a failure points
// to its guard. Arrival is read from the camera, which moves to a point 60 above the camp; with no
// arrival it must be elsewhere.
TEST_F(Upkeep, CommTowerBringsASurvivorOnlyWhenEveryGuardHolds)
{
    struct Case {
        const char* what;
        int roll;
        bool powered, groupThere, panelOpen;
        int members;
        bool allIdsTaken;
        bool arrives;
    };
    const Case cases[] = {
        {"everything holds", 0, true, true, false, 3, false, true},
        {"roll 1", 1, true, true, false, 3, false, false},
        {"no power", 0, false, true, false, 3, false, false},
        {"nobody in the camp", 0, true, false, false, 3, false, false},
        {"an offer already open", 0, true, true, true, 3, false, false},
        {"a group of 20", 0, true, true, false, 20, false, false},
        {"no free survivor id", 0, true, true, false, 3, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TurnFixture world;
        Transform cameraTarget;
        world.manager.cameraTarget = &cameraTarget;
        const HexPoint campPoint{1, 1};
        Location& camp = world.AddCamp(campPoint, {BuildingKind::commtower});
        if (c.powered) camp.SetHasThisBuilding(static_cast<int>(BuildingKind::solarpanel), true);
        if (c.groupThere) world.AddPlayer(campPoint, c.members);
        if (c.allIdsTaken) {
            // Ids 0 to 39 go to a group far from the camp. That uses up the survivor ids while the
            // camp's own group stays at 3, well below the 20 that blocks an arrival.
            CharacterObject& many = world.AddPlayer({-3, 0}, 40);
            for (int i = 0; i < 40; ++i) many.listOfCharacters[static_cast<std::size_t>(i)].characterID = i;
        }
        world.manager.NewFoundSurvivorPanel.shown = c.panelOpen;
        world.random.QueueInts({c.roll});
        // Drops the draws recorded during the set-up, so that entry 0 below is the first one of
        // the pass.
        world.random.draws.clear();

        std::vector<Location*> camps;
        world.generator.DoLocationsPass(camps);
        const Vec2 expected = world.generator.PositionOf(campPoint) + Vec2{0.0f, 60.0f};
        EXPECT_EQ(cameraTarget.position == expected, c.arrives);
        // A draw is recorded in the rows without power or people too, so the roll is made before
        // those guards can end the attempt. Tests that queue values depend on this order.
        ASSERT_FALSE(world.random.draws.empty());
        EXPECT_EQ(world.random.draws[0].hi, 100.0f) << "the 1-in-100 roll comes first";
    }
}

// The members are walked by position. When the first dies, id 11 moves from slot 1 to slot 0, the
// walk goes on with slot 1, and that is now id 12. So 12 loses 2 hunger, 250 to 248, and 11 keeps
// 250 for this turn.
TEST_F(Upkeep, AfterADeathTheMemberThatMovesUpIsPassedOverThisTurn)
{
    manager.gameDifficulty = 1;
    CharacterObject& g = Workers({0, 0}, {{1, 1}, {1, 1}, {1, 1}});
    g.listOfCharacters[0].currentHealth = 1;
    g.listOfCharacters[0].currentRadiation = 95;   // sickness kills it this turn
    g.listOfCharacters[1].characterID = 11;
    g.listOfCharacters[2].characterID = 12;
    random.QueueInts({1});   // the mutation roll misses
    generator.DoPlayerGroupUpkeep(g);
    ASSERT_EQ(g.listOfCharacters.size(), 2u);
    EXPECT_EQ(g.listOfCharacters[0].characterID, 11);
    EXPECT_EQ(g.listOfCharacters[0].currentHunger, 250) << "moved into the dead member's slot: skipped";
    EXPECT_EQ(g.listOfCharacters[1].currentHunger, 248);
}

// Healing builds up over upkeeps of the same group: the first eleven calls leave health at 5 and
// the twelfth makes it 6, so the progress has to survive from one call to the next.
TEST_F(Upkeep, RestingInACampWithAWoodHouseHealsOnePointEveryTwelveTurns)
{
    CharacterObject& g = Workers({0, 0}, {{1, 1}});
    g.listOfCharacters[0].currentHealth = 5;
    AddCamp({0, 0}, {BuildingKind::woodhouse});
    for (int turn = 1; turn <= 11; ++turn) generator.DoPlayerGroupUpkeep(g);
    EXPECT_EQ(g.listOfCharacters[0].currentHealth, 5);
    generator.DoPlayerGroupUpkeep(g);
    EXPECT_EQ(g.listOfCharacters[0].currentHealth, 6);
}

// One member with perk 15 is enough for the group: both members go from 5 to 6 when the roll is 0.
// A mutant two steps away blocks the heal and one five steps away does not; the rows leave open at
// which distance between them this changes.
TEST_F(Upkeep, APriestHealsTheGroupOnceInFiftyWithNoMutantClose)
{
    struct Case {
        const char* what;
        HexPoint mutantAt;
        int roll;
        int expectedHealth;
    };
    const Case cases[] = {
        {"roll 0, mutants far", {5, 0}, 0, 6},
        {"roll 1", {5, 0}, 1, 5},
        {"a mutant two steps away", {2, 0}, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TurnFixture world;
        CharacterObject& g = world.AddPlayer({0, 0}, 2);
        for (CharacterStats& s : g.listOfCharacters) {
            s.currentHealth = 5;
            s.currentHunger = 250;
        }
        g.listOfCharacters[0].perks = {15};
        world.AddMutant(c.mutantAt);
        world.random.QueueInts({c.roll});
        world.generator.DoPlayerGroupUpkeep(g);
        EXPECT_EQ(g.listOfCharacters[0].currentHealth, c.expectedHealth);
        EXPECT_EQ(g.listOfCharacters[1].currentHealth, c.expectedHealth);
    }
}
