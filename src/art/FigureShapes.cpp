// FigureShapes: the weapon shapes as rig sprites, fitting and painting
#include "art/FigureShapes.h"

#include "art/WeaponShapes.h"

#include <cmath>
#include <utility>

namespace FigureShapes {

RigShape Firearm(int index) { return Fitted(WeaponShapes::Firearm(index)); }
RigShape MeleeWeapon(int index) { return Fitted(WeaponShapes::Melee(index)); }

RigShape Fitted(BlobList blobs, float marginPixels)
{
    ArtPaint::Box b;
    for (const ArtPaint::Blob& blob : blobs.blobs) {
        const ArtPaint::Box one = ArtPaint::BlobBounds(blob);
        b.Add(one.min), b.Add(one.max);
    }
    // Rounding outward keeps the edges on whole pixels and the margin no smaller than asked: a
    // left bound of -4.2 with margin 3 gives -8.
    b.min = {std::floor(b.min.x - marginPixels), std::floor(b.min.y - marginPixels)};
    b.max = {std::ceil(b.max.x + marginPixels), std::ceil(b.max.y + marginPixels)};
    return {std::move(blobs), b};
}

Vec2 PivotOf(const ArtPaint::Box& canvas)
{
    // At least 1, so a canvas without width or height cannot divide by zero below.
    const float w = std::max(1.0f, std::ceil(canvas.max.x - canvas.min.x));
    const float h = std::max(1.0f, std::ceil(canvas.max.y - canvas.min.y));
    // The pivot is the origin, so it lies -min from the lower edge: x from -8 to 24 gives 8 / 32 =
    // 0.25.
    return {-canvas.min.x / w, -canvas.min.y / h};
}

RigImage Paint(const RigShape& shape)
{
    RigImage r;
    r.image = ArtPaint::PaintAroundPivot(shape.blobs.blobs, shape.canvas, r.pivot);
    return r;
}

}   // namespace FigureShapes
