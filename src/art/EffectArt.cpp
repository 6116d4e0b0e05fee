// EffectArt
//   Frame(a, f)      t = f / (frames - 1) runs 0..1 through each animation; sizes grow and
//                    alphas fall with t, and hashed details stay put from frame to frame
//   soft glows       SoftDisc: radial falloff, optionally squashed onto the ground
//   stills, variants, particles
//
// Pixels, image axes (rows down), unless a painter says Y up.
#include "art/EffectArt.h"

#include "platform/ArtPaint.h"
#include "platform/BlobList.h"
#include "platform/SpriteAtlas.h"

#include <string>

namespace {
using namespace ArtPaint;
using Rim = ArtPaint::Rim;
using Animation = EffectArt::Animation;

constexpr float kGround = 0.5f;   // ground marks are squashed to half height by the map's tilt

// The three fire colours run from palest to deepest. Painters that nest them lay the deeper one
// down first and the core last.
constexpr Rgba8 kFlashCore{255, 246, 210, 255};
constexpr Rgba8 kFlash{246, 196, 96, 255};
constexpr Rgba8 kFire{226, 110, 44, 255};
constexpr Rgba8 kSmoke{120, 116, 110, 255};
constexpr Rgba8 kDust{160, 146, 120, 255};
constexpr Rgba8 kBlood{116, 24, 22, 255};
constexpr Rgba8 kBile{148, 176, 62, 255};
constexpr Rgba8 kWhite{255, 255, 255, 255};

// Blends a soft disc: full `c` inside `inner` * r, fading to nothing at r. `squash` < 1
// flattens it vertically; noise breaks the edge when `ragged` > 0.
void SoftDisc(Image& img, P c, float r, Rgba8 col, float inner, float squash = 1, float ragged = 0, std::uint32_t seed = 0)
{
    // Limits the loops to the rows and columns around the disc, clamped to the image, so a disc
    // may hang over an edge. The bounds and the divisions below need `r` and `squash` above zero.
    const int x0 = std::max(0, static_cast<int>(c.x - r - 1)), x1 = std::min(img.Width(), static_cast<int>(c.x + r + 2));
    const int y0 = std::max(0, static_cast<int>(c.y - r * squash - 1)), y1 = std::min(img.Height(), static_cast<int>(c.y + r * squash + 2));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Measures from the pixel's centre in units of the radius, so the rim lies at distance
            // 1 on both axes. With r = 40 and squash = 0.5, a point 20 px below the centre is
            // already on the rim.
            const float dx = (x + 0.5f - c.x) / r, dy = (y + 0.5f - c.y) / (r * squash);
            float d = std::sqrt(dx * dx + dy * dy);
            // Noise below 0.5 pushes the edge outward, noise above it pulls the edge in. The noise
            // cells grow with the radius, so large discs get broader lumps.
            if (ragged > 0) d += ragged * (ValueNoise(x, y, r * 0.3f + 2, seed) - 0.5f);
            const float a = 1 - SmoothStep(inner, 1, d);
            if (a > 0) img.Blend(x, y, WithAlpha(col, a));
        }
}

// The arrays filled by RegisterAll have their own lengths, so a count changed here has to be
// matched there: Frame repeats its last picture for an index past the count.
int Frames(Animation a)
{
    switch (a) {
    case Animation::explosion: return 8;
    case Animation::goreBurst:
    case Animation::fireBurst: return 6;
    case Animation::sirenBeacon:
    case Animation::flames: return 4;
    default: return 5;
    }
}

Image HitStar(float t)
{
    Image img(64, 64);
    const P c{32, 32};
    // The star grows steadily but fades late: alpha is 0.96 at t = 0.2 and still 0.36 on the last
    // of the five frames, t = 0.8.
    const float r = 10 + 18 * t, a = 1 - t * t;
    BlobList b;
    // Eight rays 45 degrees apart, every second one at 0.6 of the length. The 10 degree offset
    // keeps them off the image axes.
    for (int i = 0; i < 8; ++i) {
        const float ang = i * 45.0f + 10;
        const float len = r * (i % 2 ? 0.6f : 1.0f);
        b.Taper(c, c + FromAngle(ang, len), 3.5f * (1 - 0.5f * t), 0.4f, WithAlpha(kFlash, a), Rim::none);
    }
    b.Circle(c, 6 * (1 - 0.6f * t), WithAlpha(kFlashCore, a), Rim::none);
    PaintBlobs(img, Frame{}, b.blobs);
    return img;
}

Image Slash(float t)
{
    Image img(64, 64);
    // A crescent swept from upper right to lower left, trailing off.
    const float sweep = 30 + 150 * std::min(1.0f, t * 1.6f);
    // Stays opaque up to t = 0.5 and is down to about 0.35 on the last frame, t = 0.8.
    const float a = 1 - SmoothStep(0.5f, 1, t);
    BlobList b;
    // The end at 300 degrees is fixed and the other end runs away from it: over the five frames
    // the arc spans 30, 78, 126, 174 and 180 degrees.
    b.Arc({32, 32}, 22, 4.5f * (1 - 0.4f * t), 300 - sweep, 300, WithAlpha(kWhite, a), Rim::none);
    // A thinner red line along the same arc; it has to follow the white one or it would be
    // covered.
    b.Arc({32, 32}, 22, 2.0f, 300 - sweep, 300, WithAlpha(Rgba8{220, 80, 70, 255}, a * 0.7f), Rim::none);
    PaintBlobs(img, Frame{}, b.blobs);
    return img;
}

// Sparks flying out of a point and a puff of dust from it; `seed` places the rays.
void Impact(Image& img, P c, float t, float size, std::uint32_t seed)
{
    // The dust goes straight into the image, while the sparks wait in the blob list and are
    // painted over it at the end.
    SoftDisc(img, c, size * (0.4f + 0.6f * t), WithAlpha(kDust, 0.7f * (1 - t)), 0.2f, 1, 0.3f, seed);
    BlobList b;
    for (int i = 0; i < 5; ++i) {
        // Angle and length depend on the ray's index and the seed, not on `t`, so each spark keeps
        // its direction from frame to frame while it moves outward and shortens.
        const float ang = HashRange(i, 1, seed, 0, 360);
        const float from = size * 0.15f + size * 0.6f * t, len = size * HashRange(i, 2, seed, 0.25f, 0.5f) * (1 - t);
        b.Capsule(c + FromAngle(ang, from), c + FromAngle(ang, from + len), 0.9f, WithAlpha(kFlash, 1 - t), Rim::none);
    }
    // The limit keeps the radius positive, as it would reach zero at t = 0.5. In a five-frame
    // animation the core shows on the first two frames: at size 20 its radius is 4, then 2.4.
    if (t < 0.4f) b.Circle(c, size * 0.2f * (1 - t * 2), kFlashCore, Rim::none);
    PaintBlobs(img, Frame{}, b.blobs);
}

Image BulletImpact(float t)
{
    Image img(48, 48);
    Impact(img, {24, 24}, t, 20, 311);
    return img;
}

Image PelletImpact(float t)
{
    Image img(80, 64);
    // The places come from a fixed seed, so the six hits stay put through the animation. Their
    // range leaves at least 14 px to each image edge for a size of 12, and each hit has its own
    // seed, so no two are told to use the same rays.
    for (int i = 0; i < 6; ++i) Impact(img, {HashRange(i, 1, 47, 14, 66), HashRange(i, 2, 47, 14, 50)}, t, 12, 400 + i);
    return img;
}

Image Explosion(float t)
{
    Image img(128, 128);
    const P c{64, 70};
    // Fireball first, swallowed by rolling smoke as it rises.
    const float fire = 1 - SmoothStep(0.15f, 0.55f, t);
    // Smoke rises as the fire dies: it is zero at t = 0, full from 0.35 to 0.6, and thins out
    // after that. The fire is at full strength until 0.15 and gone at 0.55, so both show together
    // in between.
    const float smoke = SmoothStep(0.05f, 0.35f, t) * (1 - SmoothStep(0.6f, 1.0f, t));
    // Seven puffs drift up by 24 px per unit of `t` while they grow and lighten. They are painted
    // before the fire, which therefore glows in front of them.
    for (int i = 0; i < 7; ++i) {
        const P at = c + P{HashRange(i, 1, 91, -22, 22), HashRange(i, 2, 91, -16, 10) - 24 * t};
        SoftDisc(img, at, (14 + 26 * t) * HashRange(i, 3, 91, 0.7f, 1.1f), WithAlpha(Scale(kSmoke, 0.7f + 0.3f * t), 0.85f * smoke), 0.45f, 1, 0.4f, 92 + i);
    }
    // Three nested discs from deep orange to pale core, each smaller than the one before, so the
    // order has to stay from large to small.
    if (fire > 0) {
        SoftDisc(img, c, 26 + 30 * t, WithAlpha(kFire, fire), 0.5f, 1, 0.5f, 93);
        SoftDisc(img, c, 16 + 20 * t, WithAlpha(kFlash, fire), 0.4f, 1, 0.4f, 94);
        SoftDisc(img, c, 9 + 9 * t, WithAlpha(kFlashCore, fire), 0.3f);
    }
    BlobList b;
    for (int i = 0; i < 8; ++i) {
        const float ang = HashRange(i, 4, 95, 200, 340) - 180;
        // The distance grows evenly with `t`, while the squared term pulls the piece down the
        // image ever faster: 7.5 px at t = 0.5, about 23 px at t = 0.875.
        b.Circle(c + FromAngle(ang, 10 + 52 * t) + P{0, 30 * t * t}, 2.2f * (1 - 0.5f * t), WithAlpha(Rgba8{50, 44, 38, 255}, 1 - t), Rim::none);
    }
    PaintBlobs(img, Frame{}, b.blobs);
    return img;
}

Image SirenBeacon(float t)
{
    Image img(96, 96);
    const P c{48, 48};
    // A turning beam: brightest on the frame it faces us, a glow all the time.
    const float ang = t * 360;
    // Peaks when the beam is at 90 degrees. The four frames stand at 0, 90, 180 and 270 degrees,
    // which gives 0.5, 1, 0.5 and 0, and so a glow alpha of 0.475, 0.7, 0.475 and 0.25.
    const float facing = 0.5f + 0.5f * std::cos((ang - 90) * std::numbers::pi_v<float> / 180);
    SoftDisc(img, c, 40, WithAlpha(Rgba8{230, 60, 40, 255}, 0.25f + 0.45f * facing), 0.1f);
    BlobList b;
    // The beam is a wedge 32 degrees wide that starts at the lamp's centre; the lamp is added
    // after it and covers the tip.
    b.Triangle(c, c + FromAngle(ang - 16, 46), c + FromAngle(ang + 16, 46), WithAlpha(Rgba8{250, 120, 90, 255}, 0.4f), Rim::none);
    b.Circle(c, 7, Rgba8{240, 90, 70, 255}, Rim::outer);
    b.Circle(c + P{-2, -2}, 2.5f, kFlashCore, Rim::none);
    PaintBlobs(img, Frame{}, b.blobs);
    return img;
}

Image GoreBurst(float t)
{
    Image img(128, 112);
    const P c{64, 64};
    // A spreading mist behind the drops, mixed from both colours and fading evenly with `t`.
    SoftDisc(img, c, 14 + 34 * t, WithAlpha(Mix(kBile, kBlood, 0.35f), 0.75f * (1 - t)), 0.3f, 1, 0.6f, 71);
    BlobList b;
    for (int i = 0; i < 12; ++i) {
        const float ang = HashRange(i, 1, 72, 0, 360);
        const float dist = (12 + 44 * t) * HashRange(i, 2, 72, 0.6f, 1.0f);
        // The outward flight is linear and the fall grows with the square of `t`, so the drops fly
        // in arcs. The random parts depend on the index alone, which keeps each drop on its own
        // path.
        const P at = c + FromAngle(ang, dist) + P{0, 26 * t * t};
        // Every third drop, starting with the first, is bile: four of the twelve.
        const Rgba8 col = i % 3 ? kBlood : kBile;
        b.Ellipse(at, HashRange(i, 3, 72, 2.5f, 5), HashRange(i, 4, 72, 2, 3.5f), WithAlpha(col, 1 - t * t), ang, Rim::none);
    }
    PaintBlobs(img, Frame{}, b.blobs);
    return img;
}

Image ScreamWave(float t)
{
    Image img(128, 96);
    BlobList b;
    for (int i = 0; i < 3; ++i) {
        // Three arcs a third of a cycle apart; fmod sends an arc that reaches radius 56 back to
        // 12. At t = 0 the radii are 12, about 26.7 and about 41.3.
        const float r = 12 + 44 * std::fmod(t + i / 3.0f, 1.0f);
        // Alpha falls to zero at radius 56, exactly where an arc wraps round, so its jump back to
        // the start is not seen.
        const float a = (1 - r / 56) * 0.9f;
        b.Arc({24, 48}, r, 2.2f, -50, 50, WithAlpha(Rgba8{230, 224, 200, 255}, a), Rim::none);
    }
    PaintBlobs(img, Frame{}, b.blobs);
    return img;
}

// Flame tongues standing on y = base: each a taper whose height wobbles with `phase`.
void Tongues(BlobList& b, float x0, float x1, float base, float height, float phase, float alpha, std::uint32_t seed)
{
    const int n = 6;
    for (int i = 0; i < n; ++i) {
        // One tongue per equal slice of the width, moved by up to 3 px so that the row does not
        // look ruled.
        const float x = Lerp(x0, x1, (i + 0.5f) / n) + HashRange(i, 1, seed, -3, 3);
        // One unit of `phase` is a full wobble, with height between 0.4 and 1 of the maximum. Each
        // tongue has its own offset, so they do not rise together, and a loop closes if `phase`
        // advances by a whole number.
        const float wob = 0.7f + 0.3f * std::sin((phase + HashRange(i, 2, seed, 0, 1)) * 2 * std::numbers::pi_v<float>);
        // The last factor makes the middle taller than the sides: about 0.92 for the two inner
        // tongues and 0.58 for the outermost.
        const float h = height * wob * (1 - 0.5f * std::fabs((i + 0.5f) / n - 0.5f) * 2);
        const float lean = HashRange(i, 3, seed, -4, 4);
        // Three tapers from the same foot, at full, 0.6 and 0.3 of the height, each paler and
        // drawn over the last. The lean shrinks too, so the inner flames stay within the outer
        // one.
        b.Taper({x, base}, {x + lean, base - h}, 6.5f, 0.6f, WithAlpha(kFire, alpha), Rim::none);
        b.Taper({x, base}, {x + lean * 0.7f, base - h * 0.6f}, 4, 0.5f, WithAlpha(kFlash, alpha), Rim::none);
        b.Taper({x, base}, {x + lean * 0.4f, base - h * 0.3f}, 2.2f, 0.4f, WithAlpha(kFlashCore, alpha), Rim::none);
    }
}

Image FireBurst(float t)
{
    Image img(128, 112);
    // The fire spreads from 20 to 50 px on either side of the centre by t = 0.5 and then stays
    // that wide while the flames sink.
    const float spread = 20 + 30 * std::min(1.0f, t * 2);
    SoftDisc(img, {64, 92}, spread + 8, WithAlpha(Rgba8{60, 40, 30, 255}, 0.5f), 0.5f, kGround);
    BlobList b;
    // The phase runs at twice `t`, two wobbles in the animation. The alpha stays at 0.4 or above,
    // so the flames do not vanish within it.
    Tongues(b, 64 - spread, 64 + spread, 94, 30 + 40 * (1 - t), t * 2, 1 - SmoothStep(0.7f, 1, t) * 0.6f, 61);
    PaintBlobs(img, Frame{}, b.blobs);
    // Painted after the blobs so that it covers the flames. The limit keeps the alpha positive;
    // with six frames the flash shows on the first three, at 1, about 0.52 and about 0.05.
    if (t < 0.35f) SoftDisc(img, {64, 80}, 26, WithAlpha(kFlash, 1 - t / 0.35f), 0.3f);   // the bottle bursting
    return img;
}

Image Flames(float t)
{
    Image img(96, 96);
    SoftDisc(img, {48, 88}, 40, WithAlpha(Rgba8{230, 120, 50, 255}, 0.25f), 0.2f, kGround);
    BlobList b;
    // The phase is `t` itself, one whole wobble per cycle, so the last of the four frames leads
    // back into the first.
    Tongues(b, 18, 78, 90, 62, t, 1, 81);
    PaintBlobs(img, Frame{}, b.blobs);
    return img;
}

Image BruteImpact(float t)
{
    Image img(128, 80);
    const P c{64, 48};
    BlobList b;
    // A shock ring on the ground, cracks, and thrown-up chunks.
    const float r = 12 + 46 * t;
    // Dividing the vertical distance by kGround lets a plain circle test draw a ring of half
    // height. The line thins and fades as it spreads, and it lies under the cracks and chunks,
    // which are painted later.
    Fill(img, Frame{}, Box{{0, 0}, {128, 80}}, WithAlpha(kDust, 0.8f * (1 - t)),
         [&](P p) { return std::fabs(Len(P{(p.x - c.x), (p.y - c.y) / kGround}) - r) - 3 * (1 - t); });
    for (int i = 0; i < 5; ++i) {
        const float ang = HashRange(i, 1, 51, 0, 360);
        // 0.01745 turns degrees into radians. The vertical part is scaled by kGround, so the
        // cracks lie on the same flattened ground as the ring.
        const P end = c + P{std::cos(ang * 0.01745f) * 30, std::sin(ang * 0.01745f) * 30 * kGround};
        // The cracks run out to full length by t = 0.4 and keep their alpha, so they stay after
        // the ring has thinned.
        b.Capsule(c, Lerp(c, end, std::min(1.0f, t * 2.5f)), 1.2f, WithAlpha(Rgba8{40, 34, 30, 255}, 0.8f), Rim::none);
    }
    for (int i = 0; i < 6; ++i) {
        const float x = HashRange(i, 2, 52, -30, 30);
        // The height is a parabola in `t` with its top at 0.6, where a chunk is between about 17
        // and 35 px up depending on its random factor. Sideways it drifts from 0.5 to 1.3 of `x`
        // by the last frame.
        const P at = c + P{x * (0.5f + t), -40 * t * (1.2f - t) * HashRange(i, 3, 52, 0.6f, 1.2f) * 2};
        b.Ellipse(at, 3.5f, 2.5f, WithAlpha(Rgba8{110, 104, 94, 255}, 1 - t * t), x * 3);
    }
    PaintBlobs(img, Frame{}, b.blobs);
    return img;
}

// Each case builds its own image because the sizes differ. A value outside the enum reaches the
// empty image at the end.
Image PaintStill(EffectArt::Still s)
{
    using S = EffectArt::Still;
    switch (s) {
    case S::cellMarker: {
        // A hex the size of a cell, filled soft with a stronger rim; white, tinted by the caller.
        Image img(128, 148);
        FillPixels(img, WithAlpha(kWhite, 0.28f), [](P p) { return PointyHex(p, {64, 74}, 58); });
        // Radius 56 with 2 px to either side gives a line from 54 to 58, which ends flush with the
        // fill above.
        FillPixels(img, WithAlpha(kWhite, 0.85f), [](P p) { return std::fabs(PointyHex(p, {64, 74}, 56)) - 2; });
        return img;
    }
    case S::targetMarker: {
        Image img(128, 148);
        FillPixels(img, WithAlpha(kWhite, 0.9f), [](P p) { return std::fabs(PointyHex(p, {64, 74}, 54)) - 2.5f; });
        // Four short strokes on the diagonals, from 14 to 26 px off the centre, leave the middle
        // of the cell open.
        for (int i = 0; i < 4; ++i) {
            const P d = FromAngle(45.0f + i * 90, 1);
            FillPixels(img, kWhite, [&](P p) { return Capsule(p, P{64, 74} + d * 14, P{64, 74} + d * 26, 2.5f); });
        }
        return img;
    }
    case S::destinationMarker: {
        Image img(64, 48);
        const P c{32, 24};
        // The ring is measured with the height stretched back to a circle of radius 22, so it
        // comes out 22 px wide and 11 px high from the centre, and its line is thinner at top and
        // bottom.
        FillPixels(img, WithAlpha(kWhite, 0.9f), [&](P p) { return std::fabs(Len(P{p.x - c.x, (p.y - c.y) / kGround}) - 22) - 2.5f; });
        FillPixels(img, kWhite, [&](P p) { return Ellipse(p, c, 6, 6 * kGround); });
        return img;
    }
    case S::radiation: {
        Image img(128, 96);
        SoftDisc(img, {64, 48}, 60, WithAlpha(Rgba8{120, 200, 80, 255}, 0.45f), 0.2f, 0.75f, 0.4f, 33);
        BlobList b;
        // Three blades 120 degrees apart, each 56 degrees wide and reaching from 8 to 26 px. The
        // vertical radii 6 and 19.5 are 0.75 of those, the squash of the glow. The sine is negated
        // because rows count down, so the blade at 90 degrees points up.
        for (float a : {90.0f, 210.0f, 330.0f})
            b.Quad(P{64, 48} + P{std::cos((a - 28) * 0.01745f) * 8, -std::sin((a - 28) * 0.01745f) * 6},
                   P{64, 48} + P{std::cos((a - 28) * 0.01745f) * 26, -std::sin((a - 28) * 0.01745f) * 19.5f},
                   P{64, 48} + P{std::cos((a + 28) * 0.01745f) * 26, -std::sin((a + 28) * 0.01745f) * 19.5f},
                   P{64, 48} + P{std::cos((a + 28) * 0.01745f) * 8, -std::sin((a + 28) * 0.01745f) * 6},
                   WithAlpha(Rgba8{200, 190, 60, 255}, 0.55f), Rim::none);
        b.Ellipse({64, 48}, 5, 3.75f, WithAlpha(Rgba8{200, 190, 60, 255}, 0.6f), 0, Rim::none);
        PaintBlobs(img, Frame{}, b.blobs);
        return img;
    }
    case S::pukePool: {
        Image img(128, 72);
        // Six overlapping ground discs make one uneven pool. The second argument of each hash call
        // selects a separate random value, so place, size and tint vary independently.
        for (int i = 0; i < 6; ++i)
            SoftDisc(img, {HashRange(i, 1, 21, 36, 92), HashRange(i, 2, 21, 28, 44)}, HashRange(i, 3, 21, 16, 28),
                     WithAlpha(Mix(kBile, Rgba8{170, 160, 70, 255}, Hash01(i, 4, 21)), 0.8f), 0.7f, kGround, 0.2f, 22 + i);
        BlobList b;
        for (int i = 0; i < 5; ++i) b.Ellipse({HashRange(i, 5, 21, 30, 98), HashRange(i, 6, 21, 26, 46)}, 2.5f, 1.4f, Rgba8{200, 210, 130, 220}, 0, Rim::none);
        PaintBlobs(img, Frame{}, b.blobs);
        return img;
    }
    case S::supplyCrate:
    case S::militaryCrate: {
        const bool military = s == S::militaryCrate;
        Image img(64, 56);
        // The crate is drawn in its own coordinates, with the origin on the ground at (32, 48) and
        // Y up. A box centred at height 18 with half height 16 thus stands between 2 and 34 above
        // the ground.
        Frame f;
        f.origin = {32, 48.0f};
        f.yUp = true;
        BlobList b;
        // The shadow comes first and is shared by both crates, so either body stands over it.
        b.Ellipse({0, 0}, 22, 5, kShadow, 0, Rim::none);
        if (!military) {
            // A wooden crate: braced boards and a red aid mark.
            b.Box({0, 18}, {18, 16}, 2, Rgba8{132, 100, 62, 255});
            b.Box({0, 18}, {18.2f, 3}, 0.5f, Rgba8{100, 74, 46, 255}, 0, Rim::none);
            b.Capsule({-16, 4}, {16, 32}, 1.4f, Rgba8{100, 74, 46, 255}, Rim::none);
            b.Box({-8, 26}, {5, 3.5f}, 0.5f, Rgba8{170, 60, 50, 255}, 0, Rim::none);
        } else {
            // An olive army crate: dark boards, end posts and a pale stencilled star.
            constexpr Rgba8 kOlive{96, 106, 58, 255};
            constexpr Rgba8 kOliveDark{66, 74, 40, 255};
            constexpr Rgba8 kStencil{222, 216, 176, 255};
            b.Box({0, 18}, {18, 16}, 2, kOlive);
            // The bands are 18.2 wide to each side against the crate's 18, so they cover its side
            // edges without a gap.
            for (float y : {8.0f, 28.0f}) b.Box({0, y}, {18.2f, 1.2f}, 0.3f, kOliveDark, 0, Rim::none);
            for (float x : {-15.5f, 15.5f}) b.Box({x, 18}, {2.5f, 16}, 0.3f, kOliveDark, 0, Rim::none);
            const P centre{0, 18};
            constexpr float kOuter = 8.5f, kInner = 3.4f;
            // One triangle per point, 72 degrees apart, the first pointing straight up. Each has
            // its tip at radius 8.5 and its foot corners 36 degrees to either side at 3.4, so
            // neighbours share a corner.
            for (int i = 0; i < 5; ++i) {
                const float tip = std::numbers::pi_v<float> / 2 + i * 2 * std::numbers::pi_v<float> / 5;
                const float side = std::numbers::pi_v<float> / 5;
                auto at = [&](float a, float r) { return P{centre.x + r * std::cos(a), centre.y + r * std::sin(a)}; };
                b.Triangle(at(tip, kOuter), at(tip - side, kInner), at(tip + side, kInner), kStencil, Rim::none);
            }
            // Fills the middle that the five triangles leave open; its radius is that of their
            // foot corners.
            b.Circle(centre, kInner, kStencil, Rim::none);
        }
        PaintBlobs(img, f, b.blobs);
        return img;
    }
    }
    return {};
}
}

int EffectArt::FrameCount(Animation a) { return Frames(a); }

Image EffectArt::Frame(Animation a, int frame)
{
    const int n = Frames(a);
    // An index below zero gives the first picture, one past the end gives the last.
    frame = std::clamp(frame, 0, n - 1);
    // Frames sample t = 0 .. (n - 1) / n: a loop's cycle closes on its first frame, and a
    // one-shot's last frame still shows its fading end (the object is hidden after it).
    const float t = float(frame) / n;
    switch (a) {
    case Animation::hitStar: return HitStar(t);
    case Animation::slash: return Slash(t);
    case Animation::bulletImpact: return BulletImpact(t);
    case Animation::pelletImpact: return PelletImpact(t);
    case Animation::explosion: return Explosion(t);
    case Animation::sirenBeacon: return SirenBeacon(t);
    case Animation::goreBurst: return GoreBurst(t);
    case Animation::screamWave: return ScreamWave(t);
    case Animation::fireBurst: return FireBurst(t);
    case Animation::flames: return Flames(t);
    case Animation::bruteImpact: return BruteImpact(t);
    }
    return {};
}

Image EffectArt::StillImage(Still s) { return PaintStill(s); }

Image EffectArt::BloodPuddle(int variant)
{
    // The remainder of a negative number is negative in C++, hence the second step: -1 gives 2,
    // and any whole number lands on 0, 1 or 2.
    variant = ((variant % 3) + 3) % 3;
    const auto seed = static_cast<std::uint32_t>(131 + variant * 7);
    Image img(112, 64);
    // The seed changes with the variant, so each of the three has its own outline and is the same
    // on every call.
    for (int i = 0; i < 5; ++i)
        SoftDisc(img, {HashRange(i, 1, seed, 38, 74), HashRange(i, 2, seed, 26, 38)}, HashRange(i, 3, seed, 14, 26),
                 Scale(kBlood, HashRange(i, 4, seed, 0.85f, 1.1f)), 0.8f, kGround, 0.25f, seed + i);
    BlobList b;
    for (int i = 0; i < 7; ++i) {
        const float ang = HashRange(i, 5, seed, 0, 360);
        // Loose drops around the pool, placed on a flattened ring of 32 to 46 px sideways and 14
        // to 22 px up and down.
        const P at{56 + std::cos(ang * 0.01745f) * HashRange(i, 6, seed, 32, 46), 32 + std::sin(ang * 0.01745f) * HashRange(i, 6, seed, 14, 22)};
        b.Ellipse(at, HashRange(i, 7, seed, 1.5f, 3.5f), 1.3f, kBlood, 0, Rim::none);
    }
    b.Ellipse({48, 28}, 10, 2.5f, WithAlpha(Rgba8{200, 120, 110, 255}, 0.35f), -5, Rim::none);   // wet sheen
    // The type needs its ArtPaint qualifier here because inside EffectArt the plain name finds the
    // Frame function.
    PaintBlobs(img, ArtPaint::Frame{}, b.blobs);
    return img;
}

Image EffectArt::SmokePuff(int variant)
{
    variant = ((variant % 3) + 3) % 3;
    Image img(64, 64);
    const auto seed = static_cast<std::uint32_t>(515 + variant * 3);
    // The puffs are a little over half opaque, so the middle, where they overlap, turns denser
    // than the edge. Centres between 24 and 40 with radii up to 22 keep them inside the 64 px
    // image.
    for (int i = 0; i < 4; ++i)
        SoftDisc(img, {HashRange(i, 1, seed, 24, 40), HashRange(i, 2, seed, 24, 40)}, HashRange(i, 3, seed, 14, 22),
                 WithAlpha(Scale(Rgba8{190, 186, 180, 255}, HashRange(i, 4, seed, 0.85f, 1.05f)), 0.55f), 0.2f, 1, 0.35f, seed + i);
    return img;
}

Image EffectArt::Lightning(int variant)
{
    variant = ((variant % 3) + 3) % 3;
    const auto seed = static_cast<std::uint32_t>(77 + variant * 13);
    Image img(96, 320);
    // A jagged bolt from the top down to the foot, with one fork, wrapped in a glow.
    BlobList core, glow;
    // The top starts anywhere from column 28 to 68, while the foot is the same in every variant.
    P at{48 + HashRange(0, 0, seed, -20, 20), 0};
    for (int i = 0; i < 12; ++i) {
        // Each of the twelve steps goes down 26.5 rows and up to 16 px sideways. The clamp holds
        // the bolt between columns 12 and 84, which leaves room for the glow on both sides.
        const P next{std::clamp(at.x + HashRange(i, 1, seed, -16, 16), 12.0f, 84.0f), (i + 1) * 318.0f / 12};
        // The last segment ignores its random step and ends at (48, 318), so a caller can place
        // any variant by the same foot point.
        const P end = i == 11 ? P{48, 318} : next;
        glow.Capsule(at, end, 7, WithAlpha(Rgba8{160, 180, 255, 255}, 0.25f), Rim::none);
        core.Capsule(at, end, 2.2f, Rgba8{240, 244, 255, 255}, Rim::none);
        if (i == 5) {
            // The fork leaves after the sixth segment, at row 159, and drops 50 rows to one side
            // chosen by the seed.
            const P fork = end + P{HashRange(9, 9, seed, 0, 1) > 0.5f ? 26.0f : -26.0f, 50};
            core.Capsule(end, fork, 1.3f, Rgba8{220, 228, 255, 255}, Rim::none);
            glow.Capsule(end, fork, 5, WithAlpha(Rgba8{160, 180, 255, 255}, 0.2f), Rim::none);
        }
        at = end;
    }
    // The whole glow is painted before the core. In a single list, the glow of a later segment
    // would tint the bright line of the one before.
    PaintBlobs(img, ArtPaint::Frame{}, glow.blobs);
    PaintBlobs(img, ArtPaint::Frame{}, core.blobs);
    SoftDisc(img, {48, 312}, 30, WithAlpha(Rgba8{200, 210, 255, 255}, 0.6f), 0.2f, kGround);
    return img;
}

Image EffectArt::BileSplash(int variant)
{
    variant = ((variant % 3) + 3) % 3;
    const auto seed = static_cast<std::uint32_t>(241 + variant * 5);
    Image img(80, 80);
    SoftDisc(img, {40, 42}, 20, WithAlpha(kBile, 0.9f), 0.6f, 1, 0.45f, seed);
    BlobList b;
    for (int i = 0; i < 9; ++i) {
        const float ang = HashRange(i, 1, seed, 0, 360);
        const float d = HashRange(i, 2, seed, 18, 34);
        // Each arm starts at half its length, within the central splash, and narrows outward to a
        // drop 2 px past its end. The longest reaches about 38 px, just inside the 40 px half
        // width.
        b.Taper(P{40, 42} + FromAngle(ang, d * 0.5f), P{40, 42} + FromAngle(ang, d), 3, 1.2f, kBile, Rim::none);
        b.Circle(P{40, 42} + FromAngle(ang, d + 2), 2.2f, Scale(kBile, 1.1f), Rim::none);
    }
    PaintBlobs(img, ArtPaint::Frame{}, b.blobs);
    return img;
}

Image EffectArt::MuzzleFlash(int size)
{
    size = std::clamp(size, 0, 2);
    // Sizes 0, 1 and 2 give lengths of 18, 30 and 42 and half widths of 7, 11 and 15, so the
    // images are 26 x 22, 38 x 30 and 50 x 38 pixels.
    const float len = 18.0f + size * 12, wide = 7.0f + size * 4;
    Image img(static_cast<int>(len + 8), static_cast<int>(wide * 2 + 8));
    // The muzzle is 2 px from the left edge at half height in every size, and the flash points
    // right from there.
    const P m{2, img.Height() * 0.5f};
    SoftDisc(img, m + P{len * 0.3f, 0}, wide * 1.4f, WithAlpha(kFlash, 0.6f), 0.2f);
    BlobList b;
    b.Taper(m, m + P{len, 0}, wide * 0.6f, 0.5f, kFlash, Rim::none);
    // Two side tongues, a little over half as long, spread 35 degrees from the main one. The pale
    // core follows them so that it stays on top where all meet.
    for (float a : {-35.0f, 35.0f}) b.Taper(m + P{2, 0}, m + FromAngle(a, len * 0.55f), wide * 0.35f, 0.4f, kFlash, Rim::none);
    b.Taper(m, m + P{len * 0.6f, 0}, wide * 0.35f, 0.4f, kFlashCore, Rim::none);
    PaintBlobs(img, ArtPaint::Frame{}, b.blobs);
    return img;
}

Image EffectArt::ParticleImage(Particle p)
{
    Image img(32, 32);
    BlobList b;
    const P c{16, 16};
    switch (p) {
    // The glow is blended at once but the taper waits for PaintBlobs at the end, so the glow lies
    // underneath although it is written second.
    case Particle::spark: b.Taper({6, 16}, {26, 16}, 0.6f, 2.2f, kFlashCore, Rim::none); SoftDisc(img, {24, 16}, 6, WithAlpha(kFlash, 0.6f), 0.2f); break;
    // Narrow at the top and wide at the bottom, which gives a falling drop with its tail upward.
    case Particle::bloodDrop: b.Taper({16, 6}, {16, 20}, 0.8f, 5, kBlood, Rim::none); break;
    case Particle::ember: SoftDisc(img, c, 9, WithAlpha(kFire, 0.7f), 0.2f); b.Circle(c, 3, kFlash, Rim::none); break;
    case Particle::bileGlob: b.Circle(c, 8, kBile); b.Circle(c + P{-3, -3}, 2.5f, Scale(kBile, 1.3f), Rim::none); break;
    case Particle::debris: b.Triangle({8, 22}, {24, 24}, {18, 8}, Rgba8{116, 108, 98, 255}); break;
    }
    PaintBlobs(img, ArtPaint::Frame{}, b.blobs);
    return img;
}

EffectSprites EffectArt::RegisterAll(SpriteAtlas& atlas)
{
    constexpr float ppu = 128;
    EffectSprites s;
    // Takes the number of frames from the array it fills and names them by index, as in
    // "fx_explosion_0". The names are the lookup keys, so two animations must not share one.
    auto frames = [&](auto& out, Animation a, const std::string& name) {
        for (int f = 0; f < static_cast<int>(out.size()); ++f)
            out[f] = FindOrAdd(atlas, "fx_" + name + "_" + std::to_string(f), [&] { return Frame(a, f); }, ppu);
    };
    frames(s.hitStar, Animation::hitStar, "hitStar");
    frames(s.slash, Animation::slash, "slash");
    frames(s.bulletImpact, Animation::bulletImpact, "bulletImpact");
    frames(s.pelletImpact, Animation::pelletImpact, "pelletImpact");
    frames(s.explosion, Animation::explosion, "explosion");
    frames(s.sirenBeacon, Animation::sirenBeacon, "sirenBeacon");
    frames(s.goreBurst, Animation::goreBurst, "goreBurst");
    frames(s.screamWave, Animation::screamWave, "screamWave");
    frames(s.fireBurst, Animation::fireBurst, "fireBurst");
    frames(s.flames, Animation::flames, "flames");
    frames(s.bruteImpact, Animation::bruteImpact, "bruteImpact");
    // Index 0 is the plain cell and index 1 the target; code that indexes the array relies on this
    // order.
    s.cellMarkers[0] = FindOrAdd(atlas, "fx_cellMarker", [] { return StillImage(Still::cellMarker); }, ppu);
    s.cellMarkers[1] = FindOrAdd(atlas, "fx_targetMarker", [] { return StillImage(Still::targetMarker); }, ppu);
    s.destinationMarker = FindOrAdd(atlas, "fx_destinationMarker", [] { return StillImage(Still::destinationMarker); }, ppu);
    s.radiation = FindOrAdd(atlas, "fx_radiation", [] { return StillImage(Still::radiation); }, ppu);
    s.pukePool = FindOrAdd(atlas, "fx_pukePool", [] { return StillImage(Still::pukePool); }, ppu);
    // Both crates share one array and one name stem: 0 is the wooden crate, 1 the army one.
    s.supplyCrate[0] = FindOrAdd(atlas, "fx_supplyCrate_0", [] { return StillImage(Still::supplyCrate); }, ppu);
    s.supplyCrate[1] = FindOrAdd(atlas, "fx_supplyCrate_1", [] { return StillImage(Still::militaryCrate); }, ppu);
    // Three matches the range the painters fold their variant into; a fourth pass would repeat
    // pictures. For the muzzle flash `v` is the size, from small to large, not a random variant.
    for (int v = 0; v < 3; ++v) {
        const std::string n = std::to_string(v);
        s.bloodPuddle[v] = FindOrAdd(atlas, "fx_bloodPuddle_" + n, [v] { return BloodPuddle(v); }, ppu);
        s.smokePuff[v] = FindOrAdd(atlas, "fx_smokePuff_" + n, [v] { return SmokePuff(v); }, ppu);
        s.lightning[v] = FindOrAdd(atlas, "fx_lightning_" + n, [v] { return Lightning(v); }, ppu);
        s.bileSplash[v] = FindOrAdd(atlas, "fx_bileSplash_" + n, [v] { return BileSplash(v); }, ppu);
        s.muzzleFlash[v] = FindOrAdd(atlas, "fx_muzzleFlash_" + n, [v] { return MuzzleFlash(v); }, ppu);
    }
    s.spark = FindOrAdd(atlas, "fx_spark", [] { return ParticleImage(Particle::spark); }, ppu);
    s.bloodDrop = FindOrAdd(atlas, "fx_bloodDrop", [] { return ParticleImage(Particle::bloodDrop); }, ppu);
    s.ember = FindOrAdd(atlas, "fx_ember", [] { return ParticleImage(Particle::ember); }, ppu);
    s.bileGlob = FindOrAdd(atlas, "fx_bileGlob", [] { return ParticleImage(Particle::bileGlob); }, ppu);
    s.debris = FindOrAdd(atlas, "fx_debris", [] { return ParticleImage(Particle::debris); }, ppu);
    return s;
}
