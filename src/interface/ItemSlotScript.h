#pragma once
// The behaviour of every item slot widget: the group inventory, the survivor sheet's six
// equipment slots, the camp storage tab's two lists and the split/join panel's two sides.
// It turns the pointer's events on the slot into item moves (equip, eat, stack, split,
// mark for throwing away, store, scrap, trade sides) and shows the item tooltip while the
// pointer rests on the slot. Every rule checks its index against its list first: a turn
// can end, or a member die, between the press and the click.
//
// Events, in the order the widget reports them: enter (tooltip), leave (tooltip hidden),
// down (press flags), click (click rules), begin drag, drag, end drag, drop.

#include "platform/UiComponent.h"

class GameManager;
class MapGenerator;
class UiNode;

// What the last press on a slot was. Five tests run in order and each that holds sets all
// four (a later one wins): left without control; right without control; left with
// control; left with shift; middle. A right press with control changes nothing.
struct ItemPressFlags {
    bool isLeft = false;
    bool isMultipleSelection = false;   // left with left control
    bool isShiftKey = false;            // left with left shift
    bool isMouse3 = false;              // middle
    bool operator==(const ItemPressFlags&) const = default;
};
ItemPressFlags PressFlagsAfter(ItemPressFlags before, PointerButton button, bool leftControl, bool leftShift);

class ItemSlotScript final : public UiComponent {
public:
    // The slot's list; the panel that makes the slot sets exactly one.
    bool isInventoryItem = false;
    bool isCharacterEquipmentItem = false;
    bool isCampStorageInventoryItem = false;
    bool isCampGroupInventoryItem = false;
    bool isSplitJoinInventory_A_item = false;
    bool isSplitJoinInventory_B_item = false;
    // The position in the list the slot shows; for an equipment slot its index (0-5).
    int indexInTheInventory = 0;

    GameManager* manager = nullptr;      // tag "manager"
    MapGenerator* generator = nullptr;   // tag "generator"
    UiNode* itemImageToMove = nullptr;   // tag "itemMover": travels with the pointer in a drag

    ItemPressFlags press;

    // Shows the tooltip of the slot's item (nothing for an empty entry).
    void RefreshOnEnterItem();
    // The handlers, callable without a pointer (tests, keyboard): a button went down with
    // the keys as given; the click completed; a drag began, moved, ended; a drag was
    // dropped on this slot.
    void OnButtonDown(PointerButton button, bool leftControl, bool leftShift);
    void OnClickRules();
    void OnBeginDrag();
    void OnDragMove();
    void OnEndDrag();
    void OnDropHere();

    bool Handles(UiEventKind kind) const override;
    void OnPointerEvent(const UiPointerEvent& event) override;

private:
    void ClickInventory();
    void ClickEquipment();
    void ClickSplitJoin();
    void ClickCampStorage();
    void ClickCampGroup();
    // Equip, eat (row 2): false when the item's type has no entry for the member.
    bool EquipOrEatByType();
    void SplitStack();
    void OpenThrowAwayConfirmation();
    void ScrapAttempt(bool isStorageSlot);
    void StackOrSwap(int dragged, int target);
    // The slot's icon image (child 4), or null.
    UiNode* IconNode() const;
};
