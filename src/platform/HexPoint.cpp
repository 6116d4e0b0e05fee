#include "platform/HexPoint.h"

#include <cstdio>

std::string ToString(HexPoint p)
{
    // snprintf rather than string concatenation: g++ 12 at -O3 warns falsely (-Wrestrict)
    // on "(" + std::to_string(...).
    char text[32];
    const int length = std::snprintf(text, sizeof text, "(%d, %d)", p.X, p.Y);
    return std::string(text, static_cast<std::size_t>(length));
}
