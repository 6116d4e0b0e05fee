/*
 * Counts the time since the scene began and starts loading the next one when that time is up or
 * Enter is pressed; Escape asks the display to quit. The load handle kept by the update step also
 * tells the drawing step to show a progress bar.
 */
#include "frontend/PlaceholderScene.h"

#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Renderer.h"
#include "platform/Input.h"

#include <algorithm>
#include <cmath>
#include <string>

void PlaceholderScene::Update(FrameContext& ctx)
{
    seconds += ctx.clock.DeltaTime();
    if (ctx.input.GetKeyDown(Key::escape)) ctx.display.RequestQuit();
    const bool due = (info.advanceSeconds > 0 && seconds >= info.advanceSeconds) || ctx.input.GetKeyDown(Key::returnKey);
    // The time stays due on later frames, so the check on the handle keeps a new load from
    // starting each frame.
    if (due && !loading && info.next[0] != '\0') loading = ctx.scenes.LoadSceneAsync(info.next);
}

void PlaceholderScene::Draw(DrawContext& draw)
{
    Renderer& r = draw.renderer;
    r.Clear(Color::Rgb8(18, 19, 16));
    const float w = static_cast<float>(r.Width()), h = static_cast<float>(r.Height());
    // The title breathes in over the first second.
    const float alpha = std::clamp(seconds, 0.0f, 1.0f);
    r.DrawText(info.title, {w * 0.5f, h * 0.38f}, {std::max(24, r.Height() / 10), Color::Rgb8(224, 192, 80, int(alpha * 255)), TextAlign::center});
    r.DrawText(info.help, {w * 0.5f, h * 0.58f}, {std::max(14, r.Height() / 36), Color::Rgb8(190, 186, 170), TextAlign::center});
    if (loading) {
        const float barW = w * 0.3f;
        r.FillRect({w * 0.5f - barW * 0.5f, h * 0.7f, barW, 6}, {1, 1, 1, 0.15f});
        r.FillRect({w * 0.5f - barW * 0.5f, h * 0.7f, barW * loading->progress, 6}, Color::Rgb8(224, 192, 80));
    }
}
