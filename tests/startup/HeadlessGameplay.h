#pragma once
// The gameplay scene run headless on the fixed test seed (HeadlessScenes.h). The scene
// starts when a test starts the loop with "gameplay".

#include "HeadlessScenes.h"

#include "startup/GameplayScene.h"

class HeadlessGameplayTest : public HeadlessScenesTest {
protected:
    GameplayScene& Scene() { return *static_cast<GameplayScene*>(scenes.ActiveScene()); }
};
