// GameManager: the split and join panel and the action panel of a neighbouring group.
//   OpenSplitJoinGroupPanel            shown, question hidden, sides taken, every mode left
//   RefreshSplitJoinGroupPanel         both sides from the map (entries into the two groups)
//   RefreshSplitJoinCharactersPortraits   portraits, pooled item slots with the capacity
//                                      marks, "items/capacity", the car lines
//   member and item moves              the car-seat refusal; items move freely
//   PressAcceptSplitJoinPanel          question, or: selected group rebuilt (K cut), other
//                                      group rebuilt (work cleared outside the camp) or a
//                                      new pooled group on the cell; sight; closed
//   the question, CloseSplitJoinGroupPanel, ClosePanelsForTurnStart
//   the whole-group join               MoveAll..., AcceptCurrentSplitJoinConfiguration
//   action panel buttons               close, split/join, join, store resources
//   GetSplitJoinState, GetActionPanelState
//
// The sides name the groups' own members and items by their place in the groups' lists;
// accept moves the records, so nothing is copied and closing changes nothing. Every use
// first checks that the two groups are the ones the sides were taken from, unchanged: if
// not (a turn, a death, another selection), the panel closes without touching the map.
#include "startup/GameManager.h"

#include "camp/CarObject.h"
#include "groups/CharacterObject.h"
#include "interface/HudNodes.h"
#include "interface/ItemSlotView.h"
#include "platform/Log.h"
#include "platform/UiButton.h"
#include "platform/UiImage.h"
#include "platform/UiNode.h"
#include "platform/UiText.h"
#include "world/MapGenerator.h"
#include "world/WalkableCell.h"

namespace {

// Positions of the join and store buttons, both among the children of ActionsPanel and in
// actionsPanelButtons. RefreshActionPanelLooks loops from the first to the second, so the two must
// stay in this order, and a button placed between them would be restyled too.
constexpr int kActionJoinButton = 3;
constexpr int kActionStoreButton = 4;

// A null node is skipped, so callers can pass optional nodes without testing them.
void SetShown(UiNode* node, bool shown)
{
    if (node) node->SetActive(shown);
}

// Does nothing when the node is null or carries no UiText.
void SetText(UiNode* node, const std::string& value)
{
    if (UiText* text = node ? node->Get<UiText>() : nullptr) text->text = value;
}

// A missing node or a node without UiText reads as an empty string, so the state getters need no
// checks of their own.
std::string TextOf(const UiNode* node)
{
    const UiText* text = node ? node->Get<UiText>() : nullptr;
    return text ? text->text : std::string();
}

// Puts a member back to no location, no zone, no job and no building. Accept uses it for the other
// group outside the camp; the whole-group join uses it for the members that move over.
void ClearExploringAndWork(CharacterStats& member)
{
    member.typeOfLocationExploring = -1;
    member.indexOfCurrentLocation = -1;
    member.currentLocationZoneExploring = -1;
    member.currentJob = CharacterStats::Job::none;
    member.currentBuildingWorking = -1;
}

}  // namespace

// Plain sum that does not look at health, and 0 for an empty list. Accept takes the share of the
// dead off again in keptItems.
int GameManager::GetMaxCarryValueFromListOfStats(const std::vector<CharacterStats>& listOfStats)
{
    int carry = 0;
    for (const CharacterStats& member : listOfStats) carry += member.GetCarryValueOfCharacter();
    return carry;
}

// --- Sides ---------------------------------------------------------------------------------

CharacterObject* GameManager::SplitJoinOtherGroupNow() const
{
    // Looks up the group on aux_pointClicked at the moment of the call, so the answer can change
    // while the panel is open. It may also be the selected group itself; callers turn that case
    // into "no other group".
    CharacterObject* other = nullptr;
    if (!generator || !generator->HasPlayerCharacterIn(aux_pointClicked, other)) return nullptr;
    return other;
}

// Compares the snapshot taken by RefreshSplitJoinGroupPanel with the map as it is now. It holds
// when the same group is selected and active, the same other group (or none) stands on the chosen
// hex, and the life numbers and list sizes match. A cleared snapshot has no selected group and
// fails at once, which is how a finished accept blocks later use of the old entries.
bool GameManager::SplitJoinSourceIsCurrent() const
{
    const SplitJoinSource& s = splitJoinSource;
    if (!s.selected || !generator || generator->selectedCharacterGroup != s.selected) return false;
    // Group objects are reused, so an equal pointer is not enough to prove it is the same group;
    // the life number has to match as well. The sizes matter because entries are positions in
    // these lists.
    if (!s.selected->isCharacterGroupActive || s.selected->lifeGeneration != s.selectedLife ||
        s.selected->listOfCharacters.size() != s.selectedMembers || s.selected->inventory.size() != s.selectedItems)
        return false;
    // The same lookup and the same self-to-null step as when the snapshot was taken. Without that
    // step, a selected group standing on the chosen hex would compare unequal to the stored null.
    CharacterObject* other = SplitJoinOtherGroupNow();
    if (other == s.selected) other = nullptr;
    if (other != s.other) return false;
    // Two nulls count as a match: the hex had no other group and still has none.
    return !other || (other->lifeGeneration == s.otherLife && other->listOfCharacters.size() == s.otherMembers &&
                      other->inventory.size() == s.otherItems);
}

// A missing other group does not hold the action back, since a split into a new group has just one
// group to wait for.
bool GameManager::SplitJoinGroupsCanAct() const
{
    const SplitJoinSource& s = splitJoinSource;
    return s.selected && s.selected->canAction && (!s.other || s.other->canAction);
}

// Turns an entry into the live record in its group's list. fromDestiny tells which group the
// record came from, not which side it is arranged on now: a member dragged across keeps its flag
// and index. The pointer leads into a vector, so it must not be kept across a change of that list.
CharacterStats* GameManager::SplitJoinMember(const SplitJoinEntry& entry) const
{
    if (!SplitJoinSourceIsCurrent()) return nullptr;
    CharacterObject* group = entry.fromDestiny ? splitJoinSource.other : splitJoinSource.selected;
    if (!group || entry.index < 0 || entry.index >= static_cast<int>(group->listOfCharacters.size())) return nullptr;
    return &group->listOfCharacters[static_cast<std::size_t>(entry.index)];
}

// The item counterpart of SplitJoinMember, with the same checks and the same limit on how long the
// pointer may be held.
Item* GameManager::SplitJoinItem(const SplitJoinEntry& entry) const
{
    if (!SplitJoinSourceIsCurrent()) return nullptr;
    CharacterObject* group = entry.fromDestiny ? splitJoinSource.other : splitJoinSource.selected;
    if (!group || entry.index < 0 || entry.index >= static_cast<int>(group->inventory.size())) return nullptr;
    return &group->inventory[static_cast<std::size_t>(entry.index)];
}

// Adds up the members arranged on that side now, wherever they came from, so dragging a member
// across moves its carry value with it. An entry that no longer resolves adds nothing.
int GameManager::SplitJoinSideCapacity(bool destinySide) const
{
    int carry = 0;
    for (const SplitJoinEntry& entry : destinySide ? aux_destinyListOfChars : aux_currentListOfSelectedChars)
        if (const CharacterStats* member = SplitJoinMember(entry)) carry += member->GetCarryValueOfCharacter();
    return carry;
}

// --- Opening and drawing ------------------------------------------------------------------

void GameManager::OpenSplitJoinGroupPanel(HexPoint pointClicked)
{
    // A group whose walk or fight still plays is not split: see SplitJoinGroupsCanAct.
    const CharacterObject* selected = SelectedPlayerGroup();
    if (!selected || !selected->canAction) return;
    SplitJoinGroupPanel->SetActive(true);
    SplitJoinGroupPanel->SetLocalScale({1.0f, 1.0f});
    SetShown(SplitJoinQuestionConfirmation, false);
    RefreshSplitJoinGroupPanel(pointClicked);
    DisableAnyExtraMode();
}

void GameManager::RefreshSplitJoinGroupPanel(HexPoint pointClicked)
{
    // Must come first: SplitJoinOtherGroupNow reads this point, both for the snapshot below and in
    // each later check of it.
    aux_pointClicked = pointClicked;
    aux_currentListOfSelectedChars.clear();
    aux_destinyListOfChars.clear();
    aux_itemOnListOfSelectedChars.clear();
    aux_itemsOnDestinyListOfChars.clear();
    // Cleared before the early return, so with no selected group the sides stay empty and the
    // moves and accept find no current source.
    splitJoinSource = {};
    CharacterObject* selected = SelectedPlayerGroup();
    if (!selected) return;
    CharacterObject* other = SplitJoinOtherGroupNow();
    // The chosen hex can be the selected group's own. Keeping it as the other group would list the
    // same members and items on both sides.
    if (other == selected) other = nullptr;
    splitJoinSource.selected = selected;
    splitJoinSource.selectedLife = selected->lifeGeneration;
    splitJoinSource.selectedMembers = selected->listOfCharacters.size();
    splitJoinSource.selectedItems = selected->inventory.size();
    splitJoinSource.other = other;
    if (other) {
        splitJoinSource.otherLife = other->lifeGeneration;
        splitJoinSource.otherMembers = other->listOfCharacters.size();
        splitJoinSource.otherItems = other->inventory.size();
    }
    // Entries are written in list order, flagged false for the selected group and true for the
    // other. Two members in each group give {false,0}, {false,1} on one side and {true,0},
    // {true,1} on the other.
    for (int i = 0; i < static_cast<int>(selected->listOfCharacters.size()); ++i) aux_currentListOfSelectedChars.push_back({false, i});
    for (int i = 0; i < static_cast<int>(selected->inventory.size()); ++i) aux_itemOnListOfSelectedChars.push_back({false, i});
    if (other) {
        for (int i = 0; i < static_cast<int>(other->listOfCharacters.size()); ++i) aux_destinyListOfChars.push_back({true, i});
        for (int i = 0; i < static_cast<int>(other->inventory.size()); ++i) aux_itemsOnDestinyListOfChars.push_back({true, i});
    }
    RefreshSplitJoinCharactersPortraits();
}

void GameManager::RefreshSplitJoinCharactersPortraits()
{
    // Worked out afresh for both sides on each refresh; one item over capacity on either side is
    // enough to set it. Accept reads this flag, so a move has to be followed by a refresh before
    // accept is pressed.
    hasItemsToRemove = false;
    if (!SplitJoinSourceIsCurrent()) return;
    // Side 0 is the selected group and side 1 the destiny. splitJoinPortraits and
    // GetSplitJoinState use the same numbering.
    for (int side = 0; side < 2; ++side) {
        const bool destiny = side == 1;
        const std::vector<SplitJoinEntry>& members = destiny ? aux_destinyListOfChars : aux_currentListOfSelectedChars;
        const std::vector<SplitJoinEntry>& items = destiny ? aux_itemsOnDestinyListOfChars : aux_itemOnListOfSelectedChars;
        // Portraits: one slot per arranged member (made on demand), the rest hidden.
        for (UiNode* slot : splitJoinPortraits[side]) slot->SetActive(false);
        for (int i = 0; i < static_cast<int>(members.size()); ++i) {
            UiNode& slot = SplitJoinPortraitAt(destiny, i);
            slot.SetActive(true);
            // Slot i shows entry i of the arranged side, which is why a pressed card's index can
            // be used directly as an index into that side.
            const CharacterStats* member = SplitJoinMember(members[static_cast<std::size_t>(i)]);
            if (auto* image = slot.Child(0)->Get<UiImage>())
                image->sprite = member ? GetCorrectPortraitSurvivorAccordingToID(member->characterID) : kNoSprite;
        }
        // Items: pooled slots; the ones at or past the side's capacity are marked.
        const int capacity = SplitJoinSideCapacity(destiny);
        UiNode& container = destiny ? *SplitJoinItemsInCharacterDestiny : *SplitJoinItemsInCharacterSelected;
        // Slots stay in the container between refreshes, so all are hidden first; otherwise a side
        // that has just lost an item would still show its last slot.
        for (int i = 0; i < container.ChildCount(); ++i) container.Child(i)->SetActive(false);
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            UiNode& slot = SplitJoinSlotAt(destiny, i);
            slot.SetActive(true);
            SetCorrectItemImageAccordingToItem(slot, SplitJoinItem(items[static_cast<std::size_t>(i)]));
            // With capacity 6 and 8 items, slots 0 to 5 are plain, slots 6 and 7 are marked and
            // the text reads "8/6". A side without members has capacity 0, so each item on it is
            // marked.
            const bool over = i >= capacity;
            SetShown(slot.Child(itemslot::kOverCapacityMark), over);
            if (over) hasItemsToRemove = true;
        }
        SetText(destiny ? DestinySelectedMaxInventory : CurrentSelectedMaxInventory,
                std::to_string(items.size()) + "/" + std::to_string(capacity));
    }
    // The car lines show the groups as they stand on the map.
    auto carLine = [this](UiNode* line, const CharacterObject* group) {
        // A group flagged as inside a car but without a driven car gets no line, as does a missing
        // group.
        const CarObject* car = group && group->isInsideCar ? group->DrivenCar() : nullptr;
        SetShown(line, car != nullptr);
        if (car)
            SetText(line, std::to_string(group->listOfCharacters.size()) + "/" + std::to_string(car->GetCarMaxSeatCapacity()));
    };
    carLine(CurrentSelectedCarOccupants, splitJoinSource.selected);
    carLine(DestinySelectedCarOccupants, splitJoinSource.other);
}

// --- Moves ----------------------------------------------------------------------------------

void GameManager::OnPressCharacterFromSelectedOnSplitJoin(int indexOfCharacterCard)
{
    // MoveAuxCharacterToDestiny takes its index from this field rather than a parameter, so it has
    // to be set before the call.
    numberOfCharacterCardBeingDragged = indexOfCharacterCard;
    MoveAuxCharacterToDestiny();
    RefreshSplitJoinCharactersPortraits();
}

void GameManager::OnPressCharacterFromDestinyOnSplitJoin(int indexOfCharacterCard)
{
    numberOfCharacterCardBeingDragged = indexOfCharacterCard;
    MoveAuxCharacterToCurrentGroup();
    RefreshSplitJoinCharactersPortraits();
}

namespace {

// The entry at `index` of `from` goes to the end of `to`; false for a stale index.
bool MoveEntry(std::vector<SplitJoinEntry>& from, std::vector<SplitJoinEntry>& to, int index)
{
    // Guards against a card index that no longer fits the side, for example after an earlier move
    // shortened it. Both lists are then left as they were.
    if (index < 0 || index >= static_cast<int>(from.size())) return false;
    to.push_back(from[static_cast<std::size_t>(index)]);
    // Later entries shift down by one, so card indexes taken before the move no longer fit until
    // the portraits are redrawn.
    from.erase(from.begin() + index);
    return true;
}

// A side whose group sits in a car takes no more members than the car has seats.
bool CarSeatsFull(const CharacterObject* group, std::size_t membersNow)
{
    // No group, or a group on foot, has no seat limit. That includes the destiny side of a split,
    // where the new group does not exist yet.
    const CarObject* car = group && group->isInsideCar ? group->DrivenCar() : nullptr;
    // Tests whether one more member would fit. With 4 seats, 3 members pass (4 < 4 is false) and a
    // fourth may enter; with 4 members 4 < 5 holds and the move is refused.
    return car && car->GetCarMaxSeatCapacity() < static_cast<int>(membersNow) + 1;
}

}  // namespace

void GameManager::MoveAuxCharacterToDestiny()
{
    if (!SplitJoinSourceIsCurrent()) return;
    // Counts the members arranged on the side, not those in the group on the map, so moving one
    // out first frees a seat for another.
    if (CarSeatsFull(splitJoinSource.other, aux_destinyListOfChars.size())) {
        if (playInterfaceSound) playInterfaceSound(InterfaceSound::soundInventoryFull);
        return;
    }
    MoveEntry(aux_currentListOfSelectedChars, aux_destinyListOfChars, numberOfCharacterCardBeingDragged);
}

void GameManager::MoveAuxCharacterToCurrentGroup()
{
    // Mirror of MoveAuxCharacterToDestiny: here the selected group's car sets the limit.
    if (!SplitJoinSourceIsCurrent()) return;
    if (CarSeatsFull(splitJoinSource.selected, aux_currentListOfSelectedChars.size())) {
        if (playInterfaceSound) playInterfaceSound(InterfaceSound::soundInventoryFull);
        return;
    }
    MoveEntry(aux_destinyListOfChars, aux_currentListOfSelectedChars, numberOfCharacterCardBeingDragged);
}

void GameManager::MoveAuxItemToDestiny(int indexToMove)
{
    // Moves just the entry; the item record stays in its group's inventory until accept. There is
    // no capacity test here, as the excess is marked when the panel is redrawn.
    if (SplitJoinSourceIsCurrent()) MoveEntry(aux_itemOnListOfSelectedChars, aux_itemsOnDestinyListOfChars, indexToMove);
}

void GameManager::MoveAuxItemToCurrentGroup(int indexToMove)
{
    if (SplitJoinSourceIsCurrent()) MoveEntry(aux_itemsOnDestinyListOfChars, aux_itemOnListOfSelectedChars, indexToMove);
}

// --- Accept ---------------------------------------------------------------------------------

void GameManager::RetireGroupAfterSplitJoin(CharacterObject& group, bool clearSelection)
{
    // Asked for when the retired group is the selected one. The other group is by construction a
    // different one, so retiring it leaves the selection alone.
    if (clearSelection && generator) generator->DeselectAnyCharacterGroup();
    group.DisableCharacterGroup();
}

void GameManager::PressAcceptSplitJoinPanel()
{
    // This test comes first because the steps below use splitJoinSource and generator without null
    // checks of their own; passing it proves that both the selected group and the generator exist.
    if (!SplitJoinSourceIsCurrent()) {
        LogInfo("GameManager: the groups changed while the split/join panel was open; nothing is moved");
        CloseSplitJoinGroupPanel();
        return;
    }
    if (!SplitJoinGroupsCanAct()) {
        LogInfo("GameManager: a group is still walking or fighting; nothing is moved");
        CloseSplitJoinGroupPanel();
        return;
    }
    // A split makes its new group on the chosen hex, which must still be free: the
    // selected group may have walked onto it while the panel was open, and two groups on
    // one cell would leave it unmarked once either walks off.
    if (!splitJoinSource.other && !aux_destinyListOfChars.empty() && !generator->IsCellAccessible(aux_pointClicked)) {
        LogInfo("GameManager: the split's hex was taken while the panel was open; nothing is moved");
        CloseSplitJoinGroupPanel();
        return;
    }
    // Stops before anything is changed. Yes clears the flag and calls this method again, so the
    // checks above run a second time after the player has answered.
    if (hasItemsToRemove) {
        SetShown(SplitJoinQuestionConfirmation, true);
        return;
    }
    CharacterObject& selected = *splitJoinSource.selected;
    CharacterObject* other = splitJoinSource.other;

    // Everything is moved out of both groups first: the entries name places in the lists
    // as they were, and each place appears on exactly one side.
    auto takeMembers = [this](const std::vector<SplitJoinEntry>& side) {
        // Moving a record out leaves an emptied element in its place, so list sizes and indexes
        // hold and SplitJoinMember keeps passing its check from entry to entry. Erasing here
        // instead would make that check fail after the first one.
        std::vector<CharacterStats> out;
        for (const SplitJoinEntry& e : side)
            if (CharacterStats* member = SplitJoinMember(e)) out.push_back(std::move(*member));
        return out;
    };
    auto takeItems = [this](const std::vector<SplitJoinEntry>& side) {
        std::vector<Item> out;
        for (const SplitJoinEntry& e : side)
            if (Item* item = SplitJoinItem(e)) out.push_back(std::move(*item));
        return out;
    };
    // What a side keeps: its capacity less what its dead members would have carried.
    auto keptItems = [](const std::vector<CharacterStats>& members) {
        // Three members carrying 4, 4 and 2 give 10; if the last one is dead, 10 - 2 leaves 8. The
        // clamp keeps the result usable as an offset into the item list.
        int k = GetMaxCarryValueFromListOfStats(members);
        for (const CharacterStats& member : members)
            if (member.currentHealth <= 0) k -= member.GetCarryValueOfCharacter();
        return std::max(0, k);
    };
    // All four lists are taken before either group is written to. Rebuilding one group earlier
    // would destroy records that the other side's entries still point at.
    std::vector<CharacterStats> selectedMembers = takeMembers(aux_currentListOfSelectedChars);
    std::vector<CharacterStats> otherMembers = takeMembers(aux_destinyListOfChars);
    std::vector<Item> selectedItems = takeItems(aux_itemOnListOfSelectedChars);
    std::vector<Item> otherItems = takeItems(aux_itemsOnDestinyListOfChars);
    aux_currentListOfSelectedChars.clear();
    aux_destinyListOfChars.clear();
    aux_itemOnListOfSelectedChars.clear();
    aux_itemsOnDestinyListOfChars.clear();
    // From here the entries and the snapshot no longer describe the groups, so both are dropped
    // before the lists are replaced. The local references above carry the rest of the work.
    splitJoinSource = {};

    // Accepting costs the selected group its remaining action points, whatever was moved.
    selected.actionPoints = 0;
    selected.listOfCharacters = std::move(selectedMembers);
    if (selected.listOfCharacters.empty())
        RetireGroupAfterSplitJoin(selected, true);
    else
        ShowAndRefreshCharacterGroupInfo(selected);
    // The inventory goes to this group only while it is still the selection; the retire branch
    // above asks for the selection to be cleared.
    if (generator->selectedCharacterGroup == &selected) {
        const int k = keptItems(selected.listOfCharacters);
        // Cuts from the end, the same end where the panel puts its marks: with k = 8 and 10 items,
        // the last two are dropped. The order of items on the side therefore decides what is kept.
        if (static_cast<int>(selectedItems.size()) > k) selectedItems.erase(selectedItems.begin() + k, selectedItems.end());
        selected.inventory = std::move(selectedItems);
    }

    if (other) {
        // Outside the camp the whole rebuilt group loses its exploring and work, both the members
        // it had and those that joined. Inside the camp their assignments stay.
        const bool inCamp = generator->IsInLocationPlayerEncampment(*other);
        other->listOfCharacters = std::move(otherMembers);
        if (!inCamp)
            for (CharacterStats& member : other->listOfCharacters) ClearExploringAndWork(member);
        if (other->listOfCharacters.empty())
            RetireGroupAfterSplitJoin(*other, false);
        else
            other->inventory = std::move(otherItems);
        // Sight is worked out after both groups have their final members, so it must stay behind
        // the rebuilding and any retirement.
        generator->SetLineOfSightForPlayerGroups();
        if (CharacterStatsPanel.shown) RefreshCharacterStats();   // its member may have left
        CloseSplitJoinGroupPanel();
        return;
    }
    // No group stood on the hex: members arranged on the destiny side become a new group there.
    // With none arranged, no group is made and just the selected group's changes remain.
    if (!otherMembers.empty()) {
        // Must be computed before CreateCharacterGroup, because the member list is moved into the
        // new group and can no longer be counted afterwards.
        const int k = keptItems(otherMembers);
        CharacterObject& made = generator->CreateCharacterGroupOrReUseAndReturn();
        made.CreateCharacterGroup(std::move(otherMembers));
        made.figure.rotationDegrees = 0.0f;
        // The hex, position and layer are set before UpdateCharacterAfterMove, so that call finds
        // the group already in its place.
        made.myPoint = aux_pointClicked;
        if (WalkableCell* cell = generator->CellAt(aux_pointClicked)) {
            made.figure.position = cell->position + generator->characterVecCompensator;
            made.SetSortingLayer(cell->myLayerOrder);
            cell->IsOcupied = true;   // an active group keeps its cell marked
        }
        // The new group starts without action points, like the group it was split from, so
        // splitting does not win extra moves.
        made.actionPoints = 0;
        made.RefreshActionPointsUI();
        made.UpdateCharacterAfterMove();
        if (static_cast<int>(otherItems.size()) > k) otherItems.erase(otherItems.begin() + k, otherItems.end());
        made.inventory = std::move(otherItems);
        generator->RemoveAnyCharacterJob(made);
        for (const auto& car : generator->listOfUsableCars) car->RefreshCar();
    }
    generator->SetLineOfSightForPlayerGroups();
    if (CharacterStatsPanel.shown) RefreshCharacterStats();   // its member may have left
    CloseSplitJoinGroupPanel();
}

void GameManager::PressYesSplitJoinQuestionConfirmation()
{
    SetShown(SplitJoinQuestionConfirmation, false);
    // Has to be cleared before accept is called again; left set, accept would show the question
    // once more and return.
    hasItemsToRemove = false;
    PressAcceptSplitJoinPanel();
    CloseSplitJoinGroupPanel();
}

// Leaves the arrangement and hasItemsToRemove as they are, so the player can go on moving things,
// and pressing accept without a redraw asks again.
void GameManager::PressNoSplitJoinQuestionConfirmation() { SetShown(SplitJoinQuestionConfirmation, false); }

// Hides the panel and leaves the sides and the snapshot in place; the next opening rebuilds them.
// Until then no group is touched, since the records are moved by the accept methods alone.
void GameManager::CloseSplitJoinGroupPanel()
{
    PlayClick();
    SetShown(SplitJoinGroupPanel, false);
    HideItemTooltipAndMover();
}

void GameManager::ClosePanelsForTurnStart()
{
    // The tests keep the click sound from playing when no panel is open, as both close methods
    // play it unconditionally.
    if (SplitJoinGroupPanel->IsActiveSelf()) CloseSplitJoinGroupPanel();
    if (ActionsPanel->IsActiveSelf()) CloseActionPanel();
}

// --- The whole-group join -------------------------------------------------------------------

void GameManager::MoveAllAuxCharactersToDestiny()
{
    // Drops the other group's own entries and lists just the selected group's members.
    // AcceptCurrentSplitJoinConfiguration appends to the other group, so its members must not be
    // in this list or they would be moved out and added again.
    aux_destinyListOfChars.clear();
    CharacterObject* selected = splitJoinSource.selected;
    if (!selected) return;
    for (int i = 0; i < static_cast<int>(selected->listOfCharacters.size()); ++i) aux_destinyListOfChars.push_back({false, i});
}

void GameManager::MoveAllItemToDestiny()
{
    // Same rule as for the members: just the items that change hands are listed, since they are
    // appended to the other group's inventory.
    aux_itemsOnDestinyListOfChars.clear();
    CharacterObject* selected = splitJoinSource.selected;
    if (!selected) return;
    for (int i = 0; i < static_cast<int>(selected->inventory.size()); ++i) aux_itemsOnDestinyListOfChars.push_back({false, i});
}

// Carries out the join set up by the two MoveAll methods, reading the destiny lists alone. Unlike
// PressAcceptSplitJoinPanel it does not rebuild the other group but adds to it, and it returns
// without changes if there is no other group or one of them cannot act.
void GameManager::AcceptCurrentSplitJoinConfiguration()
{
    CharacterObject* other = splitJoinSource.other;
    if (!SplitJoinSourceIsCurrent() || !other || !SplitJoinGroupsCanAct()) return;
    CharacterObject& selected = *splitJoinSource.selected;
    std::vector<CharacterStats> members;
    for (const SplitJoinEntry& e : aux_destinyListOfChars)
        if (CharacterStats* member = SplitJoinMember(e)) members.push_back(std::move(*member));
    std::vector<Item> items;
    for (const SplitJoinEntry& e : aux_itemsOnDestinyListOfChars)
        if (Item* item = SplitJoinItem(e)) items.push_back(std::move(*item));
    aux_destinyListOfChars.clear();
    aux_itemsOnDestinyListOfChars.clear();
    // Cleared once the records are held locally, because the lists that the entries point into are
    // about to change.
    splitJoinSource = {};

    selected.actionPoints = 0;
    // The list still holds the emptied records left by the moves; they go before the group is
    // retired, so it is disabled without members.
    selected.listOfCharacters.clear();
    RetireGroupAfterSplitJoin(selected, true);
    for (CharacterStats& member : members) {
        ClearExploringAndWork(member);
        // Newcomers go behind the existing members, whose indexes stay the same.
        other->listOfCharacters.push_back(std::move(member));
    }
    for (Item& item : items) other->inventory.push_back(std::move(item));
    // Joining costs both groups their action points; the selected group's were cleared above.
    other->actionPoints = 0;
    other->UpdateCharacterAfterMove();
    generator->SetLineOfSightForPlayerGroups();
}

// --- Action panel ---------------------------------------------------------------------------

void GameManager::CloseActionPanel()
{
    PlayClick();
    ClosePanelWithAnimationScale(*ActionsPanel);
}

void GameManager::ConfirmAction_OpenSplitJoin()
{
    // The chosen hex is still in aux_pointClicked, and closing the action panel here does not
    // clear the split/join sides, which the opening call rebuilds anyway.
    CloseActionPanel();
    OpenSplitJoinGroupPanel(aux_pointClicked);
}

void GameManager::ConfirmAction_Movejoin()
{
    // Checks the stored look, so a press that reaches this handler while the button is disabled
    // has no effect.
    if (!actionsPanelButtons[kActionJoinButton].interactable) return;
    CloseActionPanel();
    // Taken now, from the map as it is: with no player group left on the cell the join
    // only closes the panel (it would retire the group and lose its members).
    RefreshSplitJoinGroupPanel(aux_pointClicked);
    if (!splitJoinSource.other) return;
    // The order matters: the refresh above takes the snapshot, these two calls replace the destiny
    // lists using it, and the accept then moves the records.
    MoveAllAuxCharactersToDestiny();
    MoveAllItemToDestiny();
    AcceptCurrentSplitJoinConfiguration();
}

void GameManager::ConfirmAction_StoreResources()
{
    if (!actionsPanelButtons[kActionStoreButton].interactable) return;
    CloseActionPanel();
}

void GameManager::RefreshActionPanelLooks()
{
    // The same index picks the child node and its stored look, so both must list the buttons in
    // the same order.
    for (int i = kActionJoinButton; i <= kActionStoreButton; ++i) {
        UiNode* button = ActionsPanel->Child(i);
        const ActionButtonLook& look = actionsPanelButtons[static_cast<std::size_t>(i)];
        if (!button) continue;
        if (auto* image = button->Get<UiImage>()) {
            image->color = look.interactable ? hud::kButtonColor : Color{0.1f, 0.1f, 0.1f, 0.9f};
            // Set apart from interactable, so a disabled button can still catch the pointer or let
            // it through, as its look says.
            image->SetRaycastTarget(look.raycastTarget);
        }
        if (auto* clickable = button->Get<UiButton>()) clickable->interactable = look.interactable;
        // An enabled label takes the shared caption colour; a disabled one takes the colour stored
        // in its look.
        if (UiNode* label = button->Child(0))
            if (auto* text = label->Get<UiText>()) text->color = look.interactable ? hud::kCaptionColor : look.labelColor;
    }
}

// --- State ----------------------------------------------------------------------------------

SplitJoinState GameManager::GetSplitJoinState() const
{
    // Reads from the nodes rather than from the arranged lists, so it reports what was last drawn.
    // Contents are gathered even while the panel is hidden; shown tells the two cases apart.
    SplitJoinState s;
    s.shown = SplitJoinGroupPanel->IsActiveInHierarchy();
    s.questionShown = SplitJoinQuestionConfirmation->IsActiveInHierarchy();
    s.hasItemsToRemove = hasItemsToRemove;
    for (int side = 0; side < 2; ++side) {
        SplitJoinSideState& out = side == 0 ? s.selected : s.destiny;
        // Pooled slots that are hidden are left out, so the result has one portrait for each
        // visible slot, in slot order.
        for (const UiNode* slot : splitJoinPortraits[side])
            if (slot->IsActiveSelf())
                if (const auto* image = slot->Child(0)->Get<UiImage>()) out.portraits.push_back(image->sprite);
        const UiNode& container = side == 0 ? *SplitJoinItemsInCharacterSelected : *SplitJoinItemsInCharacterDestiny;
        for (int i = 0; i < container.ChildCount(); ++i)
            if (const UiNode* slot = container.Child(i); slot->IsActiveSelf()) out.items.push_back(itemslot::ReadSlotState(*slot));
        out.inventoryText = TextOf(side == 0 ? CurrentSelectedMaxInventory : DestinySelectedMaxInventory);
        const UiNode* occupants = side == 0 ? CurrentSelectedCarOccupants : DestinySelectedCarOccupants;
        out.carOccupantsShown = occupants->IsActiveSelf();
        out.carOccupantsText = TextOf(occupants);
    }
    return s;
}

ActionPanelState GameManager::GetActionPanelState() const
{
    ActionPanelState s;
    s.shown = ActionsPanel->IsActiveInHierarchy();
    // The enabled flags come from the stored looks, not from the button nodes, so they are right
    // even before RefreshActionPanelLooks has applied them.
    s.joinEnabled = actionsPanelButtons[kActionJoinButton].interactable;
    s.storeEnabled = actionsPanelButtons[kActionStoreButton].interactable;
    return s;
}
