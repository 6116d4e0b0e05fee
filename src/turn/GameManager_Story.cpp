// GameManager: the story's buttons.
//   PressCollect... (the five rocket-part searches), PressLaunchRocket
#include "startup/GameManager.h"

// Filled by the story work.
void GameManager::PressCollectComputerStabilizer() {}
void GameManager::PressCollectPropellant() {}
void GameManager::PressCollectIgnitionCodes() {}
void GameManager::PressCollectRocketGuidanceBoard() {}
void GameManager::PressCollectLifeSupport() {}
void GameManager::PressLaunchRocket() {}
