// GameManager: the widgets of the item panels, made once with the controller under the
// group display's root (so they move onto the canvas with it and draw over it).
//   BuildItemPanelWidgets   inventory button, inventory panel (count, warning, remove
//                           mode, sort list, slot grid, throw-away question), split/join
//                           panel (two sides, question), action panel, item tooltip, mover
//   WireItemPanelButtons    every button's handler
//   RefreshItemPanelTexts   labels and the sort list in the current language
//   InventorySlotAt, SplitJoinSlotAt, SplitJoinPortraitAt   pooled slots, made on demand
//
// Screen layout (canvas units, 1280 x 720 at scale 1): the inventory and split/join
// panels sit in the middle above the member cards, the action panel beside the middle;
// the tooltip and the mover follow the pointer and draw over everything here.
#include "startup/GameManager.h"

#include "interface/FollowMouse.h"
#include "interface/HudNodes.h"
#include "interface/ItemSlotScript.h"
#include "interface/ItemSlotView.h"
#include "interface/OnlyButton.h"
#include "platform/UiButton.h"
#include "platform/UiDropdown.h"
#include "platform/UiImage.h"
#include "platform/UiLayoutGroup.h"
#include "platform/UiNode.h"
#include "platform/UiRectMask.h"
#include "platform/UiScrollView.h"
#include "platform/UiText.h"

#include <array>

namespace {

// Builds the item panels as one node tree and keeps the nodes that other code needs in GameManager
// fields. BuildItemPanelWidgets has to run first: it creates the nodes, collects the translatable
// labels, and ends by filling the texts and attaching the handlers. Wiring finds buttons by child
// name while the tooltip code finds its parts by child position, so both names and creation order
// matter. Slots and portraits are left out of the build; they are made the first time a position
// is asked for, then kept and reused.
constexpr float kSlotSpacing = 6.0f;
// The inventory view is 596 wide; less 8 of padding and eight gaps of 6 that leaves 540, so nine
// columns need a slot size of 60 or less, before the viewport margin is taken off.
constexpr int kInventoryColumns = 9;
constexpr int kSideColumns = 6;
// Ten portraits of 38 with nine gaps of 3 take 407 units, which just fits the 408-unit side
// column. Changing the size, the gap or the column count needs this sum again.
constexpr float kPortraitSize = 38.0f;
constexpr int kPortraitColumns = 10;   // two rows hold the largest group
// Nearly opaque, so the slots behind a question hardly show through its text.
constexpr Color kQuestionFill{0.08f, 0.07f, 0.05f, 0.97f};
constexpr Color kDisabledButton{0.1f, 0.1f, 0.1f, 0.9f};

// The eight sort orders, in the order of their values.
constexpr std::array<const char*, 8> kSortLabelKeys = {
    "sortMelee", "sortFirearms", "sortArmor", "sortHelmets", "sortConsumables", "sortFood", "sortResources", "sortJunk",
};

// Makes the button without a handler. WireItemPanelButtons looks the node up by this name and sets
// onClick, so renaming a button means changing both places.
UiNode& AddButton(UiNode& parent, const char* name, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size)
{
    UiNode& button = hud::AddBox(parent, name, anchor, pivot, position, size);
    hud::AddPanelLook(button, hud::kButtonColor);
    button.Add<UiButton>();
    button.Add<OnlyButton>();
    return button;
}

// A scrolling grid of slots: viewport (masked) > content (grows with its rows).
UiNode& AddSlotGrid(UiNode& parent, const char* name, Vec2 position, Vec2 size, int columns)
{
    // Anchor and pivot are both the parent's top left corner, so position is the offset of the
    // view's own corner and a negative y moves it down.
    UiNode& view = hud::AddBox(parent, name, {0.0f, 1.0f}, {0.0f, 1.0f}, position, size);
    hud::AddPanelLook(view, {0.0f, 0.0f, 0.0f, 0.35f}).outlineThickness = 1.0f;
    auto& scroll = view.Add<UiScrollView>();
    UiNode& viewport = hud::AddFill(view, "viewport", 2.0f);
    viewport.Add<UiRectMask>();
    UiNode& content = viewport.AddChild("content");
    // Anchored across the viewport's top edge with no extra width, the content takes its width
    // from the viewport. The pivot on the top edge makes added rows extend downwards and leaves
    // the first row in place.
    content.SetAnchors({0, 1}, {1, 1});
    content.pivot = {0, 1};
    content.sizeDelta = {0, 0};
    auto& grid = content.Add<UiLayoutGroup>(UiLayoutGroup::Kind::grid);
    grid.cellSize = {itemslot::kSize, itemslot::kSize};
    grid.spacing = {kSlotSpacing, kSlotSpacing};
    grid.constraintCount = columns;
    grid.SetPadding(4.0f);
    // Fits the height only, since the width comes from the anchors. Twenty slots laid out in nine
    // columns make three rows: three cells, two gaps of 6 and 8 of padding.
    content.Add<UiSizeFitter>(false, true);
    scroll.viewport = &viewport;
    scroll.content = &content;
    return content;
}

}  // namespace

// Needs CharactersActionPanel to exist already, and parent also serves as the canvas for the two
// nodes that follow the pointer. Meant to run once: a second run would append its labels to
// itemPanelLabels behind the first set and replace the stored node pointers.
void GameManager::BuildItemPanelWidgets(UiNode& parent)
{
    // Remembers each text with its key so that RefreshItemPanelTexts can translate it again. Texts
    // made directly through hud, such as the counters and the X glyphs, stay out of that list and
    // aren't overwritten on a language change. The returned reference lets a caller adjust the
    // text, for example its wrapping.
    auto label = [this](UiNode& node, const char* name, const char* key, float size, Color color, UiAlign align) -> UiText& {
        UiText& text = hud::AddLabel(node, name, Localized(key), size, color, align);
        itemPanelLabels.emplace_back(&text, key);
        return text;
    };

    // The inventory button joins the action column, always shown with the column.
    Button_Inventory = &AddActionButton(*CharactersActionPanel, "Button_Inventory", "hudInventory");
    Button_Inventory->SetActive(true);

    // --- Group inventory panel ---
    GroupInventoryPanel = &hud::AddBox(parent, "GroupInventoryPanel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 95.0f}, {620.0f, 440.0f});
    // Centred 95 above the middle with a height of 440, the panel spans -125 to 315 on a canvas
    // that reaches from -360 to 360, which keeps the lower part free for the member cards.
    hud::AddPanelLook(*GroupInventoryPanel);
    UiNode& title = hud::AddBox(*GroupInventoryPanel, "title", {0, 1}, {0, 1}, {14.0f, -8.0f}, {300.0f, 26.0f});
    label(title, "text", "inventoryTitle", 18.0f, hud::kCaptionColor, UiAlign::middleLeft);
    // Ends 52 from the right edge because the close button covers 8 to 38 there, which leaves a
    // gap of 14.
    InventoryCountText = &hud::AddBox(*GroupInventoryPanel, "count", {1, 1}, {1, 1}, {-52.0f, -8.0f}, {120.0f, 26.0f});
    hud::AddText(*InventoryCountText, "0 / 0", 17.0f, hud::kHighlightColor, UiAlign::middleRight);
    // Starts at -34, exactly where the count ends (-8 less 26), and ends at -54, just above the
    // grid at -60.
    InventoryOverCapacityWarning = &hud::AddBox(*GroupInventoryPanel, "warning", {1, 1}, {1, 1}, {-52.0f, -34.0f}, {300.0f, 20.0f});
    label(*InventoryOverCapacityWarning, "text", "inventoryOverCapacity", 14.0f, hud::kWarningRed, UiAlign::middleRight);
    InventoryOverCapacityWarning->SetActive(false);
    UiNode& close = AddButton(*GroupInventoryPanel, "close", {1, 1}, {1, 1}, {-8.0f, -8.0f}, {30.0f, 26.0f});
    hud::AddLabel(close, "glyph", "X", 16.0f, hud::kCaptionColor, UiAlign::middleCenter);

    // The grid runs from -60 to -380 in a panel 440 high. The button row below reaches up to 44
    // from the bottom, so 16 units stay free between them.
    InventoryContent = &AddSlotGrid(*GroupInventoryPanel, "InventoryView", {12.0f, -60.0f}, {596.0f, 320.0f}, kInventoryColumns);

    UiNode& removeMode = AddButton(*GroupInventoryPanel, "removeMode", {0, 0}, {0, 0}, {12.0f, 12.0f}, {150.0f, 32.0f});
    label(removeMode, "label", "inventoryRemoveMode", 14.0f, hud::kCaptionColor, UiAlign::middleCenter);
    InventoryRemoveModeMark = &hud::AddFill(removeMode, "mark", -2.0f);
    // A picture with a clear fill shows nothing but its outline, so the mark frames the button and
    // leaves the label readable.
    auto& markLine = hud::AddPicture(*InventoryRemoveModeMark, kNoSprite, Color::Clear());
    markLine.outlineThickness = 2.5f;
    markLine.outlineColor = hud::kWarningRed;
    InventoryRemoveModeMark->SetActive(false);
    // The first button ends at 12 + 150 = 162, so 170 leaves a gap of 8. This one ends at 340 and
    // the sort list starts at 620 - 252 = 368; longer labels have little room to grow.
    UiNode& removeMarked = AddButton(*GroupInventoryPanel, "removeMarked", {0, 0}, {0, 0}, {170.0f, 12.0f}, {170.0f, 32.0f});
    label(removeMarked, "label", "inventoryRemoveMarked", 14.0f, hud::kCaptionColor, UiAlign::middleCenter);

    InventoryDropdown = &hud::AddBox(*GroupInventoryPanel, "InventoryDropdown", {1, 0}, {1, 0}, {-12.0f, 12.0f}, {240.0f, 32.0f});
    hud::AddPanelLook(*InventoryDropdown, hud::kButtonColor);
    UiText& caption = hud::AddLabel(*InventoryDropdown, "caption", "", 14.0f, hud::kCaptionColor, UiAlign::middleCenter);
    // Has no options yet; RefreshItemPanelTexts adds them at the end of the build, once the
    // caption is connected.
    auto& dropdown = InventoryDropdown->Add<UiDropdown>();
    dropdown.captionText = &caption;
    dropdown.fontSize = 14.0f;
    dropdown.itemHeight = 26.0f;

    // The throw-away question: 0 text, 1 accept, 2 cancel.
    InventoryThrowAwayConfirmation = &hud::AddBox(*GroupInventoryPanel, "ThrowAwayConfirmation", {0.5f, 0.5f}, {0.5f, 0.5f},
                                                  {0.0f, 0.0f}, {380.0f, 130.0f});
    hud::AddPanelLook(*InventoryThrowAwayConfirmation, kQuestionFill).outlineColor = hud::kWarningRed;
    UiNode& question = hud::AddBox(*InventoryThrowAwayConfirmation, "question", {0.5f, 1}, {0.5f, 1}, {0, -10.0f}, {350.0f, 60.0f});
    label(question, "text", "inventoryThrowAwayQuestion", 15.0f, hud::kCaptionColor, UiAlign::middleCenter).wrap = true;
    // Both answers are anchored at the bottom centre. Yes has its pivot on its right edge at -8
    // and no on its left edge at 8, so they stand side by side 16 apart whatever their widths.
    UiNode& yes = AddButton(*InventoryThrowAwayConfirmation, "yes", {0.5f, 0}, {1, 0}, {-8.0f, 12.0f}, {120.0f, 32.0f});
    label(yes, "label", "itemPanelYes", 15.0f, hud::kCaptionColor, UiAlign::middleCenter);
    UiNode& no = AddButton(*InventoryThrowAwayConfirmation, "no", {0.5f, 0}, {0, 0}, {8.0f, 12.0f}, {120.0f, 32.0f});
    label(no, "label", "itemPanelNo", 15.0f, hud::kCaptionColor, UiAlign::middleCenter);
    // The question has its own active flag besides the panel's, so opening the panel doesn't bring
    // the question up with it.
    InventoryThrowAwayConfirmation->SetActive(false);
    GroupInventoryPanel->SetActive(false);

    // --- Split and join panel: the selected group's side left, the other side right ---
    SplitJoinGroupPanel = &hud::AddBox(parent, "SplitJoinGroupPanel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 95.0f}, {860.0f, 460.0f});
    hud::AddPanelLook(*SplitJoinGroupPanel);
    UiNode& sjTitle = hud::AddBox(*SplitJoinGroupPanel, "title", {0.5f, 1}, {0.5f, 1}, {0.0f, -8.0f}, {400.0f, 26.0f});
    label(sjTitle, "text", "splitJoinTitle", 18.0f, hud::kCaptionColor, UiAlign::middleCenter);
    UiNode& sjClose = AddButton(*SplitJoinGroupPanel, "close", {1, 1}, {1, 1}, {-8.0f, -8.0f}, {30.0f, 26.0f});
    hud::AddLabel(sjClose, "glyph", "X", 16.0f, hud::kCaptionColor, UiAlign::middleCenter);
    for (int side = 0; side < 2; ++side) {
        // Two columns of 408 fill the 860 width evenly: 14 to 422, a gap of 16, then 438 to 846
        // with 14 left over.
        const float left = side == 0 ? 14.0f : 438.0f;
        UiNode& column = hud::AddBox(*SplitJoinGroupPanel, side == 0 ? "selectedSide" : "destinySide", {0, 1}, {0, 1},
                                     {left, -40.0f}, {408.0f, 360.0f});
        UiNode& caption = hud::AddBox(column, "caption", {0, 1}, {0, 1}, {0, 0}, {240.0f, 22.0f});
        label(caption, "text", side == 0 ? "splitJoinThisGroup" : "splitJoinOtherSide", 15.0f, hud::kHighlightColor,
              UiAlign::middleLeft);
        UiNode& maxInventory = hud::AddBox(column, "maxInventory", {1, 1}, {1, 1}, {0, 0}, {90.0f, 22.0f});
        hud::AddText(maxInventory, "0/0", 15.0f, hud::kCaptionColor, UiAlign::middleRight);
        // The offset of -96 clears the 90 units of the capacity text to its right and leaves a gap
        // of 6.
        UiNode& occupants = hud::AddBox(column, "carOccupants", {1, 1}, {1, 1}, {-96.0f, 0}, {80.0f, 22.0f});
        hud::AddText(occupants, "0/0", 14.0f, {0.55f, 0.8f, 1.0f, 1.0f}, UiAlign::middleRight);
        occupants.SetActive(false);
        // Two rows of 38 and one gap of 3 make 79, so the portraits end at -105. The item grid
        // starts at -124 and is 236 high, which ends it exactly at the column's 360.
        UiNode& portraits = hud::AddBox(column, "portraits", {0, 1}, {0, 1}, {0, -26.0f}, {408.0f, 2 * kPortraitSize + 3});
        auto& row = portraits.Add<UiLayoutGroup>(UiLayoutGroup::Kind::grid);
        row.cellSize = {kPortraitSize, kPortraitSize};
        row.spacing = {3.0f, 3.0f};
        row.constraintCount = kPortraitColumns;
        UiNode& items = AddSlotGrid(column, "items", {0, -124.0f}, {408.0f, 236.0f}, kSideColumns);
        (side == 0 ? SplitJoinListOfCharactersSelected : SplitJoinListOfCharactersDestiny) = &portraits;
        (side == 0 ? SplitJoinItemsInCharacterSelected : SplitJoinItemsInCharacterDestiny) = &items;
        (side == 0 ? CurrentSelectedMaxInventory : DestinySelectedMaxInventory) = &maxInventory;
        (side == 0 ? CurrentSelectedCarOccupants : DestinySelectedCarOccupants) = &occupants;
    }
    // The columns end 400 below the top of a panel 460 high. The button reaches up to 48 from the
    // bottom, so it stays 12 clear of them.
    UiNode& accept = AddButton(*SplitJoinGroupPanel, "accept", {0.5f, 0}, {0.5f, 0}, {0.0f, 14.0f}, {180.0f, 34.0f});
    label(accept, "label", "splitJoinAccept", 16.0f, hud::kHighlightColor, UiAlign::middleCenter);
    // The question: 0 text, 1 yes, 2 no.
    SplitJoinQuestionConfirmation = &hud::AddBox(*SplitJoinGroupPanel, "SplitJoinQuestionConfirmation", {0.5f, 0.5f},
                                                 {0.5f, 0.5f}, {0.0f, 0.0f}, {420.0f, 150.0f});
    // Created after both columns so that it is a later sibling and lies over them.
    hud::AddPanelLook(*SplitJoinQuestionConfirmation, kQuestionFill).outlineColor = hud::kWarningRed;
    UiNode& sjQuestion = hud::AddBox(*SplitJoinQuestionConfirmation, "question", {0.5f, 1}, {0.5f, 1}, {0, -10.0f}, {390.0f, 80.0f});
    label(sjQuestion, "text", "splitJoinQuestion", 15.0f, hud::kCaptionColor, UiAlign::middleCenter).wrap = true;
    UiNode& sjYes = AddButton(*SplitJoinQuestionConfirmation, "yes", {0.5f, 0}, {1, 0}, {-8.0f, 12.0f}, {120.0f, 32.0f});
    label(sjYes, "label", "itemPanelYes", 15.0f, hud::kCaptionColor, UiAlign::middleCenter);
    UiNode& sjNo = AddButton(*SplitJoinQuestionConfirmation, "no", {0.5f, 0}, {0, 0}, {8.0f, 12.0f}, {120.0f, 32.0f});
    label(sjNo, "label", "itemPanelNo", 15.0f, hud::kCaptionColor, UiAlign::middleCenter);
    SplitJoinQuestionConfirmation->SetActive(false);
    SplitJoinGroupPanel->SetActive(false);

    // --- Action panel of a neighbouring group: 0 caption, 1 close, 2 split/join, 3 join,
    //     4 store resources ---
    ActionsPanel = &hud::AddBox(parent, "ActionsPanel", {0.5f, 0.5f}, {0.5f, 0.5f}, {260.0f, 60.0f}, {240.0f, 200.0f});
    hud::AddPanelLook(*ActionsPanel);
    UiNode& apCaption = hud::AddBox(*ActionsPanel, "caption", {0.5f, 1}, {0.5f, 1}, {0, -6.0f}, {220.0f, 24.0f});
    label(apCaption, "text", "actionPanelTitle", 15.0f, hud::kHighlightColor, UiAlign::middleCenter);
    // The order here is also the child order after the caption: close becomes child 1 and store
    // child 4. Insert new entries at the end to keep the existing positions.
    const std::pair<const char*, const char*> actionButtons[] = {
        {"close", "actionPanelClose"}, {"splitJoin", "actionPanelSplitJoin"}, {"join", "actionPanelJoin"},
        {"store", "actionPanelStore"},
    };
    // Each button is 32 high and steps down by 38, so the tops are -36, -74, -112 and -150. The
    // last one ends at -182 in a panel 200 high; a fifth wouldn't fit without a taller panel.
    float top = -36.0f;
    for (const auto& [name, key] : actionButtons) {
        UiNode& button = AddButton(*ActionsPanel, name, {0.5f, 1}, {0.5f, 1}, {0, top}, {216.0f, 32.0f});
        label(button, "label", key, 14.0f, hud::kCaptionColor, UiAlign::middleCenter);
        top -= 38.0f;
    }
    ActionsPanel->SetActive(false);

    // --- Item tooltip: 0 body (0 title, 1 spare, 2 details, 3 damage), 1 click hint (1 its
    //     text), 2 spare hint, 3 scrap hint, 4-6 spare hints ---
    TooltipItems = &hud::AddBox(parent, "TooltipItems", {0.5f, 0.5f}, {0.0f, 1.0f}, {0, 0}, {340.0f, 60.0f});
    hud::AddPanelLook(*TooltipItems, {0.04f, 0.04f, 0.035f, 0.94f});
    // SetItemTooltip passes the distance from the pointer to this component with every item it
    // shows.
    auto& follow = TooltipItems->Add<FollowMouse>();
    follow.canvas = &parent;
    auto& stack = TooltipItems->Add<UiLayoutGroup>(UiLayoutGroup::Kind::vertical);
    stack.SetPadding(8.0f);
    stack.spacing = {0.0f, 4.0f};
    stack.stretchAcross = true;
    stack.preferredAlong = true;
    // The width stays at 340 and only the height follows the contents. The body has a fitter of
    // its own, so wrapped text first sets the body's height and the tooltip then grows around it.
    TooltipItems->Add<UiSizeFitter>(false, true);
    UiNode& body = TooltipItems->AddChild("body");
    auto& bodyStack = body.Add<UiLayoutGroup>(UiLayoutGroup::Kind::vertical);
    bodyStack.spacing = {0.0f, 3.0f};
    bodyStack.stretchAcross = true;
    bodyStack.preferredAlong = true;
    body.Add<UiSizeFitter>(false, true);
    hud::AddText(body.AddChild("title"), "", 16.0f, hud::kCaptionColor, UiAlign::upperLeft).wrap = true;
    // Never shown by the tooltip code, but it holds position 1 so that details stay at 2 and
    // damage at 3, where the tooltip code reads them.
    body.AddChild("spare").SetActive(false);
    hud::AddText(body.AddChild("details"), "", 13.0f, hud::kTextGrey, UiAlign::upperLeft).wrap = true;
    hud::AddText(body.AddChild("damage"), "", 15.0f, hud::kWarningRed, UiAlign::upperLeft);
    // The rows become children 1 to 6 after the body, which puts scrapHint at 3. The spare names
    // keep those positions filled.
    const char* hintNames[] = {"clickHint", "spareHint2", "scrapHint", "spareHint4", "spareHint5", "spareHint6"};
    for (const char* hintName : hintNames) {
        UiNode& hint = TooltipItems->AddChild(hintName);
        hint.sizeDelta = {0.0f, 18.0f};
        // The icon stays hidden but has to exist: it is child 0 of the row, which makes the text
        // child 1, the place SetItemTooltip writes to.
        hud::AddFill(hint, "icon").SetActive(false);
        hud::AddText(hud::AddFill(hint, "text"), "", 13.0f, hud::kHighlightColor, UiAlign::middleLeft);
        hint.SetActive(false);
    }
    // The scrap hint has one fixed wording, so it is set here and registered for translation. The
    // click hint gets new text with each item and is therefore left out of the list.
    if (UiText* scrap = TooltipItems->Child(3)->Child(1)->Get<UiText>()) {
        scrap->text = Localized("toScrapHint");
        itemPanelLabels.emplace_back(scrap, "toScrapHint");
    }
    TooltipItems->SetActive(false);

    // --- The dragged item's picture, under the pointer ---
    ItemMover = &hud::AddBox(parent, "ItemMover", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {itemslot::kSize - 10, itemslot::kSize - 10});
    hud::AddPicture(*ItemMover, kNoSprite, Color::White());
    // The slots receive a pointer to this node when they are created, so the mover has to exist
    // before the first slot is requested.
    ItemMover->Add<FollowMouse>().canvas = &parent;
    ItemMover->SetActive(false);

    // These last steps have an order. The options must exist before a value can be selected, and
    // the handlers come last so that setting up the list can't start a sort.
    RefreshItemPanelTexts();
    dropdown.SetValueWithoutNotify(0);
    dropdown.RefreshShownValue();
    WireItemPanelButtons();
}

// Runs at the end of the build and can run again after a language change. It needs the build to
// have created InventoryDropdown, which it uses without a null check.
void GameManager::RefreshItemPanelTexts()
{
    for (auto& [text, key] : itemPanelLabels) text->text = Localized(key);
    auto* dropdown = InventoryDropdown->Get<UiDropdown>();
    // Taken before the options are replaced, so the player's sort order survives a language
    // change: value 3 shows sortHelmets before and after. A negative value falls back to 0.
    const int value = dropdown->Value();
    std::vector<std::string> sortOptions;
    for (const char* key : kSortLabelKeys) sortOptions.push_back(Localized(key));
    dropdown->SetOptions(std::move(sortOptions));
    // Set without notifying, because a notification would call ChangeValueOfSortingItems although
    // the player chose nothing.
    dropdown->SetValueWithoutNotify(value < 0 ? 0 : value);
    dropdown->RefreshShownValue();
}

void GameManager::WireItemPanelButtons()
{
    // A null node or one without a UiButton is skipped silently, so a mistyped name shows up only
    // as a button that does nothing. The PointerButton argument is dropped, and the action runs
    // the same for whichever one arrives.
    auto onClick = [](UiNode* node, std::function<void()> action) {
        if (auto* button = node ? node->Get<UiButton>() : nullptr)
            button->onClick = [action = std::move(action)](PointerButton) { action(); };
    };
    // Only the child that is found gets the null check; the parent itself must already be built.
    auto onChild = [&onClick](UiNode* parent, const char* name, std::function<void()> action) {
        onClick(parent->FindChild(name), std::move(action));
    };
    // The same toggle as KeyInventory, so the button and the shortcut have to be changed together.
    onClick(Button_Inventory, [this] {
        if (IsPanelOpen(*GroupInventoryPanel))
            CloseGroupInventory();
        else
            OpenGroupInventory();
    });
    onChild(GroupInventoryPanel, "close", [this] { CloseGroupInventory(); });
    onChild(GroupInventoryPanel, "removeMode", [this] { PressRemoveMode(); });
    onChild(GroupInventoryPanel, "removeMarked", [this] { PressRemoveSelectedItems(); });
    onChild(InventoryThrowAwayConfirmation, "yes", [this] { PressYesThrowItem(); });
    onChild(InventoryThrowAwayConfirmation, "no", [this] { PressNoThrowAway(); });
    InventoryDropdown->Get<UiDropdown>()->onValueChanged = [this](int) { ChangeValueOfSortingItems(); };

    onChild(SplitJoinGroupPanel, "close", [this] { CloseSplitJoinGroupPanel(); });
    onChild(SplitJoinGroupPanel, "accept", [this] { PressAcceptSplitJoinPanel(); });
    onChild(SplitJoinQuestionConfirmation, "yes", [this] { PressYesSplitJoinQuestionConfirmation(); });
    onChild(SplitJoinQuestionConfirmation, "no", [this] { PressNoSplitJoinQuestionConfirmation(); });

    onChild(ActionsPanel, "close", [this] { CloseActionPanel(); });
    onChild(ActionsPanel, "splitJoin", [this] { ConfirmAction_OpenSplitJoin(); });
    onChild(ActionsPanel, "join", [this] { ConfirmAction_Movejoin(); });
    onChild(ActionsPanel, "store", [this] { ConfirmAction_StoreResources(); });
}

// Grows the container until the position exists, then returns that child. With created at 3 and
// position 5 it makes slots 3, 4 and 5 and leaves created at 6. The counter must match the
// container's child count, so nothing else may add or remove children there. Position must not be
// negative.
UiNode& itemslot::PooledItemSlot(GameManager& m, UiNode& container, int& created, int position,
                                 const std::function<void(ItemSlotScript&)>& setKind)
{
    while (created <= position) {
        UiNode& slot = itemslot::MakeItemSlotView(container, created);
        slot.SetLocalScale({1.0f, 1.0f});
        auto& script = slot.Add<ItemSlotScript>();
        script.manager = &m;
        script.generator = m.generator;
        script.itemImageToMove = m.ItemMover;
        // Fixed for the slot's lifetime: the slot at position n stands for entry n of its list,
        // and a changed list is shown by refilling slots, not by moving them.
        script.indexInTheInventory = created;
        setKind(script);
        // New slots start hidden, including the ones made on the way to the requested position. A
        // reused slot keeps whatever state it had, so the caller decides what is shown.
        slot.SetActive(false);
        ++created;
    }
    return *container.Child(position);
}


UiNode& GameManager::InventorySlotAt(int position)
{
    return itemslot::PooledItemSlot(*this, *InventoryContent, currentSlotsCreated, position,
                          [](ItemSlotScript& s) { s.isInventoryItem = true; });
}

// Each side pairs its own container, counter and kind flag. Sharing a counter would make one grid
// skip slots that the other had already made. The destiny side is list B, the selected side list
// A.
UiNode& GameManager::SplitJoinSlotAt(bool destinySide, int position)
{
    if (destinySide)
        return itemslot::PooledItemSlot(*this, *SplitJoinItemsInCharacterDestiny, currentSlotsCreatedSplitJoin2, position,
                              [](ItemSlotScript& s) { s.isSplitJoinInventory_B_item = true; });
    return itemslot::PooledItemSlot(*this, *SplitJoinItemsInCharacterSelected, currentSlotsCreatedSplitJoin, position,
                          [](ItemSlotScript& s) { s.isSplitJoinInventory_A_item = true; });
}

// Works like the item slots, but a separate vector for each side holds the nodes, so its size
// serves as the counter. Position must not be negative.
UiNode& GameManager::SplitJoinPortraitAt(bool destinySide, int position)
{
    std::vector<UiNode*>& pool = splitJoinPortraits[destinySide ? 1 : 0];
    UiNode& list = destinySide ? *SplitJoinListOfCharactersDestiny : *SplitJoinListOfCharactersSelected;
    while (static_cast<int>(pool.size()) <= position) {
        const int index = static_cast<int>(pool.size());
        UiNode& slot = list.AddChild("portrait" + std::to_string(index));
        slot.sizeDelta = {kPortraitSize, kPortraitSize};
        hud::AddPanelLook(slot, {0.18f, 0.18f, 0.16f, 1.0f}).outlineThickness = 1.0f;
        hud::AddPicture(hud::AddFill(slot, "portrait", 2.0f), kNoSprite, Color::White());
        // The handler is attached here because portraits don't exist yet when WireItemPanelButtons
        // runs. Side and index are captured by value, so each portrait keeps reporting its own
        // position as the pool grows.
        slot.Add<UiButton>().onClick = [this, destinySide, index](PointerButton) {
            if (destinySide)
                OnPressCharacterFromDestinyOnSplitJoin(index);
            else
                OnPressCharacterFromSelectedOnSplitJoin(index);
        };
        slot.Add<OnlyButton>();
        slot.SetActive(false);
        pool.push_back(&slot);
    }
    return *pool[static_cast<std::size_t>(position)];
}
