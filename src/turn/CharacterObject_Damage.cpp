// CharacterObject damage rules
//   SetPlayerHitByFire   fire on the group's cell
//   HasAtLeastOneAmmo
//
// The attack damage both ways, grenades, cars and wear come with the combat work.

#include "groups/CharacterObject.h"

#include "interface/InterfaceSound.h"
#include "platform/RoutineRunner.h"
#include "startup/GameManager.h"
#include "world/MapGenerator.h"

#include <algorithm>

namespace {
constexpr int kFireDamage = 1;
constexpr int kAmmunitionId = 100;
}  // namespace

void CharacterObject::SetPlayerHitByFire()
{
    if (manager && manager->playInterfaceSound) manager->playInterfaceSound(InterfaceSound::fireHitSound);
    const bool flashCards = manager && generator.selectedCharacterGroup == this;
    for (std::size_t i = 0; i < listOfCharacters.size(); ++i) {
        listOfCharacters[i].GetHit(kFireDamage);
        if (flashCards)
            generator.routines.Start(GetHitCharacterCard(static_cast<int>(i)), this, "GetHitCharacterCard");
    }
    RefreshActionPointsUI();
    CheckAfterAction();
}

bool CharacterObject::HasAtLeastOneAmmo() const
{
    return std::any_of(inventory.begin(), inventory.end(), [](const Item& item) { return item.itemID == kAmmunitionId; });
}
