// GameManager: game sounds
//   PlayGameSound    hands the request to the scene's sound player

#include "startup/GameManager.h"

void GameManager::PlayGameSound(GameSound sound, int variant)
{
    if (playGameSound) playGameSound(sound, variant);
}
