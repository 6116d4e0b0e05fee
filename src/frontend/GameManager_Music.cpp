// GameManager: music and voices
//   PlayEpicMusic, PlaySurvivorDeadSound

#include "startup/GameManager.h"

// Filled by the music work: the playing track stops, the launch music starts.
void GameManager::PlayEpicMusic() {}
// Filled by the music work: a dog's, woman's or man's death cry, then the sad song.
void GameManager::PlaySurvivorDeadSound(const CharacterStats&) {}
