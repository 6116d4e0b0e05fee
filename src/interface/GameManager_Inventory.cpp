// GameManager: the group inventory panel.
//   OpenGroupInventory, CloseGroupInventory    remove mode off; the camp manager closes
//   RefreshGroupInventoryPanel                 marks cleared, "n / c", warning, pooled slots
//                                              (slot i shows item i, over-capacity mark i >= c)
//   DeselectAnyInventoryItem, SelectItemOnInventory   throw-away marks
//   PressRemoveMode, PressRemoveSelectedItems, PressYesThrowItem, PressNoThrowAway
//   ChangeValueOfSortingItems                  the sort list -> SortInventoryBy
//   GetGroupInventoryState                     the panel as plain data
#include "startup/GameManager.h"

#include "groups/CharacterObject.h"
#include "interface/ItemSlotScript.h"
#include "interface/ItemSlotView.h"
#include "platform/UiDropdown.h"
#include "platform/UiImage.h"
#include "platform/UiNode.h"
#include "platform/UiText.h"
#include "world/MapGenerator.h"

#include <algorithm>

namespace {

// Accepts a null node and does nothing, so a slot view that lacks a certain mark can be passed
// without a check.
void SetShown(UiNode* node, bool shown)
{
    if (node) node->SetActive(shown);
}

// Asks for visibility through all parents, so a node that is active itself but sits in a closed
// panel counts as not shown.
bool IsShown(const UiNode* node) { return node && node->IsActiveInHierarchy(); }

// Takes the node's own text first, then that of its first child, and returns an empty string when
// neither has one.
std::string TextOf(const UiNode* node)
{
    if (!node) return {};
    if (const UiText* text = node->Get<UiText>()) return text->text;
    const UiNode* child = node->Child(0);
    const UiText* text = child ? child->Get<UiText>() : nullptr;
    return text ? text->text : std::string();
}

}  // namespace

void GameManager::OpenGroupInventory()
{
    PlayClick();
    // Open does nothing without a selected player group; the split/join panel holds the
    // group's items while it is open, so the bag stays shut then.
    CharacterObject* group = SelectedPlayerGroup();
    if (!group || SplitJoinGroupPanel->IsActiveSelf()) return;
    // Each opening starts with remove mode off and an old confirmation hidden at once, without its
    // closing animation.
    isRemoveModeItems = false;
    SetShown(InventoryRemoveModeMark, false);
    SetShown(InventoryThrowAwayConfirmation, false);
    OpenPanelWithAnimationScale(*GroupInventoryPanel);
    if (IsPanelOpen(EncampmentManagerPanel)) CloseManageCamp();
    RefreshGroupInventoryPanel(*group);
}

void GameManager::CloseGroupInventory()
{
    PlayClick();
    ShrinkAwayGroupInventory();
    HideItemTooltipAndMover();
    isRemoveModeItems = false;
    SetShown(InventoryRemoveModeMark, false);
}

// The part of closing that has no click sound and leaves remove mode as it is; CloseGroupInventory
// adds those steps around it.
void GameManager::ShrinkAwayGroupInventory()
{
    ClosePanelWithAnimationScale(*GroupInventoryPanel);
    DeselectAnyInventoryItem();
}

void GameManager::RefreshGroupInventoryPanel(CharacterObject& thisCharGroup)
{
    // Marks refer to positions in the list, and the list may have changed since they were set, so
    // they are dropped before the slots are filled again.
    DeselectAnyInventoryItem();
    const int n = static_cast<int>(thisCharGroup.inventory.size());
    const int c = thisCharGroup.GetMaxCarryValue();
    if (auto* text = InventoryCountText->Get<UiText>()) text->text = std::to_string(n) + " / " + std::to_string(c);
    // A group exactly at its limit gets no warning. With n = 12 and c = 10 the warning shows, and
    // the slots of items 10 and 11 carry the over-capacity mark.
    SetShown(InventoryOverCapacityWarning, n > c);
    // Slots past the list hide; the list's own stay up (no hiding and showing them all).
    for (int i = n; i < InventoryContent->ChildCount(); ++i) InventoryContent->Child(i)->SetActive(false);
    for (int i = 0; i < n; ++i) {
        UiNode& slot = InventorySlotAt(i);
        slot.SetActive(true);
        SetCorrectItemImageAccordingToItem(slot, &thisCharGroup.inventory[static_cast<std::size_t>(i)]);
        // Set for false as well as true, because a reused slot may still show the mark from an
        // earlier refresh.
        SetShown(slot.Child(itemslot::kOverCapacityMark), i >= c);
    }
}

void GameManager::DeselectAnyInventoryItem()
{
    indexOfItemsSelectedToThrowAway.clear();
    // Goes through hidden slots too, so a slot that comes back into use does not bring an old mark
    // with it.
    for (int i = 0; i < InventoryContent->ChildCount(); ++i) SetShown(InventoryContent->Child(i)->Child(itemslot::kThrowAwayMark), false);
}

// Keeps the slot's mark and the index list in step. A left click on a marked slot removes both the
// mark and the index; other clicks take the marking branch.
void GameManager::SelectItemOnInventory(int indexOfItem, bool hasComeFromRightClick, bool)
{
    UiNode* slot = InventoryContent->Child(indexOfItem);
    UiNode* mark = slot ? slot->Child(itemslot::kThrowAwayMark) : nullptr;
    if (!mark) return;
    if (mark->IsActiveSelf() && !hasComeFromRightClick) {
        mark->SetActive(false);
        auto first = std::find(indexOfItemsSelectedToThrowAway.begin(), indexOfItemsSelectedToThrowAway.end(), indexOfItem);
        if (first != indexOfItemsSelectedToThrowAway.end()) indexOfItemsSelectedToThrowAway.erase(first);
    } else {
        mark->SetActive(true);
        indexOfItemsSelectedToThrowAway.push_back(indexOfItem);
    }
}

void GameManager::PressRemoveMode()
{
    isRemoveModeItems = !isRemoveModeItems;
    SetShown(InventoryRemoveModeMark, isRemoveModeItems);
}

void GameManager::PressRemoveSelectedItems()
{
    // With nothing marked the question is not opened, so the confirmation always concerns at least
    // one chosen item.
    if (indexOfItemsSelectedToThrowAway.empty()) return;
    isToRemoveMultipleItems = true;
    OpenPanelWithAnimationScale(*InventoryThrowAwayConfirmation);
}

void GameManager::PressYesThrowItem()
{
    // The selection is read again at this moment and may be gone; then nothing is removed, but the
    // question still closes and the marks are cleared.
    CharacterObject* group = SelectedPlayerGroup();
    // The single-item form of the question is never asked: every opening marks.
    if (isToRemoveMultipleItems && group) group->RemoveItemsWithId(indexOfItemsSelectedToThrowAway);
    ClosePanelWithAnimationScale(*InventoryThrowAwayConfirmation);
    if (playInterfaceSound) playInterfaceSound(InterfaceSound::itemThrowAwaySound);
    // The refresh empties the index list, so it has to come after the removal that uses it.
    if (group)
        RefreshGroupInventoryPanel(*group);
    else
        DeselectAnyInventoryItem();
    isRemoveModeItems = false;
    SetShown(InventoryRemoveModeMark, false);
}

void GameManager::PressNoThrowAway()
{
    PlayClick();
    ClosePanelWithAnimationScale(*InventoryThrowAwayConfirmation);
    // Refusing drops the marks but leaves remove mode on if it was on, unlike confirming, which
    // ends it.
    DeselectAnyInventoryItem();
}

void GameManager::ChangeValueOfSortingItems()
{
    CharacterObject* group = SelectedPlayerGroup();
    if (!group) return;
    // The dropdown node must carry a UiDropdown, since its value is read without a check.
    group->SortInventoryBy(InventoryDropdown->Get<UiDropdown>()->Value());
    // Sorting moves items to other positions, so the slots are filled again and marks made for the
    // old order are cleared.
    RefreshGroupInventoryPanel(*group);
}

GroupInventoryState GameManager::GetGroupInventoryState() const
{
    GroupInventoryState s;
    s.shown = IsShown(GroupInventoryPanel);
    s.countText = TextOf(InventoryCountText);
    s.overCapacityWarningShown = IsShown(InventoryOverCapacityWarning);
    s.removeModeMarkShown = IsShown(InventoryRemoveModeMark);
    s.confirmationShown = IsShown(InventoryThrowAwayConfirmation);
    s.slotsCreated = currentSlotsCreated;
    // Tests each slot's own active flag and not its parents, so the filled slots are reported even
    // while the panel is closed.
    for (int i = 0; i < InventoryContent->ChildCount(); ++i)
        if (const UiNode* slot = InventoryContent->Child(i); slot->IsActiveSelf()) s.shownSlots.push_back(itemslot::ReadSlotState(*slot));
    // Without a dropdown the sort fields keep their initial values.
    if (const auto* dropdown = InventoryDropdown->Get<UiDropdown>()) {
        s.sortOptions = dropdown->Options();
        s.sortValue = dropdown->Value();
    }
    s.inventoryButtonShown = IsShown(Button_Inventory);
    return s;
}
