#pragma once
// Collects figure blobs with short calls, for shapes built at run time (a survivor's look,
// a variant's colours). Coordinates are whatever frame the list is painted through.

#include "platform/ArtPaint.h"

#include <vector>

class BlobList {
public:
    using P = ArtPaint::P;
    using Rim = ArtPaint::Rim;

    BlobList& Circle(P c, float r, Rgba8 color, Rim rim = Rim::outer) { return Add({ArtPaint::Shape::circle, c, {r, 0}, {}, color, rim}); }
    // `degrees` turns the ellipse about its centre.
    BlobList& Ellipse(P c, float rx, float ry, Rgba8 color, float degrees = 0, Rim rim = Rim::outer)
    {
        return Add({ArtPaint::Shape::ellipse, c, {rx, ry}, {degrees, 0}, color, rim});
    }
    BlobList& Capsule(P a, P b, float r, Rgba8 color, Rim rim = Rim::outer) { return Add({ArtPaint::Shape::capsule, a, b, {r, 0}, color, rim}); }
    BlobList& Taper(P a, P b, float ra, float rb, Rgba8 color, Rim rim = Rim::outer)
    {
        return Add({ArtPaint::Shape::taper, a, b, {ra, rb}, color, rim});
    }
    BlobList& Box(P c, P half, float corner, Rgba8 color, float degrees = 0, Rim rim = Rim::outer)
    {
        return Add({ArtPaint::Shape::box, c, half, {corner, degrees}, color, rim});
    }
    BlobList& Triangle(P a, P b, P c, Rgba8 color, Rim rim = Rim::outer) { return Add({ArtPaint::Shape::triangle, a, b, c, color, rim}); }
    // Convex quadrilateral, corners in order.
    BlobList& Quad(P a, P b, P c, P d, Rgba8 color, Rim rim = Rim::outer)
    {
        return Add({ArtPaint::Shape::quad, a, b, c, color, rim, d});
    }
    // Ring band from `fromDegrees` to `toDegrees`, counter-clockwise in the list's axes.
    BlobList& Arc(P c, float r, float halfWidth, float fromDegrees, float toDegrees, Rgba8 color, Rim rim = Rim::outer)
    {
        return Add({ArtPaint::Shape::arc, c, {r, halfWidth}, {fromDegrees, toDegrees}, color, rim});
    }
    BlobList& Add(const ArtPaint::Blob& b)
    {
        blobs.push_back(b);
        return *this;
    }
    // Appends `other`'s blobs moved by `offset`, scaled by `scale` about the origin first.
    BlobList& Append(const BlobList& other, P offset = {0, 0}, float scale = 1);

    std::vector<ArtPaint::Blob> blobs;
};
