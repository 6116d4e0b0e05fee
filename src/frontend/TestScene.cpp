// TestScene
//   Load    step 1: paint and register the art; then ten map rows per step; then figures
//   Start   the interface, the hopping scout's routine, the campfire
//   Update  the interface and the camera (TestSceneInterface), tweens, routines, the fire,
//           fog drift, Escape quits
//   Draw    world sprites, the scout and the fire through one draw list, the title band and
//           the help line, the interface
#include "frontend/TestScene.h"

#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Routine.h"
#include "platform/SpriteAtlas.h"
#include "platform/Renderer.h"
#include "platform/Input.h"
#include "platform/TagRegistry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {
constexpr int kRadius = TestScene::kHexSide - 1;
constexpr int kRowsPerLoadStep = 10;
// Pointy-top cells one world unit across the flat sides, 2 / sqrt(3) corner to corner.
constexpr HexLayout kLayout{1.0f, 1.1547005f};

Vec2 CellToWorld(int x, int y) { return kLayout.PointToPosition({x, y}); }

// The scout walks a loop of cells around the campfire, one hop each.
constexpr HexPoint kCampfire{-2, 3};
constexpr HexPoint kScoutLoop[] = {{-1, 3}, {-2, 4}, {-3, 4}, {-3, 3}, {-2, 2}, {-1, 2}};
constexpr float kHopSeconds = 0.22f;
constexpr float kHopPauseSeconds = 0.35f;
constexpr float kHopHeight = 0.35f;   // world units the arc rises over the straight line

}

// The effect presets are tuned for the map's units (about 100 per cell); this scene's cells
// are one unit across.
ParticleSettings TestScene::CampfireSettings()
{
    ParticleSettings s = ParticlePresetSettings(ParticlePreset::fire);
    constexpr float kUnits = 0.01f;
    s.speedMin *= kUnits;
    s.speedMax *= kUnits;
    s.spawnHalfExtents = s.spawnHalfExtents * kUnits;
    s.gravity = s.gravity * kUnits;
    s.startSize *= 1.6f;
    s.endSize *= 1.6f;
    return s;
}

namespace {

std::uint32_t CellHash(int x, int y)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(y) * 0x85EBCA77u;
    h ^= h >> 13;
    h *= 0xC2B2AE3Du;
    return h ^ (h >> 16);
}

// Woods grow in clumps where two slow waves meet, plus a lone tree here and there; the
// figures' ground near the centre stays open.
bool IsWooded(int x, int y, std::uint32_t h)
{
    if (std::abs(x) + std::abs(y) + std::abs(x + y) <= 8) return false;
    const float wave = std::sin(x * 0.55f + y * 0.2f) + std::sin(y * 0.7f - x * 0.25f + 1.3f);
    return (wave > 0.9f && h % 4 != 0) || h % 23 == 0;
}

// Sprites lower on the screen stand in front: the object order falls as the row rises.
int RowOrder(float worldY) { return static_cast<int>(std::lround(-worldY * 100)); }

Sprite MakeSprite(SpriteId id, Vec2 at, SortingLayer layer, int order, Vec2 pivot = {0.5f, 0.5f})
{
    Sprite s;
    s.sprite = id;
    s.transform.position = at;
    s.layer = layer;
    s.order = order;
    s.pivot = pivot;
    return s;
}

// Figures and trees stand on their feet, a little below the cell centre.
constexpr Vec2 kFootPivot{0.5f, 0.08f};
constexpr float kFootOffset = -0.18f;

struct FigurePlace { int x, y; bool zombie; bool faceLeft; };
constexpr FigurePlace kFigures[] = {
//   x   y   zombie  faceLeft
    { 0,  0, false,  false },
    {-1,  1, false,  false },
    { 3, -1, true,   true  },
    { 4,  0, true,   true  },
    { 3,  1, true,   true  },
    {-5,  3, true,   false },
};

struct FogPlace { float x, y, scale, alpha; };
constexpr FogPlace kFog[] = {
//    x      y     scale  alpha
    {  6.5f,  3.2f, 2.2f, 0.70f },
    { -7.5f, -3.0f, 2.6f, 0.65f },
    { -2.0f,  4.6f, 1.8f, 0.50f },
};
}

float TestScene::Load(FrameContext& ctx)
{
    if (!artReady) {
        art = ArtGenerator::RegisterAll(ctx.atlas);
        sprites.reserve(4000);
        artReady = true;
        return 0.1f;
    }
    if (nextRow <= kRadius) {
        const int last = std::min(kRadius, nextRow + kRowsPerLoadStep - 1);
        AddRows(nextRow, last);
        nextRow = last + 1;
        return 0.1f + 0.8f * (nextRow + kRadius) / (2.0f * kRadius + 1);
    }
    if (fogHome.empty()) AddFigures();
    return 1.0f;
}

void TestScene::AddRows(int firstRow, int lastRow)
{
    // The grid lists its cells row by row from the lowest row up.
    for (; nextCell < grid.Count() && grid.PointAt(nextCell).Y <= lastRow; ++nextCell) {
        const auto [x, y] = grid.PointAt(nextCell);
        if (y < firstRow) continue;
        const Vec2 at = CellToWorld(x, y);
        const std::uint32_t h = CellHash(x, y);
        sprites.push_back(MakeSprite(art.grass[h % 3], at, SortingLayer::ground, 0));
        Sprite outline = MakeSprite(art.hexOutline, at, SortingLayer::ground, 1);
        outline.transform.color = {0.16f, 0.15f, 0.12f, 0.45f};
        sprites.push_back(outline);
        if (IsWooded(x, y, h)) AddTrees(at, h);
    }
}

// Two or three trees per wooded cell, spread on hashed offsets.
void TestScene::AddTrees(Vec2 cellCentre, std::uint32_t h)
{
    constexpr Vec2 kSpots[] = {{-0.2f, 0.12f}, {0.22f, 0.05f}, {0.0f, -0.2f}};
    const int count = 2 + static_cast<int>((h >> 4) % 2);
    for (int i = 0; i < count; ++i) {
        const std::uint32_t k = h >> (6 + 5 * i);
        const Vec2 foot = cellCentre + kSpots[i] + Vec2{(k % 5 - 2) * 0.03f, ((k >> 3) % 3 - 1) * 0.03f + kFootOffset};
        Sprite tree = MakeSprite(art.tree, foot, SortingLayer::objects, RowOrder(foot.y), kFootPivot);
        tree.transform.scale = Vec2{1, 1} * (0.7f + (k % 4) * 0.06f);
        tree.flipX = k & 1;
        sprites.push_back(tree);
    }
}

void TestScene::AddFigures()
{
    for (const FigurePlace& f : kFigures) {
        const Vec2 at = CellToWorld(f.x, f.y) + Vec2{0, kFootOffset};
        Sprite s = MakeSprite(f.zombie ? art.zombie : art.survivor, at, SortingLayer::objects, RowOrder(at.y), kFootPivot);
        s.flipX = f.faceLeft;
        s.transform.scale = {1.25f, 1.25f};
        sprites.push_back(s);
    }
    firstFog = sprites.size();
    for (const FogPlace& f : kFog) {
        Sprite s = MakeSprite(art.fogCloud, {f.x, f.y}, SortingLayer::fog, 0);
        s.transform.scale = {f.scale, f.scale};
        s.transform.color.a = f.alpha;
        sprites.push_back(s);
        fogHome.push_back({f.x, f.y});
    }
}

void TestScene::Start(FrameContext& ctx)
{
    scout = MakeSprite(art.survivor, CellToWorld(kScoutLoop[0].X, kScoutLoop[0].Y) + Vec2{0, kFootOffset},
                       SortingLayer::objects, 0, kFootPivot);
    scout.transform.scale = {1.25f, 1.25f};
    campfire.SetPosition(CellToWorld(kCampfire.X, kCampfire.Y));
    campfire.Play();
    routines.Start(ScoutRoutine(), this, "scout");
    camera.SetPosition({0.5f, 0.2f});
    camera.SetOrthographicSize(4.2f);
    camera.SetViewport(ctx.display.ScreenWidth(), ctx.display.ScreenHeight());
    tags = &ctx.tags;
    tags->Register("MainCamera", &camera);
    hud = std::make_unique<TestSceneInterface>(camera, art, kHexSide);
    hud->Start({static_cast<float>(ctx.display.ScreenWidth()), static_cast<float>(ctx.display.ScreenHeight())});
}

void TestScene::Update(FrameContext& ctx)
{
    const InputState& in = ctx.input;
    if (in.GetKeyDown(Key::escape)) ctx.display.RequestQuit();
    if (hud) hud->Update(ctx);
    tweens.Tick(ctx.clock);
    routines.Tick(ctx.clock);
    scout.order = RowOrder(scout.transform.position.y);
    campfire.Update(ctx.clock.DeltaTime(), effectsRandom);

    const float t = ctx.clock.Time();
    for (std::size_t i = firstFog; i < sprites.size(); ++i) {
        const Vec2 home = fogHome[i - firstFog];
        sprites[i].transform.position = home + Vec2{0.6f * std::sin(t * 0.15f + i), 0.15f * std::sin(t * 0.23f + 2 * i)};
    }
}

void TestScene::Draw(DrawContext& draw)
{
    Renderer& r = draw.renderer;
    r.Clear(Color::Rgb8(24, 26, 22));
    camera.SetViewport(r.Width(), r.Height());
    fireSprites.clear();
    campfire.AppendSprites(fireSprites);
    for (Sprite& s : fireSprites) s.sprite = draw.atlas.Find("softParticle");
    drawList.Begin(draw.atlas, camera);
    drawList.Add(sprites);
    drawList.Add(scout);
    drawList.Add(fireSprites);
    drawList.Finish();
    r.DrawSprites(drawList, draw.atlas);

    // A soft vignette band on top and bottom keeps the texts readable over any ground.
    const float w = static_cast<float>(r.Width());
    const int titleSize = std::max(18, r.Height() / 22);
    const Vec2 title = r.MeasureText(kTitle, titleSize);
    const float bandH = title.y + 16;
    r.FillRect({w * 0.5f - title.x * 0.5f - 24, 10, title.x + 48, bandH}, {0.08f, 0.08f, 0.07f, 0.72f});
    r.DrawText(kTitle, {w * 0.5f, 18}, {titleSize, Color::Rgb8(232, 226, 210), TextAlign::center});

    const int helpSize = std::max(12, r.Height() / 48);
    const char* help = "Drag / arrows / WASD: pan    wheel / + / -: zoom    Esc: quit";
    const Vec2 helpSizePx = r.MeasureText(help, helpSize);
    const float y = r.Height() - helpSizePx.y - 14.0f;
    r.FillRect({w * 0.5f - helpSizePx.x * 0.5f - 12, y - 4, helpSizePx.x + 24, helpSizePx.y + 8}, {0.08f, 0.08f, 0.07f, 0.6f});
    r.DrawText(help, {w * 0.5f, y}, {helpSize, Color::Rgb8(200, 196, 180), TextAlign::center});

    if (hud) hud->Draw(r, draw.atlas);
}

// Hops the scout from cell to cell of its loop along a Bezier arc, for ever.
Routine TestScene::ScoutRoutine()
{
    for (std::size_t step = 1;; ++step) {
        const HexPoint from = kScoutLoop[(step - 1) % std::size(kScoutLoop)];
        const HexPoint to = kScoutLoop[step % std::size(kScoutLoop)];
        const Vec2 p0 = CellToWorld(from.X, from.Y) + Vec2{0, kFootOffset};
        const Vec2 p3 = CellToWorld(to.X, to.Y) + Vec2{0, kFootOffset};
        const Vec2 lift{0, kHopHeight};
        scout.flipX = p3.x < p0.x;
        tweens.MoveBezier(scout.transform, p0, p0 + lift, p3 + lift, p3, kHopSeconds, false);
        co_await WaitSeconds{kHopSeconds + kHopPauseSeconds};
    }
}

void TestScene::OnDestroy()
{
    routines.StopAll();
    tweens.CancelAll();
    if (tags) tags->Unregister("MainCamera", &camera);
    tags = nullptr;
}
