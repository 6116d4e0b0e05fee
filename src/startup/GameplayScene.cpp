// GameplayScene
//   Load    paint and register the cell art, wire it, build a new standard map
//   Update  camera, grid key, pointer -> the cells' enter / over / exit, then tweens and
//           routines (the fog fades, noise pulses and sight passes)
//   Draw    map sprites, group figures and the hover mark through the draw list, help line

#include "startup/GameplayScene.h"

#include "groups/CharacterObject.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Input.h"
#include "platform/Renderer.h"
#include "platform/TagRegistry.h"
#include "world/MapDrawing.h"
#include "world/WalkableCell.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kStandardMap = 1;
// A group's figure sorts above the trees of its own cell (trees: row order + 3, + 4).
constexpr int kFigureOverRow = 9;
constexpr float kFootPivotY = CellArt::kFootPivotY;
constexpr Color kBackground = Color::Rgb8(20, 22, 20);

}  // namespace

GameplayScene::GameplayScene()
    : random(SeededRandom::SeedFromTime()), manager(tweens, random), generator(random, routines, tweens)
{
    manager.generator = &generator;
    generator.manager = &manager;
    manager.mapSize = kStandardMap;
}

float GameplayScene::Load(FrameContext& ctx)
{
    art = CellArt::RegisterAll(ctx.atlas);
    CellArt::WireInto(generator, art);
    manager.hexSelection.sprite = art.hexSelection;
    manager.targetMouse.sprite = art.targetMark;
    tweens.Reserve(4096);
    generator.BuildGrid();
    return 1.0f;
}

void GameplayScene::Start(FrameContext& ctx)
{
    camera.SetPosition({0.0f, 0.0f});
    camera.SetOrthographicSize(kStartOrthographicSize);
    camera.SetViewport(ctx.display.ScreenWidth(), ctx.display.ScreenHeight());
    tags = &ctx.tags;
    tags->Register("manager", &manager);
    tags->Register("generator", &generator);
    tags->Register("MainCamera", &camera);
}

void GameplayScene::Update(FrameContext& ctx)
{
    const InputState& in = ctx.input;
    if (in.GetKeyDown(Key::escape)) ctx.display.RequestQuit();
    UpdateCamera(ctx);
    if (in.GetKeyDown(Key::g)) manager.PressShowGrids();
    UpdatePointer(ctx);
    tweens.Tick(ctx.clock);
    routines.Tick(ctx.clock);
}

void GameplayScene::UpdateCamera(const FrameContext& ctx)
{
    const InputState& in = ctx.input;
    const float dt = ctx.clock.UnscaledDeltaTime();
    // Pan speed grows with the zoom-out, so a key press crosses the same share of the view.
    const float speed = 1.2f * camera.OrthographicSize();
    const Vec2 move{in.GetAxis("Horizontal"), in.GetAxis("Vertical")};
    Vec2 p = camera.Position() + move * (speed * dt);
    const float edge = generator.PositionOf({generator.mapWidth - 1, 0}).x;
    p.x = std::clamp(p.x, -edge, edge);
    p.y = std::clamp(p.y, -edge, edge);
    camera.SetPosition(p);
    const float zoom =
        (float(in.GetKey(Key::minus)) - float(in.GetKey(Key::equals))) * 1.5f * dt - in.WheelDelta() * 0.15f;
    if (zoom != 0)
        camera.SetOrthographicSize(
            std::clamp(camera.OrthographicSize() * std::exp(zoom), kMinOrthographicSize, kMaxOrthographicSize));
}

WalkableCell* GameplayScene::CellUnderPointer(const FrameContext& ctx)
{
    const InputState& in = ctx.input;
    if (in.PointerDelta() != Vec2{} || in.GetMouseButtonDown(MouseButton::left) ||
        in.GetMouseButtonDown(MouseButton::right))
        pointerMoved = true;
    if (!pointerMoved) return generator.CellAt({1, 0});
    const Vec2 world = camera.ScreenToWorld(in.PointerPosition());
    return generator.CellAt(generator.map.PositionToPoint(world));
}

void GameplayScene::UpdatePointer(const FrameContext& ctx)
{
    const InputState& in = ctx.input;
    CellPointerFrame& frame = manager.pointerFrame;
    frame = {};
    frame.leftReleased = in.GetMouseButtonUp(MouseButton::left);
    frame.rightReleased = in.GetMouseButtonUp(MouseButton::right);
    frame.leftPressed = in.GetMouseButtonDown(MouseButton::left);
    frame.rightPressed = in.GetMouseButtonDown(MouseButton::right);

    WalkableCell* cell = CellUnderPointer(ctx);
    if (cell != hoveredCell) {
        if (hoveredCell) hoveredCell->OnPointerExit();
        hoveredCell = cell;
        if (hoveredCell) hoveredCell->OnPointerEnter();
    }
    if (hoveredCell) hoveredCell->OnPointerOver();
}

void GameplayScene::AddFigures()
{
    figures.clear();
    for (const auto& group : generator.listOfCharacterGroups) {
        if (!group->isCharacterGroupActive || !group->isFigureShown) continue;
        Sprite figure;
        figure.sprite = group->IsPlayerGroup() ? art.survivor : art.zombie;
        figure.transform.position = group->figure.position;
        figure.transform.color = group->figure.color;
        figure.layer = SortingLayer::objects;
        figure.order = group->sortingLayerNumber + kFigureOverRow;
        figure.pivot = {0.5f, kFootPivotY};
        figures.push_back(figure);
    }
}

void GameplayScene::Draw(DrawContext& draw)
{
    Renderer& r = draw.renderer;
    r.Clear(kBackground);
    camera.SetViewport(r.Width(), r.Height());
    AddFigures();
    drawList.Begin(draw.atlas, camera);
    AddMapSprites(generator, drawList);
    drawList.Add(figures);
    drawList.Add(manager.hexSelection);
    drawList.Add(manager.targetMouse);
    drawList.Finish();
    r.DrawSprites(drawList, draw.atlas);

    const float w = static_cast<float>(r.Width());
    const int helpSize = std::max(12, r.Height() / 48);
    const char* help = "Arrows / WASD: pan    + / -: zoom    G: grid    Esc: quit";
    const Vec2 helpPx = r.MeasureText(help, helpSize);
    const float y = r.Height() - helpPx.y - 14.0f;
    r.FillRect({w * 0.5f - helpPx.x * 0.5f - 12, y - 4, helpPx.x + 24, helpPx.y + 8}, {0.08f, 0.08f, 0.07f, 0.6f});
    r.DrawText(help, {w * 0.5f, y}, {helpSize, Color::Rgb8(200, 196, 180), TextAlign::center});
}

void GameplayScene::OnDestroy()
{
    if (!tags) return;
    tags->Unregister("manager", &manager);
    tags->Unregister("generator", &generator);
    tags->Unregister("MainCamera", &camera);
    tags = nullptr;
}
