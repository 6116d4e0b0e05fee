// SdlApp::Run
//   register scenes, refuse an unknown first scene
//   StartSdl()        video (dummy driver for a screenshot run without a display), audio if any
//   SdlRenderer, SdlDisplay, SdlSound, FrameLoop::StartWith(first scene)
//   RunScreenshot()   N fixed frames, read pixels before present, SavePng
//   RunInteractive()  PollSdlEvents, held in the background? wait for events with the voices
//                     paused; else RunFrame(measured time), cursor, Present, wait out the frame
#include "platform/sdl/SdlApp.h"

#include "platform/AppOptions.h"
#include "platform/FrameLoop.h"
#include "platform/Log.h"
#include "platform/ScreenshotCheck.h"
#include "platform/Input.h"
#include "platform/SpriteAtlas.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlEvents.h"
#include "platform/sdl/SdlImageFile.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSound.h"
#include "platform/sdl/SdlVersion.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {
bool HasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

// SDL started for the life of this object.
class SdlSession {
public:
    explicit SdlSession(bool headlessFallback)
    {
        // Without a display, an unset driver makes SDL try an offscreen GL path that fails
        // noisily; a screenshot needs no display, so it takes the dummy driver.
        if (headlessFallback && !HasDisplay() && !std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        if (headlessFallback && !std::getenv("SDL_AUDIODRIVER")) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
            error = SDL_GetError();
            return;
        }
        ok = true;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) LogInfo(std::string("no audio device, the game runs silent: ") + SDL_GetError());
        IMG_Init(IMG_INIT_PNG);
        LogInfo(SdlVersionString() + ", video driver " + SDL_GetCurrentVideoDriver());
    }
    ~SdlSession()
    {
        if (!ok) return;
        IMG_Quit();
        SDL_Quit();
    }
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    bool ok = false;
    std::string error;
};

// Said when a game to be played would have no window anyone sees.
void SayNoDisplay(const char* why)
{
    std::fprintf(stderr,
                 "hexodus: %s, so the game cannot be played here.\n"
                 "  Play it on a desktop session (DISPLAY or WAYLAND_DISPLAY set), or render a picture\n"
                 "  headless: hexodus --screenshot shot.png --frames 120\n"
                 "  (through the script: bash scripts/hexodus.sh play --screenshot shot.png)\n",
                 why);
}

std::int64_t NowMicros()
{
    const double toMicros = 1e6 / static_cast<double>(SDL_GetPerformanceFrequency());
    return static_cast<std::int64_t>(static_cast<double>(SDL_GetPerformanceCounter()) * toMicros);
}

int RunScreenshot(const AppOptions& o, FrameLoop& loop, SdlRenderer& renderer, Display& display)
{
    constexpr std::int64_t kStep = kMicrosPerSecond / 60;
    const InputState noInput;   // a screenshot run presses nothing, whatever the window gets
    for (int frame = 1; frame <= o.frames; ++frame) {
        InputState ignored;
        PollSdlEvents(ignored, display);
        loop.RunFrame(kStep, noInput, renderer);
        if (frame < o.frames) renderer.Present();
    }
    // The back buffer is only defined before present.
    const Image shot = renderer.ReadPixels();
    renderer.Present();
    if (!SavePng(shot, o.screenshotFile)) {
        std::fprintf(stderr, "hexodus: could not write the screenshot %s\n", o.screenshotFile.c_str());
        return 1;
    }
    std::printf("hexodus: wrote %s (%dx%d) after %d frames\n", o.screenshotFile.c_str(), shot.Width(), shot.Height(), o.frames);
    return 0;
}

int RunInteractive(FrameLoop& loop, SdlRenderer& renderer, Display& display)
{
    InputState input;
    std::int64_t last = NowMicros();
    bool voicesPaused = false;
    while (!display.QuitRequested()) {
        const std::int64_t start = NowMicros();
        PollSdlEvents(input, display);
        for (bool paused : input.ApplicationPauseEvents()) loop.NotifyApplicationPause(paused);
        if (display.QuitRequested()) break;
        if (display.IsHeldInBackground()) {
            // Nothing advances while the game is away: the next frame starts from now.
            if (!voicesPaused) Mix_Pause(-1);
            voicesPaused = true;
            SDL_WaitEventTimeout(nullptr, 100);
            last = NowMicros();
            continue;
        }
        if (voicesPaused) Mix_Resume(-1);
        voicesPaused = false;
        loop.RunFrame(ClampFrameDelta(start - last), input, renderer);
        input.SetCursorVisible(display.IsCursorVisible());
        ApplySdlCursor(input);
        last = start;
        renderer.Present();
        const std::int64_t wait = MicrosToWait(display.TargetFrameRate(), NowMicros() - start);
        if (wait >= 1000) SDL_Delay(static_cast<Uint32>(wait / 1000));
    }
    return 0;
}
}

int SdlApp::Run(const AppOptions& o, const std::function<void(SceneManager&)>& registerScenes)
{
    SpriteAtlas atlas;
    SceneManager scenes;
    registerScenes(scenes);
    if (!scenes.HasScene(o.scene)) {
        std::fprintf(stderr, "hexodus: there is no scene \"%s\"\n", o.scene.c_str());
        return 2;
    }
    const bool screenshot = !o.screenshotFile.empty();
    // Without a display SDL would pick its offscreen driver and run the game unseen.
    if (!screenshot && !HasDisplay() && !std::getenv("SDL_VIDEODRIVER")) {
        SayNoDisplay("there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
        return 1;
    }
    SdlSession sdl(screenshot);
    if (!sdl.ok) {
        std::fprintf(stderr, "hexodus: cannot start SDL video: %s\n", sdl.error.c_str());
        return 1;
    }
    if (!screenshot) {
        const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (driver == "dummy" || driver == "offscreen") {
            const std::string why = "the video driver \"" + std::string(driver) + "\" shows no window";
            SayNoDisplay(why.c_str());
            return 1;
        }
    }
    SdlRendererOptions ro;
    ro.width = o.width;
    ro.height = o.height;
    ro.hidden = screenshot;
    ro.software = screenshot;   // the same pixels whatever the machine's graphics
    auto renderer = SdlRenderer::Create(ro);
    if (!renderer) {
        std::fprintf(stderr, "hexodus: cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    SdlDisplay display(renderer->Window(), renderer->Sdl(), ro.vSync ? 1 : 0);
    display.KeepWindowAsIs(screenshot);
    SdlSound sound;
    FrameLoop loop(scenes, atlas, display, &sound);
    loop.StartWith(o.scene, InputState{});
    const int code = screenshot ? RunScreenshot(o, loop, *renderer, display) : RunInteractive(loop, *renderer, display);
    scenes.Shutdown();
    return code;
}

int SdlApp::CheckScreenshotFile(const std::string& path)
{
    std::optional<Image> image = LoadImageFile(path);
    if (!image) {
        std::fprintf(stderr, "hexodus: cannot read the screenshot %s\n", path.c_str());
        return 1;
    }
    const ScreenshotVerdict v = CheckScreenshot(*image);
    std::printf("hexodus: %s: %s\n", path.c_str(), v.reason.c_str());
    return v.ok ? 0 : 1;
}
