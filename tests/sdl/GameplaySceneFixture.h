#pragma once
// The real gameplay scene on the SDL backend's software renderer, 1280 x 720 and hidden,
// stepped at 60 frames a second. SaveShot writes the next frame to HEXODUS_SHOT_DIR when
// that is set (to look at it).

#include "frontend/GameScenes.h"
#include "platform/FrameLoop.h"
#include "platform/HeadlessDisplay.h"
#include "platform/Input.h"
#include "platform/SpriteAtlas.h"
#include "platform/sdl/SdlImageFile.h"
#include "platform/sdl/SdlRenderer.h"
#include "startup/GameplayScene.h"
#include "world/MapGenerator.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

class GameplaySceneTest : public ::testing::Test {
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
        RegisterGameScenes(scenes);
        ASSERT_TRUE(loop.StartWith("gameplay", input));
    }
    void TearDown() override
    {
        renderer.reset();
        SDL_Quit();
    }
    GameplayScene& Scene() { return *static_cast<GameplayScene*>(scenes.ActiveScene()); }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            loop.RunFrame(kMicrosPerSecond / 60, input, *renderer);
            renderer->Present();
            input.BeginFrame();
        }
    }
    // Game time in 100 ms frames, for the long timed sequences (fewer pictures drawn).
    void Advance(double seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
            loop.RunFrame(kMicrosPerSecond / 10, input, *renderer);
            renderer->Present();
            input.BeginFrame();
        }
    }
    // A left click on the hex: the pointer moves there, presses and releases.
    void Click(HexPoint p)
    {
        const Vec2 at = Scene().MainCamera().WorldToScreen(Scene().Generator().PositionOf(p));
        input.OnMouseMove(at + Vec2{2, 0});
        input.OnMouseMove(at);
        Frames(1);
        input.OnMouseButton(MouseButton::left, true, at);
        Frames(1);
        input.OnMouseButton(MouseButton::left, false, at);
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

