#pragma once
// The gameplay scene run headless on the fixed test seed: the frame loop, a recording
// renderer of 1280 x 720, the input and frames of 1/60 s. The scene starts when a test
// starts the loop with "gameplay".

#include "SeededScenes.h"

#include "platform/Clock.h"
#include "platform/FrameLoop.h"
#include "platform/HeadlessDisplay.h"
#include "platform/Input.h"
#include "platform/RecordingRenderer.h"
#include "platform/SpriteAtlas.h"
#include "startup/GameplayScene.h"

#include <gtest/gtest.h>

class HeadlessGameplayTest : public ::testing::Test {
protected:
    HeadlessGameplayTest() : loop(scenes, atlas, display)
    {
        RegisterSeededGameScenes(scenes);
        renderer.width = 1280;
        renderer.height = 720;
    }
    GameplayScene& Scene() { return *static_cast<GameplayScene*>(scenes.ActiveScene()); }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            loop.RunFrame(kMicrosPerSecond / 60, input, renderer);
            input.BeginFrame();
        }
    }

    SceneManager scenes;
    SpriteAtlas atlas;
    HeadlessDisplay display;
    FrameLoop loop;
    RecordingRenderer renderer;
    InputState input;
};
