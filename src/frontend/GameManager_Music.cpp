// GameManager: music and voices
//   PlayEpicMusic, PlaySurvivorDeadSound, FadeOutSound, FadeInSound, SetMusic, MusicListener

#include "startup/GameManager.h"

// Filled by the music work: the playing track stops, the launch music starts.
void GameManager::PlayEpicMusic() {}
// Filled by the music work: a dog's, woman's or man's death cry, then the sad song.
void GameManager::PlaySurvivorDeadSound(const CharacterStats&) {}

// Filled by the music work.
Routine GameManager::FadeOutSound(SoundSource*, float, int) { co_return; }
Routine GameManager::FadeInSound(SoundSource*, float, int) { co_return; }

// Filled by the music work: the playlist's first track.
void GameManager::SetMusic() {}
// Filled by the music work: starts the routine that plays the next track when one ends.
void GameManager::MusicListener() {}
