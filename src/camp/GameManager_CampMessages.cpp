// GameManager: the console lines of the camp actions
//   SetMessageNotEnoughResources, SetMessageItsAlreadyBuildingABuilding,
//   SetMessageFenceRequireWire, SetMessageCantRepairBuildingUnderAttack,
//   SetMessageGeneratorRequiresFuelToRun, SetMessageResourcesWereStorage
#include "startup/GameManager.h"

#include <string>
#include <string_view>

namespace {

constexpr std::string_view kRefusalColour = "<color=#ff0002>";
constexpr std::string_view kNewsColour = "<color=#ffdb00>";
constexpr std::string_view kColourEnd = "</color>";

// The views are turned into strings because operator+ does not join a string_view to a
// std::string. The end tag is added here, so no caller can leave a colour open.
std::string Tagged(std::string_view colour, const std::string& text)
{
    return std::string(colour) + text + std::string(kColourEnd);
}

}  // namespace

// Goes out without a colour tag, unlike the lines below. PressAcceptBuildBuilding posts it when
// the group's own bag falls short.
void GameManager::SetMessageNotEnoughResources()
{
    PostConsoleLine({Localized("notEnoughResources"), InterfaceSound::soundInventoryFull});
}

void GameManager::SetMessageItsAlreadyBuildingABuilding()
{
    PostConsoleLine({Tagged(kRefusalColour, Localized("alreadyBuilding")), InterfaceSound::soundInventoryFull});
}

void GameManager::SetMessageFenceRequireWire()
{
    PostConsoleLine({Tagged(kRefusalColour, Localized("requiresWireFence")), InterfaceSound::none});
}

void GameManager::SetMessageCantRepairBuildingUnderAttack()
{
    PostConsoleLine({Tagged(kRefusalColour, Localized("cannotRepairUnderAttack")), InterfaceSound::soundInventoryFull});
}

// Carries no sound because PressActivateFueGenerator plays soundInventoryFull itself right after
// posting; naming it here too would sound it twice.
void GameManager::SetMessageGeneratorRequiresFuelToRun()
{
    PostConsoleLine({Tagged(kRefusalColour, Localized("requiresFuelToRun")), InterfaceSound::none});
}

// Uses the news colour, as it reports something done and not a refusal.
void GameManager::SetMessageResourcesWereStorage()
{
    PostConsoleLine({Tagged(kNewsColour, Localized("autoStoreAtCampMessage")), InterfaceSound::none});
}
