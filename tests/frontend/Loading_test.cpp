// The boot scene's timeline on the frame loop's fixed 1/60 s steps: the logo's fade in and
// out, its sound, and the menu's load.

#include "frontend/Loading.h"
#include "platform/FrameLoop.h"
#include "platform/HeadlessDisplay.h"
#include "platform/Input.h"
#include "platform/NullSoundSystem.h"
#include "platform/RecordingRenderer.h"
#include "platform/SceneManager.h"
#include "platform/SpriteAtlas.h"
#include "platform/UiNode.h"

#include <gtest/gtest.h>

namespace {

class NamedScene final : public Scene {};

}  // namespace

TEST(Loading, FadesTheLogoInAndOutWithItsSoundThenLoadsTheMenu)
{
    SceneManager scenes;
    scenes.Register("bootScene", [] { return std::make_unique<Loading>(); });
    scenes.Register("menuScene", [] { return std::make_unique<NamedScene>(); });
    SpriteAtlas atlas;
    HeadlessDisplay display;
    NullSoundSystem sound;
    FrameLoop loop(scenes, atlas, display, &sound);
    RecordingRenderer renderer;
    InputState input;
    ASSERT_TRUE(loop.StartWith("bootScene", input));
    auto& boot = *static_cast<Loading*>(scenes.ActiveScene());
    // Runs frames until `seconds` of the scene's time have passed (its first frame starts it).
    auto until = [&](double seconds) {
        while (loop.Clock().GameMicros() < SecondsToMicros(seconds) + kMicrosPerSecond / 60) loop.RunFrame(kMicrosPerSecond / 60, input, renderer);
    };
    until(1.5);
    EXPECT_NEAR(boot.logoCircle->transform.color.a, 0.0f, 0.01f);
    EXPECT_FLOAT_EQ(boot.logoCircle->transform.color.r, 0.5f);
    EXPECT_FLOAT_EQ(boot.logoName->transform.color.r, 46.0f / 255.0f);
    EXPECT_EQ(boot.transitionEffectSound.timesPlayed, 0);
    until(1.75);
    EXPECT_EQ(boot.transitionEffectSound.timesPlayed, 1);
    ASSERT_FALSE(sound.Requests().empty());
    EXPECT_EQ(sound.Requests().back().sound, "transitionEffectSound");
    until(5.0);
    for (const UiNode* part : {boot.logoCircle, boot.logoThunder, boot.logoName}) EXPECT_NEAR(part->transform.color.a, 1.0f, 0.01f);
    until(8.5);
    for (const UiNode* part : {boot.logoCircle, boot.logoThunder, boot.logoName}) EXPECT_NEAR(part->transform.color.a, 0.0f, 0.01f);
    until(9.7);
    EXPECT_EQ(boot.MenuLoad(), nullptr);
    // The load is asked at 9.75 s (each of the three waits ends on the first frame past it,
    // so up to a frame late each); the stand-in menu loads in one step, so the switch comes
    // at the end of that frame.
    while (scenes.ActiveSceneName() == "bootScene" && loop.Clock().GameMicros() < SecondsToMicros(11.0))
        loop.RunFrame(kMicrosPerSecond / 60, input, renderer);
    const double switchedAt = static_cast<double>(loop.Clock().GameMicros()) / kMicrosPerSecond;
    EXPECT_EQ(scenes.ActiveSceneName(), "menuScene");
    EXPECT_GE(switchedAt, 9.75);
    EXPECT_LE(switchedAt, 9.75 + 4.0 / 60);
}
