// GameManager: the item tooltip.
//   SetItemTooltip          the item by list and index -> ComposeItemTooltip -> the widgets
//   HideItemTooltipAndMover
//   GetItemTooltipState     the tooltip as plain data
#include "startup/GameManager.h"

#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "interface/EquipmentSlots.h"
#include "interface/FollowMouse.h"
#include "interface/ItemTooltip.h"
#include "platform/UiNode.h"
#include "platform/UiText.h"

namespace {

// Children of the tooltip and of its body.
constexpr int kBody = 0;
// These positions must match the order in which BuildItemPanelWidgets adds the children. The hint
// rows are 1 to 6.
constexpr int kClickHint = 1;
constexpr int kScrapHint = 3;
constexpr int kLastHint = 6;
// Positions inside the body; 1 is the unused spare child.
constexpr int kTitle = 0;
constexpr int kDetails = 2;
constexpr int kDamage = 3;

UiText* TextOn(UiNode* node) { return node ? node->Get<UiText>() : nullptr; }

void SetShown(UiNode* node, bool shown)
{
    if (node) node->SetActive(shown);
}

void SetText(UiNode* node, const std::string& value)
{
    if (UiText* text = TextOn(node)) text->text = value;
}

std::string TextOf(const UiNode* node)
{
    const UiText* text = node ? node->Get<UiText>() : nullptr;
    return text ? text->text : std::string();
}

// Turns an index outside the list into null, which the tooltip then treats as no item. The pointer
// is good only until the list changes.
const Item* AtIndex(const std::vector<Item>& list, int index)
{
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

// Fills the tooltip but doesn't activate TooltipItems itself. The flags are tested in order and
// the first one set picks the list; with none set there is no item.
void GameManager::SetItemTooltip(bool isInventoryItem, bool isCharacterEquipmentItem, bool isCampStorageInventoryItem,
                                 bool isCampGroupInventoryItem, bool isSplitJoinInventory_A_item,
                                 bool isSplitJoinInventory_B_item, int indexOfItem)
{
    const CharacterObject* group = SelectedPlayerGroup();
    const Item* item = nullptr;
    ItemListKind list = ItemListKind::inventory;
    if (isInventoryItem) {
        item = group ? AtIndex(group->inventory, indexOfItem) : nullptr;
    } else if (isCharacterEquipmentItem) {
        // For equipment the index is a slot number on the selected member, not a position in a
        // list. An empty slot gives no item.
        list = ItemListKind::equipment;
        const CharacterStats* member = SelectedMember();
        const std::optional<Item>* slot = member ? EquipmentSlot(*member, indexOfItem) : nullptr;
        item = slot && slot->has_value() ? &**slot : nullptr;
    } else if (isCampStorageInventoryItem) {
        list = ItemListKind::campStorage;
        item = auxCurrentLocation ? AtIndex(auxCurrentLocation->inventory, indexOfItem) : nullptr;
    } else if (isCampGroupInventoryItem) {
        list = ItemListKind::campGroup;
        item = group ? AtIndex(group->inventory, indexOfItem) : nullptr;
    } else if (isSplitJoinInventory_A_item || isSplitJoinInventory_B_item) {
        list = isSplitJoinInventory_A_item ? ItemListKind::splitJoinA : ItemListKind::splitJoinB;
        const std::vector<SplitJoinEntry>& side = isSplitJoinInventory_A_item ? aux_itemOnListOfSelectedChars : aux_itemsOnDestinyListOfChars;
        // An entry on either side isn't the item itself, so SplitJoinItem resolves it.
        if (indexOfItem >= 0 && indexOfItem < static_cast<int>(side.size()))
            item = SplitJoinItem(side[static_cast<std::size_t>(indexOfItem)]);
    }

    const ItemTooltipContent t = ComposeItemTooltip(item, list, CharacterStatsPanel.shown, isRemoveModeItems, Lookup());
    FollowMouse* follow = TooltipItems->Get<FollowMouse>();
    UiNode* body = TooltipItems->Child(kBody);
    // Without an item the offset still moves but only the body is hidden. The texts and hint rows
    // keep their last contents, so read bodyShown before relying on the title in
    // GetItemTooltipState.
    if (!t.found) {
        if (follow) follow->SetValues(t.offset.x, t.offset.y);
        SetShown(body, false);
        return;
    }
    // Clears every hint row first, so no row from the previous item remains; only the click and
    // scrap hints can be switched on again below.
    for (int child = 1; child <= kLastHint; ++child) SetShown(TooltipItems->Child(child), false);
    UiNode* hintRow = TooltipItems->Child(kClickHint);
    SetShown(hintRow, t.hintShown);
    if (hintRow) SetText(hintRow->Child(1), t.hint);
    SetShown(TooltipItems->Child(kScrapHint), t.scrapHintShown);
    SetText(body->Child(kTitle), t.title);
    SetShown(body->Child(kDetails), t.detailsShown);
    SetText(body->Child(kDetails), t.details);
    SetShown(body->Child(kDamage), t.damageShown);
    SetText(body->Child(kDamage), t.damage);
    if (follow) follow->SetValues(t.offset.x, t.offset.y);
    // Shown last, once all the texts belong to the new item.
    SetShown(body, true);
}

// Only hides the two nodes; the contents stay until the next SetItemTooltip.
void GameManager::HideItemTooltipAndMover()
{
    SetShown(TooltipItems, false);
    SetShown(ItemMover, false);
}

// Reads the state back from the widgets, so it reports what was really set. It needs the panels to
// be built.
ItemTooltipState GameManager::GetItemTooltipState() const
{
    ItemTooltipState s;
    // Takes the parents into account, so it is false while the canvas is off. The other flags are
    // each node's own and can be true inside a hidden tooltip.
    s.shown = TooltipItems->IsActiveInHierarchy();
    if (const FollowMouse* follow = TooltipItems->Get<FollowMouse>()) s.offset = {follow->distanceX, follow->distanceY};
    const UiNode* body = TooltipItems->Child(kBody);
    s.bodyShown = body->IsActiveSelf();
    s.title = TextOf(body->Child(kTitle));
    s.detailsShown = body->Child(kDetails)->IsActiveSelf();
    s.details = TextOf(body->Child(kDetails));
    s.damageShown = body->Child(kDamage)->IsActiveSelf();
    s.damage = TextOf(body->Child(kDamage));
    const UiNode* hintRow = TooltipItems->Child(kClickHint);
    s.hintShown = hintRow->IsActiveSelf();
    s.hint = TextOf(hintRow->Child(1));
    s.scrapHintShown = TooltipItems->Child(kScrapHint)->IsActiveSelf();
    return s;
}
