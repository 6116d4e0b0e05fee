// Stand-ins for the turn work's group operations, written at the same time: the radiation
// dose and the automatic turn, the least the walk needs. The real ones replace this file.
//   GiveRadiationDamage           the dose, without protection
//   CheckForAutoTurn              starts SetNextTurnByAutoTUrn with the option on
//   SetNextTurnByAutoTUrn         ends at once

#include "groups/CharacterObject.h"

#include "platform/RoutineRunner.h"
#include "startup/GameManager.h"
#include "world/MapGenerator.h"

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
