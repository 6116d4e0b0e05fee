// The gameplay scene drawn by the SDL backend with a stocked camp's workshop tabs, lab and
// storage tab laid out on a window of the interface. The pictures are written to
// HEXODUS_SHOT_DIR when that is set.

#include "GameplaySceneFixture.h"

#include "art/CraftingArt.h"
#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "interface/HudNodes.h"
#include "platform/UiNode.h"
#include "records/CharacterStats.h"

namespace {

// Stocks a camp, lays the workshop, lab and storage pages over one another in a single window, and
// shows them in turn for pictures and counts. The camp and its queues are filled first, then the
// manager is pointed at it, and only then are the pages built and refreshed. The expected counts
// depend on that stock, so changing an item means rechecking them.
class GameplaySceneCraftingTest : public GameplaySceneTest {};

}  // namespace

TEST_F(GameplaySceneCraftingTest, WorkshopLabAndStoragePagesShowTheStockedCamp)
{
    Frames(2);
    GameManager& m = Scene().Manager();
    MapGenerator& g = Scene().Generator();
    ASSERT_NE(m.canvas, nullptr);
    CharacterObject& group = *g.selectedCharacterGroup;
    const CraftingArt::Marks marks = CraftingArt::Register(m, atlas);
    m.scrapModeMarkerSprite = marks.scrapMarker;
    m.fittedModSprite = marks.fittedMod;

    Location& camp = g.AddLocation();
    camp.typeOfTile = static_cast<int>(LocationKind::playerEncampment);
    camp.campName = "Hope";
    for (int id : {20, 21, 21, 30, 60, 62, 50, 53, 200, 200, 200, 301, 301, 100, 100, 80, 82, 400, 500, 800})
        camp.inventory.emplace_back(id);
    // Index 8 is the first of the three 200s, so one of them gets its own condition.
    camp.inventory[8].condition = 60;
    camp.SetWoodValue(12);
    camp.SetMaterialsValue(30);
    camp.SetToolsValue(6);
    camp.SetSpecialMaterialsValue(2);
    camp.itemsBeingCrafted.emplace_back(203);
    camp.itemsBeingCrafted.emplace_back(102);
    camp.itemsBeingCraftedAtLab.emplace_back(711);
    group.listOfCharacters[0].EquipmentWeaponItem = Item(201);
    group.listOfCharacters[0].EquipmentWeaponItem->condition = 30;
    // The page calls below take no camp, so this must be set before them.
    m.auxCurrentLocation = &camp;

    UiNode& window = hud::AddBox(*m.canvas, "CraftingTestWindow", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {980, 520});
    hud::AddPanelLook(window);
    UiNode& workshopArea = hud::AddFill(window, "workshopArea", 8);
    UiNode& labArea = hud::AddFill(window, "labArea", 8);
    UiNode& storageArea = hud::AddFill(window, "storageArea", 8);
    m.BuildWorkshopPage(workshopArea);
    m.BuildLabPage(labArea);
    m.BuildStorageTabPage(storageArea);

    // All three areas fill the same window; comparing addresses leaves just one active.
    const auto only = [&](UiNode& shown) {
        for (UiNode* area : {&workshopArea, &labArea, &storageArea}) area->SetActive(area == &shown);
    };
    only(workshopArea);
    const char* shots[] = {"workshop_repair.png", "workshop_manufacture.png", "workshop_upgrades.png"};
    for (int tab = 0; tab < 3; ++tab) {
        m.PressWorkshopType(tab);
        Frames(2);
        SaveShot(shots[tab]);
    }
    // The loop ended on tab 2, the upgrades, so mods is checked before tab 1 is pressed for the
    // products and the two queued items.
    const WorkshopState& w = m.GetWorkshopState();
    EXPECT_EQ(w.mods.empty(), false);
    m.PressWorkshopType(1);
    EXPECT_EQ(w.products.size(), 6u);
    EXPECT_EQ(w.queue.size(), 2u);

    only(labArea);
    m.RefreshLabOnCamp();
    Frames(2);
    SaveShot("lab.png");
    EXPECT_EQ(m.GetLabState().products.size(), 2u);

    only(storageArea);
    m.RefreshStorageOnCampState();
    Frames(2);
    SaveShot("storage_tab.png");
    // The twenty items have fifteen different ids, yet sixteen slots are expected, so slots are
    // not simply one per id.
    EXPECT_EQ(m.GetStorageTabState().storageSlots.size(), 16u);
    EXPECT_EQ(m.currentSlotsCreateOnStorageItems, 16);
}
