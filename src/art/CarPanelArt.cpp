// CarPanelArt
//   Paint        one icon: a rim pass under the silhouette, then the colours
//   RegisterAll  the eight icons into an atlas
//   WireInto     the controller's fuel icons and upgrade marks
#include "art/CarPanelArt.h"

#include "platform/ArtPaint.h"
#include "platform/SpriteAtlas.h"
#include "startup/GameManager.h"

#include <algorithm>
#include <numbers>

namespace {

using ArtPaint::Capsule;
using ArtPaint::Circle;
using ArtPaint::ConvexPolygon;
using ArtPaint::FillPixels;
using ArtPaint::Hex;
using ArtPaint::P;
using ArtPaint::RoundBox;

constexpr float kPixelsPerUnit = 100.0f;
constexpr float kRim = 1.8f;

// The map's palette: rust red, khaki, steel, olive, a pale highlight.
constexpr Rgba8 kCanRed = Hex(0xB23A2A);
constexpr Rgba8 kCanDark = Hex(0x7C241A);
constexpr Rgba8 kSteel = Hex(0x9AA0A0);
constexpr Rgba8 kSteelDark = Hex(0x5E6464);
constexpr Rgba8 kOlive = Hex(0x6E7A3A);
constexpr Rgba8 kOliveLight = Hex(0x97A55A);
constexpr Rgba8 kKhaki = Hex(0xC8B67A);
constexpr Rgba8 kPale = Hex(0xEDE8D8);
constexpr Rgba8 kWood = Hex(0x8A5A32);
constexpr Rgba8 kGreen = Hex(0x7FCF6A);

template <typename Sdf> void Rimmed(Image& img, Rgba8 color, Sdf sdf)
{
    FillPixels(img, ArtPaint::kRim, [&](P p) { return sdf(p) - kRim; });
    FillPixels(img, color, sdf);
}

void PaintJerryCan(Image& img)
{
    auto body = [](P p) { return RoundBox(p, {25.0f, 27.0f}, {13.0f, 16.0f}, 3.0f); };
    auto spout = [](P p) { return Capsule(p, {13.0f, 9.0f}, {8.0f, 4.0f}, 2.6f); };
    auto handle = [](P p) { return std::fabs(RoundBox(p, {28.0f, 9.0f}, {7.0f, 3.5f}, 2.0f)) - 1.5f; };
    Rimmed(img, kCanRed, [&](P p) { return std::min({body(p), spout(p), handle(p)}); });
    FillPixels(img, kSteel, spout);
    // The embossed cross of a fuel can and a pale glint down its edge.
    FillPixels(img, kCanDark, [](P p) {
        return std::min(Capsule(p, {17.0f, 18.0f}, {33.0f, 36.0f}, 1.6f), Capsule(p, {33.0f, 18.0f}, {17.0f, 36.0f}, 1.6f));
    });
    FillPixels(img, Hex(0xD86A52), [](P p) { return Capsule(p, {14.5f, 16.0f}, {14.5f, 38.0f}, 1.2f); });
}

void PaintBattery(Image& img)
{
    auto body = [](P p) { return RoundBox(p, {24.0f, 27.0f}, {17.0f, 12.0f}, 2.5f); };
    Rimmed(img, Hex(0x3A3E3A), [&](P p) {
        return std::min({body(p), RoundBox(p, {14.0f, 13.0f}, {3.5f, 2.5f}, 0.8f), RoundBox(p, {34.0f, 13.0f}, {3.5f, 2.5f}, 0.8f)});
    });
    FillPixels(img, kGreen, [](P p) { return RoundBox(p, {24.0f, 20.0f}, {15.0f, 3.0f}, 1.0f); });
    // A lightning bolt across the front.
    const P bolt1[] = {{27.0f, 24.0f}, {19.0f, 31.0f}, {24.0f, 31.0f}};
    const P bolt2[] = {{24.0f, 30.0f}, {29.0f, 30.0f}, {21.0f, 37.0f}};
    FillPixels(img, kKhaki, [&](P p) { return std::min(ConvexPolygon(p, bolt1), ConvexPolygon(p, bolt2)); });
}

void PaintArmourPlates(Image& img)
{
    // Three overlapping riveted plates.
    const P centres[] = {{17.0f, 18.0f}, {31.0f, 22.0f}, {22.0f, 32.0f}};
    for (int i = 0; i < 3; ++i) {
        const P c = centres[i];
        Rimmed(img, i == 1 ? kSteel : kSteelDark, [c, i](P p) { return RoundBox(p, c, {10.0f, 8.0f}, 1.5f, -8.0f + 9.0f * i); });
        for (const P rivet : {P{-6.0f, -4.5f}, P{6.0f, -4.5f}, P{-6.0f, 4.5f}, P{6.0f, 4.5f}})
            FillPixels(img, kPale, [c, rivet](P p) { return Circle(p, c + rivet, 1.3f); });
    }
}

void PaintSpikedBumper(Image& img)
{
    auto bar = [](P p) { return RoundBox(p, {24.0f, 30.0f}, {19.0f, 5.0f}, 2.0f); };
    auto spikes = [](P p) {
        float d = 1e9f;
        for (int i = 0; i < 5; ++i) {
            const float x = 10.0f + 7.0f * i;
            const P spike[] = {{x - 3.0f, 26.0f}, {x + 3.0f, 26.0f}, {x, 11.0f}};
            d = std::min(d, ConvexPolygon(p, spike));
        }
        return d;
    };
    Rimmed(img, kSteelDark, [&](P p) { return std::min(bar(p), spikes(p)); });
    FillPixels(img, kSteel, spikes);
    FillPixels(img, kOlive, bar);
    FillPixels(img, kOliveLight, [](P p) { return RoundBox(p, {24.0f, 27.5f}, {17.0f, 1.2f}, 0.6f); });
}

void PaintExtraFuelTank(Image& img)
{
    // A drum on its side with a plus: more room in the tank.
    auto drum = [](P p) { return RoundBox(p, {22.0f, 28.0f}, {15.0f, 11.0f}, 5.0f); };
    Rimmed(img, kOlive, drum);
    FillPixels(img, kOliveLight, [](P p) { return RoundBox(p, {22.0f, 22.0f}, {13.0f, 1.5f}, 0.7f); });
    FillPixels(img, Hex(0x4E5828), [](P p) { return RoundBox(p, {22.0f, 33.0f}, {13.0f, 1.5f}, 0.7f); });
    Rimmed(img, kKhaki, [](P p) {
        return std::min(RoundBox(p, {37.0f, 12.0f}, {7.0f, 2.3f}, 1.0f), RoundBox(p, {37.0f, 12.0f}, {2.3f, 7.0f}, 1.0f));
    });
}

void PaintRepair(Image& img)
{
    // A wrench lying corner to corner: open jaw top right, round end bottom left.
    auto wrench = [](P p) {
        const float shaft = Capsule(p, {13.0f, 35.0f}, {31.0f, 17.0f}, 3.6f);
        const float head = Circle(p, {34.0f, 14.0f}, 8.0f);
        const float jaw = RoundBox(p, {38.0f, 10.0f}, {3.2f, 6.5f}, 1.0f, 45.0f);
        const float ring = Circle(p, {12.0f, 36.0f}, 6.5f);
        return std::min({shaft, std::max(head, -jaw), ring});
    };
    Rimmed(img, kSteel, wrench);
    FillPixels(img, ArtPaint::kRim, [](P p) { return Circle(p, {12.0f, 36.0f}, 2.4f); });
    FillPixels(img, kPale, [](P p) { return Capsule(p, {16.0f, 30.5f}, {28.0f, 18.5f}, 1.0f); });
}

void PaintScrap(Image& img)
{
    // A hammer over a bent sheet.
    Rimmed(img, kSteelDark, [](P p) {
        const P sheet[] = {{6.0f, 40.0f}, {22.0f, 33.0f}, {42.0f, 38.0f}, {40.0f, 43.0f}, {8.0f, 44.0f}};
        return ConvexPolygon(p, sheet);
    });
    Rimmed(img, kWood, [](P p) { return Capsule(p, {15.0f, 31.0f}, {31.0f, 15.0f}, 2.6f); });
    Rimmed(img, kSteel, [](P p) { return RoundBox(p, {33.0f, 13.0f}, {10.0f, 4.5f}, 1.2f, 45.0f); });
}

void PaintFitted(Image& img)
{
    Rimmed(img, kGreen, [](P p) {
        return std::min(Capsule(p, {10.0f, 25.0f}, {20.0f, 35.0f}, 3.6f), Capsule(p, {20.0f, 35.0f}, {38.0f, 13.0f}, 3.6f));
    });
}

constexpr const char* kNames[CarPanelArt::kIcons] = {"carFuelCan",       "carFuelBattery", "carUpgradePlates",
                                                     "carUpgradeBumper", "carUpgradeTank", "garageRepair",
                                                     "garageScrap",      "garageFitted"};

}  // namespace

Image CarPanelArt::Paint(Icon icon)
{
    Image img(kSize, kSize);
    switch (icon) {
    case Icon::jerryCan: PaintJerryCan(img); break;
    case Icon::battery: PaintBattery(img); break;
    case Icon::armourPlates: PaintArmourPlates(img); break;
    case Icon::spikedBumper: PaintSpikedBumper(img); break;
    case Icon::extraFuelTank: PaintExtraFuelTank(img); break;
    case Icon::repair: PaintRepair(img); break;
    case Icon::scrap: PaintScrap(img); break;
    case Icon::fitted: PaintFitted(img); break;
    }
    return img;
}

CarPanelSprites CarPanelArt::RegisterAll(SpriteAtlas& atlas)
{
    auto add = [&atlas](Icon icon) {
        return ArtPaint::FindOrAdd(atlas, kNames[static_cast<int>(icon)], [icon] { return Paint(icon); }, kPixelsPerUnit);
    };
    CarPanelSprites s;
    s.fuel = {add(Icon::jerryCan), add(Icon::battery)};
    s.upgrades = {add(Icon::armourPlates), add(Icon::spikedBumper), add(Icon::extraFuelTank)};
    s.repair = add(Icon::repair);
    s.scrap = add(Icon::scrap);
    s.fitted = add(Icon::fitted);
    return s;
}

void CarPanelArt::WireInto(GameManager& manager, SpriteAtlas& atlas)
{
    const CarPanelSprites s = RegisterAll(atlas);
    manager.fuelTypeSprites.assign(s.fuel.begin(), s.fuel.end());
    manager.garageUpgradeMarkSprites.assign(s.upgrades.begin(), s.upgrades.end());
    manager.garageButtonSprites = {s.repair, s.scrap, s.fitted};
}
