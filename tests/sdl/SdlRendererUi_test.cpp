// The interface's draw list through the SDL backend (dummy driver, software renderer).
#include "platform/SpriteAtlas.h"
#include "platform/UiCanvas.h"
#include "platform/UiImage.h"
#include "platform/UiRectMask.h"
#include "platform/UiSystem.h"
#include "platform/UiText.h"
#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};
constexpr Rgba8 kBlack{0, 0, 0, 255};

// A 64 x 64 hidden software window and a canvas of the same size; canvas (0, 0) is the
// screen's centre.
class SdlUiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SdlRendererOptions o;
        o.width = 64;
        o.height = 64;
        o.hidden = true;
        o.software = true;
        renderer = SdlRenderer::Create(o);
        ASSERT_NE(renderer, nullptr);
        // Two plain colours make it visible whether a sprite was stretched, cut or mirrored.
        Image halves(8, 8, kRed);   // left half red, right half blue
        for (int y = 0; y < 8; ++y)
            for (int x = 4; x < 8; ++x) halves.Set(x, y, kBlue);
        redBlue = atlas.Add("redBlue", halves, 8);
        ui.SetScreenSize({64, 64});
        root = &ui.AddCanvas("hud").Root();
    }
    void TearDown() override
    {
        // The fixture's members outlive TearDown, so the renderer has to be dropped by hand while
        // SDL is still running.
        renderer.reset();
        SDL_Quit();
    }
    // The list is built anew on each call, so a test can change a node and draw again. Pixels are
    // read before any Present, while the drawn frame is still there.
    Image Draw()
    {
        renderer->Clear(Color::Black());
        UiDrawList list;
        ui.BuildDrawList(list);
        renderer->DrawUi(list, atlas);
        return renderer->ReadPixels();
    }
    // Position is counted from the parent's centre with y upwards, the reverse of the screen's y.
    // Without a parent the box hangs on the canvas root.
    UiNode& Box(Vec2 size, Vec2 at, UiNode* parent = nullptr)
    {
        UiNode& n = (parent ? *parent : *root).AddChild();
        n.sizeDelta = size;
        n.SetAnchoredPosition(at);
        return n;
    }

    std::unique_ptr<SdlRenderer> renderer;
    SpriteAtlas atlas;
    SpriteId redBlue = kNoSprite;
    UiSystem ui;
    UiNode* root = nullptr;
};

} // namespace

TEST_F(SdlUiTest, ImageStretchesItsSpriteAndFillCutsIt)
{
    auto& image = Box({32, 16}, {0, 0}).Add<UiImage>(redBlue);   // screen x 16..47, y 24..39
    Image shot = Draw();
    EXPECT_EQ(shot.At(18, 30), kRed);
    EXPECT_EQ(shot.At(45, 30), kBlue);
    EXPECT_EQ(shot.At(10, 30), kBlack);
    // Inside the image's columns but above its top row, 24.
    EXPECT_EQ(shot.At(30, 20), kBlack);

    image.fillMethod = UiFillMethod::horizontal;
    // Half of 32 pixels leaves x 16..31. The sprite is cut and not squeezed: squeezed, x 30 would
    // be blue.
    image.fillAmount = 0.5f;   // the red half only
    shot = Draw();
    EXPECT_EQ(shot.At(30, 30), kRed);
    EXPECT_EQ(shot.At(40, 30), kBlack);
}

TEST_F(SdlUiTest, PlainRectanglesBlendAndMasksClip)
{
    UiNode& view = Box({20, 20}, {0, 0});   // screen 22..41
    view.Add<UiRectMask>();
    // Reaches screen 2..61 by itself, so green missing at x 15 can only be the mask's work.
    UiNode& big = Box({60, 60}, {0, 0}, &view);
    big.Add<UiImage>(kNoSprite, Color{0, 1, 0, 1});
    // Centred at screen (6, 6) and covering 2..9. It hangs on the root and not on the masked view,
    // so it is not clipped.
    Box({8, 8}, {-26, 26}).Add<UiImage>(kNoSprite, Color{1, 1, 1, 0.5f});   // top-left corner, half white
    const Image shot = Draw();
    EXPECT_EQ(shot.At(30, 30), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(shot.At(15, 30), kBlack);   // outside the mask
    const Rgba8 half = shot.At(4, 4);
    // Half white over black is 127.5, hence the tolerance for rounding.
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_EQ(half.r, half.g);
}

TEST_F(SdlUiTest, TextRunsAreDrawnInTheirColours)
{
    UiNode& label = Box({64, 30}, {0, 0});
    // The two tags also cover both ways to write a colour, with and without alpha digits.
    auto& text = label.Add<UiText>("<color=#FF0000>MM</color><color=#0000FFFF>MM</color>", 20.0f);
    text.wrap = false;
    const Image shot = Draw();
    int red = 0, blue = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const Rgba8 p = shot.At(x, y);
            // Smoothed glyph edges are darker mixes with black, so only strongly coloured pixels
            // are counted, and the exact number is left to the font.
            if (p.r > 120 && p.b < 60) ++red;
            if (p.b > 120 && p.r < 60) ++blue;
        }
    EXPECT_GT(red, 10);
    EXPECT_GT(blue, 10);
}
