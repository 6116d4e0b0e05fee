#pragma once
// The car panel, the quick car section and the garage page as plain data: what they show,
// built from the records by pure functions (camp/GameManager_CarPanels.cpp,
// camp/GameManager_Garage.cpp); the controller's binders copy it onto the widgets.

#include "platform/Math.h"
#include "platform/Sprite.h"

#include <array>
#include <string>

class CarObject;
class CharacterObject;
class Location;

// Colours of the car actions: an enabled garage button, a disabled one and its text, and
// the refuel buttons' disabled look.
namespace carlook {
constexpr Color kEnabledGreen{0.7104397f, 0.9716981f, 0.7182727f, 1.0f};
constexpr Color kDisabledGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Color kDisabledText{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Color kRefuelOff{0.4f, 0.4f, 0.4f, 1.0f};
constexpr Color kRefuelOffText{0.25f, 0.25f, 0.25f, 1.0f};
constexpr Color kCantPay{1.0f, 0.0f, 0.0f, 1.0f};
}  // namespace carlook

// A button as shown: visible, reacting, its colour and its text's (and icon's) colour.
struct CarButtonState {
    bool shown = false;
    bool interactable = false;
    Color color = Color::White();
    Color textColor = Color::White();
};

// One car's card: the car panel, the quick car section and the garage's card share it
// (the quick section has no refuel button, only the garage shows the ram damage).
struct CarCardState {
    bool shown = false;
    std::string name;
    SpriteId picture = kNoSprite;
    std::string conditionText;           // condition "/" max condition
    SpriteId fuelIcon = kNoSprite;
    std::string fuelText;                // fuel "/" max fuel
    std::string seatsText;               // panels: members "/" seats; garage: seats
    std::string ramDamageText;           // garage: min "-" max, upgrades included
    std::string actionPointsText;        // car panel: the car's move points left
    CarButtonState refuel;
    bool batteryShown = false;           // the battery-charging button, never shown
};

// The name and the fuel icon the cards show (the controller looks them up).
struct CarCardLook {
    std::string name;                    // L("carName" + id)
    SpriteId fuelIcon = kNoSprite;       // the first of fuelTypeSprites
};

// The car panel of a group in a car; the refuel button works while the group holds a can.
CarCardState BuildCarPanelState(const CarObject& car, int members, bool groupHasJerryCan, const CarCardLook& look);
// The quick car section of a group on foot on the car's cell.
CarCardState BuildQuickCarState(const CarObject& car, int members, const CarCardLook& look);

// The repair cost the group pays in the garage: the car's, less 4 per member with the
// extra-repairs perk (61), each cost above 0 to no less than 1.
struct CarRepairCost {
    int materials = 0, tools = 0, specialMaterials = 0;
};
CarRepairCost GarageRepairCost(const CarObject& car, int membersWithExtraRepairs);

// One cost of the garage: shown or not, its value, red when the camp's store is short.
struct GarageCostState {
    bool shown = false;
    int value = 0;
    bool red = false;
};

// One upgrade row: its two costs, its button, and the mark shown once it is fitted.
struct GarageUpgradeState {
    GarageCostState materials;
    GarageCostState tools;
    CarButtonState button;
    bool fittedMarkShown = false;
};

enum class GarageUpgrade : int { armoredPlating = 0, spikedBumper = 1, extraFuelDepot = 2 };

// The scrap question: the three yields as "+n".
struct GarageScrapQuestionState {
    bool shown = false;
    std::string materialsText, toolsText, specialMaterialsText;
};

// The garage page of the encampment manager.
struct GaragePageState {
    bool noCarNoticeShown = false;
    bool carAreaShown = false;
    CarCardState card;
    std::array<GarageCostState, 3> repairCosts{};   // materials, tools, special materials
    CarButtonState repairButton;
    std::array<GarageUpgradeState, 3> upgrades{};   // by GarageUpgrade
    GarageScrapQuestionState scrapQuestion;
};

// The page for the car on the group's cell (`car` null: the no-car notice). `canHaveCan`:
// the group or the camp's storage holds a jerry can. The scrap question is hidden.
GaragePageState BuildGaragePageState(const CarObject* car, const CharacterObject& group, const Location& camp,
                                     bool canHaveCan, const CarCardLook& look);
// The page's repair rule: the camp can pay every cost and the car is below half condition.
bool GarageCanRepair(const CarObject& car, const CarRepairCost& cost, const Location& camp);
// The upgrade's flag on the car, its costs and whether the camp can buy it now.
bool IsUpgradeFitted(const CarObject& car, GarageUpgrade upgrade);
int UpgradeMaterialsCost(const CarObject& car, GarageUpgrade upgrade);
int UpgradeToolsCost(const CarObject& car, GarageUpgrade upgrade);
bool GarageCanUpgrade(const CarObject& car, GarageUpgrade upgrade, const Location& camp);
// The garage's refuel button: a can at hand and a tank below its maximum (a wreck's empty
// tank counts; its refuel is then refused with the wreck line).
bool GarageRefuelEnabled(const CarObject& car, bool canHaveCan);
