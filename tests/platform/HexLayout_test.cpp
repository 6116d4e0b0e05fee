/*
 * Checks the conversion between hex points and flat positions in both directions. Forward results
 * are compared with hand-worked numbers, and the reverse direction is then checked against the
 * forward one, so the second test leans on the first. Unusable sizes or positions must give one
 * fixed far point and a log line.
 */
#include "platform/HexLayout.h"

#include "platform/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(HexLayout, PlacesCentresHalfACellOverPerRow)
{
    const HexLayout layout{2.0f, 3.0f};
    struct Case { HexPoint p; Vec2 position; };
    const Case cases[] = {
        {{0, 0}, {0.0f, 0.0f}},
        {{1, 0}, {2.0f, 0.0f}},
        {{0, 1}, {1.0f, 2.25f}},    // 0.75 * 3 up, half of 2 east
        {{-1, 2}, {0.0f, 4.5f}},
        {{3, -2}, {4.0f, -4.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.p));
        // A step in y also shifts x by half a cell width: with cells 2 wide and 3 high, {3, -2}
        // lands at x = 2 * (3 - 1) = 4 and y = -2 * 2.25 = -4.5.
        const Vec2 at = layout.PointToPosition(c.p);
        EXPECT_FLOAT_EQ(at.x, c.position.x);
        EXPECT_FLOAT_EQ(at.y, c.position.y);
    }
}

TEST(HexLayout, PositionsNearACentreMapBackToItsPoint)
{
    // A regular hexagon (height = width * 2 / sqrt(3)) and a squashed one, as sprites may be.
    for (HexLayout layout : {HexLayout{1.0f, 1.1547005f}, HexLayout{2.0f, 1.5f}}) {
        SCOPED_TRACE(layout.cellWidth);
        for (int x = -6; x <= 6; ++x)
            for (int y = -6; y <= 6; ++y) {
                const HexPoint p{x, y};
                const Vec2 centre = layout.PointToPosition(p);
                ASSERT_EQ(layout.PositionToPoint(centre), p);
                // 0.4 of the way to each neighbour's centre stays inside the cell.
                for (HexPoint d : kHexDirections) {
                    // Halfway is the shared edge, where rounding could pick either cell, so the
                    // samples sit at 0.4 and 0.6 on its two sides.
                    const Vec2 towards = layout.PointToPosition(p + d);
                    ASSERT_EQ(layout.PositionToPoint(Lerp(centre, towards, 0.4f)), p) << ToString(p + d);
                    ASSERT_EQ(layout.PositionToPoint(Lerp(centre, towards, 0.6f)), p + d) << ToString(p + d);
                }
            }
    }
}

TEST(HexLayout, BadSizeOrPositionLogsAndGivesAFarPoint)
{
    const HexPoint far{HexLayout::kFarOffGrid, HexLayout::kFarOffGrid};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case { HexLayout layout; Vec2 position; };
    const Case cases[] = {
        {{0.0f, 1.0f}, {1.0f, 1.0f}},
        {{1.0f, -2.0f}, {1.0f, 1.0f}},
        {{nan, 1.0f}, {1.0f, 1.0f}},
        {{1.0f, 1.0f}, {nan, 0.0f}},
        {{1.0f, 1.0f}, {0.0f, inf}},
    };
    for (const Case& c : cases) {
        ScopedLogCapture log;
        EXPECT_EQ(c.layout.PositionToPoint(c.position), far);
        EXPECT_EQ(log.lines.size(), 1u);
    }
    ScopedLogCapture log;
    // Finite but far beyond the range of int: it must still come out distant, without a log line.
    const HexPoint huge = HexLayout{1.0f, 1.0f}.PositionToPoint({3e30f, -3e30f});
    EXPECT_GE(HexDistance({0, 0}, huge), 1000);
    EXPECT_TRUE(log.lines.empty());
}
