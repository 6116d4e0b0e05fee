// GameplayScene
//   Load    paint and register the cell and site art, wire it, the interface (console,
//           notification row, group display) on the canvas, then a new standard map
//   Start   camera, tags, the first group selected
//   Update  input -> widgets; the game's key shortcuts (Space ends the turn); gestures and
//           keys -> camera target, bounds, following; grid key; pointer -> the cells'
//           enter / over / exit (not over a widget or while the view is dragged); then
//           tweens, routines (fog fades, sight passes, console lines, card effects, the
//           turn), the group display and the widgets
//   Draw    map sprites, group figures and the hover mark through the draw list (dulled in
//           the rain), the night overlay, the weather over it, the site names over the map,
//           help line, the interface

#include "startup/GameplayScene.h"

#include "frontend/InterfaceDrawing.h"
#include "groups/CharacterObject.h"
#include "interface/HudArt.h"
#include "interface/HudNodes.h"
#include "platform/UiButton.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"
#include "records/Language.h"
#include "groups/GroupFigureArt.h"
#include "groups/GroupFigureDrawing.h"
#include "art/CarPanelArt.h"
#include "art/FigureArt.h"
#include "art/CraftingArt.h"
#include "art/PerkArt.h"
#include "art/StoryArt.h"
#include "art/NotificationArt.h"
#include "platform/UiCanvas.h"
#include "platform/UiInputBridge.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Input.h"
#include "platform/Renderer.h"
#include "platform/SceneManager.h"
#include "platform/SpriteAtlas.h"
#include "platform/TagRegistry.h"
#include "art/EffectArt.h"
#include "turn/EffectLooks.h"
#include "platform/WorldText.h"
#include "world/MapDrawing.h"
#include "world/SiteArt.h"
#include "world/WalkableCell.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr int kTargetFrameRate = 60;
constexpr Color kBackground = Color::Rgb8(20, 22, 20);

}  // namespace

GameplayScene::GameplayScene(SeededRandom random_)
    : random(random_), textResources(AssetFolder() / "text"), texts(textResources),
      languageChoice(texts, languageStore, std::getenv("LANG") ? std::getenv("LANG") : ""),
      manager(tweens, random, &texts), generator(random, routines, tweens),
      rts(camera, cameraTarget), follow(camera, cameraTarget)
{
    manager.generator = &generator;
    generator.manager = &manager;
    manager.saveFiles = &saveStore;
    manager.languageChoice = &languageChoice;
    manager.cameraTarget = &cameraTarget;
}

float GameplayScene::Load(FrameContext& ctx)
{
    art = CellArt::RegisterAll(ctx.atlas);
    CellArt::WireInto(generator, art);
    generator.hitValuePrefab.layer = SortingLayer::overlay;
    SiteArt::RegisterAll(ctx.atlas);
    SiteArt::WireInto(generator, manager, ctx.atlas);
    HudArt::WireInto(manager, ctx.atlas);
    CarPanelArt::WireInto(manager, ctx.atlas);
    manager.hexSelection.sprite = art.hexSelection;
    manager.targetMouse.sprite = art.targetMark;
    WireEffectLooks(generator, manager, EffectArt::RegisterAll(ctx.atlas));
    manager.hexPointToGo.layer = SortingLayer::overlay;
    manager.hexPointToGo.visible = false;
    manager.hexPointToGo.transform.color = Color{0.45f, 0.85f, 1.0f, 0.9f};
    WireGroupFigureArt(generator, FigureArt::RegisterAll(ctx.atlas));
    StoryArt::WireInto(manager, ctx.atlas);
    PerkArt::WireInto(manager, ctx.atlas);
    const CraftingArt::Marks craftingMarks = CraftingArt::Register(manager, ctx.atlas);
    manager.scrapModeMarkerSprite = craftingMarks.scrapMarker;
    manager.fittedModSprite = craftingMarks.fittedMod;
    generator.rocketInstallingEffect.sprite = ctx.atlas.Find("launch_scaffold");
    generator.rocketLaunchFlame.sprite = ctx.atlas.Find("launch_flame");
    weather.sprites = WeatherArt::RegisterAll(ctx.atlas);
    ctx.display.SetTargetFrameRate(kTargetFrameRate);
    // Settings, slot, options and language; the world is built when the scene starts.
    manager.RunCreationStep();
    return 1.0f;
}

void GameplayScene::Start(FrameContext& ctx)
{
    camera.SetPosition({0.0f, 0.0f});
    camera.SetOrthographicSize(kStartOrthographicSize);
    camera.SetViewport(ctx.display.ScreenWidth(), ctx.display.ScreenHeight());
    tags = &ctx.tags;
    generator.frameClock = &ctx.clock;
    tags->Register("manager", &manager);
    tags->Register("generator", &generator);
    tags->Register("MainCamera", &camera);
    tags->Register("itemMover", manager.ItemMover);   // the dragged item's picture
    cameraTarget.position = camera.Position();
    rts.targetZoom = kStartOrthographicSize;
    rts.cameraOrthoValue = kCameraOrthoValue;
    rts.speed = kCameraSpeed;
    BuildInterface(ctx);
    // Sound: the controller's hooks and sources play through the run's sound system.
    RegisterGameSounds(ctx.sound);
    sounds = std::make_unique<SceneSounds>(ctx.sound, random);
    sounds->ConnectGameManager(manager);
    manager.frameClock = &ctx.clock;
    SceneManager* scenes = &ctx.scenes;
    manager.loadSceneAsync = [scenes](std::string_view name) { scenes->LoadSceneAsync(name); };
    if (!manager.StartScene()) return;   // a damaged slot: back to the menu
    if (!manager.isLoadGame) manager.RefreshTurnCounter(generator.turnCounter);
    // The game opens on the player's first group, its members and numbers on show; a new
    // game looks at it, a loaded one where its camera was.
    const Vec2 savedView = cameraTarget.position;
    manager.SelectNextPlayerGroup();
    if (manager.isLoadGame) cameraTarget.position = savedView;
    camera.SetPosition(cameraTarget.position);
}

void GameplayScene::BuildInterface(FrameContext& ctx)
{
    const Vec2 screen{static_cast<float>(ctx.display.ScreenWidth()), static_cast<float>(ctx.display.ScreenHeight())};
    ui.SetScreenSize(screen);
    ui.SetScaleFactor(std::clamp(screen.y / 720.0f, 0.75f, 2.0f));
    NotificationSprites sprites;
    NotificationArt::Sprites icons = NotificationArt::RegisterAll(ctx.atlas);
    sprites.typeOfLootSprites = std::move(icons.loot);
    sprites.SupplieSprite = std::move(icons.supplies);
    sprites.portrait = [this](int id) { return manager.GetCorrectPortraitSurvivorAccordingToID(id); };
    sprites.neutral = art.outline;
    UiNode& root = ui.AddCanvas("hud").Root();
    manager.BuildInterface(root, routines, std::move(sprites));
    manager.consolePanel->SetBottomMargin(44.0f);   // above the help line
    manager.cameraTarget = &cameraTarget;
    manager.BuildGroupHud(root);
    manager.BuildSheetPanels(root);
    // Hover spots over the weather icons the scene draws, so they explain themselves too.
    constexpr int kWeatherIconRows[3] = {1, 31, 32};   // rain, fog of ash, incubator
    for (int i = 0; i < 3; ++i) {
        UiNode& spot = root.AddChild("WeatherIconHover" + std::to_string(i));
        spot.Add<UiImage>(kNoSprite, Color::Clear());
        manager.GiveLargeTooltip(&spot, kWeatherIconRows[i], 240.0f, -80.0f);
        spot.SetActive(false);
        weatherIconHovers[static_cast<std::size_t>(i)] = &spot;
    }
    manager.BuildStoryPanels(root);
    tutorialPanels.Build(root, manager);
    manager.BuildCampPanels(root);
    // The pause and options panel over the display, on its own canvas: the panels are
    // laid out for a 1920-wide screen, the display for 1280 x 720.
    UiNode& optionsRoot = ui.AddCanvas("options", 10).Root();
    manager.display = &ctx.display;
    manager.onLanguageChanged = [this] {
        texts.SetToLoadNewLanguage();
        for (const std::string& name : LocalizationResourceNames(manager.language)) texts.LoadLocalizedText(name);
        manager.RefreshGroupHudTexts();
    };
    manager.BuildOptionsPanel(optionsRoot);
    BuildSaveAndExitButton(*manager.optionsPanel->SaveAndExitPlace);
    manager.GiveLaterTooltips();
    manager.SetInitialSettings();
    manager.SetScaleFactorAccordingToDevice();
}

void GameplayScene::Update(FrameContext& ctx)
{
    const InputState& in = ctx.input;
    // Read by the explore button's right press, which the widgets report below.
    manager.rightMouseHeld = in.GetMouseButtonHeld(MouseButton::right);
    // Read by the item slots' presses (control marks, shift splits).
    manager.leftControlHeld = in.GetKey(Key::leftControl);
    manager.leftShiftHeld = in.GetKey(Key::leftShift);
    FeedUiSystem(ui, in);
    manager.UpdateKeyboardShortcuts(in);
    const bool overInterface = ui.IsPointerOverAnyWidget();
    UpdateCamera(ctx, overInterface);
    if (in.GetKeyDown(Key::g) && !ui.HasFocus()) manager.PressShowGrids();
    UpdatePointer(ctx, overInterface);
    tweens.Tick(ctx.clock);
    routines.Tick(ctx.clock);
    generator.UpdateEffects(ctx.clock.DeltaTime());
    weather.Update(generator, ctx.clock.UnscaledDeltaTime());
    manager.UpdateGroupHud();
    manager.UpdateSheetPanels();
    PlaceWeatherIconHovers();
    manager.UpdateEndScreen();
    tutorialPanels.Update();
    // The end screen's continue: its button, or Enter once it shows.
    if (manager.endPanel.continueShown && in.GetKeyDown(Key::returnKey)) manager.PressContinueToMainMenu();
    generator.StepGroupAnimations(ctx.clock.DeltaGameMicros());
    FollowRocket();
    ui.Update(ctx.clock.UnscaledDeltaTime());
    if (sounds) sounds->Update();
    if (manager.optionsPanel) manager.optionsPanel->SyncBackdrop();
    // The pointer hides while the view is dragged and over an enemy's target mark.
    ctx.display.SetCursorVisible(manager.mouseCursorShown && !rts.IsCursorHidden());
}

void GameplayScene::UpdateCamera(const FrameContext& ctx, bool overInterface)
{
    const InputState& in = ctx.input;
    const float dt = ctx.clock.UnscaledDeltaTime();
    gestures.Update(in, dt);
    rts.HandleGestures(gestures.Events(), dt, overInterface);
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
    if (!pointerMoved) return nullptr;
    const Vec2 world = camera.ScreenToWorld(in.PointerPosition());
    return generator.CellAt(generator.map.PositionToPoint(world));
}

void GameplayScene::UpdatePointer(const FrameContext& ctx, bool overInterface)
{
    const InputState& in = ctx.input;
    CellPointerFrame& frame = manager.pointerFrame;
    frame = {};
    frame.pointerOverInterface = overInterface;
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

void GameplayScene::Draw(DrawContext& draw)
{
    Renderer& r = draw.renderer;
    r.Clear(kBackground);
    r.SetGrayscale(manager.cameraGrayscale);
    camera.SetViewport(r.Width(), r.Height());
    AddFigures(draw.atlas);
    drawList.Begin(draw.atlas, camera);
    if (generator.frameClock) BreatheClouds(generator, generator.frameClock->RealMicros());
    AddMapSprites(generator, drawList);
    drawList.Add(figures);
    effectSprites.clear();
    generator.AppendEffectSprites(effectSprites);
    drawList.Add(effectSprites);
    drawList.Add(generator.rocketInstallingEffect);
    drawList.Add(generator.rocketLaunchFlame);
    drawList.Add(manager.hexSelection);
    drawList.Add(manager.hexPointToGo);
    drawList.Add(manager.targetMouse);
    drawList.Finish();
    weather.BeginMap(r, generator);
    r.DrawSprites(drawList, draw.atlas);
    weather.EndMap(r);
    // The darkness of the day-and-night cycle over the whole map.
    const Color night = generator.NightSpriteGame.transform.color;
    if (generator.NightSpriteGame.visible && night.a > 0) r.FillScreen(night);
    weather.DrawOverMap(r, draw.atlas, generator, manager);
    // Site names on their hover bars and the groups' labels, over the map (and its night)
    // and under the interface.
    worldTexts.clear();
    AddMapTexts(generator, worldTexts);
    for (const WorldText& text : labelTexts) worldTexts.push_back(&text);
    generator.AppendHitNumbers(worldTexts);
    DrawWorldTexts(r, camera, worldTexts);

    const float w = static_cast<float>(r.Width());
    const int helpSize = std::max(12, r.Height() / 48);
    const std::string help = manager.Localized("hudHelpLine");
    const Vec2 helpPx = r.MeasureText(help, helpSize);
    const float y = r.Height() - helpPx.y - 14.0f;
    r.FillRect({w * 0.5f - helpPx.x * 0.5f - 12, y - 4, helpPx.x + 24, helpPx.y + 8}, {0.08f, 0.08f, 0.07f, 0.6f});
    r.DrawText(help, {w * 0.5f, y}, {helpSize, Color::Rgb8(200, 196, 180), TextAlign::center});

    DrawInterface(r, draw.atlas, ui, textMetricsInstalled);
    // The intro fade from black over everything.
    if (manager.BlackFader.shown && manager.BlackFader.transform.color.a > 0) r.FillScreen(manager.BlackFader.transform.color);
}

void GameplayScene::PlaceWeatherIconHovers()
{
    const std::array<std::optional<Vec2>, 3> centres = weather.IconCentres(manager);
    for (std::size_t i = 0; i < centres.size(); ++i) {
        UiNode* spot = weatherIconHovers[i];
        if (!spot) continue;
        Vec2 centre, corner;
        const UiNode& root = *spot->Parent();
        const float half = WeatherView::kIconPixels * 0.5f;
        const bool placed = centres[i] && root.ScreenToLocalPoint(*centres[i], centre) &&
                            root.ScreenToLocalPoint(*centres[i] + Vec2{half, half}, corner);
        if (spot->IsActiveSelf() != placed) spot->SetActive(placed);
        if (!placed) continue;
        spot->SetAnchoredPosition(centre);
        spot->sizeDelta = {2.0f * std::abs(corner.x - centre.x), 2.0f * std::abs(corner.y - centre.y)};
    }
}

void GameplayScene::FollowRocket()
{
    // The installation works and the launch flame stand at the rocket's base, above and
    // below it, and ride with it when it flies.
    const Sprite* rocket = generator.Rocket;
    if (!rocket) return;
    for (Sprite* part : {&generator.rocketInstallingEffect, &generator.rocketLaunchFlame}) {
        part->transform.position = rocket->transform.position;
        part->layer = rocket->layer;
    }
    generator.rocketInstallingEffect.order = rocket->order + 1;
    generator.rocketLaunchFlame.order = rocket->order - 1;
}

void GameplayScene::OnApplicationPause(bool paused) { manager.OnApplicationPause(paused); }

void GameplayScene::OnDestroy()
{
    if (sounds) sounds->DisconnectAll();
    if (!tags) return;
    tags->Unregister("manager", &manager);
    tags->Unregister("generator", &generator);
    tags->Unregister("MainCamera", &camera);
    tags = nullptr;
}

void GameplayScene::BuildSaveAndExitButton(UiNode& place)
{
    // The pause panel's "Save and exit": the game saves a moment later and leaves.
    UiNode& button = hud::AddFill(place, "SaveAndExit");
    hud::AddPanelLook(button, hud::kButtonColor);
    hud::AddLabel(button, "label", manager.Localized("saveAndExit"), 34.0f, hud::kCaptionColor, UiAlign::middleCenter);
    button.Add<UiButton>().onClick = [this](PointerButton) { manager.PressSaveAndExit(); };
}
