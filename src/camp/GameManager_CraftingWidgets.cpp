// GameManager: the widgets of the workshop, lab and storage pages
//   BuildWorkshopPage     tab buttons with markers, notice, the left list, the queue
//   BuildLabPage          notice, products, queue
//   BuildStorageTabPage   four store counters with hand-over buttons, the two slot grids,
//                         fill label, scrap mode and its marker, the camp name, the question
//   BindWorkshopPage / BindLabPage / BindStorageTabPage   state onto widgets, rows pooled
//
// Layout (canvas units): each page fills the parent it is given; lists are masked scroll
// views whose rows are 66 units high.
#include "startup/GameManager.h"

#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "interface/HudNodes.h"
#include "interface/ItemSlotScript.h"
#include "interface/ItemSlotView.h"
#include "interface/OnlyButton.h"
#include "platform/UiButton.h"
#include "platform/UiDropdown.h"
#include "platform/UiInputField.h"
#include "platform/UiImage.h"
#include "platform/UiLayoutGroup.h"
#include "platform/UiNode.h"
#include "platform/UiRectMask.h"
#include "platform/UiScrollView.h"
#include "platform/UiText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The text lines sit at 4 to 26 (name), 24 to 44 (info) and 44 to 64 (price) from the top, so a
// lower row would push the price into the info line.
constexpr float kRowHeight = 66.0f;
constexpr float kModButton = 30.0f;
// Index r means the same resource in PriceText, in the storage counters and in the number handed
// to PressSendResourceToInventory, so the order must hold.
constexpr const char* kResourceKeys[] = {"wood", "materials", "tools", "xmaterials"};

UiNode& AddButton(UiNode& parent, const char* name, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size)
{
    UiNode& button = hud::AddBox(parent, name, anchor, pivot, position, size);
    hud::AddPanelLook(button, hud::kButtonColor);
    button.Add<UiButton>();
    button.Add<OnlyButton>();
    return button;
}

// Assigning replaces an earlier handler; a null node or one without a UiButton is passed over.
void OnClick(UiNode* node, std::function<void()> action)
{
    if (auto* button = node ? node->Get<UiButton>() : nullptr)
        button->onClick = [action = std::move(action)](PointerButton) { action(); };
}

// A masked scroll view whose content stacks its children (rows or slots).
UiNode& AddScrollList(UiNode& parent, const char* name, Vec2 anchorMin, Vec2 anchorMax, bool grid)
{
    // Returns the innermost node, where rows and slots are added. Callers reach the view again
    // with two Parent() steps, so another layer between view and content would make them stop at
    // the wrong node.
    UiNode& view = parent.AddChild(name);
    view.SetAnchors(anchorMin, anchorMax);
    view.pivot = {0.5f, 0.5f};
    // On stretched anchors sizeDelta adds to the size: -12 with a centred pivot leaves 6 units
    // free on each side.
    view.sizeDelta = {-12.0f, -12.0f};
    hud::AddPanelLook(view, {0.0f, 0.0f, 0.0f, 0.35f}).outlineThickness = 1.0f;
    auto& scroll = view.Add<UiScrollView>();
    UiNode& viewport = hud::AddFill(view, "viewport", 2.0f);
    viewport.Add<UiRectMask>();
    UiNode& content = viewport.AddChild("content");
    // Pinned to the top edge, so a growing list extends downwards.
    content.SetAnchors({0, 1}, {1, 1});
    content.pivot = {0, 1};
    content.sizeDelta = {0, 0};
    if (grid) {
        auto& layout = content.Add<UiLayoutGroup>(UiLayoutGroup::Kind::grid);
        layout.cellSize = {itemslot::kSize, itemslot::kSize};
        layout.spacing = {6.0f, 6.0f};
        layout.constraintCount = 6;
        layout.SetPadding(4.0f);
    } else {
        auto& layout = content.Add<UiLayoutGroup>(UiLayoutGroup::Kind::vertical);
        layout.spacing = {0.0f, 4.0f};
        layout.SetPadding(4.0f);
    }
    // The content has no height of its own; the fitter takes it from the children, which gives the
    // view something to scroll.
    content.Add<UiSizeFitter>(false, true);
    scroll.viewport = &viewport;
    scroll.content = &content;
    return content;
}

// Six digits for a rich-text colour tag, without alpha. The clamp keeps each channel to two
// digits, so the text and its terminator fit in 8. {1, 0.5, 0} gives 255, 127.5 rounded to 128,
// and 0: "ff8000".
std::string Hex(Color c)
{
    char buffer[8];
    const auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    std::snprintf(buffer, sizeof buffer, "%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return buffer;
}

// Joins the shown resource lines, or returns an empty string when none is shown. Only a red amount
// is wrapped in the colour tag; the resource name before it keeps the normal colour.
std::string PriceText(const GameManager& m, const PriceBoxState& price)
{
    std::string text;
    for (std::size_t r = 0; r < 4; ++r) {
        if (!price.lineShown[r]) continue;
        // Tests the text and not r, because the first resources may be hidden and the line must
        // not begin with a gap.
        if (!text.empty()) text += "   ";
        text += m.Localized(kResourceKeys[r]) + " ";
        text += price.red[r] ? "<color=#ff0000>" + price.amountText[r] + "</color>" : price.amountText[r];
    }
    return text;
}

// Filled by position in CraftRow, QueueRow and BindWorkshopPage, so reordering the fields breaks
// those initialisers. Fields left off the end keep their defaults: without an owner the sprite is
// kNoSprite, and BindRow hides the picture.
struct RowLook {
    SpriteId icon = kNoSprite;
    std::string name, info, price;
    bool buttonShown = false, interactable = false;
    Color buttonColor = Color::White();
    std::string buttonLabel;
    SpriteId owner = kNoSprite;          // portrait, bag or crate of a repair or mod row
};

// The child names are a contract with BindRow, which follows FindChild's result without a null
// test; rename a child in both places.
UiNode& MakeRow(UiNode& content, std::size_t k)
{
    UiNode& row = content.AddChild("row" + std::to_string(k));
    row.sizeDelta = {0.0f, kRowHeight};
    row.SetAnchors({0, 1}, {1, 1});
    hud::AddPanelLook(row, hud::kButtonColor).outlineThickness = 1.0f;
    UiNode& icon = hud::AddBox(row, "icon", {0, 0.5f}, {0, 0.5f}, {8.0f, 0.0f}, {52.0f, 52.0f});
    hud::AddPicture(icon, kNoSprite);
    UiNode& name = hud::AddBox(row, "name", {0, 1}, {0, 1}, {68.0f, -4.0f}, {300.0f, 22.0f});
    hud::AddText(name, "", 15.0f, hud::kCaptionColor, UiAlign::middleLeft);
    // Descriptions can run long: the line is clipped before the owner and the button.
    UiNode& info = hud::AddBox(row, "info", {0, 1}, {0, 1}, {68.0f, -24.0f}, {330.0f, 20.0f});
    info.Add<UiRectMask>();
    hud::AddLabel(info, "text", "", 13.0f, hud::kTextGrey, UiAlign::middleLeft);
    UiNode& price = hud::AddBox(row, "price", {0, 0}, {0, 0}, {68.0f, 2.0f}, {320.0f, 20.0f});
    hud::AddText(price, "", 13.0f, hud::kCaptionColor, UiAlign::middleLeft);
    // Clears the button: that one spans 104 to 8 units from the right edge, this picture 156 to
    // 112, which leaves a gap of 8.
    UiNode& owner = hud::AddBox(row, "owner", {1, 0.5f}, {1, 0.5f}, {-112.0f, 0.0f}, {44.0f, 44.0f});
    hud::AddPicture(owner, kNoSprite);
    UiNode& button = AddButton(row, "button", {1, 0.5f}, {1, 0.5f}, {-8.0f, 0.0f}, {96.0f, 30.0f});
    hud::AddLabel(button, "label", "", 14.0f, Color::Black(), UiAlign::middleCenter);
    // Shares the button's spot at the right edge and grows to the left. Upgrade rows show this box
    // with the button off, craft and repair rows the reverse.
    UiNode& mods = hud::AddBox(row, "mods", {1, 0.5f}, {1, 0.5f}, {-8.0f, 0.0f}, {kModKinds * (kModButton + 4.0f), kModButton});
    // Binding and wiring reach these buttons as Child(m), so nothing else may be added to the box
    // before them.
    for (int m = 0; m < kModKinds; ++m) {
        UiNode& b = AddButton(mods, ("mod" + std::to_string(m)).c_str(), {0, 0.5f}, {0, 0.5f},
                              {m * (kModButton + 4.0f), 0.0f}, {kModButton, kModButton});
        UiNode& pic = hud::AddFill(b, "icon", 2.0f);
        hud::AddPicture(pic, kNoSprite);
        UiNode& fitted = hud::AddBox(b, "fitted", {1, 1}, {1, 1}, {4.0f, 4.0f}, {16.0f, 16.0f});
        hud::AddPicture(fitted, kNoSprite);
    }
    return row;
}

// Row k, made (and wired once by `wire`) when the list has none yet. Buttons are wired
// only here: a handler replaced while it runs (a press refreshes the list) would free
// itself mid-call.
template <typename Wire>
UiNode& RowAt(CraftingListWidgets& list, std::size_t k, Wire wire)
{
    // Fills up to k, so the pool has no gaps: with one row present, k = 2 makes rows 1 and 2. The
    // list keeps plain pointers to nodes under content; unused rows are hidden and not destroyed,
    // so the pointers stay valid.
    while (list.rows.size() <= k) {
        UiNode& row = MakeRow(*list.content, list.rows.size());
        // Runs before push_back, while rows.size() still equals the new row's index. Handlers
        // capture that number, so with the two lines swapped each press would act on the next
        // entry.
        wire(row, list.rows.size());
        list.rows.push_back(&row);
    }
    return *list.rows[k];
}

void NoWiring(UiNode&, std::size_t) {}

// Writes empty values as well as filled ones, since a pooled row still carries what the previous
// tab put there. A new field of RowLook needs the same treatment.
void BindRow(UiNode& row, const RowLook& look)
{
    row.SetActive(true);
    row.FindChild("icon")->Get<UiImage>()->sprite = look.icon;
    row.FindChild("name")->Get<UiText>()->text = look.name;
    row.FindChild("info")->FindChild("text")->Get<UiText>()->text = look.info;
    row.FindChild("price")->Get<UiText>()->text = look.price;
    UiNode& button = *row.FindChild("button");
    button.SetActive(look.buttonShown);
    button.Get<UiButton>()->interactable = look.interactable;
    button.Get<UiImage>()->color = look.buttonColor;
    button.FindChild("label")->Get<UiText>()->text = look.buttonLabel;
    // Off by default, so rows reused from the upgrades tab lose their mod buttons. The upgrades
    // branch has to turn the box on after its call of BindRow.
    row.FindChild("mods")->SetActive(false);
    UiNode& owner = *row.FindChild("owner");
    owner.SetActive(look.owner != kNoSprite);
    owner.Get<UiImage>()->sprite = look.owner;
}

// `from` is the number of rows just bound. With 5 rows pooled and 3 in use, rows 3 and 4 are
// hidden and wait for reuse.
void HideRowsFrom(CraftingListWidgets& list, std::size_t from)
{
    for (std::size_t k = from; k < list.rows.size(); ++k) list.rows[k]->SetActive(false);
}

RowLook CraftRow(const GameManager& m, const CraftEntryState& e)
{
    return {e.icon, e.name, e.attackShown ? e.attackText : e.descText, PriceText(m, e.price), true, e.craftInteractable,
            e.craftButtonColor, m.Localized("workshopCraftButton")};
}

RowLook QueueRow(const QueueRowState& q)
{
    // The progress goes into the price line, which has room for a single line of text, so line
    // breaks become spaces. A 3 and a 10 on two lines, with turns "2" shown, end as "3 10   2".
    std::string progress = q.progressText;
    for (char& c : progress)
        if (c == '\n') c = ' ';
    std::string info = q.attackBoxShown ? q.attackText : q.descShown ? q.descText : std::string();
    // An explicit {} passes an empty Color and not the White default of RowLook; with the button
    // hidden this has no visible effect.
    return {q.icon, q.name, info, progress + (q.turnsShown ? "   " + q.turnsText : std::string()), false, false, {}, {}};
}

}  // namespace

// --- Building --------------------------------------------------------------------------

void GameManager::BuildWorkshopPage(UiNode& parent)
{
    CraftingWidgets& w = craftingWidgets;
    w.workshop = &hud::AddFill(parent, "WorkshopPage");
    // The position in this list is the number PressWorkshopType receives and the index of the
    // tab's marker in the state.
    constexpr const char* kTabKeys[] = {"workshopTabRepair", "workshopTabManufacture", "workshopTabUpgrades"};
    for (int t = 0; t < 3; ++t) {
        UiNode& tab = AddButton(*w.workshop, kTabKeys[t], {0, 1}, {0, 1}, {8.0f + t * 190.0f, -6.0f}, {180.0f, 32.0f});
        hud::AddLabel(tab, "label", Localized(kTabKeys[t]), 15.0f, hud::kCaptionColor, UiAlign::middleCenter);
        UiNode& marker = hud::AddFill(tab, "selected", -2.0f);
        // The picture is clear and just its outline draws, so the tab's label stays readable.
        auto& line = hud::AddPicture(marker, kNoSprite, Color::Clear());
        line.outlineThickness = 2.5f;
        line.outlineColor = hud::kHighlightColor;
        marker.SetActive(false);
        w.tabButtons[static_cast<std::size_t>(t)] = &tab;
        w.tabMarkers[static_cast<std::size_t>(t)] = &marker;
        OnClick(&tab, [this, t] { PressWorkshopType(t); });
    }
    UiNode& body = w.workshop->AddChild("body");
    body.SetAnchors({0, 0}, {1, 1});
    // The tabs end 38 units below the top (6 + 32); taking 44 off the body, with its pivot at the
    // bottom, leaves 6 between them.
    body.sizeDelta = {0.0f, -44.0f};
    body.pivot = {0.5f, 0.0f};
    body.SetAnchoredPosition({0.0f, 0.0f});
    w.workshopList.content = &AddScrollList(body, "list", {0, 0}, {0.6f, 1}, false);
    w.workshopLeft = w.workshopList.content->Parent()->Parent();
    w.workshopQueue.content = &AddScrollList(body, "queue", {0.6f, 0}, {1, 1}, false);
    w.workshopRight = w.workshopQueue.content->Parent()->Parent();
    // A child of the body and not of the list, since BindWorkshopPage hides the list while a
    // notice shows.
    UiNode& notice = hud::AddBox(body, "notice", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {520.0f, 80.0f});
    w.workshopNotice = &hud::AddText(notice, "", 16.0f, hud::kCaptionColor, UiAlign::middleCenter);
    w.workshopNotice->wrap = true;
    BindWorkshopPage();
}

void GameManager::BuildLabPage(UiNode& parent)
{
    CraftingWidgets& w = craftingWidgets;
    w.lab = &hud::AddFill(parent, "LabPage");
    w.labList.content = &AddScrollList(*w.lab, "list", {0, 0}, {0.6f, 1}, false);
    w.labLeft = w.labList.content->Parent()->Parent();
    w.labQueue.content = &AddScrollList(*w.lab, "queue", {0.6f, 0}, {1, 1}, false);
    UiNode& notice = hud::AddBox(*w.lab, "notice", {0.3f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {360.0f, 80.0f});
    w.labNoticeBox = &notice;
    w.labNotice = &hud::AddText(notice, Localized("labNoSchematics"), 16.0f, hud::kCaptionColor, UiAlign::middleCenter);
    w.labNotice->wrap = true;
    BindLabPage();
}

void GameManager::BuildStorageTabPage(UiNode& parent)
{
    CraftingWidgets& w = craftingWidgets;
    w.storage = &hud::AddFill(parent, "StoragePage");
    for (int r = 0; r < 4; ++r) {
        UiNode& counter = hud::AddBox(*w.storage, kResourceKeys[r], {0, 1}, {0, 1}, {8.0f + r * 205.0f, -6.0f}, {198.0f, 30.0f});
        hud::AddPanelLook(counter, hud::kButtonColor);
        // The amount ends at 168 and the send button starts at 169 (198 - 3 - 26), so a wider
        // amount would run into the button.
        UiNode& amount = hud::AddBox(counter, "amount", {0, 0.5f}, {0, 0.5f}, {8.0f, 0.0f}, {160.0f, 26.0f});
        w.storeTexts[static_cast<std::size_t>(r)] = &hud::AddText(amount, "", 14.0f, hud::kCaptionColor, UiAlign::middleLeft);
        UiNode& send = AddButton(counter, "send", {1, 0.5f}, {1, 0.5f}, {-3.0f, 0.0f}, {26.0f, 24.0f});
        hud::AddLabel(send, "glyph", "+", 16.0f, hud::kHighlightColor, UiAlign::middleCenter);
        w.sendButtons[static_cast<std::size_t>(r)] = &send;
        OnClick(&send, [this, r] { PressSendResourceToInventory(r); });
    }
    UiNode& halves = w.storage->AddChild("halves");
    halves.SetAnchors({0, 0}, {1, 1});
    halves.pivot = {0.5f, 0.0f};
    // Of the 110 units taken, 44 stay below for the name, sort lists and scrap button, and 66
    // above for the counters and titles, which end at 62.
    halves.sizeDelta = {0.0f, -110.0f};
    halves.SetAnchoredPosition({0.0f, 44.0f});
    w.groupSlots = &AddScrollList(halves, "group", {0, 0}, {0.5f, 1}, true);
    w.storageSlots = &AddScrollList(halves, "storage", {0.5f, 0}, {1, 1}, true);
    UiNode& groupTitle = hud::AddBox(*w.storage, "groupTitle", {0, 1}, {0, 1}, {8.0f, -40.0f}, {300.0f, 22.0f});
    hud::AddText(groupTitle, Localized("storageGroupItems"), 14.0f, hud::kTextGrey, UiAlign::middleLeft);
    UiNode& fill = hud::AddBox(*w.storage, "fill", {0.5f, 1}, {1, 1}, {-12.0f, -40.0f}, {120.0f, 22.0f});
    w.fillLabel = &hud::AddText(fill, "", 14.0f, hud::kHighlightColor, UiAlign::middleRight);
    UiNode& campTitle = hud::AddBox(*w.storage, "campTitle", {0.5f, 1}, {0, 1}, {12.0f, -40.0f}, {300.0f, 22.0f});
    hud::AddText(campTitle, Localized("storageCampItems"), 14.0f, hud::kTextGrey, UiAlign::middleLeft);

    UiNode& scrap = AddButton(*w.storage, "scrapMode", {1, 0}, {1, 0}, {-8.0f, 6.0f}, {170.0f, 32.0f});
    hud::AddLabel(scrap, "label", Localized("storageScrapMode"), 14.0f, hud::kCaptionColor, UiAlign::middleCenter);
    UiNode& markerBox = hud::AddBox(scrap, "marker", {0, 0.5f}, {0, 0.5f}, {4.0f, 0.0f}, {26.0f, 26.0f});
    hud::AddPicture(markerBox, scrapModeMarkerSprite);
    w.scrapMarker = &markerBox;
    OnClick(&scrap, [this] {
        PressScrapMode();
        BindStorageTabPage();
    });
    UiNode& name = hud::AddBox(*w.storage, "campName", {0, 0}, {0, 0}, {8.0f, 6.0f}, {250.0f, 32.0f});
    hud::AddPanelLook(name, {0.0f, 0.0f, 0.0f, 0.5f});
    w.campName = &hud::AddLabel(name, "text", "", 15.0f, hud::kCaptionColor, UiAlign::middleLeft);
    // The player types this name, so markup in it has to appear as plain characters.
    w.campName->richText = false;
    auto& field = name.Add<UiInputField>();
    field.textComponent = w.campName;
    field.characterLimit = 32;
    field.onBeginEdit = [this] { IsBeenEditing(); };
    field.onEndEdit = [this](const std::string& typed) { RenameEncampment(typed); };
    w.campNameField = &field;

    // The two sort lists, under their halves.
    constexpr const char* kSortKeys[] = {"sortMelee", "sortFirearms", "sortArmor", "sortHelmets",
                                         "sortConsumables", "sortFood", "sortResources", "sortJunk"};
    // The index of the chosen option is the order number passed to both sorting methods, so these
    // keys must stay in the sequence they expect.
    std::vector<std::string> orders;
    for (const char* key : kSortKeys) orders.push_back(Localized(key));
    // The handler is attached by the caller after the options and first value are in place, so
    // building the list sorts nothing.
    const auto addSort = [&](const char* nodeName, Vec2 anchor, Vec2 pivot, Vec2 position) -> UiDropdown& {
        UiNode& box = hud::AddBox(*w.storage, nodeName, anchor, pivot, position, {200.0f, 32.0f});
        hud::AddPanelLook(box, hud::kButtonColor);
        UiText& caption = hud::AddLabel(box, "caption", "", 14.0f, hud::kCaptionColor, UiAlign::middleCenter);
        auto& dropdown = box.Add<UiDropdown>();
        dropdown.captionText = &caption;
        dropdown.fontSize = 14.0f;
        dropdown.itemHeight = 26.0f;
        dropdown.SetOptions(orders);
        dropdown.SetValueWithoutNotify(0);
        dropdown.RefreshShownValue();
        return dropdown;
    };
    addSort("EncampmentManagerStorageGroupInventoryDropdown", {0.5f, 0}, {1, 0}, {-12.0f, 6.0f}).onValueChanged =
        [this](int order) { ChangeValueOfSortingStorageGroupItems(order); };
    // Right edge at -186: the scrap button reaches from -178 to -8, which leaves 8 units between.
    addSort("EncampmentManagerStorageInventoryDropdown", {1, 0}, {1, 0}, {-186.0f, 6.0f}).onValueChanged =
        [this](int order) { ChangeValueOfSortingStorageItems(order); };

    w.question = &hud::AddBox(*w.storage, "ScrapQuestion", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {360.0f, 120.0f});
    hud::AddPanelLook(*w.question, {0.08f, 0.07f, 0.05f, 0.97f}).outlineColor = hud::kWarningRed;
    UiNode& q = hud::AddBox(*w.question, "question", {0.5f, 1}, {0.5f, 1}, {0, -10.0f}, {330.0f, 50.0f});
    hud::AddText(q, Localized("storageScrapQuestion"), 15.0f, hud::kCaptionColor, UiAlign::middleCenter);
    UiNode& yes = AddButton(*w.question, "yes", {0.5f, 0}, {1, 0}, {-8.0f, 12.0f}, {120.0f, 32.0f});
    hud::AddLabel(yes, "label", Localized("storageScrapYes"), 15.0f, hud::kCaptionColor, UiAlign::middleCenter);
    UiNode& no = AddButton(*w.question, "no", {0.5f, 0}, {0, 0}, {8.0f, 12.0f}, {120.0f, 32.0f});
    hud::AddLabel(no, "label", Localized("storageScrapNo"), 15.0f, hud::kCaptionColor, UiAlign::middleCenter);
    // The answer is handled first and the page bound afterwards, so that the question's node
    // follows the new scrapConfirmationShown.
    OnClick(&yes, [this] {
        PressConfirmScrapYes();
        BindStorageTabPage();
    });
    OnClick(&no, [this] {
        PressConfirmScrapNo();
        BindStorageTabPage();
    });
    BindStorageTabPage();
}

// --- Binding ---------------------------------------------------------------------------

void GameManager::BindWorkshopPage()
{
    CraftingWidgets& w = craftingWidgets;
    // A refresh may come before the page is built; BuildWorkshopPage binds once itself.
    if (!w.workshop) return;
    const WorkshopState& s = workshopState;
    // A list row's button crafts or repairs by the tab shown; mod button m fits mod m.
    const auto wireWorkshopRow = [this](UiNode& row, std::size_t k) {
        // The row's index is kept, not its entry, because the entries can change after wiring.
        // Rows are shared by the tabs, so the press asks which tab shows now; the size tests
        // refuse a row whose entry is gone, such as row 4 after the list shrank to 3.
        OnClick(row.FindChild("button"), [this, k] {
            if (workshopState.manufactureShown && k < workshopCraftEntries.size() && k < workshopState.products.size())
                workshopCraftEntries[k].PressCraftButton();
            else if (workshopState.repairShown && k < repairEntries.size() && k < workshopState.repairs.size())
                repairEntries[k].PressRepairButton();
        });
        UiNode& mods = *row.FindChild("mods");
        for (int m = 0; m < kModKinds; ++m)
            OnClick(mods.Child(m), [this, k, m] {
                if (workshopState.upgradesShown && k < modEntries.size() && k < workshopState.mods.size())
                    modEntries[k].PressModItem(m);
            });
    };
    for (std::size_t t = 0; t < 3; ++t) w.tabMarkers[t]->SetActive(s.tabMarkers[t]);
    std::size_t n = 0;
    // Stays false on the repair and upgrades tabs, which hides the queue's half there.
    bool queueShown = false;
    std::string notice;
    if (s.manufactureShown) {
        for (std::size_t k = 0; k < s.products.size(); ++k) BindRow(RowAt(w.workshopList, n++, wireWorkshopRow), CraftRow(*this, s.products[k]));
        queueShown = s.queuePartShown;
        if (s.noSchematicsShown) notice = Localized("workshopNoSchematics");
    } else if (s.repairShown) {
        for (std::size_t k = 0; k < s.repairs.size(); ++k) {
            const RepairEntryState& e = s.repairs[k];
            UiNode& row = RowAt(w.workshopList, n++, wireWorkshopRow);
            const std::string info = "<color=#" + Hex(e.conditionColor) + ">" + e.conditionText + "</color>   " + e.owner.text;
            BindRow(row, {e.icon, Localized(Item(e.itemID).name), info, PriceText(*this, e.price), true, e.repairInteractable,
                          e.repairButtonColor, Localized("workshopRepairButton"), e.owner.picture});
        }
    } else if (s.upgradesShown) {
        for (std::size_t k = 0; k < s.mods.size(); ++k) {
            const ModEntryState& e = s.mods[k];
            UiNode& row = RowAt(w.workshopList, n++, wireWorkshopRow);
            const std::string info = "<color=#" + Hex(e.conditionColor) + ">" + e.conditionText + "</color>   " + e.owner.text;
            // No button and no owner picture: the mod buttons use that side of the row, and the
            // owner appears in the info text. The price line carries the notice that no mod fits.
            BindRow(row, {e.icon, e.name, info, e.noticeShown ? Localized("workshopNoModFits") : std::string(), false, false,
                          {}, {}, kNoSprite});
            UiNode& mods = *row.FindChild("mods");
            mods.SetActive(e.modBoxShown);
            for (int m = 0; m < kModKinds; ++m) {
                const auto mi = static_cast<std::size_t>(m);
                UiNode& b = *mods.Child(m);
                b.SetActive(e.buttonShown[mi]);
                b.Get<UiButton>()->interactable = e.buttonInteractable[mi];
                b.Get<UiImage>()->color = e.buttonInteractable[mi] ? Color::White() : Color{0.5f, 0.5f, 0.5f, 1.0f};
                // Mod m is item kFirstModItemId + m, so the mod items need consecutive ids in
                // button order.
                b.FindChild("icon")->Get<UiImage>()->sprite = ItemIconOf(kFirstModItemId + m);
                UiNode& fitted = *b.FindChild("fitted");
                fitted.SetActive(e.fittedMarkShown[mi]);
                fitted.Get<UiImage>()->sprite = fittedModSprite;
            }
        }
        if (s.modsNotFoundShown) notice = Localized("workshopNothingToMod");
    }
    HideRowsFrom(w.workshopList, n);
    std::size_t q = 0;
    if (queueShown)
        for (const QueueRowState& row : s.queue) BindRow(RowAt(w.workshopQueue, q++, NoWiring), QueueRow(row));
    HideRowsFrom(w.workshopQueue, q);
    w.workshopRight->SetActive(queueShown);
    // An empty notice means the list shows; any other text takes its place.
    w.workshopLeft->SetActive(notice.empty());
    w.workshopNotice->text = notice;
}

void GameManager::BindLabPage()
{
    CraftingWidgets& w = craftingWidgets;
    if (!w.lab) return;
    const LabState& s = labState;
    std::size_t n = 0;
    const auto wireLabRow = [this](UiNode& row, std::size_t k) {
        // Same rule as in the workshop: test the index at the press, because the products may have
        // changed since the row was wired.
        OnClick(row.FindChild("button"), [this, k] {
            if (k < labCraftEntries.size() && k < labState.products.size()) labCraftEntries[k].PressCraftButton();
        });
    };
    for (std::size_t k = 0; k < s.products.size(); ++k) BindRow(RowAt(w.labList, n++, wireLabRow), CraftRow(*this, s.products[k]));
    HideRowsFrom(w.labList, n);
    std::size_t q = 0;
    for (const QueueRowState& row : s.queue) BindRow(RowAt(w.labQueue, q++, NoWiring), QueueRow(row));
    HideRowsFrom(w.labQueue, q);
    w.labLeft->SetActive(s.craftPartShown);
    w.labNotice->text = Localized("labNoSchematics");
    w.labNoticeBox->SetActive(s.noSchematicsShown);
}

void GameManager::BindStorageTabPage()
{
    CraftingWidgets& w = craftingWidgets;
    if (!w.storage) return;
    const StorageTabState& s = storageTabState;
    for (std::size_t r = 0; r < 4; ++r) {
        w.storeTexts[r]->text = Localized(kResourceKeys[r]) + " " + s.stores[r];
        w.sendButtons[r]->SetActive(s.sendButtonsShown);
    }
    w.fillLabel->text = s.fillLabel;
    // Off is a quarter of the opacity, not a hidden marker.
    w.scrapMarker->Get<UiImage>()->color = s.scrapModeMarkerShown ? Color::White() : Color{1, 1, 1, 0.25f};
    // A bind during typing would overwrite the half-typed name; setting the text without notifying
    // keeps the bind from passing as an edit.
    if (!w.campNameField->IsEditing()) w.campNameField->SetTextWithoutNotify(s.campName);
    w.question->SetActive(s.scrapConfirmationShown);

    CharacterObject* group = SelectedPlayerGroup();
    for (std::size_t i = 0; i < s.groupSlots.size(); ++i) {
        UiNode& slot = itemslot::PooledItemSlot(*this, *w.groupSlots, currentSlotsCreateOnSurvivorsStorageItems, static_cast<int>(i),
                                     [](ItemSlotScript& sc) { sc.isCampGroupInventoryItem = true; });
        slot.SetActive(true);
        slot.Get<ItemSlotScript>()->indexInTheInventory = s.groupSlots[i].indexInTheInventory;
        // Slots may outnumber the items: with 6 slots and 4 items, slots 4 and 5 get null.
        const Item* item = group && i < group->inventory.size() ? &group->inventory[i] : nullptr;
        SetCorrectItemImageAccordingToItem(slot, item);
        slot.Child(itemslot::kOverCapacityMark)->SetActive(s.groupSlots[i].overCapacityMarkShown);
        slot.Child(itemslot::kStorageCount)->SetActive(false);
    }
    // Runs over the child count, so slots left from a larger group are hidden as well.
    for (int i = static_cast<int>(s.groupSlots.size()); i < w.groupSlots->ChildCount(); ++i) w.groupSlots->Child(i)->SetActive(false);

    const std::vector<Item>* storage = auxCurrentLocation ? &auxCurrentLocation->inventory : nullptr;
    for (std::size_t k = 0; k < s.storageSlots.size(); ++k) {
        const StorageSlotState& st = s.storageSlots[k];
        UiNode& slot = itemslot::PooledItemSlot(*this, *w.storageSlots, currentSlotsCreateOnStorageItems, static_cast<int>(k),
                                     [](ItemSlotScript& sc) { sc.isCampStorageInventoryItem = true; });
        slot.SetActive(true);
        slot.Get<ItemSlotScript>()->indexInTheInventory = st.indexInTheInventory;
        // Slot k shows the item the state names, which need not be item k; an index past the end
        // of the storage gives null.
        const Item* item = storage && st.indexInTheInventory < static_cast<int>(storage->size())
                               ? &(*storage)[static_cast<std::size_t>(st.indexInTheInventory)]
                               : nullptr;
        SetCorrectItemImageAccordingToItem(slot, item);
        // Pooled slots carry both marks: here the capacity mark stays off, in the group's grid the
        // count.
        slot.Child(itemslot::kOverCapacityMark)->SetActive(false);
        UiNode& count = *slot.Child(itemslot::kStorageCount);
        count.SetActive(st.countShown);
        if (auto* text = count.Get<UiText>()) text->text = st.countText;
    }
    for (int k = static_cast<int>(s.storageSlots.size()); k < w.storageSlots->ChildCount(); ++k)
        w.storageSlots->Child(k)->SetActive(false);
}
