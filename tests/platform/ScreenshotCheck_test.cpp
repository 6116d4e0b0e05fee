/*
 * Checks that pictures with too little in them are refused and a varied one is accepted, and that
 * a resolution index yields a size or nothing.
 */
#include "platform/Display.h"
#include "platform/Image.h"
#include "platform/ScreenshotCheck.h"

#include <gtest/gtest.h>

TEST(ScreenshotCheck, RefusesBlankAndNearlySingleColourPictures)
{
    EXPECT_FALSE(CheckScreenshot(Image()).ok);

    const ScreenshotVerdict black = CheckScreenshot(Image(100, 100, {0, 0, 0, 255}));
    EXPECT_FALSE(black.ok);
    EXPECT_NE(black.reason.find("too few colours"), std::string::npos) << black.reason;

    // 9,950 of 10,000 pixels one colour (99.5 %), 50 pixels of 50 other colours.
    Image mostlyGrey(100, 100, {90, 90, 90, 255});
    // The red value i makes these 50 pixels differ, giving 51 colours with the grey, so it is the
    // share of grey that gets the picture refused.
    for (int i = 0; i < 50; ++i) mostlyGrey.Set(i, 0, {static_cast<std::uint8_t>(i), 0, 200, 255});
    const ScreenshotVerdict grey = CheckScreenshot(mostlyGrey);
    EXPECT_FALSE(grey.ok);
    EXPECT_NE(grey.reason.find("one colour"), std::string::npos) << grey.reason;
}

TEST(ScreenshotCheck, AcceptsAPictureWithContent)
{
    Image img(64, 64);
    // Steps of 4 reach 252 at 63, so no channel wraps and the 4,096 pixels all differ. Alpha is 0
    // throughout and must not matter.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) img.Set(x, y, {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4), 40, 0});
    const ScreenshotVerdict v = CheckScreenshot(img);
    EXPECT_TRUE(v.ok) << v.reason;
}

TEST(Resolutions, TableIndexGivesTheSizeAndOutOfRangeGivesNothing)
{
    EXPECT_EQ(ResolutionAt(0), (Resolution{1024, 768}));
    EXPECT_EQ(ResolutionAt(9), (Resolution{1920, 1080}));
    EXPECT_EQ(ResolutionAt(12), (Resolution{2560, 1080}));
    EXPECT_EQ(ResolutionAt(14), (Resolution{3840, 2160}));
    EXPECT_FALSE(ResolutionAt(15));
    EXPECT_FALSE(ResolutionAt(-1));
}
