// GameManager: the workshop's manufacture tab and the lab page of the encampment manager
//   PressWorkshopType, RefreshWorkshop      the three tabs and their markers
//   RefreshCraftItems, RefreshLabOnCamp     product entries and queue rows
//     SetCorrectItem(Lab)CraftInfo, SetCorrectItemBeingCrafted(Lab)Info(ButInQueue)
//   GetTurnsUntilItem(Lab)CraftIsComplete
//   GetCorrectItemAccordingToIDOfSchematics, AddSchematiToLearned
//   ItemCraft::PressCraftButton, SpendResourcesAfterCraft
//
// A schematic is never used up: every copy in storage offers one entry, and an order
// queues the product and pays at once. The turn moves the queue head.

#include "startup/GameManager.h"

#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "world/MapGenerator.h"

#include <algorithm>
#include <string>

namespace {

constexpr Color kAffordableButton{0.7104397f, 0.9716981f, 0.7182727f, 1.0f};
constexpr Color kDisabledGrey{0.5f, 0.5f, 0.5f, 1.0f};

// Gives the stores in the order wood, materials, tools, special materials. Prices are compared and
// spent by position, so every quad in this code has to keep that order.
ResourceQuad StoresOf(const Location& camp)
{
    return {camp.GetCurrentWood(), camp.GetCurrentMaterials(), camp.GetCurrentTools(), camp.GetCurrentSpecialMaterials()};
}

std::string AttackRangeText(const Item& item)
{
    return std::to_string(item.MinAttackBonus()) + " - " + std::to_string(item.MaxAttackBonus());
}

// PressCraftButton repeats this test when it looks for the schematic in storage. The two must
// accept the same kinds, or an entry would be listed here and refused on pressing.
bool IsWorkshopSchematic(const Item& item) { return item.IsSchematic() || item.IsModSchematic(); }
bool IsLabSchematicItem(const Item& item) { return item.IsLabSchematic(); }

// Button state and both colours follow the single affordable flag, so the price box must be filled
// in before this is called.
void SetCraftButton(CraftEntryState& entry)
{
    entry.craftInteractable = entry.price.affordable;
    entry.craftButtonColor = entry.price.affordable ? kAffordableButton : kDisabledGrey;
    entry.craftIconColor = entry.price.affordable ? Color::White() : kDisabledGrey;
}

// Grows a pool to hold entry `k`, counting each new entry.
template <class Entry>
Entry& PooledEntry(std::vector<Entry>& pool, int& created, std::size_t k, GameManager* manager, MapGenerator* generator)
{
    // The pool grows and does not shrink: after a list of 5 entries a list of 3 leaves two old
    // ones at the end, and the length of the products or queue list tells how many are in use.
    // Growing can move the vector's storage, so the returned reference holds until the next call
    // that adds an entry.
    while (pool.size() <= k) {
        Entry entry;
        entry.manager = manager;
        entry.generator = generator;
        pool.push_back(entry);
        ++created;
    }
    return pool[k];
}

}  // namespace

// --- Tabs ------------------------------------------------------------------------------

void GameManager::PressWorkshopType(int value)
{
    PlayClick();
    // Stored unchecked; RefreshWorkshop is what rejects a value outside 0 to 2.
    workshopTypeSelected = value;
    RefreshWorkshop();
}

// Turns the selected type into one lit marker and one visible page, then refreshes just that
// page's list.
void GameManager::RefreshWorkshop()
{
    const BindAfter rebind{this, &GameManager::BindWorkshopPage};
    WorkshopState& w = workshopState;
    w.tabMarkers = {false, false, false};
    // An unknown type leaves all three markers off, while the tab and the page flags keep their
    // last values.
    if (workshopTypeSelected < 0 || workshopTypeSelected > 2) return;
    w.tab = workshopTypeSelected;
    w.tabMarkers[static_cast<std::size_t>(workshopTypeSelected)] = true;
    w.repairShown = workshopTypeSelected == 0;
    w.manufactureShown = workshopTypeSelected == 1;
    w.upgradesShown = workshopTypeSelected == 2;
    // The panel has a visibility flag of its own, which must follow the page flag.
    EncampmentManagerWorkshopManufacturePanel.shown = w.manufactureShown;
    if (w.repairShown) RefreshRepairItems();
    if (w.manufactureShown) RefreshCraftItems();
    if (w.upgradesShown) RefreshUpgradeItems();
}

// --- Lists -----------------------------------------------------------------------------

void GameManager::RefreshCraftItems()
{
    // Rebuilds the products from the schematics in storage, and the queue rows from the camp's own
    // queue. Both lists are cleared before the camp check, so without a camp the page has no
    // entries.
    const BindAfter rebind{this, &GameManager::BindWorkshopPage};
    WorkshopState& w = workshopState;
    w.products.clear();
    w.queue.clear();
    const Location* camp = auxCurrentLocation;
    if (!camp) return;
    for (const Item& stored : camp->inventory) {
        if (!IsWorkshopSchematic(stored)) continue;
        // Taken before the push, so pool entry k and products[k] describe the same product.
        // PressCraftButton relies on that when it looks itself up by entryIndex.
        const std::size_t k = w.products.size();
        ItemCraft& entry = PooledEntry(workshopCraftEntries, currentItemsToCraftCreated, k, this, generator);
        // The entry keeps the id of the product, not that of the schematic; two copies of one
        // schematic give two entries with the same itemID.
        entry.itemID = ProductIdOfSchematic(stored.itemID);
        entry.entryIndex = static_cast<int>(k);
        entry.atLab = false;
        w.products.push_back(SetCorrectItemCraftInfo(GetCorrectItemAccordingToIDOfSchematics(stored.itemID)));
    }
    const bool hasSchematics = camp->HasSchematicsOnInventory();
    w.noSchematicsShown = !hasSchematics;
    // The queue part is hidden together with the craft part, even though its rows are still built
    // below.
    w.craftPartShown = w.queuePartShown = hasSchematics;
    for (std::size_t k = 0; k < camp->itemsBeingCrafted.size(); ++k) {
        const Item& queued = camp->itemsBeingCrafted[k];
        PooledEntry(workshopQueueRows, currentItemsBeingCraftedCreated, k, this, generator).itemID = queued.itemID;
        // The camp keeps one progress counter for the workshop and it belongs to the head of the
        // queue, so row 0 shows progress and turns while the later rows just say they are waiting.
        w.queue.push_back(k == 0 ? SetCorrectItemBeingCraftedInfo(queued) : SetCorrectItemBeingCraftedInfoButInQueue(queued));
    }
}

// The lab's counterpart of RefreshCraftItems, with its own pools, queue and progress counter, so
// refreshing one page leaves the entries of the other alone.
void GameManager::RefreshLabOnCamp()
{
    const BindAfter rebind{this, &GameManager::BindLabPage};
    LabState& lab = labState;
    lab.products.clear();
    lab.queue.clear();
    const Location* camp = auxCurrentLocation;
    if (!camp) return;
    for (const Item& stored : camp->inventory) {
        if (!IsLabSchematicItem(stored)) continue;
        const std::size_t k = lab.products.size();
        ItemCraft& entry = PooledEntry(labCraftEntries, currentItemsToLabCraftCreated, k, this, generator);
        entry.itemID = ProductIdOfSchematic(stored.itemID);
        entry.entryIndex = static_cast<int>(k);
        // PressCraftButton reads this flag to choose the product list, the price, the queue and
        // the page to refresh.
        entry.atLab = true;
        lab.products.push_back(SetCorrectItemLabCraftInfo(GetCorrectItemAccordingToIDOfSchematics(stored.itemID)));
    }
    // The lab keeps its queue in view without schematics: what is queued still lands.
    const bool hasSchematics = camp->HasLabSchematicsOnInventory();
    lab.noSchematicsShown = !hasSchematics;
    lab.craftPartShown = hasSchematics;
    for (std::size_t k = 0; k < camp->itemsBeingCraftedAtLab.size(); ++k) {
        const Item& queued = camp->itemsBeingCraftedAtLab[k];
        PooledEntry(labQueueRows, currentItemsBeingCraftedAtLabCreated, k, this, generator).itemID = queued.itemID;
        lab.queue.push_back(k == 0 ? SetCorrectItemBeingCraftedLabInfo(queued)
                                   : SetCorrectItemBeingCraftedLabInfoButInQueue(queued));
    }
}

// Makes the product an entry describes. Product 100 is built as a stack of 100; any other product
// is built from its id alone.
Item GameManager::GetCorrectItemAccordingToIDOfSchematics(int ID_schematics) const
{
    const int product = ProductIdOfSchematic(ID_schematics);
    constexpr int kAmmunitionId = 100, kAmmunitionStack = 100;
    return product == kAmmunitionId ? Item(product, kAmmunitionStack) : Item(product);
}

// --- Entries ---------------------------------------------------------------------------

CraftEntryState GameManager::SetCorrectItemCraftInfo(const Item& itemInfo) const
{
    CraftEntryState e;
    e.itemID = itemInfo.itemID;
    e.icon = ItemIconOf(itemInfo.itemID);
    e.name = Localized(itemInfo.name);
    // A mod is described by its text. Anything else made in the workshop shows its attack range,
    // as in 3 - 7.
    if (itemInfo.IsMod()) {
        e.attackBoxImageEnabled = false;
        e.descShown = true;
        e.descText = Localized(itemInfo.desc);
    } else {
        e.attackShown = true;
        e.attackText = AttackRangeText(itemInfo);
    }
    // Without a current camp the stores count as zero.
    const ResourceQuad stores = auxCurrentLocation ? StoresOf(*auxCurrentLocation) : ResourceQuad{};
    // The craft perks of the selected group enter the price, so selecting another group can change
    // it for the same product.
    e.price = BuildPriceBox(ShownCraftPrice(itemInfo, CountCraftPerks(SelectedPlayerGroup())), stores);
    SetCraftButton(e);
    return e;
}

// Differs from the workshop entry in two ways: the description stands in place of the attack box
// for every product, and the price comes from ShownLabPrice.
CraftEntryState GameManager::SetCorrectItemLabCraftInfo(const Item& itemInfo) const
{
    CraftEntryState e;
    e.itemID = itemInfo.itemID;
    e.icon = ItemIconOf(itemInfo.itemID);
    e.name = Localized(itemInfo.name);
    e.attackBoxImageEnabled = false;
    e.descShown = true;
    e.descText = Localized(itemInfo.desc);
    const ResourceQuad stores = auxCurrentLocation ? StoresOf(*auxCurrentLocation) : ResourceQuad{};
    e.price = BuildPriceBox(ShownLabPrice(itemInfo, CountCraftPerks(SelectedPlayerGroup())), stores);
    SetCraftButton(e);
    return e;
}

namespace {

// An unknown number of turns is written as a dash, so the row reads "- turns" where a known one
// reads "3 turns".
std::string TurnsText(std::optional<int> turns, const std::string& turnsWord)
{
    return (turns ? std::to_string(*turns) : std::string("-")) + " " + turnsWord;
}

}  // namespace

// Meant for the head of the queue: it starts from the waiting row and replaces its progress text.
// With 30 done of 80 the row shows 30 / 80 and the turns for the remaining 50.
QueueRowState GameManager::SetCorrectItemBeingCraftedInfo(const Item& itemInfo) const
{
    QueueRowState row = SetCorrectItemBeingCraftedInfoButInQueue(itemInfo);
    const int progress = auxCurrentLocation ? auxCurrentLocation->currentTimeToFinishCrafting : 0;
    row.progressText = Localized("production") + "\n" + std::to_string(progress) + " / " + std::to_string(itemInfo.timeToMake);
    row.turnsShown = true;
    row.turnsText = TurnsText(GetTurnsUntilItemCraftIsComplete(itemInfo), Localized("turns"));
    return row;
}

QueueRowState GameManager::SetCorrectItemBeingCraftedInfoButInQueue(const Item& itemInfo) const
{
    QueueRowState row;
    row.itemID = itemInfo.itemID;
    row.icon = ItemIconOf(itemInfo.itemID);
    row.name = Localized(itemInfo.name);
    // Unlike the product entries, which test for mods, a queue row shows the attack range just for
    // weapons.
    row.attackBoxShown = itemInfo.IsWeapon();
    if (row.attackBoxShown) row.attackText = AttackRangeText(itemInfo);
    row.progressText = Localized("itemQueue");
    return row;
}

QueueRowState GameManager::SetCorrectItemBeingCraftedLabInfo(const Item& itemInfo) const
{
    QueueRowState row = SetCorrectItemBeingCraftedLabInfoButInQueue(itemInfo);
    // The lab counts its progress apart from the workshop, so an item at the head of each queue
    // has its own figure.
    const int progress = auxCurrentLocation ? auxCurrentLocation->currentTimeToFinishCraftingAtLab : 0;
    row.progressText = Localized("production") + "\n" + std::to_string(progress) + " / " + std::to_string(itemInfo.timeToMake);
    row.turnsShown = true;
    row.turnsText = TurnsText(GetTurnsUntilItemLabCraftIsComplete(itemInfo), Localized("turns"));
    return row;
}

QueueRowState GameManager::SetCorrectItemBeingCraftedLabInfoButInQueue(const Item& itemInfo) const
{
    QueueRowState row;
    row.itemID = itemInfo.itemID;
    row.icon = ItemIconOf(itemInfo.itemID);
    row.name = Localized(itemInfo.name);
    row.descShown = true;
    row.descText = Localized(itemInfo.desc);
    row.progressText = Localized("itemQueue");
    return row;
}

// Divides the work left over the turns through TurnsUntilComplete: an item of 80 with 30 done
// passes 50. The progress belongs to the queue head, so the item given must be that one. Without a
// map or a camp there is no answer and the row shows a dash.
std::optional<int> GameManager::GetTurnsUntilItemCraftIsComplete(const Item& itemBeingCraft) const
{
    if (!generator || !auxCurrentLocation) return std::nullopt;
    return TurnsUntilComplete(generator->GetTotalProductionForCraftInThisLocation(),
                              itemBeingCraft.timeToMake - auxCurrentLocation->currentTimeToFinishCrafting);
}

// Uses the same production figure as the workshop; what differs is the progress taken off the
// item's work.
std::optional<int> GameManager::GetTurnsUntilItemLabCraftIsComplete(const Item& itemBeingCraft) const
{
    if (!generator || !auxCurrentLocation) return std::nullopt;
    return TurnsUntilComplete(generator->GetTotalProductionForCraftInThisLocation(),
                              itemBeingCraft.timeToMake - auxCurrentLocation->currentTimeToFinishCraftingAtLab);
}

// Keeps each id once in the list of known schematics. Finding the same one again returns before
// the notification, so the player is told the first time only.
void GameManager::AddSchematiToLearned(const CharacterObject& thisCharacter, int itemIDToAdd)
{
    if (std::find(itemID_schematicsFound.begin(), itemID_schematicsFound.end(), itemIDToAdd) != itemID_schematicsFound.end())
        return;
    itemID_schematicsFound.push_back(itemIDToAdd);
    SetNotificationNewItemSchematiLearned(thisCharacter, itemIDToAdd);
}

// --- Ordering --------------------------------------------------------------------------

void ItemCraft::PressCraftButton()
{
    // Orders one product. The entry, the schematic and the price are checked again first, and a
    // failed check refreshes the page without queuing or charging anything.
    if (!manager) return;
    GameManager& m = *manager;
    Location* camp = m.auxCurrentLocation;
    // The rebuild can grow the pool of entries and so move its elements. If this entry sits in
    // that pool, its fields must be read before the refresh; the code after it goes through the
    // local m.
    auto refresh = [&m, this] {
        if (atLab)
            m.RefreshLabOnCamp();
        else
            m.RefreshCraftItems();
    };
    // The entry must still stand for a schematic in storage, and its price must still be
    // in store: a panel left open over a turn or a scrap shows what is no longer so.
    const std::vector<CraftEntryState>& shown = atLab ? m.labState.products : m.workshopState.products;
    // After a rebuild the same index may stand for another product, so the id shown at that place
    // is compared as well as the range.
    const bool stillListed = entryIndex >= 0 && entryIndex < static_cast<int>(shown.size()) &&
                             shown[static_cast<std::size_t>(entryIndex)].itemID == itemID;
    const bool schematicThere =
        camp && std::any_of(camp->inventory.begin(), camp->inventory.end(), [this](const Item& item) {
            const bool rightKind = atLab ? item.IsLabSchematic() : (item.IsSchematic() || item.IsModSchematic());
            // Compared by product, so any copy in storage that makes the same thing will do, not
            // just the one the entry was built from.
            return rightKind && ProductIdOfSchematic(item.itemID) == itemID;
        });
    if (!camp || !stillListed || !schematicThere) {
        refresh();
        return;
    }
    const Item product(itemID);
    const CraftPerkCounts perks = CountCraftPerks(m.SelectedPlayerGroup());
    const ResourceQuad price = atLab ? ShownLabPrice(product, perks) : ShownCraftPrice(product, perks);
    // Read from the camp at the moment of the press, since the stores may have changed after the
    // entry's button was coloured.
    const ResourceQuad stores{camp->GetCurrentWood(), camp->GetCurrentMaterials(), camp->GetCurrentTools(),
                              camp->GetCurrentSpecialMaterials()};
    if (!BuildPriceBox(price, stores).affordable) {
        refresh();
        return;
    }
    if (m.playInterfaceSound) m.playInterfaceSound(InterfaceSound::itemFoundSound);
    if (atLab)
        camp->SetNewItemBeingCraftedAtLab(Item(itemID));
    else
        camp->SetNewItemBeingCrafted(Item(itemID));
    // Paid in the same press that queues the item, so the turn later moves the queue without
    // charging for it.
    SpendResourcesAfterCraft(Item(itemID));
    // Comes after the payment because the lower stores can make other entries too expensive, and
    // their buttons must turn grey.
    refresh();
    m.RefreshCampStatsWhilePanelOpen();
}

void ItemCraft::SpendResourcesAfterCraft(const Item& itemInfo)
{
    if (!manager || !manager->auxCurrentLocation) return;
    // Worked out here from the item and the selected group's perks, and not handed over from the
    // check in PressCraftButton. The four amounts go to SpendResources in the order of StoresOf.
    const ResourceQuad paid = PaidCraftPrice(itemInfo, CountCraftPerks(manager->SelectedPlayerGroup()));
    manager->auxCurrentLocation->SpendResources(paid[0], paid[1], paid[2], paid[3]);
}
