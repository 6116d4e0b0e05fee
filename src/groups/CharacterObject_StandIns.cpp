// Stand-ins for group operations that other work is writing at the same time: the group's
// life and death, selection, labels, action points and inventory (the group work) and the
// radiation dose and automatic turn (the turn work). Each is the least the walk, the
// dispatcher and gathering need to run; the real ones replace this whole file.
//   CheckAfterAction              dead members out; an empty group leaves play at once
//   RefreshActionPointsUI         nothing drawn yet
//   InventoryIsFull               items against the members' carrying values
//   GetNumberOfProfessionalPilots, GetNumberOfXRaysEyes, HasAtLeast1FireArmCharacterEnable,
//   GetMaxWeaponRangeInTheGroup   member queries
//   SelectCharacterGroup, DeselectCharacterGroup
//   GiveRadiationDamage           the dose, without protection
//   CheckForAutoTurn              starts SetNextTurnByAutoTUrn with the option on
//   SetNextTurnByAutoTUrn         ends at once

#include "groups/CharacterObject.h"

#include "platform/RoutineRunner.h"
#include "startup/GameManager.h"
#include "world/MapGenerator.h"
#include "world/WalkableCell.h"

#include <algorithm>

namespace {
constexpr int kPerkProfessionalPilot = 8;
constexpr int kPerkXRaysEyes = 117;

int CountWithPerk(const std::vector<CharacterStats>& members, int perkId)
{
    return static_cast<int>(std::count_if(members.begin(), members.end(),
                                          [perkId](const CharacterStats& m) { return m.HasPerk(perkId); }));
}
}  // namespace

void CharacterObject::CheckAfterAction()
{
    if (!isCharacterGroupActive) return;
    if (IsPlayerGroup()) {
        std::erase_if(listOfCharacters, [](const CharacterStats& m) { return m.currentHealth <= 0; });
        if (!listOfCharacters.empty()) return;
    } else if (IsMutantGroup()) {
        if (std::any_of(listOfCharacters.begin(), listOfCharacters.end(),
                        [](const CharacterStats& m) { return m.currentHealth > 0; }))
            return;
        listOfCharacters.clear();
    } else {
        return;
    }
    if (generator.selectedCharacterGroup == this) generator.DeselectAnyCharacterGroup();
    if (WalkableCell* cell = generator.CellAt(myPoint)) cell->IsOcupied = false;
    isCharacterGroupActive = false;
    hasPointToGo = false;
    HideCharacter();
    generator.SetLineOfSightForPlayerGroups();
}

void CharacterObject::RefreshActionPointsUI() {}

bool CharacterObject::InventoryIsFull() const
{
    int carry = 0;
    for (const CharacterStats& member : listOfCharacters) carry += member.GetCarryValueOfCharacter();
    return static_cast<int>(inventory.size()) >= carry;
}

int CharacterObject::GetNumberOfProfessionalPilots() const { return CountWithPerk(listOfCharacters, kPerkProfessionalPilot); }

int CharacterObject::GetNumberOfXRaysEyes() const { return CountWithPerk(listOfCharacters, kPerkXRaysEyes); }

bool CharacterObject::HasAtLeast1FireArmCharacterEnable() const
{
    return std::any_of(listOfCharacters.begin(), listOfCharacters.end(), [](const CharacterStats& m) {
        return m.EquipmentWeaponItem && m.EquipmentWeaponItem->IsFirearm() && m.isEnableToAttack;
    });
}

int CharacterObject::GetMaxWeaponRangeInTheGroup() const
{
    int range = 0;
    for (const CharacterStats& member : listOfCharacters)
        if (member.EquipmentWeaponItem) range = std::max(range, member.EquipmentWeaponItem->GetRange());
    return range;
}

void CharacterObject::SelectCharacterGroup()
{
    isSelectionRingShown = true;
    if (!manager) return;
    manager->ShowAndRefreshCharacterGroupInfo(*this);
    const WalkableCell* goalCell = hasPointToGo ? generator.CellAt(currentPositionToGo) : nullptr;
    manager->hexPointToGo.visible = goalCell != nullptr;
    if (goalCell) manager->hexPointToGo.transform.position = goalCell->position;
}

void CharacterObject::DeselectCharacterGroup() { isSelectionRingShown = false; }

void CharacterObject::GiveRadiationDamage(int radiationToGive)
{
    for (CharacterStats& member : listOfCharacters) member.GiveRadiation(radiationToGive);
}

void CharacterObject::CheckForAutoTurn()
{
    if (!manager || !manager->canPassTurnByAutoTurn) return;
    generator.routines.Start(SetNextTurnByAutoTUrn(), this, "SetNextTurnByAutoTUrn");
}

Routine CharacterObject::SetNextTurnByAutoTUrn() { co_return; }
