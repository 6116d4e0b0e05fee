// Stand-ins for the heads-up display work, written at the same time: the targeting modes
// and the group panels, the least the dispatcher and the walk need. The real ones replace
// this whole file.
//   IsNotSetToExtraAction, DisableAnyExtraMode
//   ShowAndRefreshCharacterGroupInfo, SetHideCharacterGroupInfo   no panels drawn yet

#include "startup/GameManager.h"

#include "world/MapGenerator.h"

bool GameManager::IsNotSetToExtraAction() const
{
    return isSplitJoinEnable || isPushingCarMode || isThrowableItem || isPlaceItems || isDriveByShooting;
}

void GameManager::DisableAnyExtraMode()
{
    isSplitJoinEnable = false;
    isPushingCarMode = false;
    isThrowableItem = false;
    isPlaceItems = false;
    isDriveByShooting = false;
    if (generator) generator->DisablePossibleSplitJoinHexLocations();
}

void GameManager::ShowAndRefreshCharacterGroupInfo(CharacterObject&) {}

void GameManager::SetHideCharacterGroupInfo() {}
