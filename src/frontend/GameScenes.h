#pragma once
// The scenes of the game by name: "bootScene", "menuScene", "gameplay" and "testScene".

class SceneManager;

// Registers every scene factory with `scenes`.
void RegisterGameScenes(SceneManager& scenes);
