#pragma once
// What the workshop (repair, manufacture, upgrades tabs), the lab and the camp storage tab
// show, as plain data, and the entry components the lists pool. The refreshes write these;
// the binders copy them onto widgets; tests read them.

#include "camp/CraftingRules.h"
#include "platform/Math.h"
#include "platform/Sprite.h"

#include <array>
#include <string>
#include <vector>

class GameManager;
class MapGenerator;

// A product entry (one per schematic copy in storage).
struct CraftEntryState {
    int itemID = 0;                      // the product
    SpriteId icon = kNoSprite;
    std::string name;
    bool attackBoxImageEnabled = true;
    bool attackShown = false;
    std::string attackText;              // "min - max"
    bool descShown = false;
    std::string descText;
    PriceBoxState price;
    bool craftInteractable = false;
    Color craftButtonColor;
    Color craftIconColor;
};

// A queue row: the head is the working row, the rest wait.
struct QueueRowState {
    int itemID = 0;
    SpriteId icon = kNoSprite;
    std::string name;
    bool attackBoxShown = false;
    std::string attackText;
    bool descShown = false;
    std::string descText;
    std::string progressText;            // "production\n5 / 30" or "itemQueue"
    bool turnsShown = false;
    std::string turnsText;               // "3 turns", "- turns" without production
};

// Where a repair or mod entry's item is.
struct ItemPlace {
    bool isCharacterEquippedItem = false;
    bool isCharacterInventoryItem = false;
    bool isStorageItem = false;
    int indexOfItem = 0;                 // equipment slot, or list index
    int characterIndexItemEquipped = 0;
};

struct OwnerState {
    std::string text;
    SpriteId picture = kNoSprite;        // portrait, bag or crate
};

struct RepairEntryState {
    ItemPlace place;
    int itemID = 0;
    SpriteId icon = kNoSprite;
    std::string conditionText;
    Color conditionColor;
    OwnerState owner;
    PriceBoxState price;
    bool repairInteractable = false;
    Color repairButtonColor;
    Color repairLabelColor;
};

struct ModEntryState {
    ItemPlace place;
    int itemID = 0;
    SpriteId icon = kNoSprite;
    std::string name;
    std::string conditionText;
    Color conditionColor;
    OwnerState owner;
    bool modBoxShown = false;
    bool noticeShown = true;             // nothing can be fitted
    std::array<bool, kModKinds> buttonShown{};
    std::array<bool, kModKinds> fittedMarkShown{};
    std::array<bool, kModKinds> buttonInteractable{};
};

struct WorkshopState {
    int tab = -1;                        // workshopTypeSelected when last shown
    std::array<bool, 3> tabMarkers{};    // repair, manufacture, upgrades
    bool repairShown = false, manufactureShown = false, upgradesShown = false;
    // Manufacture tab.
    bool noSchematicsShown = false, craftPartShown = false, queuePartShown = false;
    std::vector<CraftEntryState> products;
    std::vector<QueueRowState> queue;
    // Repair tab.
    std::vector<RepairEntryState> repairs;
    // Upgrades tab.
    bool modsListShown = false, modsNotFoundShown = false;
    std::vector<ModEntryState> mods;
};

struct LabState {
    bool noSchematicsShown = false, craftPartShown = false;
    std::vector<CraftEntryState> products;
    std::vector<QueueRowState> queue;
};

struct StorageSlotState {
    int itemID = 0;
    int indexInTheInventory = 0;
    SpriteId icon = kNoSprite;
    bool overCapacityMarkShown = false;
    bool countShown = false;
    std::string countText;               // "x 3"; empty for one
};

struct StorageTabState {
    std::array<std::string, 4> stores;   // wood, materials, tools, special materials
    bool sendButtonsShown = false;
    std::vector<StorageSlotState> groupSlots;
    std::string fillLabel;               // "12/18"
    std::vector<StorageSlotState> storageSlots;
    bool scrapModeMarkerShown = false;
    std::string campName;
    bool scrapConfirmationShown = false;
};

// A product entry's component: it orders its product.
struct ItemCraft {
    int itemID = 0;
    GameManager* manager = nullptr;
    MapGenerator* generator = nullptr;
    int entryIndex = 0;                  // its place in the list
    bool atLab = false;
    // Orders the product when its entry still stands for a schematic in storage and the
    // shown price is still in store; otherwise the list refreshes and nothing is paid.
    void PressCraftButton();
    // Takes the paid price of one product from the camp's stores.
    void SpendResourcesAfterCraft(const Item& itemInfo);
};

// A queue row's component (no behaviour).
struct ItemBeingCraft {
    int itemID = 0;
    GameManager* manager = nullptr;
    MapGenerator* generator = nullptr;
};

// A repair entry's component.
struct ItemRepair : ItemPlace {
    GameManager* manager = nullptr;
    MapGenerator* generator = nullptr;
    int entryIndex = 0;
    int itemID = 0;                      // the item it was filled with
    void Reset() { isCharacterEquippedItem = isCharacterInventoryItem = isStorageItem = false; }
    void SetIndexOfItem(int value) { indexOfItem = value; }
    int GetIndexOfItem() const { return indexOfItem; }
    void SetCharacterIndexItemEquipped(int value) { characterIndexItemEquipped = value; }
    int GetCharacterIndexItemEquipped() const { return characterIndexItemEquipped; }
    // Restores the item to full condition and pays a third of its cost, when it is still
    // there, below full condition and its shown price is in store.
    void PressRepairButton();
    void SpendResourcesAfterRepair(const Item& itemInfo);
};

// A mod entry's component.
struct ItemMod : ItemPlace {
    GameManager* manager = nullptr;
    MapGenerator* generator = nullptr;
    int entryIndex = 0;
    int itemID = 0;
    void Reset() { isCharacterEquippedItem = isCharacterInventoryItem = isStorageItem = false; }
    void SetIndexOfItem(int value) { indexOfItem = value; }
    int GetIndexOfItem() const { return indexOfItem; }
    void SetCharacterIndexItemEquipped(int value) { characterIndexItemEquipped = value; }
    int GetCharacterIndexItemEquipped() const { return characterIndexItemEquipped; }
    // Fits mod `modIndex` (0-6: item 80 + index) when the item is still there, the mod fits,
    // is not yet fitted and one lies in storage.
    void PressModItem(int modIndex);
};

// Runs a page's binder when a refresh ends, however it ends (an early return too).
struct BindAfter {
    GameManager* manager;
    void (GameManager::*bind)();
    ~BindAfter() { (manager->*bind)(); }
};
