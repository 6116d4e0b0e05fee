/*
 * Checks how command-line arguments become application options: the defaults, every option with
 * its value, and the refusals. A parse yields either options or an error text, so the tests check
 * that options are present before reading them.
 */
#include "platform/AppOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Taking a vector lets each test write its arguments as a braced list. The views point at string
// literals, so they stay valid after the vector is gone.
AppOptionsResult Parse(std::vector<std::string_view> args) { return ParseAppOptions(args); }
}

TEST(AppOptions, DefaultsToTheBootSceneInAWindow)
{
    const AppOptionsResult r = Parse({});
    ASSERT_TRUE(r.options);
    EXPECT_EQ(r.options->scene, "bootScene");
    EXPECT_TRUE(r.options->screenshotFile.empty());
    EXPECT_TRUE(r.options->checkScreenshotFile.empty());
    EXPECT_EQ(r.options->width, 1280);
}

TEST(AppOptions, ReadsEveryOption)
{
    const AppOptionsResult r = Parse({"--scene", "menuScene", "--screenshot", "/tmp/a.png", "--frames", "300", "--size", "320x200"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->scene, "menuScene");
    EXPECT_EQ(r.options->screenshotFile, "/tmp/a.png");
    EXPECT_EQ(r.options->frames, 300);
    EXPECT_EQ(r.options->width, 320);
    EXPECT_EQ(r.options->height, 200);
    EXPECT_EQ(Parse({"--check-screenshot", "x.png"}).options->checkScreenshotFile, "x.png");
    EXPECT_TRUE(Parse({"--help"}).options->help);
}

TEST(AppOptions, RefusesBadLinesWithAReason)
{
    struct Case { std::vector<std::string_view> args; const char* reason; };
    // The bad --frames values come with --screenshot, so that the value itself is refused and not
    // the missing partner. "12x" shows that the whole argument must be a number, not just its
    // start.
    const std::vector<Case> cases = {
        {{"--bogus"}, "unknown argument"},
        {{"--scene"}, "needs a value"},
        {{"--screenshot", "a.png", "--frames"}, "needs a value"},
        {{"--screenshot", "a.png", "--frames", "0"}, "at least 1"},
        {{"--screenshot", "a.png", "--frames", "12x"}, "at least 1"},
        {{"--screenshot", "a.png", "--frames", "-3"}, "at least 1"},
        {{"--frames", "3"}, "only goes with --screenshot"},
        {{"--size", "800"}, "WIDTHxHEIGHT"},
        {{"--size", "0x600"}, "WIDTHxHEIGHT"},
        {{"--scene", ""}, "needs a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const AppOptionsResult r = Parse(c.args);
        EXPECT_FALSE(r.options);
        // Only a fragment is compared, so the rest of the message may change freely.
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
    }
}
