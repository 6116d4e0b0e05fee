// GameManager: the car actions and car panels.
//   PressCarEnter, PressCarExit, PressRefuelCar      into, out of and refuelling the car
//   PressCarPush, PressDriveByShooting               the two car modes
//   BuildCarPanelState, BuildQuickCarState            the panels as plain data (pure)
//   RefreshCarPanel, RefreshQuickCarInfo             state, then the binders
//   BindCarPanel, BindQuickCarInfo                   widgets, made on first use
//   ShowCarActionPoints, SetMessageCarSeatsOutOfLimit
//   SelectedGroupCar, GroupInventoryShown, CarLookOf
//
// A group in a car acts on the car it drives; a group on foot on the first car of its cell
// (map generation may put the armoured vehicles on a cell that already holds a car).
#include "startup/GameManager.h"

#include "camp/CarObject.h"
#include "groups/CharacterObject.h"
#include "interface/HudNodes.h"
#include "interface/OnlyButton.h"
#include "platform/UiButton.h"
#include "platform/UiImage.h"
#include "platform/UiLayoutGroup.h"
#include "platform/UiNode.h"
#include "platform/UiText.h"
#include "world/MapGenerator.h"

#include <string>

namespace {

// Both mode buttons must already have a child at this index, since PressCarPush and
// PressDriveByShooting switch it on directly.
constexpr int kHighlightChild = 3;   // an action button's active mark

// Car panel children (0 is the caption the group display made).
enum CarPanelChild : int {
    // The order must match the order in which BindCarPanel adds the boxes, because a child's index
    // is simply its place of creation. A box inserted in one list but not in the other shifts
    // every later row.
    kPanelName = 1,
    kPanelPicture,
    kPanelCondition,                 // 0 caption, 1 value
    kPanelFuel,                      // 0 icon, 1 value
    kPanelSeats,                     // 0 caption, 1 value
    kPanelRefuel,                    // 0 icon, 1 text
    kPanelBattery,
    // Works out to 8: the caption plus the seven boxes BindCarPanel adds.
    kPanelChildren
};
// The quick car section's card (child 1 of the section; 0 is the caption).
enum QuickCarChild : int { kQuickPicture = 0, kQuickName, kQuickCondition, kQuickFuel, kQuickSeats };
// The label is appended, so it lands at this index only if the section already holds exactly one
// child.
constexpr int kInCarValueChild = 1;  // the in-car section's car action points

constexpr Color kValueColor = hud::kHighlightColor;

// Nothing is clamped: 3 and 5 give "3/5", and 7 and 5 would give "7/5".
std::string Fraction(int a, int b) { return std::to_string(a) + "/" + std::to_string(b); }

// A null node passes through as null, so the setters below can take the result of a child lookup
// untested.
UiText* TextIn(UiNode* node) { return node ? node->Get<UiText>() : nullptr; }
void SetText(UiNode* node, const std::string& text)
{
    if (UiText* t = TextIn(node)) t->text = text;
}
void SetTextColor(UiNode* node, Color color)
{
    if (UiText* t = TextIn(node)) t->color = color;
}
// The colour is reset on each call: clear without a sprite, white with one. A tint therefore has
// to be applied afterwards, as BindCarPanel does for the refuel icon.
void SetPicture(UiNode* node, SpriteId sprite)
{
    if (!node) return;
    if (UiImage* image = node->Get<UiImage>()) {
        image->sprite = sprite;
        image->color = sprite == kNoSprite ? Color::Clear() : Color::White();
    }
}

// A caption and a value side by side.
UiNode& AddLine(UiNode& parent, const char* name, float top, std::string caption)
{
    UiNode& line = hud::AddBox(parent, name, {0, 1}, {0, 1}, {8.0f, top}, {224.0f, 18.0f});   // callers may narrow it
    // The caption goes in first and the value second, because the binders write to child 1 of the
    // line.
    hud::AddLabel(line, "caption", std::move(caption), 13.0f, hud::kTextGrey, UiAlign::middleLeft);
    hud::AddLabel(line, "value", "", 13.0f, kValueColor, UiAlign::middleRight);
    return line;
}

// A button with an icon (child 0) and a text (child 1).
UiNode& AddIconButton(UiNode& parent, const char* name, Vec2 position, Vec2 size, std::string label)
{
    UiNode& button = hud::AddBox(parent, name, {0, 1}, {0, 1}, position, size);
    hud::AddPanelLook(button, Color::White()).outlineThickness = 1.0f;
    // The icon is a square 6 less than the button's height: 16 by 16 for a button 22 high.
    UiNode& icon = hud::AddBox(button, "icon", {0, 0.5f}, {0, 0.5f}, {4.0f, 0.0f}, {size.y - 6, size.y - 6});
    hud::AddPicture(icon, kNoSprite, Color::Clear());
    // The text starts 2 past the button's height, which clears the icon. For a 150 by 22 button it
    // starts at 24 and is 122 wide.
    UiNode& text = hud::AddBox(button, "text", {0, 0.5f}, {0, 0.5f}, {size.y + 2, 0.0f}, {size.x - size.y - 6, size.y});
    hud::AddText(text, std::move(label), 13.0f, Color::White(), UiAlign::middleLeft);
    button.Add<UiButton>();
    button.Add<OnlyButton>();
    return button;
}

void BindButton(UiNode* button, const CarButtonState& state)
{
    if (!button) return;
    button->SetActive(state.shown);
    if (UiImage* look = button->Get<UiImage>()) look->color = state.color;
    if (UiButton* b = button->Get<UiButton>()) b->interactable = state.interactable;
    // An icon without a sprite was made clear by SetPicture and is left alone; giving it the text
    // colour would make the empty image visible.
    if (UiNode* icon = button->Child(0))
        if (UiImage* image = icon->Get<UiImage>(); image && image->sprite != kNoSprite) image->color = state.textColor;
    SetTextColor(button->Child(1), state.textColor);
}

// Fills what both displays share. Action points and the refuel button are left for the caller to
// set.
CarCardState CardOf(const CarObject& car, int members, const CarCardLook& look)
{
    CarCardState s;
    s.shown = true;
    s.name = look.name;
    s.picture = car.carSprite.sprite;
    s.conditionText = Fraction(car.condition, car.GetCarMaxCondition());
    s.fuelIcon = look.fuelIcon;
    s.fuelText = Fraction(car.fuelRemaining, car.GetCarMaxFuel());
    // members is the size of the whole group, so for a group on foot it counts people who are not
    // in the car: 3 members and a capacity of 5 show "3/5".
    s.seatsText = Fraction(members, car.maxCarryCapacity);
    return s;
}

// The car's two targeting modes (after the click): a second press leaves the mode; without a
// selected group or a point left, none starts.
bool CarModeStarts(GameManager& m, bool modeOn)
{
    // modeOn is the caller's own mode flag. Returning false here makes the caller stop before it
    // sets that flag again.
    if (modeOn) {
        m.DisableAnyExtraMode();
        return false;
    }
    const CharacterObject* group = m.generator ? m.generator->selectedCharacterGroup : nullptr;
    // A missing group ends the press silently, while a group without points gets a message.
    // Getting past this test also proves that the generator exists, which both callers rely on.
    if (!group) return false;
    if (group->actionPoints <= 0) {
        m.SetMessageNotEnoughActionPoints();
        return false;
    }
    return true;
}

}  // namespace

// --- The panels as plain data ---

CarCardState BuildCarPanelState(const CarObject& car, int members, bool groupHasJerryCan, const CarCardLook& look)
{
    CarCardState s = CardOf(car, members, look);
    s.actionPointsText = std::to_string(car.actionPoints);
    // The refuel button stays visible even without a jerry can; it is only greyed and made
    // unclickable, so the panel keeps its layout.
    s.refuel.shown = true;
    s.refuel.interactable = groupHasJerryCan;
    s.refuel.color = groupHasJerryCan ? Color::White() : carlook::kRefuelOff;
    s.refuel.textColor = groupHasJerryCan ? Color::White() : carlook::kRefuelOffText;
    s.batteryShown = false;
    return s;
}

// Action points and the refuel button keep their default values here, as BindQuickCarInfo doesn't
// read them.
CarCardState BuildQuickCarState(const CarObject& car, int members, const CarCardLook& look)
{
    return CardOf(car, members, look);
}

// --- Lookups ---

CarObject* GameManager::SelectedGroupCar() const
{
    // Callers must be ready for null: it comes back without a generator, without a selected group,
    // or when the lookup below finds no car.
    if (!generator || !generator->selectedCharacterGroup) return nullptr;
    const CharacterObject& group = *generator->selectedCharacterGroup;
    if (group.isInsideCar) return group.DrivenCar();
    return generator->GetCarPlaceWithThePoint(group.myPoint);
}

// PressRefuelCar asks this so that it redraws the inventory only while that panel is on display.
bool GameManager::GroupInventoryShown() const { return GroupInventoryPanel->IsActiveInHierarchy(); }

CarCardLook GameManager::CarLookOf(const CarObject& car) const
{
    CarCardLook look;
    // The text key is built from the car's number, so carID 4 looks up "carName4".
    look.name = Localized("carName" + std::to_string(car.carID));
    // Every car gets the first fuel sprite. With an empty list the icon becomes kNoSprite, which
    // SetPicture draws as transparent.
    look.fuelIcon = fuelTypeSprites.empty() ? kNoSprite : fuelTypeSprites.front();
    return look;
}

// --- Actions ---

void GameManager::PressCarEnter()
{
    // The click sounds before any check, so a refused press is heard too.
    PlayClick();
    CharacterObject* group = generator ? generator->selectedCharacterGroup : nullptr;
    if (!group || !group->IsPlayerGroup()) return;
    CarObject* car = generator->GetCarPlaceWithThePoint(group->myPoint);
    // The car itself is needed for the wreck and seat checks, its index for SetDrivingThisCar.
    const int carIndex = generator->GetIndexOfCarAt(group->myPoint);
    if (!group->isInsideCar && group->actionPoints >= 1 && car && !car->IsCarWreck() && carIndex >= 0) {
        const int members = static_cast<int>(group->listOfCharacters.size());
        // Checked before anything changes, so a refused group keeps its action point. Four members
        // fit four seats; five are turned away with the message "(5)" against "(4)".
        if (car->GetCarMaxSeatCapacity() < members) {
            if (playInterfaceSound) playInterfaceSound(InterfaceSound::soundInventoryFull);
            SetMessageCarSeatsOutOfLimit(members, car->GetCarMaxSeatCapacity());
            return;
        }
        PlayGameSound(GameSound::engineStartCarSound);
        // This has to come before RefreshCarPanel, which picks its car by isInsideCar and
        // DrivenCar.
        group->SetDrivingThisCar(carIndex, true);
        // Switched on before the refresh, because RefreshCarPanel copies the panel's active flag
        // into carPanelState.shown.
        CarPanel->SetActive(true);
        CharactersGroupInfoPanel->Child(2)->SetActive(true);
        RefreshCarPanel(*group);
        // The point is taken before the calls below, so the display and the auto-turn check work
        // with the reduced count.
        --group->actionPoints;
        group->RefreshActionPointsUI();
        group->CheckForAutoTurn();
        ShowAndRefreshCharacterGroupInfo(*group);
        // Without this return, a group that has just spent its last point would fall through to
        // the message about missing points.
        return;
    }
    // Only a lack of points is explained to the player. A missing car, a wreck or a group already
    // inside ends without a message.
    if (group->actionPoints <= 0) SetMessageNotEnoughActionPoints();
}

void GameManager::PressCarExit()
{
    PlayClick();
    CharacterObject* group = generator ? generator->selectedCharacterGroup : nullptr;
    if (!group || !group->IsPlayerGroup()) return;
    if (group->isInsideCar && group->actionPoints >= 1) {
        // The car stays on the cell and the group keeps standing on it.
        group->SetDrivingThisCar(-1, false);
        // Undoes what PressCarEnter switched on: the car panel and the in-car section of the group
        // display.
        CarPanel->SetActive(false);
        CharactersGroupInfoPanel->Child(2)->SetActive(false);
        --group->actionPoints;
        group->RefreshActionPointsUI();
        group->CheckForAutoTurn();
        ShowAndRefreshCharacterGroupInfo(*group);
        // The same call that a second press on a mode button makes, so a running push or drive-by
        // mode ends with the exit.
        DisableAnyExtraMode();
        return;
    }
    if (group->actionPoints <= 0) SetMessageNotEnoughActionPoints();
}

void GameManager::PressRefuelCar()
{
    PlayClick();
    CharacterObject* group = generator ? generator->selectedCharacterGroup : nullptr;
    if (!group || !group->IsPlayerGroup()) return;
    // Refuelling works only from inside. On foot the car stays null, even if the panel is
    // describing a car on the group's cell.
    CarObject* car = group->isInsideCar ? group->DrivenCar() : nullptr;
    // The button only works with a can in the bag; a stale panel must not refuel for free.
    if (car && group->actionPoints >= 1 && !car->IsCarWreck() && group->HasAtLeast1JerryCan()) {
        PlayGameSound(GameSound::fillGasSound);
        // The can leaves the bag before the panels are redrawn. If it was the last one,
        // RefreshCarPanel then finds none and greys the refuel button.
        group->RemoveJerryCan();
        car->ConsumeJerryCan();
        --group->actionPoints;
        group->RefreshActionPointsUI();
        ShowAndRefreshCharacterGroupInfo(*group);
        if (GroupInventoryShown()) RefreshGroupInventoryPanel(*group);
        RefreshCarPanel(*group);
        return;
    }
    if (group->actionPoints <= 0) SetMessageNotEnoughActionPoints();
}

void GameManager::PressCarPush()
{
    PlayClick();
    if (!CarModeStarts(*this, isPushingCarMode)) return;
    // Set only after CarModeStarts has agreed, since that function reads the old value to tell a
    // first press from a second.
    isPushingCarMode = true;
    generator->SetPossibleCarPushPoints();
    Button_PushCar->Child(kHighlightChild)->SetActive(true);
}

void GameManager::PressDriveByShooting()
{
    PlayClick();
    if (!CarModeStarts(*this, isDriveByShooting)) return;
    // The handler takes no action point itself; CarModeStarts only demands that at least one is
    // left.
    isDriveByShooting = true;
    generator->SetPossibleTargetsForDriveByShooting();
    Button_ShootDriveBy->Child(kHighlightChild)->SetActive(true);
}

// --- Displays ---

void GameManager::RefreshCarPanel(CharacterObject& thisCharacterGroup)
{
    // If the group is inside but DrivenCar gives null, the lookup falls back to the car on its
    // cell, as for a group on foot.
    CarObject* car = thisCharacterGroup.isInsideCar && thisCharacterGroup.DrivenCar()
                         ? thisCharacterGroup.DrivenCar()
                         : (generator ? generator->GetCarPlaceWithThePoint(thisCharacterGroup.myPoint) : nullptr);
    // Without a car, carPanelState and the widgets keep their last contents.
    if (!car) return;
    carPanelState = BuildCarPanelState(*car, static_cast<int>(thisCharacterGroup.listOfCharacters.size()),
                                       thisCharacterGroup.HasAtLeast1JerryCan(), CarLookOf(*car));
    // The builder marks the card as shown regardless; the panel's real active flag replaces that
    // here, so a refresh never claims a hidden panel is visible.
    carPanelState.shown = CarPanel->IsActiveSelf();
    BindCarPanel();
    // The car's action points appear in the group display rather than in the car panel, so
    // BindCarPanel doesn't cover them.
    ShowCarActionPoints(car->actionPoints);
}

void GameManager::RefreshQuickCarInfo()
{
    CharacterObject* group = generator ? generator->selectedCharacterGroup : nullptr;
    CarObject* car = group ? generator->GetCarPlaceWithThePoint(group->myPoint) : nullptr;
    if (!car) return;
    quickCarState = BuildQuickCarState(*car, static_cast<int>(group->listOfCharacters.size()), CarLookOf(*car));
    BindQuickCarInfo();
}

void GameManager::ShowCarActionPoints(int carActionPoints)
{
    // The state is updated first, so it stays correct even when the in-car section doesn't exist
    // and the function returns early.
    carPanelState.actionPointsText = std::to_string(carActionPoints);
    UiNode* inCar = CharactersGroupInfoPanel ? CharactersGroupInfoPanel->Child(2) : nullptr;
    if (!inCar) return;
    // With only the caption the count is 1 and the label is added; from then on it is 2, and later
    // calls just change the text.
    if (inCar->ChildCount() <= kInCarValueChild) {
        UiNode& value = hud::AddBox(*inCar, "value", {1, 0.5f}, {1, 0.5f}, {0, 0}, {30.0f, 30.0f});
        hud::AddText(value, "", 15.0f, kValueColor, UiAlign::middleRight);
    }
    SetText(inCar->Child(kInCarValueChild), carPanelState.actionPointsText);
}

void GameManager::SetMessageCarSeatsOutOfLimit(int numberOfSurvivors, int seatsCapacity)
{
    SetUITextConsoleScrollCorrect("<color=#ff0002>" + Localized("carSeatFullPart1") + " (" + std::to_string(numberOfSurvivors) +
                                  ") " + Localized("carSeatFullPart2") + " (" + std::to_string(seatsCapacity) + ")</color>");
}

// --- Binders ---

void GameManager::BindCarPanel()
{
    UiNode& panel = *CarPanel;
    // True only until the boxes exist. The localized captions are therefore fixed at the first
    // bind, and later calls update values alone.
    if (panel.ChildCount() < kPanelChildren) {
        panel.sizeDelta = {240.0f, 170.0f};
        UiNode& name = hud::AddBox(panel, "name", {0, 1}, {0, 1}, {8.0f, -24.0f}, {224.0f, 20.0f});
        hud::AddText(name, "", 15.0f, hud::kCaptionColor, UiAlign::middleCenter);
        UiNode& picture = hud::AddBox(panel, "picture", {0.5f, 1}, {0.5f, 1}, {0.0f, -44.0f}, {72.0f, 40.0f});
        hud::AddPicture(picture, kNoSprite, Color::Clear());
        // The three rows are 18 apart (-86, -104, -122), exactly the height of a line, so a taller
        // line would overlap the next one.
        AddLine(panel, "condition", -86.0f, Localized("carCondition"));
        UiNode& fuel = hud::AddBox(panel, "fuel", {0, 1}, {0, 1}, {8.0f, -104.0f}, {224.0f, 18.0f});
        hud::AddPicture(hud::AddBox(fuel, "icon", {0, 0.5f}, {0, 0.5f}, {0, 0}, {18.0f, 18.0f}), kNoSprite, Color::Clear());
        hud::AddLabel(fuel, "value", "", 13.0f, kValueColor, UiAlign::middleRight);
        AddLine(panel, "seats", -122.0f, Localized("carSeats"));
        UiNode& refuel = AddIconButton(panel, "refuel", {8.0f, -142.0f}, {150.0f, 22.0f}, Localized("carRefuel"));
        // The handler keeps a plain pointer to this GameManager, which must outlive any click on
        // the button.
        refuel.Get<UiButton>()->onClick = [this](PointerButton) { PressRefuelCar(); };
        // The left edge is the refuel button's 8 plus its width of 150 plus a gap of 4. The button
        // starts hidden and follows batteryShown.
        UiNode& battery = AddIconButton(panel, "battery", {162.0f, -142.0f}, {70.0f, 22.0f}, "");
        battery.SetActive(false);
    }
    const CarCardState& s = carPanelState;
    SetText(panel.Child(kPanelName), s.name);
    SetPicture(panel.Child(kPanelPicture), s.picture);
    SetText(panel.Child(kPanelCondition)->Child(1), s.conditionText);
    SetPicture(panel.Child(kPanelFuel)->Child(0), s.fuelIcon);
    SetText(panel.Child(kPanelFuel)->Child(1), s.fuelText);
    SetText(panel.Child(kPanelSeats)->Child(1), s.seatsText);
    UiNode* refuel = panel.Child(kPanelRefuel);
    // Must run before BindButton: SetPicture resets the icon to white, and BindButton then tints
    // it with the button's text colour.
    SetPicture(refuel->Child(0), s.fuelIcon);
    BindButton(refuel, s.refuel);
    panel.Child(kPanelBattery)->SetActive(s.batteryShown);
}

void GameManager::BindQuickCarInfo()
{
    // The strip's block keeps its caption; the car's card sits just above the strip.
    UiNode& section = *CharactersGroupInfoPanel->Child(7);
    // Fewer than two children means that only the caption is there. The card is added once and
    // found again as child 1.
    if (section.ChildCount() < 2) {
        UiNode& card = hud::AddBox(section, "card", {0, 1}, {0, 0}, {0, 6.0f}, {200.0f, 112.0f});
        // Keeps the section's layout from placing the card, which could not otherwise hold its
        // position above the strip.
        card.Add<UiLayoutElement>().ignoreLayout = true;
        hud::AddPanelLook(card);
        UiNode& picture = hud::AddBox(card, "picture", {0.5f, 1}, {0.5f, 1}, {0, -4.0f}, {64.0f, 36.0f});
        hud::AddPicture(picture, kNoSprite, Color::Clear());
        UiNode& name = hud::AddBox(card, "name", {0, 1}, {0, 1}, {6.0f, -40.0f}, {188.0f, 18.0f});
        hud::AddText(name, "", 13.0f, hud::kCaptionColor, UiAlign::middleCenter);
        // Narrowed from 224 to 184, which leaves a margin of 8 on both sides of the 200 wide card.
        AddLine(card, "condition", -58.0f, Localized("carCondition")).sizeDelta.x = 184.0f;
        UiNode& fuel = hud::AddBox(card, "fuel", {0, 1}, {0, 1}, {8.0f, -74.0f}, {184.0f, 16.0f});
        hud::AddPicture(hud::AddBox(fuel, "icon", {0, 0.5f}, {0, 0.5f}, {0, 0}, {16.0f, 16.0f}), kNoSprite, Color::Clear());
        hud::AddLabel(fuel, "value", "", 13.0f, kValueColor, UiAlign::middleRight);
        AddLine(card, "seats", -90.0f, Localized("carSeats")).sizeDelta.x = 184.0f;
    }
    UiNode& card = *section.Child(1);
    // Only quickCarState is read, so RefreshQuickCarInfo has to fill it before calling this.
    const CarCardState& s = quickCarState;
    SetPicture(card.Child(kQuickPicture), s.picture);
    SetText(card.Child(kQuickName), s.name);
    SetText(card.Child(kQuickCondition)->Child(1), s.conditionText);
    SetPicture(card.Child(kQuickFuel)->Child(0), s.fuelIcon);
    SetText(card.Child(kQuickFuel)->Child(1), s.fuelText);
    SetText(card.Child(kQuickSeats)->Child(1), s.seatsText);
}
