// GameManager: the workshop's repair and upgrades tabs
//   RefreshRepairItems, SetCorrectItemRepairInfo     worn, carried, then stored items
//   RefreshUpgradeItems, SetCorrectItemToModInfo     moddable weapons and the stored mods
//   ContainsThisModInTheList, FindPlacedItem
//   ItemRepair::PressRepairButton, SpendResourcesAfterRepair
//   ItemMod::PressModItem
//
// Entries name their item by where it is (member and slot, bag index, storage index); a
// press finds it again and acts only when it is still the item the entry showed.

#include "startup/GameManager.h"

#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "records/CharacterStats.h"
#include "world/MapGenerator.h"

#include <algorithm>
#include <optional>

namespace {

// Fills the workshop's repair and upgrade lists and carries out the presses on them. Each refresh
// walks the selected group's worn items, its bag and the camp storage, and builds two things under
// the same index: a display state in workshopState and a pooled entry that remembers the item's
// place and ID. A press looks the item up again through FindPlacedItem, repeats the checks,
// changes the item and the stores, and refreshes the list. Places are plain indices that go stale
// once items move, so the checks must come before a change and the refresh after it. Without a
// camp or a selected group both lists are empty.
constexpr Color kUsableButton{0.7104397f, 0.9716981f, 0.7182727f, 1.0f};
constexpr Color kDisabledGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Color kOrange{1.0f, 0.5f, 0.0f, 1.0f};
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

// Repair entries: 0 weapon, 1 body armour, 2 and 3 accessories, 4 helmet, 5 secondary.
constexpr std::optional<Item> CharacterStats::* kRepairSlots[] = {
    &CharacterStats::EquipmentWeaponItem,    &CharacterStats::EquipmentClothItem,
    &CharacterStats::EquipmentAcessoryItem1, &CharacterStats::EquipmentAcessoryItem2,
    &CharacterStats::EquipmentHelmetItem,    &CharacterStats::EquipmentWeaponSecondaryItem,
};
// Mod entries: 0 weapon, 1 secondary weapon.
constexpr std::optional<Item> CharacterStats::* kModSlots[] = {
    &CharacterStats::EquipmentWeaponItem,
    &CharacterStats::EquipmentWeaponSecondaryItem,
};

// The positions matter: wood, materials, tools, special materials. SpendResourcesAfterRepair hands
// over the paid price by the same four positions.
ResourceQuad StoresOf(const Location& camp)
{
    return {camp.GetCurrentWood(), camp.GetCurrentMaterials(), camp.GetCurrentTools(), camp.GetCurrentSpecialMaterials()};
}

// Class 2 is the worst and shows red, class 1 orange; other classes stay white.
Color ConditionColour(float condition)
{
    switch (ConditionColourClass(condition)) {
    case 2: return kRed;
    case 1: return kOrange;
    default: return Color::White();
    }
}

// Returns the pool's entry n, cleared for reuse. The pool grows but is never shrunk here, so
// entries past the end of a shorter new list keep their old content. The reference holds until the
// pool next grows, so use it before asking for another entry.
template <class Entry>
Entry& ResetEntry(std::vector<Entry>& pool, int& created, std::size_t n, GameManager* manager, MapGenerator* generator)
{
    // Adds entries until index n exists. With 3 entries and n = 3 it runs once and leaves 4; with
    // n = 2 it does not run. The created counter thus counts additions, not reuse.
    while (pool.size() <= n) {
        Entry entry;
        entry.manager = manager;
        entry.generator = generator;
        pool.push_back(entry);
        ++created;
    }
    pool[n].Reset();
    return pool[n];
}

template <class Entry>
void Place(Entry& entry, const ItemPlace& place, int n, int itemID)
{
    // Assigns just the ItemPlace part of the entry, so the manager and generator pointers set in
    // ResetEntry are left alone.
    static_cast<ItemPlace&>(entry) = place;
    entry.entryIndex = n;
    entry.itemID = itemID;
}


}  // namespace

// Turns a stored place back into the item that lies there now, or null if the index no longer
// fits, the slot is empty or no place flag is set. It does not check that the item is the same
// one; callers compare the item ID. The pointer leads into the member or the inventory list and
// must not be used after that list changes.
Item* GameManager::FindPlacedItem(const ItemPlace& place, bool modSlots)
{
    CharacterObject* group = SelectedPlayerGroup();
    const auto inRange = [](const std::vector<Item>& list, int i) { return i >= 0 && i < static_cast<int>(list.size()); };
    if (place.isCharacterEquippedItem) {
        if (!group || place.characterIndexItemEquipped < 0 ||
            place.characterIndexItemEquipped >= static_cast<int>(group->listOfCharacters.size()))
            return nullptr;
        CharacterStats& member = group->listOfCharacters[static_cast<std::size_t>(place.characterIndexItemEquipped)];
        // The two slot tables number differently: slot 1 is body armour for repairs but the
        // secondary weapon for mods. The flag must match the list the place came from.
        const int slots = modSlots ? static_cast<int>(std::size(kModSlots)) : static_cast<int>(std::size(kRepairSlots));
        if (place.indexOfItem < 0 || place.indexOfItem >= slots) return nullptr;
        std::optional<Item>& slot = member.*(modSlots ? kModSlots : kRepairSlots)[place.indexOfItem];
        // The slot is an optional, so this yields the address of the item inside it.
        return slot ? &*slot : nullptr;
    }
    if (place.isCharacterInventoryItem) {
        if (!group || !inRange(group->inventory, place.indexOfItem)) return nullptr;
        return &group->inventory[static_cast<std::size_t>(place.indexOfItem)];
    }
    if (place.isStorageItem) {
        if (!auxCurrentLocation || !inRange(auxCurrentLocation->inventory, place.indexOfItem)) return nullptr;
        return &auxCurrentLocation->inventory[static_cast<std::size_t>(place.indexOfItem)];
    }
    return nullptr;
}

namespace {

// Gives the text and picture telling where an item is kept. A member index past the end of the
// group leaves both at their defaults. Sprite 0 stands for the group's bag, sprite 1 for the
// storage.
OwnerState OwnerOf(const GameManager& m, const ItemPlace& place, const CharacterObject* group)
{
    OwnerState owner;
    if (place.isCharacterEquippedItem && group &&
        place.characterIndexItemEquipped < static_cast<int>(group->listOfCharacters.size())) {
        const CharacterStats& member = group->listOfCharacters[static_cast<std::size_t>(place.characterIndexItemEquipped)];
        owner.text = m.Localized("equippedOn") + " " + member.CharacterName;
        owner.picture = m.GetCorrectPortraitSurvivorAccordingToID(member.characterID);
    } else if (place.isCharacterInventoryItem) {
        owner.text = m.Localized("storeatgroupinventory");
        owner.picture = m.campInventoryOrStorageSprites[0];
    } else if (place.isStorageItem) {
        owner.text = m.Localized("storeatstorage");
        owner.picture = m.campInventoryOrStorageSprites[1];
    }
    return owner;
}

}  // namespace

// --- Repair ----------------------------------------------------------------------------

void GameManager::RefreshRepairItems()
{
    const BindAfter rebind{this, &GameManager::BindWorkshopPage};
    std::vector<RepairEntryState>& list = workshopState.repairs;
    // Cleared before the early return, so losing the camp or the group empties the list instead of
    // leaving old rows.
    list.clear();
    CharacterObject* group = SelectedPlayerGroup();
    const Location* camp = auxCurrentLocation;
    if (!camp || !group) return;
    const auto add = [&](const ItemPlace& place, const Item& item) {
        // Taken before the push, so the pool entry and the list row of one item share the index n.
        const std::size_t n = list.size();
        ItemRepair& entry = ResetEntry(repairEntries, currentItemsToRepairCreated, n, this, generator);
        Place(entry, place, static_cast<int>(n), item.itemID);
        list.push_back(SetCorrectItemRepairInfo(place, item));
    };
    for (std::size_t c = 0; c < group->listOfCharacters.size(); ++c) {
        const CharacterStats& member = group->listOfCharacters[c];
        // Worn items are listed whenever the slot is filled, with slot and member as their place:
        // a helmet on the third member is slot 4, member 2. Bag and storage items must also pass
        // IsRepairable.
        for (std::size_t s = 0; s < std::size(kRepairSlots); ++s)
            if (const std::optional<Item>& worn = member.*kRepairSlots[s])
                add({true, false, false, static_cast<int>(s), static_cast<int>(c)}, *worn);
    }
    // The index counts positions in the whole bag, not among the listed items, because
    // FindPlacedItem uses it directly. If just items 0 and 3 are repairable, the places are 0 and
    // 3.
    for (std::size_t i = 0; i < group->inventory.size(); ++i)
        if (group->inventory[i].IsRepairable()) add({false, true, false, static_cast<int>(i), 0}, group->inventory[i]);
    for (std::size_t i = 0; i < camp->inventory.size(); ++i)
        if (camp->inventory[i].IsRepairable()) add({false, false, true, static_cast<int>(i), 0}, camp->inventory[i]);
}

// Builds one row from the item without changing anything. The price depends on the group's craft
// perks and is compared with the camp's stores.
RepairEntryState GameManager::SetCorrectItemRepairInfo(const ItemPlace& place, const Item& itemInfo) const
{
    RepairEntryState e;
    e.place = place;
    e.itemID = itemInfo.itemID;
    e.icon = ItemIconOf(itemInfo.itemID);
    e.conditionText = ConditionPercentText(itemInfo.condition);
    e.conditionColor = ConditionColour(itemInfo.condition);
    e.owner = OwnerOf(*this, place, SelectedPlayerGroup());
    const ResourceQuad stores = auxCurrentLocation ? StoresOf(*auxCurrentLocation) : ResourceQuad{};
    e.price = BuildPriceBox(ShownRepairPrice(itemInfo, CountCraftPerks(SelectedPlayerGroup())), stores);
    // Halving the condition makes 200 the limit: 180 gives 90 and can be repaired, 200 gives 100
    // and cannot. PressRepairButton repeats this test, so change both together.
    e.repairInteractable = e.price.affordable && itemInfo.condition * 0.5f < 100.0f;
    e.repairButtonColor = e.repairInteractable ? kUsableButton : kDisabledGrey;
    e.repairLabelColor = e.repairInteractable ? Color::White() : kDisabledGrey;
    return e;
}

// Finds the item again, checks it, restores its condition, pays and rebuilds the list. A failed
// check leads to the rebuild alone.
void ItemRepair::PressRepairButton()
{
    if (!manager) return;
    // Kept as a local because the refresh resets the pooled entries and may move them while
    // growing the pool. This object can be one of them, so its own fields are not read after a
    // refresh.
    GameManager& m = *manager;
    Location* camp = m.auxCurrentLocation;
    Item* item = m.FindPlacedItem(*this, false);
    // A stale entry (the item moved, broke or was repaired) or a price no longer in store
    // changes nothing: the list shows what is true now.
    const bool stillValid = camp && item && item->itemID == itemID && item->condition * 0.5f < 100.0f &&
                            BuildPriceBox(ShownRepairPrice(*item, CountCraftPerks(m.SelectedPlayerGroup())),
                                          StoresOf(*camp)).affordable;
    if (!stillValid) {
        m.RefreshRepairItems();
        return;
    }
    if (m.playInterfaceSound) m.playInterfaceSound(InterfaceSound::itemFoundSound);
    item->condition = item->maxCondition;
    SpendResourcesAfterRepair(*item);
    // Comes after the payment, so the remaining rows are priced against the reduced stores.
    m.RefreshRepairItems();
    m.RefreshCampStatsWhilePanelOpen();
}

// Charges PaidRepairPrice, whereas the row and the check before it use ShownRepairPrice. Without a
// camp nothing is spent.
void ItemRepair::SpendResourcesAfterRepair(const Item& itemInfo)
{
    if (!manager || !manager->auxCurrentLocation) return;
    const ResourceQuad paid = PaidRepairPrice(itemInfo, CountCraftPerks(manager->SelectedPlayerGroup()));
    manager->auxCurrentLocation->SpendResources(paid[0], paid[1], paid[2], paid[3]);
}

// --- Upgrades and mods -----------------------------------------------------------------

void GameManager::RefreshUpgradeItems()
{
    const BindAfter rebind{this, &GameManager::BindWorkshopPage};
    WorkshopState& w = workshopState;
    w.mods.clear();
    listOfAvailableMods.clear();
    CharacterObject* group = SelectedPlayerGroup();
    const Location* camp = auxCurrentLocation;
    if (!camp || !group) {
        // With no camp or group the list gives way to the not-found notice.
        w.modsListShown = false;
        w.modsNotFoundShown = true;
        return;
    }
    // Must run before the first row is built, because SetCorrectItemToModInfo looks up the stored
    // mods in this list. It holds copies, so later changes in storage do not reach it until the
    // next refresh.
    for (const Item& stored : camp->inventory)
        if (stored.IsMod()) listOfAvailableMods.push_back(stored);
    const auto add = [&](const ItemPlace& place, const Item& item) {
        const std::size_t n = w.mods.size();
        ItemMod& entry = ResetEntry(modEntries, currentItemsToModCreated, n, this, generator);
        Place(entry, place, static_cast<int>(n), item.itemID);
        w.mods.push_back(SetCorrectItemToModInfo(place, item));
    };
    for (std::size_t c = 0; c < group->listOfCharacters.size(); ++c) {
        const CharacterStats& member = group->listOfCharacters[c];
        for (std::size_t s = 0; s < std::size(kModSlots); ++s) {
            const std::optional<Item>& weapon = member.*kModSlots[s];
            // Here the secondary weapon is slot 1, not 5 as in the repair list, so FindPlacedItem
            // has to be called with modSlots true.
            if (weapon && weapon->IsModdable()) add({true, false, false, static_cast<int>(s), static_cast<int>(c)}, *weapon);
        }
    }
    for (std::size_t i = 0; i < group->inventory.size(); ++i)
        if (group->inventory[i].IsRepairable()) add({false, true, false, static_cast<int>(i), 0}, group->inventory[i]);
    for (std::size_t i = 0; i < camp->inventory.size(); ++i)
        if (camp->inventory[i].IsRepairable()) add({false, false, true, static_cast<int>(i), 0}, camp->inventory[i]);
    // Either stored mods or listed items are enough to show the list; the notice needs both to be
    // missing.
    const bool nothing = listOfAvailableMods.empty() && w.mods.empty();
    w.modsListShown = !nothing;
    w.modsNotFoundShown = nothing;
}

// Each mod that fits the item and lies in storage gets a button, and one already on the item gets
// the fitted mark and a disabled button instead. If no mod qualifies, the notice replaces the mod
// box.
ModEntryState GameManager::SetCorrectItemToModInfo(const ItemPlace& place, const Item& itemInfo) const
{
    ModEntryState e;
    e.place = place;
    e.itemID = itemInfo.itemID;
    e.icon = ItemIconOf(itemInfo.itemID);
    e.name = Localized(itemInfo.name);
    e.conditionText = ConditionPercentText(itemInfo.condition);
    e.conditionColor = ConditionColour(itemInfo.condition);
    e.owner = OwnerOf(*this, place, SelectedPlayerGroup());
    bool any = false;
    for (int mod : ModsFittingItem(itemInfo.itemID)) {
        // A mod's item ID is kFirstModItemId plus its index, so index 2 means kFirstModItemId + 2.
        // Mods absent from storage are skipped before the fitted test and show neither button nor
        // mark.
        if (!ContainsThisModInTheList(kFirstModItemId + mod)) continue;
        const auto k = static_cast<std::size_t>(mod);
        e.buttonShown[k] = true;
        e.fittedMarkShown[k] = ModFlagOf(itemInfo, mod) == 1;
        e.buttonInteractable[k] = !e.fittedMarkShown[k];
        any = true;
    }
    e.modBoxShown = any;
    e.noticeShown = !any;
    return e;
}

// Searches the list made by the last refresh, not the storage itself. That suits drawing rows;
// PressModItem checks the live storage.
bool GameManager::ContainsThisModInTheList(int modID) const
{
    return std::any_of(listOfAvailableMods.begin(), listOfAvailableMods.end(),
                       [modID](const Item& mod) { return mod.itemID == modID; });
}

// Takes the mod's index, not its item ID. One mod is used up for each successful press, and a
// failed check just rebuilds the list.
void ItemMod::PressModItem(int modIndex)
{
    if (!manager) return;
    GameManager& m = *manager;
    Location* camp = m.auxCurrentLocation;
    Item* item = m.FindPlacedItem(*this, true);
    const int modId = kFirstModItemId + modIndex;
    const bool inStorage = camp && std::any_of(camp->inventory.begin(), camp->inventory.end(),
                                               [modId](const Item& stored) { return stored.itemID == modId; });
    // Re-test what the button showed: the item is the one listed, the mod fits it, is not
    // on it yet and one lies in storage.
    if (!item || item->itemID != itemID || !ModFitsItem(modIndex, item->itemID) || ModFlagOf(*item, modIndex) == 1 ||
        !inStorage) {
        m.RefreshUpgradeItems();
        return;
    }
    if (m.playInterfaceSound) m.playInterfaceSound(InterfaceSound::itemFoundSound);
    ModFlagOf(*item, modIndex) = 1;   // before the storage shrinks: `item` may lie in it
    // If the item lies in this same storage, removing the mod can shift the items behind it, so
    // the pointer must not be used from here on.
    camp->RemoveMod(modIndex);
    if (m.playInterfaceSound) m.playInterfaceSound(InterfaceSound::modSound);
    m.RefreshUpgradeItems();
    m.RefreshCampStatsWhilePanelOpen();
}
