// GameManager: the car actions and car panels.
//   PressCarPush, PressCarEnter, PressCarExit, PressDriveByShooting
//   RefreshCarPanel, RefreshQuickCarInfo
#include "startup/GameManager.h"

// Filled by the vehicle work.
void GameManager::PressCarPush() {}
void GameManager::PressCarEnter() {}
void GameManager::PressCarExit() {}
void GameManager::PressDriveByShooting() {}
void GameManager::RefreshCarPanel(CharacterObject&) {}
void GameManager::RefreshQuickCarInfo() {}
