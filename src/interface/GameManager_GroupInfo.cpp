// GameManager: the group display as the groups call it
//   ShowAndRefreshCharacterGroupInfo, SetHideCharacterGroupInfo, RefreshCharacterStats,
//   SetHealthEffectOnThisChar, SetTextEffectOnCharPortrait
//
// Entry points: the heads-up display work fills them (member cards, survivor sheet, card
// effects). Until then selecting and healing change the model only.

#include "startup/GameManager.h"

void GameManager::ShowAndRefreshCharacterGroupInfo(CharacterObject&) {}
void GameManager::SetHideCharacterGroupInfo() {}
void GameManager::RefreshCharacterStats() {}
void GameManager::SetHealthEffectOnThisChar(int) {}
void GameManager::SetTextEffectOnCharPortrait(int, const std::string&) {}
