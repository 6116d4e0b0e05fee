// GameManager: the survivor sheet.
//   OnPressCharacter          a member card clicked: that member chosen and drawn
//   PressCloseCharacterStats, RefreshCharacterStats
#include "startup/GameManager.h"

#include "groups/CharacterObject.h"
#include "platform/UiNode.h"
#include "world/MapGenerator.h"

// The sheet itself (its opening and contents) comes with the survivor sheet work; the
// card click already chooses the member, so the keys and the equipment rules see it.
void GameManager::OnPressCharacter(int cardIndex)
{
    hasSelectedACharacter = true;
    if (EncampmentManagerPanel.shown || LocationPanel.shown || SplitJoinGroupPanel->IsActiveInHierarchy()) return;
    CharacterObject* group = generator ? generator->selectedCharacterGroup : nullptr;
    if (!group || cardIndex < 0 || cardIndex >= static_cast<int>(group->listOfCharacters.size())) return;
    KeepSurvivorIndexForSelectedGroup();
    group->currentIndexOfCharDisplaying = cardIndex;
    group->RefreshCharacterPieceDisplaying();
    currentSelectedCharacterIndex = cardIndex;
    HideAllCharactersCardSelections();
    if (UiNode* card = CharacterCardAt(cardIndex)) card->Child(CharacterCard::kSelectionFrame)->SetActive(true);
    RefreshCharacterStats();
}

void GameManager::PressCloseCharacterStats()
{
    PlayClick();
    CharacterStatsPanel.shown = false;
    HideAllCharactersCardSelections();
    isNameEditing = false;
}

// Filled by the survivor sheet work: the sheet redrawn for the chosen member.
void GameManager::RefreshCharacterStats() {}
