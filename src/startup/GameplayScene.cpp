// GameplayScene
//   Load    paint and register the cell and site art, wire it, build a new standard map
//   Start   camera, tags, the interface (console and notification row) on the canvas
//   Update  input -> widgets; gestures and keys -> camera target, bounds, following; grid
//           key; Space -> ClickOn_NextTurn; pointer -> the cells' enter / over / exit
//           (not over a widget or while the view is dragged); then tweens, routines (fog
//           fades, sight passes, console lines, the turn) and the widgets
//   Draw    map sprites, group figures and the hover mark through the draw list, the night
//           overlay, the site names over the map, the turn counter, help line, the interface

#include "startup/GameplayScene.h"

#include "groups/CharacterObject.h"
#include "groups/GroupFigureArt.h"
#include "groups/GroupFigureDrawing.h"
#include "platform/FigureArt.h"
#include "platform/UiCanvas.h"
#include "platform/UiInputBridge.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Input.h"
#include "platform/Renderer.h"
#include "platform/SpriteAtlas.h"
#include "platform/TagRegistry.h"
#include "platform/WorldText.h"
#include "world/MapDrawing.h"
#include "world/SiteArt.h"
#include "world/WalkableCell.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int kStandardMap = 1;
constexpr Color kBackground = Color::Rgb8(20, 22, 20);

}  // namespace

GameplayScene::GameplayScene()
    : random(SeededRandom::SeedFromTime()), manager(tweens, random), generator(random, routines, tweens),
      rts(camera, cameraTarget), follow(camera, cameraTarget)
{
    manager.generator = &generator;
    generator.manager = &manager;
    manager.mapSize = kStandardMap;
}

float GameplayScene::Load(FrameContext& ctx)
{
    art = CellArt::RegisterAll(ctx.atlas);
    CellArt::WireInto(generator, art);
    SiteArt::RegisterAll(ctx.atlas);
    SiteArt::WireInto(generator, manager, ctx.atlas);
    manager.hexSelection.sprite = art.hexSelection;
    manager.targetMouse.sprite = art.targetMark;
    manager.hexPointToGo.sprite = art.hexSelection;
    manager.hexPointToGo.layer = SortingLayer::overlay;
    manager.hexPointToGo.visible = false;
    manager.hexPointToGo.transform.color = Color{0.45f, 0.85f, 1.0f, 0.9f};
    WireGroupFigureArt(generator, FigureArt::RegisterAll(ctx.atlas));
    tweens.Reserve(4096);
    generator.BuildGrid();
    manager.RefreshTurnCounter(generator.turnCounter);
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
    cameraTarget.position = camera.Position();
    rts.targetZoom = kStartOrthographicSize;
    rts.cameraOrthoValue = kCameraOrthoValue;
    rts.speed = kCameraSpeed;
    BuildInterface(ctx);
}

void GameplayScene::BuildInterface(FrameContext& ctx)
{
    const Vec2 screen{static_cast<float>(ctx.display.ScreenWidth()), static_cast<float>(ctx.display.ScreenHeight())};
    ui.SetScreenSize(screen);
    ui.SetScaleFactor(std::clamp(screen.y / 720.0f, 0.75f, 2.0f));
    // Stand-in pictures from the map art until the interface art exists.
    NotificationSprites sprites;
    sprites.typeOfLootSprites = {art.trees[1], art.zombie, art.deformations[2], art.fog[0], art.vegetation[0], art.trees[0]};
    sprites.SupplieSprite = {art.proxMine, art.bobbyTrap};
    sprites.portrait = [this](int) { return art.survivor; };
    sprites.neutral = art.outline;
    manager.BuildInterface(ui.AddCanvas("hud").Root(), routines, std::move(sprites));
    manager.consolePanel->SetBottomMargin(44.0f);   // above the help line
    manager.cameraTarget = &cameraTarget;
}

void GameplayScene::Update(FrameContext& ctx)
{
    const InputState& in = ctx.input;
    if (in.GetKeyDown(Key::escape)) ctx.display.RequestQuit();
    FeedUiSystem(ui, in);
    UpdateCamera(ctx);
    if (in.GetKeyDown(Key::g) && !ui.HasFocus()) manager.PressShowGrids();
    // Space ends the turn while the next-turn button shows (hidden while a turn runs).
    if (in.GetKeyDown(Key::space) && !ui.HasFocus() && !manager.isNameEditing && !manager.isLose &&
        manager.ButtonNextTurn.shown)
        generator.ClickOn_NextTurn();
    UpdatePointer(ctx);
    tweens.Tick(ctx.clock);
    routines.Tick(ctx.clock);
    generator.StepGroupAnimations(ctx.clock.DeltaGameMicros());
    ui.Update(ctx.clock.UnscaledDeltaTime());
}

void GameplayScene::UpdateCamera(const FrameContext& ctx)
{
    const InputState& in = ctx.input;
    const float dt = ctx.clock.UnscaledDeltaTime();
    gestures.Update(in, dt);
    rts.HandleGestures(gestures.Events(), dt, ui.IsPointerOverAnyWidget());
    const bool typing = manager.isNameEditing || ui.HasFocus();
    // '=' (the '+' key) zooms in and '-' out, like a steady pinch.
    const float keyZoom = float(in.GetKey(Key::equals)) - float(in.GetKey(Key::minus));
    if (keyZoom != 0 && !typing) rts.HandleZoom(keyZoom * 2.0f, dt);

    CameraFrame frame;
    frame.deltaSeconds = dt;
    frame.horizontal = in.GetAxis("Horizontal");
    frame.vertical = in.GetAxis("Vertical");
    frame.isNameEditing = typing;
    frame.isFollowCamera = manager.isFollowCamera;
    frame.hasSelectedPlayerGroup = generator.HasSelectedPlayerCharacterGroup();
    if (frame.hasSelectedPlayerGroup) frame.selectedGroupPosition = generator.selectedCharacterGroup->figure.position;
    frame.mapWidth = generator.mapWidth;
    rts.Update(frame);
    follow.Update(frame);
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
    frame.pointerOverInterface = ui.IsPointerOverAnyWidget();
    frame.interfaceHasFocus = ui.HasFocus();
    // Through the frame a drag ends in, so its release is no click on the map.
    frame.cameraSwiping = rts.isSwipping || gestures.IsDragActive();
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

void GameplayScene::AddFigures(const SpriteAtlas& atlas)
{
    figures.clear();
    labelTexts.clear();
    for (const auto& group : generator.listOfCharacterGroups) {
        AddGroupFigureSprites(*group, atlas, figures);
        AddGroupFigureLabels(*group, atlas, labelTexts, figures);
    }
}

void GameplayScene::DrawEndPanel(Renderer& r) const
{
    const GameManager::EndPanelState& end = manager.endPanel;
    if (!end.shown) return;
    r.FillScreen(end.fader.color);
    if (!end.textShown) return;
    const int size = std::max(24, r.Height() / 14);
    const Vec2 px = r.MeasureText(end.text, size);
    r.DrawText(end.text, {r.Width() * 0.5f, r.Height() * 0.45f - px.y * 0.5f},
               {size, end.textLook.color, TextAlign::center});
}

void GameplayScene::Draw(DrawContext& draw)
{
    Renderer& r = draw.renderer;
    r.Clear(kBackground);
    camera.SetViewport(r.Width(), r.Height());
    AddFigures(draw.atlas);
    drawList.Begin(draw.atlas, camera);
    AddMapSprites(generator, drawList);
    drawList.Add(figures);
    drawList.Add(manager.hexSelection);
    drawList.Add(manager.hexPointToGo);
    drawList.Add(manager.targetMouse);
    drawList.Finish();
    r.DrawSprites(drawList, draw.atlas);
    // The darkness of the day-and-night cycle over the whole map.
    const Color night = generator.NightSpriteGame.transform.color;
    if (generator.NightSpriteGame.visible && night.a > 0) r.FillScreen(night);
    // Site names on their hover bars and the groups' labels, over the map (and its night)
    // and under the interface.
    worldTexts.clear();
    AddMapTexts(generator, worldTexts);
    for (const WorldText& text : labelTexts) worldTexts.push_back(&text);
    DrawWorldTexts(r, camera, worldTexts);

    const float w = static_cast<float>(r.Width());
    const int helpSize = std::max(12, r.Height() / 48);
    DrawTurnCounter(r, helpSize);
    const char* help = "Drag / arrows / WASD: pan    wheel / + / -: zoom    G: grid    Space: next turn    Esc: quit";
    const Vec2 helpPx = r.MeasureText(help, helpSize);
    const float y = r.Height() - helpPx.y - 14.0f;
    r.FillRect({w * 0.5f - helpPx.x * 0.5f - 12, y - 4, helpPx.x + 24, helpPx.y + 8}, {0.08f, 0.08f, 0.07f, 0.6f});
    r.DrawText(help, {w * 0.5f, y}, {helpSize, Color::Rgb8(200, 196, 180), TextAlign::center});

    if (!textMetricsInstalled) {
        // The interface measures its text with the renderer's fonts from now on.
        UiTextMetrics metrics;
        metrics.width = [&r](std::string_view text, float size) {
            return r.MeasureText(text, std::max(1, static_cast<int>(std::lround(size)))).x;
        };
        const float lineEm = r.MeasureText("Ag", 100).y / 100.0f;
        if (lineEm > 0) metrics.lineHeightEm = lineEm;
        ui.SetTextMetrics(std::move(metrics));
        textMetricsInstalled = true;
    }
    const Vec2 screen{static_cast<float>(r.Width()), static_cast<float>(r.Height())};
    if (screen != ui.ScreenSize()) ui.SetScreenSize(screen);
    UiDrawList interfaceList;
    ui.BuildDrawList(interfaceList);
    r.DrawUi(interfaceList, draw.atlas);
    DrawEndPanel(r);
}

void GameplayScene::DrawTurnCounter(Renderer& r, int sizePx)
{
    // Until the heads-up display draws the next-turn button: its state and the turn text.
    const bool ready = manager.ButtonNextTurn.shown;
    std::string text = "Turn " + std::to_string(generator.turnCounter);
    if (manager.NightInfoIcon.shown) text += "   night";
    text += ready ? "      [Space] next turn" : "      ...";
    const int size = sizePx + 4;
    const Vec2 px = r.MeasureText(text, size);
    const float x = static_cast<float>(r.Width()) - px.x - 24.0f;
    r.FillRect({x - 12, 10, px.x + 24, px.y + 10}, {0.08f, 0.08f, 0.07f, 0.7f});
    const Color color = ready ? Color::Rgb8(236, 226, 190) : Color::Rgb8(150, 146, 134);
    r.DrawText(text, {x, 15}, {size, color, TextAlign::left});
}

void GameplayScene::OnDestroy()
{
    if (!tags) return;
    tags->Unregister("manager", &manager);
    tags->Unregister("generator", &generator);
    tags->Unregister("MainCamera", &camera);
    tags = nullptr;
}
