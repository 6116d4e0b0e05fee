// Loading
//   Load          paint the logo, make the sounds, build the logo's widgets (hidden: alpha 0)
//   Start         tween pool, StartLoading
//   Update        tweens, routines, widgets, sounds
//   Draw          light ground, the logo

#include "frontend/Loading.h"

#include "art/FrontendSounds.h"
#include "art/MenuArt.h"
#include "frontend/InterfaceDrawing.h"
#include "interface/HudNodes.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Random.h"
#include "platform/Renderer.h"
#include "platform/SceneManager.h"
#include "platform/UiImage.h"
#include "platform/UiNode.h"
#include "platform/UiText.h"

namespace {
constexpr Color kGround = Color::Rgb8(236, 234, 228);
constexpr float kLogoSize = 300.0f;   // canvas units on a 720-pixel-high screen
// The boot scene's random source only feeds the sound stand-ins (none are used here).
SeededRandom& BootRandom()
{
    static SeededRandom random(1);
    return random;
}
}  // namespace

Loading::Loading() = default;
Loading::~Loading() = default;

float Loading::Load(FrameContext& ctx)
{
    const MenuArtSprites art = MenuArt::RegisterAll(ctx.atlas);
    // Only the logo's own sound now: the menu's load renders the rest while the logo has
    // already faded.
    if (!ctx.sound.Find(transitionEffectSound.clip).IsValid())
        ctx.sound.Register(transitionEffectSound.clip, SynthesizeFrontendClip(transitionEffectSound.clip));
    sounds = std::make_unique<SceneSounds>(ctx.sound, BootRandom());
    sounds->Connect(transitionEffectSound);

    ui.SetScreenSize({static_cast<float>(ctx.display.ScreenWidth()), static_cast<float>(ctx.display.ScreenHeight())});
    ui.SetScaleFactor(static_cast<float>(ctx.display.ScreenHeight()) / 720.0f);
    UiNode& root = ui.AddCanvas("logo").Root();
    UiNode& logo = hud::AddBox(root, "Logo", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {kLogoSize, kLogoSize});
    logoCircle = &hud::AddFill(logo, "logoCircle");
    hud::AddPicture(*logoCircle, art.logoCircle);
    logoThunder = &hud::AddFill(logo, "logoThunder");
    hud::AddPicture(*logoThunder, art.logoThunder);
    logoName = &hud::AddBox(root, "logoName", {0.5f, 0.5f}, {0.5f, 1.0f}, {0, 40 - kLogoSize * 0.5f - 16}, {600, 70});
    hud::AddText(*logoName, "HEXODUS", 54.0f, Color::White(), UiAlign::middleCenter);
    // Nothing shows before the fade begins.
    for (UiNode* part : {logoCircle, logoThunder, logoName}) part->transform.color.a = 0.0f;
    return 1.0f;
}

void Loading::Start(FrameContext& ctx)
{
    scenes = &ctx.scenes;
    tweens.Reserve(kTweenPool);
    routines.Start(StartLoading(), this, "StartLoading");
}

Routine Loading::StartLoading()
{
    co_await WaitSeconds{kFirstWaitSeconds};
    logoCircle->transform.color = Color{0.5f, 0.5f, 0.5f, 0.0f};
    logoThunder->transform.color = Color{0.5f, 0.5f, 0.5f, 0.0f};
    logoName->transform.color = Color{kNameGrey, kNameGrey, kNameGrey, 0.0f};
    TweenOptions once;
    once.loops = 1;
    once.pingPong = true;
    for (UiNode* part : {logoCircle, logoThunder, logoName}) tweens.AlphaTo(part->transform, 1.0f, kFadeSeconds, once);
    co_await WaitSeconds{kSoundAfterSeconds};
    transitionEffectSound.Play();
    co_await WaitSeconds{kMenuAfterSeconds};
    menuLoad = scenes ? scenes->LoadSceneAsync("menuScene") : nullptr;
    auto loaded = [this] { return !menuLoad || menuLoad->isDone || menuLoad->cancelled; };
    co_await WaitUntil{loaded};
}

void Loading::Update(FrameContext& ctx)
{
    tweens.Tick(ctx.clock);
    routines.Tick(ctx.clock);
    ui.Update(ctx.clock.UnscaledDeltaTime());
    if (sounds) sounds->Update();
}

void Loading::Draw(DrawContext& draw)
{
    draw.renderer.Clear(kGround);
    DrawInterface(draw.renderer, draw.atlas, ui, textMetricsInstalled);
}

void Loading::OnDestroy()
{
    routines.StopAll();
    // The logo's sound may ring on into the menu; only the hook goes.
    if (sounds) {
        transitionEffectSound.onChange = nullptr;
        sounds.reset();
    }
}
