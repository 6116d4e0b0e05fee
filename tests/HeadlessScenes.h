#pragma once
// The game's scenes run headless on the fixed test seed: the frame loop, a recording
// renderer of 1280 x 720, the input and frames of 1/60 s. A test starts the scene it
// wants by name.

#include "SeededScenes.h"

#include "platform/Clock.h"
#include "platform/FrameLoop.h"
#include "platform/HeadlessDisplay.h"
#include "platform/Input.h"
#include "platform/RecordingRenderer.h"
#include "platform/SpriteAtlas.h"

#include <gtest/gtest.h>

class HeadlessScenesTest : public ::testing::Test {
protected:
    HeadlessScenesTest() : loop(scenes, atlas, display)
    {
        RegisterSeededGameScenes(scenes);
        renderer.width = 1280;
        renderer.height = 720;
    }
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
