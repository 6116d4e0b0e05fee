#pragma once
// The widgets of the encampment manager and of the world-map build panel, found once when
// they are made (camp/GameManager_CampWidgets.cpp) and written only by the binders. The
// nodes belong to the interface tree; every pointer is null until the widgets are built.

#include "camp/BuildingKind.h"

#include <array>
#include <vector>

class UiImage;
class UiNode;
class UiText;

struct CampRowWidgets {
    UiNode* row = nullptr;
    UiText* name = nullptr;
    UiNode* builtMarker = nullptr;
    UiText* progress = nullptr;
    UiNode* warning = nullptr;
    UiNode* bar = nullptr;
    UiImage* barFill = nullptr;
    UiNode* highlight = nullptr;
};

struct CampManagerWidgets {
    UiNode* window = nullptr;
    std::array<UiText*, 4> stores{};
    std::array<UiNode*, 4> sendButtons{};
    UiText* campName = nullptr;
    UiText* production = nullptr;
    UiText* defense = nullptr;
    UiNode* buildingsMarker = nullptr;
    UiNode* storageMarker = nullptr;
    UiNode* buildingsTab = nullptr;
    std::array<CampRowWidgets, kBuildingKindCount> rows{};   // by display row
    // Detail panel.
    UiNode* detail = nullptr;
    UiText* description = nullptr;
    UiNode* costBlock = nullptr;
    UiText* costTitle = nullptr;
    std::array<UiNode*, 4> costCells{};
    std::array<UiText*, 4> costTexts{};
    UiNode* buildButton = nullptr;
    UiNode* repairButton = nullptr;
    UiText* powerLabel = nullptr;
    UiText* progress = nullptr;
    // The buildings' own panels.
    UiNode* houses = nullptr;
    UiText* housesText = nullptr;
    UiNode* housesHolder = nullptr;
    std::vector<UiNode*> houseEntries;     // made on demand
    UiNode* emergency = nullptr;
    UiNode* commTower = nullptr;
    UiNode* workshop = nullptr;
    UiNode* garage = nullptr;
    UiNode* lab = nullptr;
    UiNode* generatorPanel = nullptr;
    UiNode* generatorKnob = nullptr;
    UiText* fuelText = nullptr;
    UiNode* backupKnob = nullptr;
    UiNode* refuelButton = nullptr;
    UiImage* refuelLook = nullptr;
    UiText* refuelText = nullptr;
    // Storage tab halves (filled by the storage work).
    UiNode* storageGroupHalf = nullptr;
    UiNode* storageCampHalf = nullptr;
    UiNode* storageArea = nullptr;          // holds the storage page over both halves
    // World-map build panel.
    UiNode* buildPanel = nullptr;
    std::array<UiNode*, 4> buildMarkers{};
    UiNode* buildInfo = nullptr;
    UiText* buildInfoText = nullptr;
};
