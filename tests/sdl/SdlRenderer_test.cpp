// The SDL backend on the dummy video driver with the software renderer: pixels are exact.
#include "platform/AppOptions.h"
#include "platform/Camera.h"
#include "platform/DrawList.h"
#include "platform/ScreenshotCheck.h"
#include "platform/SpriteAtlas.h"
#include "platform/TextFont.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlImageFile.h"
#include "platform/sdl/SdlRenderer.h"

#include "frontend/GameScenes.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {
constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};
constexpr Rgba8 kWhite{255, 255, 255, 255};

// A 64 x 64 hidden software window; an 8 x 8 pixel sprite at 8 pixels per unit is one
// unit, and the camera shows 8 x 8 units, so the sprite covers screen pixels 28..35.
class SdlRendererTest : public ::testing::Test {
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
        Image halves(8, 8, kRed);
        for (int y = 0; y < 8; ++y)
            for (int x = 4; x < 8; ++x) halves.Set(x, y, kBlue);
        redBlue = atlas.Add("redBlue", halves, 8);
        white = atlas.Add("white", Image(8, 8, kWhite), 8);
        // This is half the visible height: 8 units over 64 pixels give 8 pixels per unit.
        camera.SetOrthographicSize(4);
        camera.SetViewport(64, 64);
    }
    void TearDown() override
    {
        // Must come before SDL_Quit, since the member itself is destroyed only after TearDown.
        renderer.reset();
        SDL_Quit();
    }
    // Draws a single sprite through the whole path of list, camera and atlas. The list only has to
    // see the local copy during this call.
    Image Draw(Sprite s)
    {
        renderer->Clear(Color::Black());
        list.Build({&s, 1}, atlas, camera);
        renderer->DrawSprites(list, atlas);
        return renderer->ReadPixels();
    }
    // An untouched transform puts the sprite at the world's origin, which the camera shows at the
    // screen's centre.
    Sprite Centre(SpriteId id) const
    {
        Sprite s;
        s.sprite = id;
        return s;
    }

    std::unique_ptr<SdlRenderer> renderer;
    SpriteAtlas atlas;
    Camera camera;
    DrawList list;
    SpriteId redBlue = kNoSprite, white = kNoSprite;
};

// For blended colours, where rounding may differ by a step or two. Alpha is not compared.
void ExpectNear(Rgba8 got, Rgba8 want, int tolerance = 2)
{
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
}
}

namespace {
// Several builds may run these tests at once on one machine: keep their files apart.
std::string UniqueTempPath(const std::string& name)
{
    return ::testing::TempDir() + std::to_string(getpid()) + "_" + name;
}
}

TEST_F(SdlRendererTest, DrawsASpriteWhereTheCameraPutsIt)
{
    const Image shot = Draw(Centre(redBlue));
    // Red covers x 28..31 and blue 32..35; the samples keep off the edges.
    EXPECT_EQ(shot.At(29, 31), kRed);
    EXPECT_EQ(shot.At(34, 31), kBlue);
    EXPECT_EQ(shot.At(26, 31), (Rgba8{0, 0, 0, 255})) << "left of the sprite";
    EXPECT_EQ(shot.At(37, 31), (Rgba8{0, 0, 0, 255})) << "right of the sprite";
    EXPECT_EQ(shot.At(31, 26).a, 255) << "screenshots are opaque";

    // One unit right and one up moves it 8 pixels right and 8 up.
    Sprite moved = Centre(redBlue);
    moved.transform.position = {1, 1};
    const Image shot2 = Draw(moved);
    // The sprite now covers x 36..39 in red, 40..43 in blue, and y 20..27: up in the world is a
    // smaller y on the screen.
    EXPECT_EQ(shot2.At(37, 23), kRed);
    EXPECT_EQ(shot2.At(29, 31), (Rgba8{0, 0, 0, 255}));
}

TEST_F(SdlRendererTest, RotatesCounterClockwiseAndFlips)
{
    // A quarter turn counter-clockwise takes the red left half to the bottom.
    Sprite turned = Centre(redBlue);
    turned.transform.rotationDegrees = 90;
    const Image t = Draw(turned);
    EXPECT_EQ(t.At(31, 34), kRed);
    // The blue half goes to the top, which a clockwise turn would reverse.
    EXPECT_EQ(t.At(31, 29), kBlue);

    Sprite flipped = Centre(redBlue);
    flipped.flipX = true;
    const Image f = Draw(flipped);
    EXPECT_EQ(f.At(29, 31), kBlue);
    EXPECT_EQ(f.At(34, 31), kRed);
}

TEST_F(SdlRendererTest, TintsByColourAndAlpha)
{
    Sprite green = Centre(white);
    green.transform.color = {0, 1, 0, 1};
    // The tint multiplies the sprite's colour, so white takes on exactly the tint.
    EXPECT_EQ(Draw(green).At(31, 31), (Rgba8{0, 255, 0, 255}));
    green.transform.color.a = 0.5f;
    // Half alpha over the black background: 255 * 0.5 is about 128.
    ExpectNear(Draw(green).At(31, 31), {0, 128, 0, 255});
}

TEST_F(SdlRendererTest, GrayscaleBlendsTowardTheGrayPages)
{
    renderer->SetGrayscale(1);
    // Luma of pure red: 0.299 * 255 = 76.
    ExpectNear(Draw(Centre(redBlue)).At(29, 31), {76, 76, 76, 255});
    renderer->SetGrayscale(0.5f);
    // Halfway between the colour and its gray: (255 + 76) / 2 is about 166 for red, (0 + 76) / 2 =
    // 38 for the others.
    ExpectNear(Draw(Centre(redBlue)).At(29, 31), {166, 38, 38, 255});
    renderer->SetGrayscale(7);
    // Amounts above 1 are clamped to 1.
    EXPECT_FLOAT_EQ(renderer->Grayscale(), 1);
}

TEST_F(SdlRendererTest, OverlaysTintAndFlashTheWholeScreen)
{
    renderer->Clear(Color::White());
    renderer->FillScreen({0, 0, 0, 0.5f});
    // Half-transparent black over white leaves 255 * 0.5, about 128. The sample lies near a corner
    // to show that the fill reaches that far.
    ExpectNear(renderer->ReadPixels().At(5, 60), {128, 128, 128, 255});

    renderer->Clear(Color::Rgb8(100, 100, 100));
    renderer->FillScreen(Color::Rgb8(50, 50, 50), BlendMode::add);
    // Adding brightens by the overlay's own value: 100 + 50 = 150. Normal blending at full alpha
    // would give 50.
    ExpectNear(renderer->ReadPixels().At(60, 5), {150, 150, 150, 255});

    renderer->Clear(Color::Black());
    // Covers pixels 10..13 each way, so 11 is inside and 15 is outside.
    renderer->FillRect({10, 10, 4, 4}, Color::Rgb8(0, 255, 0));
    const Image r = renderer->ReadPixels();
    EXPECT_EQ(r.At(11, 11), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(r.At(15, 11), (Rgba8{0, 0, 0, 255}));
    renderer->DrawLine({0, 40}, {63, 40}, Color::White());
    EXPECT_EQ(renderer->ReadPixels().At(20, 40), kWhite);
}

TEST_F(SdlRendererTest, MeasuresTextByLinesAndIgnoresMarkup)
{
    const Vec2 one = renderer->MeasureText("Hello", 20);
    ASSERT_GT(one.x, 20);
    ASSERT_GT(one.y, 15);
    const Vec2 two = renderer->MeasureText("Hello\nHello", 20);
    // The widest line sets the width and each line adds the same height, so two equal lines change
    // only y.
    EXPECT_FLOAT_EQ(two.x, one.x);
    EXPECT_FLOAT_EQ(two.y, 2 * one.y);
    // Tags take no room: the marked-up text has to measure exactly like the plain one.
    EXPECT_EQ(renderer->MeasureText("<color=#FF0000>Hello</color>", 20), one);
    // The slack allows for rounding and for spacing where the two words meet.
    EXPECT_NEAR(renderer->MeasureText("HelloHello", 20).x, 2 * one.x, 2);
    EXPECT_GT(renderer->MeasureText("Hello", 40).x, 1.5f * one.x);
}

TEST_F(SdlRendererTest, DrawsColouredTextAndCachesItsTextures)
{
    renderer->Clear(Color::Black());
    renderer->DrawText("<color=#FF0000>HH</color>", {2, 2}, {24, Color::White(), TextAlign::left});
    // The same run at another place: position must not be part of the cache's key, or two textures
    // would be counted below.
    renderer->DrawText("<color=#FF0000>HH</color>", {2, 30}, {24, Color::White(), TextAlign::left});
    const Image shot = renderer->ReadPixels();
    int red = 0, other = 0;
    for (const Rgba8& p : shot.Pixels()) {
        // Dim red edge pixels fall in neither count; green or blue above 40 would mean that the
        // style's white had shown through.
        if (p.r > 128 && p.g < 40 && p.b < 40) ++red;
        else if (p.g > 40 || p.b > 40) ++other;
    }
    EXPECT_GT(red, 30);
    EXPECT_EQ(other, 0) << "only the red run's colour is drawn";
    EXPECT_EQ(renderer->CachedTextCount(), 1u) << "the same run twice is one texture";
    // Runs kKeepFrames + 2 times, enough frames without a draw for the entry to pass its keeping
    // time.
    for (int i = 0; i <= SdlTextCache::kKeepFrames + 1; ++i) renderer->Present();
    EXPECT_EQ(renderer->CachedTextCount(), 0u) << "unused strings are dropped";
}

TEST_F(SdlRendererTest, JapaneseTextIsDrawnWithTheJapaneseFont)
{
    EXPECT_EQ(renderer->FontFileFor("生存者"), kJapaneseFontPath);
    // One Japanese part is enough to choose the Japanese font for the entire mixed string, while
    // Cyrillic alone stays with the Latin file.
    EXPECT_EQ(renderer->FontFileFor("<color=#E0C050>Hexodus</color> — Выжившие — 生存者"), kJapaneseFontPath);
    EXPECT_EQ(renderer->FontFileFor("Выжившие"), kLatinFontPath);
    // Three glyphs about 20 wide would make 60; 40 leaves room for the font's own measures.
    EXPECT_GT(renderer->MeasureText("生存者", 20).x, 40) << "three full-width glyphs";
}

TEST_F(SdlRendererTest, ScreenshotsRoundTripThroughPng)
{
    const Image shot = Draw(Centre(redBlue));
    const std::string path = UniqueTempPath("hexodus_sdl_roundtrip.png");
    ASSERT_TRUE(SavePng(shot, path));
    const std::optional<Image> back = LoadImageFile(path);
    ASSERT_TRUE(back);
    // PNG is lossless, so the pixels must match exactly and not just nearly.
    EXPECT_EQ(back->Pixels(), shot.Pixels());
    // A file that cannot be found gives an empty optional.
    EXPECT_FALSE(LoadImageFile(path + ".missing"));
    EXPECT_EQ(SdlApp::CheckScreenshotFile(path), 1) << "two colours and mostly black is blank";
    std::filesystem::remove(path);
}

TEST(SdlApp, ScreenshotRunWritesAPictureWithContent)
{
    const std::string path = UniqueTempPath("hexodus_sdl_app.png");
    // Removes any older picture, so that the one checked below must come from this run.
    std::filesystem::remove(path);
    AppOptions o;
    o.screenshotFile = path;
    o.scene = "gameplay";   // the boot scene's logo only shows after 1.5 s
    o.frames = 3;
    o.width = 320;
    o.height = 180;
    // Run's result is the exit code: 0 for success here, 2 below for a scene name that is not
    // registered.
    EXPECT_EQ(SdlApp::Run(o, RegisterGameScenes), 0);
    // 0 means the picture has content, against the 1 that a blank one gets in the round-trip test.
    EXPECT_EQ(SdlApp::CheckScreenshotFile(path), 0);
    const std::optional<Image> shot = LoadImageFile(path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), 320);

    o.scene = "noSuchScene";
    EXPECT_EQ(SdlApp::Run(o, RegisterGameScenes), 2);
    std::filesystem::remove(path);
}

TEST(SdlApp, AGameToPlayIsRefusedOnADriverThatShowsNoWindow)
{
    // The tests run on the dummy driver: a run without a screenshot would be unseen.
    AppOptions o;
    // The screenshot file is left unset, which is what makes this a run meant for a player.
    o.width = 320;
    o.height = 180;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(SdlApp::Run(o, RegisterGameScenes), 1);
    // Ends the capture begun before the run; the text is kept because both checks need it and it
    // is printed when one fails.
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("cannot be played here"), std::string::npos) << said;
    // The message also has to name the option that does work without a visible window.
    EXPECT_NE(said.find("--screenshot"), std::string::npos) << said;
}
