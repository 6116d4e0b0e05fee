/*
 * Tests hand this to code that draws and then read the public fields to see what arrived. Most
 * calls are counted or appended, so the fields add up over frames unless a test resets them.
 */
#pragma once
// Test double of Renderer: keeps what was drawn, measures text at 10 pixels per byte and
// 20 pixels per line.

#include "platform/DrawList.h"
#include "platform/Renderer.h"
#include "platform/TextLayout.h"

#include <string>
#include <vector>

class RecordingRenderer final : public Renderer {
public:
    int Width() const override { return width; }
    int Height() const override { return height; }
    void Clear(Color c) override { ++clears, lastClear = c; }
    void DrawSprites(const DrawList& list, const SpriteAtlas&) override
    {
        // Copied, and replacing the previous batch, unlike rects and texts, which grow.
        items.assign(list.Items().begin(), list.Items().end());
        ++spriteBatches;
    }
    void SetGrayscale(float s) override { gray = s; }
    float Grayscale() const override { return gray; }
    void FillRect(Rect r, Color, BlendMode) override { rects.push_back(r); }
    void DrawLine(Vec2, Vec2, Color) override { ++lines; }
    Vec2 MeasureText(std::string_view text, int) override
    {
        // Markup is parsed first, so tags take no width. Bytes are counted, not letters: a
        // Cyrillic letter takes two in UTF-8 and measures 20 pixels.
        const TextBlock b = LayOutText(ParseRichText(text), 20, TextAlign::left, [](std::string_view s) { return 10.0f * s.size(); });
        return {b.width, b.height};
    }
    void DrawText(std::string_view text, Vec2, const TextStyle&) override { texts.emplace_back(text); }

    int width = 640, height = 360;
    int clears = 0;
    Color lastClear;
    int spriteBatches = 0;
    std::vector<DrawItem> items;   // of the last DrawSprites
    std::vector<Rect> rects;
    int lines = 0;
    std::vector<std::string> texts;
    float gray = 0;
};
