// CharacterObject: the automatic end of turn
//   CheckForAutoTurn        called after a walk, a push, a car change or an attack
//   SetNextTurnByAutoTUrn   0.15 s later, ends the turn when nothing is left to do

#include "groups/CharacterObject.h"

#include "platform/RoutineRunner.h"
#include "startup/GameManager.h"
#include "world/MapGenerator.h"

void CharacterObject::CheckForAutoTurn()
{
    if (!manager || !manager->canPassTurnByAutoTurn) return;
    generator.routines.Start(SetNextTurnByAutoTUrn(), this, "SetNextTurnByAutoTUrn");
}

Routine CharacterObject::SetNextTurnByAutoTUrn()
{
    co_await WaitSeconds{kAutoTurnDelaySeconds};
    // Several groups may start this in one frame: the first to end the turn hides the
    // button, and the others then find it hidden.
    if (!manager) co_return;
    if (generator.AllPlayerGroupsOutOfActionPoints() && !listOfCharacters.empty() && !manager->isNameEditing &&
        manager->ButtonNextTurn.shown)
        generator.ClickOn_NextTurn();
}
