// GameManager: the story's panels
//   RefreshObjectivesPanel, RefreshOtherObjectsValues

#include "startup/GameManager.h"

// Filled by the story work: redraws the objectives from the story fields.
void GameManager::RefreshObjectivesPanel() {}
// Filled by the story work: the story-driven buttons and values.
void GameManager::RefreshOtherObjectsValues() {}
