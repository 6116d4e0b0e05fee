#include "platform/HexLayout.h"

#include "platform/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
// Rounds axial fractions to the cell containing them: round all three cube coordinates,
// then rebuild the one that moved most from the other two so they sum to zero again.
HexPoint CubeRound(double q, double r)
{
    const double s = -q - r;
    double rq = std::round(q);
    double rr = std::round(r);
    const double rs = std::round(s);
    const double dq = std::fabs(rq - q);
    const double dr = std::fabs(rr - r);
    const double ds = std::fabs(rs - s);
    if (dq > dr && dq > ds) rq = -rr - rs;
    else if (dr > ds) rr = -rq - rs;
    return {static_cast<int>(rq), static_cast<int>(rr)};
}
}

Vec2 HexLayout::PointToPosition(HexPoint p) const
{
    return {cellWidth * (static_cast<float>(p.X) + 0.5f * static_cast<float>(p.Y)),
            cellHeight * 0.75f * static_cast<float>(p.Y)};
}

HexPoint HexLayout::PositionToPoint(Vec2 position) const
{
    if (!(cellWidth > 0.0f) || !(cellHeight > 0.0f) || !std::isfinite(cellWidth) || !std::isfinite(cellHeight)) {
        LogWarning("HexLayout::PositionToPoint: cell size " + std::to_string(cellWidth) + " x " +
                   std::to_string(cellHeight) + " is not positive");
        return {kFarOffGrid, kFarOffGrid};
    }
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) {
        LogWarning("HexLayout::PositionToPoint: position is not finite");
        return {kFarOffGrid, kFarOffGrid};
    }
    // Exact inverse of PointToPosition in double, so a cell centre maps back to its point.
    const double limit = kFarOffGrid;
    const double r = std::clamp(static_cast<double>(position.y) / (0.75 * static_cast<double>(cellHeight)), -limit, limit);
    const double q = std::clamp(static_cast<double>(position.x) / static_cast<double>(cellWidth) - 0.5 * r, -limit, limit);
    return CubeRound(q, r);
}
