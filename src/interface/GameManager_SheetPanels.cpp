// GameManager: the widgets of the survivor sheet, the found-survivor panel, the cheat panel
// and the shared tooltips, drawn from their plain state once a frame.
//   BuildSheetPanels     builds them on the interface canvas and gives the display's
//                        elements their tooltip rows
//   UpdateSheetPanels    shows, hides and fills them from survivorSheet, newSurvivorPanel,
//                        perkTooltip and the panels' shown flags

#include "startup/GameManager.h"

#include "groups/CharacterObject.h"
#include "frontend/OptionsPanel.h"
#include "interface/CharacterCard.h"
#include "interface/FollowMouse.h"
#include "interface/HudNodes.h"
#include "interface/HudTooltips.h"
#include "interface/ItemSlotScript.h"
#include "interface/ItemSlotView.h"
#include "interface/TooltipShow.h"
#include "interface/OnlyButton.h"
#include "platform/UiButton.h"
#include "platform/UiImage.h"
#include "platform/UiInputField.h"
#include "platform/UiNode.h"
#include "platform/UiText.h"
#include "records/BaseStat.h"
#include "world/MapGenerator.h"

#include <string>

namespace {

// The chosen member's six worn items (helmet, cloth, accessories, weapons); all null when
// the chosen index names no member of the selected group.
std::array<const Item*, 6> CurrentSheetEquipment(const GameManager& manager)
{
    // No generator and no selected group both end as a null group, so the one test below covers
    // them.
    const CharacterObject* group = manager.generator ? manager.generator->selectedCharacterGroup : nullptr;
    const int index = manager.currentSelectedCharacterIndex;
    // The size is cast to int so that the comparison stays signed. With 3 members, indices 0 to 2
    // pass; -1 and 3 return the array with six null pointers.
    if (!group || index < 0 || index >= static_cast<int>(group->listOfCharacters.size())) return {};
    const CharacterStats& m = group->listOfCharacters[static_cast<std::size_t>(index)];
    // The slot is taken by reference because the result points into the member's own record. Such
    // a pointer holds only while listOfCharacters and the slot stay as they are, so it must be
    // fetched again and not kept.
    auto item = [](const std::optional<Item>& slot) { return slot ? &*slot : nullptr; };
    // The order is that of the slots on the sheet, not of the equipment indices; it has to match
    // kEquipmentIndex in BuildSurvivorSheet.
    return {item(m.EquipmentHelmetItem), item(m.EquipmentClothItem), item(m.EquipmentAcessoryItem1),
            item(m.EquipmentAcessoryItem2), item(m.EquipmentWeaponItem), item(m.EquipmentWeaponSecondaryItem)};
}

constexpr Vec2 kSheetSize{470.0f, 600.0f};
constexpr float kRowHeight = 30.0f;
constexpr Color kSheetFill{0.05f, 0.06f, 0.05f, 0.96f};
constexpr int kPerkIconSlots = 40;    // more than any survivor can own (18 + 18 + 1)
constexpr int kCheatCount = 23;

// The label is the first child, and callers rely on that: they reach it as Child(0) to set a
// translated caption or to list it in hudLabels. Anything added to the button has to come after
// it.
UiNode& AddButton(UiNode& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size, std::string label,
                  float fontSize = 14.0f)
{
    UiNode& button = hud::AddBox(parent, std::move(name), anchor, pivot, position, size);
    hud::AddPanelLook(button, hud::kButtonColor).outlineThickness = 1.0f;
    hud::AddLabel(button, "label", std::move(label), fontSize, hud::kCaptionColor, UiAlign::middleCenter);
    button.Add<UiButton>();
    button.Add<OnlyButton>();
    return button;
}

// The node must already carry a UiButton, since the result of Get is used unchecked. The handler
// ignores which pointer button was pressed, and a second call replaces the first action.
void OnClick(UiNode& node, std::function<void()> action)
{
    node.Get<UiButton>()->onClick = [action = std::move(action)](PointerButton) { action(); };
}

// A shared tooltip panel at the canvas centre that follows the pointer.
UiNode& AddTooltipPanel(UiNode& root, const char* name, Vec2 size, bool large)
{
    UiNode& panel = root.AddChild(name);
    panel.sizeDelta = size;
    // The panel moves with the pointer, so it must not catch the pointer itself; otherwise it
    // could cover the element it explains and take the hover away from it.
    hud::AddPanelLook(panel, Color{0.03f, 0.035f, 0.03f, 0.95f}).SetRaycastTarget(false);
    if (large) {
        // 0 title, 1 divider, 2 description.
        UiNode& title = hud::AddBox(panel, "title", {0.0f, 1.0f}, {0.0f, 1.0f}, {12.0f, -8.0f}, {size.x - 24.0f, 24.0f});
        hud::AddText(title, "", 16.0f, hud::kHighlightColor, UiAlign::middleLeft);
        UiNode& divider = hud::AddBox(panel, "divider", {0.0f, 1.0f}, {0.0f, 1.0f}, {12.0f, -34.0f}, {size.x - 24.0f, 1.0f});
        hud::AddPicture(divider, kNoSprite, hud::kFrameColor).SetRaycastTarget(false);
        // The description starts 40 below the top and is 48 shorter than the panel, which leaves 8
        // free at the bottom: a height of 150 gives 102, ending at 142.
        UiNode& desc = hud::AddBox(panel, "description", {0.0f, 1.0f}, {0.0f, 1.0f}, {12.0f, -40.0f}, {size.x - 24.0f, size.y - 48.0f});
        hud::AddText(desc, "", 14.0f, hud::kCaptionColor, UiAlign::upperLeft).wrap = true;
    } else {
        // The small form has this single text child, so code that fills a tooltip by child number
        // must know which of the two forms it has.
        UiNode& text = hud::AddFill(panel, "text", 6.0f);
        hud::AddText(text, "", 14.0f, hud::kCaptionColor, UiAlign::middleCenter);
    }
    panel.Add<FollowMouse>();
    panel.SetActive(false);
    return panel;
}

// A null node and a node without text both give null, and SetText then does nothing. Code that
// uses the result directly needs a node known to hold a text.
UiText* TextOf(UiNode* node) { return node ? node->Get<UiText>() : nullptr; }
void SetText(UiNode* node, const std::string& text)
{
    if (UiText* t = TextOf(node)) t->text = text;
}

}  // namespace

void GameManager::GiveLargeTooltip(UiNode* element, int row, float distanceX, float distanceY)
{
    // Before the shared panel exists this returns without a trace, so tooltips must be handed out
    // after BuildSheetPanels has made the panels. Null elements are skipped, which lets callers
    // pass optional buttons unchecked.
    if (!element || !TooltipLarge) return;
    // With the leading :: the name means the component type; without it, the member that points to
    // the shared panel. An existing component is reused, so a second call changes the row and
    // offsets instead of adding another tooltip.
    auto& tip = element->Get<::TooltipLarge>() ? *element->Get<::TooltipLarge>() : element->Add<::TooltipLarge>();
    tip.tooltip = TooltipLarge;
    tip.manager = this;
    tip.tooltipNumber = row;
    tip.distanceX = distanceX;
    tip.distanceY = distanceY;
}

// Same rules as GiveLargeTooltip, with the small panel: nothing happens without an element or
// panel, and a repeated call overwrites the earlier row.
void GameManager::GiveSmallTooltip(UiNode* element, int row, float distanceX, float distanceY)
{
    if (!element || !TooltipSmall) return;
    auto& tip = element->Get<::TooltipSmall>() ? *element->Get<::TooltipSmall>() : element->Add<::TooltipSmall>();
    tip.tooltip = TooltipSmall;
    tip.manager = this;
    tip.tooltipNumber = row;
    tip.distanceX = distanceX;
    tip.distanceY = distanceY;
}

// Covers elements that BuildSheetPanels does not. It needs the two shared panels, so it has to run
// after that method; widgets still missing at the time are passed over, and a later call can pick
// them up.
void GameManager::GiveLaterTooltips()
{
    GiveLargeTooltip(Button_Inventory, 2, -320.0f, 0.0f);
    // The stores' chips (wood, materials, tools, special materials), then production and defence.
    for (int r = 0; r < 4; ++r)
        if (UiText* store = campWidgets.stores[static_cast<std::size_t>(r)]; store && store->Node().Parent())
            GiveSmallTooltip(store->Node().Parent(), r, 0.0f, -40.0f);
    // The two numbers take the pointer so that they can explain themselves.
    for (auto [text, row] : {std::pair{campWidgets.production, 4}, std::pair{campWidgets.defense, 5}}) {
        if (!text) continue;
        // A text that does not take the pointer would never trigger its tooltip. The stores above
        // need no such step here because their tooltip sits on the parent chip, not on the text.
        text->SetRaycastTarget(true);
        GiveSmallTooltip(&text->Node(), row, 0.0f, -40.0f);
    }
    if (optionsPanel) GiveLargeTooltip(optionsPanel->ButtonAutoSave, 39, 0.0f, 120.0f);
}

// The order matters twice: the sheet must exist before its stat rows can get tooltips, and the
// shared panels must exist before the first GiveLargeTooltip, which would otherwise skip its
// element.
void GameManager::BuildSheetPanels(UiNode& canvasRoot)
{
    BuildSurvivorSheet(canvasRoot);
    BuildNewSurvivorPanel(canvasRoot);
    BuildCheatPanel(canvasRoot);
    // The floating panels last: they draw over everything they explain.
    TooltipLarge = &AddTooltipPanel(canvasRoot, "TooltipLarge", {380.0f, 150.0f}, true);
    TooltipSmall = &AddTooltipPanel(canvasRoot, "TooltipSmall", {200.0f, 34.0f}, false);
    TooltipPerksWidget = &AddTooltipPanel(canvasRoot, "TooltipPerks", {380.0f, 170.0f}, true);

    // The display's elements and their rows (the offsets put the panel above and to the
    // left of buttons on the right edge, above the bottom strip's numbers).
    const std::pair<UiNode*, int> buttons[] = {
        {Button_JoinSplitGroup, 3}, {Button_Explore, 4}, {Button_ManageCamp, 5}, {Button_CollectWood, 6},
        {Button_Build, 7}, {Button_PushCar, 8}, {Button_EnterCar, 9}, {Button_ExitCar, 10},
        {Button_ShootDriveBy, 15}, {Button_Throw, 16}, {Button_Place, 17},
        {Button_SearchComputerStabilizer, 33}, {Button_SearchIgnitionCodes, 34}, {Button_SearchPropellant, 35},
        {Button_SearchRocketGuidanceBoard, 36}, {Button_SearchRocketLifeSupport, 37}, {Button_LaunchRocket, 38},
    };
    for (auto [node, row] : buttons) GiveLargeTooltip(node, row, -320.0f, 0.0f);
    GiveLargeTooltip(ButtonFollowGroupCamera, 25, -320.0f, -60.0f);
    GiveLargeTooltip(ButtonAutoTurn, 26, -320.0f, -60.0f);
    // The panel's children are picked by position: 0, 1 and 3 get a row and child 2 gets none.
    // Reordering them would attach the texts to the wrong elements.
    if (CharactersGroupInfoPanel) {
        GiveLargeTooltip(CharactersGroupInfoPanel->Child(0), 13, 0.0f, 120.0f);
        GiveLargeTooltip(CharactersGroupInfoPanel->Child(1), 14, 0.0f, 120.0f);
        GiveLargeTooltip(CharactersGroupInfoPanel->Child(3), 30, 0.0f, 120.0f);
    }
    // Stat i takes tooltip row 18 + i, so the five stats use rows 18 to 22 in the order of
    // kBaseStats. The offset is positive because the sheet stands at the left edge of the screen.
    for (int i = 0; i < 5; ++i) GiveLargeTooltip(sheetStatRows[i], 18 + i, 300.0f, 0.0f);
}

// Builds the node tree once, with values left blank; UpdateSheetPanels fills it by child number
// and by the names damage, level and points, so order and names here are part of that contract.
// Fixed captions are also listed in hudLabels with their text key. The points caption is not,
// because it is composed anew on each refresh.
void GameManager::BuildSurvivorSheet(UiNode& root)
{
    SurvivorSheetWidget = &hud::AddBox(root, "CharacterStatsPanel", {0.0f, 0.5f}, {0.0f, 0.5f}, {16.0f, 40.0f}, kSheetSize);
    UiNode& sheet = *SurvivorSheetWidget;
    hud::AddPanelLook(sheet, kSheetFill).outlineThickness = 2.0f;

    // The name, editable.
    UiNode& name = hud::AddBox(sheet, "name", {0.0f, 1.0f}, {0.0f, 1.0f}, {16.0f, -12.0f}, {kSheetSize.x - 80.0f, 32.0f});
    hud::AddPanelLook(name, Color{0.0f, 0.0f, 0.0f, 0.4f});
    UiNode& nameText = hud::AddFill(name, "text", 6.0f);
    UiText& shown = hud::AddText(nameText, "", 20.0f, hud::kHighlightColor, UiAlign::middleLeft);
    shown.wrap = false;
    auto& field = name.Add<UiInputField>();
    field.textComponent = &shown;
    field.characterLimit = 20;
    // While this flag is set, UpdateSheetPanels leaves the field alone. Without it the refresh
    // would put the stored name back each frame and wipe out what the player is typing.
    field.onBeginEdit = [this] { isNameEditing = true; };
    field.onEndEdit = [this](const std::string& text) { RenameCharacter(text); };
    sheetNameField = &field;
    UiNode& close = AddButton(sheet, "close", {1.0f, 1.0f}, {1.0f, 1.0f}, {-12.0f, -12.0f}, {32.0f, 32.0f}, "x", 18.0f);
    OnClick(close, [this] { PressCloseCharacterStats(); });

    // Stats: label, value, plus button.
    for (int i = 0; i < 5; ++i) {
        // Rows are 30 high and start at 58 below the top, so the fifth begins at 178 and ends at
        // 208, just above the bars at 218. A sixth row would run into them.
        UiNode& row = hud::AddBox(sheet, "stat" + std::to_string(i), {0.0f, 1.0f}, {0.0f, 1.0f},
                                  {16.0f, -58.0f - i * kRowHeight}, {220.0f, kRowHeight});
        row.Add<UiImage>(kNoSprite, Color::Clear());   // takes the pointer for the tooltip
        // kBaseStats fixes which stat a row stands for. The same i indexes survivorSheet.stats and
        // goes to IncreaseStatButton, so the three orders must agree.
        const std::string key(StatNameKey(kBaseStats[i]));
        hud::AddLabel(row, "label", Localized(key), 15.0f, Color::White(), UiAlign::middleLeft);
        hudLabels.emplace_back(row.Child(0)->Get<UiText>(), key);
        // Value and plus button become children 1 and 2 after the label at 0; UpdateSheetPanels
        // addresses them by these numbers.
        UiNode& value = hud::AddBox(row, "value", {1.0f, 0.5f}, {1.0f, 0.5f}, {-40.0f, 0.0f}, {50.0f, kRowHeight});
        hud::AddText(value, "", 16.0f, hud::kHighlightColor, UiAlign::middleRight);
        UiNode& plus = AddButton(row, "plus", {1.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.0f}, {26.0f, 24.0f}, "+", 16.0f);
        // The index is captured by value, because the loop variable is gone when the click comes.
        // The manager is captured as a bare pointer and so has to outlive the widgets.
        OnClick(plus, [this, i] { IncreaseStatButton(i); });
        sheetStatRows[i] = &row;
    }
    // Damage and the level box, right of the stats.
    UiNode& damage = hud::AddBox(sheet, "damage", {1.0f, 1.0f}, {1.0f, 1.0f}, {-16.0f, -58.0f}, {190.0f, kRowHeight});
    hud::AddLabel(damage, "caption", Localized("damage"), 15.0f, Color::White(), UiAlign::middleLeft);
    hudLabels.emplace_back(damage.Child(0)->Get<UiText>(), "damage");
    UiNode& damageValue = hud::AddBox(damage, "value", {1.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.0f}, {80.0f, kRowHeight});
    hud::AddText(damageValue, "", 16.0f, hud::kHighlightColor, UiAlign::middleRight);
    UiNode& level = hud::AddBox(sheet, "level", {1.0f, 1.0f}, {1.0f, 1.0f}, {-16.0f, -94.0f}, {190.0f, 50.0f});
    hud::AddText(level, "", 15.0f, hud::kCaptionColor, UiAlign::upperRight);
    UiNode& points = hud::AddBox(sheet, "points", {1.0f, 1.0f}, {1.0f, 1.0f}, {-16.0f, -150.0f}, {190.0f, 30.0f});
    hud::AddPanelLook(points, Color{0.35f, 0.28f, 0.05f, 0.9f});
    hud::AddLabel(points, "text", "", 14.0f, hud::kHighlightColor, UiAlign::middleCenter);

    // Three bars: text over a fill.
    const char* barKeys[3] = {"health", "radiation", "hunger"};
    for (int b = 0; b < 3; ++b) {
        UiNode& bar = hud::AddBox(sheet, std::string("bar") + barKeys[b], {0.0f, 1.0f}, {0.0f, 1.0f},
                                  {16.0f, -218.0f - b * 28.0f}, {kSheetSize.x - 32.0f, 22.0f});
        hud::AddPanelLook(bar, Color{0.0f, 0.0f, 0.0f, 0.5f});
        // The fill has to be child 0 and the text child 1: the refresh finds them that way, and
        // the later child is drawn on top.
        UiNode& fill = hud::AddFill(bar, "fill", 2.0f);
        auto& image = hud::AddPicture(fill, kNoSprite, Color::White());
        // Horizontal filling lets UpdateSheetPanels show the level through fillAmount alone,
        // without resizing the node.
        image.fillMethod = UiFillMethod::horizontal;
        UiNode& text = hud::AddFill(bar, "text", 0.0f);
        hud::AddText(text, "", 13.0f, Color::Black(), UiAlign::middleCenter).outlineDistance = 0.0f;
        sheetBars[b] = &bar;
    }

    // Six equipment slots: helmet, cloth, accessory 1 and 2, weapon, secondary.
    // Shown helmet, cloth, accessories, weapon, secondary: equipment indices 4, 1, 2, 3, 0, 5.
    constexpr int kEquipmentIndex[6] = {4, 1, 2, 3, 0, 5};
    for (int e = 0; e < 6; ++e) {
        UiNode& holder = hud::AddBox(sheet, "equipment" + std::to_string(e), {0.0f, 1.0f}, {0.0f, 1.0f},
                                     {16.0f + e * 74.0f, -310.0f}, {itemslot::kSize, itemslot::kSize});
        // The view and the script get the equipment index, not the position on the sheet. The
        // first slot from the left, e = 0, is the helmet with index 4, while the weapon at e = 4
        // has index 0.
        UiNode& slot = itemslot::MakeItemSlotView(holder, kEquipmentIndex[e]);
        auto& script = slot.Add<ItemSlotScript>();
        script.manager = this;
        script.generator = generator;
        script.itemImageToMove = ItemMover;
        script.isCharacterEquipmentItem = true;
        script.indexInTheInventory = kEquipmentIndex[e];
        sheetEquipment[e] = &slot;
    }

    // The perk section: fold arrow, owned icons, then the tree with its accept button.
    UiNode& fold = AddButton(sheet, "fold", {0.0f, 1.0f}, {0.0f, 1.0f}, {16.0f, -388.0f}, {150.0f, 24.0f}, "", 13.0f);
    SetText(fold.Child(0), Localized("perks"));
    hudLabels.emplace_back(fold.Child(0)->Get<UiText>(), "perks");
    // The pivot is the arrow's centre, so the rotation set in UpdateSheetPanels turns it on the
    // spot. It takes no pointer, which leaves clicks on it to the fold button underneath.
    UiNode& arrow = hud::AddBox(fold, "arrow", {1.0f, 0.5f}, {0.5f, 0.5f}, {-12.0f, 0.0f}, {14.0f, 14.0f});
    hud::AddPicture(arrow, foldArrowSprite, hud::kHighlightColor).SetRaycastTarget(false);
    OnClick(fold, [this] { PressDisplayPerks(); });
    sheetFoldArrow = &arrow;

    // The owned icons, the tree and the accept button all hang below this node, so hiding it folds
    // them away together whatever their own flags say.
    UiNode& section = hud::AddBox(sheet, "perkSection", {0.0f, 1.0f}, {0.0f, 1.0f}, {16.0f, -418.0f},
                                  {kSheetSize.x - 32.0f, 170.0f});
    sheetPerkSection = &section;
    UiNode& owned = hud::AddBox(section, "CharacterPerkContent", {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.0f},
                                {kSheetSize.x - 32.0f, 30.0f});
    for (int i = 0; i < kPerkIconSlots; ++i) {
        // Fifteen icons fit in a row: slot 16 lands in column 1 of the second row, at x 28 and y
        // -28.
        UiNode& icon = hud::AddBox(owned, "perk" + std::to_string(i), {0.0f, 1.0f}, {0.0f, 1.0f},
                                   {(i % 15) * 28.0f, -(i / 15) * 28.0f}, {26.0f, 26.0f});
        hud::AddPicture(icon, kNoSprite);
        // The script gets no perk number yet. Slots are not tied to a perk; UpdateSheetPanels
        // assigns number and sprite together for the survivor being shown.
        icon.Add<PerkScript>().manager = this;
        icon.SetActive(false);
        sheetPerkIcons.push_back(&icon);
    }
    UiNode& tree = hud::AddBox(section, "tree", {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, -64.0f}, {kSheetSize.x - 32.0f, 100.0f});
    sheetTree = &tree;
    for (int k = 0; k < 18; ++k) {
        // Two rows of nine: k = 10 sits in column 1 of the second row, at x 48 and y -48, and
        // stands for perk 60.
        UiNode& button = hud::AddBox(tree, "perkButton" + std::to_string(k), {0.0f, 1.0f}, {0.0f, 1.0f},
                                     {(k % 9) * 48.0f, -(k / 9) * 48.0f}, {44.0f, 44.0f});
        hud::AddPicture(button, kNoSprite, Color{1.0f, 1.0f, 1.0f, 40.0f / 255.0f});
        UiNode& icon = hud::AddFill(button, "icon", 4.0f);
        hud::AddPicture(icon, kNoSprite).SetRaycastTarget(false);
        // The negative margin makes the mark 2 larger than the button on each side, so its outline
        // frames the button. Its own fill is clear and it ignores the pointer, so icon and clicks
        // get through.
        UiNode& mark = hud::AddFill(button, "mark", -2.0f);
        auto& line = hud::AddPicture(mark, kNoSprite, Color::Clear());
        line.outlineThickness = 2.5f;
        line.outlineColor = hud::kHighlightColor;
        line.SetRaycastTarget(false);
        mark.SetActive(false);
        button.Add<UiButton>();
        button.Add<OnlyButton>();
        // Tree buttons stand for perks 50 to 67. The same offset is used for perkIndexHere below
        // and for the icon in UpdateSheetPanels; the three must change together.
        OnClick(button, [this, k] { SelectPerk(50 + k); });
        auto& perk = button.Add<PerkScript>();
        perk.manager = this;
        perk.perkIndexHere = 50 + k;
        sheetTreeButtons[k] = &button;
    }
    UiNode& accept = AddButton(section, "accept", {1.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, -30.0f}, {120.0f, 28.0f}, "");
    SetText(accept.Child(0), Localized("accept"));
    hudLabels.emplace_back(accept.Child(0)->Get<UiText>(), "accept");
    OnClick(accept, [this] { PressAcceptPerk(); });
    sheetAccept = &accept;
    sheet.SetActive(false);
}

// The children are, in order, caption, portrait, three value lines and the two buttons.
// UpdateSheetPanels reads the portrait as child 1 and the lines as children 2 to 4, so new nodes
// belong at the end.
void GameManager::BuildNewSurvivorPanel(UiNode& root)
{
    NewSurvivorWidget = &hud::AddBox(root, "NewFoundSurvivorPanel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 60.0f}, {420.0f, 220.0f});
    UiNode& panel = *NewSurvivorWidget;
    hud::AddPanelLook(panel, kSheetFill).outlineThickness = 2.0f;
    UiNode& caption = hud::AddBox(panel, "caption", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -10.0f}, {400.0f, 26.0f});
    hud::AddText(caption, Localized("newSurvivorFound"), 17.0f, hud::kHighlightColor, UiAlign::middleCenter);
    hudLabels.emplace_back(caption.Get<UiText>(), "newSurvivorFound");
    UiNode& portrait = hud::AddBox(panel, "portrait", {0.0f, 1.0f}, {0.0f, 1.0f}, {20.0f, -44.0f}, {110.0f, 110.0f});
    hud::AddPicture(portrait, kNoSprite);
    // The same order in which SetNewFoundSurvivorPanel fills lines and lineColors; a swap here
    // would put the numbers under the wrong captions.
    const char* marks[3] = {"health", "radiation", "hunger"};
    for (int i = 0; i < 3; ++i) {
        UiNode& line = hud::AddBox(panel, std::string("line") + marks[i], {0.0f, 1.0f}, {0.0f, 1.0f},
                                   {150.0f, -52.0f - i * 30.0f}, {250.0f, 26.0f});
        hud::AddLabel(line, "caption", Localized(marks[i]), 15.0f, hud::kTextGrey, UiAlign::middleLeft);
        hudLabels.emplace_back(line.Child(0)->Get<UiText>(), marks[i]);
        UiNode& value = hud::AddBox(line, "value", {1.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.0f}, {120.0f, 26.0f});
        hud::AddText(value, "", 15.0f, hud::kTextGrey, UiAlign::middleRight);
    }
    UiNode& accept = AddButton(panel, "accept", {0.5f, 0.0f}, {0.5f, 0.0f}, {-80.0f, 14.0f}, {140.0f, 34.0f}, "", 16.0f);
    SetText(accept.Child(0), Localized("accept"));
    hudLabels.emplace_back(accept.Child(0)->Get<UiText>(), "accept");
    // Pressing accept does not guarantee a new member: AcceptNewSurvivor drops the offer if the
    // group has died or been reused since the panel opened.
    OnClick(accept, [this] { AcceptNewSurvivor(); });
    UiNode& reject = AddButton(panel, "reject", {0.5f, 0.0f}, {0.5f, 0.0f}, {80.0f, 14.0f}, {140.0f, 34.0f}, "", 16.0f);
    SetText(reject.Child(0), Localized("reject"));
    hudLabels.emplace_back(reject.Child(0)->Get<UiText>(), "reject");
    OnClick(reject, [this] { RejectNewSurvivor(); });
    panel.SetActive(false);
}

void GameManager::BuildCheatPanel(UiNode& root)
{
    CheatWidget = &hud::AddBox(root, "CheatPanel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 40.0f}, {760.0f, 330.0f});
    UiNode& panel = *CheatWidget;
    hud::AddPanelLook(panel, kSheetFill).outlineThickness = 2.0f;
    for (int i = 0; i < kCheatCount; ++i) {
        // The key serves as node name and as text key, and its number is what PressCheatButton
        // receives, so texts cheat0 to cheat22 must follow the order of the actions there.
        const std::string key = "cheat" + std::to_string(i);
        // Four columns, filled row by row: button 22 falls in column 2 of the sixth row, at x 382
        // and y -244. The last column of that row stays empty, above the close button.
        UiNode& button = AddButton(panel, key, {0.0f, 1.0f}, {0.0f, 1.0f}, {14.0f + (i % 4) * 184.0f, -14.0f - (i / 4) * 46.0f},
                                   {176.0f, 38.0f}, Localized(key), 13.0f);
        hudLabels.emplace_back(button.Child(0)->Get<UiText>(), key);
        OnClick(button, [this, i] { PressCheatButton(i); });
    }
    UiNode& close = AddButton(panel, "close", {1.0f, 0.0f}, {1.0f, 0.0f}, {-14.0f, 12.0f}, {176.0f, 38.0f}, "", 14.0f);
    SetText(close.Child(0), Localized("close"));
    hudLabels.emplace_back(close.Child(0)->Get<UiText>(), "close");
    OnClick(close, [this] { CloseCheatsPanel(); });
    panel.SetActive(false);
}

// Data flows one way, from the plain state to the widgets. The survivor sheet comes last because
// its part leaves the method early when the sheet is missing or hidden; updates for other panels
// have to stand before those returns.
void GameManager::UpdateSheetPanels()
{
    if (NewSurvivorWidget) {
        NewSurvivorWidget->SetActive(NewFoundSurvivorPanel.shown);
        // The open and close animation works on the data-only panel's transform, so its scale has
        // to be copied each frame for the widget to show it.
        NewSurvivorWidget->transform.scale = NewFoundSurvivorPanel.transform.scale;
        if (NewFoundSurvivorPanel.shown) {
            NewSurvivorWidget->Child(1)->Get<UiImage>()->sprite = newSurvivorPanel.portrait;
            for (int i = 0; i < 3; ++i) {
                UiText* value = TextOf(NewSurvivorWidget->Child(2 + i)->Child(1));
                value->text = newSurvivorPanel.lines[i];
                value->color = newSurvivorPanel.lineColors[i];
            }
        }
    }
    if (CheatWidget) CheatWidget->SetActive(CheatPanel.shown);
    // This only hides. ShowPerkTooltip switches the widget on itself, and this line catches the
    // case where the flag was cleared without HidePerkTooltip.
    if (TooltipPerksWidget && !TooltipPerks.shown) TooltipPerksWidget->SetActive(false);
    // Cards are made on demand: each new card's swap button and level mark explain
    // themselves, once, as soon as both tooltips exist.
    for (; TooltipLarge && TooltipSmall && cardsWithTooltips < characterGroupListingList.size(); ++cardsWithTooltips) {
        // The counter marks how far the list has been handled: with 3 cards done and 5 in the
        // list, cards 3 and 4 are visited now. A null entry is counted too and is not looked at
        // again.
        UiNode* card = characterGroupListingList[cardsWithTooltips];
        if (UiNode* swap = card ? card->Child(CharacterCard::kSwapButton) : nullptr; swap && !swap->Get<::TooltipLarge>())
            GiveLargeTooltip(swap, 28, 0.0f, 160.0f);
        if (UiNode* level = card ? card->Child(CharacterCard::kLevelUpMarker) : nullptr; level && !level->Get<::TooltipSmall>())
            GiveSmallTooltip(level, 6, 0.0f, 120.0f);
    }

    if (!SurvivorSheetWidget) return;
    SurvivorSheetWidget->SetActive(CharacterStatsPanel.shown);
    SurvivorSheetWidget->transform.scale = CharacterStatsPanel.transform.scale;
    // A hidden sheet keeps its old contents, so nothing below may be relied on until the panel is
    // shown again and refilled.
    if (!CharacterStatsPanel.shown) return;
    // The equipment is drawn from the chosen member as it is now: a split or join, a death
    // or a swap since the last refresh may have moved the member records.
    survivorSheet.equipment = CurrentSheetEquipment(*this);
    const SurvivorSheetState& s = survivorSheet;
    // The stored name is written back on each refresh, so a change of survivor shows at once,
    // except while the player is editing.
    if (sheetNameField && !isNameEditing) sheetNameField->SetTextWithoutNotify(s.name);
    constexpr Color kBonusYellow{1.0f, 210.0f / 255.0f, 0.0f, 1.0f};
    for (int i = 0; i < 5; ++i) {
        UiNode* row = sheetStatRows[i];
        TextOf(row->Child(0))->color = s.stats[i].bonusColour ? kBonusYellow : Color::White();
        SetText(row->Child(1), std::to_string(s.stats[i].value));
        row->Child(2)->SetActive(s.stats[i].plusShown);
    }
    UiNode& sheet = *SurvivorSheetWidget;
    // These nodes are looked up by the names given in BuildSurvivorSheet, and the results for
    // damage and points are used unchecked, so renaming one there means renaming it here.
    SetText(sheet.FindChild("damage")->Child(1), s.damage);
    SetText(sheet.FindChild("level"), s.levelText);
    UiNode* points = sheet.FindChild("points");
    points->SetActive(s.pointsShown);
    SetText(points->Child(0), Localized("levelupchar") + ": " + std::to_string(s.points));
    for (int b = 0; b < 3; ++b) {
        UiImage* fill = sheetBars[b]->Child(0)->Get<UiImage>();
        fill->fillAmount = s.bars[b].fill;
        fill->color = s.bars[b].color;
        UiText* text = TextOf(sheetBars[b]->Child(1));
        text->text = s.bars[b].text;
        // Black text is for a pure white fill, and any other fill gets white text. The comparison
        // takes the whole colour, so even a slightly tinted white counts as coloured.
        text->color = s.bars[b].color == Color::White() ? Color::Black() : Color::White();
    }
    for (int e = 0; e < 6; ++e) {
        UiNode* slot = sheetEquipment[e];
        const Item* item = s.equipment[e];
        // Item pointers were fetched earlier in this same call, which is why they can be drawn
        // here without checking the group again.
        if (item) {
            SetCorrectItemImageAccordingToItem(*slot, item);
            continue;
        }
        // An empty slot hides its icon, bar and (weapon slots) mod marks.
        for (int child : {itemslot::kConditionBar, itemslot::kIcon, itemslot::kRoundsCount, itemslot::kModMarks})
            slot->Child(child)->SetActive(false);
    }
    sheetFoldArrow->transform.rotationDegrees = s.arrowDegrees;
    sheetPerkSection->SetActive(s.perksShown);
    // Slots follow the order of ownedPerks: three perks show slots 0 to 2 and hide the remaining
    // 37. Perks beyond the number of slots would not be drawn.
    for (std::size_t i = 0; i < sheetPerkIcons.size(); ++i) {
        const bool owned = i < s.ownedPerks.size();
        sheetPerkIcons[i]->SetActive(owned);
        if (!owned) continue;
        sheetPerkIcons[i]->Get<UiImage>()->sprite = GetPerkImageAccordingToPerkIndex(s.ownedPerks[i]);
        // The number is renewed along with the sprite, because the same slot may have stood for
        // another perk on the previous refresh.
        sheetPerkIcons[i]->Get<PerkScript>()->perkIndexHere = s.ownedPerks[i];
    }
    sheetTree->SetActive(s.treeShown);
    // The buttons are updated even while the tree is hidden, so they are already correct when it
    // unfolds.
    for (int k = 0; k < 18; ++k) {
        UiNode* button = sheetTreeButtons[k];
        const SurvivorSheetState::TreeButton& b = s.tree[k];
        button->SetActive(b.shown);
        button->Get<UiImage>()->color = b.background;
        // Being shown and being clickable are separate: a perk can be visible in the tree and
        // still not be selectable.
        button->Get<UiButton>()->interactable = b.interactable;
        UiImage* icon = button->Child(0)->Get<UiImage>();
        icon->sprite = GetPerkImageAccordingToPerkIndex(50 + k);
        icon->color = b.icon;
        button->Child(1)->SetActive(b.marked);
    }
    sheetAccept->SetActive(s.acceptShown);
}

// SetPerkTooltip has to run first, since it fills the perkTooltip fields read below. The resize
// comes last, once both texts are in place and the panel is active.
void GameManager::ShowPerkTooltip(int perkIndex)
{
    SetPerkTooltip(perkIndex);
    // Without this flag the next UpdateSheetPanels would hide the widget again. It is set before
    // the widget test, so the state is right even when no widget has been built.
    TooltipPerks.shown = true;
    if (!TooltipPerksWidget) return;
    SetText(TooltipPerksWidget->Child(0), Localized(perkTooltip.title));
    // Child 2 is the description; child 1 is the dividing line of the large tooltip and holds no
    // text.
    SetText(TooltipPerksWidget->Child(2), Localized(perkTooltip.description));
    if (FollowMouse* follow = TooltipPerksWidget->Get<FollowMouse>()) follow->SetValues(perkTooltip.distanceX, 0.0f);
    TooltipPerksWidget->SetActive(true);
    ShowTooltipAtItsNewSize(*TooltipPerksWidget);
}

// Clears the flag and hides the widget directly, so the tooltip goes at once instead of waiting
// for the next UpdateSheetPanels.
void GameManager::HidePerkTooltip()
{
    TooltipPerks.shown = false;
    if (TooltipPerksWidget) TooltipPerksWidget->SetActive(false);
}
