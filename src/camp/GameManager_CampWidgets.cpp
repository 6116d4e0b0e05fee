// GameManager: the widgets of the encampment manager and the build panel
//   BuildCampPanels          makes both windows on the canvas, hidden, and wires their buttons
//   BindCampManagerWidgets   campManager and the panel flags onto the manager's widgets
//   BindBuildPanelWidgets    buildPanel onto the build panel's widgets
//
// Layout (canvas units, 1280 x 720 at scale 1): the manager is a window on the left of
// the screen, leaving the map to its right (where the camera shows the camp). Its header holds the camp's name, production and defence on the left and
// the four store counters on the right; under it the two tabs. The buildings tab lists the
// sixteen rows on the left and the chosen building's detail on the right, with the
// building's own panel (houses, siren, comm tower, generator, workshop, garage, lab) in
// the detail's lower half. The build panel is a smaller window above the action column.
//
// The binders hold no rules: they copy what the refreshes decided.
#include "startup/GameManager.h"

#include "interface/HudNodes.h"
#include "interface/OnlyButton.h"
#include "platform/UiButton.h"
#include "platform/UiComponent.h"
#include "platform/UiImage.h"
#include "platform/UiNode.h"
#include "platform/UiText.h"

#include <functional>
#include <string>

namespace {

constexpr Vec2 kWindowSize{780.0f, 560.0f};
constexpr float kEdge = 16.0f;
// Negative because canvas y grows upwards. AtTopLeft wants a distance downwards, so its callers
// pass -kRowsTop, which is 112.
constexpr float kRowsTop = -112.0f;
constexpr float kRowWidth = 300.0f;
constexpr float kRowHeight = 24.0f;
constexpr float kRowGap = 2.0f;
// 16 + 300 + 16 = 332, which leaves a detail width of 780 - 332 - 16 = 432.
constexpr float kDetailLeft = kEdge + kRowWidth + 16.0f;
constexpr float kDetailWidth = kWindowSize.x - kDetailLeft - kEdge;
// 16 * 26 = 416, as tall as sixteen rows with their gaps. The 16 is written out, so it has to
// follow kBuildingKindCount if that changes.
constexpr float kDetailHeight = 16 * (kRowHeight + kRowGap);
constexpr float kPanelTop = -196.0f;   // the buildings' own panels, inside the detail
constexpr float kKnobTravel = 30.0f;   // a knob sits at -30 (on) or +30 (off)

constexpr Color kBarBack{0.12f, 0.12f, 0.10f, 1.0f};
constexpr Color kMarkerGreen{0.35f, 0.75f, 0.30f, 1.0f};
constexpr Color kWarningColor{0.95f, 0.55f, 0.10f, 1.0f};
constexpr Color kSwitchTrack{0.20f, 0.21f, 0.18f, 1.0f};
constexpr Color kKnobColor{0.86f, 0.84f, 0.76f, 1.0f};

// A node at the top-left corner of `parent`, `x` right and `y` down from it.
UiNode& AtTopLeft(UiNode& parent, const char* name, float x, float y, Vec2 size)
{
    // Both pairs name the top-left corner, and y changes sign because the canvas counts upwards:
    // 10 down is stored as -10.
    return hud::AddBox(parent, name, {0.0f, 1.0f}, {0.0f, 1.0f}, {x, -y}, size);
}

UiNode& Button(UiNode& parent, const char* name, float x, float y, Vec2 size, const std::string& label,
               std::function<void()> action)
{
    UiNode& b = AtTopLeft(parent, name, x, y, size);
    hud::AddPanelLook(b, hud::kButtonColor);
    // The label has to stay the button's first child, since keyedButton fetches it with Child(0).
    hud::AddLabel(b, "label", label, 14.0f, hud::kCaptionColor, UiAlign::middleCenter);
    // The action is moved into the handler, which drops its argument: the action is not told which
    // pointer button was used.
    b.Add<UiButton>().onClick = [action = std::move(action)](PointerButton) { action(); };
    b.Add<OnlyButton>();
    return b;
}

// Makes the text without content. A binder writes it later, or the caller hands the result to
// keyed.
UiText& Text(UiNode& parent, const char* name, float x, float y, Vec2 size, float fontSize, UiAlign align,
             Color color = hud::kCaptionColor)
{
    UiNode& node = AtTopLeft(parent, name, x, y, size);
    return hud::AddText(node, "", fontSize, color, align);
}

// A switch: a track with a knob as its first child's first child (x -30 on, +30 off);
// returns its caption.
UiText& Switch(UiNode& parent, const char* name, float x, float y, std::function<void()> action, UiNode*& knob)
{
    UiNode& sw = AtTopLeft(parent, name, x, y, {96.0f, 26.0f});
    sw.Add<UiImage>(kNoSprite, kSwitchTrack).outlineThickness = 1.0f;
    UiNode& holder = hud::AddFill(sw, "holder");
    // Starts at +30, the off side. The address goes out through `knob`, so that
    // BindCampManagerWidgets can slide it later.
    knob = &hud::AddBox(holder, "knob", {0.5f, 0.5f}, {0.5f, 0.5f}, {kKnobTravel, 0.0f}, {34.0f, 20.0f});
    hud::AddPicture(*knob, kNoSprite, kKnobColor);
    sw.Add<UiButton>().onClick = [action = std::move(action)](PointerButton) { action(); };
    // The caption hangs on the parent, not on the switch, and begins 8 units past the 96-wide
    // track.
    return Text(parent, "caption", x + 104.0f, y, {200.0f, 26.0f}, 14.0f, UiAlign::middleLeft);
}

// A null node is skipped, so a binder may pass a widget that has not been made.
void Show(UiNode* node, bool shown)
{
    if (node) node->SetActive(shown);
}

// Keeps both windows in step with their flags every frame: other rules (the escape key,
// a stale refresh) only clear the flag, and the opening animation scales the flag's
// transform.
class CampPanelsFollow final : public UiComponent {
public:
    explicit CampPanelsFollow(GameManager& m) : manager(m) {}
    void LateUpdate(float) override
    {
        CampManagerWidgets& w = manager.campWidgets;
        // Binds only when the flag and the node disagree, so the full copy does not run every
        // frame. This is also how a flag cleared by KeepCampManagerBound reaches the screen when
        // nobody binds after it.
        if (w.window->IsActiveSelf() != manager.EncampmentManagerPanel.shown) manager.BindCampManagerWidgets();
        if (w.buildPanel->IsActiveSelf() != manager.BuildPanel.shown) manager.BindBuildPanelWidgets();
        // The scale is copied every frame, because an opening animation changes it while the shown
        // flag stays the same.
        w.window->SetLocalScale(manager.EncampmentManagerPanel.transform.scale);
        w.buildPanel->SetLocalScale(manager.BuildPanel.transform.scale);
    }

private:
    GameManager& manager;
};

}  // namespace

void GameManager::BuildCampPanels(UiNode& canvasRoot)
{
    CampManagerWidgets& w = campWidgets;
    // Makes a second call harmless. Without this the windows would be built twice and their labels
    // entered in hudLabels again.
    if (w.window) return;
    // Labels join the display's list, so a change of language writes them again.
    auto keyed = [this](UiText& text, std::string key) {
        text.text = Localized(key);
        // The key is moved away here, so the lookup above has to come first. The list keeps the
        // address of the text, which means the node must live as long as its entry does.
        hudLabels.emplace_back(&text, std::move(key));
    };
    auto keyedButton = [&](UiNode& parent, const char* name, float x, float y, Vec2 size, const char* key,
                           std::function<void()> action) -> UiNode& {
        UiNode& b = Button(parent, name, x, y, size, "", std::move(action));
        // The button is made first and its label is then registered through the first child, so
        // that the caption follows the language.
        keyed(*b.Child(0)->Get<UiText>(), key);
        return b;
    };

    // --- The manager window ---
    UiNode& window = hud::AddBox(canvasRoot, "EncampmentManagerPanel", {0.0f, 0.5f}, {0.0f, 0.5f}, {12.0f, 10.0f}, kWindowSize);
    hud::AddPanelLook(window);
    w.window = &window;
    w.campName = &Text(window, "EncampmentManagerCampName", kEdge, 10, {380, 28}, 22.0f, UiAlign::middleLeft, hud::kHighlightColor);
    keyed(Text(window, "productionCaption", kEdge, 42, {110, 22}, 14.0f, UiAlign::middleLeft), "campProduction");
    w.production = &Text(window, "EncampmentManagerCampProduction", kEdge + 112, 42, {60, 22}, 15.0f, UiAlign::middleLeft);
    keyed(Text(window, "defenseCaption", kEdge + 180, 42, {110, 22}, 14.0f, UiAlign::middleLeft), "campDefense");
    w.defense = &Text(window, "EncampmentManagerCampDefense", kEdge + 292, 42, {70, 22}, 15.0f, UiAlign::middleLeft);
    const char* storeNames[] = {"EncampmentManagerWood", "EncampmentManagerMaterials", "EncampmentManagerTools",
                                "EncampmentManagerSpecialMaterials"};
    // The counters start at 360, 454, 548 and 642. The last ends at 730, just short of the close
    // button at 746.
    for (int c = 0; c < 4; ++c) {
        UiNode& counter = AtTopLeft(window, storeNames[c], 360.0f + c * 94.0f, 10, {88, 50});
        hud::AddPanelLook(counter, hud::kButtonColor);
        UiNode& icon = hud::AddBox(counter, "icon", {0.0f, 0.5f}, {0.0f, 0.5f}, {6, 0}, {30, 30});
        // Item ids 11 to 14 give the icons, in the order in which the header's stores are filled:
        // wood, materials, tools, special materials. The cost cells below use the same order.
        hud::AddPicture(icon, ItemIconOf(11 + c));
        w.stores[c] = &Text(counter, "amount", 40, 0, {44, 50}, 18.0f, UiAlign::middleLeft);
        // The storage tab's hand-over button; the storage work shows and wires it.
        w.sendButtons[c] = &hud::AddBox(counter, "send", {1.0f, 0.0f}, {1.0f, 0.0f}, {-2, 2}, {18, 18});
        hud::AddPanelLook(*w.sendButtons[c], hud::kButtonColor);
        hud::AddLabel(*w.sendButtons[c], "glyph", "+", 14.0f, hud::kCaptionColor, UiAlign::middleCenter);
        w.sendButtons[c]->SetActive(false);
    }
    Button(window, "close", kWindowSize.x - 34, 6, {28, 28}, "X", [this] { CloseManageCamp(); });

    UiNode& tabBuildings = keyedButton(window, "EncampmentManagerButtonBuildingsManage", kEdge, 70, {160, 30},
                                       "campTabBuildings", [this] { PressBuildingsManageOnCamp(); });
    UiNode& tabStorage = keyedButton(window, "EncampmentManagerButtonStorageManage", kEdge + 168, 70, {160, 30},
                                     "campTabStorage", [this] { PressStorageOnCamp(); });
    // Each pair holds the address of the widget pointer, so the loop can fill both markers. The
    // marker is a 3-unit bar at the tab's lower edge.
    for (auto [tab, marker] : {std::pair{&tabBuildings, &w.buildingsMarker}, std::pair{&tabStorage, &w.storageMarker}}) {
        *marker = &hud::AddBox(*tab, "marker", {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 1}, {150, 3});
        hud::AddPicture(**marker, kNoSprite, hud::kHighlightColor);
    }

    // --- Buildings tab: rows and detail ---
    UiNode& tab = hud::AddFill(window, "EncampmentManagerBuildingsPanel");
    w.buildingsTab = &tab;
    for (int row = 0; row < kBuildingKindCount; ++row) {
        CampRowWidgets& r = w.rows[row];
        // Row 0 starts 112 down and row 15 at 112 + 15 * 26 = 502, ending at 526 inside the
        // 560-high window.
        UiNode& node = AtTopLeft(tab, "row", kEdge, -kRowsTop + row * (kRowHeight + kRowGap), {kRowWidth, kRowHeight});
        hud::AddPanelLook(node, hud::kButtonColor).outlineThickness = 0.0f;
        r.row = &node;
        r.name = &Text(node, "name", 8, 0, {190, kRowHeight - 4}, 13.0f, UiAlign::middleLeft);
        r.builtMarker = &AtTopLeft(node, "built", kRowWidth - 20, 6, {10, 10});
        hud::AddPicture(*r.builtMarker, kNoSprite, kMarkerGreen);
        r.progress = &Text(node, "progress", kRowWidth - 70, 0, {62, kRowHeight - 4}, 13.0f, UiAlign::middleRight, hud::kHighlightColor);
        r.warning = &AtTopLeft(node, "warning", kRowWidth - 38, 4, {14, 14});
        hud::AddPicture(*r.warning, kNoSprite, kWarningColor);
        hud::AddLabel(*r.warning, "glyph", "!", 12.0f, Color::Black(), UiAlign::middleCenter);
        r.bar = &AtTopLeft(node, "bar", 8, kRowHeight - 5, {kRowWidth - 16, 3});
        hud::AddPicture(*r.bar, kNoSprite, kBarBack);
        UiNode& fill = hud::AddFill(*r.bar, "fill");
        r.barFill = &hud::AddPicture(fill, kNoSprite, Color::White());
        r.barFill->fillMethod = UiFillMethod::horizontal;
        // The fill is clear, so only the outline is seen and the row's text stays readable beneath
        // it.
        r.highlight = &hud::AddFill(node, "highlight", -1.0f);
        UiImage& line = hud::AddPicture(*r.highlight, kNoSprite, Color::Clear());
        line.outlineThickness = 2.0f;
        line.outlineColor = hud::kHighlightColor;
        r.highlight->SetActive(false);
        // The row of display row `row` stands for the building listed there.
        int building = 0;
        // Searches for the building whose display row is this one, the reverse of
        // GetIndexAccordingToBuildingNumber. If building 5 is listed in row 2, the pass for row 2
        // ends with 5.
        for (int b = 0; b < kBuildingKindCount; ++b)
            if (GetIndexAccordingToBuildingNumber(b) == row) building = b;
        // The number is captured by value when the row is made, while the binder maps rows anew at
        // each bind. The mapping must therefore stay fixed during play, or a row would show one
        // building and open another.
        node.Add<UiButton>().onClick = [this, building](PointerButton) {
            PlayClick();
            PressBuildingOnCamp(building);
        };
    }

    UiNode& detail = AtTopLeft(tab, "EncampmentManagerBuildingsDescriptionPanel", kDetailLeft, -kRowsTop, {kDetailWidth, kDetailHeight});
    hud::AddPanelLook(detail, hud::kButtonColor);
    w.detail = &detail;
    w.description = &Text(detail, "description", 12, 10, {kDetailWidth - 24, 60}, 14.0f, UiAlign::upperLeft);
    w.description->wrap = true;
    w.powerLabel = &Text(detail, "power", 12, 72, {200, 20}, 13.0f, UiAlign::middleLeft);
    keyed(*w.powerLabel, "campNeedsPower");
    UiNode& costs = AtTopLeft(detail, "cost", 12, 96, {kDetailWidth - 24, 40});
    w.costBlock = &costs;
    w.costTitle = &Text(costs, "title", 0, 0, {150, 40}, 14.0f, UiAlign::middleLeft);
    for (int c = 0; c < 4; ++c) {
        UiNode& cell = AtTopLeft(costs, "cell", 150.0f + c * 70.0f, 4, {64, 32});
        UiNode& icon = hud::AddBox(cell, "icon", {0.0f, 0.5f}, {0.0f, 0.5f}, {0, 0}, {26, 26});
        hud::AddPicture(icon, ItemIconOf(11 + c));
        w.costCells[c] = &cell;
        w.costTexts[c] = &Text(cell, "amount", 30, 0, {34, 32}, 16.0f, UiAlign::middleLeft);
    }
    w.buildButton = &keyedButton(detail, "build", 12, 144, {130, 32}, "campBuildButton", [this] { PressBuildBuilding(); });
    w.repairButton = &keyedButton(detail, "repair", 150, 144, {130, 32}, "campRepairButton", [this] { PressRepairBuilding(); });
    // Starts at the same spot as the cost block, 12 across and 96 down. The two do not collide
    // because PressBuildingOnCamp never sets costShown and progressShown together.
    w.progress = &Text(detail, "progress", 12, 96, {kDetailWidth - 24, 80}, 15.0f, UiAlign::upperLeft, hud::kHighlightColor);
    w.progress->wrap = true;

    // The buildings' own panels share the lower part of the detail.
    auto ownPanel = [&](const char* name) -> UiNode& {
        // Starts 196 down in the detail and is 416 - 196 - 8 = 212 high. All these panels lie on
        // the same spot, so only one may be active at a time.
        UiNode& p = AtTopLeft(detail, name, 8, -kPanelTop, {kDetailWidth - 16, kDetailHeight + kPanelTop - 8});
        hud::AddPanelLook(p);
        p.SetActive(false);
        return p;
    };
    w.houses = &ownPanel("EncampmentManagerHousesPanel");
    w.housesText = &Text(*w.houses, "text", 10, 6, {kDetailWidth - 36, 36}, 13.0f, UiAlign::upperLeft);
    w.housesText->wrap = true;
    w.housesHolder = &AtTopLeft(*w.houses, "holder", 10, 46, {kDetailWidth - 36, 160});
    w.emergency = &ownPanel("EncampmentManagerEmergencyPanel");
    keyed(Text(*w.emergency, "text", 10, 10, {kDetailWidth - 36, 40}, 14.0f, UiAlign::upperLeft), "emergencySirenDesc");
    keyedButton(*w.emergency, "siren", 10, 60, {200, 34}, "campSirenButton", [this] {
        // PressEmergencySiren plays no click of its own, so the button adds it.
        // PressRefuelGenerator does click, and its button below calls it directly.
        PlayClick();
        PressEmergencySiren();
    });
    w.commTower = &ownPanel("EncampmentManagerCommTowerPanel");
    keyed(Text(*w.commTower, "text", 10, 10, {kDetailWidth - 36, 40}, 14.0f, UiAlign::upperLeft), "commtowerDesc");
    keyedButton(*w.commTower, "radio", 10, 60, {200, 34}, "campRadioButton", [this] {
        PlayClick();
        PressActivateRadio();
    });
    w.workshop = &ownPanel("EncampmentManagerWorkshopPanel");
    w.garage = &ownPanel("EncampmentManagerGaragePanel");
    w.lab = &ownPanel("EncampmentManagerLabPanel");
    for (auto [panel, key] : {std::pair{w.workshop, "workshop"}, std::pair{w.garage, "garage"}, std::pair{w.lab, "lab"}})
        keyed(Text(*panel, "title", 10, 6, {300, 24}, 16.0f, UiAlign::middleLeft, hud::kHighlightColor), key);
    // The pages are built under their own panels, so hiding a panel hides its page with it.
    BuildGaragePage(*w.garage);
    BuildWorkshopPage(*w.workshop);
    BuildLabPage(*w.lab);
    w.generatorPanel = &ownPanel("EncampmentManagerGeneratorPanel");
    // Switch returns the caption for keyed to register and fills the knob pointer through its last
    // parameter.
    keyed(Switch(*w.generatorPanel, "onOff", 12, 12, [this] { PressActivateFueGenerator(); }, w.generatorKnob),
          "campGeneratorSwitch");
    w.fuelText = &Text(*w.generatorPanel, "fuel", 12, 48, {300, 24}, 15.0f, UiAlign::middleLeft);
    keyed(Switch(*w.generatorPanel, "backup", 12, 80, [this] { PressActivateFueGeneratorasAsBackup(); }, w.backupKnob),
          "campGeneratorBackup");
    UiNode& refuel = AtTopLeft(*w.generatorPanel, "refuel", 12, 118, {170, 34});
    // Put together by hand instead of with Button, because the binder recolours the background,
    // the picture and the text separately. It starts greyed out until the first bind.
    w.refuelLook = &refuel.Add<UiImage>(kNoSprite, camp_colors::kGreyedOut);
    // Must remain the first child: the binder reaches the picture through Child(0).
    UiNode& can = hud::AddBox(refuel, "image", {0.0f, 0.5f}, {0.0f, 0.5f}, {4, 0}, {26, 26});
    hud::AddPicture(can, ItemIconOf(106));
    w.refuelText = &Text(refuel, "text", 34, 0, {130, 34}, 15.0f, UiAlign::middleLeft, Color::Black());
    keyed(*w.refuelText, "campRefuel");
    refuel.Add<UiButton>().onClick = [this](PointerButton) { PressRefuelGenerator(); };
    refuel.Add<OnlyButton>();
    w.refuelButton = &refuel;

    // The storage tab: the group's half and the camp's half, with the storage page over both.
    w.storageGroupHalf = &AtTopLeft(window, "EncampmentManagerStorageSurvivorsInventory", kEdge, -kRowsTop, {400, kDetailHeight});
    w.storageCampHalf = &AtTopLeft(window, "EncampmentManagerStorageStorageInventory", 424, -kRowsTop, {400, kDetailHeight});
    for (UiNode* half : {w.storageGroupHalf, w.storageCampHalf}) hud::AddPanelLook(*half, hud::kButtonColor);
    // Made after the two halves and given the same top and height, so the storage page lies over
    // them.
    w.storageArea = &AtTopLeft(window, "EncampmentManagerStorageArea", kEdge, -kRowsTop, {812, kDetailHeight});
    BuildStorageTabPage(*w.storageArea);
    // Starts hidden in agreement with a lowered flag; BindCampManagerWidgets activates it once
    // EncampmentManagerPanel is shown.
    window.SetActive(false);

    // --- The world-map build panel ---
    UiNode& build = hud::AddBox(canvasRoot, "BuildPanel", {1.0f, 0.5f}, {1.0f, 0.5f}, {-210.0f, 60.0f}, {440, 300});
    hud::AddPanelLook(build);
    w.buildPanel = &build;
    keyed(Text(build, "title", kEdge, 8, {300, 28}, 18.0f, UiAlign::middleLeft, hud::kHighlightColor), "buildPanelTitle");
    Button(build, "close", 440 - 34, 6, {28, 28}, "X", [this] { CloseBuildAction(); });
    const char* optionKeys[] = {"buildOptionCamp", "buildOptionFarm", "buildOptionRoad", "buildOptionSoundTrap"};
    const char* optionNames[] = {"BuildBaseCamp", "BuildFarm", "BuildWatchTower", "BuildSoundTrap"};
    // The option number ties four things together: key, node name, marker and the value given to
    // PressBuildPanelBuilding, which indexes kFoundingOptions. Reordering one means reordering
    // all. The buttons start at 16, 118, 220 and 322, and the last ends at 418 of 440.
    for (int option = 0; option < 4; ++option) {
        UiNode& b = keyedButton(build, optionNames[option], kEdge + option * 102.0f, 44, {96, 56}, optionKeys[option],
                           [this, option] { PressBuildPanelBuilding(option); });
        w.buildMarkers[option] = &hud::AddFill(b, "marker", -2.0f);
        UiImage& line = hud::AddPicture(*w.buildMarkers[option], kNoSprite, Color::Clear());
        line.outlineThickness = 2.5f;
        line.outlineColor = hud::kHighlightColor;
        w.buildMarkers[option]->SetActive(false);
    }
    w.buildInfo = &AtTopLeft(build, "BuildPanelWithInformation", kEdge, 112, {440 - 2 * kEdge, 120});
    hud::AddPanelLook(*w.buildInfo, hud::kButtonColor);
    w.buildInfoText = &Text(*w.buildInfo, "text", 8, 6, {440 - 2 * kEdge - 16, 108}, 14.0f, UiAlign::upperLeft);
    w.buildInfoText->wrap = true;
    w.buildInfo->SetActive(false);
    keyedButton(build, "accept", 440 - kEdge - 130, 244, {130, 36}, "buildAccept", [this] { PressAcceptBuildBuilding(); });
    build.SetActive(false);
    // The follower gets its own node on the canvas root, outside both windows that it switches on
    // and off. It is added last because it uses w.window and w.buildPanel without a null check.
    hud::AddBox(canvasRoot, "camp panels follow", {0, 0}, {0, 0}, {0, 0}, {0, 0}).Add<CampPanelsFollow>(*this);
}

// Copies campManager and the panel flags onto the widgets and decides nothing about the game. It
// may be called before the window is built, when it does nothing.
void GameManager::BindCampManagerWidgets()
{
    CampManagerWidgets& w = campWidgets;
    if (!w.window) return;
    w.window->SetActive(EncampmentManagerPanel.shown);
    // A hidden window keeps its old contents, so its state has to be refreshed and bound again on
    // opening, as PressOpenManageCamp does.
    if (!EncampmentManagerPanel.shown) return;
    const CampManagerState& s = campManager;

    for (int c = 0; c < 4; ++c) {
        w.stores[c]->text = s.header.stores[c];
        // Touched only on the buildings tab. On the storage tab the buttons belong to the storage
        // page, and a copy here would overwrite what it set.
        if (currentCampManagePanelOpen == 0) w.sendButtons[c]->SetActive(s.sendButtonsShown);
    }
    w.campName->text = s.header.campName;
    w.production->text = s.header.production;
    w.defense->text = s.header.defense;
    Show(w.buildingsMarker, s.buildingsMarker);
    Show(w.storageMarker, s.storageMarker);
    Show(w.buildingsTab, EncampmentManagerBuildingsPanel.shown);
    Show(w.storageGroupHalf, EncampmentManagerStorageSurvivorsInventory.shown);
    Show(w.storageCampHalf, EncampmentManagerStorageStorageInventory.shown);
    Show(w.storageArea, EncampmentManagerStorageSurvivorsInventory.shown || EncampmentManagerStorageStorageInventory.shown);

    for (int b = 0; b < kBuildingKindCount; ++b) {
        // The state rows and widget rows share the display order, while the name is found by
        // building number, so the loop needs both.
        const int row = GetIndexAccordingToBuildingNumber(b);
        const CampBuildingRowState& r = s.rows[row];
        CampRowWidgets& rw = w.rows[row];
        rw.name->text = GetBuildingNameByIndex(b);
        Show(rw.builtMarker, r.builtMarker);
        // The state flag acts on the node that carries the text, since a UiText is not itself a
        // node.
        Show(&rw.progress->Node(), r.progressShown);
        rw.progress->text = r.progressText;
        Show(rw.warning, r.warningIcon);
        Show(rw.bar, r.barShown);
        rw.barFill->fillAmount = r.barFill;
        rw.barFill->color = r.barColor;
        Show(rw.highlight, r.highlight);
    }

    const CampDetailState& d = s.detail;
    Show(w.detail, EncampmentManagerBuildingsDescriptionPanel.shown);
    w.description->text = d.description;
    Show(&w.powerLabel->Node(), d.powerLabelShown);
    w.powerLabel->color = d.powerLabelColor;
    // The block's flag covers the title and all four cells; a cell's own flag below can then hide
    // a single resource within it.
    Show(w.costBlock, d.costShown);
    w.costTitle->text = d.costs.title;
    for (int c = 0; c < 4; ++c) {
        Show(w.costCells[c], d.costs.cells[c].shown);
        w.costTexts[c]->text = d.costs.cells[c].text;
        w.costTexts[c]->color = d.costs.cells[c].color;
    }
    Show(w.buildButton, d.buildShown);
    Show(w.repairButton, d.repairShown);
    Show(&w.progress->Node(), d.progressShown);
    w.progress->text = d.progressText;

    Show(w.houses, EncampmentManagerHousesPanel.shown);
    Show(w.emergency, EncampmentManagerEmergencyPanel.shown);
    Show(w.commTower, EncampmentManagerCommTowerPanel.shown);
    Show(w.workshop, EncampmentManagerWorkshopPanel.shown);
    Show(w.garage, EncampmentManagerGaragePanel.shown);
    Show(w.lab, EncampmentManagerLabPanel.shown);
    Show(w.generatorPanel, EncampmentManagerGeneratorPanel.shown);

    const WoodHousesPanelState& houses = s.woodHouses;
    w.housesText->text = houses.text;
    // The pool only grows, up to the number of entries in the state, so a widget made once is used
    // again for later groups.
    while (w.houseEntries.size() < houses.entries.size()) {
        // Entries are made as groups grow: a portrait and its turns, three to a line.
        const int k = static_cast<int>(w.houseEntries.size());
        UiNode& entry = AtTopLeft(*w.housesHolder, "entry", (k % 3) * 130.0f, (k / 3) * 44.0f, {124, 40});
        // The portrait is child 0 and the turns text child 1. The loop below fetches them by these
        // numbers, so the order of creation matters.
        UiNode& portrait = hud::AddBox(entry, "portrait", {0.0f, 0.5f}, {0.0f, 0.5f}, {0, 0}, {36, 36});
        hud::AddPicture(portrait, kNoSprite);
        Text(entry, "turns", 40, 0, {68, 40}, 13.0f, UiAlign::middleLeft);
        w.houseEntries.push_back(&entry);
    }
    for (std::size_t k = 0; k < w.houseEntries.size(); ++k) {
        // The index is checked before the state is read, because the pool may be longer than the
        // list. Surplus widgets are hidden, not destroyed.
        const bool shown = k < houses.entries.size() && houses.entries[k].shown;
        w.houseEntries[k]->SetActive(shown);
        if (!shown) continue;
        w.houseEntries[k]->Child(0)->Get<UiImage>()->sprite = houses.entries[k].portrait;
        w.houseEntries[k]->Child(1)->Get<UiText>()->text = houses.entries[k].text;
    }

    const FuelGeneratorPanelState& g = s.generatorPanel;
    // The state carries the knob's position itself and not a flag, so the switch is drawn wherever
    // the refresh or button handler put it.
    w.generatorKnob->SetAnchoredPosition({g.onKnobX, 0.0f});
    w.backupKnob->SetAnchoredPosition({g.backupKnobX, 0.0f});
    w.fuelText->text = g.fuelText;
    w.refuelButton->Get<UiButton>()->interactable = g.refuelInteractable;
    w.refuelLook->color = g.refuelColor;
    // White leaves the picture untinted but is not wanted for the lettering, so the text turns
    // black in that case. Any other colour goes to text and picture alike.
    w.refuelText->color = g.refuelContentColor == Color::White() ? Color::Black() : g.refuelContentColor;
    w.refuelButton->Child(0)->Get<UiImage>()->color = g.refuelContentColor;
}

// Unlike the manager's binder this one goes on writing while its window is hidden, so the info box
// and markers reset by PressBuildAction are never left over from the last visit.
void GameManager::BindBuildPanelWidgets()
{
    CampManagerWidgets& w = campWidgets;
    if (!w.buildPanel) return;
    w.buildPanel->SetActive(BuildPanel.shown);
    Show(w.buildInfo, buildPanel.infoShown);
    w.buildInfoText->text = buildPanel.description;
    for (int option = 0; option < 4; ++option) Show(w.buildMarkers[option], buildPanel.markers[option]);
}
