// CharacterObject: the record
//   constructor    lists empty, on foot, the figure laid out and its animators bound
//   destructor     the group's routines stop before the object goes

#include "groups/CharacterObject.h"

#include "platform/RoutineRunner.h"
#include "world/MapGenerator.h"

CharacterObject::CharacterObject(MapGenerator& generator_, GameManager* manager_)
    : generator(generator_), manager(manager_)
{
    LayOutRig();
    BindAnimators();
    // A new object shows nothing until its creator shows the group's kind.
    characterBase.visible = false;
    characterSelection.visible = false;
    characterSelectionGlow.visible = false;
    DeathSkullImage.visible = false;
    characterActionCollectVisible.visible = false;
    superMutantBruteSpawner.visible = false;
    characterWeapon.visible = false;
    characterHandGrab.visible = false;
}

CharacterObject::~CharacterObject() { generator.routines.StopAllOf(this); }
