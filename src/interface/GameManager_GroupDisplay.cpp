// GameManager: the group display, the survivor sheet and the found-survivor panel
//   ShowAndRefreshCharacterGroupInfo, RefreshGroupInventoryPanel, RefreshCharacterStats,
//   SetRadiationDamageEffectOnCharPortrait, SetHealthEffectOnThisChar,
//   SetNewFoundSurvivorPanel

#include "startup/GameManager.h"

// Filled by the heads-up display work: cards, numbers and action buttons of the group.
void GameManager::ShowAndRefreshCharacterGroupInfo(CharacterObject&) {}
// Filled by the inventory panel work.
void GameManager::RefreshGroupInventoryPanel(CharacterObject&) {}
// Filled by the survivor sheet work.
void GameManager::RefreshCharacterStats() {}
// Filled by the heads-up display work: the radiation flash on a member card.
void GameManager::SetRadiationDamageEffectOnCharPortrait(int) {}
// Filled by the heads-up display work: the healing pop-up on a member card.
void GameManager::SetHealthEffectOnThisChar(int) {}
// Filled by the new-survivor panel work: opens the panel with a new random survivor.
void GameManager::SetNewFoundSurvivorPanel(CharacterObject&) {}
