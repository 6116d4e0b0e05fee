// GameManager: the garage page of the encampment manager.
//   GarageRepairCost, GarageCanRepair, the upgrade rules, GarageRefuelEnabled   (pure)
//   BuildGaragePageState                                 the page as plain data (pure)
//   RefreshGarageOnCamp, GarageCamp                      the page for the selected group
//   PressRefuelOnGaragePanel, PressGarageRepairCar       the car's buttons
//   PressGarageUpgrade...                                the three upgrade rows
//   PressGarageScrapCar, RefreshQuestionScrapVehicle,    the scrap question
//   AccceptScrapCar, CancelScrapCar
//   SetMessageScrappedItem (the car's yield), SaveLateGame (entry point of the save work)
// (the page's widgets are in GameManager_GaragePage.cpp)
//
// The page works on the car the selected group acts on (SelectedGroupCar) and the camp's
// stores. Every button tests again what the page decided: a page left open while the
// stores or the car changed must not repair, fit or refuel for nothing. Garage work costs
// no action points.
#include "startup/GameManager.h"

#include "camp/CarObject.h"
#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "platform/Random.h"
#include "platform/RoutineRunner.h"
#include "platform/Tween.h"
#include "platform/UiNode.h"
#include "world/MapGenerator.h"

#include <algorithm>
#include <string>

namespace {

// Each member with the extra-repairs perk takes 4 off every repair cost.
constexpr int kRepairDiscountPerMember = 4;

// The discount is 4 per member and stops at 1, so work that costs something never becomes free: 20
// with two members is 12, 6 with two is 1. A cost of 0 stays 0, which keeps its line hidden on the
// page.
int Discounted(int cost, int members)
{
    if (cost <= 0 || members <= 0) return cost;
    return std::max(1, cost - kRepairDiscountPerMember * members);
}

// Red means the store is short; a store that just covers the value is not red.
GarageCostState CostLine(bool shown, int value, int store) { return {shown, value, store < value}; }

// Comes back shown; callers that may hide the button set `shown` afterwards.
CarButtonState GarageButton(bool enabled)
{
    CarButtonState b;
    b.shown = true;
    b.interactable = enabled;
    b.color = enabled ? carlook::kEnabledGreen : carlook::kDisabledGrey;
    b.textColor = enabled ? Color::White() : carlook::kDisabledText;
    return b;
}

// The scrap question's node of a built page (the car area's child 4), or null.
UiNode* GarageScrapQuestionNode(UiNode* page)
{
    // Goes by child position, so the order in which the page's nodes are added has to match. An
    // unbuilt page gives null, and callers test for it.
    UiNode* area = page ? page->Child(1) : nullptr;
    return area ? area->Child(4) : nullptr;
}

// BuildGaragePageState uses each value as an index into its rows, so a new upgrade needs a row
// there and a case in the four switches on GarageUpgrade.
constexpr GarageUpgrade kUpgrades[] = {GarageUpgrade::armoredPlating, GarageUpgrade::spikedBumper,
                                       GarageUpgrade::extraFuelDepot};

}  // namespace

// --- Rules (pure) ---

CarRepairCost GarageRepairCost(const CarObject& car, int membersWithExtraRepairs)
{
    // Each resource is discounted by itself: with two members, 20, 9 and 0 become 12, 1 and 0.
    return {Discounted(car.GetRepairCostMaterials(), membersWithExtraRepairs),
            Discounted(car.GetRepairCostToosl(), membersWithExtraRepairs),
            Discounted(car.GetRepairCostSpecialMaterials(), membersWithExtraRepairs)};
}

// Half is a whole-number division and the test is strict: with a maximum of 75 it is 37, so a car
// at 36 can be repaired and one at 37 cannot.
bool GarageCanRepair(const CarObject& car, const CarRepairCost& cost, const Location& camp)
{
    // The costs show from below full condition, but the repair waits for half.
    return cost.materials <= camp.currentMaterialsStored && cost.tools <= camp.currentToolsStored &&
           cost.specialMaterials <= camp.currentSpecialMaterialsStored && car.condition < car.GetCarMaxCondition() / 2;
}

bool IsUpgradeFitted(const CarObject& car, GarageUpgrade upgrade)
{
    switch (upgrade) {
    case GarageUpgrade::armoredPlating: return car.hasArmoredPlates;
    case GarageUpgrade::spikedBumper: return car.hasBumperSpikes;
    case GarageUpgrade::extraFuelDepot: return car.hasExtraFuelDepot;
    }
    return false;
}

int UpgradeMaterialsCost(const CarObject& car, GarageUpgrade upgrade)
{
    switch (upgrade) {
    case GarageUpgrade::armoredPlating: return car.GetArmorPlatingMaterialsCost();
    case GarageUpgrade::spikedBumper: return car.GetSpikedBumperMaterialsCost();
    case GarageUpgrade::extraFuelDepot: return car.GetExtraFuelDepotMaterialsCost();
    }
    return 0;
}

int UpgradeToolsCost(const CarObject& car, GarageUpgrade upgrade)
{
    switch (upgrade) {
    case GarageUpgrade::armoredPlating: return car.GetArmorPlatingToolsCost();
    case GarageUpgrade::spikedBumper: return car.GetSpikedBumperToolsCost();
    case GarageUpgrade::extraFuelDepot: return car.GetExtraFuelDepotToolsCost();
    }
    return 0;
}

bool GarageCanUpgrade(const CarObject& car, GarageUpgrade upgrade, const Location& camp)
{
    // A fitted part is refused whatever the stores hold, so a second press can't pay twice.
    return !IsUpgradeFitted(car, upgrade) && UpgradeMaterialsCost(car, upgrade) <= camp.currentMaterialsStored &&
           UpgradeToolsCost(car, upgrade) <= camp.currentToolsStored;
}

bool GarageRefuelEnabled(const CarObject& car, bool canHaveCan)
{
    return canHaveCan && car.fuelRemaining < car.GetCarMaxFuel();
}

// Works from its arguments alone and changes nothing; what needs a lookup, the name and fuel icon
// and whether a can is at hand, comes in from RefreshGarageOnCamp.
GaragePageState BuildGaragePageState(const CarObject* car, const CharacterObject& group, const Location& camp,
                                     bool canHaveCan, const CarCardLook& look)
{
    GaragePageState s;
    if (!car) {
        s.noCarNoticeShown = true;
        return s;
    }
    s.carAreaShown = true;

    CarCardState& card = s.card;
    card.shown = true;
    card.name = look.name;
    card.picture = car->carSprite.sprite;
    card.conditionText = std::to_string(car->condition) + "/" + std::to_string(car->GetCarMaxCondition());
    card.seatsText = std::to_string(car->maxCarryCapacity);
    card.ramDamageText = std::to_string(car->GetCarMinDMG()) + "-" + std::to_string(car->GetCarMaxDMG());
    card.fuelIcon = look.fuelIcon;
    card.fuelText = std::to_string(car->fuelRemaining) + "/" + std::to_string(car->GetCarMaxFuel());
    const bool refuel = GarageRefuelEnabled(*car, canHaveCan);
    card.refuel.shown = true;
    card.refuel.interactable = refuel;
    card.refuel.color = refuel ? carlook::kEnabledGreen : carlook::kRefuelOff;
    card.refuel.textColor = refuel ? Color::White() : carlook::kRefuelOffText;
    card.batteryShown = false;

    const CarRepairCost cost = GarageRepairCost(*car, group.GetNumberOfPersonWithExtraRepairs());
    // Looser than GarageCanRepair: with a maximum of 100, a car at 80 shows its costs and a grey
    // button, at 40 the button turns green if the stores suffice, and at 100 both are hidden.
    const bool needsRepair = car->condition < car->GetCarMaxCondition();
    s.repairCosts[0] = CostLine(needsRepair && cost.materials >= 1, cost.materials, camp.currentMaterialsStored);
    s.repairCosts[1] = CostLine(needsRepair && cost.tools >= 1, cost.tools, camp.currentToolsStored);
    s.repairCosts[2] = CostLine(needsRepair && cost.specialMaterials >= 1, cost.specialMaterials,
                                camp.currentSpecialMaterialsStored);
    s.repairButton = GarageButton(GarageCanRepair(*car, cost, camp));
    s.repairButton.shown = needsRepair;

    for (GarageUpgrade upgrade : kUpgrades) {
        GarageUpgradeState& row = s.upgrades[static_cast<std::size_t>(upgrade)];
        const int materials = UpgradeMaterialsCost(*car, upgrade);
        const int tools = UpgradeToolsCost(*car, upgrade);
        row.materials = CostLine(true, materials, camp.currentMaterialsStored);
        row.tools = CostLine(true, tools, camp.currentToolsStored);
        const bool fitted = IsUpgradeFitted(*car, upgrade);
        // The two red flags already hold the store tests of GarageCanUpgrade; its third test, a
        // part already fitted, hides the button and shows the mark.
        row.button = GarageButton(!row.materials.red && !row.tools.red);
        row.button.shown = !fitted;
        row.fittedMarkShown = fitted;
    }
    s.scrapQuestion.shown = false;
    return s;
}

// --- The page ---

Location* GameManager::GarageCamp() const
{
    // Null when no group is selected or the group stands outside a player encampment, which the
    // page and the buttons take as no garage.
    if (!generator || !generator->selectedCharacterGroup) return nullptr;
    const CharacterObject& group = *generator->selectedCharacterGroup;
    if (!generator->IsInLocationPlayerEncampment(group)) return nullptr;
    return generator->GetLocationWithThePoint(group.myPoint);
}

void GameManager::RefreshGarageOnCamp()
{
    CharacterObject* group = generator ? generator->selectedCharacterGroup : nullptr;
    Location* camp = GarageCamp();
    // Closes the question on a refresh, since the car it asked about may have changed.
    EncampmentManagerGarageScrapQuestion.shown = false;
    if (!group || !camp) {
        garagePage = {};
        garagePage.noCarNoticeShown = true;
        BindGaragePage();
        return;
    }
    const CarObject* car = SelectedGroupCar();
    // Same condition as in PressRefuelOnGaragePanel, so the button and the press agree.
    const bool canHaveCan = group->HasAtLeast1JerryCan() || camp->HasAtLeast1JerryCan();
    garagePage = BuildGaragePageState(car, *group, *camp, canHaveCan, car ? CarLookOf(*car) : CarCardLook{});
    BindGaragePage();
}

void GameManager::PressRefuelOnGaragePanel()
{
    // The click sounds before the tests, so a refused press is still heard.
    PlayClick();
    CharacterObject* group = generator ? generator->selectedCharacterGroup : nullptr;
    Location* camp = GarageCamp();
    CarObject* car = SelectedGroupCar();
    if (!group || !camp || !car) return;
    // Tested before the refuel rule, so a wreck gets its message even without a can.
    if (car->IsCarWreck()) {
        SetMessageCarTurnedWreck();
        return;
    }
    const bool groupCan = group->HasAtLeast1JerryCan();
    if (!GarageRefuelEnabled(*car, groupCan || camp->HasAtLeast1JerryCan())) return;
    PlayGameSound(GameSound::fillGasSound);
    // The group's own can goes first; the camp's storage keeps its cans for later.
    if (groupCan)
        group->RemoveJerryCan();
    else
        camp->RemoveJerryCan();
    // The refusals lie above the removal, so a can leaves its owner just when the car gets it.
    car->ConsumeJerryCan();
    ShowAndRefreshCharacterGroupInfo(*group);
    if (GroupInventoryShown()) RefreshGroupInventoryPanel(*group);
    RefreshGarageOnCamp();
}

void GameManager::PressGarageRepairCar()
{
    PlayClick();
    CharacterObject* group = generator ? generator->selectedCharacterGroup : nullptr;
    Location* camp = GarageCamp();
    CarObject* car = SelectedGroupCar();
    if (!group || !camp || !car) return;
    const CarRepairCost cost = GarageRepairCost(*car, group->GetNumberOfPersonWithExtraRepairs());
    if (!GarageCanRepair(*car, cost, *camp)) return;
    // Spent before the condition changes, with the cost copied above. The first amount stays 0
    // because garage work is priced in the other three.
    camp->SpendResources(0, cost.materials, cost.tools, cost.specialMaterials);
    car->condition = car->GetCarMaxCondition();
    car->RefreshCar();
    RefreshGarageOnCamp();
    RefreshCampStatsWhilePanelOpen();
}

namespace {

void FitUpgrade(CarObject& car, GarageUpgrade upgrade)
{
    // Sets the flag and no more; the callers test GarageCanUpgrade and spend first.
    // IsUpgradeFitted reads the same flags.
    switch (upgrade) {
    case GarageUpgrade::armoredPlating: car.hasArmoredPlates = true; break;
    case GarageUpgrade::spikedBumper: car.hasBumperSpikes = true; break;
    case GarageUpgrade::extraFuelDepot: car.hasExtraFuelDepot = true; break;
    }
}

}  // namespace

// One upgrade row's button: the camp pays the row's costs and the car gets the part.
// Armour plates raise the maximum condition, the depot the maximum fuel; neither fills up.
void GameManager::PressGarageUpgradeArmoredPlating()
{
    PlayClick();
    Location* camp = GarageCamp();
    CarObject* car = SelectedGroupCar();
    if (!camp || !car || !GarageCanUpgrade(*car, GarageUpgrade::armoredPlating, *camp)) return;
    camp->SpendResources(0, car->GetArmorPlatingMaterialsCost(), car->GetArmorPlatingToolsCost(), 0);
    FitUpgrade(*car, GarageUpgrade::armoredPlating);
    // The new maximum shows here and can move the repair limit: at 55 of 100 the limit is 50, but
    // if plates raise the maximum to 120 it is 60 and the car can be repaired.
    RefreshGarageOnCamp();
    RefreshCampStatsWhilePanelOpen();
}

void GameManager::PressGarageUpgradeSpikedBumper()
{
    PlayClick();
    Location* camp = GarageCamp();
    CarObject* car = SelectedGroupCar();
    if (!camp || !car || !GarageCanUpgrade(*car, GarageUpgrade::spikedBumper, *camp)) return;
    // Spikes, like the other two parts, cost no special materials: both outer amounts are 0.
    camp->SpendResources(0, car->GetSpikedBumperMaterialsCost(), car->GetSpikedBumperToolsCost(), 0);
    FitUpgrade(*car, GarageUpgrade::spikedBumper);
    RefreshGarageOnCamp();
    RefreshCampStatsWhilePanelOpen();
}

void GameManager::PressGarageUpgradeExtraFuelDepot()
{
    PlayClick();
    Location* camp = GarageCamp();
    CarObject* car = SelectedGroupCar();
    if (!camp || !car || !GarageCanUpgrade(*car, GarageUpgrade::extraFuelDepot, *camp)) return;
    camp->SpendResources(0, car->GetExtraFuelDepotMaterialsCost(), car->GetExtraFuelDepotToolsCost(), 0);
    FitUpgrade(*car, GarageUpgrade::extraFuelDepot);
    // The larger tank can switch refuelling back on: a car at 40/40 refuses a can, at 40/60 it
    // takes one if one is at hand.
    RefreshGarageOnCamp();
    RefreshCampStatsWhilePanelOpen();
}

// --- Scrapping ---

void GameManager::PressGarageScrapCar()
{
    PlayClick();
    // The question has two halves, the panel that holds its open state and the node on the page,
    // and both are opened; without a built page the node is skipped. RefreshQuestionScrapVehicle
    // then copies the open state into garagePage.
    OpenPanelWithAnimationScale(EncampmentManagerGarageScrapQuestion);
    if (UiNode* question = GarageScrapQuestionNode(garagePageRoot)) OpenPanelWithAnimationScale(*question);
    RefreshQuestionScrapVehicle();
}

void GameManager::RefreshQuestionScrapVehicle()
{
    garagePage.scrapQuestion.shown = EncampmentManagerGarageScrapQuestion.shown;
    const CarObject* car = SelectedGroupCar();
    if (!car) return;
    // The texts show what AccceptScrapCar will add, from the same three getters.
    garagePage.scrapQuestion.materialsText = "+" + std::to_string(car->GetScrapMaterials());
    garagePage.scrapQuestion.toolsText = "+" + std::to_string(car->GetScrapTools());
    garagePage.scrapQuestion.specialMaterialsText = "+" + std::to_string(car->GetScrapSpecialMaterials());
    BindGaragePage();
}

void GameManager::CancelScrapCar()
{
    PlayClick();
    // Closes both halves and the page's own copy of the state. AccceptScrapCar also comes here
    // when the car is in use.
    ClosePanelWithAnimationScale(EncampmentManagerGarageScrapQuestion);
    garagePage.scrapQuestion.shown = false;
    if (UiNode* question = GarageScrapQuestionNode(garagePageRoot)) ClosePanelWithAnimationScale(*question);
}

void GameManager::AccceptScrapCar()
{
    PlayClick();
    CharacterObject* group = generator ? generator->selectedCharacterGroup : nullptr;
    Location* camp = GarageCamp();
    CarObject* car = SelectedGroupCar();
    if (!group || !camp || !car) return;
    // The list holds smart pointers, so the lookup compares raw addresses; the position found is
    // needed for the groups' indices below.
    auto& cars = generator->listOfUsableCars;
    const auto it = std::find_if(cars.begin(), cars.end(), [car](const auto& c) { return c.get() == car; });
    if (it == cars.end()) return;
    const int removedIndex = static_cast<int>(it - cars.begin());
    // A car someone sits in stays: its group would be left driving nothing.
    for (const auto& other : generator->listOfCharacterGroups) {
        // A group counts just if it is active, inside a car and at this index; the index alone
        // does not mean it sits inside.
        if (other->isCharacterGroupActive && other->isInsideCar && other->currentIndexOfCarDriving == removedIndex) {
            CancelScrapCar();
            return;
        }
    }

    // Read before the erase below; after that `car` may point to nothing and is not used again.
    const int materials = car->GetScrapMaterials();
    const int tools = car->GetScrapTools();
    const int specialMaterials = car->GetScrapSpecialMaterials();
    camp->currentMaterialsStored += materials;
    camp->currentToolsStored += tools;
    camp->currentSpecialMaterialsStored += specialMaterials;
    SetMessageScrappedItem(materials, tools, specialMaterials);

    // The car leaves play: its slide and shove end with it.
    generator->routines.StopAllOf(car);
    generator->tweens.CancelAll(car->carSprite.transform);
    // Removing index 2 turns a group's 3 into 2 and leaves 1 as it is; inactive groups are shifted
    // too, since the loop below has no test for them.
    cars.erase(it);
    // Groups point at their car by its place in the list (and the save keeps that place):
    // every index after the removed car moves down one.
    for (const auto& other : generator->listOfCharacterGroups)
        if (other->currentIndexOfCarDriving > removedIndex) --other->currentIndexOfCarDriving;

    // max keeps the range from being empty when the count is 0.
    PlayGameSound(GameSound::ScrapItemSounds, random.Range(0, std::max(1, ScrapItemSoundsCount)));
    // Started after the indices have moved, so the saved places match the shortened list.
    if (routineRunner) routineRunner->Start(SaveLateGame(), this, "SaveLateGame");
    RefreshGarageOnCamp();
    RefreshCampStatsWhilePanelOpen();
    ShowAndRefreshCharacterGroupInfo(*group);
}

void GameManager::SetMessageScrappedItem(int valueMaterialsAdded, int valueToolsAdded, int valueXMatsAdded)
{
    // Resources with a yield of 0 get no line: 5, 0 and 2 print the heading, then a line for the 5
    // and one for the 2. The heading stays when nothing was gained.
    std::string line = "<color=#ffdb00>" + Localized("scrapfor") + "</color>";
    const std::pair<int, const char*> yields[] = {
        {valueMaterialsAdded, "materials"}, {valueToolsAdded, "tools"}, {valueXMatsAdded, "xmaterials"}};
    for (const auto& [value, key] : yields)
        if (value > 0) line += "\n" + std::to_string(value) + " " + Localized(key);
    SetUITextConsoleScrollCorrect(line);
}

