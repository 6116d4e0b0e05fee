// CampArt
//   TentsBlobs, HousesBlobs        the camp's base: tents round a fire, later wood houses
//   Ring                           points of an elliptic ring round the camp, back or front half
//   WoodWall, SpikedWall, WireFence   the three rings, standing or (wood) broken
//   WatchTower, WaterTower, SolarPanel, CommTower
//   DefenseIcon, RegisterAll
//
// Pixels, Y up, the origin on the cell centre, as the site tiles (LocationArt). The rings
// are ellipses round the centre: the wood wall innermost, then the wire fence, the spiked
// wall outermost. A ring's back half (y above its centre) is drawn behind the houses and
// its front half in front, so a piece is painted back to front within itself.
#include "art/CampArt.h"

#include "art/LocationArt.h"
#include "platform/ArtPaint.h"
#include "platform/BlobList.h"
#include "platform/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
using namespace ArtPaint;
using Rim = ArtPaint::Rim;
using Piece = CampArt::Piece;

constexpr Rgba8 kWood{118, 86, 56, 255};
constexpr Rgba8 kPlank{138, 102, 64, 255};
constexpr Rgba8 kCanvas{150, 140, 108, 255};
constexpr Rgba8 kCanvasGreen{112, 122, 86, 255};
constexpr Rgba8 kMetal{120, 124, 126, 255};
constexpr Rgba8 kRust{130, 80, 50, 255};
constexpr Rgba8 kDark{46, 42, 34, 255};
constexpr Rgba8 kWindow{44, 48, 52, 255};
constexpr Rgba8 kRoof{96, 70, 50, 255};
constexpr Rgba8 kPanel{52, 70, 104, 255};
constexpr Rgba8 kStone{120, 116, 108, 255};

constexpr float kDegrees = 3.14159265f / 180.0f;

struct Ring {
    float rx, ry, cy;   // radii and centre height
};
// Both radii grow from ring to ring while the centre is shared, so the ellipses nest without
// touching. The wood ring reaches from y 28 down to -32.
constexpr Ring kWoodRing{40, 30, -2};
constexpr Ring kWireRing{48, 37, -2};
constexpr Ring kSpikedRing{55, 44, -2};

// `count` points along the ring's back half (angles 0-180) or front half (180-360),
// ordered back to front (highest first).
std::vector<P> RingPoints(const Ring& r, bool back, int count)
{
    std::vector<P> points;
    for (int i = 0; i < count; ++i) {
        // The half step keeps points off the ends of the arc, so the back and front halves never
        // place a post on the same spot. With 16 points the first angle is about 5.6 degrees and
        // the last about 174.4.
        const float t = (i + 0.5f) / count;
        const float a = (back ? t * 180.0f : 180.0f + t * 180.0f) * kDegrees;
        points.push_back({r.rx * std::cos(a), r.cy + r.ry * std::sin(a)});
    }
    // Later blobs cover earlier ones, so the highest point, which is furthest back, must come
    // first. Left and right points mirror each other in height, so neighbours in the result may
    // lie on opposite sides of the ring.
    std::stable_sort(points.begin(), points.end(), [](P a, P b) { return a.y > b.y; });
    return points;
}

// Positions are relative to the cell centre with y up. Each dark doorway follows its tent and has
// no rim, so it reads as an opening in the canvas.
BlobList TentsBlobs()
{
    BlobList b;
    b.Capsule({-30, 18}, {-30, 50}, 1, kWood);   // flag pole
    b.Triangle({-30, 50}, {-30, 41}, {-17, 45.5f}, Rgba8{150, 70, 56, 255});
    b.Triangle({-28, 10}, {2, 10}, {-13, 32}, kCanvas);
    b.Triangle({-17, 10}, {-9, 10}, {-13, 22}, kDark, Rim::none);
    b.Triangle({6, 14}, {34, 14}, {20, 34}, kCanvasGreen);
    b.Triangle({16, 14}, {24, 14}, {20, 25}, kDark, Rim::none);
    b.Triangle({-34, -14}, {-8, -14}, {-21, 6}, Rgba8{132, 118, 92, 255});
    // Seven steps of 51.4 degrees close the circle of stones round the fire. The flames come
    // afterwards, the small bright one last, so that they cover the stones behind them.
    for (int i = 0; i < 7; ++i) b.Circle(P{6, -10} + FromAngle(i * 51.4f, 7), 2.2f, kStone);
    b.Triangle({2, -10}, {10, -10}, {6, 4}, Rgba8{214, 120, 50, 255}, Rim::none);
    b.Triangle({4, -10}, {8, -10}, {6, -2}, Rgba8{236, 196, 90, 255}, Rim::none);
    b.Box({26, -14}, {7, 5}, 1, kWood);
    b.Box({29, -6}, {5, 4}, 1, Scale(kWood, 1.1f));
    return b;
}

// A small gable-roofed wooden house standing on `base`.
void WoodHouse(BlobList& b, float x0, float x1, float base, float height, Rgba8 wall)
{
    const float mid = (x0 + x1) * 0.5f;
    // The roof goes first and overhangs the wall by 3 on each side; the gable is painted over it
    // later. For the house at base 12 with height 18, the wall spans y 12 to 30, the roof 30 to
    // 43, and the gable ends at 38.
    b.Quad({x0 - 3, base + height}, {x1 + 3, base + height}, {x1 - 1, base + height + 13}, {x0 + 1, base + height + 13}, kRoof);
    b.Box({mid, base + height * 0.5f}, {(x1 - x0) * 0.5f, height * 0.5f}, 1, wall);
    // The limit keeps a board line from landing on the top edge of the wall: base 12 and height 18
    // give lines at 16, 20, 24 and 28.
    for (float y = base + 4; y < base + height - 1; y += 4)
        b.Capsule({x0 + 1, y}, {x1 - 1, y}, 0.4f, Scale(wall, 0.82f), Rim::none);   // boards
    b.Triangle({x0 + 2, base + height}, {x1 - 2, base + height}, {mid, base + height + 8}, Scale(wall, 0.9f), Rim::none);
    // The door and windows come after the boards so that they hide the lines behind them.
    b.Box({mid, base + 5}, {3, 5}, 0.6f, Scale(kWood, 0.7f), 0, Rim::none);
    // The windows sit 22 percent of the width in from each side. On a house 26 wide they clear the
    // door by nearly 2 units; below a width of about 19.3 they would run into it.
    b.Box({x0 + (x1 - x0) * 0.22f, base + height * 0.58f}, {2.4f, 2.4f}, 0.5f, kWindow, 0, Rim::none);
    b.Box({x1 - (x1 - x0) * 0.22f, base + height * 0.58f}, {2.4f, 2.4f}, 0.5f, kWindow, 0, Rim::none);
}

BlobList HousesBlobs()
{
    BlobList b;
    WoodHouse(b, -30, -4, 12, 18, kPlank);
    WoodHouse(b, 4, 32, 14, 16, Scale(kPlank, 0.9f));
    // This must follow its house, because it stands in front of the roof and rises one unit above
    // the ridge at y 43.
    b.Box({24, 40}, {2, 4}, 0.4f, Scale(kRoof, 0.7f));   // chimney
    // The front house comes after the two rear ones, in keeping with the back to front order.
    WoodHouse(b, -12, 14, -24, 16, Scale(kPlank, 1.08f));
    for (int i = 0; i < 6; ++i) b.Circle(P{30, 0} + FromAngle(i * 60.0f, 5), 1.8f, kStone);
    b.Triangle({27, 0}, {33, 0}, {30, 10}, Rgba8{214, 120, 50, 255}, Rim::none);
    b.Box({-30, -4}, {6, 4}, 1, kWood);
    return b;
}

BlobList WoodWall(bool back, bool broken)
{
    BlobList b;
    const std::vector<P> posts = RingPoints(kWoodRing, back, back ? 16 : 18);
    for (std::size_t i = 0; i < posts.size(); ++i) {
        const P at = posts[i];
        // Separate seeds make the two halves break in different patterns. Being constants, they
        // leave the same posts missing in every run.
        const auto seed = static_cast<std::uint32_t>(back ? 71 : 73);
        if (broken) {
            const std::uint32_t h = Hash(static_cast<int>(i), 1, seed) % 3;
            if (h == 0) continue;   // a gap
            // What stands is short and leaning; splinters at its foot.
            const float lean = HashRange(static_cast<int>(i), 2, seed, -30, 30);
            // The stumps are 3 to 7 tall against 12 for the body of a standing plank. The second
            // hash argument keeps gap, lean and height independent of each other.
            const float height = HashRange(static_cast<int>(i), 3, seed, 3, 7);
            b.Box(at + P{0, height * 0.5f}, {2.2f, height * 0.5f}, 0.6f, Scale(kPlank, 0.8f), lean);
            b.Capsule(at + P{-3, -1}, at + P{3, 0}, 0.8f, Scale(kWood, 0.7f), Rim::none);
            continue;
        }
        // The box is centred 6 above the post's foot with a half height of 6, so it stands on the
        // ring and ends at 12, where the pointed tip begins. Odd and even list positions differ
        // slightly in brightness, so that single planks can be told apart.
        b.Box(at + P{0, 6}, {2.4f, 6}, 0.8f, Scale(kPlank, 0.92f + 0.08f * static_cast<float>(i % 2)));
        b.Triangle(at + P{-2.4f, 12}, at + P{2.4f, 12}, at + P{0, 14.5f}, kPlank, Rim::none);
    }
    // Rails belong to the intact wall only, as a broken one has gaps and leaning stumps. Two
    // consecutive posts in the height order can be far apart, and the distance test in x stops a
    // rail from running across the camp.
    if (!broken && posts.size() > 1) {
        // Two rails along the planks.
        for (float h : {4.0f, 9.0f})
            for (std::size_t i = 0; i + 1 < posts.size(); ++i)
                if (std::abs(posts[i].x - posts[i + 1].x) < 16)
                    b.Capsule(posts[i] + P{0, h}, posts[i + 1] + P{0, h}, 0.7f, Scale(kWood, 0.75f), Rim::none);
    }
    return b;
}

BlobList SpikedWall(bool back)
{
    BlobList b;
    for (P at : RingPoints(kSpikedRing, back, back ? 14 : 16)) {
        // Each stake leans outward to the side and always points up.
        const float side = at.x / kSpikedRing.rx;
        // side runs from -1 to 1 with the position on the ring, so a stake near the middle stands
        // upright and one at the far right leans almost 6 units outward over a rise of 11. The
        // second, shorter stake starts 2 to the right and is lighter, so the pair stays readable.
        b.Taper(at, at + P{side * 6.0f, 11.0f}, 2.0f, 0.4f, kWood);
        b.Taper(at + P{2, 0}, at + P{2.0f + side * 5.0f, 8.5f}, 1.6f, 0.3f, Scale(kWood, 1.12f));
    }
    return b;
}

BlobList WireFence(bool back)
{
    BlobList b;
    const std::vector<P> posts = RingPoints(kWireRing, back, back ? 8 : 9);
    for (std::size_t i = 0; i < posts.size(); ++i) b.Capsule(posts[i], posts[i] + P{0, 13}, 1.1f, kMetal);
    // Wires between neighbouring posts along the ring (the list is sorted by height, so
    // pair each post with its nearest along the ring).
    std::vector<P> along = posts;
    // Within one half of the ellipse x changes steadily with the angle, so sorting by x restores
    // the order along the ring. This would not hold for a full ring, where two posts can share an
    // x.
    std::sort(along.begin(), along.end(), [](P a, P c) { return a.x < c.x; });
    // Writing i + 1 < size instead of i < size - 1 keeps an empty list from wrapping the unsigned
    // count. The wires end at the outermost posts, so the front and back pictures are not joined.
    for (std::size_t i = 0; i + 1 < along.size(); ++i)
        for (float h : {4.0f, 8.5f, 12.5f})
            b.Capsule(along[i] + P{0, h}, along[i + 1] + P{0, h}, 0.35f, Scale(kMetal, 0.8f), Rim::none);
    return b;
}

BlobList WatchTowerBlobs()
{
    BlobList b;
    // Everything below is an offset from this point, so the tower moves as a whole when it
    // changes.
    const P foot{-12, 32};
    b.Capsule(foot + P{-7, 0}, foot + P{-5, 44}, 1.4f, kWood);
    b.Capsule(foot + P{7, 0}, foot + P{5, 44}, 1.4f, kWood);
    // The braces stack in steps of 10 from y 4, and the last one ends at 44, level with the top of
    // the legs.
    for (int i = 0; i < 4; ++i) {
        const float y = 4.0f + i * 10;
        b.Capsule(foot + P{-6.6f, y}, foot + P{6.2f, y + 10}, 0.7f, Scale(kWood, 0.85f), Rim::none);
    }
    b.Box(foot + P{0, 47}, {9, 4}, 0.6f, kPlank);                 // platform and rail
    // The heights follow on from each other: the platform fills 43 to 51, the short posts 51 to 54
    // and the roof 54 to 62. A change to one part has to be carried to those above it.
    b.Quad(foot + P{-11, 54}, foot + P{11, 54}, foot + P{6, 62}, foot + P{-6, 62}, kRoof);
    b.Capsule(foot + P{-8, 51}, foot + P{-8, 54}, 0.7f, kWood);
    b.Capsule(foot + P{8, 51}, foot + P{8, 54}, 0.7f, kWood);
    return b;
}

BlobList WaterTowerBlobs()
{
    BlobList b;
    const P foot{36, 16};
    // The legs lean inward from 7 to 4.9 and end at 30, one unit above the bottom of the tank at
    // 29. The tank is painted later and hides the joint.
    for (float x : {-7.0f, 7.0f}) b.Capsule(foot + P{x, 0}, foot + P{x * 0.7f, 30}, 1.3f, kRust);
    b.Capsule(foot + P{-6, 8}, foot + P{5, 20}, 0.6f, Scale(kRust, 0.8f), Rim::none);
    b.Capsule(foot + P{6, 8}, foot + P{-5, 20}, 0.6f, Scale(kRust, 0.8f), Rim::none);
    b.Box(foot + P{0, 38}, {10, 9}, 2, Rgba8{110, 120, 124, 255});   // the tank
    b.Ellipse(foot + P{0, 47}, 10, 3, Rgba8{130, 140, 142, 255});
    for (float y : {33.0f, 40.0f}) b.Capsule(foot + P{-10, y}, foot + P{10, y}, 0.5f, Scale(kMetal, 0.7f), Rim::none);
    return b;
}

BlobList SolarPanelBlobs()
{
    BlobList b;
    const P at{26, -12};
    b.Capsule(at + P{-8, -4}, at + P{-8, 3}, 1, kMetal);
    b.Capsule(at + P{8, -4}, at + P{8, 7}, 1, kMetal);
    // The legs come before the panel so that it covers their upper ends. The grid lines below
    // repeat these corner values and must change with them.
    b.Quad(at + P{-14, 0}, at + P{14, 4}, at + P{12, 14}, at + P{-15, 10}, kPanel);
    for (int i = 1; i < 4; ++i) {
        const float t = i / 4.0f;
        // Each divider joins the points at the same fraction t of the lower and upper edges, which
        // keeps it in line with the slanted panel. At t = 0.5 it runs from (0, 2) to (-1.5, 12).
        b.Capsule(at + P{-14 + 28 * t, 0 + 4 * t}, at + P{-15 + 27 * t, 10 + 4 * t}, 0.35f, Rgba8{140, 160, 190, 255}, Rim::none);
    }
    // The ends are the midpoints of the left and right edges of the panel.
    b.Capsule(at + P{-14.5f, 5}, at + P{13, 9}, 0.35f, Rgba8{140, 160, 190, 255}, Rim::none);
    return b;
}

BlobList CommTowerBlobs()
{
    BlobList b;
    const P foot{-34, -12};
    // A lattice mast with guy lines and a dish.
    b.Capsule(foot + P{-20, -6}, foot + P{0, 56}, 0.4f, Scale(kMetal, 0.7f), Rim::none);
    // The guy lines meet the mast at height 56 and are listed first, so the mast covers the point
    // where they join.
    b.Capsule(foot + P{18, -4}, foot + P{0, 56}, 0.4f, Scale(kMetal, 0.7f), Rim::none);
    b.Capsule(foot + P{-3, 0}, foot + P{-1, 76}, 1.0f, kRust);
    b.Capsule(foot + P{3, 0}, foot + P{1, 76}, 1.0f, kRust);
    // Seven braces start at 2 to 65 and rise 10 each, so the last ends at 75, just below the mast
    // top at 76.
    for (int i = 0; i < 7; ++i) {
        const float y = 2.0f + i * 10.5f;
        b.Capsule(foot + P{-3, y}, foot + P{3, y + 10}, 0.5f, Scale(kRust, 0.8f), Rim::none);
    }
    b.Ellipse(foot + P{6, 50}, 4, 6, Rgba8{200, 198, 190, 255}, -20);
    b.Capsule(foot + P{0, 76}, foot + P{0, 84}, 0.6f, kMetal);
    b.Circle(foot + P{0, 85}, 1.6f, Rgba8{220, 60, 50, 255});
    return b;
}

BlobList PieceBlobs(Piece piece)
{
    // There is no default case, so a compiler with switch warnings on can point out a new Piece
    // without a branch. A value outside the enum falls through to an empty list.
    switch (piece) {
    case Piece::tents: return TentsBlobs();
    case Piece::houses: return HousesBlobs();
    case Piece::woodWallFront: return WoodWall(false, false);
    case Piece::woodWallBack: return WoodWall(true, false);
    case Piece::woodWallFrontBroken: return WoodWall(false, true);
    case Piece::woodWallBackBroken: return WoodWall(true, true);
    case Piece::spikedWallFront: return SpikedWall(false);
    case Piece::spikedWallBack: return SpikedWall(true);
    case Piece::wireFenceFront: return WireFence(false);
    case Piece::wireFenceBack: return WireFence(true);
    case Piece::watchTower: return WatchTowerBlobs();
    case Piece::waterTower: return WaterTowerBlobs();
    case Piece::solarPanel: return SolarPanelBlobs();
    case Piece::commTower: return CommTowerBlobs();
    }
    return {};
}

struct NamedPiece {
    Piece piece;
    const char* name;
};
// Rows may stand in any order, since RegisterAll stores each id by the enum value and not by the
// row number.
constexpr NamedPiece kNamedPieces[] = {
    {Piece::tents, "camp_tents"},
    {Piece::houses, "camp_houses"},
    {Piece::woodWallFront, "camp_woodWall_front_0"},
    {Piece::woodWallFrontBroken, "camp_woodWall_front_1"},
    {Piece::woodWallBack, "camp_woodWall_back_0"},
    {Piece::woodWallBackBroken, "camp_woodWall_back_1"},
    {Piece::spikedWallFront, "camp_spikedWall_front"},
    {Piece::spikedWallBack, "camp_spikedWall_back"},
    {Piece::wireFenceFront, "camp_wireFence_front"},
    {Piece::wireFenceBack, "camp_wireFence_back"},
    {Piece::watchTower, "camp_watchTower"},
    {Piece::waterTower, "camp_waterTower"},
    {Piece::solarPanel, "camp_solarPanel"},
    {Piece::commTower, "camp_commTower"},
};
// This checks only the number of rows. Listing one piece twice in place of another would still
// compile and leave the other without a registered id.
static_assert(std::size(kNamedPieces) == CampArt::kPieces);

}  // namespace

Image CampArt::PieceImage(Piece piece)
{
    const BlobList b = PieceBlobs(piece);
    Vec2 pivot;
    const float w = LocationArt::kWidth, h = LocationArt::kHeight;
    // The box depends on the tile alone and not on the blobs, so a small piece gets the same
    // canvas as a large one and they line up when stacked. It is exactly w by h, with the pivot at
    // (0, 0); a pivot x of 0.5 would give -w/2 to w/2.
    return PaintAroundPivot(b.blobs, Box{{-w * LocationArt::kPivot.x, -h * LocationArt::kPivot.y},
                                         {w * (1 - LocationArt::kPivot.x), h * (1 - LocationArt::kPivot.y)}}, pivot);
}

Image CampArt::DefenseIcon()
{
    constexpr Rgba8 face{210, 196, 150, 255}, band{120, 60, 44, 255};
    BlobList b;
    // A shield: a rounded top and a point below, with a cross band.
    b.Quad({-14, 12}, {14, 12}, {11, -6}, {-11, -6}, face);
    b.Triangle({-11, -6}, {11, -6}, {0, -18}, face);
    b.Box({0, 14}, {14, 4}, 3, face);
    b.Box({0, 3}, {3, 13}, 0.5f, band, 0, Rim::none);
    b.Box({0, 6}, {11, 2.6f}, 0.5f, band, 0, Rim::none);
    Image img(kIconSize, kIconSize);
    Frame f;
    // The shield is laid out round (0, 0), which this puts at the icon's centre (24, 24). It
    // reaches 18 up and down and 14 to each side, leaving 6 and 10 pixels free before any rim.
    f.origin = {kIconSize * 0.5f, kIconSize * 0.5f};
    f.yUp = true;
    PaintBlobs(img, f, b.blobs, 2.0f);
    return img;
}

CampSprites CampArt::RegisterAll(SpriteAtlas& atlas, float pixelsPerUnit, float iconUnits)
{
    std::array<SpriteId, kPieces> ids{};
    // The lambda's reference points into the constant table, so it does not depend on a loop copy.
    for (const NamedPiece& n : kNamedPieces)
        ids[static_cast<int>(n.piece)] = FindOrAdd(atlas, n.name, [&n] { return PieceImage(n.piece); }, pixelsPerUnit);
    auto id = [&ids](Piece p) { return ids[static_cast<int>(p)]; };
    CampSprites s;
    s.tents = id(Piece::tents);
    s.houses = id(Piece::houses);
    s.woodWallFront = {id(Piece::woodWallFront), id(Piece::woodWallFrontBroken)};
    s.woodWallBack = {id(Piece::woodWallBack), id(Piece::woodWallBackBroken)};
    s.spikedWallFront = id(Piece::spikedWallFront);
    s.spikedWallBack = id(Piece::spikedWallBack);
    s.wireFenceFront = id(Piece::wireFenceFront);
    s.wireFenceBack = id(Piece::wireFenceBack);
    s.watchTower = id(Piece::watchTower);
    s.waterTower = id(Piece::waterTower);
    s.solarPanel = id(Piece::solarPanel);
    s.commTower = id(Piece::commTower);
    // Dividing by the wanted size gives the icon its own density: 0.5 units yields 96 pixels per
    // unit, so 48 pixels span 0.5. iconUnits must not be zero.
    s.defenseIcon = FindOrAdd(atlas, "camp_defenseIcon", DefenseIcon, kIconSize / iconUnits);
    return s;
}
