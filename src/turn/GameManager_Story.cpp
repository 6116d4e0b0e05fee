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
// GameManager: the story's panels
//   RefreshObjectivesPanel, RefreshOtherObjectsValues, PressObjectiveButtonDisplay,
//   PressActivateRadio

#include "startup/GameManager.h"

// Filled by the story work: redraws the objectives from the story fields.
void GameManager::RefreshObjectivesPanel() {}
// Filled by the story work: the story-driven buttons and values.
void GameManager::RefreshOtherObjectsValues() {}
// Filled by the story work: the objectives panel's open/close toggle, and the comm
// tower's radio.
void GameManager::PressObjectiveButtonDisplay() {}
void GameManager::PressActivateRadio() {}
