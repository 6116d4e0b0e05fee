#pragma once
// A text widget: a UTF-8 string with colour markup ("<color=#RRGGBB>", "<color=#RRGGBBAA>",
// "</color>", kept verbatim in `text`), a font size in canvas units, a base colour and an
// alignment in its node's rectangle. Lines break at '\n' and, with `wrap`, at spaces when
// they outgrow the rectangle's width (a word longer than a line breaks between
// characters). Measured through the event system's text metrics, so the layout is the
// same headless and on screen.

#include "platform/RichText.h"
#include "platform/TextLayout.h"
#include "platform/UiComponent.h"
#include "platform/UiTextMetrics.h"

#include <cstdint>
#include <string>

class UiText final : public UiComponent {
public:
    UiText() = default;
    explicit UiText(std::string text_, float fontSize_ = 20.0f, Color color_ = Color::White())
        : text(std::move(text_)), fontSize(fontSize_), color(color_) {}

    std::string text;
    float fontSize = 20.0f;            // canvas units
    Color color = Color::White();      // outside any colour tag
    UiAlign alignment = UiAlign::upperLeft;
    bool wrap = true;
    bool richText = true;              // false shows the markup as typed (input fields)
    float outlineDistance = 0.0f;      // canvas units; 0 draws no outline
    Color outlineColor = Color::Black();

    // The lines as they would be laid out at the node's current width, in canvas units.
    TextBlock LayOut() const;
    int LineCount() const { return LayOut().lineCount; }

    // Width of the longest unwrapped line, height of the wrapped lines at the current width.
    std::optional<Vec2> PreferredSize() const override;
    bool IsRaycastTarget() const override { return raycastTarget; }
    void SetRaycastTarget(bool on)
    {
        if (on == raycastTarget) return;
        raycastTarget = on;
        HitTargetsChanged();
    }
    bool HasFrameSteps() const override { return false; }
    // One text command per coloured run (outline copies first).
    void Draw(UiDrawContext& ctx) const override;

    // Held while layout runs (nested holds are one pass). Layout steps only place and size
    // nodes, so a text compared with its last layout once in the pass is not compared again:
    // a long console is measured several times a frame.
    class LayoutPass {
    public:
        LayoutPass();
        ~LayoutPass();
        LayoutPass(const LayoutPass&) = delete;
        LayoutPass& operator=(const LayoutPass&) = delete;
    };

private:
    bool raycastTarget = false;

    const UiTextMetrics& Metrics() const;
    std::vector<RichTextLine> Lines() const;

    // One source line as the last layout measured and wrapped it.
    struct LineLayout {
        RichTextLine source;
        float width = 0;                    // unwrapped
        std::vector<RichTextLine> wrapped;
    };
    // The last layout and what it was made from: layouts run several times a frame.
    struct LayoutCache {
        bool valid = false;
        std::string text;
        float fontSize = 0, width = 0;
        Color color;
        UiAlign alignment = UiAlign::upperLeft;
        bool wrap = false, richText = false;
        const UiTextMetrics* metrics = nullptr;
        unsigned metricsVersion = 0;
        TextBlock block;
        float widestLine = 0;
        std::vector<LineLayout> lines;
        std::uint64_t pass = 0;   // the layout pass that last found `text` unchanged
    };
    mutable LayoutCache cache;
    static inline int passDepth = 0;
    static inline std::uint64_t currentPass = 0;
    const LayoutCache& Cached() const;
};

// Breaks `lines` so that none is wider than `maxWidth` (measured by `measure`): at spaces
// first, between code points inside a word that is wider than a line. Spaces at a break
// are dropped. A maxWidth of 0 or less leaves the lines whole.
std::vector<RichTextLine> WrapRichTextLines(const std::vector<RichTextLine>& lines, float maxWidth, const MeasureRun& measure);
