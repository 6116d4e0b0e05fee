/*
 * Runs each frame in a fixed order, from clock through scenes to sound, and works out how long a
 * frame may last and how long to wait after it.
 */
#include "platform/FrameLoop.h"

#include "platform/Renderer.h"
#include "platform/Sound.h"
#include "platform/SpriteAtlas.h"

std::int64_t ClampFrameDelta(std::int64_t measuredMicros)
{
    return measuredMicros < 0 ? 0 : measuredMicros > kMaxFrameDeltaMicros ? kMaxFrameDeltaMicros : measuredMicros;
}

std::int64_t FrameBudgetMicros(int targetFrameRate)
{
    return targetFrameRate > 0 ? kMicrosPerSecond / targetFrameRate : 0;
}

std::int64_t MicrosToWait(int targetFrameRate, std::int64_t frameMicros)
{
    // At 60 frames per second the budget is 16666, so a frame of 10000 leaves 6666; an overrun
    // goes negative and becomes 0.
    const std::int64_t left = FrameBudgetMicros(targetFrameRate) - frameMicros;
    return left > 0 ? left : 0;
}

FrameLoop::FrameLoop(SceneManager& scenes_, SpriteAtlas& atlas_, Display& display_, SoundSystem* sound_)
    : scenes(scenes_), atlas(atlas_), display(display_), sound(sound_)
{
}

bool FrameLoop::StartWith(std::string_view sceneName, const InputState& input)
{
    if (!scenes.LoadScene(sceneName)) return false;
    // Scene switches are applied in EndFrame, so this call puts the first scene in place before
    // any RunFrame.
    scenes.EndFrame(FrameServices{clock, input, atlas, display, sound});
    return true;
}

void FrameLoop::RunFrame(std::int64_t deltaMicros, const InputState& input, Renderer& renderer)
{
    clock.Advance(deltaMicros);
    const FrameServices services{clock, input, atlas, display, sound};
    scenes.Update(services);
    renderer.Clear(Color::Black());
    DrawContext draw{renderer, atlas};
    scenes.Draw(draw);
    // Comes after drawing, so a switch asked for during the update cannot replace the scene before
    // it is drawn.
    scenes.EndFrame(services);
    // Uses the unscaled delta, so sound keeps advancing at time scale 0.
    if (sound) sound->Update(static_cast<double>(clock.DeltaRealMicros()) / kMicrosPerSecond);
}
