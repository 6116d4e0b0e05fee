// GameManager: the garage page's widgets.
//   BuildGaragePage   the page under the manager's page area: notice, car card, repair,
//                     upgrade rows, scrap button and scrap question
//   BindGaragePage    copies garagePage (GameManager_Garage.cpp) onto them
//
// Layout (canvas units, the page 600 x 380): the car card on the left; repair, the three
// upgrades and the scrap button on the right; the scrap question over the middle.
#include "startup/GameManager.h"

#include "interface/HudNodes.h"
#include "interface/OnlyButton.h"
#include "platform/UiButton.h"
#include "platform/UiImage.h"
#include "platform/UiNode.h"
#include "platform/UiText.h"

#include <string>

namespace {

// Builds the garage page's node tree once, then refills it from a state struct as often as needed.
// BuildGaragePage creates panels, texts and buttons through the small helpers here, stores the
// root in garagePageRoot and finishes with a first bind. BindGaragePage walks the same tree by
// child index and writes texts, colours, sprites and visibility from garagePage. The two meet in
// the child enums, so the order in which nodes are added is a contract: adding, moving or dropping
// a child means changing the matching enum too. Button presses go back to the manager's Press and
// scrap methods and change nothing on the page here.
constexpr Vec2 kPageSize{600.0f, 380.0f};
constexpr Color kValueColor = hud::kHighlightColor;
// The page and its question cover the map and the display under them.
constexpr Color kOpaquePanel{0.05f, 0.06f, 0.05f, 0.97f};

// Children of the page.
enum PageChild : int { kNotice = 0, kCarArea = 1 };
// Children of the car area.
enum AreaChild : int { kCard = 0, kRepair, kUpgrades, kScrapButton, kScrapQuestion };
// Children of the card.
enum CardChild : int { kCardName = 0, kCardPicture, kCardCondition, kCardFuel, kCardSeats, kCardRam, kCardRefuel, kCardBattery };
// Children of the repair block: caption, three cost rows, the button.
enum RepairChild : int { kRepairCaption = 0, kRepairCost0, kRepairButton = 4 };
// Children of an upgrade row.
enum UpgradeChild : int { kUpgradeIcon = 0, kUpgradeName, kUpgradeMaterials, kUpgradeTools, kUpgradeButton, kUpgradeFitted };
// Children of the scrap question: text, three yields, accept, cancel.
enum QuestionChild : int { kQuestionText = 0, kYield0, kAccept = 4, kCancel };

// Positions count from the parent's top-left corner, x to the right and y negative downwards. The
// car card at {12, -12} with a height of 356 therefore ends at -368, inside the page's 380.
UiNode& Box(UiNode& parent, const char* name, Vec2 position, Vec2 size)
{
    return hud::AddBox(parent, name, {0, 1}, {0, 1}, position, size);
}

// The text sits on the new box itself, so SetText and SetColor work on that node directly. For
// rows made by Line they need child 1 instead.
UiText& Text(UiNode& parent, const char* name, Vec2 position, Vec2 size, std::string text, float fontSize, Color color,
             UiAlign align = UiAlign::middleLeft)
{
    return hud::AddText(Box(parent, name, position, size), std::move(text), fontSize, color, align);
}

// A caption on the left, a value on the right.
UiNode& Line(UiNode& parent, const char* name, float top, std::string caption, float width = 220.0f)
{
    UiNode& line = Box(parent, name, {10.0f, top}, {width, 20.0f});
    // The caption has to be added before the value, because SetValue writes to child 1.
    hud::AddLabel(line, "caption", std::move(caption), 14.0f, hud::kTextGrey, UiAlign::middleLeft);
    hud::AddLabel(line, "value", "", 14.0f, kValueColor, UiAlign::middleRight);
    return line;
}

// A button: 0 icon, 1 text.
UiNode& Button(UiNode& parent, const char* name, Vec2 position, Vec2 size, SpriteId icon, std::string label,
               std::function<void()> action)
{
    UiNode& button = Box(parent, name, position, size);
    // The look puts a UiImage on the button node itself. BindButton recolours that image, and so
    // do the callers below that want a different background.
    hud::AddPanelLook(button, carlook::kEnabledGreen).outlineThickness = 1.0f;
    // The square icon is 6 units smaller than the button's height, and the text begins after it.
    // For the 220 x 28 refuel button that means a 22 unit icon at x 4 and a text from x 30 that is
    // 186 wide, ending 4 units before the edge.
    UiNode& iconNode = hud::AddBox(button, "icon", {0, 0.5f}, {0, 0.5f}, {4.0f, 0.0f}, {size.y - 6, size.y - 6});
    // Without a sprite the image is made transparent, so it leaves no plain coloured square.
    hud::AddPicture(iconNode, icon, icon == kNoSprite ? Color::Clear() : Color::White());
    UiNode& text = hud::AddBox(button, "text", {0, 0.5f}, {0, 0.5f}, {size.y + 2, 0.0f}, {size.x - size.y - 6, size.y});
    hud::AddText(text, std::move(label), 14.0f, Color::White(), UiAlign::middleLeft);
    // The pointer button is ignored, so whichever one triggers the click runs the action. The
    // action is moved into the handler, which keeps it alive after this call returns.
    button.Add<UiButton>().onClick = [action = std::move(action)](PointerButton) { action(); };
    button.Add<OnlyButton>();
    return button;
}

// A missing node, or one without a UiText, is passed over silently.
void SetText(UiNode* node, const std::string& text)
{
    if (!node) return;
    if (UiText* t = node->Get<UiText>()) t->text = text;
}
void SetColor(UiNode* node, Color color)
{
    if (!node) return;
    if (UiText* t = node->Get<UiText>()) t->color = color;
}
// Works for Line rows and also for the fuel, cost and yield rows, since each of them keeps its
// value as child 1.
void SetValue(UiNode* line, const std::string& text) { SetText(line ? line->Child(1) : nullptr, text); }

// Shows or hides the button, then colours the background and sets whether it can be pressed, each
// from its own field of the state. It relies on the child order of Button: icon 0, text 1.
void BindButton(UiNode* button, const CarButtonState& s)
{
    if (!button) return;
    button->SetActive(s.shown);
    if (UiImage* look = button->Get<UiImage>()) look->color = s.color;
    if (UiButton* b = button->Get<UiButton>()) b->interactable = s.interactable;
    // An icon without a sprite was built transparent. Giving it the text colour would make an
    // empty square appear, so it is skipped.
    if (UiImage* icon = button->Child(0) ? button->Child(0)->Get<UiImage>() : nullptr; icon && icon->sprite != kNoSprite)
        icon->color = s.textColor;
    SetColor(button->Child(1), s.textColor);
}

// Expects the node that carries the UiText, not the row around it. An amount flagged red takes the
// can't-pay colour, others are white.
void BindCost(UiNode* text, const GarageCostState& s)
{
    if (!text) return;
    text->SetActive(s.shown);
    SetText(text, std::to_string(s.value));
    SetColor(text, s.red ? carlook::kCantPay : Color::White());
}

}  // namespace

// Captions are localized here, once, and keep that language until the page is built again. The
// button actions capture the manager, so it must outlive the page.
UiNode& GameManager::BuildGaragePage(UiNode& parent)
{
    // Index 0 is the repair icon, 1 the scrap icon and 2 the tick of a fitted upgrade. A list that
    // is too short gives kNoSprite instead of reading past its end.
    auto buttonIcon = [this](std::size_t i) { return i < garageButtonSprites.size() ? garageButtonSprites[i] : kNoSprite; };
    UiNode& page = hud::AddBox(parent, "GaragePage", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kPageSize);
    hud::AddPanelLook(page, kOpaquePanel);
    // Must be set before the BindGaragePage call at the end, which returns at once while it is
    // null.
    garagePageRoot = &page;

    // 0 the notice.
    UiText& notice = Text(page, "EncampmentManagerGarageMessageNoCar", {20.0f, -150.0f}, {560.0f, 60.0f},
                          Localized("garageNoCar"), 16.0f, hud::kCaptionColor, UiAlign::middleCenter);
    notice.wrap = true;

    // 1 the car area.
    UiNode& area = hud::AddFill(page, "EncampmentManagerGarageCarOnGaragePanel");

    UiNode& card = Box(area, "EncampmentManagerGarageCarInfoPanel", {12.0f, -12.0f}, {240.0f, 356.0f});
    hud::AddPanelLook(card, hud::kButtonColor);
    Text(card, "name", {10.0f, -8.0f}, {220.0f, 24.0f}, "", 17.0f, hud::kCaptionColor, UiAlign::middleCenter);
    hud::AddPicture(Box(card, "picture", {56.0f, -36.0f}, {128.0f, 96.0f}), kNoSprite, Color::Clear());
    Line(card, "condition", -140.0f, Localized("carCondition"));
    UiNode& fuel = Box(card, "fuel", {10.0f, -164.0f}, {220.0f, 20.0f});
    // The icon takes child 0 where Line has its caption, so the value lands on child 1 and
    // SetValue fits this row as well.
    hud::AddPicture(hud::AddBox(fuel, "icon", {0, 0.5f}, {0, 0.5f}, {0, 0}, {20.0f, 20.0f}), kNoSprite, Color::Clear());
    hud::AddLabel(fuel, "value", "", 14.0f, kValueColor, UiAlign::middleRight);
    Line(card, "seats", -188.0f, Localized("carSeats"));
    Line(card, "ramDamage", -212.0f, Localized("carRamDamage"));
    Button(card, "refuel", {10.0f, -300.0f}, {220.0f, 28.0f}, fuelTypeSprites.empty() ? kNoSprite : fuelTypeSprites.front(),
           Localized("carRefuel"), [this] { PressRefuelOnGaragePanel(); });
    Button(card, "battery", {10.0f, -322.0f}, {220.0f, 28.0f}, kNoSprite, "", [] {}).SetActive(false);

    UiNode& repair = Box(area, "repair", {266.0f, -12.0f}, {322.0f, 110.0f});
    Text(repair, "caption", {0, 0}, {322.0f, 20.0f}, Localized("garageRepair"), 15.0f, hud::kCaptionColor);
    // Shared by the repair costs and the scrap yields. The order must stay that of repairCosts and
    // of the yields in BindGaragePage: materials, tools, special materials.
    const char* resourceKeys[] = {"materials", "tools", "xmaterials"};
    for (int i = 0; i < 3; ++i) {
        // The rows lie at -22, -42 and -62 and become children 1 to 3 after the caption, which is
        // why kRepairButton is 4.
        UiNode& row = Box(repair, "cost", {0, -22.0f - 20.0f * i}, {180.0f, 20.0f});
        hud::AddLabel(row, "caption", Localized(resourceKeys[i]), 14.0f, hud::kTextGrey, UiAlign::middleLeft);
        hud::AddLabel(row, "value", "", 14.0f, Color::White(), UiAlign::middleRight);
    }
    Button(repair, "EncampmentManagerGarageRepairButton", {190.0f, -40.0f}, {132.0f, 30.0f}, buttonIcon(0),
           Localized("garageRepair"), [this] { PressGarageRepairCar(); });

    UiNode& upgrades = Box(area, "upgrades", {266.0f, -130.0f}, {322.0f, 170.0f});
    const char* upgradeKeys[] = {"garageArmorPlates", "garageSpikedBumper", "garageExtraFuelDepot"};
    // Runs parallel to upgradeKeys, the mark sprites and the upgrade states: entry i of each
    // belongs to row i. Button takes its action by value, so this local array may end with the
    // function.
    const std::function<void()> presses[] = {[this] { PressGarageUpgradeArmoredPlating(); },
                                             [this] { PressGarageUpgradeSpikedBumper(); },
                                             [this] { PressGarageUpgradeExtraFuelDepot(); }};
    for (int i = 0; i < 3; ++i) {
        // The rows start at 0, -52 and -104. Each is 48 high, which leaves a gap of 4 and ends the
        // last one at -152 within the block's 170.
        UiNode& row = Box(upgrades, "upgrade", {0, -52.0f * i}, {322.0f, 48.0f});
        hud::AddPanelLook(row, hud::kButtonColor).outlineThickness = 0.0f;
        const SpriteId mark = i < static_cast<int>(garageUpgradeMarkSprites.size()) ? garageUpgradeMarkSprites[static_cast<std::size_t>(i)] : kNoSprite;
        hud::AddPicture(Box(row, "icon", {4.0f, -4.0f}, {40.0f, 40.0f}), mark, mark == kNoSprite ? Color::Clear() : Color::White());
        Text(row, "name", {50.0f, -2.0f}, {170.0f, 22.0f}, Localized(upgradeKeys[i]), 14.0f, hud::kCaptionColor);
        Text(row, "materials", {50.0f, -24.0f}, {80.0f, 20.0f}, "", 13.0f, Color::White());
        Text(row, "tools", {136.0f, -24.0f}, {80.0f, 20.0f}, "", 13.0f, Color::White());
        Button(row, "button", {222.0f, -9.0f}, {94.0f, 30.0f}, kNoSprite, Localized("garageUpgrade"), presses[i]);
        // Occupies the same rectangle as the upgrade button. The bind switches the two by separate
        // flags, so the state has to keep them from showing together.
        UiNode& fitted = Box(row, "fitted", {222.0f, -9.0f}, {94.0f, 30.0f});
        hud::AddPicture(hud::AddBox(fitted, "tick", {0, 0.5f}, {0, 0.5f}, {2.0f, 0}, {24.0f, 24.0f}), buttonIcon(2),
                        buttonIcon(2) == kNoSprite ? Color::Clear() : Color::White());
        hud::AddText(hud::AddBox(fitted, "text", {0, 0.5f}, {0, 0.5f}, {28.0f, 0}, {66.0f, 30.0f}), Localized("garageFitted"),
                     14.0f, carlook::kEnabledGreen, UiAlign::middleLeft);
    }

    // The bind does not touch this button, so the colour given here stays.
    Button(area, "scrap", {266.0f, -330.0f}, {180.0f, 30.0f}, buttonIcon(1), Localized("garageScrap"),
           [this] { PressGarageScrapCar(); })
        .Get<UiImage>()
        ->color = hud::kButtonColor;

    UiNode& question = hud::AddBox(area, "scrapQuestion", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {360.0f, 170.0f});
    hud::AddPanelLook(question, kOpaquePanel).outlineColor = hud::kHighlightColor;
    Text(question, "text", {10.0f, -10.0f}, {340.0f, 40.0f}, Localized("garageScrapQuestion"), 16.0f, hud::kCaptionColor,
         UiAlign::middleCenter);
    for (int i = 0; i < 3; ++i) {
        // The yields start at x 20, 130 and 240; the last ends at 340 in the 360 wide box. They
        // take children 1 to 3, which puts accept at 4.
        UiNode& yield = Box(question, "yield", {20.0f + 110.0f * i, -56.0f}, {100.0f, 40.0f});
        hud::AddLabel(yield, "caption", Localized(resourceKeys[i]), 12.0f, hud::kTextGrey, UiAlign::upperCenter);
        hud::AddLabel(yield, "value", "", 16.0f, kValueColor, UiAlign::lowerCenter);
    }
    Button(question, "accept", {20.0f, -120.0f}, {150.0f, 34.0f}, kNoSprite, Localized("garageScrapAccept"),
           [this] { AccceptScrapCar(); });
    Button(question, "cancel", {190.0f, -120.0f}, {150.0f, 34.0f}, kNoSprite, Localized("garageScrapCancel"),
           [this] { CancelScrapCar(); })
        .Get<UiImage>()
        ->color = hud::kButtonColor;
    question.SetActive(false);

    BindGaragePage();
    return page;
}

// Does nothing before the page is built, so it may be called at any time. Past that check the
// children are used mostly without null tests and depend on the build order.
void GameManager::BindGaragePage()
{
    if (!garagePageRoot) return;
    const GaragePageState& s = garagePage;
    UiNode& page = *garagePageRoot;
    page.Child(kNotice)->SetActive(s.noCarNoticeShown);
    UiNode* area = page.Child(kCarArea);
    area->SetActive(s.carAreaShown);
    // With the car area hidden its widgets keep their old content; they are refilled by the next
    // bind that shows the area.
    if (!s.carAreaShown) return;

    UiNode* card = area->Child(kCard);
    SetText(card->Child(kCardName), s.card.name);
    if (UiImage* picture = card->Child(kCardPicture)->Get<UiImage>()) {
        picture->sprite = s.card.picture;
        // The colour follows the sprite in both directions, so a picture that was cleared becomes
        // visible again once a car has one.
        picture->color = s.card.picture == kNoSprite ? Color::Clear() : Color::White();
    }
    SetValue(card->Child(kCardCondition), s.card.conditionText);
    if (UiImage* icon = card->Child(kCardFuel)->Child(0)->Get<UiImage>()) {
        icon->sprite = s.card.fuelIcon;
        icon->color = s.card.fuelIcon == kNoSprite ? Color::Clear() : Color::White();
    }
    SetValue(card->Child(kCardFuel), s.card.fuelText);
    SetValue(card->Child(kCardSeats), s.card.seatsText);
    SetValue(card->Child(kCardRam), s.card.ramDamageText);
    BindButton(card->Child(kCardRefuel), s.card.refuel);
    card->Child(kCardBattery)->SetActive(s.card.batteryShown);

    UiNode* repair = area->Child(kRepair);
    for (int i = 0; i < 3; ++i) {
        UiNode* row = repair->Child(kRepairCost0 + i);
        const GarageCostState& cost = s.repairCosts[static_cast<std::size_t>(i)];
        // Hiding the whole row takes its caption away too; BindCost reaches just the amount.
        row->SetActive(cost.shown);
        BindCost(row->Child(1), cost);
    }
    // The caption has no flag of its own and goes with the repair button.
    repair->Child(kRepairCaption)->SetActive(s.repairButton.shown);
    BindButton(repair->Child(kRepairButton), s.repairButton);

    UiNode* upgrades = area->Child(kUpgrades);
    for (int i = 0; i < 3; ++i) {
        UiNode* row = upgrades->Child(i);
        const GarageUpgradeState& u = s.upgrades[static_cast<std::size_t>(i)];
        BindCost(row->Child(kUpgradeMaterials), u.materials);
        BindCost(row->Child(kUpgradeTools), u.tools);
        // Has to follow BindCost, which wrote the bare number. An amount of 4 now reads as "4 "
        // plus the localized word, while the visibility and colour set by BindCost stay.
        SetText(row->Child(kUpgradeMaterials), std::to_string(u.materials.value) + " " + Localized("materials"));
        SetText(row->Child(kUpgradeTools), std::to_string(u.tools.value) + " " + Localized("tools"));
        BindButton(row->Child(kUpgradeButton), u.button);
        row->Child(kUpgradeFitted)->SetActive(u.fittedMarkShown);
    }

    UiNode* question = area->Child(kScrapQuestion);
    for (int i = 0; i < 3; ++i) {
        const std::string& yield = i == 0 ? s.scrapQuestion.materialsText
                                   : i == 1 ? s.scrapQuestion.toolsText
                                            : s.scrapQuestion.specialMaterialsText;
        // Yield i is child 1 + i of the question, since the text comes first.
        SetValue(question->Child(kYield0 + i), yield);
    }
    if (!s.scrapQuestion.shown) question->SetActive(false);
}
