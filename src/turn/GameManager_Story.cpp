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
//   RefreshObjectivesPanel, RefreshOtherObjectsValues, LoadQuests

#include "startup/GameManager.h"

// Filled by the story work: redraws the objectives from the story fields.
void GameManager::RefreshObjectivesPanel() {}
// Filled by the story work: the story-driven buttons and values.
void GameManager::RefreshOtherObjectsValues() {}

// Filled by the story work: the 17 story keys of a loaded slot (a missing one is written
// with the current value, in one batch).
void GameManager::LoadQuests() {}
