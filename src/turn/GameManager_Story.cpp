// GameManager story
//   RefreshObjectivesPanel   after the launch site is reached or a rocket part is found
//
// Entry point of the walk and the part searches; the objectives come with the story work.

#include "startup/GameManager.h"

void GameManager::RefreshObjectivesPanel() {}
