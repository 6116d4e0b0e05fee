// Stand-ins for the heads-up display work, written at the same time: the targeting modes,
// the least the dispatcher needs. The real ones replace this whole file.
//   IsNotSetToExtraAction, DisableAnyExtraMode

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
