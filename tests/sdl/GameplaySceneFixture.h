#pragma once
// The game's scenes on the SDL backend's software renderer, 1280 x 720 and hidden, stepped
// at 60 frames a second. SdlSceneTest starts no scene (the test picks one);
// GameplaySceneTest starts the gameplay scene. SaveShot writes the next frame to
// HEXODUS_SHOT_DIR when that is set (to look at it).

#include "SeededScenes.h"
#include "frontend/GameScenes.h"
#include "platform/FrameLoop.h"
#include "platform/HeadlessDisplay.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/SpriteAtlas.h"
#include "platform/UiNode.h"
#include "platform/sdl/SdlImageFile.h"
#include "platform/sdl/SdlRenderer.h"
#include "startup/GameplayScene.h"
#include "world/MapGenerator.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

class SdlSceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SdlRendererOptions o;
        o.width = 1280;
        o.height = 720;
        o.hidden = true;
        o.software = true;
        renderer = SdlRenderer::Create(o);
        ASSERT_NE(renderer, nullptr);
        RegisterSeededGameScenes(scenes);
    }
    void TearDown() override
    {
        renderer.reset();
        SDL_Quit();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            loop.RunFrame(kMicrosPerSecond / 60, input, *renderer);
            renderer->Present();
            input.BeginFrame();
        }
    }
    // Runs frames until the scene `name` is active; false after `limit` frames.
    bool FramesUntilScene(const std::string& name, int limit)
    {
        for (int i = 0; i < limit && scenes.ActiveSceneName() != name; ++i) Frames(1);
        return scenes.ActiveSceneName() == name;
    }
    // A left click at the screen point: the pointer moves there, presses and releases.
    void ClickAt(Vec2 at)
    {
        input.OnMouseMove(at + Vec2{2, 0});
        input.OnMouseMove(at);
        Frames(1);
        input.OnMouseButton(MouseButton::left, true, at);
        Frames(1);
        input.OnMouseButton(MouseButton::left, false, at);
        Frames(1);
    }
    // A left click on the middle of the widget.
    void Click(const UiNode* node)
    {
        ASSERT_NE(node, nullptr);
        const Rect r = node->LocalRect();
        ClickAt(node->LocalToScreen({r.x + r.w * 0.5f, r.y + r.h * 0.5f}));
    }
    // The key goes down for a frame and comes up for one.
    void PressKey(Key key)
    {
        input.OnKeyDown(key);
        Frames(1);
        input.OnKeyUp(key);
        Frames(1);
    }
    void SaveShot(const std::string& name)
    {
        const char* dir = std::getenv("HEXODUS_SHOT_DIR");
        if (!dir) return;
        loop.RunFrame(kMicrosPerSecond / 60, input, *renderer);
        EXPECT_TRUE(SavePng(renderer->ReadPixels(), std::string(dir) + "/" + name));
        renderer->Present();
        input.BeginFrame();
    }

    std::unique_ptr<SdlRenderer> renderer;
    SceneManager scenes;
    SpriteAtlas atlas;
    HeadlessDisplay display;
    FrameLoop loop{scenes, atlas, display};
    InputState input;
};

class GameplaySceneTest : public SdlSceneTest {
protected:
    void SetUp() override
    {
        SdlSceneTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(loop.StartWith("gameplay", input));
    }
    GameplayScene& Scene() { return *static_cast<GameplayScene*>(scenes.ActiveScene()); }
    // Game time in 100 ms frames, for the long timed sequences (fewer pictures drawn).
    void Advance(double seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
            loop.RunFrame(kMicrosPerSecond / 10, input, *renderer);
            renderer->Present();
            input.BeginFrame();
        }
    }
    using SdlSceneTest::Click;
    // A left click on the hex.
    void Click(HexPoint p) { ClickAt(Scene().MainCamera().WorldToScreen(Scene().Generator().PositionOf(p))); }
};
