// GameManager: the action modes and the action buttons that start something on the map.
//   DisableAnyExtraMode, IsNotSetToExtraAction     the five modes
//   SelectNextPlayerGroup                          key X
//   SetNextSurvivorSelected, SetPreviousSurvivorSelected   keys C and V
//   OnPressSplitJoinGroup                          split/join mode
//   PressThrowItemsButton, PressPlaceButton        throw and place modes, item choice
//     ItemModeStarts                               their shared click, toggle and cost check
//   ChangeThrowItem, ChangePlaceItem, Refresh...WeaponsButton, the booby-trap timer
//   PressSearchForLoot, PressSearchForLootAlternative, PressCollectWood
//   PressIncubatorSuperMutant
#include "startup/GameManager.h"

#include "groups/CharacterObject.h"
#include "platform/Log.h"
#include "platform/UiImage.h"
#include "platform/UiNode.h"
#include "platform/UiText.h"
#include "world/MapGenerator.h"

namespace {

// These are positions in the buttons' child lists, so reordering the children of a button means
// changing them here. kBoobyTrapKind is different: it is an index into the array PlaceablesHeld
// returns.
constexpr int kHighlightChild = 3;
constexpr int kItemImageChild = 1;
constexpr int kTrapTimerChild = 4;
constexpr int kExploreLabelChild = 2;
constexpr int kBoobyTrapKind = 1;

void SetChildShown(UiNode* node, int child, bool shown)
{
    if (UiNode* part = node ? node->Child(child) : nullptr) part->SetActive(shown);
}

// An index outside `sprites` gives kNoSprite and a fully clear colour, so the button shows no
// picture. A later valid index sets the colour back to white.
void SetChildSprite(UiNode* node, int child, const std::vector<SpriteId>& sprites, int index)
{
    UiNode* part = node ? node->Child(child) : nullptr;
    UiImage* image = part ? part->Get<UiImage>() : nullptr;
    if (!image) return;
    image->sprite = index >= 0 && index < static_cast<int>(sprites.size()) ? sprites[static_cast<std::size_t>(index)] : kNoSprite;
    image->color = image->sprite == kNoSprite ? Color::Clear() : Color::White();
}

// The place in the array is the kind number that currentThrowableSelected holds: 0 for grenades, 1
// for molotovs. The sprites in ButtonThrowSprites are picked by the same number.
std::array<int, kThrowableKinds> ThrowablesHeld(const CharacterObject& group)
{
    return {group.GetNumberOfGrenades(), group.GetNumberOfMolotov()};
}

// Kind numbers again: 0 mines, 1 booby traps, 2 jerry cans. The middle place has to agree with
// kBoobyTrapKind, which decides when the timer shows.
std::array<int, kPlaceableKinds> PlaceablesHeld(const CharacterObject& group)
{
    return {group.GetNumberOfMines(), group.GetNumberOfBoobyTraps(), group.GetNumberOfJerryCans()};
}

}  // namespace

// Clears all five flags and their highlights whichever mode was on, so callers need not know the
// current one. Calling it with no mode on is harmless to the flags, which simply stay false.
void GameManager::DisableAnyExtraMode()
{
    isSplitJoinEnable = false;
    isPushingCarMode = false;
    isThrowableItem = false;
    isPlaceItems = false;
    isDriveByShooting = false;
    if (generator) generator->DisablePossibleSplitJoinHexLocations();
    for (UiNode* button : {Button_JoinSplitGroup, Button_PushCar, Button_Throw, Button_ShootDriveBy, Button_Place})
        SetChildShown(button, kHighlightChild, false);
    SetChildShown(Button_Place, kTrapTimerChild, false);
}

// True while at least one of the five modes is on, false when none is.
bool GameManager::IsNotSetToExtraAction() const
{
    return isSplitJoinEnable || isPushingCarMode || isThrowableItem || isPlaceItems || isDriveByShooting;
}

// currentPlayerGroupIndexSelected holds the index the next press will take, not the one selected
// now. With three groups, presses select 0, 1 and 2 and leave the index at 3; the next press finds
// 3 >= 3 and starts again at 0.
void GameManager::SelectNextPlayerGroup()
{
    if (generator) {
        const int count = generator->GetTotalNumberOfPlayerGroups();
        if (count > 0) {
            // Has to be read before the deselect call below, since it asks about the selection as
            // it was when the key was pressed. With nothing selected the round starts at the first
            // group instead of going on from the old index.
            const bool noneSelected = generator->selectedCharacterGroup == nullptr;
            generator->DeselectAnyCharacterGroup();
            // A running mode belongs to the group being left: its marked hexes and highlight must
            // not carry over to the next one.
            DisableAnyExtraMode();
            if (noneSelected || currentPlayerGroupIndexSelected >= count || currentPlayerGroupIndexSelected < 0)
                currentPlayerGroupIndexSelected = 0;
            const std::vector<CharacterObject*> groups = generator->ReturnListOfPlayerCharacterGroups();
            // The count and the list come from the same test; guard anyway.
            if (currentPlayerGroupIndexSelected < static_cast<int>(groups.size())) {
                CharacterObject* next = groups[static_cast<std::size_t>(currentPlayerGroupIndexSelected)];
                generator->selectedCharacterGroup = next;
                next->SelectCharacterGroup();
                if (cameraTarget) cameraTarget->position = next->figure.position;
                ++currentPlayerGroupIndexSelected;
            }
        }
    }
    // The open panels are refreshed even when no group could be chosen, but the inventory panel
    // needs a selected group to show.
    if (CharacterStatsPanel.shown) RefreshCharacterStats();
    if (GroupInventoryPanel->IsActiveInHierarchy() && generator && generator->selectedCharacterGroup)
        RefreshGroupInventoryPanel(*generator->selectedCharacterGroup);
}

void GameManager::SetNextSurvivorSelected()
{
    CharacterObject* group = generator ? generator->selectedCharacterGroup : nullptr;
    // An empty group stops here, so the member count passed on below is at least 1.
    if (!group || group->listOfCharacters.empty()) return;
    KeepSurvivorIndexForSelectedGroup();
    const int n = static_cast<int>(group->listOfCharacters.size());
    // The step itself is NextSurvivorIndex, which gets the member count along with the index; the
    // result goes to the group in ShowSelectedSurvivor.
    currentSelectedCharacterIndex = NextSurvivorIndex(currentSelectedCharacterIndex, n);
    ShowSelectedSurvivor(*group);
}

void GameManager::SetPreviousSurvivorSelected()
{
    // The same path as SetNextSurvivorSelected with the step taken the other way; keep the guards
    // of the two alike.
    CharacterObject* group = generator ? generator->selectedCharacterGroup : nullptr;
    if (!group || group->listOfCharacters.empty()) return;
    KeepSurvivorIndexForSelectedGroup();
    const int n = static_cast<int>(group->listOfCharacters.size());
    currentSelectedCharacterIndex = PreviousSurvivorIndex(currentSelectedCharacterIndex, n);
    ShowSelectedSurvivor(*group);
}

// The figure, the card frame and the open panels follow the newly chosen member.
void GameManager::ShowSelectedSurvivor(CharacterObject& group)
{
    // RefreshCharacterPieceDisplaying takes no index, so the group has to hold the new one before
    // the call.
    group.currentIndexOfCharDisplaying = currentSelectedCharacterIndex;
    group.RefreshCharacterPieceDisplaying();
    hasSelectedACharacter = true;
    // The cards are left alone while the camp, location or split/join panel is up. Otherwise every
    // frame is hidden first, so that the frame of the member chosen before does not stay lit next
    // to the new one.
    if (!EncampmentManagerPanel.shown && !LocationPanel.shown && !SplitJoinGroupPanel->IsActiveInHierarchy()) {
        HideAllCharactersCardSelections();
        if (UiNode* card = CharacterCardAt(currentSelectedCharacterIndex)) card->Child(CharacterCard::kSelectionFrame)->SetActive(true);
    }
    if (CharacterStatsPanel.shown) RefreshCharacterStats();
    if (GroupInventoryPanel->IsActiveInHierarchy()) RefreshGroupInventoryPanel(group);
}

// Works as a toggle. Leaving the mode comes before the checks on the group and its action points,
// so a group that has run out of points can still get out of it.
void GameManager::OnPressSplitJoinGroup()
{
    PlayClick();
    if (GroupInventoryPanel->IsActiveSelf()) ShrinkAwayGroupInventory();
    if (isSplitJoinEnable) {
        DisableAnyExtraMode();
        CloseSplitJoinGroupPanel();
        return;
    }
    CharacterObject* group = generator && generator->HasSelectedPlayerCharacterGroup() ? generator->selectedCharacterGroup : nullptr;
    if (!group) return;
    // Only entering the mode asks for action points; nothing is spent here.
    if (group->actionPoints <= 0) {
        SetMessageNotEnoughActionPoints();
        return;
    }
    SetChildShown(Button_JoinSplitGroup, kHighlightChild, true);
    isSplitJoinEnable = true;
    // Marks the hexes on the map; DisableAnyExtraMode takes the marks away again.
    generator->SetPossibleSplitJoinHexLocations();
}

// Shared by the throw and place buttons. True means the caller must now set its own flag, mark the
// map and light its button; false means there is nothing left for it to do, either because the
// press was refused or because the mode has just been ended here.
bool GameManager::ItemModeStarts(bool kindHeld, bool modeOn, const CharacterObject& group)
{
    // A kind the group has none of ignores the press (no click either). A second press on
    // a running mode leaves it whatever the action points.
    if (!kindHeld) return false;
    PlayClick();
    if (GroupInventoryPanel->IsActiveSelf()) ShrinkAwayGroupInventory();
    if (modeOn) {
        DisableAnyExtraMode();
        return false;
    }
    if (group.actionPoints <= 0) {
        SetMessageNotEnoughActionPoints();
        return false;
    }
    return true;
}

// Both presses are handled in one call, the right one first. A right press moves to the next kind,
// and the refresh may then change it again to fit what the group holds; a left press in the same
// call works with that final kind.
void GameManager::PressThrowItemsButton(bool rightPress, bool leftPress)
{
    if (!generator || !generator->HasSelectedPlayerCharacterGroup()) return;
    CharacterObject& group = *generator->selectedCharacterGroup;
    if (rightPress) {
        currentThrowableSelected = NextThrowableKind(currentThrowableSelected);
        RefreshThrowWeaponsButton();
    }
    if (!leftPress) return;
    const std::array<int, kThrowableKinds> held = ThrowablesHeld(group);
    // The range test comes first because `held` is indexed with the selected kind, and && stops
    // before reading outside the array.
    const bool kindHeld = currentThrowableSelected >= 0 && currentThrowableSelected < kThrowableKinds &&
                          held[static_cast<std::size_t>(currentThrowableSelected)] > 0;
    if (!ItemModeStarts(kindHeld, isThrowableItem, group)) return;
    isThrowableItem = true;
    generator->SetPossibleThrowItemPoints();
    SetChildShown(Button_Throw, kHighlightChild, true);
}

// Follows PressThrowItemsButton step by step, with the turn counter for booby traps added at the
// end.
void GameManager::PressPlaceButton(bool rightPress, bool leftPress)
{
    if (!generator || !generator->HasSelectedPlayerCharacterGroup()) return;
    CharacterObject& group = *generator->selectedCharacterGroup;
    if (rightPress) {
        currentPlaceSelected = NextPlaceableKind(currentPlaceSelected);
        RefreshPlaceWeaponsButton();
    }
    if (!leftPress) return;
    const std::array<int, kPlaceableKinds> held = PlaceablesHeld(group);
    const bool kindHeld = currentPlaceSelected >= 0 && currentPlaceSelected < kPlaceableKinds &&
                          held[static_cast<std::size_t>(currentPlaceSelected)] > 0;
    if (!ItemModeStarts(kindHeld, isPlaceItems, group)) return;
    isPlaceItems = true;
    generator->SetPossiblePlaceItemPoints();
    SetChildShown(Button_Place, kHighlightChild, true);
    // The counter is shown for booby traps alone. Its number is the text of the timer's child 1,
    // written here so that it agrees with selectedBobbyTrapTimer when it appears.
    if (currentPlaceSelected == kBoobyTrapKind) {
        SetChildShown(Button_Place, kTrapTimerChild, true);
        if (UiNode* timer = Button_Place->Child(kTrapTimerChild))
            if (UiNode* turns = timer->Child(1))
                if (auto* text = turns->Get<UiText>()) text->text = std::to_string(selectedBobbyTrapTimer);
    }
}

// Steps to the next kind without asking for a selected group or action points, and without
// starting or ending the throw mode.
void GameManager::ChangeThrowItem()
{
    currentThrowableSelected = NextThrowableKind(currentThrowableSelected);
    RefreshThrowWeaponsButton();
}

void GameManager::ChangePlaceItem()
{
    currentPlaceSelected = NextPlaceableKind(currentPlaceSelected);
    RefreshPlaceWeaponsButton();
}

// The kind is fitted to the group's stock before the sprite is chosen, so the picture and the
// later check in PressThrowItemsButton use the same number. With no group selected the kind stays
// as it is and only the picture is set.
void GameManager::RefreshThrowWeaponsButton()
{
    if (generator && generator->selectedCharacterGroup)
        currentThrowableSelected = FitThrowableKind(currentThrowableSelected, ThrowablesHeld(*generator->selectedCharacterGroup));
    SetChildSprite(Button_Throw, kItemImageChild, ButtonThrowSprites, currentThrowableSelected);
}

void GameManager::RefreshPlaceWeaponsButton()
{
    // The fitted kind can differ from the one just chosen, so the timer test below has to come
    // after this line.
    if (generator && generator->selectedCharacterGroup)
        currentPlaceSelected = FitPlaceableKind(currentPlaceSelected, PlaceablesHeld(*generator->selectedCharacterGroup));
    SetChildSprite(Button_Place, kItemImageChild, ButtonPlaceSprites, currentPlaceSelected);
    // A booby trap keeps the timer as it is; the other two have none.
    if (currentPlaceSelected != kBoobyTrapKind) SetChildShown(Button_Place, kTrapTimerChild, false);
}

// The new value comes from DecreasedBobbyTrapTimer, and the number on the button is rewritten at
// once, even if the timer is hidden. IncreaseBobbyTrapTimer does the same in the other direction.
void GameManager::DecreaseBobbyTrapTimer()
{
    selectedBobbyTrapTimer = DecreasedBobbyTrapTimer(selectedBobbyTrapTimer);
    if (UiNode* timer = Button_Place->Child(kTrapTimerChild))
        if (UiNode* turns = timer->Child(1))
            if (auto* text = turns->Get<UiText>()) text->text = std::to_string(selectedBobbyTrapTimer);
}

void GameManager::IncreaseBobbyTrapTimer()
{
    selectedBobbyTrapTimer = IncreasedBobbyTrapTimer(selectedBobbyTrapTimer);
    if (UiNode* timer = Button_Place->Child(kTrapTimerChild))
        if (UiNode* turns = timer->Child(1))
            if (auto* text = turns->Get<UiText>()) text->text = std::to_string(selectedBobbyTrapTimer);
}

// The click sounds even when the press is refused. A group that is already searching hears about
// that before the inventory is looked at, and action points are not asked for here.
void GameManager::PressSearchForLoot()
{
    PlayClick();
    if (!generator || !generator->HasSelectedPlayerCharacterGroup()) return;
    CharacterObject& group = *generator->selectedCharacterGroup;
    if (group.isSearchingLoot) {
        SetMessageAlreadySearching();
        return;
    }
    if (group.InventoryIsFull()) {
        SetMessageInventoryIsFull();
        return;
    }
    group.SetSearchingForLoot();
    // Comes after the order is given, so that the group information shows the new state.
    ShowAndRefreshCharacterGroupInfo(group);
    SetMessageSurvivorsSeatchForLoot();
}

// Switches automatic searching on or off while the right button is held, and plays no click.
// Switching it off leaves a search that is under way running; switching it on also tries to start
// one now.
void GameManager::PressSearchForLootAlternative()
{
    if (!rightMouseHeld || !generator || !generator->HasSelectedPlayerCharacterGroup()) return;
    CharacterObject& group = *generator->selectedCharacterGroup;
    UiNode* label = Button_Explore->Child(kExploreLabelChild);
    UiText* text = label ? label->Get<UiText>() : nullptr;
    if (group.isAutoSearchLoot) {
        group.isAutoSearchLoot = false;
        if (text) text->text = Localized("explore");
        return;
    }
    // Set before the checks below, so automatic searching stays on even when no search can start
    // now, for example with a full inventory.
    group.isAutoSearchLoot = true;
    if (text) text->text = Localized("autoexplore");
    if (group.isSearchingLoot) {
        SetMessageAlreadySearching();
        return;
    }
    if (group.InventoryIsFull()) {
        SetMessageInventoryIsFull();
        return;
    }
    group.SetSearchingForLoot();
    ShowAndRefreshCharacterGroupInfo(group);
    SetMessageSurvivorsSeatchForLoot();
}

// The order of the refusals decides the message: a group already chopping with 0 action points is
// told that it is chopping, not that it lacks points.
void GameManager::PressCollectWood()
{
    PlayClick();
    if (!generator || !generator->HasSelectedPlayerCharacterGroup()) return;
    CharacterObject& group = *generator->selectedCharacterGroup;
    if (group.isChoppingWood) {
        SetMessageAlreadyChoppingWood();
        return;
    }
    if (group.actionPoints <= 0) {
        SetMessageNotEnoughActionPoints();
        return;
    }
    if (group.InventoryIsFull()) {
        SetMessageCantCollectWoodInventoryIsFull();
        return;
    }
    // Heard only when the work really starts, after the click that every press makes.
    if (playInterfaceSound) playInterfaceSound(InterfaceSound::chopWoodSound);
    group.SetCollectingWood();
    ShowAndRefreshCharacterGroupInfo(group);
}

// Moves the camera to the first matching group in list order and stops there, so with two spawners
// in play every press shows the same one. The selected group does not change.
void GameManager::PressIncubatorSuperMutant()
{
    PlayClick();
    if (!generator) return;
    for (const auto& group : generator->listOfCharacterGroups) {
        // Pooled objects keep their last mutant value: only a spawner in play counts.
        if (!group->isCharacterGroupActive || !group->IsSuperMutantSpawner()) continue;
        if (cameraTarget) cameraTarget->position = group->figure.position;
        return;
    }
}
