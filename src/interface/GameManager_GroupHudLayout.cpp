// GameManager: the widgets of the group display, made once with the controller.
//   BuildGroupHudWidgets   the three panels, car and location panels, buttons, toggles
//   AddActionButton        one button of the action column (children 0-3)
//   AddToggle              the follow-camera and auto-turn toggles
//   WireGroupHudButtons    every button's handler
//   LayoutCardRows         card rows for the member count, the strip above them
//
// Screen layout (canvas units, 1280 x 720 at scale 1): the member cards sit along the
// bottom between the console (left) and the action column (right), the group's numbers
// in a strip just above them; the action buttons are a column at the right edge under the
// two toggles, the next-turn button in the bottom-right corner; the location panel at the
// top centre under the notification row, the car panel above the console.
#include "startup/GameManager.h"

#include "interface/HudNodes.h"
#include "interface/OnlyButton.h"
#include "interface/PointerDownButton.h"
#include "platform/UiButton.h"
#include "platform/UiImage.h"
#include "platform/UiLayoutGroup.h"
#include "platform/UiNode.h"
#include "platform/UiText.h"
#include "world/MapGenerator.h"

#include <algorithm>

namespace {

constexpr float kBottomMargin = 44.0f;      // above the help line
constexpr float kCardsLeft = 484.0f;        // right of the console
// Both the grid's column limit and the row count in LayoutCardRows use this number. If the two
// differed, the panel height would no longer match the rows the grid really makes.
constexpr int kCardColumns = 6;
constexpr float kCardSpacing = 4.0f;
constexpr float kStripHeight = 30.0f;
constexpr float kStripGap = 6.0f;
constexpr float kColumnWidth = 184.0f;
constexpr float kButtonHeight = 30.0f;
constexpr float kEdge = 12.0f;
constexpr float kLabelSize = 14.0f;

// Six cards have five gaps between them, so the gaps add 5 x 4 = 20 units to the six card widths.
// The information strip uses the same width and so lines up with the cards below it.
constexpr float CardsWidth() { return kCardColumns * CharacterCard::kWidth + (kCardColumns - 1) * kCardSpacing; }

// Makes a 24 x 24 button with a one-character label but gives it no action. WireGroupHudButtons
// finds these buttons by child index and sets the handler on the UiButton added here.
UiNode& AddSmallButton(UiNode& parent, const char* name, Vec2 anchor, Vec2 pivot, Vec2 position, const char* glyph)
{
    UiNode& button = hud::AddBox(parent, name, anchor, pivot, position, {24.0f, 24.0f});
    hud::AddPanelLook(button, hud::kButtonColor).outlineThickness = 1.0f;
    hud::AddLabel(button, "glyph", glyph, 16.0f, hud::kCaptionColor, UiAlign::middleCenter);
    button.Add<UiButton>();
    button.Add<OnlyButton>();
    return button;
}

// A block of the information strip: caption at child `captionChild`, value after it.
UiNode& AddStripBlock(UiNode& strip, const char* name, float width)
{
    UiNode& block = strip.AddChild(name);
    // Only the size is set, because the strip's horizontal layout group places its blocks in the
    // order they are added.
    block.sizeDelta = {width, kStripHeight};
    return block;
}

}  // namespace

UiText& GameManager::AddHudLabel(UiNode& parent, std::string name, std::string labelKey, float fontSize, Color color,
                                 UiAlign alignment)
{
    // The text is looked up while labelKey is still intact; the next line moves the key away, so
    // these two steps cannot be swapped.
    UiText& text = hud::AddLabel(parent, std::move(name), Localized(labelKey), fontSize, color, alignment);
    // Pairs the text with its key, so the label can be found again together with the key it was
    // made from. The entry holds the text's address, so it must not be used after the label is
    // destroyed.
    hudLabels.emplace_back(&text, std::move(labelKey));
    return text;
}

// Builds a button that starts hidden and has no click handler yet. Other code reaches the parts by
// child index, so the four children must be added in this order, and extras such as the trap timer
// (4) and the item-change button (5) come after them.
UiNode& GameManager::AddActionButton(UiNode& column, std::string name, std::string labelKey)
{
    UiNode& button = column.AddChild(std::move(name));
    button.sizeDelta = {kColumnWidth, kButtonHeight};
    hud::AddPanelLook(button, hud::kButtonColor);
    // 0 icon, 1 item image, 2 label, 3 highlight.
    UiNode& icon = hud::AddBox(button, "icon", {0.0f, 0.5f}, {0.0f, 0.5f}, {4.0f, 0.0f}, {22.0f, 22.0f});
    hud::AddPicture(icon, kNoSprite, Color::Clear());
    UiNode& item = hud::AddBox(button, "item", {1.0f, 0.5f}, {1.0f, 0.5f}, {-4.0f, 0.0f}, {24.0f, 24.0f});
    hud::AddPicture(item, kNoSprite, Color::White());
    // Most actions have no item to show; BuildGroupHudWidgets turns this image on again for the
    // throw and place buttons only.
    item.SetActive(false);
    // The label runs from 10 to 154 (184 - 40 = 144 wide), which ends just short of the item image
    // at 156 to 180.
    UiNode& label = hud::AddBox(button, "label", {0.0f, 0.5f}, {0.0f, 0.5f}, {10.0f, 0.0f}, {kColumnWidth - 40, kButtonHeight});
    hud::AddText(label, Localized(labelKey), kLabelSize, hud::kCaptionColor, UiAlign::middleLeft);
    hudLabels.emplace_back(label.Get<UiText>(), std::move(labelKey));
    UiNode& highlight = hud::AddFill(button, "highlight", -2.0f);
    // The picture itself is transparent and only its outline is coloured, so the highlight frames
    // the button without covering its label.
    auto& line = hud::AddPicture(highlight, kNoSprite, Color::Clear());
    line.outlineThickness = 2.5f;
    line.outlineColor = hud::kHighlightColor;
    highlight.SetActive(false);
    button.Add<OnlyButton>();
    // The button stays hidden until something activates it; of the whole column, only the
    // split/join button is switched on during the build.
    button.SetActive(false);
    return button;
}

// The pointer is taken by reference so that the new node lands directly in the caller's member
// field. The top offset is measured from the parent's upper edge, so it has to be negative to move
// the toggle down into view.
void GameManager::AddToggle(UiNode*& toggle, UiNode& parent, std::string name, std::string captionKey, float top)
{
    toggle = &hud::AddBox(parent, std::move(name), {1.0f, 1.0f}, {1.0f, 1.0f}, {-kEdge, top}, {kColumnWidth, 26.0f});
    hud::AddPanelLook(*toggle, hud::kButtonColor);
    // 0 caption, 1 state label.
    UiNode& caption = hud::AddBox(*toggle, "caption", {0.0f, 0.5f}, {0.0f, 0.5f}, {10.0f, 0.0f}, {kColumnWidth - 60, 26.0f});
    hud::AddText(caption, Localized(captionKey), 13.0f, hud::kCaptionColor, UiAlign::middleLeft);
    hudLabels.emplace_back(caption.Get<UiText>(), std::move(captionKey));
    UiNode& state = hud::AddBox(*toggle, "state", {1.0f, 0.5f}, {1.0f, 0.5f}, {-10.0f, 0.0f}, {44.0f, 26.0f});
    // The state text begins as "off" and, unlike the caption, is not entered in hudLabels, where
    // an entry ties a text to one fixed key.
    hud::AddText(state, Localized("off"), 13.0f, hud::kHighlightColor, UiAlign::middleRight);
    toggle->Add<UiButton>();
    toggle->Add<OnlyButton>();
}

// Creates the widgets first and wires them last, since WireGroupHudButtons follows the member
// pointers and child indices set up here. Adding, removing or reordering children changes those
// indices, so the numbered comments below must be kept true along with the code that reads them.
void GameManager::BuildGroupHudWidgets(UiNode& parent)
{
    hudRoot = &hud::AddFill(parent, "GroupHud");

    // Member cards: a grid filled from the top-left; LayoutCardRows sizes it upwards.
    CharactersViewPanel = &hud::AddBox(*hudRoot, "CharactersViewPanel", {0, 0}, {0, 0}, {kCardsLeft, kBottomMargin},
                                       {CardsWidth(), CharacterCard::kHeight});
    auto& grid = CharactersViewPanel->Add<UiLayoutGroup>(UiLayoutGroup::Kind::grid);
    grid.cellSize = {CharacterCard::kWidth, CharacterCard::kHeight};
    grid.spacing = {kCardSpacing, kCardSpacing};
    // The grid starts a new row after six cards, so a seventh card needs a second row and
    // LayoutCardRows must then enlarge the panel.
    grid.constraintCount = kCardColumns;

    // The information strip.
    CharactersGroupInfoPanel = &hud::AddBox(*hudRoot, "CharactersGroupInfoPanel", {0, 0}, {0, 0},
                                            {kCardsLeft, kBottomMargin + CharacterCard::kHeight + kStripGap},
                                            {CardsWidth(), kStripHeight});
    hud::AddPanelLook(*CharactersGroupInfoPanel);
    auto& row = CharactersGroupInfoPanel->Add<UiLayoutGroup>(UiLayoutGroup::Kind::horizontal);
    row.spacing = {10.0f, 0.0f};
    row.paddingLeft = 8.0f;
    row.stretchAcross = true;
    row.childAlignment = UiAlign::middleLeft;
    // 0 action points, 1 attack power: icon, caption, value.
    for (const auto& [blockName, captionKey] : {std::pair{"actionPoints", "hudActionPoints"}, std::pair{"attackPower", "hudAttackPower"}}) {
        UiNode& block = AddStripBlock(*CharactersGroupInfoPanel, blockName, 104.0f);
        // The icon box has no size and draws nothing, but it holds child 0 so that the caption
        // stays child 1 and the value child 2.
        hud::AddBox(block, "icon", {0, 0.5f}, {0, 0.5f}, {0, 0}, {0, 0});
        // The caption (70) and the value (34) together fill the block's width of 104 exactly, so
        // widening one means widening the block or narrowing the other.
        UiNode& caption = hud::AddBox(block, "caption", {0, 0.5f}, {0, 0.5f}, {0, 0}, {70.0f, kStripHeight});
        hud::AddText(caption, Localized(captionKey), 13.0f, hud::kTextGrey, UiAlign::middleLeft);
        hudLabels.emplace_back(caption.Get<UiText>(), captionKey);
        UiNode& value = hud::AddBox(block, "value", {1, 0.5f}, {1, 0.5f}, {0, 0}, {34.0f, kStripHeight});
        hud::AddText(value, "0", 15.0f, hud::kHighlightColor, UiAlign::middleRight);
    }
    // 2 in-car section.
    UiNode& inCar = AddStripBlock(*CharactersGroupInfoPanel, "inCarSection", 96.0f);
    AddHudLabel(inCar, "caption", "hudInCar", 13.0f, {0.55f, 0.8f, 1.0f, 1.0f}, UiAlign::middleLeft);
    inCar.SetActive(false);
    // 3 swap-all button.
    UiNode& swapAll = AddStripBlock(*CharactersGroupInfoPanel, "swapAll", 124.0f);
    swapAll.sizeDelta.y = kStripHeight - 6;
    hud::AddPanelLook(swapAll, hud::kButtonColor).outlineThickness = 1.0f;
    AddHudLabel(swapAll, "caption", "hudSwapAll", 12.0f, hud::kCaptionColor, UiAlign::middleCenter);
    // This button is held only in a local reference, so its handler is set here and not in
    // WireGroupHudButtons.
    swapAll.Add<UiButton>().onClick = [this](PointerButton) { SwapAllToAlternativeWeapon(); };
    swapAll.Add<OnlyButton>();
    // 4-6 unused places, kept so the car and member sections keep their numbers.
    for (const char* spare : {"spare4", "spare5", "spare6"}) {
        UiNode& node = CharactersGroupInfoPanel->AddChild(spare);
        // Taking the placeholder out of the layout keeps it from claiming width or spacing in the
        // row, while it still counts as a child and holds its index.
        node.Add<UiLayoutElement>().ignoreLayout = true;
        node.SetActive(false);
    }
    // 7 quick car section.
    UiNode& quickCar = AddStripBlock(*CharactersGroupInfoPanel, "quickCarSection", 104.0f);
    AddHudLabel(quickCar, "caption", "hudCarHere", 13.0f, {0.55f, 0.8f, 1.0f, 1.0f}, UiAlign::middleLeft);
    quickCar.SetActive(false);
    // 8 members: caption, value.
    UiNode& members = AddStripBlock(*CharactersGroupInfoPanel, "members", 120.0f);
    // The caption (76) and the value (44) share the block's 120 units with nothing left over.
    UiNode& membersCaption = hud::AddBox(members, "caption", {0, 0.5f}, {0, 0.5f}, {0, 0}, {76.0f, kStripHeight});
    hud::AddText(membersCaption, Localized("hudMembers"), 13.0f, hud::kTextGrey, UiAlign::middleLeft);
    hudLabels.emplace_back(membersCaption.Get<UiText>(), "hudMembers");
    UiNode& membersValue = hud::AddBox(members, "value", {1, 0.5f}, {1, 0.5f}, {0, 0}, {44.0f, kStripHeight});
    hud::AddText(membersValue, "0/20", 15.0f, hud::kHighlightColor, UiAlign::middleRight);

    // The action column.
    CharactersActionPanel = &hud::AddBox(*hudRoot, "CharactersActionPanel", {1, 1}, {1, 1}, {-kEdge, -80.0f},
                                         {kColumnWidth, 520.0f});
    // Stacks the buttons from the top with gaps of 4. The panel begins 80 below the top edge; the
    // lower toggle spans 42 to 68, which leaves 12 units between them.
    auto& column = CharactersActionPanel->Add<UiLayoutGroup>(UiLayoutGroup::Kind::vertical);
    column.spacing = {0.0f, 4.0f};
    column.childAlignment = UiAlign::upperRight;
    // The order of these calls is the order of the buttons from top to bottom in the column.
    Button_Explore = &AddActionButton(*CharactersActionPanel, "Button_Explore", "explore");
    Button_CollectWood = &AddActionButton(*CharactersActionPanel, "Button_CollectWood", "hudCollectWood");
    Button_Build = &AddActionButton(*CharactersActionPanel, "Button_Build", "hudBuild");
    Button_ManageCamp = &AddActionButton(*CharactersActionPanel, "Button_ManageCamp", "hudManageCamp");
    Button_SearchComputerStabilizer = &AddActionButton(*CharactersActionPanel, "Button_SearchComputerStabilizer", "hudSearchComputerStabilizer");
    Button_SearchPropellant = &AddActionButton(*CharactersActionPanel, "Button_SearchPropellant", "hudSearchPropellant");
    Button_SearchIgnitionCodes = &AddActionButton(*CharactersActionPanel, "Button_SearchIgnitionCodes", "hudSearchIgnitionCodes");
    Button_SearchRocketGuidanceBoard = &AddActionButton(*CharactersActionPanel, "Button_SearchRocketGuidanceBoard", "hudSearchRocketGuidanceBoard");
    Button_SearchRocketLifeSupport = &AddActionButton(*CharactersActionPanel, "Button_SearchRocketLifeSupport", "hudSearchRocketLifeSupport");
    Button_LaunchRocket = &AddActionButton(*CharactersActionPanel, "Button_LaunchRocket", "hudLaunchRocket");
    Button_EnterCar = &AddActionButton(*CharactersActionPanel, "Button_EnterCar", "hudEnterCar");
    Button_ExitCar = &AddActionButton(*CharactersActionPanel, "Button_ExitCar", "hudExitCar");
    Button_PushCar = &AddActionButton(*CharactersActionPanel, "Button_PushCar", "hudPushCar");
    Button_ShootDriveBy = &AddActionButton(*CharactersActionPanel, "Button_ShootDriveBy", "hudDriveBy");
    Button_Throw = &AddActionButton(*CharactersActionPanel, "Button_Throw", "hudThrow");
    Button_Place = &AddActionButton(*CharactersActionPanel, "Button_Place", "hudPlace");
    Button_JoinSplitGroup = &AddActionButton(*CharactersActionPanel, "Button_JoinSplitGroup", "hudSplitJoin");
    Button_JoinSplitGroup->SetActive(true);
    // Throw and place are the two actions that work on a chosen item, so their item image (child
    // 1) is shown from the start.
    for (UiNode* itemButton : {Button_Throw, Button_Place}) itemButton->Child(1)->SetActive(true);

    // 4 of the place button: the trap timer, left of the button: -, turns, +.
    UiNode& timer = hud::AddBox(*Button_Place, "trapTimer", {0, 0.5f}, {1, 0.5f}, {-34.0f, 0.0f}, {88.0f, 26.0f});
    hud::AddPanelLook(timer);
    // The minus button, the number and the plus button become children 0, 1 and 2 in this order,
    // and the wiring relies on 0 and 2 being the buttons. In the 88 wide box the buttons cover 1
    // to 25 and 63 to 87, with the number between them.
    AddSmallButton(timer, "minus", {0, 0.5f}, {0, 0.5f}, {1.0f, 0.0f}, "-");
    hud::AddLabel(timer, "turns", "1", 15.0f, hud::kHighlightColor, UiAlign::middleCenter);
    AddSmallButton(timer, "plus", {1, 0.5f}, {1, 0.5f}, {-1.0f, 0.0f}, "+");
    timer.SetActive(false);
    // The throw button has no timer, so an inactive node takes place 4. That makes the item-change
    // button child 5 on both buttons, and the wiring can use the same index for each.
    UiNode& throwSpare = Button_Throw->AddChild("unused4");
    throwSpare.SetActive(false);
    // 5 the item-change buttons, just left of their buttons.
    for (UiNode* itemButton : {Button_Throw, Button_Place})
        AddSmallButton(*itemButton, "changeItem", {0, 0.5f}, {1, 0.5f}, {-4.0f, 0.0f}, "\xE2\x86\xBB");   // a clockwise arrow

    // Toggles and the next-turn button.
    AddToggle(ButtonFollowGroupCamera, *hudRoot, "ButtonFollowGroupCamera", "hudFollowCamera", -kEdge);
    AddToggle(ButtonAutoTurn, *hudRoot, "ButtonAutoTurn", "hudAutoTurn", -kEdge - 30.0f);
    // Anchored to the bottom-right corner at the same bottom margin as the member cards, so both
    // stand on one line.
    ButtonNextTurnWidget = &hud::AddBox(*hudRoot, "ButtonNextTurn", {1, 0}, {1, 0}, {-kEdge, kBottomMargin}, {kColumnWidth, 56.0f});
    hud::AddPanelLook(*ButtonNextTurnWidget, {0.22f, 0.2f, 0.12f, 0.95f}).outlineColor = hud::kHighlightColor;
    // The heights add up exactly: 4 above, 30 for the caption, 18 for the turn text and 4 below
    // make the button's 56.
    UiNode& nextCaption = hud::AddBox(*ButtonNextTurnWidget, "caption", {0.5f, 1}, {0.5f, 1}, {0, -4.0f}, {kColumnWidth, 30.0f});
    hud::AddText(nextCaption, Localized("hudNextTurn"), 19.0f, hud::kHighlightColor, UiAlign::middleCenter);
    hudLabels.emplace_back(nextCaption.Get<UiText>(), "hudNextTurn");
    UiNode& turnText = hud::AddBox(*ButtonNextTurnWidget, "turn", {0.5f, 0}, {0.5f, 0}, {0, 4.0f}, {kColumnWidth, 18.0f});
    hud::AddText(turnText, "", 12.0f, hud::kTextGrey, UiAlign::middleCenter);
    // The handler comes later; WireGroupHudButtons reuses this UiButton and does not add a second
    // one.
    ButtonNextTurnWidget->Add<UiButton>();
    ButtonNextTurnWidget->Add<OnlyButton>();

    // The location panel: 0 name, 1 explored bar (0 share text, 1 bar).
    CityPanel = &hud::AddBox(*hudRoot, "CityPanel", {0.5f, 1}, {0.5f, 1}, {0, -80.0f}, {300.0f, 48.0f});
    hud::AddPanelLook(*CityPanel);
    UiNode& cityName = hud::AddBox(*CityPanel, "name", {0.5f, 1}, {0.5f, 1}, {0, -3.0f}, {290.0f, 22.0f});
    hud::AddText(cityName, "", 16.0f, hud::kCaptionColor, UiAlign::middleCenter);
    UiNode& explored = hud::AddBox(*CityPanel, "explored", {0.5f, 0}, {0.5f, 0}, {0, 5.0f}, {280.0f, 16.0f});
    // The share text takes 64 units at the right and the bar 206 at the left, which leaves 10 of
    // the row's 280 between them.
    UiNode& share = hud::AddBox(explored, "share", {1, 0.5f}, {1, 0.5f}, {0, 0}, {64.0f, 16.0f});
    hud::AddText(share, "0.0%", 13.0f, hud::kTextGrey, UiAlign::middleRight);
    UiNode& bar = hud::AddBox(explored, "bar", {0, 0.5f}, {0, 0.5f}, {0, 0}, {206.0f, 8.0f});
    hud::AddPicture(bar, kNoSprite, {0.2f, 0.2f, 0.18f, 1.0f});
    // The fill covers the whole bar and is cut horizontally by fillAmount, which runs from 0 for
    // empty to 1 for full, so progress changes that number and not the node's size.
    auto& fill = hud::AddPicture(hud::AddFill(bar, "fill"), kNoSprite, {0.85f, 0.7f, 0.3f, 1.0f});
    fill.fillMethod = UiFillMethod::horizontal;
    fill.fillAmount = 0.0f;
    CityPanel->SetActive(false);

    // The car panel (filled by the car panels' refresh).
    CarPanel = &hud::AddBox(*hudRoot, "CarPanel", {0, 0}, {0, 0}, {kEdge, 240.0f}, {220.0f, 60.0f});
    hud::AddPanelLook(*CarPanel);
    AddHudLabel(*CarPanel, "caption", "hudCar", 14.0f, {0.55f, 0.8f, 1.0f, 1.0f}, UiAlign::upperCenter).Node().sizeDelta = {-8, -8};
    CarPanel->SetActive(false);

    // These three panels start hidden like the car and location panels, whereas the toggles and
    // the next-turn widget are left active.
    for (UiNode* panel : {CharactersViewPanel, CharactersActionPanel, CharactersGroupInfoPanel}) panel->SetActive(false);
    // Must follow all the building above: the wiring dereferences the button pointers and reaches
    // the timer and item-change buttons through their child indices.
    WireGroupHudButtons();
    BuildItemPanelWidgets(*hudRoot);
}

// Connects the stored buttons to the manager's press methods. The handlers capture this, so the
// manager has to live as long as the widgets can still receive input.
void GameManager::WireGroupHudButtons()
{
    // Sets a click action on a node, adding a UiButton only when it has none, so it works for
    // action buttons made without one as well as for toggles and small buttons made with one. The
    // mouse button is dropped, and assigning onClick replaces an earlier handler.
    auto onClick = [](UiNode* node, std::function<void()> action) {
        auto* button = node->Get<UiButton>();
        if (!button) button = &node->Add<UiButton>();
        button->onClick = [action = std::move(action)](PointerButton) { action(); };
    };
    // Explore carries two components: a completed click starts the normal search, while the press
    // handler below reacts to the right button alone.
    onClick(Button_Explore, [this] { PressSearchForLoot(); });
    // Auto-explore is the explore button's right press (the right button still held).
    Button_Explore->Add<PointerDownButton>().onDown = [this](PointerButton b) {
        if (b == PointerButton::right) PressSearchForLootAlternative();
    };
    onClick(Button_CollectWood, [this] { PressCollectWood(); });
    onClick(Button_Build, [this] { PressBuildAction(); });
    onClick(Button_ManageCamp, [this] { PressOpenManageCamp(); });
    onClick(Button_PushCar, [this] { PressCarPush(); });
    onClick(Button_EnterCar, [this] { PressCarEnter(); });
    onClick(Button_ExitCar, [this] { PressCarExit(); });
    onClick(Button_ShootDriveBy, [this] { PressDriveByShooting(); });
    onClick(Button_SearchComputerStabilizer, [this] { PressCollectComputerStabilizer(); });
    onClick(Button_SearchPropellant, [this] { PressCollectPropellant(); });
    onClick(Button_SearchIgnitionCodes, [this] { PressCollectIgnitionCodes(); });
    onClick(Button_SearchRocketGuidanceBoard, [this] { PressCollectRocketGuidanceBoard(); });
    onClick(Button_SearchRocketLifeSupport, [this] { PressCollectLifeSupport(); });
    onClick(Button_LaunchRocket, [this] { PressLaunchRocket(); });
    onClick(Button_JoinSplitGroup, [this] { OnPressSplitJoinGroup(); });
    // Throw and place act on the press itself, of either mouse button.
    Button_Throw->Add<PointerDownButton>().onDown = [this](PointerButton b) {
        // Passes on which mouse button was pressed as two flags, right first and then left; a
        // press of any other button would leave both false.
        PressThrowItemsButton(b == PointerButton::right, b == PointerButton::left);
    };
    Button_Place->Add<PointerDownButton>().onDown = [this](PointerButton b) {
        PressPlaceButton(b == PointerButton::right, b == PointerButton::left);
    };
    onClick(Button_Throw->Child(5), [this] { ChangeThrowItem(); });
    onClick(Button_Place->Child(5), [this] { ChangePlaceItem(); });
    // Child 4 is the timer box only on the place button; on the throw button the same index is an
    // empty placeholder.
    UiNode* timer = Button_Place->Child(4);
    onClick(timer->Child(0), [this] { DecreaseBobbyTrapTimer(); });
    onClick(timer->Child(2), [this] { IncreaseBobbyTrapTimer(); });
    onClick(ButtonFollowGroupCamera, [this] { CameraFollowsGroup(); });
    onClick(ButtonAutoTurn, [this] { AutoTurnButton(); });
    onClick(ButtonNextTurnWidget, [this] {
        // The click counts only when the generator exists and the separate ButtonNextTurn state
        // says the button is shown, so an active widget alone does not end the turn.
        if (generator && ButtonNextTurn.shown) generator->ClickOn_NextTurn();
    });
}

// Fits the card panel to the group's size and moves the strip to stay just above it. It needs the
// panels from BuildGroupHudWidgets.
void GameManager::LayoutCardRows(int members)
{
    // Rounds up to whole rows: 6 members give 11 / 6 = 1, 7 give 12 / 6 = 2. For 0 members the
    // division gives 0, and the lower limit of 1 keeps the height from going negative through the
    // spacing term.
    const int rows = std::max(1, (members + kCardColumns - 1) / kCardColumns);
    const float height = rows * CharacterCard::kHeight + (rows - 1) * kCardSpacing;
    // The panel is pinned at its bottom-left corner, so a larger height extends it upwards and the
    // bottom row keeps its place.
    CharactersViewPanel->sizeDelta.y = height;
    // With one row this gives the same position the strip was built at; each further row lifts it
    // by one card height plus 4.
    CharactersGroupInfoPanel->SetAnchoredPosition({kCardsLeft, kBottomMargin + height + kStripGap});
}
