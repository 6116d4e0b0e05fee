// MenuScene
//   Load     menu art, sounds, the controller (its creation steps) and its widgets
//   Start    tag "menuManager", pointer shown, MenuScript::StartMenu
//   Update   widgets take input until the fade to the game starts; tweens, routines
//   Draw     the menu's canvas (backdrop first)

#include "frontend/MenuScene.h"

#include "art/MenuArt.h"
#include "frontend/InterfaceDrawing.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Renderer.h"
#include "platform/SceneManager.h"
#include "platform/TagRegistry.h"
#include "platform/UiCanvas.h"
#include "platform/UiInputBridge.h"
#include "records/Language.h"

MenuScene::MenuScene(std::filesystem::path dataFolder)
    : random(SeededRandom::SeedFromTime()), files(std::move(dataFolder)), textResources(AssetFolder() / "text"),
      texts(textResources)
{
}

float MenuScene::Load(FrameContext& ctx)
{
    const MenuArtSprites art = MenuArt::RegisterAll(ctx.atlas);
    RegisterGameSounds(ctx.sound);
    menu = std::make_unique<MenuScript>(tweens, routines, files, texts, &ctx.display, &ctx.scenes, SystemLocaleFromEnvironment());
    ui.SetScreenSize({static_cast<float>(ctx.display.ScreenWidth()), static_cast<float>(ctx.display.ScreenHeight())});
    menu->BuildWidgets(ui.AddCanvas("menu"), art);
    sounds = std::make_unique<SceneSounds>(ctx.sound, random);
    for (SoundSource* source : {&menu->soundClick, &menu->alarmStart, &menu->epicMusic}) sounds->Connect(*source);
    return 1.0f;
}

void MenuScene::Start(FrameContext& ctx)
{
    tags = &ctx.tags;
    tags->Register("menuManager", menu.get());
    ctx.display.SetCursorVisible(true);
    menu->StartMenu();
}

void MenuScene::Update(FrameContext& ctx)
{
    // Once the way to the game has begun the menu takes no more input.
    if (!menu->IsFadingToGameplay()) FeedUiSystem(ui, ctx.input);
    tweens.Tick(ctx.clock);
    routines.Tick(ctx.clock);
    ui.Update(ctx.clock.UnscaledDeltaTime());
    if (sounds) sounds->Update();
}

void MenuScene::Draw(DrawContext& draw)
{
    draw.renderer.Clear(Color::Black());
    draw.renderer.SetGrayscale(0.0f);
    DrawInterface(draw.renderer, draw.atlas, ui, textMetricsInstalled);
}

void MenuScene::OnDestroy()
{
    routines.StopAll();
    if (sounds) sounds->DisconnectAll();
    if (tags) tags->Unregister("menuManager", menu.get());
    tags = nullptr;
}
