// CharacterObject damage rules
//   SetPlayerHitByFire   fire on the group's cell
//   HasAtLeastOneAmmo
//
// The attack damage both ways, grenades, cars and wear come with the combat work.

#include "groups/CharacterObject.h"

#include "interface/InterfaceSound.h"
#include "startup/GameManager.h"

#include <algorithm>

namespace {
constexpr int kFireDamage = 1;
constexpr int kAmmunitionId = 100;
}  // namespace

void CharacterObject::SetPlayerHitByFire()
{
    if (manager && manager->playInterfaceSound) manager->playInterfaceSound(InterfaceSound::fireHitSound);
    // The member cards' hit flash belongs to the group panel and comes with it.
    for (CharacterStats& member : listOfCharacters) member.GetHit(kFireDamage);
    RefreshActionPointsUI();
    CheckAfterAction();
}

bool CharacterObject::HasAtLeastOneAmmo() const
{
    return std::any_of(inventory.begin(), inventory.end(), [](const Item& item) { return item.itemID == kAmmunitionId; });
}
