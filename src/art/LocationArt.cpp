// LocationArt
//   Building        front wall with windows, roof above it; the workhorse of every site
//   City            hashed rows of blocks, some gutted, rubble at their feet
//   one painter per site kind, back rows first so nearer walls cover farther ones
//   Farm            furrowed fields by growth stage, a barn and a fence
//   Rocket, RocketScaffold, RocketFlame, Icon
//
// Pixels, Y up, the origin on the cell centre. The hex's flat sides are at x = +-64 and its
// corners at y = +-74; ground things stay inside it, walls rise above it.
#include "art/LocationArt.h"

#include "platform/ArtPaint.h"
#include "platform/BlobList.h"
#include "platform/SpriteAtlas.h"

#include <string>

namespace {
using namespace ArtPaint;
using Rim = ArtPaint::Rim;
using Site = LocationArt::Site;

// Shared palette. A colour changed here changes in each painter that uses it; lighter and darker
// shades are derived with Scale() at the point of use.
constexpr Rgba8 kWindow{44, 48, 52, 255};
constexpr Rgba8 kGlassy{96, 116, 124, 255};
constexpr Rgba8 kBoard{122, 92, 60, 255};
constexpr Rgba8 kConcrete{146, 142, 132, 255};
constexpr Rgba8 kAsphaltDark{62, 62, 60, 255};
constexpr Rgba8 kMetal{120, 124, 126, 255};
constexpr Rgba8 kRust{130, 80, 50, 255};
constexpr Rgba8 kOlive{92, 98, 64, 255};
constexpr Rgba8 kRubble{112, 106, 96, 255};
constexpr Rgba8 kRoofTile{128, 68, 52, 255};
constexpr Rgba8 kWood{118, 86, 56, 255};
constexpr Rgba8 kCanvas{150, 140, 108, 255};
constexpr Rgba8 kWarning{176, 146, 56, 255};
constexpr Rgba8 kSoil{104, 80, 56, 255};

// The default of zero columns and rows means a plain wall, which is what Building() draws when no
// Windows is passed.
struct Windows {
    int cols = 0, rows = 0;
    Rgba8 colour = kWindow;
    // The choice is made by hash, not by counting: with 4, about one window in four is boarded, at
    // irregular places, and two may be neighbours.
    int brokenEvery = 0;   // every n-th window boarded up (0: none)
};

// A block standing with its front wall on the line y = base, from x0 to x1, `height` tall,
// its roof `depth` deep seen above the wall.
void Building(BlobList& b, float x0, float x1, float base, float height, float depth, Rgba8 wall, Windows w = {},
              std::uint32_t seed = 0)
{
    // Blobs are painted in list order, later ones on top, so roof, wall, edge and windows must be
    // added in this sequence.
    const Rgba8 roof = Scale(wall, 1.16f);
    b.Box({(x0 + x1) * 0.5f, base + height + depth * 0.5f}, {(x1 - x0) * 0.5f, depth * 0.5f}, 1.5f, roof);
    b.Box({(x0 + x1) * 0.5f, base + height * 0.5f}, {(x1 - x0) * 0.5f, height * 0.5f}, 1.5f, wall);
    b.Capsule({x0 + 1, base + height - 1}, {x1 - 1, base + height - 1}, 0.9f, Scale(wall, 0.8f), Rim::none);   // roof edge
    // Leaves before the divisions below, so a count of zero never reaches them.
    if (w.cols <= 0 || w.rows <= 0) return;
    // Splits the wall into equal cells, keeping 4 units clear below the windows and 2 above. The
    // gas station shop, 38 wide and 24 tall with 3 x 1 windows, gets cells of about 12.7 x 18.
    // Height must stay above 6 or the cells turn negative.
    const float cw = (x1 - x0) / w.cols, rh = (height - 6) / w.rows;
    for (int r = 0; r < w.rows; ++r)
        for (int c = 0; c < w.cols; ++c) {
            const P at{x0 + cw * (c + 0.5f), base + 4 + rh * (r + 0.5f)};
            // Row-major window number. Hashing it with the seed boards up the same windows each
            // time the same building is painted.
            const int n = r * w.cols + c;
            // The test for a positive brokenEvery must come first, as it guards the modulo against
            // zero.
            const bool boarded = w.brokenEvery > 0 && Hash(n, 1, seed) % w.brokenEvery == 0;
            b.Box(at, {cw * 0.28f, rh * 0.3f}, 0.5f, boarded ? kBoard : w.colour, 0, Rim::none);
        }
}

// A gable-roofed house: wall, a roof slope seen from above and the gable's triangle.
void House(BlobList& b, float x0, float x1, float base, float height, Rgba8 wall, Rgba8 roof, bool chimney)
{
    // The roof slope rises 16 units above the wall and overhangs it by 3 on both sides; the gable,
    // added after it, rises only 9, so the slope shows behind its point.
    const float mid = (x0 + x1) * 0.5f;
    b.Quad({x0 - 3, base + height}, {x1 + 3, base + height}, {x1 - 2, base + height + 16}, {x0 + 2, base + height + 16}, roof);
    b.Box({mid, base + height * 0.5f}, {(x1 - x0) * 0.5f, height * 0.5f}, 1, wall);
    b.Triangle({x0 + 2, base + height}, {x1 - 2, base + height}, {mid, base + height + 9}, Scale(wall, 0.92f), Rim::none);
    b.Box({mid, base + 5}, {3, 5}, 0.6f, Scale(kWood, 0.8f), 0, Rim::none);   // door
    // Windows sit 22% of the width in from each side, which is 28% from the door's centre. They
    // clear the door while the house is wider than 20 units; the narrowest one here is 32.
    b.Box({x0 + (x1 - x0) * 0.22f, base + height * 0.55f}, {2.6f, 2.6f}, 0.5f, kWindow, 0, Rim::none);
    b.Box({x1 - (x1 - x0) * 0.22f, base + height * 0.55f}, {2.6f, 2.6f}, 0.5f, kWindow, 0, Rim::none);
    // Spans 9 to 19 units above the wall, so it starts on the slope and stands 3 clear of the
    // ridge.
    if (chimney) b.Box({x1 - 7, base + height + 14}, {2.5f, 5}, 0.5f, Scale(kRoofTile, 0.7f));
}

// Scatters stones up to 10 units sideways and 3 up or down from `at`. The second hash argument, 1
// to 6, gives position, size, shade and tilt separate draws, so they don't vary in step.
void Rubble(BlobList& b, P at, int count, std::uint32_t seed)
{
    for (int i = 0; i < count; ++i) {
        const P p = at + P{HashRange(i, 1, seed, -10, 10), HashRange(i, 2, seed, -3, 3)};
        b.Ellipse(p, HashRange(i, 3, seed, 1.5f, 3.5f), HashRange(i, 4, seed, 1, 2.2f), Scale(kRubble, HashRange(i, 5, seed, 0.8f, 1.1f)),
                  HashRange(i, 6, seed, 0, 180));
    }
}

// All measures scale with `size`, and the crown ends at about 1.18 times it: 18 gives a tree some
// 21 units tall. The crown starts below the trunk's upper end and hides it.
void Tree(BlobList& b, P foot, float size)
{
    b.Capsule(foot, foot + P{0, size * 0.5f}, size * 0.12f, Rgba8{84, 62, 44, 255});
    b.Circle(foot + P{0, size * 0.75f}, size * 0.42f, Rgba8{60, 80, 48, 255});
    b.Circle(foot + P{-size * 0.2f, size * 0.9f}, size * 0.28f, Rgba8{70, 92, 54, 255}, Rim::none);
}

void Fence(BlobList& b, float x0, float x1, float y, Rgba8 c)
{
    b.Capsule({x0, y + 5}, {x1, y + 5}, 0.8f, c);
    // Posts stand every 6 units from x0, and the extra 0.1 keeps rounding from dropping the last
    // one. A post lands on x1 only if the length is a multiple of 6: from 6 to 40 the last stands
    // at 36 and the rail runs on.
    for (float x = x0; x <= x1 + 0.1f; x += 6) b.Capsule({x, y}, {x, y + 7}, 0.9f, c);
}

// --- Sites ---
BlobList CityBlobs(int layout)
{
    constexpr Rgba8 walls[] = {{146, 140, 128, 255}, {120, 116, 108, 255}, {136, 120, 100, 255},
                               {110, 106, 104, 255}, {156, 146, 126, 255}, {128, 110, 96, 255}};
    // The seed is the layout's whole influence: layout 0 hashes from 4100, layout 1 from 4131.
    // Changing these numbers redraws every city.
    const auto seed = static_cast<std::uint32_t>(4100 + layout * 31);
    BlobList b;
    // Three rows, back to front; each row a run of blocks of hashed widths and heights.
    const float rowBase[] = {24, -4, -34};
    const float rowHalf[] = {40, 50, 44};
    for (int row = 0; row < 3; ++row) {
        float x = -rowHalf[row];
        int i = 0;
        // Stops once 10 units or less remain, so a block cut off at the row's end is still wider
        // than 10. In the back row a block starting at 25 can be 15 wide, but none starts at 30.
        while (x < rowHalf[row] - 10) {
            const float w = HashRange(i, row, seed, 16, 30);
            const float x1 = std::min(x + w, rowHalf[row]);
            // The height limit falls from 70 to 60 to 40 towards the viewer, so front blocks don't
            // bury the rows behind. Adding 10, 20, 30 or 40 to the row number keeps this row's
            // draws apart from one another.
            const float h = HashRange(i, row + 10, seed, 26, row == 0 ? 70 : row == 1 ? 60 : 40);
            const Rgba8 wall = walls[Hash(i, row + 20, seed) % 6];
            // About one window per 7 units of width and 11 of height, but at least two each way: a
            // 20 x 50 block gets 2 columns and 4 rows.
            Windows win{std::max(2, int((x1 - x) / 7)), std::max(2, int(h / 11)), kWindow, 4};
            // With widths of at least 16 and gaps of at least 1, a row holds six blocks at most.
            // The step of 7 per row therefore gives each block in the city its own window seed.
            Building(b, x, x1, rowBase[row], h, 8, wall, win, seed + row * 7 + i);
            if (Hash(i, row + 30, seed) % 3 == 0)
                b.Box({x + 5, rowBase[row] + h + 9}, {3, 2.5f}, 0.8f, kMetal);   // rooftop box
            x = x1 + HashRange(i, row + 40, seed, 1, 5);
            ++i;
        }
        // Added after its own row but before the next, so rubble lies in front of these walls and
        // behind the nearer ones.
        Rubble(b, {HashRange(row, 50, seed, -30, 30), rowBase[row] - 2}, 6, seed + row);
    }
    return b;
}

BlobList GasStationBlobs()
{
    BlobList b;
    Building(b, -50, -12, 16, 24, 7, Rgba8{166, 156, 136, 255}, {3, 1, kGlassy, 3}, 5);   // the shop
    b.Box({-31, 36}, {17, 3}, 1, Rgba8{150, 60, 48, 255}, 0, Rim::none);                 // shop sign band
    // Canopy on four pillars with two pumps under it.
    for (float x : {-4.0f, 40.0f}) b.Capsule({x, -30}, {x, 14}, 2.2f, kMetal);
    // The pumps reach down to y = -30, the line on which the pillars stand, so both seem to share
    // one floor.
    for (float x : {8.0f, 28.0f}) {
        b.Box({x, -22}, {5, 8}, 1.5f, Rgba8{172, 70, 56, 255});
        b.Box({x, -18}, {3, 2.5f}, 0.5f, Rgba8{40, 44, 42, 255}, 0, Rim::none);
        b.Capsule({x + 5, -20}, {x + 8, -27}, 0.7f, Rgba8{30, 30, 30, 255}, Rim::none);
    }
    // Canopy and band follow the pillars so that the band, from y = 15 to 19, covers the pillars'
    // rounded tops at about 16.
    b.Box({18, 22}, {30, 6}, 1.5f, Rgba8{190, 184, 168, 255});
    b.Box({18, 17}, {30, 2}, 1, Rgba8{150, 60, 48, 255}, 0, Rim::none);
    // Sign on a pole.
    b.Capsule({54, -30}, {54, 40}, 1.6f, kMetal);
    b.Box({54, 46}, {8, 8}, 1.5f, kWarning);
    b.Circle({54, 46}, 4, Rgba8{150, 60, 48, 255}, Rim::none);
    // Partly transparent, so the ground below still shows through the stain.
    b.Ellipse({-30, -40}, 10, 2.5f, WithAlpha(Rgba8{30, 28, 26, 255}, 0.6f), 0, Rim::none);   // oil stain
    return b;
}

BlobList TownBlobs()
{
    BlobList b;
    // A church with its steeple at the back, houses in front.
    b.Box({22, 64}, {5, 22}, 1, Rgba8{170, 160, 140, 255});
    b.Triangle({15, 86}, {29, 86}, {22, 104}, Scale(kRoofTile, 0.8f));
    // The church body shares the steeple's centre, x = 22, and is added after it, hiding the
    // steeple's lower part so that it seems to rise from behind. The houses that follow stand on
    // ever lower base lines, nearest last.
    House(b, 4, 40, 26, 26, Rgba8{170, 160, 140, 255}, Scale(kRoofTile, 0.8f), false);
    House(b, -46, -14, 14, 20, Rgba8{178, 164, 128, 255}, kRoofTile, true);
    House(b, 20, 52, -14, 18, Rgba8{150, 154, 140, 255}, Rgba8{86, 90, 96, 255}, true);
    House(b, -30, 2, -40, 18, Rgba8{186, 176, 150, 255}, Rgba8{110, 72, 56, 255}, false);
    Fence(b, 6, 40, -42, kWood);
    Tree(b, {-52, -22}, 18);
    Tree(b, {50, 24}, 16);
    return b;
}

BlobList ResearchBlobs()
{
    constexpr Rgba8 white{196, 198, 192, 255}, panel{170, 176, 176, 255};
    BlobList b;
    // A dish, a mast with a warning light, a dome and low modules.
    b.Capsule({-36, 40}, {-36, 100}, 1.6f, kMetal);
    // A translucent wedge standing in for the mast's struts.
    b.Triangle({-42, 40}, {-30, 40}, {-36, 70}, WithAlpha(kMetal, 0.6f), Rim::none);
    b.Circle({-36, 102}, 2.4f, Rgba8{200, 60, 50, 255});
    b.Ellipse({20, 36}, 26, 26, white);
    // The dome is a full circle from y = 10 to 62. This slightly wider box covers its lower half,
    // so it must come after the circle.
    b.Box({20, 22}, {27, 12}, 2, panel);
    b.Arc({20, 36}, 18, 1, 20, 160, Scale(white, 0.85f), Rim::none);
    b.Capsule({40, 48}, {40, 70}, 1.4f, kMetal);
    b.Ellipse({44, 74}, 10, 6, white, 30);
    // A smaller, darker ellipse at the same centre and tilt makes the dish look hollow.
    b.Ellipse({44, 74}, 6, 3.5f, Scale(white, 0.85f), 30, Rim::none);
    Building(b, -52, -6, 0, 20, 8, white, {5, 1, kGlassy, 0});
    Building(b, -20, 34, -34, 16, 8, panel, {6, 1, kGlassy, 5}, 9);
    b.Box({7, -22}, {10, 2}, 0.6f, Rgba8{70, 120, 130, 255}, 0, Rim::none);   // a stripe of paint
    Fence(b, -56, -26, -44, kMetal);
    return b;
}

BlobList MilitaryBlobs()
{
    BlobList b;
    // Watch tower at the back, a bunker, tents and a wall of sandbags.
    for (float x : {-40.0f, -26.0f}) b.Capsule({x, 30}, {x + (x < -30 ? 4 : -4), 80}, 1.4f, kWood);
    // The legs lean 4 units inwards and end at y = 80; the cabin starts at 79 and covers their
    // ends.
    b.Box({-33, 86}, {10, 7}, 1, kOlive);
    b.Box({-33, 95}, {12, 2}, 1, Scale(kOlive, 0.8f));
    b.Capsule({36, 40}, {36, 96}, 1, kMetal);
    b.Box({42, 91}, {6, 4}, 0.5f, Rgba8{110, 60, 50, 255});   // flag
    // The large corner radius of 10 on a box only 28 tall gives the bunker its rounded back.
    b.Box({14, 22}, {32, 14}, 10, Scale(kOlive, 0.9f));         // bunker
    b.Box({14, 18}, {10, 3}, 1, Rgba8{30, 30, 28, 255}, 0, Rim::none);
    for (float x : {-46.0f, -18.0f}) {
        b.Triangle({x - 13, -12}, {x + 13, -12}, {x, 10}, kOlive);
        b.Triangle({x - 3, -12}, {x + 3, -12}, {x, -2}, Rgba8{40, 40, 34, 255}, Rim::none);
    }
    // Two courses laid like bricks: the upper one is 4 higher and shifted by 3.5, half the spacing
    // of 7. It is added second so that it rests on the lower one.
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i < 8; ++i) b.Ellipse({-6.0f + i * 7 + r * 3.5f, -40.0f + r * 4}, 4, 2.6f, Rgba8{150, 134, 100, 255});
    b.Box({40, -18}, {8, 5}, 1, Rgba8{80, 86, 56, 255});   // crates
    b.Box({46, -10}, {5, 4}, 1, Rgba8{90, 96, 62, 255});
    return b;
}

// A cooling tower's waisted silhouette: two tapers meeting at the waist.
void CoolingTower(BlobList& b, float x, float base, float height, float radius)
{
    // The waist lies at 70% of the height with 66% of the base radius, and the lip opens again to
    // 74%. For height 66 and radius 22 from y = 18, the waist is at 64.2 with radius 14.5 and the
    // lip at 84 with 16.3. Both tapers must use the same waist values or the outline breaks.
    const Rgba8 c{168, 164, 154, 255};
    b.Taper({x, base}, {x, base + height * 0.7f}, radius, radius * 0.66f, c);
    b.Taper({x, base + height * 0.7f}, {x, base + height}, radius * 0.66f, radius * 0.74f, c);
    // The flat dark ellipse at the lip reads as the open mouth.
    b.Ellipse({x, base + height}, radius * 0.74f, 3, Scale(c, 0.7f), 0, Rim::none);
    b.Capsule({x - radius * 0.5f, base + height * 0.3f}, {x + radius * 0.5f, base + height * 0.3f}, 1, Scale(c, 0.85f), Rim::none);
}

BlobList NuclearBlobs()
{
    BlobList b;
    for (P c : {P{-32, 100}, P{-20, 96}, P{-40, 94}}) b.Circle(c, 9, WithAlpha(Rgba8{220, 220, 214, 255}, 0.7f), Rim::none);   // steam
    CoolingTower(b, -30, 18, 66, 22);
    CoolingTower(b, 8, 30, 52, 18);
    b.Ellipse({36, 14}, 20, 20, Rgba8{176, 172, 160, 255});   // reactor dome
    // As wide as the dome and a little more, it hides the circle's lower half and leaves a dome
    // standing on a block.
    b.Box({36, 6}, {21, 10}, 1, Rgba8{150, 146, 136, 255});
    Building(b, -44, 12, -36, 22, 8, Rgba8{136, 134, 126, 255}, {7, 1, kWindow, 4}, 13);
    // Radiation sign on the wall.
    b.Circle({28, -22}, 6, kWarning);
    // Three blades 120 degrees apart, each 50 degrees wide with gaps of 70. Their reach of 5.5
    // keeps them inside the disc of radius 6, and the hub comes last to cover the point where they
    // meet.
    for (float a : {90.0f, 210.0f, 330.0f})
        b.Triangle({28, -22}, P{28, -22} + FromAngle(a - 25, 5.5f), P{28, -22} + FromAngle(a + 25, 5.5f), Rgba8{40, 36, 30, 255}, Rim::none);
    b.Circle({28, -22}, 1.2f, kWarning, Rim::none);
    b.Box({50, -30}, {6, 3}, 1, Rgba8{176, 146, 56, 255});   // a drum
    return b;
}

BlobList PrisonBlobs()
{
    constexpr Rgba8 wall{138, 136, 130, 255};
    BlobList b;
    // Back wall, the cell block, side walls, towers, then the front wall with its gate.
    b.Box({0, 42}, {54, 6}, 1, Scale(wall, 0.9f));
    Building(b, -34, 30, 4, 36, 10, Rgba8{150, 146, 138, 255}, {8, 3, kWindow, 0});
    // The bars are tied to the cell block above: 64 units over 8 columns puts windows every 8,
    // from x = -30. A bar every 8 units from -31 crosses all three windows of its column, so the
    // two lines must change together.
    for (int i = 0; i < 8; ++i) b.Capsule({-31.0f + i * 8, 12}, {-31.0f + i * 8, 36}, 0.5f, WithAlpha(Rgba8{70, 70, 70, 255}, 0.6f), Rim::none);
    for (float x : {-54.0f, 54.0f}) b.Box({x, 8}, {3, 36}, 1, wall);
    for (float x : {-50.0f, 50.0f}) {
        b.Box({x, 36}, {5, 34}, 1, Scale(wall, 0.95f));
        b.Box({x, 74}, {8, 5}, 1.5f, Rgba8{110, 108, 102, 255});
        b.Box({x, 74}, {5, 2}, 0.5f, kWindow, 0, Rim::none);
    }
    // Comes after the side walls and covers their feet, which reach down to y = -28 while this
    // wall's top is at -26.
    b.Box({0, -34}, {54, 8}, 1, wall);
    b.Box({0, -36}, {8, 6}, 0.5f, Rgba8{70, 72, 74, 255});   // gate
    // Each pass draws one tooth, 4 units up and 4 down, and begins where the previous one ended,
    // so the wire has no breaks.
    for (int i = 0; i < 14; ++i) {
        const float x = -52.0f + i * 8;
        b.Capsule({x, -25}, {x + 4, -22}, 0.5f, Rgba8{60, 60, 60, 255}, Rim::none);   // barbed wire
        b.Capsule({x + 4, -22}, {x + 8, -25}, 0.5f, Rgba8{60, 60, 60, 255}, Rim::none);
    }
    return b;
}

BlobList AirportBlobs()
{
    BlobList b;
    // The runway across the front, a hangar, the tower, and a small plane.
    b.Quad({-64, -48}, {64, -48}, {64, -28}, {-64, -28}, kAsphaltDark, Rim::none);
    for (int i = 0; i < 6; ++i) b.Box({-50.0f + i * 20, -38}, {5, 1.2f}, 0.5f, Rgba8{200, 196, 180, 255}, 0, Rim::none);
    b.Ellipse({-20, 18}, 32, 26, kMetal);          // arched hangar
    // Covers nearly all of the ellipse's lower half, leaving the arch above y = 19 as the hangar
    // roof.
    b.Box({-20, 6}, {33, 13}, 1, kMetal);
    b.Box({-20, 4}, {22, 11}, 1, Rgba8{54, 56, 58, 255}, 0, Rim::none);
    for (int i = 0; i < 5; ++i) b.Capsule({-44.0f + i * 12, 26}, {-44.0f + i * 12, 40}, 0.6f, Scale(kMetal, 0.8f), Rim::none);
    b.Box({36, 40}, {5, 32}, 1, Rgba8{170, 166, 156, 255});   // tower
    b.Box({36, 76}, {10, 7}, 2, kGlassy);
    b.Box({36, 85}, {11, 2.5f}, 1, Rgba8{150, 146, 136, 255});
    b.Capsule({36, 88}, {36, 98}, 0.8f, kMetal);
    // Plane parked on the apron.
    const P plane{22, -12};
    // Each part is an offset from `plane`, so moving that point moves the whole aircraft. This
    // wing comes before the fuselage, which hides its root; the tail and the other wing are laid
    // on top.
    b.Triangle(plane + P{-6, 0}, plane + P{4, 0}, plane + P{-12, -12}, Rgba8{176, 176, 170, 255});
    b.Capsule(plane + P{-20, 0}, plane + P{22, 2}, 4.5f, Rgba8{196, 196, 190, 255});
    b.Triangle(plane + P{-20, 2}, plane + P{-14, 2}, plane + P{-22, 12}, Rgba8{176, 176, 170, 255});
    b.Triangle(plane + P{-6, 0}, plane + P{4, 0}, plane + P{-2, 10}, Rgba8{186, 186, 180, 255});
    for (int i = 0; i < 5; ++i) b.Circle(plane + P{-10.0f + i * 5, 2.5f}, 1, kWindow, Rim::none);
    return b;
}

BlobList IndustrialBlobs()
{
    BlobList b;
    // Smoke is added before the chimneys so that it drifts behind their tops.
    for (P c : {P{-40, 104}, P{-31, 100}, P{14, 104}, P{22, 99}}) b.Circle(c, 7, WithAlpha(Rgba8{150, 146, 140, 255}, 0.7f), Rim::none);
    for (float x : {-36.0f, 18.0f}) {
        b.Box({x, 58}, {4.5f, 44}, 1, Rgba8{136, 92, 74, 255});
        // The bands are a hair wider than the chimney, 4.6 against 4.5, so that they reach across
        // its edges.
        for (float y : {82.0f, 92.0f}) b.Box({x, y}, {4.6f, 2}, 0.5f, Rgba8{186, 176, 160, 255}, 0, Rim::none);
    }
    // The sawtooth-roofed hall.
    b.Box({-6, 10}, {48, 18}, 1, Rgba8{130, 122, 110, 255});
    // Six teeth of 16 units run from x = -54 to 42, exactly the hall's width, and stand on its top
    // at y = 28. Resizing the hall means changing these numbers too.
    for (int i = 0; i < 6; ++i) {
        const float x = -54.0f + i * 16;
        b.Triangle({x, 28}, {x + 16, 28}, {x + 16, 40}, Rgba8{110, 112, 114, 255});
        b.Quad({x + 10, 29}, {x + 15, 29}, {x + 15, 37}, {x + 13, 36}, kGlassy, Rim::none);
    }
    for (int i = 0; i < 4; ++i) b.Box({-40.0f + i * 22, 4}, {5, 6}, 0.5f, Rgba8{70, 68, 64, 255}, 0, Rim::none);
    // Tanks and a pipe in front.
    for (float x : {30.0f, 50.0f}) {
        b.Box({x, -28}, {8, 12}, 1, Rgba8{150, 146, 132, 255});
        // A lid as wide as the box, centred on its top edge, turns the flat box into a cylinder.
        b.Ellipse({x, -16}, 8, 3, Rgba8{170, 166, 150, 255});
    }
    // Ends at x = 22, the left side of the first tank, so the pipe seems to feed it.
    b.Capsule({-50, -30}, {22, -30}, 2.2f, kRust);
    b.Box({-30, -36}, {10, 5}, 1, kRust);
    return b;
}

BlobList CampBlobs()
{
    BlobList b;
    // A ring of tents round a fire, a crate stack, a lookout flag and a low stake fence.
    b.Capsule({-44, 20}, {-44, 70}, 1, kWood);
    b.Triangle({-44, 70}, {-44, 60}, {-30, 65}, Rgba8{150, 70, 56, 255});
    b.Triangle({-40, 18}, {-4, 18}, {-22, 44}, kCanvas);
    b.Triangle({-26, 18}, {-18, 18}, {-22, 32}, Rgba8{46, 42, 34, 255}, Rim::none);
    b.Triangle({10, 26}, {46, 26}, {28, 50}, Rgba8{112, 122, 86, 255});
    b.Triangle({24, 26}, {32, 26}, {28, 38}, Rgba8{46, 42, 34, 255}, Rim::none);
    b.Triangle({-58, -12}, {-26, -12}, {-42, 12}, Rgba8{132, 118, 92, 255});
    // Seven stones at 51.4 degrees, about 360 / 7, close the ring round the fire.
    for (int i = 0; i < 7; ++i) b.Circle(P{4, -10} + FromAngle(i * 51.4f, 8), 2.4f, Rgba8{120, 116, 108, 255});
    b.Triangle({-1, -10}, {9, -10}, {4, 6}, Rgba8{214, 120, 50, 255}, Rim::none);
    // The smaller yellow flame shares the orange one's base and centre, and must follow it to show
    // as the hot middle.
    b.Triangle({1, -10}, {7, -10}, {4, 0}, Rgba8{236, 196, 90, 255}, Rim::none);
    b.Box({40, -16}, {8, 6}, 1, kWood);
    b.Box({44, -6}, {6, 4.5f}, 1, Scale(kWood, 1.1f));
    // Stakes taper to a point and stand at -50, -43 and so on to 48.
    for (float x = -50; x <= 50; x += 7) b.Taper({x, -40}, {x, -30}, 1.6f, 0.6f, kWood);
    b.Capsule({-50, -35}, {50, -35}, 0.7f, Scale(kWood, 0.8f), Rim::none);
    return b;
}

BlobList LaunchSiteBlobs()
{
    BlobList b;
    // Pad, trench and gantry are all placed from this point. It is a literal, not read from the
    // constant, so the two have to be changed together or the rocket will stand beside its pad.
    const P pad{20, 2};   // under the rocket, kRocketOffset from the centre
    b.Ellipse(pad + P{0, -4}, 40, 12, Rgba8{150, 148, 142, 255});
    b.Ellipse(pad + P{0, -4}, 28, 7, Rgba8{110, 108, 104, 255}, 0, Rim::none);
    b.Box(pad + P{0, -3}, {8, 3}, 1, Rgba8{40, 38, 36, 255}, 0, Rim::none);   // flame trench
    // The service gantry left of the rocket: a lattice tower with an arm.
    const float gx = pad.x - 30;
    for (float x : {gx - 6, gx + 6}) b.Capsule({x, -6}, {x, 104}, 1.5f, kRust);
    // Nine crossed braces, each 12 tall, climb from y = -4 to 104, where the gantry's legs end.
    for (int i = 0; i < 9; ++i) {
        const float y = -4.0f + i * 12;
        b.Capsule({gx - 6, y}, {gx + 6, y + 12}, 0.8f, kRust, Rim::none);
        b.Capsule({gx + 6, y}, {gx - 6, y + 12}, 0.8f, kRust, Rim::none);
    }
    // Reaches from x = -6 to 14. A rocket on the pad has its left side at 20 - 10 = 10, so the arm
    // overlaps the hull by 4.
    b.Box({gx + 14, 86}, {10, 2}, 0.5f, kRust);
    Building(b, -56, -34, -40, 14, 6, Rgba8{160, 156, 146, 255}, {2, 1, kGlassy, 0});   // blockhouse
    for (int i = 0; i < 3; ++i) b.Box({50.0f, -30.0f + i * 7}, {6, 3}, 1, kWarning);   // fuel drums
    return b;
}

BlobList SiteBlobs(Site site)
{
    switch (site) {
    case Site::gasStation: return GasStationBlobs();
    case Site::town: return TownBlobs();
    case Site::researchStation: return ResearchBlobs();
    case Site::militaryBase: return MilitaryBlobs();
    case Site::nuclearPlant: return NuclearBlobs();
    case Site::prison: return PrisonBlobs();
    case Site::airport: return AirportBlobs();
    case Site::industrial: return IndustrialBlobs();
    case Site::camp: return CampBlobs();
    case Site::launchSite: return LaunchSiteBlobs();
    }
    // A value that is none of the ten cases gives an empty list. A new site needs its own case
    // above.
    return {};
}

BlobList FarmBlobs(int stage)
{
    BlobList b;
    // Barn and silo at the back.
    b.Box({30, 50}, {5, 24}, 5, Rgba8{150, 146, 132, 255});
    b.Ellipse({30, 74}, 5, 3, Rgba8{120, 118, 110, 255});
    House(b, -20, 18, 26, 24, Rgba8{132, 62, 48, 255}, Rgba8{90, 80, 72, 255}, false);
    // A pale box with a smaller dark one over it makes a framed barn door. The pair also covers
    // the small door that House() puts at the same place.
    b.Box({-1, 34}, {6, 8}, 0.5f, Rgba8{230, 220, 196, 255}, 0, Rim::none);
    b.Box({-1, 34}, {4.5f, 6.5f}, 0.5f, Rgba8{112, 52, 40, 255}, 0, Rim::none);
    // The field: furrows, then what grows on them.
    b.Quad({-56, -48}, {52, -48}, {48, 16}, {-50, 16}, kSoil, Rim::none);
    // Only the last stage turns from green to ripe yellow.
    const Rgba8 green = stage >= 3 ? Rgba8{150, 146, 60, 255} : Rgba8{86, 118, 56, 255};
    for (int row = 0; row < 7; ++row) {
        const float y = -44.0f + row * 9;
        // Each furrow is half a unit shorter at both ends than the one before, following the
        // field's narrowing: -52 to 48 in the first row, -49 to 45 in the seventh.
        b.Capsule({-52 + row * 0.5f, y}, {48 - row * 0.5f, y}, 1.2f, Scale(kSoil, 0.75f), Rim::none);
        // Bare soil still gets its furrows, so this check has to follow them.
        if (stage == 0) continue;
        for (int i = 0; i < 12; ++i) {
            // Odd rows are shifted by 3 so that plants don't line up in columns: the twelfth
            // stands at 44.4 in even rows and 47.4 in odd ones.
            const P at{-48.0f + i * 8.4f + (row % 2) * 3, y + 2};
            if (stage == 1) b.Circle(at, 1.3f, green, Rim::none);
            else b.Ellipse(at + P{0, 1}, stage == 2 ? 2.6f : 3.4f, stage == 2 ? 2.4f : 3.6f, green, 0, Rim::own);
            // Ripe crops carry a fruit on every second plant, six to a row.
            if (stage == 3 && i % 2 == 0) b.Circle(at + P{1, 2}, 1.2f, Rgba8{200, 110, 60, 255}, Rim::none);
        }
    }
    Fence(b, -56, 52, -56, kWood);
    return b;
}

Image PaintTile(const BlobList& b)
{
    // Filled in by the call below and not read here: the box already puts the origin at the tile's
    // pivot.
    Vec2 pivot;
    const float w = LocationArt::kWidth, h = LocationArt::kHeight;
    // The box extends pivot.x of the width to the left of the origin and the rest to the right,
    // likewise for the height, so it always measures w x h whatever the pivot is.
    return PaintAroundPivot(b.blobs, Box{{-w * LocationArt::kPivot.x, -h * LocationArt::kPivot.y},
                                         {w * (1 - LocationArt::kPivot.x), h * (1 - LocationArt::kPivot.y)}}, pivot);
}

// --- Icons: a light glyph with a dark rim on a clear ground, centre origin, Y up ---
constexpr Rgba8 kGlyph{222, 214, 190, 255};
constexpr Rgba8 kGlyphDark{120, 112, 96, 255};

// The case number is the icon's public index and part of its atlas name, so reordering cases
// changes which picture callers get. Commas chain several blobs into one statement; their order is
// still the paint order.
BlobList IconBlobs(int index)
{
    BlobList b;
    const Rgba8 g = kGlyph, d = kGlyphDark;
    switch (index) {
    case 0:   // city skyline
        b.Box({-11, -2}, {6, 14}, 1, g), b.Box({2, 4}, {6, 20}, 1, g), b.Box({14, -6}, {5, 10}, 1, g);
        for (int i = 0; i < 4; ++i) b.Box({2, -8.0f + i * 7}, {3, 1.5f}, 0.3f, d, 0, Rim::none);
        break;
    case 1:   // fuel pump
        b.Box({-4, -2}, {9, 15}, 2, g), b.Box({-4, 6}, {6, 4}, 1, d, 0, Rim::none);
        b.Capsule({6, 6}, {13, 0}, 1.5f, g), b.Capsule({13, 0}, {13, -12}, 1.5f, g);
        break;
    case 2:   // house
        b.Box({0, -6}, {13, 10}, 1, g), b.Triangle({-17, 4}, {17, 4}, {0, 18}, g);
        b.Box({0, -10}, {3.5f, 6}, 0.5f, d, 0, Rim::none);
        break;
    case 3:   // flask
        b.Box({0, 10}, {3.5f, 8}, 1, g), b.Triangle({-4, 4}, {4, 4}, {0, 4}, g);
        b.Quad({-4, 4}, {4, 4}, {14, -16}, {-14, -16}, g);
        // The liquid follows the flask's sides: at y = -3 the glass is 10 * 7 / 20 wider than its
        // neck of 4, which gives the 7.5 used here.
        b.Quad({-7.5f, -3}, {7.5f, -3}, {12, -13}, {-12, -13}, Rgba8{120, 170, 120, 255}, Rim::none);
        break;
    case 4:   // star on a shield
        b.Quad({-14, 14}, {14, 14}, {10, -8}, {-10, -8}, g), b.Triangle({-10, -8}, {10, -8}, {0, -18}, g);
        // Five narrow rays, 72 degrees apart and starting straight up, overlap at the centre and
        // form the star.
        for (int i = 0; i < 5; ++i) b.Triangle({0, 1}, P{0, 1} + FromAngle(90 + i * 72 - 14, 8), P{0, 1} + FromAngle(90 + i * 72 + 14, 8), d, Rim::none);
        break;
    case 5:   // radiation trefoil
        b.Circle({0, 0}, 17, g);
        for (float a : {90.0f, 210.0f, 330.0f}) b.Triangle({0, 0}, FromAngle(a - 28, 15), FromAngle(a + 28, 15), d, Rim::none);
        // The light disc cuts the blades off at radius 4.5 and the dark dot inside it becomes the
        // hub, leaving a ring between them.
        b.Circle({0, 0}, 4.5f, g, Rim::none), b.Circle({0, 0}, 2.5f, d, Rim::none);
        break;
    case 6:   // prison bars
        // Here the dark colour is the ground and the light one the bars, the reverse of the other
        // glyphs.
        b.Box({0, 0}, {15, 16}, 2, d);
        for (int i = 0; i < 4; ++i) b.Capsule({-10.5f + i * 7, -15}, {-10.5f + i * 7, 15}, 1.8f, g, Rim::none);
        b.Capsule({-15, 6}, {15, 6}, 1.6f, g, Rim::none);
        break;
    case 7:   // plane
        b.Capsule({0, -16}, {0, 16}, 3.5f, g), b.Quad({-3, 4}, {3, 4}, {18, -4}, {-18, -4}, g);
        b.Quad({-2, -11}, {2, -11}, {8, -16}, {-8, -16}, g);
        break;
    case 8:   // factory
        b.Box({0, -8}, {16, 8}, 1, g);
        // Three teeth of 10.7 cover the hall's width of 32 from x = -16.
        for (int i = 0; i < 3; ++i) b.Triangle({-16.0f + i * 10.7f, 0}, {-5.3f + i * 10.7f, 0}, {-5.3f + i * 10.7f, 8}, g);
        b.Box({11, 8}, {3, 9}, 0.5f, g);
        break;
    case 9:   // tent
        b.Triangle({-18, -14}, {18, -14}, {0, 14}, g), b.Triangle({-4, -14}, {4, -14}, {0, -2}, d, Rim::none);
        break;
    case 10:  // an empty banner
        b.Box({0, 2}, {14, 8}, 2, g), b.Capsule({-16, -16}, {-16, 12}, 1.4f, g);
        break;
    case 11:  // wheat
        b.Capsule({0, -18}, {0, 10}, 1.2f, g);
        for (int i = 0; i < 4; ++i) {
            b.Ellipse({-4, -2.0f + i * 5.5f}, 4.5f, 2.2f, g, 35), b.Ellipse({4, -2.0f + i * 5.5f}, 4.5f, 2.2f, g, -35);
        }
        b.Ellipse({0, 15}, 2.2f, 4, g);
        break;
    // Takes every index not listed above, so an icon added without its own case appears as a
    // rocket.
    default:  // rocket
        b.Capsule({0, -10}, {0, 10}, 6, g), b.Triangle({-6, 10}, {6, 10}, {0, 20}, g);
        b.Triangle({-6, -8}, {-6, -16}, {-13, -16}, g), b.Triangle({6, -8}, {6, -16}, {13, -16}, g);
        b.Circle({0, 3}, 2.6f, d, Rim::none);
        break;
    }
    return b;
}
}

// In C++ the remainder of a negative number is negative or zero, so the count is added and the
// remainder taken again: -1 gives the last layout, and kCityLayouts gives 0.
Image LocationArt::City(int layout) { return PaintTile(CityBlobs(((layout % kCityLayouts) + kCityLayouts) % kCityLayouts)); }
Image LocationArt::SiteTile(Site site) { return PaintTile(SiteBlobs(site)); }
// Clamped, not wrapped, so a stage past the end stays ripe instead of going back to bare soil.
Image LocationArt::Farm(int stage) { return PaintTile(FarmBlobs(std::clamp(stage, 0, kFarmStages - 1))); }

Image LocationArt::Rocket()
{
    constexpr Rgba8 hull{214, 212, 204, 255}, band{60, 62, 66, 255}, accent{160, 62, 50, 255};
    BlobList b;
    b.Triangle({-10, 6}, {-10, 26}, {-19, 6}, accent);   // fins
    b.Triangle({10, 6}, {10, 26}, {19, 6}, accent);
    b.Box({0, 52}, {10, 46}, 4, hull);
    // Starts 2 units below the hull's top at y = 98, so no gap shows at the joint.
    b.Triangle({-10, 96}, {10, 96}, {0, 118}, accent);
    b.Box({0, 6}, {7, 3}, 1, band);                     // nozzle skirt
    for (float y : {34.0f, 70.0f}) b.Box({0, y}, {10.2f, 2}, 0.5f, band, 0, Rim::none);
    b.Circle({0, 84}, 3.2f, Rgba8{70, 100, 120, 255}, Rim::own);
    b.Capsule({-5, 12}, {-5, 92}, 1.4f, Scale(hull, 1.08f), Rim::none);
    Vec2 pivot;
    // The origin is the rocket's foot on the ground, 7.68 units or 6% of the 128 above the
    // picture's lower edge. RocketScaffold() uses the same vertical range, so both line up when
    // placed at one point.
    return PaintAroundPivot(b.blobs, Box{{-24, -7.68f}, {24, 120.32f}}, pivot);
}

Image LocationArt::RocketScaffold()
{
    BlobList b;
    // Scaffold poles and planks around the rocket, a crane arm reaching over.
    for (float x : {-18.0f, 18.0f}) b.Capsule({x, 0}, {x, 80}, 1.2f, kWood);
    for (int i = 0; i < 4; ++i) {
        const float y = 14.0f + i * 20;
        b.Box({0, y}, {21, 1.6f}, 0.5f, kWood);
        // Each brace rises from the plank below to this one. For the first plank, at 14, that
        // would start at -6, so 6 is added to begin at the ground.
        b.Capsule({-18, y - 20 + (i == 0 ? 6 : 0)}, {18, y}, 0.6f, Scale(kWood, 0.8f), Rim::none);
    }
    b.Capsule({24, 0}, {24, 108}, 1.6f, kWarning);
    // The arm runs left from the mast at x = 24 to -8, passing over the centre line; cable and
    // hook hang near its end.
    b.Capsule({24, 106}, {-8, 106}, 1.4f, kWarning);
    b.Capsule({-6, 106}, {-6, 96}, 0.4f, Rgba8{40, 40, 40, 255}, Rim::none);
    b.Box({-6, 94}, {3, 2}, 0.5f, kMetal);
    Vec2 pivot;
    return PaintAroundPivot(b.blobs, Box{{-32, -7.68f}, {32, 120.32f}}, pivot);
}

Image LocationArt::RocketFlame()
{
    constexpr int w = 48, h = 96;
    Image img(w, h);
    // Hot core near the nozzle (top), fading into smoke lower down.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Goes from nearly 0 at the nozzle to nearly 1 at the tail, sampled at pixel centres.
            const float t = (y + 0.5f) / h;
            // The half-width grows from 6 to 22 pixels, staying inside the picture's 24, so the
            // flame isn't cut off at the sides.
            const float half = 6 + 16 * t;
            const float dx = std::fabs(x + 0.5f - w * 0.5f) / half;
            const float n = ValueNoise(x, y, 6, 1777);
            // Product of a fall-off to zero at the flame's edge, a fade-out over the last 45% of
            // the length, and noise that removes up to 30%. On the centre line at t = 0.5 with
            // noise 0.5 this gives about 0.85; halfway to the edge, about 0.64.
            const float a = Clamp01(1 - dx * dx) * (1 - SmoothStep(0.55f, 1.0f, t)) * (0.7f + 0.3f * n);
            if (a <= 0) continue;
            const Rgba8 core{250, 236, 170, 255}, flame{236, 132, 50, 255}, smoke{150, 144, 136, 255};
            // Adding dx * 0.2 makes the edges cool sooner: at t = 0.2 the centre is half core,
            // half flame, while the edge is all flame. Both branches give pure flame at t = 0.35,
            // so no seam shows there.
            const Rgba8 c = t < 0.35f ? Mix(core, flame, SmoothStep(0.05f, 0.35f, t + dx * 0.2f)) : Mix(flame, smoke, SmoothStep(0.35f, 0.7f, t));
            img.Set(x, y, WithAlpha(c, a));
        }
    return img;
}

Image LocationArt::Icon(int index)
{
    index = ((index % kIcons) + kIcons) % kIcons;
    BlobList b = IconBlobs(index);
    Image img(kIconSize, kIconSize);
    Frame f;
    // Glyphs are drawn around (0, 0) with Y up, so the frame puts the origin in the middle and
    // flips the vertical axis.
    f.origin = {kIconSize * 0.5f, kIconSize * 0.5f};
    f.yUp = true;
    PaintBlobs(img, f, b.blobs, 2.0f);
    return img;
}

LocationSprites LocationArt::RegisterAll(SpriteAtlas& atlas)
{
    // Shared by tiles and launch sprites, which keeps them to one scale when placed together.
    constexpr float ppu = 128;
    LocationSprites s;
    for (int i = 0; i < kCityLayouts; ++i)
        s.cities[i] = FindOrAdd(atlas, "location_city_" + std::to_string(i), [i] { return City(i); }, ppu);
    // Ties a site to its atlas name and its field. `id` points into the local `s`, so the table is
    // of use only inside this function. A new site needs a row here as well as a case in
    // SiteBlobs().
    struct Named { Site site; const char* name; SpriteId* id; };
    const Named sites[] = {
        {Site::gasStation, "location_gasStation", &s.gasStation},
        {Site::town, "location_town", &s.town},
        {Site::researchStation, "location_researchStation", &s.researchStation},
        {Site::militaryBase, "location_militaryBase", &s.militaryBase},
        {Site::nuclearPlant, "location_nuclearPlant", &s.nuclearPlant},
        {Site::prison, "location_prison", &s.prison},
        {Site::airport, "location_airport", &s.airport},
        {Site::industrial, "location_industrial", &s.industrial},
        {Site::camp, "location_camp", &s.camp},
        {Site::launchSite, "location_launchSite", &s.launchSite},
    };
    // The painter is passed as a function and runs only if FindOrAdd calls it. It captures `n` by
    // reference, so that call must happen before the loop moves on.
    for (const Named& n : sites) *n.id = FindOrAdd(atlas, n.name, [&] { return SiteTile(n.site); }, ppu);
    for (int i = 0; i < kFarmStages; ++i)
        s.farm[i] = FindOrAdd(atlas, "location_farm_" + std::to_string(i), [i] { return Farm(i); }, ppu);
    s.rocket = FindOrAdd(atlas, "launch_rocket", Rocket, ppu);
    s.rocketScaffold = FindOrAdd(atlas, "launch_scaffold", RocketScaffold, ppu);
    s.rocketFlame = FindOrAdd(atlas, "launch_flame", RocketFlame, ppu);
    // Using the icon's own size as pixels per unit makes every icon one unit wide, whatever
    // kIconSize is.
    for (int i = 0; i < kIcons; ++i)
        s.icons[i] = FindOrAdd(atlas, "location_icon_" + std::to_string(i), [i] { return Icon(i); }, float(kIconSize));
    return s;
}
