// ArtPaint
//   noise, distances   pure functions of the point
//   Frame              local <-> pixel, one rotation and a uniform scale
//   PaintBlobs         rim pass over the whole table, then colours in table order
#include "platform/ArtPaint.h"

namespace ArtPaint {

float ValueNoise(float x, float y, float cell, std::uint32_t seed)
{
    const float fx = x / cell, fy = y / cell;
    // Neighbouring cells hash the same shared corners, so the noise has no jumps at cell borders.
    // floor keeps that true for negative coordinates, where a cast would round toward zero.
    const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    const float tx = SmoothStep(0, 1, fx - ix), ty = SmoothStep(0, 1, fy - iy);
    auto h = [&](int dx, int dy) { return Hash01(static_cast<std::uint32_t>(ix + dx), static_cast<std::uint32_t>(iy + dy), seed); };
    return Lerp(Lerp(h(0, 0), h(1, 0), tx), Lerp(h(0, 1), h(1, 1), tx), ty);
}

float Ellipse(P p, P c, float rx, float ry, float degrees)
{
    P q = p - c;
    // Turning the point backwards equals turning the ellipse forwards, and the radii can stay on
    // the axes.
    if (degrees != 0) q = Rotate(q, -degrees);
    // First-order distance: the implicit function over its gradient's length. Exact on the
    // edge whatever the eccentricity, so long ellipses keep one-pixel edges.
    const float k0 = Len(P{q.x / rx, q.y / ry});
    // k0 is 1 on the edge, and k0 / k1 turns the excess into pixels. With radii 20 and 5, the
    // point (21, 0) gives k0 = 1.05 and k1 = 0.0525, so the result is 1.05 * 0.05 / 0.0525 = 1.
    const float k1 = Len(P{q.x / (rx * rx), q.y / (ry * ry)});
    // At the centre both values are 0 and the division has no result, so this returns the depth to
    // the nearest edge.
    if (k1 < 1e-6f) return -std::min(rx, ry);
    return k0 * (k0 - 1) / k1;
}

float Capsule(P p, P a, P b, float r)
{
    const P pa = p - a, ba = b - a;
    const float bb = Dot(ba, ba);
    // When a equals b, h stays 0 and the capsule becomes a circle around a instead of dividing by
    // zero.
    const float h = bb > 0 ? Clamp01(Dot(pa, ba) / bb) : 0;
    return Len(pa - ba * h) - r;
}

float Taper(P p, P a, P b, float ra, float rb)
{
    // Cone-capped segment: interpolating the radius along the projection is close enough
    // for limbs whose radii differ by less than their length.
    const P pa = p - a, ba = b - a;
    const float bb = Dot(ba, ba);
    const float h = bb > 0 ? Clamp01(Dot(pa, ba) / bb) : 0;
    // The radius follows the same h as the nearest point: ra = 6 and rb = 4 give 5 halfway along.
    return Len(pa - ba * h) - Lerp(ra, rb, h);
}

float RoundBox(P p, P c, P half, float r, float degrees)
{
    P d = p - c;
    if (degrees != 0) d = Rotate(d, -degrees);
    // Using absolute values folds the box into one quadrant, so one corner calculation serves all
    // four.
    const P q{std::fabs(d.x) - half.x + r, std::fabs(d.y) - half.y + r};
    const P outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return Len(outside) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float ConvexPolygon(P p, std::span<const P> v)
{
    float area2 = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const P a = v[i], b = v[(i + 1) % v.size()];
        area2 += a.x * b.y - b.x * a.y;
    }
    // Makes the normals below point outward for either winding.
    const float sign = area2 > 0 ? 1.0f : -1.0f;
    float d = -1e9f;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const P a = v[i], b = v[(i + 1) % v.size()];
        P n{(b.y - a.y) * sign, -(b.x - a.x) * sign};
        const float l = Len(n);
        // A repeated point has no edge direction. Skipping it lets a quad with a doubled corner
        // work as a triangle.
        if (l <= 0) continue;
        n = {n.x / l, n.y / l};
        d = std::max(d, Dot(p - a, n));
    }
    return d;
}

float Arc(P p, P c, float r, float halfWidth, float fromDegrees, float toDegrees)
{
    const P q = p - c;
    float a = std::atan2(q.y, q.x) * 180.0f / std::numbers::pi_v<float>;
    // A sweep may cross 0 degrees: from 300 to 60 the difference is -240, which becomes 120. A
    // point at 10 degrees then has rel = -290 + 360 = 70 and lies within the sweep.
    float span = toDegrees - fromDegrees;
    while (span < 0) span += 360;
    float rel = a - fromDegrees;
    while (rel < 0) rel += 360;
    while (rel >= 360) rel -= 360;
    if (rel <= span) return std::fabs(Len(q) - r) - halfWidth;
    // Outside the sweep the nearest part is one of the two ends, and measuring from those points
    // is what rounds them.
    const P e0 = c + FromAngle(fromDegrees, r), e1 = c + FromAngle(toDegrees, r);
    return std::min(Len(p - e0), Len(p - e1)) - halfWidth;
}

float PointyHex(P p, P c, float inradius)
{
    // Side normals at 0, 60, ... 300 degrees: flat sides left and right.
    constexpr float kC = 0.5f, kS = 0.8660254f;
    const float dx = p.x - c.x, dy = p.y - c.y;
    // Opposite sides share an axis, so three absolute projections cover all six sides.
    const float d = std::max({std::fabs(dx), std::fabs(kC * dx + kS * dy), std::fabs(kC * dx - kS * dy)});
    return d - inradius;
}

// Flips, turns, scales and then shifts. ToLocal undoes these steps in reverse order, so a change
// to one needs the matching change in the other.
P Frame::ToPixel(P local) const
{
    P q = yUp ? P{local.x, -local.y} : local;
    if (angleDegrees != 0) q = Rotate(q, angleDegrees);
    return origin + q * scale;
}

P Frame::ToLocal(P pixel) const
{
    // scale must not be zero.
    P q = (pixel - origin) * (1.0f / scale);
    if (angleDegrees != 0) q = Rotate(q, -angleDegrees);
    return yUp ? P{q.x, -q.y} : q;
}

PixelSpan ToPixelSpan(const Image& img, const Frame& f, const Box& local, float marginPixels)
{
    Box px;
    // All four corners are needed because a turned frame can make any of them the outermost.
    for (P corner : {local.min, local.max, P{local.min.x, local.max.y}, P{local.max.x, local.min.y}}) px.Add(f.ToPixel(corner));
    PixelSpan s;
    s.x0 = std::max(0, static_cast<int>(std::floor(px.min.x - marginPixels)));
    s.y0 = std::max(0, static_cast<int>(std::floor(px.min.y - marginPixels)));
    // The extra 1 makes the end exclusive: a grown edge at 11.7 rounds up to 12, and x1 = 13 keeps
    // pixel 12. A box wholly off the image leaves an empty range, so the fill loops do nothing.
    s.x1 = std::min(img.Width(), static_cast<int>(std::ceil(px.max.x + marginPixels)) + 1);
    s.y1 = std::min(img.Height(), static_cast<int>(std::ceil(px.max.y + marginPixels)) + 1);
    return s;
}

// A new shape needs a case here and in BlobBounds, since PaintBlobs combines the two.
float BlobDistance(const Blob& blob, P p)
{
    switch (blob.shape) {
    case Shape::circle: return Circle(p, blob.a, blob.b.x);
    case Shape::ellipse: return Ellipse(p, blob.a, blob.b.x, blob.b.y, blob.c.x);
    case Shape::capsule: return Capsule(p, blob.a, blob.b, blob.c.x);
    case Shape::taper: return Taper(p, blob.a, blob.b, blob.c.x, blob.c.y);
    case Shape::box: return RoundBox(p, blob.a, blob.b, blob.c.x, blob.c.y);
    case Shape::triangle: return Triangle(p, blob.a, blob.b, blob.c);
    case Shape::arc: return Arc(p, blob.a, blob.b.x, blob.b.y, blob.c.x, blob.c.y);
    case Shape::quad: {
        const P v[4] = {blob.a, blob.b, blob.c, blob.d};
        return ConvexPolygon(p, v);
    }
    }
    return 1e9f;
}

// The box may be too large but not too small, because Fill visits no pixel beyond it and its
// margin and would cut the shape off.
Box BlobBounds(const Blob& blob)
{
    Box b;
    auto around = [&](P c, float r) {
        b.Add({c.x - r, c.y - r});
        b.Add({c.x + r, c.y + r});
    };
    switch (blob.shape) {
    case Shape::circle: around(blob.a, blob.b.x); break;
    // The larger radius in both directions covers the ellipse at any turn.
    case Shape::ellipse: around(blob.a, std::max(blob.b.x, blob.b.y)); break;
    case Shape::capsule: around(blob.a, blob.c.x), around(blob.b, blob.c.x); break;
    case Shape::taper: around(blob.a, blob.c.x), around(blob.b, blob.c.y); break;
    // Half the diagonal covers the box at any turn: half size (3, 4) needs 5.
    case Shape::box: around(blob.a, Len(blob.b)); break;
    case Shape::triangle: b.Add(blob.a), b.Add(blob.b), b.Add(blob.c); break;
    case Shape::arc: {
        // Sample the swept angles: a long, flat arc's bounds are far smaller than its circle's.
        float span = blob.c.y - blob.c.x;
        while (span < 0) span += 360;
        constexpr int kSteps = 16;
        // The arc can bulge past the box between samples. In a full circle they are 22.5 degrees
        // apart, which misses at most 1.92 percent of the radius, so the added 2 percent covers
        // it.
        for (int i = 0; i <= kSteps; ++i) around(blob.a + FromAngle(blob.c.x + span * i / kSteps, blob.b.x), blob.b.y + blob.b.x * 0.02f);
        break;
    }
    case Shape::quad: b.Add(blob.a), b.Add(blob.b), b.Add(blob.c), b.Add(blob.d); break;
    }
    return b;
}

// Shared rims need their own pass first, or a later blob's rim would darken the colours of earlier
// ones. An own rim does exactly that on purpose, so it is painted inside the second loop.
// rimPixels is in image pixels, whatever the frame's scale.
void PaintBlobs(Image& img, const Frame& f, std::span<const Blob> blobs, float rimPixels)
{
    for (const Blob& blob : blobs)
        if (blob.rim == Rim::outer)
            Fill(img, f, BlobBounds(blob), kRim, [&](P p) { return BlobDistance(blob, p); }, rimPixels);
    for (const Blob& blob : blobs) {
        const Box bounds = BlobBounds(blob);
        if (blob.rim == Rim::own) Fill(img, f, bounds, kRim, [&](P p) { return BlobDistance(blob, p); }, rimPixels);
        Fill(img, f, bounds, blob.color, [&](P p) { return BlobDistance(blob, p); });
    }
}

Image PaintFigure(int w, int h, std::span<const Blob> blobs)
{
    Image img(w, h);
    PaintBlobs(img, Frame{}, blobs);
    return img;
}

Image PaintAroundPivot(std::span<const Blob> blobs, Box canvas, Vec2& pivot)
{
    // At least one pixel each way, which also keeps the pivot divisions below away from zero.
    const int w = std::max(1, static_cast<int>(std::ceil(canvas.max.x - canvas.min.x)));
    const int h = std::max(1, static_cast<int>(std::ceil(canvas.max.y - canvas.min.y)));
    Image img(w, h);
    Frame f;
    // Places the canvas's lowest y on the image's bottom edge. A canvas from (-10, -5) to (30, 45)
    // gives a 40 x 50 image, origin (10, 45) and pivot (0.25, 0.1).
    f.origin = {-canvas.min.x, canvas.min.y + h};
    f.yUp = true;
    PaintBlobs(img, f, blobs);
    pivot = {-canvas.min.x / w, -canvas.min.y / h};
    return img;
}

Image PaintFitted(std::span<const Blob> blobs, float marginPixels, Vec2& pivot)
{
    Box b;
    for (const Blob& blob : blobs) {
        const Box one = BlobBounds(blob);
        b.Add(one.min), b.Add(one.max);
    }
    // Rounding outward to whole numbers keeps the pivot on a pixel corner and the image size
    // exact. BlobBounds leaves out the shared or own rim, so marginPixels has to make room for it.
    b.min = {std::floor(b.min.x - marginPixels), std::floor(b.min.y - marginPixels)};
    b.max = {std::ceil(b.max.x + marginPixels), std::ceil(b.max.y + marginPixels)};
    return PaintAroundPivot(blobs, b, pivot);
}

void BlendInto(Image& dst, const Image& src, int x, int y)
{
    for (int sy = 0; sy < src.Height(); ++sy)
        for (int sx = 0; sx < src.Width(); ++sx) {
            const Rgba8 c = src.At(sx, sy);
            // Clear source pixels are skipped, leaving the destination as it is.
            if (c.a > 0) dst.Blend(x + sx, y + sy, c);
        }
}

void Multiply(Image& img, Rgba8 tint)
{
    // The products are computed as int, so they do not overflow a byte. Division rounds down: 200
    // by a tint of 128 gives 100, and a tint of 255 changes nothing.
    for (Rgba8& c : img.Pixels())
        c = {static_cast<std::uint8_t>(c.r * tint.r / 255), static_cast<std::uint8_t>(c.g * tint.g / 255),
             static_cast<std::uint8_t>(c.b * tint.b / 255), static_cast<std::uint8_t>(c.a * tint.a / 255)};
}

}   // namespace ArtPaint
