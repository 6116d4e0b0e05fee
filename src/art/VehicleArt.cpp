// VehicleArt
//   Car(id, condition)
//     ModelBlobs    the model's body, cabin, glass and wheels in its paint
//     Wear          dents and rust (damaged), soot, rust and holes (wrecked)
//   Paint per condition: a wreck's colours are burnt toward soot, its glass is gone, its
//   tyres are flat and the body sags onto them.
//
// Pixels, Y up, the origin on the ground under the middle of the car; the car faces +x.
#include "art/VehicleArt.h"

#include "platform/ArtPaint.h"
#include "platform/BlobList.h"
#include "platform/SpriteAtlas.h"

#include <string>

namespace {
using namespace ArtPaint;
using Rim = ArtPaint::Rim;
using Condition = VehicleArt::Condition;

constexpr Rgba8 kModelColours[VehicleArt::kModels] = {
    {84, 104, 128, 255},  {176, 146, 64, 255}, {92, 110, 84, 255}, {150, 60, 50, 255}, {150, 110, 70, 255},
    {176, 172, 160, 255}, {96, 100, 70, 255},  {92, 98, 70, 255},  {100, 104, 84, 255}};
constexpr Rgba8 kGlass{120, 142, 152, 255};
constexpr Rgba8 kGlassGone{28, 26, 24, 255};
constexpr Rgba8 kTyre{36, 34, 32, 255};
constexpr Rgba8 kRimSteel{150, 150, 146, 255};
constexpr Rgba8 kTrim{44, 44, 44, 255};
constexpr Rgba8 kRust{132, 78, 46, 255};
constexpr Rgba8 kSoot{30, 28, 26, 255};
constexpr Rgba8 kLamp{222, 210, 160, 255};

struct Paint {
    Rgba8 body, dark, light, glass;
    bool wreck;
    float sag;   // how far a wreck's body sits lower, pixels
};

Paint PaintFor(int model, Condition c)
{
    Paint p;
    const Rgba8 base = kModelColours[model];
    p.wreck = c == Condition::wrecked;
    p.body = p.wreck ? Mix(base, Rgba8{70, 56, 46, 255}, 0.72f) : c == Condition::damaged ? Scale(base, 0.9f) : base;
    p.dark = Scale(p.body, 0.75f);
    p.light = Scale(p.body, 1.15f);
    p.glass = p.wreck ? kGlassGone : kGlass;
    p.sag = p.wreck ? 3.0f : 0.0f;
    return p;
}

void Wheel(BlobList& b, const Paint& p, float x, float r)
{
    if (p.wreck) {
        b.Ellipse({x, r * 0.72f}, r, r * 0.72f, Scale(kTyre, 0.8f));   // flat, burnt
        b.Circle({x, r * 0.8f}, r * 0.5f, Scale(kRust, 0.8f), Rim::own);
        return;
    }
    b.Circle({x, r}, r, kTyre);
    b.Circle({x, r}, r * 0.55f, kRimSteel, Rim::own);
    b.Circle({x, r}, r * 0.2f, kTrim, Rim::none);
}

// A road car's body: the lower body from x0 to x1 between y0 and y1 (round corners), with a
// bumper line and lights. Returns the body's box for the wear marks.
void LowerBody(BlobList& b, const Paint& p, float x0, float x1, float y0, float y1)
{
    const float s = p.sag;
    b.Box({(x0 + x1) * 0.5f, (y0 + y1) * 0.5f - s}, {(x1 - x0) * 0.5f, (y1 - y0) * 0.5f}, 6, p.body);
    b.Capsule({x0 + 4, y0 + 3 - s}, {x1 - 4, y0 + 3 - s}, 1.4f, p.dark, Rim::none);
    b.Capsule({x0 + 8, (y0 + y1) * 0.5f + 2 - s}, {x1 - 8, (y0 + y1) * 0.5f + 2 - s}, 0.8f, p.light, Rim::none);
    if (!p.wreck) {
        b.Box({x1 - 2.5f, y1 - 5 - s}, {2.2f, 2.2f}, 1, kLamp, 0, Rim::none);
        b.Box({x0 + 2.5f, y1 - 5 - s}, {2, 2}, 1, Rgba8{150, 50, 40, 255}, 0, Rim::none);
    }
}

// A cabin: floor corners (x0, x3) at y0, roof corners (x1, x2) at y1, windows inside.
void Cabin(BlobList& b, const Paint& p, float x0, float x1, float x2, float x3, float y0, float y1, int pillars)
{
    const float s = p.sag;
    b.Quad({x0, y0 - s}, {x3, y0 - s}, {x2, y1 - s}, {x1, y1 - s}, p.body);
    // Glass inset by the frame, split by pillars.
    const float inset = 3;
    const float gx0 = x0 + inset * 1.6f, gx3 = x3 - inset * 1.6f, gx1 = x1 + inset, gx2 = x2 - inset;
    const float gy0 = y0 + 1, gy1 = y1 - inset;
    b.Quad({gx0, gy0 - s}, {gx3, gy0 - s}, {gx2, gy1 - s}, {gx1, gy1 - s}, p.glass, Rim::none);
    for (int i = 1; i < pillars; ++i) {
        const float t = float(i) / pillars;
        b.Capsule({Lerp(gx0, gx3, t), gy0 - s}, {Lerp(gx1, gx2, t), gy1 - s}, 1.6f, p.body, Rim::none);
    }
    if (!p.wreck) b.Quad({gx1 + 4, gy1 - 1 - s}, {gx1 + 9, gy1 - 1 - s}, {gx0 + 9, gy0 + 2 - s}, {gx0 + 5, gy0 + 2 - s},
                         WithAlpha(Rgba8{220, 230, 230, 255}, 0.35f), Rim::none);   // glint
}

BlobList Sedan(const Paint& p)
{
    BlobList b;
    LowerBody(b, p, -52, 52, 8, 26);
    Cabin(b, p, -30, -20, 12, 26, 25, 42, 2);
    Wheel(b, p, -32, 10), Wheel(b, p, 33, 10);
    return b;
}

BlobList Minibus(const Paint& p)
{
    BlobList b;
    LowerBody(b, p, -56, 56, 8, 30);
    b.Box({-2, 42 - p.sag}, {52, 14}, 7, p.body);
    for (int i = 0; i < 5; ++i) b.Box({-42.0f + i * 17, 44 - p.sag}, {6.5f, 7}, 1.5f, p.glass, 0, Rim::none);
    b.Quad({40, 32 - p.sag}, {53, 32 - p.sag}, {50, 54 - p.sag}, {40, 54 - p.sag}, p.glass, Rim::none);
    b.Capsule({-52, 31 - p.sag}, {52, 31 - p.sag}, 1.2f, p.dark, Rim::none);
    Wheel(b, p, -36, 10.5f), Wheel(b, p, 37, 10.5f);
    return b;
}

BlobList Wagon(const Paint& p)
{
    BlobList b;
    LowerBody(b, p, -54, 52, 8, 27);
    Cabin(b, p, -50, -48, 14, 28, 26, 44, 3);
    b.Box({-18, 47 - p.sag}, {26, 1.6f}, 0.8f, kTrim, 0, Rim::own);   // roof rails
    Wheel(b, p, -34, 10.5f), Wheel(b, p, 33, 10.5f);
    return b;
}

BlobList SportsCar(const Paint& p)
{
    BlobList b;
    LowerBody(b, p, -54, 54, 7, 20);
    b.Quad({-40, 19 - p.sag}, {54, 14 - p.sag}, {54, 20 - p.sag}, {-40, 22 - p.sag}, p.body);   // low wedge nose
    Cabin(b, p, -30, -14, 8, 28, 19, 33, 1);
    b.Box({-50, 24 - p.sag}, {5, 1.6f}, 0.8f, p.dark);   // spoiler
    b.Capsule({-50, 19 - p.sag}, {-48, 24 - p.sag}, 1.2f, p.dark);
    Wheel(b, p, -33, 9.5f), Wheel(b, p, 34, 9.5f);
    return b;
}

BlobList Pickup(const Paint& p)
{
    BlobList b;
    LowerBody(b, p, -54, 54, 9, 28);
    Cabin(b, p, 2, 6, 26, 34, 27, 46, 1);
    b.Box({-27, 30 - p.sag}, {26, 3}, 1.5f, p.dark);   // bed rail
    b.Box({-27, 25 - p.sag}, {25, 3}, 1, WithAlpha(kTrim, 0.6f), 0, Rim::none);
    if (!p.wreck)
        for (float x : {-44.0f, -30.0f}) b.Box({x, 36 - p.sag}, {5, 4}, 1, Rgba8{120, 96, 62, 255});   // cargo
    Wheel(b, p, -34, 11.5f), Wheel(b, p, 34, 11.5f);
    return b;
}

BlobList BoxVan(const Paint& p)
{
    BlobList b;
    LowerBody(b, p, -56, 54, 8, 26);
    b.Box({-12, 44 - p.sag}, {44, 20}, 4, p.light);              // the cargo box
    b.Quad({32, 25 - p.sag}, {54, 25 - p.sag}, {50, 50 - p.sag}, {32, 52 - p.sag}, p.body);
    b.Quad({36, 34 - p.sag}, {50, 34 - p.sag}, {47.5f, 47 - p.sag}, {36, 48 - p.sag}, p.glass, Rim::none);
    b.Box({-12, 44 - p.sag}, {30, 6}, 1, WithAlpha(p.dark, 0.45f), 0, Rim::none);   // a faded logo band
    Wheel(b, p, -36, 10.5f), Wheel(b, p, 36, 10.5f);
    return b;
}

BlobList OffRoad(const Paint& p)
{
    BlobList b;
    LowerBody(b, p, -50, 52, 14, 34);
    Cabin(b, p, -46, -45, 20, 30, 33, 52, 2);
    b.Box({-14, 55 - p.sag}, {30, 2.2f}, 1, kTrim);   // roof rack
    for (float x : {-36.0f, -12.0f, 12.0f}) b.Capsule({x, 53 - p.sag}, {x, 57 - p.sag}, 1, kTrim, Rim::none);
    b.Box({55, 20 - p.sag}, {3.5f, 6}, 1.5f, kTrim);   // bull bar
    b.Circle({-53, 28 - p.sag}, 8, kTyre);            // spare wheel
    Wheel(b, p, -31, 14), Wheel(b, p, 32, 14);
    return b;
}

BlobList Apc(const Paint& p)
{
    BlobList b;
    const float s = p.sag;
    for (float x : {-40.0f, -14.0f, 14.0f, 40.0f}) Wheel(b, p, x, 11);
    b.Quad({-58, 16 - s}, {58, 16 - s}, {48, 44 - s}, {-56, 44 - s}, p.body);
    b.Quad({30, 44 - s}, {48, 44 - s}, {58, 26 - s}, {58, 16 - s}, p.dark, Rim::none);   // sloped glacis
    b.Box({-2, 30 - s}, {48, 1.2f}, 0.6f, p.dark, 0, Rim::none);
    for (float x : {-44.0f, -24.0f, -4.0f, 16.0f}) b.Circle({x, 37 - s}, 1.5f, p.dark, Rim::none);   // hatches' bolts
    b.Box({36, 38 - s}, {5, 2}, 0.8f, p.glass, 0, Rim::none);   // vision slit
    b.Box({-14, 50 - s}, {12, 6}, 3, p.body);                   // small turret
    b.Capsule({-4, 51 - s}, {22, 51 - s}, 1.8f, kTrim);
    return b;
}

BlobList Tank(const Paint& p)
{
    BlobList b;
    const float s = p.sag * 0.5f;
    // Tracks: a rounded belt with road wheels.
    b.Box({0, 11}, {56, 11}, 10.5f, kTyre);
    for (int i = 0; i < 6; ++i) b.Circle({-42.0f + i * 16.8f, 10}, 6.5f, Scale(kRimSteel, p.wreck ? 0.5f : 0.8f), Rim::own);
    b.Box({0, 24 - s}, {58, 5}, 2, p.dark);   // track guard
    b.Quad({-52, 28 - s}, {56, 28 - s}, {46, 38 - s}, {-48, 38 - s}, p.body);
    // Turret and gun.
    b.Quad({-30, 38 - s}, {20, 38 - s}, {14, 54 - s}, {-24, 54 - s}, p.body);
    b.Capsule({16, 46 - s}, {54, 47 - s}, 2.6f, p.dark);
    b.Capsule({50, 47 - s}, {56, 47 - s}, 3.6f, p.dark);
    b.Box({-10, 57 - s}, {6, 3}, 2, p.dark);   // hatch
    b.Capsule({-20, 56 - s}, {-26, 66 - s}, 0.8f, kTrim, Rim::none);   // antenna
    return b;
}

BlobList ModelBlobs(int model, const Paint& p)
{
    switch (model) {
    case 0: return Sedan(p);
    case 1: return Minibus(p);
    case 2: return Wagon(p);
    case 3: return SportsCar(p);
    case 4: return Pickup(p);
    case 5: return BoxVan(p);
    case 6: return OffRoad(p);
    case 7: return Apc(p);
    default: return Tank(p);
    }
}

// Dents, rust and soot scattered over the body band (y 12..40) by hash, so every model and
// condition keeps the same marks from run to run.
void Wear(BlobList& b, int model, Condition c)
{
    if (c == Condition::good) return;
    const auto seed = static_cast<std::uint32_t>(1200 + model * 17 + (c == Condition::wrecked ? 5 : 0));
    const int marks = c == Condition::wrecked ? 9 : 5;
    for (int i = 0; i < marks; ++i) {
        const P at{HashRange(i, 1, seed, -46, 46), HashRange(i, 2, seed, 12, 36)};
        const float r = HashRange(i, 3, seed, 2.5f, 6);
        if (c == Condition::wrecked && i % 2 == 0) b.Ellipse(at, r * 1.6f, r, WithAlpha(kSoot, 0.6f), 20, Rim::none);
        else if (i % 3 == 0) b.Ellipse(at, r, r * 0.7f, WithAlpha(Rgba8{0, 0, 0, 255}, 0.25f), 10, Rim::none);   // dent
        else b.Ellipse(at, r, r * 0.8f, WithAlpha(kRust, 0.7f), -15, Rim::none);
    }
    if (c == Condition::damaged) {
        // A cracked window.
        const P at{HashRange(9, 1, seed, -20, 10), 34};
        for (int k = 0; k < 3; ++k) b.Capsule(at, at + FromAngle(40.0f + k * 110, 5), 0.5f, Rgba8{220, 224, 220, 255}, Rim::none);
    }
}

// The shadow on the ground under the car.
void Shadow(BlobList& b, int model)
{
    const float half = model == 1 || model == 7 || model == 8 ? 60.0f : 54.0f;
    b.Ellipse({0, 1}, half, 5, kShadow, 0, Rim::none);
}
}

Image VehicleArt::Car(int carId, Condition condition)
{
    const int model = ((carId % kModels) + kModels) % kModels;
    const Paint p = PaintFor(model, condition);
    const Box canvas{{-kWidth * kPivot.x, -kHeight * kPivot.y}, {kWidth * (1 - kPivot.x), kHeight * (1 - kPivot.y)}};
    BlobList car;
    car.Append(ModelBlobs(model, p));
    BlobList wear;
    Wear(wear, model, condition);
    Vec2 pivot;
    Image img = PaintAroundPivot(car.blobs, canvas, pivot);
    // Wear only lands on the car itself, never on the air around it.
    const Image marks = PaintAroundPivot(wear.blobs, canvas, pivot);
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) {
            const Rgba8 m = marks.At(x, y), under = img.At(x, y);
            if (m.a > 0 && under.a > 0) img.Blend(x, y, WithAlpha(m, under.a / 255.0f));
        }
    BlobList shadow;
    Shadow(shadow, model);
    Image out = PaintAroundPivot(shadow.blobs, canvas, pivot);
    BlendInto(out, img, 0, 0);
    return out;
}

VehicleSprites VehicleArt::RegisterAll(SpriteAtlas& atlas)
{
    VehicleSprites s;
    for (int id = 0; id < kModels; ++id) {
        const std::string name = "car_" + std::to_string(id);
        s.good[id] = FindOrAdd(atlas, name + "_good", [id] { return Car(id, Condition::good); }, 128);
        s.damaged[id] = FindOrAdd(atlas, name + "_damaged", [id] { return Car(id, Condition::damaged); }, 128);
        s.wrecked[id] = FindOrAdd(atlas, name + "_wrecked", [id] { return Car(id, Condition::wrecked); }, 128);
    }
    return s;
}
