#pragma once
// The widgets of the workshop page (three tabs), the lab page and the camp storage tab,
// made by GameManager::BuildWorkshopPage / BuildLabPage / BuildStorageTabPage under the
// parent the manager window gives them (camp/GameManager_CraftingWidgets.cpp) and written
// only by the binders. Every pointer is null until its page is built; list rows are pooled.

#include <array>
#include <vector>

class UiInputField;
class UiNode;
class UiText;

// A list row, by child name: "icon", "name", "info", "price", "button" (child "label"),
// "mods" (seven buttons, each with "icon" and the fitted mark "fitted").
struct CraftingListWidgets {
    UiNode* content = nullptr;           // rows are its children, pooled
    std::vector<UiNode*> rows;
};

struct CraftingWidgets {
    // Workshop.
    UiNode* workshop = nullptr;
    std::array<UiNode*, 3> tabButtons{};
    std::array<UiNode*, 3> tabMarkers{};
    UiText* workshopNotice = nullptr;
    UiNode* workshopLeft = nullptr;       // products, repairs or mods
    UiNode* workshopRight = nullptr;      // the queue (manufacture tab)
    CraftingListWidgets workshopList, workshopQueue;
    // Lab.
    UiNode* lab = nullptr;
    UiText* labNotice = nullptr;
    UiNode* labNoticeBox = nullptr;
    UiNode* labLeft = nullptr;
    CraftingListWidgets labList, labQueue;
    // Storage tab.
    UiNode* storage = nullptr;
    std::array<UiText*, 4> storeTexts{};
    std::array<UiNode*, 4> sendButtons{};
    UiText* fillLabel = nullptr;
    UiNode* groupSlots = nullptr;        // slot grid contents
    UiNode* storageSlots = nullptr;
    UiNode* scrapMarker = nullptr;
    UiText* campName = nullptr;
    UiInputField* campNameField = nullptr;
    UiNode* question = nullptr;          // the scrap question
};
