// GameManager: the group display as the groups call it
//   ShowAndRefreshCharacterGroupInfo, SetHideCharacterGroupInfo, RefreshCharacterStats,
//   SetHealthEffectOnThisChar, SetTextEffectOnCharPortrait, SetRadiationDamageEffectOnCharPortrait,
//   RefreshGroupInventoryPanel, SetNewFoundSurvivorPanel
//
// Entry points: the heads-up display work fills them (member cards, survivor sheet, card
// effects). Until then selecting and healing change the model only.

#include "startup/GameManager.h"

void GameManager::ShowAndRefreshCharacterGroupInfo(CharacterObject&) {}
void GameManager::SetHideCharacterGroupInfo() {}
void GameManager::RefreshCharacterStats() {}
void GameManager::SetHealthEffectOnThisChar(int) {}
void GameManager::SetTextEffectOnCharPortrait(int, const std::string&) {}
void GameManager::SetRadiationDamageEffectOnCharPortrait(int) {}
// Filled by the inventory panel work.
void GameManager::RefreshGroupInventoryPanel(CharacterObject&) {}
// Filled by the new-survivor panel work: opens the panel with a new random survivor.
void GameManager::SetNewFoundSurvivorPanel(CharacterObject&) {}
