/*
 * Runs the art sheet scene in a frame loop without a window and checks its pages and keys. The
 * fixture feeds frames and key presses to the loop, and the test reads the results from the scene
 * and the recorded draw items.
 */
#include "SeededScenes.h"
#include "frontend/ArtSheetScene.h"
#include "frontend/GameScenes.h"
#include "platform/FrameLoop.h"
#include "platform/HeadlessDisplay.h"
#include "platform/Input.h"
#include "platform/RecordingRenderer.h"
#include "platform/SpriteAtlas.h"

#include <gtest/gtest.h>

namespace {
class ArtSheetSceneTest : public ::testing::Test {
protected:
    ArtSheetSceneTest() : loop(scenes, atlas, display)
    {
        RegisterSeededGameScenes(scenes);
        renderer.width = 1280;
        renderer.height = 720;
    }
    // The cast is unchecked, so call this only while the art sheet is the active scene.
    ArtSheetScene& Scene() { return *static_cast<ArtSheetScene*>(scenes.ActiveScene()); }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) loop.RunFrame(kMicrosPerSecond / 60, keys, renderer);
    }
    void Press(Key k)
    {
        keys.BeginFrame();
        keys.OnKeyDown(k);
        Frames(1);
        keys.OnKeyUp(k);
        keys.BeginFrame();
    }

    SceneManager scenes;
    SpriteAtlas atlas;
    HeadlessDisplay display;
    // Must stay declared after scenes, atlas and display, since members are built in that order.
    FrameLoop loop;
    RecordingRenderer renderer;
    InputState keys;
};
}

TEST_F(ArtSheetSceneTest, EveryPageShowsRegisteredArtAndTheKeysTurnThePages)
{
    ASSERT_TRUE(loop.StartWith("artSheet3", keys));
    Frames(1);
    // Pages count from 0, so "artSheet3" opens page 2.
    EXPECT_EQ(Scene().Page(), 2);
    for (int p = 0; p < ArtSheetScene::kPages; ++p) EXPECT_GT(Scene().SpriteCount(p), 40u) << "page " << p + 1;
    EXPECT_FALSE(renderer.items.empty());
    for (const DrawItem& item : renderer.items) EXPECT_NE(atlas.Region(item.sprite), nullptr);
    Press(Key::digit5);
    EXPECT_EQ(Scene().Page(), 4);
    Press(Key::tab);
    EXPECT_EQ(Scene().Page(), 0) << "Tab wraps to the first page";
}
