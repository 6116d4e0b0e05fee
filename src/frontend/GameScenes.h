#pragma once
// The scenes of the game by name: "bootScene", "menuScene", "gameplay" and "testScene",
// and the art sheets "artSheet", "artSheet2" .. "artSheet5".

class SceneManager;

// Registers every scene factory with `scenes`.
void RegisterGameScenes(SceneManager& scenes);
