// ArtSheetScene
//   Load     step 1: paint and register all art; step 2: lay out the five sheets
//   Build*   one sheet each, in world units (a hex cell is one unit across)
//   AddRig   places a jointed figure: each bone at its joint in its parent, turned by the pose
//   Update   page keys, camera pan and zoom; Draw: the sheet, its title and the help line
#include "frontend/ArtSheetScene.h"

#include "platform/Clock.h"
#include "platform/Display.h"
#include "art/FigureRig.h"
#include "platform/Input.h"
#include "platform/Renderer.h"
#include "art/RoadTiles.h"
#include "platform/TagRegistry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>

namespace {
// Shows the game's art on five pages that can be panned and zoomed. Load registers the art on one
// call and fills the sheets on the next, because the builders read the registered sprite ids. Each
// builder appends sprites to a sheet, and AddRig assembles the jointed figures from a pose and a
// joint table. ShowPage aims the camera at a sheet, Update moves that camera, and Draw renders the
// current sheet with its texts on top.
constexpr float kCellHeight = 1.1547005f;   // 2 / sqrt(3): a pointy-top cell one unit across

// Each step in y also shifts the cell half a unit right, and rows lie three quarters of a cell
// height apart: (2, 1) lands at about (2.5, 0.866).
Vec2 CellToWorld(int x, int y) { return {x + y * 0.5f, 0.75f * kCellHeight * y}; }

// Lower on the screen is nearer: the row order falls as the world Y rises.
int RowOrder(float worldY) { return static_cast<int>(std::lround(-worldY * 100)); }

// Positive angles turn from the x axis towards the y axis: (1, 0) turned by 90 degrees becomes (0,
// 1).
Vec2 Turn(Vec2 v, float degrees)
{
    const float r = degrees * 3.14159265f / 180;
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

Sprite Make(SpriteId id, Vec2 at, SortingLayer layer, int order, Vec2 pivot = {0.5f, 0.5f}, float scale = 1)
{
    Sprite s;
    s.sprite = id;
    s.transform.position = at;
    s.transform.scale = {scale, scale};
    s.layer = layer;
    s.order = order;
    s.pivot = pivot;
    return s;
}

// --- Jointed figures ---
// A pose: angles in degrees per bone, the body's place in the root and the weapon's in the
// near forearm, in rig pixels. The survivor's weapon holds below are its wind-up rows.
struct Pose {
    // The field order matters, as BuildMutants fills poses by position: Pose{{0, 14}, 0, 12, 8,
    // -10, 0} sets body, bodyDeg, leftArm, leftForearm, rightArm and rightForearm.
    Vec2 body{0, 12};
    float bodyDeg = 0, leftArm = 0, leftForearm = 0, rightArm = 0, rightForearm = 0, hand = 0;
    Vec2 weapon{17, -16};
    float weaponDeg = 0;
    // Index into the hand grab sprites; BuildSurvivors turns -1 into a null pointer, and AddRig
    // then draws no hand.
    int grab = -1;                   // hand grab element, -1 none
    Vec2 rightArmAt{20.9f, 15.1f};   // the guitar's hold moves the far shoulder
};

// Leaves body and rightArmAt at their defaults, so a hold that needs another value sets it on the
// returned pose.
Pose Hold(float bodyDeg, float la, float lf, float ra, float rf, float hand, Vec2 weapon, float weaponDeg, int grab)
{
    Pose p;
    p.bodyDeg = bodyDeg, p.leftArm = la, p.leftForearm = lf, p.rightArm = ra, p.rightForearm = rf, p.hand = hand;
    p.weapon = weapon, p.weaponDeg = weaponDeg, p.grab = grab;
    return p;
}

// By weapon look: firearms 0-9, then the melee sprites 0-14.
Pose WeaponHold(int look)
{
    // Looks from 10 on are melee sprites shifted by 10, so case 13 is melee sprite 3. Looks
    // without a case of their own, such as 11 or 20, take the short weapon hold.
    switch (look) {
    case 0: return Hold(0, 79.96f, -21.33f, -4, -12, 0, {19.3f, -18.1f}, -58.7f, -1);
    case 1: return Hold(0, 82.07f, -23.4f, -7.716f, 0.1f, 0, {19.1f, -19.4f}, -58.7f, -1);
    case 2: return Hold(0, 28.82f, 28.9f, -7.716f, 49.6f, -44, {13.8f, -17.4f}, -58.7f, 0);
    case 3: return Hold(0, 24.58f, 28.7f, -1.8f, 29.4f, -24.1f, {13.8f, -17.4f}, -56.14f, 0);
    case 4: return Hold(0, 24.58f, 28.9f, -1.8f, 29.4f, -24.1f, {19.3f, -18.1f}, -58.7f, 0);
    case 5: return Hold(0, 43.4f, 46.7f, 9.5f, 84, -94.1f, {19.3f, -18.1f}, -89.36f, 0);
    case 6: return Hold(0, -4.54f, 46.01f, 0.4f, -20.14f, 12.6f, {15.1f, -18.6f}, -50.14f, 0);
    case 7: return Hold(0, 27.5f, 46.7f, 13.8f, 15.9f, -40.5f, {19.3f, -18.1f}, -89.36f, 0);
    case 8: return Hold(0, 6.92f, 49.56f, 22.9f, -31.43f, 99.82f, {13.9f, -21.4f}, -54.9f, 0);
    case 9: return Hold(0, -3.54f, 46.01f, -5.82f, -28.02f, 28.6f, {29.8f, -34.6f}, -54.9f, 0);
    case 10: return Hold(0, 58.03f, 49.6f, 4.33f, 95.92f, 0, {17, -16}, 0, -1);
    case 13: return Hold(4.88f, 130.06f, -7.1f, 173.9f, 16.61f, -105.55f, {41.1f, -6.6f}, -26, 1);
    case 14: return Hold(0, 104.9f, 4, 124.7f, 67, -67.5f, {32.5f, -22.6f}, -40.6f, 0);
    case 19: {
        Pose p = Hold(0.01f, 105.7f, 4, 151.9f, 55.67f, -143.4f, {49.8f, -9.5f}, -29.18f, 1);
        // Moves the far shoulder from y 15.1 to -15.1, which Hold has no parameter for.
        p.rightArmAt = {20.9f, -15.1f};
        return p;
    }
    case 21: {
        Pose p = Hold(4.7f, 103.3f, 4, 153.7f, 55.8f, -154.1f, {44, -10.1f}, -27.9f, 1);
        p.body = {-1.6f, 12.3f};
        return p;
    }
    case 22: return Hold(0, 137.9f, -11.3f, 166.7f, 31.7f, -22.9f, {47, -3.3f}, -27.9f, 1);
    case 23: return Hold(0, 105.7f, 4, 173.4f, 18.7f, -121.6f, {43.5f, -12.5f}, -29.18f, 1);
    case 24: return Hold(0, 42.96f, 35.2f, 4.58f, 110.27f, -106.1f, {26.5f, -62.5f}, -70, 0);
    default: return Hold(4.84f, 121.6f, 9.87f, -5.2f, 21.53f, 0, {26, -15.2f}, -18.8f, -1);   // short weapons
    }
}

// A joint in world units with its angle summed up from the root. The scale is not kept here, so it
// has to be passed along with each call.
struct Placed {
    Vec2 at;
    float deg;
};
// Scales the joint offset from rig pixels to world units, turns it by the parent's angle and adds
// it to the parent's place. Angles add up: -20 under a parent at 30 gives 10. The parent must
// therefore be placed before its child.
Placed Child(Placed parent, Vec2 jointPixels, float localDeg, float scale)
{
    return {parent.at + Turn(jointPixels * (scale / FigureRig::kRigPixelsPerUnit), parent.deg), parent.deg + localDeg};
}

// The angle used is the summed one, because each bone becomes a separate sprite with no parent to
// turn it.
void AddBone(std::vector<Sprite>& out, const RigSprite& r, Placed p, int order, float scale)
{
    Sprite s = Make(r.sprite, p.at, SortingLayer::objects, order, r.pivot, scale);
    s.transform.rotationDegrees = p.deg;
    out.push_back(s);
}

// Draw offsets added to the figure's row order; a higher number lies in front. One world unit is
// 100 orders, so figures a full unit apart in y do not mix their bones.
struct RigOrders {
    int rightArm, rightForearm, body, weapon, leftArm, hand, leftForearm;
};
// Far arm behind the body, weapon before the body, and the near forearm at 27 over the weapon at
// 25, so the arm covers the grip.
constexpr RigOrders kSurvivorOrders{21, 22, 23, 25, 26, 26, 27};
constexpr RigOrders kMutantOrders{12, 14, 13, 19, 14, 18, 15};
// Unlike in kMutantOrders, the near forearm at 20 lies over the weapon at 19.
constexpr RigOrders kArmedMutantOrders{14, 15, 16, 19, 19, 18, 20};

// A rig standing with its feet on `ground`, drawn in the row's order plus the rig offsets.
void AddRig(std::vector<Sprite>& out, const RigBodySprites& bones, const FigureRig::Joints& j, Vec2 ground, float scale,
            const Pose& pose, const RigSprite* weapon, const RigSprite* grab, const RigOrders& orders, const RigSprite* base)
{
    const int row = RowOrder(ground.y);
    // Shifts the root by the scaled feetY so that the rig's feet, not its origin, land on the
    // ground point.
    const Placed root{ground - Vec2{0, j.feetY * scale / FigureRig::kRigPixelsPerUnit}, 0};
    // Bones are placed from the root outwards, since each line needs its parent's final place.
    // Drawing order is separate and comes from the orders table below.
    const Placed body = Child(root, pose.body, pose.bodyDeg, scale);
    const Placed rightArm = Child(body, pose.rightArmAt, pose.rightArm, scale);
    const Placed rightForearm = Child(rightArm, j.rightForearm, pose.rightForearm, scale);
    const Placed leftArm = Child(body, j.leftArm, pose.leftArm, scale);
    const Placed leftForearm = Child(leftArm, j.leftForearm, pose.leftForearm, scale);
    // The base stays flat on the ground point and ignores the pose. Its offset of 10 is below the
    // bone offsets in the three named order tables, so it lies under the figure.
    if (base) AddBone(out, *base, {ground, 0}, row + 10, scale);
    AddBone(out, bones.rightArm, rightArm, row + orders.rightArm, scale);
    AddBone(out, bones.rightForearm, rightForearm, row + orders.rightForearm, scale);
    AddBone(out, bones.body, body, row + orders.body, scale);
    // The weapon hangs from the near forearm and follows that arm's angles, while the grabbing
    // hand below hangs from the far forearm.
    if (weapon) AddBone(out, *weapon, Child(leftForearm, pose.weapon, pose.weaponDeg, scale), row + orders.weapon, scale);
    AddBone(out, bones.leftArm, leftArm, row + orders.leftArm, scale);
    if (grab) AddBone(out, *grab, Child(rightForearm, j.hand, pose.hand, scale), row + orders.hand, scale);
    AddBone(out, bones.leftForearm, leftForearm, row + orders.leftForearm, scale);
}

// The lift goes to both upper arms and the forearms keep their bend: Reaching(20) sets the arms to
// 100 and 92 degrees.
Pose Reaching(float lift)
{
    Pose p;
    p.leftArm = 80 + lift, p.leftForearm = -10, p.rightArm = 72 + lift, p.rightForearm = -4;
    return p;
}
}

// Takes a page number counted from 1 and stores an index counted from 0: 3 becomes 2, and a number
// outside 1 to kPages opens the first page.
ArtSheetScene::ArtSheetScene(int firstPage) : page(firstPage >= 1 && firstPage <= kPages ? firstPage - 1 : 0) {}

float ArtSheetScene::Load(FrameContext& ctx)
{
    // One step per call: the first returns 0.6 after registering, the second builds the sheets and
    // returns 1. The flags keep later calls from registering again or appending the sprites twice.
    if (!painted) {
        art = GameArt::RegisterAll(ctx.atlas);
        camp = CampArt::RegisterAll(ctx.atlas, 128.0f, 0.25f);
        painted = true;
        return 0.6f;
    }
    if (!built) {
        BuildRoadMap(pages[0]);
        BuildSurvivors(pages[1]);
        BuildMutants(pages[2]);
        BuildInterface(pages[3]);
        BuildEffects(pages[4]);
        // Must follow BuildEffects: both fill the last sheet, and BuildCamp sets no title, centre
        // or zoom of its own.
        BuildCamp(pages[4]);
        built = true;
    }
    return 1.0f;
}

void ArtSheetScene::BuildRoadMap(Sheet& s) const
{
    s.title = "Roads, places, cars and groups";
    s.centre = {0, 0};
    s.orthographicSize = 4.6f;
    constexpr int R = 6;
    // The limit on x + y cuts two corners off the square and leaves a hexagon: (5, 3) is out
    // because its sum is 8.
    auto inMap = [](int x, int y) { return std::abs(x) <= R && std::abs(y) <= R && std::abs(x + y) <= R; };
    std::set<std::pair<int, int>> road;
    // Two straight roads cross at the centre, one along each axis; the cells below add the side
    // branches.
    for (int i = -R; i <= R; ++i) road.insert({i, 0}), road.insert({0, i});
    for (auto c : {std::pair{2, 1}, {2, 2}, {3, 2}, {4, 2}, {-1, -1}, {-2, -2}, {-3, -2}, {-3, -3}, {-3, 4}, {-2, 4}, {-1, 4}})
        road.insert(c);
    // Paired by index with placeSprites, so both lists must keep the same order. Each place must
    // also be a road cell, because the loop leaves other cells before it looks for places.
    const std::pair<int, int> places[] = {{4, 2}, {-3, -3}, {-4, 0}, {-3, 4}, {5, 0}};
    const SpriteId placeSprites[] = {art.locations.cities[1], art.locations.gasStation, art.locations.town,
                                     art.locations.militaryBase, art.locations.industrial};
    // The position of a direction is its bit in the arm mask, and opposite directions are three
    // apart: 0 and 3 are right and left.
    constexpr int dx[6] = {1, 0, -1, -1, 0, 1}, dy[6] = {0, 1, 1, 0, -1, -1};
    for (int y = -R; y <= R; ++y)
        for (int x = -R; x <= R; ++x) {
            if (!inMap(x, y)) continue;
            const Vec2 at = CellToWorld(x, y);
            // A number made from the cell alone, so the picture is the same on each run. Cell (1,
            // 1) gives 20: grass 2, and a tree since 20 divides by 5.
            const int h = std::abs(x * 7 + y * 13);
            s.sprites.push_back(Make(art.ground.grass[h % 3], at, SortingLayer::ground, 0));
            Sprite outline = Make(art.ground.hexOutline, at, SortingLayer::ground, 1);
            outline.transform.color = {0.16f, 0.15f, 0.12f, 0.4f};
            s.sprites.push_back(outline);
            if (!road.count({x, y})) {
                if (h % 5 == 0)
                    s.sprites.push_back(Make(art.ground.tree, at + Vec2{0.1f, -0.2f}, SortingLayer::objects, RowOrder(at.y - 0.2f), {0.5f, 0.08f}, 0.8f));
                continue;
            }
            // Auto-tile: the exact arm set, else the straight of the first axis with a road
            // neighbour, else the paved patch.
            RoadTiles::Arms arms = 0;
            // Sets bit d when the neighbour in direction d is a road cell inside the map, so roads
            // end at the map's edge.
            for (int d = 0; d < 6; ++d)
                if (inMap(x + dx[d], y + dy[d]) && road.count({x + dx[d], y + dy[d]})) arms |= 1u << d;
            int tile = RoadTiles::TileWithArms(arms);
            // Each mask holds the two opposite bits of one axis, and a single neighbour on it is
            // enough. Arms 0b000011 without an exact tile would take tile 3, as the axis of bits 0
            // and 3 is tested first.
            if (tile < 0) tile = (arms & 0b001001) ? 3 : (arms & 0b100100) ? 1 : (arms & 0b010010) ? 2 : 0;
            bool isPlace = false;
            for (std::size_t i = 0; i < std::size(places); ++i)
                if (places[i] == std::pair{x, y}) {
                    isPlace = true;
                    s.sprites.push_back(Make(placeSprites[i], at, SortingLayer::objects, RowOrder(at.y) + 5, LocationArt::kPivot));
                }
            // A place stands on the paved patch, tile 0, whatever its arms are, and gets no
            // cracks.
            s.sprites.push_back(Make(art.roads.tiles[isPlace ? 0 : tile], at, SortingLayer::roads, 4));
            if (!isPlace && h % 4 == 1) s.sprites.push_back(Make(art.roads.cracks[h % 3], at, SortingLayer::roads, 5));
        }
    auto car = [&](int x, int y, int model, VehicleArt::Condition c, bool faceLeft) {
        // The car sits a little below the cell's centre, and its row order is taken from that
        // lowered point.
        const Vec2 at = CellToWorld(x, y) + Vec2{0, -0.15f};
        const auto& ids = c == VehicleArt::Condition::good ? art.vehicles.good : c == VehicleArt::Condition::damaged ? art.vehicles.damaged : art.vehicles.wrecked;
        Sprite sp = Make(ids[model], at, SortingLayer::objects, RowOrder(at.y) + 15, VehicleArt::kPivot, 0.85f);
        sp.flipX = faceLeft;
        s.sprites.push_back(sp);
    };
    car(2, 0, 0, VehicleArt::Condition::good, false);
    car(-2, 0, 4, VehicleArt::Condition::wrecked, true);
    car(0, 2, 8, VehicleArt::Condition::damaged, false);
    car(0, -3, 1, VehicleArt::Condition::good, true);
    // A survivor group with its selection ring, a common horde of two zombies.
    const Vec2 group = CellToWorld(1, -1) + Vec2{0, -0.2f};
    // Offset 9 puts the ring just under the figure's base, which AddRig draws at 10.
    s.sprites.push_back(Make(art.figures.selectionRing.sprite, group, SortingLayer::objects, RowOrder(group.y) + 9));
    const RigSprite& rifle = art.figures.firearms[3];
    AddRig(s.sprites, art.figures.maleSurvivor[0], FigureRig::kSurvivor, group, 1, WeaponHold(3), &rifle, &art.figures.handGrab[0],
           kSurvivorOrders, &art.figures.base);
    const Vec2 horde = CellToWorld(-2, 2) + Vec2{0, -0.2f};
    s.sprites.push_back(Make(art.figures.base.sprite, horde, SortingLayer::objects, RowOrder(horde.y) + 10, {0.5f, 0.5f}, 1.3f));
    AddRig(s.sprites, art.figures.zombies[2], FigureRig::kCommonZombie, horde + Vec2{-0.16f, 0.06f}, 0.9f, Reaching(0), nullptr, nullptr,
           {12, 14, 13, 0, 14, 0, 15}, nullptr);
    // Stands 0.1 lower than the first zombie, which is 10 orders, and has offsets 4 higher, so it
    // is wholly in front. The zeros in both order lists belong to the weapon and hand, which are
    // not drawn here.
    AddRig(s.sprites, art.figures.zombies[5], FigureRig::kCommonZombie, horde + Vec2{0.14f, -0.04f}, 0.9f, Reaching(12), nullptr, nullptr,
           {16, 18, 17, 0, 18, 0, 19}, nullptr);
    const Vec2 fire = CellToWorld(3, -2);
    s.sprites.push_back(Make(art.effects.flames[1], fire, SortingLayer::effects, 0, EffectArt::kFlamesPivot));
    s.sprites.push_back(Make(art.effects.radiation, CellToWorld(-4, 3), SortingLayer::effects, 0));
}

void ArtSheetScene::BuildSurvivors(Sheet& s) const
{
    s.title = "Survivors 0-39, each holding a weapon look ready";
    s.centre = {3.5f, -1.6f};
    s.orthographicSize = 3.0f;
    for (int id = 0; id < 40; ++id) {
        // Eight figures to a row: id 13 stands in column 5 of row 1, at (5, -1).
        const Vec2 ground{(id % 8) * 1.0f, -(id / 8) * 1.0f};
        // Ids 0-19 index the male bones and 20-39 the female ones, so id 25 is female entry 5.
        const RigBodySprites& bones = id < 20 ? art.figures.maleSurvivor[id] : art.figures.femaleSurvivor[id - 20];
        // There are 25 weapon looks, 0-24, and 25 means empty hands. From id 26 the looks start
        // over, so ids 26-39 show looks 0-13.
        const int look = id % 26;
        // These ids take the darker grab sprite, because the grabbing hand is drawn apart from the
        // body's own bones.
        const bool darkHand = (id >= 10 && id <= 12) || (id >= 30 && id <= 32);
        if (look == 25) {
            AddRig(s.sprites, bones, FigureRig::kSurvivor, ground, 1, Pose{}, nullptr, nullptr, kSurvivorOrders, &art.figures.base);
            continue;
        }
        const Pose pose = WeaponHold(look);
        const RigSprite& weapon = look < 10 ? art.figures.firearms[look] : art.figures.meleeWeapons[look - 10];
        const auto& grabs = darkHand ? art.figures.handGrabBlack : art.figures.handGrab;
        const RigSprite* grab = pose.grab >= 0 ? &grabs[pose.grab] : nullptr;
        AddRig(s.sprites, bones, FigureRig::kSurvivor, ground, 1, pose, &weapon, grab, kSurvivorOrders, &art.figures.base);
    }
}

void ArtSheetScene::BuildMutants(Sheet& s) const
{
    s.title = "Mutants, figure marks and cars";
    s.centre = {4.2f, -2.2f};
    s.orthographicSize = 3.6f;
    const RigOrders zombieOrders = kMutantOrders;
    // Odd looks raise their arms by 20 degrees, so neighbours in the row differ in pose.
    for (int k = 0; k < FigureArt::kZombieLooks; ++k)
        AddRig(s.sprites, art.figures.zombies[k], FigureRig::kCommonZombie, {k * 1.0f, 0}, 1, Reaching(k % 2 ? 20 : 0), nullptr, nullptr,
               zombieOrders, &art.figures.base);
    const float y1 = -1.4f;
    AddRig(s.sprites, art.figures.fatMutant, FigureRig::kFatMutant, {0.2f, y1}, 1, Pose{{0, 14}, 0, 12, 8, -10, 0}, nullptr, nullptr, zombieOrders,
           &art.figures.base);
    AddRig(s.sprites, art.figures.screamer, FigureRig::kScreamer, {1.4f, y1}, 1, Pose{{0, 12}, 0, 25, 0, 15, 0}, nullptr, nullptr, zombieOrders,
           &art.figures.base);
    Pose crouch;
    // The body's place comes from the rig's own joint table instead of the Pose default.
    crouch.body = FigureRig::kNightwalker.body, crouch.leftArm = 40, crouch.rightArm = 30;
    AddRig(s.sprites, art.figures.nightwalker, FigureRig::kNightwalker, {2.6f, y1}, 1, crouch, nullptr, nullptr, zombieOrders, &art.figures.base);
    const Pose aim = WeaponHold(3);
    // The soldiers share one aiming pose, the survivors' hold for firearm look 3.
    for (int k = 0; k < FigureArt::kSoldierLooks; ++k)
        AddRig(s.sprites, art.figures.soldiers[k], FigureRig::kMutantSoldier, {3.8f + k * 1.1f, y1}, 1, aim, &art.figures.soldierWeapon,
               &art.figures.soldierGrabHand, kArmedMutantOrders, &art.figures.base);
    Pose club;
    club.body = FigureRig::kBrute.body, club.leftArm = 30, club.leftForearm = 40, club.rightArm = -10;
    // A weapon's place counts from the near forearm, so the joint table's near hand point puts the
    // club in the fist.
    club.weapon = FigureRig::kBrute.nearHand, club.weaponDeg = 20;
    AddRig(s.sprites, art.figures.brute, FigureRig::kBrute, {6.4f, y1}, 1, club, &art.figures.bruteWeapon, nullptr, kArmedMutantOrders,
           &art.figures.base);
    s.sprites.push_back(Make(art.figures.spawner.sprite, {8.0f, y1}, SortingLayer::objects, RowOrder(y1) + 16, art.figures.spawner.pivot));
    // Marks: the selection ring and glow, the skull, the action-point icons.
    const float y2 = -2.4f;
    s.sprites.push_back(Make(art.figures.selectionGlow.sprite, {0, y2}, SortingLayer::objects, 0));
    s.sprites.push_back(Make(art.figures.selectionRing.sprite, {0, y2}, SortingLayer::objects, 1));
    s.sprites.push_back(Make(art.figures.deathSkull.sprite, {1, y2}, SortingLayer::overlay, 0));
    s.sprites.push_back(Make(art.figures.actionPoints[0], {1.8f, y2}, SortingLayer::overlay, 0, {0.5f, 0.5f}, 2));
    s.sprites.push_back(Make(art.figures.actionPoints[1], {2.3f, y2}, SortingLayer::overlay, 0, {0.5f, 0.5f}, 2));
    for (int e = 0; e < 2; ++e) {
        s.sprites.push_back(Make(art.figures.handGrab[e].sprite, {3.0f + e * 0.3f, y2}, SortingLayer::overlay, 0, {0.5f, 0.5f}, 2));
        s.sprites.push_back(Make(art.figures.handGrabBlack[e].sprite, {3.6f + e * 0.3f, y2}, SortingLayer::overlay, 0, {0.5f, 0.5f}, 2));
    }
    // Cars: a row per condition.
    for (int id = 0; id < VehicleArt::kModels; ++id) {
        const float x = id * 1.0f;
        s.sprites.push_back(Make(art.vehicles.good[id], {x, -3.4f}, SortingLayer::objects, 0, VehicleArt::kPivot, 0.9f));
        s.sprites.push_back(Make(art.vehicles.damaged[id], {x, -4.2f}, SortingLayer::objects, 0, VehicleArt::kPivot, 0.9f));
        s.sprites.push_back(Make(art.vehicles.wrecked[id], {x, -5.0f}, SortingLayer::objects, 0, VehicleArt::kPivot, 0.9f));
    }
}

void ArtSheetScene::BuildInterface(Sheet& s) const
{
    s.title = "Portraits, item icons and place icons";
    s.centre = {7.5f, -5.5f};
    s.orthographicSize = 6.8f;
    // Ten portraits to a row: id 27 goes to column 7 of row 2.
    for (int id = 0; id < 40; ++id)
        s.sprites.push_back(Make(art.portraits.byCharacterId[id], {(id % 10) * 1.05f, -(id / 10) * 1.05f}, SortingLayer::overlay, 0));
    // Counts grid places apart from the loop variable, which is an item id and not a position.
    int i = 0;
    for (int id : ItemIconArt::kItemIds) {
        s.sprites.push_back(Make(art.items.ForItem(id), {11.0f + (i % 8) * 0.7f, -(i / 8) * 0.7f}, SortingLayer::overlay, 0, {0.5f, 0.5f}, 0.68f));
        ++i;
    }
    for (int k = 0; k < LocationArt::kIcons; ++k)
        s.sprites.push_back(Make(art.locations.icons[k], {k * 0.8f, -4.6f}, SortingLayer::overlay, 0, {0.5f, 0.5f}, 0.7f));
    for (int t = 0; t < 3; ++t)
        s.sprites.push_back(Make(art.items.thrown[t], {t * 0.6f, -5.6f}, SortingLayer::overlay, 0, {0.5f, 0.5f}, 2));
}

void ArtSheetScene::BuildEffects(Sheet& s) const
{
    s.title = "Effects frame by frame, and the places on their hexes";
    s.centre = {9.2f, -4.6f};
    s.orthographicSize = 6.0f;
    const auto& e = art.effects;
    // Lays out one effect's frames from left to right. It takes the count from the array itself,
    // so effects with different numbers of frames can share it.
    auto row = [&](float y, auto const& frames, float step, Vec2 pivot = {0.5f, 0.5f}, float x0 = 0) {
        for (std::size_t f = 0; f < frames.size(); ++f)
            s.sprites.push_back(Make(frames[f], {x0 + f * step, y}, SortingLayer::effects, 0, pivot));
    };
    row(0, e.hitStar, 0.6f), row(-0.6f, e.slash, 0.6f), row(-1.1f, e.bulletImpact, 0.5f), row(-1.7f, e.pelletImpact, 0.7f);
    row(-2.7f, e.explosion, 1.05f), row(-3.7f, e.sirenBeacon, 0.8f), row(-4.6f, e.goreBurst, 1.05f);
    row(-5.5f, e.screamWave, 1.05f), row(-6.4f, e.fireBurst, 1.05f), row(-7.3f, e.flames, 0.8f, EffectArt::kFlamesPivot);
    row(-8.0f, e.bruteImpact, 1.05f);
    // These two rows start at x 4.2, to the right of the hit star and slash rows that use the same
    // heights.
    row(0, e.bloodPuddle, 0.95f, {0.5f, 0.5f}, 4.2f), row(-0.6f, e.smokePuff, 0.6f, {0.5f, 0.5f}, 4.2f);
    const SpriteId stills[] = {e.cellMarkers[0], e.cellMarkers[1], e.destinationMarker, e.radiation, e.pukePool, e.supplyCrate[0], e.supplyCrate[1]};
    for (std::size_t k = 0; k < std::size(stills); ++k) s.sprites.push_back(Make(stills[k], {k * 1.1f, -9.3f}, SortingLayer::effects, 0));
    for (int v = 0; v < 3; ++v) {
        s.sprites.push_back(Make(e.lightning[v], {8.0f + v * 0.8f, -3.4f}, SortingLayer::effects, 0, EffectArt::kLightningPivot));
        s.sprites.push_back(Make(e.bileSplash[v], {8.0f + v * 0.7f, -4.4f}, SortingLayer::effects, 0));
        s.sprites.push_back(Make(e.muzzleFlash[v], {8.0f + v * 0.7f, -5.0f}, SortingLayer::effects, 0, EffectArt::kMuzzlePivot));
    }
    const SpriteId particles[] = {e.spark, e.bloodDrop, e.ember, e.bileGlob, e.debris};
    for (std::size_t k = 0; k < std::size(particles); ++k) s.sprites.push_back(Make(particles[k], {8.0f + k * 0.4f, -5.6f}, SortingLayer::effects, 0, {0.5f, 0.5f}, 2));
    // The places, each on grass under the paved patch, in two rows of hexes.
    const auto& l = art.locations;
    const SpriteId sites[] = {l.cities[0], l.cities[2], l.cities[3], l.cities[4], l.gasStation, l.town, l.researchStation, l.militaryBase,
                              l.nuclearPlant, l.prison, l.airport, l.industrial, l.camp, l.launchSite, l.farm[0], l.farm[3]};
    for (std::size_t k = 0; k < std::size(sites); ++k) {
        // Eight places to a row: k = 11 falls in column 3 of the second row, at about (15.15,
        // -2.6).
        const Vec2 at{12.0f + (k % 8) * 1.05f, -1.0f - (k / 8) * 1.6f};
        s.sprites.push_back(Make(art.ground.grass[k % 3], at, SortingLayer::ground, 0));
        s.sprites.push_back(Make(art.roads.tiles[0], at, SortingLayer::roads, 4));
        s.sprites.push_back(Make(sites[k], at, SortingLayer::objects, RowOrder(at.y) + 5, LocationArt::kPivot));
        // The rocket is a separate sprite, placed by its own offset from the site and one order
        // above it.
        if (sites[k] == l.launchSite)
            s.sprites.push_back(Make(l.rocket, at + LocationArt::kRocketOffset, SortingLayer::objects, RowOrder(at.y) + 6, LocationArt::kRocketPivot));
    }
}

void ArtSheetScene::BuildCamp(Sheet& s) const
{
    // Three camps as the game stacks them on one hex (back halves of the walls behind the
    // houses, front halves in front), then every piece on its own hex.
    const auto& c = camp;
    auto hex = [&](Vec2 at) {
        s.sprites.push_back(Make(art.ground.grass[1], at, SortingLayer::ground, 0));
        s.sprites.push_back(Make(art.roads.tiles[0], at, SortingLayer::roads, 4));
    };
    // Pieces of one camp share a position and pivot, so overRow alone decides which covers which.
    auto put = [&](SpriteId id, Vec2 at, int overRow) {
        s.sprites.push_back(Make(id, at, SortingLayer::objects, RowOrder(at.y) + overRow, LocationArt::kPivot));
    };
    struct Stage {
        bool built, broken;
    };
    // The stages are tents, a finished camp, and the same camp with its wood wall broken.
    const Stage stages[] = {{false, false}, {true, false}, {true, true}};
    for (int k = 0; k < 3; ++k) {
        const Vec2 at{12.0f + k * 1.05f, -4.5f};
        hex(at);
        const Stage st = stages[k];
        put(st.built ? c.houses : c.tents, at, 10);
        if (!st.built) continue;
        // Index 1 is the broken wall, the same choice RefreshEncampmentBuildings makes at
        // condition 0 or below. Here the other pieces look the same in both built stages.
        put(c.woodWallFront[st.broken ? 1 : 0], at, 13);
        put(c.woodWallBack[st.broken ? 1 : 0], at, 7);
        // The offsets nest the walls around the houses at 10: spiked, wire and wood backs at 5, 6
        // and 7, their fronts at 15, 14 and 13. The spiked wall is thus both the rearmost and the
        // foremost piece.
        put(c.spikedWallFront, at, 15), put(c.spikedWallBack, at, 5);
        put(c.wireFenceFront, at, 14), put(c.wireFenceBack, at, 6);
        put(c.watchTower, at, 9), put(c.waterTower, at, 9), put(c.solarPanel, at, 11), put(c.commTower, at, 12);
        s.sprites.push_back(Make(c.defenseIcon, at + Vec2{-0.56f, -0.34f}, SortingLayer::overlay, 1));
    }
    const SpriteId pieces[] = {c.tents, c.houses, c.woodWallFront[0], c.woodWallBack[0], c.woodWallFront[1], c.woodWallBack[1],
                               c.spikedWallFront, c.spikedWallBack, c.wireFenceFront, c.wireFenceBack,
                               c.watchTower, c.waterTower, c.solarPanel, c.commTower};
    for (std::size_t k = 0; k < std::size(pieces); ++k) {
        // Seven pieces to a row: k = 9 stands in column 2 of the second row, at about (14.1,
        // -7.7).
        const Vec2 at{12.0f + (k % 7) * 1.05f, -6.1f - (k / 7) * 1.6f};
        hex(at);
        put(pieces[k], at, 5);
    }
}

void ArtSheetScene::ShowPage(int index)
{
    // The added kPages handles negative input, where % alone gives a negative result: with five
    // pages -1 becomes 4 and 5 becomes 0. Setting the camera afterwards drops the user's pan and
    // zoom, so pressing the current page's key resets the view.
    page = ((index % kPages) + kPages) % kPages;
    camera.SetPosition(pages[page].centre);
    camera.SetOrthographicSize(pages[page].orthographicSize);
}

void ArtSheetScene::Start(FrameContext& ctx)
{
    camera.SetViewport(ctx.display.ScreenWidth(), ctx.display.ScreenHeight());
    ShowPage(page);
    // Kept because OnDestroy gets no context to take the registry from.
    tags = &ctx.tags;
    tags->Register("MainCamera", &camera);
}

void ArtSheetScene::Update(FrameContext& ctx)
{
    const InputState& in = ctx.input;
    if (in.GetKeyDown(Key::escape)) ctx.display.RequestQuit();
    constexpr Key digits[kPages] = {Key::digit1, Key::digit2, Key::digit3, Key::digit4, Key::digit5};
    for (int i = 0; i < kPages; ++i)
        if (in.GetKeyDown(digits[i])) ShowPage(i);
    // Relies on ShowPage to wrap from the last page back to the first.
    if (in.GetKeyDown(Key::tab)) ShowPage(page + 1);
    const float dt = ctx.clock.UnscaledDeltaTime();
    const Vec2 move{in.GetAxis("Horizontal"), in.GetAxis("Vertical")};
    // Speed grows with the visible height, so panning feels alike at each zoom: at size 4.6 a full
    // axis moves about 5.5 units a second.
    camera.SetPosition(camera.Position() + move * (1.2f * camera.OrthographicSize() * dt));
    // Held keys act per second and so are scaled by dt; the wheel delta is used as it comes. A
    // positive sum enlarges the view, so minus zooms out while equals and a positive wheel delta
    // zoom in.
    const float zoom = (float(in.GetKey(Key::minus)) - float(in.GetKey(Key::equals))) * 1.5f * dt - in.WheelDelta() * 0.15f;
    // The exponential turns equal steps into equal ratios: a wheel delta of 1 multiplies the size
    // by about 0.86 at any zoom. The clamp keeps the size from 0.5 to 20.
    if (zoom != 0) camera.SetOrthographicSize(std::clamp(camera.OrthographicSize() * std::exp(zoom), 0.5f, 20.0f));
}

void ArtSheetScene::Draw(DrawContext& draw)
{
    Renderer& r = draw.renderer;
    r.Clear(Color::Rgb8(58, 60, 52));
    // Taken from the renderer on each draw so that a resized window is followed, and set before
    // Build, which is given this camera.
    camera.SetViewport(r.Width(), r.Height());
    drawList.Build(pages[page].sprites, draw.atlas, camera);
    r.DrawSprites(drawList, draw.atlas);
    // The title grows with the window but not below 14: a height of 1080 gives 27. The bar adds 12
    // to that, 6 above and 6 below the text.
    const int size = std::max(14, r.Height() / 40);
    const float w = static_cast<float>(r.Width());
    r.FillRect({0, 0, w, size + 12.0f}, {0.08f, 0.08f, 0.07f, 0.7f});
    r.DrawText(pages[page].title, {w * 0.5f, 6}, {size, Color::Rgb8(232, 226, 210), TextAlign::center});
    const char* help = "1-5 / Tab: page    Arrows / WASD: pan    + / -: zoom    Esc: quit";
    // Smaller than the title, with a floor of 12: a height of 1080 gives 19. Its y is counted up
    // from the bottom edge by the text size plus 10.
    const int helpSize = std::max(12, r.Height() / 56);
    r.DrawText(help, {w * 0.5f, r.Height() - helpSize - 10.0f}, {helpSize, Color::Rgb8(200, 196, 180), TextAlign::center});
}

void ArtSheetScene::OnDestroy()
{
    // The pointer is set in Start, so the test covers a scene that never started. Clearing it
    // afterwards makes a second call do nothing.
    if (tags) tags->Unregister("MainCamera", &camera);
    tags = nullptr;
}
