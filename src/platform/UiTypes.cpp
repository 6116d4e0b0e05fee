/*
 * Computes the inverse and the rotation of a 2D affine map.
 */
#include "platform/UiTypes.h"

#include <cmath>

UiAffine UiAffine::Inverse() const
{
    const float det = Determinant();
    if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 1e30f, 1e30f};
    const float inv = 1.0f / det;
    UiAffine r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // Uses the already inverted linear part: for x' = 2x + 6, r.a is 0.5 and r.tx is -3.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

UiAffine UiAffine::Rotation(float degrees)
{
    const float radians = degrees * 3.14159265358979f / 180.0f;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
}
