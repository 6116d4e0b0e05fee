// The encampment manager and the camp buttons over a founded camp: binding and stale
// windows, the header, the rows and the detail panel, the building panels, build and
// repair with their refusals, the siren, the generator's switches and refuel, the
// world-map build panel, and the automatic storing of a group's resources.

#include "platform/UiNode.h"
#include "CampFixture.h"

#include "camp/CampPanelState.h"

namespace {

// Building numbers as plain ints, the form the camp's and the manager's calls take.
constexpr int kCanwire = Building(BuildingKind::canwire);
constexpr int kWoodWall = Building(BuildingKind::woodwall);
constexpr int kElectric = Building(BuildingKind::electricfence);

// A camp world with the manager window already open and a known production. The window opens in
// the constructor, so tests that change the camp afterwards press a button or refresh before they
// read the panel.
struct OpenCamp : CampWorld {
    OpenCamp()
    {
        // The intelligence of the group's two members adds up to the production: 7 + 5 = 12. The
        // turn estimates and work tests below count on it.
        group->listOfCharacters[0].BaseIntelligence = 7;
        group->listOfCharacters[1].BaseIntelligence = 5;   // production 12
        manager.PressOpenManageCamp();
    }
    // Refers to the live state, so a test can keep a reference to a part of it and see what later
    // presses change.
    const CampManagerState& State() const { return manager.campManager; }
    // Console lines posted so far.
    int Lines() const
    {
        const std::string log = manager.ConsoleText();
        // Newlines stand between the lines, so a log with text has one line more than it has
        // newlines: two lines hold one newline. An empty log needs its own case, or it would count
        // as 1.
        return log.empty() ? 0 : static_cast<int>(std::count(log.begin(), log.end(), '\n')) + 1;
    }
    // Perk 1 on one member is enough for the reduced building cost.
    void MakeArchitect() { group->listOfCharacters[0].perks.push_back(1); }
};

}  // namespace

TEST(CampManager, OpensBoundToTheCampWithTheHeaderAndRows)
{
    OpenCamp w;
    // Four different amounts, so that two stores swapped in the header would show.
    w.Stores(3, 4, 5, 6);
    w.camp->SetCampName("Haven");
    w.Build(BuildingKind::woodwall);
    w.camp->RefreshEncampmentBuildings();
    // The bag panel and scrap mode are switched on first, so that opening the window has something
    // to close and leave.
    w.manager.GroupInventoryPanel->SetActive(true);
    w.manager.isScrapMode = true;
    w.manager.PressOpenManageCamp();
    EXPECT_TRUE(w.manager.EncampmentManagerPanel.shown);
    EXPECT_EQ(w.manager.auxCurrentLocation, w.camp);
    EXPECT_EQ(w.manager.currentCampManagePanelOpen, 0);
    EXPECT_FALSE(w.manager.GroupInventoryPanel->IsActiveSelf());
    EXPECT_FALSE(w.manager.isScrapMode);
    const CampHeaderState& h = w.State().header;
    EXPECT_EQ(h.stores, (std::array<std::string, 4>{"3", "4", "5", "6"}));
    EXPECT_EQ(h.campName, "Haven");
    EXPECT_EQ(h.production, "12");
    // The wood wall at full condition brings the whole 200.
    EXPECT_EQ(h.defense, "200");
    EXPECT_TRUE(w.State().buildingsMarker);
    EXPECT_FALSE(w.State().storageMarker);
    EXPECT_TRUE(w.manager.EncampmentManagerBuildingsPanel.shown);
    // Rows have an order of their own, so a building number is turned into a row index before the
    // lookup.
    EXPECT_TRUE(w.State().rows[GetIndexAccordingToBuildingNumber(kWoodWall)].builtMarker);
    EXPECT_FALSE(w.State().rows[GetIndexAccordingToBuildingNumber(kCanwire)].builtMarker);

    // The two tabs exclude each other: choosing storage must hide the buildings panel and not
    // merely show its own.
    w.manager.PressStorageOnCamp();
    EXPECT_TRUE(w.State().storageMarker);
    EXPECT_FALSE(w.manager.EncampmentManagerBuildingsPanel.shown);
    EXPECT_TRUE(w.manager.EncampmentManagerStorageStorageInventory.shown);
}

TEST(CampManager, OutsideACampItOnlyLeavesScrapMode)
{
    CampWorld w;
    // The camp is at {0, 0}, so the selected group now stands outside it.
    w.group->myPoint = {2, 0};
    w.manager.isScrapMode = true;
    w.manager.PressOpenManageCamp();
    EXPECT_FALSE(w.manager.EncampmentManagerPanel.shown);
    EXPECT_FALSE(w.manager.isScrapMode);
    EXPECT_EQ(w.manager.auxCurrentLocation, nullptr);
    // The press is answered with the click although no window opens.
    EXPECT_EQ(w.Played(InterfaceSound::soundClick), 1);
}

TEST(CampManager, AStaleWindowClosesAndChangesNothing)
{
    // The selected group died in the mutant turn, or key X chose a group elsewhere.
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way);
        OpenCamp w;
        w.Stores(50, 50, 50, 50);
        w.manager.PressBuildingOnCamp(kCanwire);
        // Both ways leave the window open over a camp that the selection no longer stands for: the
        // group is inactive, or another group two cells away is selected.
        if (way == 0) w.group->isCharacterGroupActive = false;
        else w.generator.selectedCharacterGroup = &w.AddPlayer({2, 0});
        // The stores would pay for the fence, so only the stale selection can stop the build. The
        // press must close the window before anything is paid or started.
        w.manager.PressBuildBuilding();
        EXPECT_FALSE(w.manager.EncampmentManagerPanel.shown);
        EXPECT_EQ(w.camp->GetIsBuildingThisBuilding(kCanwire), 0);
        EXPECT_EQ(w.camp->GetCurrentMaterials(), 50);
        // Forced open again to show that the refresh finds the stale selection by itself, without
        // a button press.
        w.manager.EncampmentManagerPanel.shown = true;
        w.manager.RefreshBuildingsListOnCampState();
        EXPECT_FALSE(w.manager.EncampmentManagerPanel.shown);
    }
}

TEST(CampDetail, NotStartedUnderConstructionAndBuilt)
{
    OpenCamp w;
    w.Stores(0, 10, 10, 0);
    w.manager.PressBuildingOnCamp(kCanwire);
    // Bound once and read after each later press, so the same object must be updated in place.
    const CampDetailState& d = w.State().detail;
    EXPECT_EQ(d.description, w.Text("canwireDesc"));
    EXPECT_TRUE(d.costShown);
    EXPECT_TRUE(d.buildShown);
    EXPECT_FALSE(d.repairShown);
    EXPECT_FALSE(d.powerLabelShown);
    EXPECT_EQ(d.costs.title, w.Text("cost"));
    EXPECT_TRUE(w.State().rows[0].highlight);
    EXPECT_EQ(w.manager.GetCurrentCampBuildingOpen(), kCanwire);

    // Work is set on the camp directly, 30 of the wall's 85 points. The 55 left at 12 a turn take
    // 4.58 turns, which the text rounds up to 5.
    w.camp->SetIsBuildingThisBuilding(kWoodWall, 1);
    w.camp->SetCurrentTimesBuildings(kWoodWall, 30);
    w.manager.PressBuildingOnCamp(kWoodWall);
    EXPECT_FALSE(d.costShown);
    EXPECT_FALSE(d.buildShown);
    EXPECT_TRUE(d.progressShown);
    EXPECT_EQ(d.progressText, w.Text("building") + "...\n30/85\n5 " + w.Text("turns"));
    // The highlight moves with the choice, so the earlier row must lose it.
    EXPECT_FALSE(w.State().rows[0].highlight);
    EXPECT_TRUE(w.State().rows[1].highlight);

    w.manager.PressBuildingOnCamp(kElectric);
    EXPECT_TRUE(d.powerLabelShown);
    // No solar panel has been built in this camp, hence the colour for missing power.
    EXPECT_EQ(d.powerLabelColor, camp_colors::kPowerWithoutSolar);

    // A number outside the sixteen reads nothing.
    w.manager.PressBuildingOnCamp(16);
    EXPECT_TRUE(d.description.empty());
    EXPECT_FALSE(d.buildShown);
}

TEST(CampDetail, DamagedBuildingsOfferRepairAndSoundOnesOpenTheirPanel)
{
    struct Case {
        const char* name;
        BuildingKind kind;
        int condition;
        bool solar;
        bool repair;
        CampBuildingPanel panel;
    };
    // The rows close in on the repair limit: 75 of 150, exactly half, offers repair, while 60 of
    // 100 does not. They also show that the workshop needs power to open its panel, that the wood
    // house and the generator do not, and that a building due for repair opens none.
    const Case cases[] = {
        {"wall at 150 of 200", BuildingKind::woodwall, 150, false, false, CampBuildingPanel::none},
        {"wall at 60 of 200", BuildingKind::woodwall, 60, false, true, CampBuildingPanel::none},
        {"wood house at 60 of 100", BuildingKind::woodhouse, 60, false, false, CampBuildingPanel::houses},
        {"workshop full, unpowered", BuildingKind::workshop, 150, false, false, CampBuildingPanel::none},
        {"workshop at half, powered", BuildingKind::workshop, 75, true, true, CampBuildingPanel::none},
        {"workshop powered", BuildingKind::workshop, 150, true, false, CampBuildingPanel::workshop},
        {"siren powered", BuildingKind::emergencySiren, 100, true, false, CampBuildingPanel::emergency},
        {"comm tower powered", BuildingKind::commtower, 120, true, false, CampBuildingPanel::commTower},
        {"garage powered", BuildingKind::garage, 150, true, false, CampBuildingPanel::garage},
        {"lab powered", BuildingKind::lab, 150, true, false, CampBuildingPanel::lab},
        {"generator", BuildingKind::fuelGenerator, 100, false, false, CampBuildingPanel::generator},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenCamp w;
        const int b = Building(c.kind);
        w.Build(c.kind);
        // Written after Build, so that the case's value is the one the panel reads.
        w.camp->buildingCurrentCondition[b] = c.condition;
        // The solar panel is the power source in the cases that need one.
        if (c.solar) w.Build(BuildingKind::solarpanel);
        w.manager.PressBuildingOnCamp(b);
        const CampDetailState& d = w.State().detail;
        EXPECT_EQ(d.repairShown, c.repair);
        // A standing building has only its repair to pay for, so the cost shows exactly when
        // repair does.
        EXPECT_EQ(d.costShown, c.repair);
        EXPECT_FALSE(d.buildShown);
        EXPECT_EQ(d.openPanel, c.panel);
        // The window's own flags must agree with the panel named in the detail, including staying
        // hidden when it names another.
        EXPECT_EQ(w.manager.EncampmentManagerHousesPanel.shown, c.panel == CampBuildingPanel::houses);
        EXPECT_EQ(w.manager.EncampmentManagerGeneratorPanel.shown, c.panel == CampBuildingPanel::generator);
        EXPECT_EQ(w.manager.EncampmentManagerCommTowerPanel.shown, c.panel == CampBuildingPanel::commTower);
        if (c.repair) {
            EXPECT_EQ(d.costs.title, w.Text("cost"));
        }
    }
}

TEST(CampDetail, WoodHousesListEveryMemberWithTurnsToRecover)
{
    OpenCamp w;
    w.Build(BuildingKind::woodhouse);
    // A second group of four in the same cell, selected in place of the fixture's group of two.
    CharacterObject& big = w.AddPlayer(CampWorld::kCampPoint, 4);
    big.listOfCharacters[2].recoveringLevel = 7;
    w.generator.selectedCharacterGroup = &big;
    w.manager.PressBuildingOnCamp(Building(BuildingKind::woodhouse));
    const WoodHousesPanelState& houses = w.State().woodHouses;
    EXPECT_EQ(houses.text, w.Text("woodhouseDesc"));
    ASSERT_EQ(houses.entries.size(), 4u);
    EXPECT_EQ(houses.entries[2].text, "7 " + w.Text("turns"));
    // A member whose level the test leaves alone reads 12 turns, so the 7 above comes from that
    // member's own value.
    EXPECT_EQ(houses.entries[0].text, "12 " + w.Text("turns"));
    // A smaller group hides the extra entries.
    w.generator.selectedCharacterGroup = w.group;
    w.manager.RefreshWoodHousesRecoverPanel();
    // Entries are kept for reuse and only hidden: four remain for a group of two, with the last
    // two not shown.
    ASSERT_EQ(houses.entries.size(), 4u);
    EXPECT_TRUE(houses.entries[1].shown);
    EXPECT_FALSE(houses.entries[2].shown);
    EXPECT_FALSE(houses.entries[3].shown);
}

TEST(CampDetail, NamesAndDescriptionsComeFromTheTextTables)
{
    CampWorld w;
    for (int b = 0; b < kBuildingKindCount; ++b) {
        SCOPED_TRACE(b);
        // The key is copied into a std::string to get a C string from it; the temporary lives
        // until the whole expression ends. Text also fails the test if the table lacks the key.
        EXPECT_EQ(w.manager.GetBuildingNameByIndex(b), w.Text(std::string(BuildingRowOf(b).key).c_str()));
        EXPECT_EQ(w.manager.GetBuildingDescByIndex(b), w.Text((std::string(BuildingRowOf(b).key) + "Desc").c_str()));
    }
    // One number below the range and one just past it; both give an empty text.
    for (int bad : {-1, 16}) {
        EXPECT_EQ(w.manager.GetBuildingNameByIndex(bad), "");
        EXPECT_EQ(w.manager.GetBuildingDescByIndex(bad), "");
    }
}

// Each block has a world of its own, so console lines and stores from one refusal cannot reach the
// next.
TEST(CampBuild, RefusalsInOrderAndWhatTheyLeave)
{
    {
        SCOPED_TRACE("another construction runs");
        OpenCamp w;
        w.Stores(50, 50, 50, 50);
        // Started on the camp directly. The stores are ample, so the running construction is the
        // only reason left to refuse.
        w.camp->SetIsBuildingThisBuilding(kWoodWall, 1);
        w.manager.PressBuildingOnCamp(kCanwire);
        w.manager.PressBuildBuilding();
        EXPECT_TRUE(w.ConsoleHas("alreadyBuilding"));
        EXPECT_EQ(w.camp->GetCurrentMaterials(), 50);
        EXPECT_EQ(w.camp->GetIsBuildingThisBuilding(kCanwire), 0);
    }
    {
        SCOPED_TRACE("electric fence without wire fence, stores enough");
        OpenCamp w;
        w.Stores(50, 50, 50, 50);
        w.manager.PressBuildingOnCamp(kElectric);
        w.manager.PressBuildBuilding();
        EXPECT_TRUE(w.ConsoleHas("requiresWireFence"));
        EXPECT_EQ(w.camp->GetCurrentMaterials(), 50);
        EXPECT_EQ(w.camp->GetIsBuildingThisBuilding(kElectric), 0);
    }
    {
        SCOPED_TRACE("electric fence without wire fence, stores short: silence");
        OpenCamp w;
        // Short stores are tested before the missing wire fence: here the press ends without a
        // line, while the block above, with enough in store, gets the message.
        w.Stores(0, 1, 0, 0);
        w.manager.PressBuildingOnCamp(kElectric);
        w.manager.PressBuildBuilding();
        EXPECT_EQ(w.Lines(), 0);
        EXPECT_EQ(w.camp->GetIsBuildingThisBuilding(kElectric), 0);
        EXPECT_EQ(w.camp->GetCurrentMaterials(), 1);
    }
    {
        SCOPED_TRACE("a built building is not started again");
        OpenCamp w;
        w.Stores(50, 50, 50, 50);
        w.Build(BuildingKind::canwire);
        w.manager.PressBuildingOnCamp(kCanwire);
        w.manager.PressBuildBuilding();
        EXPECT_EQ(w.camp->GetIsBuildingThisBuilding(kCanwire), 0);
        EXPECT_EQ(w.camp->GetCurrentMaterials(), 50);
        // Pressing build on a finished building is ignored without a message, unlike the refusals
        // that tell the player why.
        EXPECT_EQ(w.Lines(), 0);
    }
}

TEST(CampBuild, StartsAConstructionPayingTheDiscountedCost)
{
    for (bool architect : {false, true}) {
        SCOPED_TRACE(architect);
        OpenCamp w;
        if (architect) w.MakeArchitect();
        // Exactly the full price, 6 materials and 2 tools, so the plain build empties both stores.
        // With the architect it costs 4 and 1, which leaves 2 and 1.
        w.Stores(0, 6, 2, 0);
        w.manager.PressBuildingOnCamp(kCanwire);
        w.manager.PressBuildBuilding();
        EXPECT_EQ(w.camp->GetIsBuildingThisBuilding(kCanwire), 1);
        EXPECT_EQ(w.camp->GetCurrentMaterials(), architect ? 2 : 0);
        EXPECT_EQ(w.camp->GetCurrentTools(), architect ? 1 : 0);
        // The panel follows: the row shows 0% and the detail the progress.
        EXPECT_TRUE(w.State().rows[0].progressShown);
        EXPECT_EQ(w.State().rows[0].progressText, "0%");
        EXPECT_TRUE(w.State().detail.progressShown);
        if (architect) {
            // The title tells the player that the reduced price applies.
            EXPECT_EQ(w.State().detail.costs.title, w.Text("costarqui"));
        }
    }
}

TEST(CampBuild, TestModeSkipsTheStoreTest)
{
    OpenCamp w;
    w.manager.isTestMode = true;
    w.manager.PressBuildingOnCamp(kCanwire);
    w.manager.PressBuildBuilding();
    EXPECT_EQ(w.camp->GetIsBuildingThisBuilding(kCanwire), 1);
    // The stores were never filled, and the build must not push them below zero.
    EXPECT_EQ(w.camp->GetCurrentMaterials(), 0);
}

TEST(CampRepair, UnderAttackIsRefusedElseTheBuildingIsWholeAgain)
{
    OpenCamp w;
    w.Stores(20, 20, 20, 20);
    w.Build(BuildingKind::woodwall);
    // A condition below zero, to show that repair sets the full value and does not add to what is
    // left.
    w.camp->buildingCurrentCondition[kWoodWall] = -5;
    w.manager.PressBuildingOnCamp(kWoodWall);
    ASSERT_TRUE(w.State().detail.repairShown);

    // An active mutant group in the cell next to the camp counts as an attack.
    CharacterObject& horde = w.AddMutant({1, 0});
    w.manager.PressRepairBuilding();
    EXPECT_TRUE(w.ConsoleHas("cannotRepairUnderAttack"));
    EXPECT_EQ(w.camp->GetCurrentBuildingCondition(kWoodWall), -5);
    // A refused repair takes nothing from the stores.
    EXPECT_EQ(w.camp->GetCurrentWood(), 20);

    // Making the horde inactive is enough to lift the refusal; it need not leave the map.
    horde.isCharacterGroupActive = false;
    w.manager.PressRepairBuilding();
    EXPECT_EQ(w.camp->GetCurrentBuildingCondition(kWoodWall), 200);
    // The repair took 6 wood: 20 - 6 = 14.
    EXPECT_EQ(w.camp->GetCurrentWood(), 14);
    EXPECT_EQ(w.camp->GetDefensePoints(), 200);
    // The wall's drawing must change back along with its condition; the fixture numbers the intact
    // and broken pictures differently so this can be seen.
    EXPECT_EQ(w.camp->campObject.parts[1].sprite, CampWorld::kWallIntact);
    // One sound after two presses: the refused one stayed silent.
    EXPECT_EQ(w.Played(InterfaceSound::buildingCompleteSound), 1);
    EXPECT_FALSE(w.State().detail.repairShown);

    // Short stores: nothing happens and nothing is said.
    w.camp->buildingCurrentCondition[kWoodWall] = 10;
    w.Stores(0, 0, 0, 0);
    // The refusal under attack has already written to the console, so the count is compared with
    // this value and not with zero.
    const int lines = w.Lines();
    w.manager.PressRepairBuilding();
    EXPECT_EQ(w.camp->GetCurrentBuildingCondition(kWoodWall), 10);
    EXPECT_EQ(w.Lines(), lines);
}

TEST(CampSiren, WailsCallsTheMapAndMarksTheStoryStep)
{
    // Stage 10 is the control: the siren works the same there but must not set the story mark,
    // which belongs to stage 11.
    for (int stage : {10, 11}) {
        SCOPED_TRACE(stage);
        OpenCamp w;
        // Several cells away from the camp, so the call has to carry beyond the neighbouring
        // cells.
        CharacterObject& far = w.AddMutant({4, -2});
        w.manager.currentStoryStage = stage;
        w.manager.PressEmergencySiren();
        w.manager.PressEmergencySiren();   // free and repeatable
        EXPECT_EQ(w.Played(GameSound::emergencySirenSound), 2);
        EXPECT_TRUE(far.hasHeardSound);
        // The mutants remember the camp's cell as the place the sound came from.
        EXPECT_EQ(far.pointWithSound, CampWorld::kCampPoint);
        EXPECT_EQ(w.manager.usedTheEmergencySiren, stage == 11);
    }
}

TEST(CampGenerator, SwitchBackupAndRefuel)
{
    OpenCamp w;
    w.Build(BuildingKind::fuelGenerator);
    w.manager.PressBuildingOnCamp(Building(BuildingKind::fuelGenerator));
    FuelGeneratorPanelState& panel = w.manager.campManager.generatorPanel;

    // Dry: the switch refuses with the line and the full-bag sound.
    w.manager.PressActivateFueGenerator();
    EXPECT_FALSE(w.camp->GetIsGeneratorOn());
    EXPECT_TRUE(w.ConsoleHas("requiresFuelToRun"));
    EXPECT_EQ(w.Played(InterfaceSound::soundInventoryFull), 1);

    // Refuel without a jerry can changes nothing; with two it takes one and fills the tank.
    w.camp->SetGeneratorFuel(200);
    w.manager.PressRefuelGenerator();
    EXPECT_EQ(w.camp->GetCurrentGeneratorFuel(), 200);
    EXPECT_EQ(w.Played(GameSound::fillGasSound), 0);
    // Item 106 is the jerry can. It goes into the camp's inventory, which is where refuelling
    // takes it from, and not into the group's bag.
    w.camp->inventory.emplace_back(106);
    w.camp->inventory.emplace_back(106);
    w.manager.PressRefuelGenerator();
    // From 200 to the tank's full 300, for one can; the second can stays in the inventory.
    EXPECT_EQ(w.camp->GetCurrentGeneratorFuel(), 300);
    EXPECT_EQ(w.camp->inventory.size(), 1u);
    EXPECT_EQ(w.Played(GameSound::fillGasSound), 1);
    EXPECT_EQ(panel.fuelText, w.Text("currentFuelOnGen") + "300/300");

    // The same switch now works because there is fuel. Each press turns it over, and the knob's
    // position has to follow the state.
    w.manager.PressActivateFueGenerator();
    EXPECT_TRUE(w.camp->GetIsGeneratorOn());
    EXPECT_EQ(panel.onKnobX, GameManager::kKnobOnX);
    w.manager.PressActivateFueGenerator();
    EXPECT_FALSE(w.camp->GetIsGeneratorOn());
    EXPECT_EQ(panel.onKnobX, GameManager::kKnobOffX);

    // The backup setting is separate from the main switch: it can be turned on while the generator
    // is off.
    w.manager.PressActivateFueGeneratorasAsBackup();
    EXPECT_TRUE(w.camp->GetIsGeneratorWorkAsBackup());
    EXPECT_EQ(panel.backupKnobX, GameManager::kKnobOnX);
    w.manager.PressActivateFueGeneratorasAsBackup();
    EXPECT_FALSE(w.camp->GetIsGeneratorWorkAsBackup());
    EXPECT_EQ(panel.backupKnobX, GameManager::kKnobOffX);
}

TEST(WorldBuildPanel, ChoosingShowsTheOptionAndItsDescription)
{
    CampWorld w;
    w.manager.PressBuildAction();
    EXPECT_TRUE(w.manager.BuildPanel.shown);
    // -1 stands for no choice yet, so no description shows.
    EXPECT_EQ(w.manager.currentBuildPanelSelected, -1);
    EXPECT_FALSE(w.manager.buildPanel.infoShown);
    // In option order: camp, farm, road, sound trap. The loop uses the option number as the index.
    const char* keys[] = {"baseCampDesc", "farmDesc", "roadDesc", "soundTrapDesc"};
    for (int option = 0; option < 4; ++option) {
        SCOPED_TRACE(option);
        w.manager.PressBuildPanelBuilding(option);
        EXPECT_TRUE(w.manager.buildPanel.infoShown);
        EXPECT_EQ(w.manager.buildPanel.description, w.Text(keys[option]));
        // Exactly one marker may be lit, so the previous choice's marker must go out.
        for (int m = 0; m < 4; ++m) EXPECT_EQ(w.manager.buildPanel.markers[m], m == option);
    }
}

TEST(WorldBuildPanel, FoundingChecksResourcesThenActionPoints)
{
    struct Case {
        const char* name;
        int option;
        int wood, materials, tools;
        int actionPoints;
        const char* line;         // null: founded
    };
    // Amounts sit at the limits: 8 wood is enough for a camp and 7 is not, and a farm needs 4 of
    // each. The row short of both gets the resources line, which shows that resources are tested
    // before action points.
    const Case cases[] = {
        {"camp with 8 wood, no action points", 0, 8, 0, 0, 0, "notEnoughAP"},
        {"farm with 4/4/3", 1, 4, 4, 3, 2, "notEnoughResources"},
        {"short of both: only resources", 0, 7, 0, 0, 0, "notEnoughResources"},
        {"camp with 8 wood", 0, 9, 0, 0, 2, nullptr},
        {"farm with 4/4/4", 1, 4, 4, 4, 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CampWorld w;
        // Away from the fixture's camp, because a camp cannot be founded on another.
        CharacterObject& walker = w.AddPlayer({2, -1});
        w.generator.selectedCharacterGroup = &walker;
        walker.actionPoints = c.actionPoints;
        // Items 11, 12 and 13 are wood, materials and tools, one bag slot for each unit.
        for (auto [id, n] : {std::pair{11, c.wood}, std::pair{12, c.materials}, std::pair{13, c.tools}})
            for (int i = 0; i < n; ++i) walker.inventory.emplace_back(id);
        const std::size_t items = walker.inventory.size();
        const std::size_t sites = w.generator.listOfLocations.size();
        w.manager.PressBuildAction();
        w.manager.PressBuildPanelBuilding(c.option);
        w.manager.PressAcceptBuildBuilding();
        if (c.line) {
            EXPECT_TRUE(w.ConsoleHas(c.line));
            // A refusal must leave the bag, the action points and the map as they were, and the
            // panel open for another try.
            EXPECT_EQ(walker.inventory.size(), items);
            EXPECT_EQ(walker.actionPoints, c.actionPoints);
            EXPECT_EQ(w.generator.listOfLocations.size(), sites);
            EXPECT_TRUE(w.manager.BuildPanel.shown);
            continue;
        }
        // Stops the test if no site was added, since the lines below take the last one as the new
        // site.
        ASSERT_EQ(w.generator.listOfLocations.size(), sites + 1);
        const Location& site = *w.generator.listOfLocations.back();
        EXPECT_EQ(site.IsPlayerEncampment(), c.option == 0);
        EXPECT_EQ(site.IsFarm(), c.option == 1);
        EXPECT_EQ(walker.actionPoints, c.actionPoints - 1);
        // The new camp takes in what is left in the bag at once.
        EXPECT_EQ(walker.GetWoodInNumber(), 0);
        // The camp started from 9 wood: 8 pay for it and the last 1 moves into its stores. The
        // farm's 4 wood are all spent, so its site holds none.
        EXPECT_EQ(site.GetCurrentWood(), c.option == 0 ? 1 : 0);
        EXPECT_FALSE(w.manager.BuildPanel.shown);
        EXPECT_EQ(w.manager.TutorialBuildCamp.shown, c.option == 0);
    }
}

TEST(WorldBuildPanel, FoundingUnderAnOpenBagClearsItsThrowAwayMarks)
{
    CampWorld w;
    CharacterObject& walker = w.AddPlayer({2, -1});
    w.generator.selectedCharacterGroup = &walker;
    // Wood fills slots 0 to 7 and the pistol comes after it in slot 8. Founding uses up all the
    // wood, which leaves one item and makes the marked index point past the end of the bag.
    for (int i = 0; i < 8; ++i) walker.inventory.emplace_back(11);
    walker.inventory.emplace_back(200);
    w.manager.GroupInventoryPanel->SetActive(true);
    w.manager.RefreshGroupInventoryPanel(walker);
    w.manager.SelectItemOnInventory(8, false, false);   // the pistol, marked to throw away
    ASSERT_EQ(w.manager.indexOfItemsSelectedToThrowAway, (std::vector<int>{8}));
    w.manager.PressBuildAction();
    w.manager.PressBuildPanelBuilding(0);
    w.manager.PressAcceptBuildBuilding();
    ASSERT_EQ(walker.inventory.size(), 1u);
    EXPECT_TRUE(w.manager.indexOfItemsSelectedToThrowAway.empty()) << "a mark on slot 8 of a bag of 1";
}

TEST(WorldBuildPanel, SoundTrapNoChoiceAndAStaleCellDoNothing)
{
    CampWorld w;
    CharacterObject& walker = w.AddPlayer({2, -1});
    w.generator.selectedCharacterGroup = &walker;
    // More than enough wood for a camp, so none of the refusals below can be due to short
    // resources.
    for (int i = 0; i < 20; ++i) walker.inventory.emplace_back(11);
    const std::size_t sites = w.generator.listOfLocations.size();
    w.manager.PressBuildAction();
    w.manager.PressAcceptBuildBuilding();   // nothing chosen
    w.manager.PressBuildPanelBuilding(3);
    w.manager.PressAcceptBuildBuilding();   // sound trap
    // The panel stayed open while the group walked into the camp: no camp on a camp.
    w.manager.PressBuildPanelBuilding(0);
    // The choice was made outside the camp, so the cell has to be tested again when the player
    // accepts.
    walker.myPoint = CampWorld::kCampPoint;
    w.manager.PressAcceptBuildBuilding();
    EXPECT_EQ(w.generator.listOfLocations.size(), sites);
    // None of the three attempts may spend an item or an action point.
    EXPECT_EQ(walker.inventory.size(), 20u);
    EXPECT_EQ(walker.actionPoints, 2);
}

TEST(CampAutoStore, ResourcesGoIntoTheCampAndTheRestStaysInOrder)
{
    CampWorld w;
    // Resources and other items are mixed on purpose: taking out slots 0, 2 and 3 must leave 300
    // before 700.
    w.Carry(11, 1);
    w.Carry(300, 1);   // a knife
    w.Carry(13, 2);
    w.Carry(700, 1);
    w.manager.StoreCharacterGroupResourcesOnStorage(*w.group);
    ASSERT_EQ(w.group->inventory.size(), 2u);
    EXPECT_EQ(w.group->inventory[0].itemID, 300);
    EXPECT_EQ(w.group->inventory[1].itemID, 700);
    EXPECT_EQ(w.camp->GetCurrentWood(), 1);
    EXPECT_EQ(w.camp->GetCurrentTools(), 2);
    const std::string line = "<color=#ffdb00>" + w.Text("autoStoreAtCampMessage") + "</color>";
    // The first and the last place found are the same, so the line is not there twice. That also
    // holds when it is missing, since both searches then give npos, and the next check rules this
    // out.
    EXPECT_EQ(w.manager.ConsoleText().find(line), w.manager.ConsoleText().rfind(line));
    EXPECT_NE(w.manager.ConsoleText().find(line), std::string::npos);
}

TEST(CampAutoStore, NothingToStoreAndTheLaunchSiteKeepQuiet)
{
    CampWorld w;
    w.Carry(300, 1);
    w.manager.StoreCharacterGroupResourcesOnStorage(*w.group);
    // With a knife alone there is nothing to store, so the message must not appear.
    EXPECT_TRUE(w.manager.ConsoleText().empty());
    EXPECT_TRUE(w.manager.hasAutoStoreResources);   // on in a new game

    // A launch site is not an encampment, so the materials stay in the bag of the group standing
    // there.
    Location& launch = w.AddSite({3, 0}, LocationKind::launchSite);
    CharacterObject& there = w.AddPlayer({3, 0});
    there.inventory.emplace_back(12);
    w.manager.StoreCharacterGroupResourcesOnStorage(there);
    EXPECT_EQ(there.inventory.size(), 1u);
    EXPECT_EQ(launch.GetCurrentMaterials(), 0);
}

TEST(CampBuild, TurnsOfWorkAdvanceThePanelUntilTheBuildingStands)
{
    OpenCamp w;   // production 12
    // Exactly the price of the wire fence, so the stores are empty once the work begins.
    w.Stores(0, 6, 2, 0);
    w.manager.PressBuildingOnCamp(kCanwire);
    w.manager.PressBuildBuilding();
    const char* percents[] = {"40%", "80%"};   // 12 and 24 of 30
    // The work left is divided by 12 and rounded up: 18 of 30 gives 2 turns, 6 gives 1.
    const char* estimates[] = {"12/30\n2 ", "24/30\n1 "};
    for (int turn = 0; turn < 2; ++turn) {
        SCOPED_TRACE(turn);
        w.generator.DoCampWork(*w.group);
        // What the turn's end redraws while the window shows.
        w.manager.RefreshBuildingsListOnCampState();
        // The refresh redraws the rows; pressing the open building again brings its detail up to
        // date.
        w.manager.PressBuildingOnCamp(w.manager.currentEncampmentBuildingOpen);
        EXPECT_EQ(w.State().rows[0].progressText, percents[turn]);
        EXPECT_NE(w.State().detail.progressText.find(estimates[turn]), std::string::npos) << w.State().detail.progressText;
    }
    // The third turn makes 36 of the 30 needed, so the fence is finished and the surplus does no
    // harm.
    w.generator.DoCampWork(*w.group);
    EXPECT_TRUE(w.camp->GetHasThisBuilding(kCanwire));
    EXPECT_EQ(w.camp->GetLineOfSightBonus(), 1);
    w.manager.RefreshBuildingsListOnCampState();
    EXPECT_TRUE(w.State().rows[0].builtMarker);
    EXPECT_FALSE(w.State().rows[0].progressShown);
    // The player is told which building was finished, by its translated name.
    EXPECT_NE(w.manager.ConsoleText().find(w.Text("canwire")), std::string::npos);
}
