// ItemSlotScript
//   PressFlagsAfter        the five ordered press tests
//   OnPointerEvent         enter, leave, down, click, drag, drop -> the handlers below
//   OnClickRules           by kind: inventory, equipment, split/join A and B, camp storage,
//                          camp group list; then the group display and the tooltip
//     ClickInventory       rows 1-7 (row 2: EquipOrEatByType; row 4: SplitStack)
//     ClickEquipment       unequip to the end of the inventory
//     ClickSplitJoin       the item to the other side
//     ClickCampStorage, ClickCampGroup, ScrapAttempt
//   RefreshOnEnterItem     the tooltip's show sequence for a slot that holds an item
//   OnBeginDrag, OnDragMove, OnEndDrag, OnDropHere (StackOrSwap)
#include "interface/ItemSlotScript.h"

#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "interface/EquipmentSlots.h"
#include "interface/ItemSlotView.h"
#include "interface/TooltipShow.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/UiImage.h"
#include "platform/UiNode.h"
#include "records/Item.h"
#include "startup/GameManager.h"
#include "world/MapGenerator.h"

namespace {

using Type = Item::TypeOfItem;

constexpr int kAmmunitionId = 100;
constexpr int kGrenadeRoundsId = 101;
constexpr int kAmmunitionCap = 100;     // rounds in one stack of ammunition
constexpr int kGrenadeRoundsCap = 10;   // rounds in one stack of grenade rounds
constexpr int kFirstResourceId = 11;    // wood, materials, tools, special materials go to the stores
constexpr int kLastResourceId = 14;

// The size is cast to int rather than the index to unsigned, so a negative index compares as
// negative and is refused.
bool InRange(const std::vector<Item>& list, int index) { return index >= 0 && index < static_cast<int>(list.size()); }

void Hide(UiNode* node)
{
    if (node) node->SetActive(false);
}

void Play(GameManager& m, InterfaceSound sound)
{
    // The sound callback may be unset, in which case the request is dropped.
    if (m.playInterfaceSound) m.playInterfaceSound(sound);
}

}  // namespace

ItemPressFlags PressFlagsAfter(ItemPressFlags before, PointerButton button, bool leftControl, bool leftShift)
{
    // The tests run in order and a later match overwrites an earlier one, so their sequence
    // matters. Left with Control and Shift both held matches the Control test and then the Shift
    // test, and ends as a Shift press. Right with Control matches none and keeps the flags of the
    // press before.
    ItemPressFlags f = before;
    const bool left = button == PointerButton::left;
    if (left && !leftControl) f = {true, false, false, false};
    // A plain right press clears every flag; ClickInventory reads that state as a wish to throw
    // the item away.
    if (button == PointerButton::right && !leftControl) f = {false, false, false, false};
    if (left && leftControl) f = {true, true, false, false};
    if (left && leftShift) f = {true, false, true, false};
    if (button == PointerButton::middle) f = {false, false, false, true};
    return f;
}

bool ItemSlotScript::Handles(UiEventKind kind) const
{
    // Must list the same kinds as the switch in OnPointerEvent; a kind missing here is reported as
    // not handled.
    switch (kind) {
    case UiEventKind::enter:
    case UiEventKind::leave:
    case UiEventKind::down:
    case UiEventKind::click:
    case UiEventKind::beginDrag:
    case UiEventKind::drag:
    case UiEventKind::endDrag:
    case UiEventKind::drop: return true;
    default: return false;
    }
}

void ItemSlotScript::OnPointerEvent(const UiPointerEvent& event)
{
    if (!manager) return;
    switch (event.kind) {
    case UiEventKind::enter: RefreshOnEnterItem(); break;
    case UiEventKind::leave: Hide(manager->TooltipItems); break;
    // The down event stores the button and modifiers, and the click that follows reads them from
    // press. Releasing Control between the two therefore does not change what the click does.
    case UiEventKind::down: OnButtonDown(event.button, manager->leftControlHeld, manager->leftShiftHeld); break;
    case UiEventKind::click: OnClickRules(); break;
    case UiEventKind::beginDrag: OnBeginDrag(); break;
    case UiEventKind::drag: OnDragMove(); break;
    case UiEventKind::endDrag: OnEndDrag(); break;
    case UiEventKind::drop: OnDropHere(); break;
    default: break;
    }
}

void ItemSlotScript::OnButtonDown(PointerButton button, bool leftControl, bool leftShift)
{
    press = PressFlagsAfter(press, button, leftControl, leftShift);
}

UiNode* ItemSlotScript::IconNode() const { return Node().Child(itemslot::kIcon); }

// --- Clicks ------------------------------------------------------------------------------

void ItemSlotScript::OnClickRules()
{
    if (!manager) return;
    // The first kind that matches takes the click, so a slot flagged with two kinds follows the
    // earlier branch.
    if (isInventoryItem)
        ClickInventory();
    else if (isCharacterEquipmentItem)
        ClickEquipment();
    else if (isSplitJoinInventory_A_item || isSplitJoinInventory_B_item)
        ClickSplitJoin();
    else if (isCampStorageInventoryItem)
        ClickCampStorage();
    else if (isCampGroupInventoryItem)
        ClickCampGroup();
    if (MapGenerator* g = manager->generator; g && g->selectedCharacterGroup)
        manager->ShowAndRefreshCharacterGroupInfo(*g->selectedCharacterGroup);
    // The click may have changed what lies at this index. After eating item 2 of a list of 5, the
    // former item 3 sits at index 2, and the tooltip hidden by the handler comes back with that
    // item's text.
    RefreshOnEnterItem();
}

void ItemSlotScript::ClickInventory()
{
    GameManager& m = *manager;
    CharacterObject* group = m.SelectedPlayerGroup();
    // EquipOrEatByType and SplitStack index the inventory without a test of their own and depend
    // on this one.
    if (!group || !InRange(group->inventory, indexInTheInventory)) return;
    // A bag on its way out takes no clicks: its slots may already name another group's items.
    if (!m.IsPanelOpen(*m.GroupInventoryPanel)) return;
    const bool sheetShown = m.IsPanelOpen(m.CharacterStatsPanel);
    const bool noDrag = !m.isDraggingInventorySlot && !m.isDraggingEquipmentSlot;

    // Remove mode comes before the other rows: whatever the button, the click leads to the
    // confirmation.
    if (m.isRemoveModeItems) {
        OpenThrowAwayConfirmation();
        return;
    }
    // A Shift press passes this test as well, so with the sheet open a Shift click on a helmet
    // equips it. When EquipOrEatByType returns false the click goes on to the rows below.
    if (sheetShown && noDrag && !press.isMouse3 && press.isLeft && !press.isMultipleSelection && EquipOrEatByType())
        return;
    // The middle button fills the secondary weapon slot. If the item is no weapon or the member is
    // a dog, the click falls through to the last line and opens the throw-away confirmation.
    if (sheetShown && !m.isDraggingInventorySlot && press.isMouse3 && !press.isLeft && !press.isMultipleSelection) {
        CharacterStats* member = m.SelectedMember();
        if (group->inventory[static_cast<std::size_t>(indexInTheInventory)].IsWeapon() && member && !member->isDog) {
            PutInventoryItemIntoSlot(group->inventory, indexInTheInventory, member->EquipmentWeaponSecondaryItem);
            Hide(m.TooltipItems);
            m.RefreshAfterItemMove();
            // Uses up the middle press, so the flag does not linger after the weapon has moved.
            press.isMouse3 = false;
            return;
        }
    }
    if (m.GroupInventoryPanel->IsActiveInHierarchy() && press.isLeft && press.isShiftKey && noDrag) {
        LogInfo("SHIFT + LEFT CLICK");
        SplitStack();
        // Hiding and refreshing also happen when SplitStack refused, for example because the bag
        // is full.
        Hide(m.TooltipItems);
        m.RefreshAfterItemMove();
        return;
    }
    // A Control click marks the item and leaves the inventory order alone.
    if (press.isLeft && press.isMultipleSelection) {
        if (!group->inventory.empty()) m.SelectItemOnInventory(indexInTheInventory, false, false);
        return;
    }
    // A left click that no row above took ends here without effect, such as one on a helmet while
    // the sheet is closed. What remains is a press of another button.
    if (press.isLeft) return;
    OpenThrowAwayConfirmation();
}

bool ItemSlotScript::EquipOrEatByType()
{
    GameManager& m = *manager;
    CharacterObject* group = m.SelectedPlayerGroup();
    CharacterStats* member = m.SelectedMember();
    // False means the click is still unhandled and lets ClickInventory try its later rows; true
    // means the item was used and the widgets are refreshed.
    if (!group || !member) return false;
    std::vector<Item>& inventory = group->inventory;
    const Item& item = inventory[static_cast<std::size_t>(indexInTheInventory)];
    const Type type = item.GetTypeOfItem();

    if (type == Type::isConsumable) {
        // The id is copied because `item` refers into the vector: after the erase it would name
        // the following item, or nothing if this was the last.
        const int itemID = item.itemID;
        inventory.erase(inventory.begin() + indexInTheInventory);
        group->ConsumeItem(m.currentSelectedCharacterIndex, itemID);
        Hide(m.TooltipItems);
        m.RefreshAfterItemMove();
        return true;
    }
    // Placed after the consumable branch, so a dog can eat from the bag but this click does not
    // equip it.
    if (member->isDog) return false;
    if (item.IsWeapon())
        PutInventoryItemIntoSlot(inventory, indexInTheInventory, member->EquipmentWeaponItem);
    else if (type == Type::isHelmet)
        PutInventoryItemIntoSlot(inventory, indexInTheInventory, member->EquipmentHelmetItem);
    else if (type == Type::isArmor)
        PutInventoryItemIntoSlot(inventory, indexInTheInventory, member->EquipmentClothItem);
    else if (type == Type::isAccessory)
        PutAccessoryIntoSlots(inventory, indexInTheInventory, *member);
    else
        return false;
    Hide(m.TooltipItems);
    m.RefreshAfterItemMove();
    Play(m, InterfaceSound::equipItemSound);
    return true;
}

// Only the two ammunitions split, and only a stack of two or more: the new stack (the
// smaller half) goes to the end.
void ItemSlotScript::SplitStack()
{
    GameManager& m = *manager;
    CharacterObject* group = m.SelectedPlayerGroup();
    Item& item = group->inventory[static_cast<std::size_t>(indexInTheInventory)];
    if (item.itemID != kAmmunitionId && item.itemID != kGrenadeRoundsId) return;
    // The Shift press is used up for ammunition even if the stack turns out too small or the bag
    // too full to split.
    press.isShiftKey = false;
    if (item.quantity < 2) return;
    // A split adds one entry to the list, so it needs a free place although the number of rounds
    // stays the same.
    if (group->InventoryIsFull()) {
        m.SetMessageInventoryIsFull();
        return;
    }
    // Integer division rounds down: a stack of 7 gives a new stack of 3 and keeps 4, and a stack
    // of 2 becomes 1 and 1. The sum is unchanged.
    const int half = item.quantity / 2;
    item.quantity -= half;
    group->inventory.emplace_back(item.itemID, half);   // `item` may dangle from here
}

void ItemSlotScript::OpenThrowAwayConfirmation()
{
    GameManager& m = *manager;
    // The clicked item is selected before the question opens. Nothing is removed here.
    m.SelectItemOnInventory(indexInTheInventory, true, false);
    m.OpenPanelWithAnimationScale(*m.InventoryThrowAwayConfirmation);
    m.isToRemoveMultipleItems = true;
}

void ItemSlotScript::ClickEquipment()
{
    GameManager& m = *manager;
    const bool noDrag = !m.isDraggingInventorySlot && !m.isDraggingEquipmentSlot;
    // Here indexInTheInventory is an equipment slot number, not a place in the bag. The click
    // counts with the sheet open, no drag under way and a left press without Control.
    if (!(m.IsPanelOpen(m.CharacterStatsPanel) && noDrag && !press.isMouse3 && press.isLeft && !press.isMultipleSelection)) return;
    // Tested before the item is taken out, because unequipping needs a free place in the bag.
    if (m.IsCharacterInventoryFull()) {
        LogInfo("Inventory is full!");
        m.SetMessageInventoryIsFull();
        return;
    }
    CharacterObject* group = m.SelectedPlayerGroup();
    CharacterStats* member = m.SelectedMember();
    std::optional<Item>* slot = member ? EquipmentSlot(*member, indexInTheInventory) : nullptr;
    if (!group || !slot) return;
    // The widgets are refreshed only when the call reports that an item really moved.
    if (TakeItemOutOfSlot(*slot, group->inventory)) {
        Hide(m.TooltipItems);
        m.RefreshAfterItemMove();
    }
}

void ItemSlotScript::ClickSplitJoin()
{
    GameManager& m = *manager;
    // The index is a place in the panel's list for this side. A move shortens one side and
    // lengthens the other, so the panel is redrawn after it.
    if (isSplitJoinInventory_A_item) {
        m.MoveAuxItemToDestiny(indexInTheInventory);
        m.RefreshSplitJoinCharactersPortraits();
        if (isSplitJoinInventory_B_item) {
            m.MoveAuxItemToCurrentGroup(indexInTheInventory);
            m.RefreshSplitJoinCharactersPortraits();
        }
    } else {
        m.MoveAuxItemToCurrentGroup(indexInTheInventory);
        m.RefreshSplitJoinCharactersPortraits();
    }
    Hide(m.TooltipItems);
}

void ItemSlotScript::ClickCampStorage()
{
    GameManager& m = *manager;
    Location* camp = m.auxCurrentLocation;
    if (!camp || !InRange(camp->inventory, indexInTheInventory)) return;
    // A left click without Control, outside scrap mode, takes the item into the group. Other
    // presses, and every click in scrap mode, are treated as an attempt to scrap.
    if (!(press.isLeft && !press.isMultipleSelection && !m.isScrapMode)) {
        ScrapAttempt(true);
        return;
    }
    CharacterObject* group = m.SelectedPlayerGroup();
    if (!group) return;
    // The group's bag is limited, so the test comes before the move; the item stays in storage
    // when there is no room.
    if (m.IsCharacterInventoryFull()) {
        LogInfo("Inventory is full!");
        m.SetMessageInventoryIsFull();
        return;
    }
    group->inventory.push_back(std::move(camp->inventory[static_cast<std::size_t>(indexInTheInventory)]));
    // Moving out of an element leaves an emptied one at the index, so it must be erased
    // afterwards. Erasing first would lose the item.
    camp->inventory.erase(camp->inventory.begin() + indexInTheInventory);
    m.RefreshStorageOnCampState();
    Hide(m.TooltipItems);
}

void ItemSlotScript::ClickCampGroup()
{
    GameManager& m = *manager;
    Location* camp = m.auxCurrentLocation;
    CharacterObject* group = m.SelectedPlayerGroup();
    if (!camp || !group || !InRange(group->inventory, indexInTheInventory)) return;
    // Same division of presses as in ClickCampStorage, with false telling ScrapAttempt that the
    // index belongs to the group's bag.
    if (!(press.isLeft && !press.isMultipleSelection && !m.isScrapMode)) {
        ScrapAttempt(false);
        return;
    }
    Item& item = group->inventory[static_cast<std::size_t>(indexInTheInventory)];
    // Ids 11 to 14 are added to the camp's resources instead of its item list: an item with id 12
    // leaves the bag without appearing as a storage slot.
    if (item.itemID >= kFirstResourceId && item.itemID <= kLastResourceId)
        camp->AddResourceToLocation(item);
    else
        camp->inventory.push_back(std::move(item));   // the storage has no limit
    // Serves both branches: whether credited as a resource or moved to the list, the entry in the
    // bag has to go.
    group->inventory.erase(group->inventory.begin() + indexInTheInventory);
    m.RefreshStorageOnCampState();
    Hide(m.TooltipItems);
}

void ItemSlotScript::ScrapAttempt(bool isStorageSlot)
{
    GameManager& m = *manager;
    Location* camp = m.auxCurrentLocation;
    CharacterObject* group = m.SelectedPlayerGroup();
    // The flag chooses which list the index refers to. The camp is needed in both cases, since the
    // scrapped item is credited to it even when it came from the group's bag.
    std::vector<Item>* list = isStorageSlot ? (camp ? &camp->inventory : nullptr) : (group ? &group->inventory : nullptr);
    if (!camp || !list || !InRange(*list, indexInTheInventory)) return;
    const Item& item = (*list)[static_cast<std::size_t>(indexInTheInventory)];
    if (!item.IsScrappable()) {
        // The refusal is announced in scrap mode alone, and a resource in the group's bag is
        // passed over without a message. Outside scrap mode a right click on such an item does
        // nothing.
        const bool silentResource = !isStorageSlot && item.GetTypeOfItem() == Type::isResource;
        if (m.isScrapMode && !silentResource) m.SetMessageCantScrapThatItem();
        return;
    }
    // With confirmation switched on, the panel receives the list and index and the item stays
    // where it is for now.
    if (m.IsScrapConfirmation()) {
        m.DisplayScrapConfirmationPanel(isStorageSlot, indexInTheInventory);
        return;
    }
    // `item` refers into the list, so the credit and the message must both come before the erase.
    camp->AddScrappedItem(item);
    m.SetMessageScrappedItem(item);
    list->erase(list->begin() + indexInTheInventory);
    m.RefreshStorageOnCampState();
    Hide(m.TooltipItems);
    m.PlayGameSound(GameSound::ScrapItemSounds, RandomIndex(m.random, static_cast<std::size_t>(m.ScrapItemSoundsCount)));
}

// --- Tooltip -----------------------------------------------------------------------------

void ItemSlotScript::RefreshOnEnterItem()
{
    // The negative test has to precede the cast to an unsigned index, where -1 would become a huge
    // number.
    if (!manager || !manager->TooltipItems || indexInTheInventory < 0) return;
    GameManager& m = *manager;
    const CharacterObject* group = m.SelectedPlayerGroup();
    const std::size_t i = static_cast<std::size_t>(indexInTheInventory);
    bool holdsItem = false;
    // The two kinds share one source, the selected group's inventory; the other kinds look in the
    // equipment, the camp storage or the split/join lists.
    if (isInventoryItem || isCampGroupInventoryItem)
        holdsItem = group && i < group->inventory.size();
    else if (isCharacterEquipmentItem) {
        const CharacterStats* member = m.SelectedMember();
        const std::optional<Item>* slot = member ? EquipmentSlot(*member, indexInTheInventory) : nullptr;
        holdsItem = slot && slot->has_value();
    } else if (isCampStorageInventoryItem)
        holdsItem = m.auxCurrentLocation && i < m.auxCurrentLocation->inventory.size();
    else if (isSplitJoinInventory_A_item)
        holdsItem = i < m.aux_itemOnListOfSelectedChars.size() && m.SplitJoinItem(m.aux_itemOnListOfSelectedChars[i]);
    else if (isSplitJoinInventory_B_item)
        holdsItem = i < m.aux_itemsOnDestinyListOfChars.size() && m.SplitJoinItem(m.aux_itemsOnDestinyListOfChars[i]);
    // An empty slot leaves the tooltip as it was and does not hide it, which is why the click
    // handlers hide it themselves first.
    if (!holdsItem) return;
    m.TooltipItems->SetActive(true);
    // The six flags tell the callee which list the index belongs to; sizing follows once the text
    // is in.
    m.SetItemTooltip(isInventoryItem, isCharacterEquipmentItem, isCampStorageInventoryItem, isCampGroupInventoryItem,
                     isSplitJoinInventory_A_item, isSplitJoinInventory_B_item, indexInTheInventory);
    ShowTooltipAtItsNewSize(*m.TooltipItems);
}

// --- Drag and drop -----------------------------------------------------------------------

void ItemSlotScript::OnBeginDrag()
{
    if (!manager) return;
    GameManager& m = *manager;
    // An inventory slot starts a drag without further tests, an equipment slot only when filled.
    // Camp and split/join slots start none.
    bool startsDrag = isInventoryItem;
    if (isCharacterEquipmentItem) {
        const CharacterStats* member = m.SelectedMember();
        const std::optional<Item>* slot = member ? EquipmentSlot(*member, indexInTheInventory) : nullptr;
        startsDrag = slot && slot->has_value();
    }
    if (!startsDrag) return;
    UiNode* icon = IconNode();
    if (itemImageToMove) {
        UiImage* mover = itemImageToMove->Get<UiImage>();
        const UiImage* own = icon ? icon->Get<UiImage>() : nullptr;
        if (mover && own) {
            // The moving picture borrows sprite and colour from this slot's icon, so it looks like
            // the item being lifted.
            mover->sprite = own->sprite;
            mover->color = own->color;
        }
        itemImageToMove->SetActive(true);
        // Later siblings are drawn over earlier ones, which keeps the moving picture on top of its
        // neighbours.
        itemImageToMove->SetAsLastSibling();
    }
    // The item would otherwise be seen twice, in its slot and under the pointer. OnEndDrag shows
    // the icon again.
    Hide(icon);
    // The flag also tells OnDropHere how to read the dragged index: as an equipment slot number or
    // as a place in the bag.
    if (isCharacterEquipmentItem)
        m.isDraggingEquipmentSlot = true;
    else
        m.isDraggingInventorySlot = true;
}

void ItemSlotScript::OnDragMove()
{
    // Written while the pointer moves, not when the drag begins. The value has meaning only
    // together with one of the two drag flags.
    if (manager) manager->currentSlotIndexBeingDragged = indexInTheInventory;
}

void ItemSlotScript::OnEndDrag()
{
    if (!manager) return;
    GameManager& m = *manager;
    Hide(itemImageToMove);
    // The icon is switched on before the refresh, so the panel redraw has the last word on what
    // this slot shows.
    if (UiNode* icon = IconNode()) icon->SetActive(true);
    if (CharacterObject* group = m.SelectedPlayerGroup()) m.RefreshGroupInventoryPanel(*group);
    // The flags are cleared here as well as in OnDropHere, because a release over no slot brings
    // no drop and would leave the drag open.
    m.isDraggingInventorySlot = false;
    m.isDraggingEquipmentSlot = false;
}

void ItemSlotScript::OnDropHere()
{
    if (!manager) return;
    GameManager& m = *manager;
    CharacterObject* group = m.SelectedPlayerGroup();
    // This runs on the slot under the pointer, while the index names the slot the drag came from.
    // The drop must arrive before the dragged slot's endDrag, which clears the flags tested below.
    const int dragged = m.currentSlotIndexBeingDragged;
    if (group && isInventoryItem && m.isDraggingInventorySlot && dragged != indexInTheInventory) {
        StackOrSwap(dragged, indexInTheInventory);
        m.RefreshAfterItemMove();
        // The slot under the pointer now holds a different item, so its tooltip is filled anew.
        RefreshOnEnterItem();
    } else if (group && isCharacterEquipmentItem && m.isDraggingInventorySlot && InRange(group->inventory, dragged) &&
               EquipmentSlotAccepts(indexInTheInventory, group->inventory[static_cast<std::size_t>(dragged)].GetTypeOfItem())) {
        // A drop equips any member, dogs too.
        CharacterStats* member = m.SelectedMember();
        if (std::optional<Item>* slot = member ? EquipmentSlot(*member, indexInTheInventory) : nullptr) {
            PutInventoryItemIntoSlot(group->inventory, dragged, *slot);
            m.RefreshAfterItemMove();
            RefreshOnEnterItem();
            Play(m, InterfaceSound::equipItemSound);
        }
    } else if (group && isInventoryItem && m.isDraggingEquipmentSlot && !m.IsCharacterInventoryFull()) {
        CharacterStats* member = m.SelectedMember();
        // Here `dragged` is an equipment slot number. The bag slot under the pointer merely
        // accepts the drop; its index is not passed on and does not decide where the item lands.
        if (std::optional<Item>* slot = member ? EquipmentSlot(*member, dragged) : nullptr) {
            if (TakeItemOutOfSlot(*slot, group->inventory)) {
                m.RefreshAfterItemMove();
                RefreshOnEnterItem();
            }
        }
    }
    // The cleanup runs for refused drops too, such as an item on its own slot or a helmet on a
    // weapon slot, so no drag state stays behind.
    Hide(itemImageToMove);
    if (group) m.RefreshGroupInventoryPanel(*group);
    m.isDraggingInventorySlot = false;
    m.isDraggingEquipmentSlot = false;
}

// Two stacks of the same ammunition merge up to the stack cap; anything else trades places
// (the items themselves move, rounds and all).
void ItemSlotScript::StackOrSwap(int dragged, int target)
{
    CharacterObject* group = manager->SelectedPlayerGroup();
    // Both places are tested because `dragged` was stored by another slot and the list may have
    // changed since.
    if (!group || !InRange(group->inventory, dragged) || !InRange(group->inventory, target)) return;
    std::vector<Item>& inventory = group->inventory;
    Item& d = inventory[static_cast<std::size_t>(dragged)];
    Item& t = inventory[static_cast<std::size_t>(target)];
    // A cap of 0 means the pair cannot stack: different items, or two of a kind that is not
    // ammunition. These are swapped.
    int cap = 0;
    if (d.itemID == kAmmunitionId && t.itemID == kAmmunitionId) cap = kAmmunitionCap;
    if (d.itemID == kGrenadeRoundsId && t.itemID == kGrenadeRoundsId) cap = kGrenadeRoundsCap;
    if (cap == 0) {
        std::swap(d, t);
        return;
    }
    // With the cap of 100, 60 dragged onto 30 gives one stack of 90 and the dragged entry goes. 70
    // dragged onto 50 makes 120: the target gets 100 and 20 stay in the dragged place.
    const int sum = d.quantity + t.quantity;
    if (sum <= cap) {
        t.quantity = sum;
        // The target's quantity is written first, since the erase shifts later entries down and
        // invalidates references at or behind the dragged place.
        inventory.erase(inventory.begin() + dragged);
    } else {
        t.quantity = cap;
        d.quantity = sum - cap;
    }
}
