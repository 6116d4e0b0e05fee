#pragma once
// Lines up the active children of its node: in a row, in a column, or in a grid of equal
// cells, with padding, spacing and an alignment of the whole block. Children are anchored
// to the node's top-left corner and placed there every layout pass (their own anchors and
// positions are overwritten). A child with a UiLayoutElement that ignores layout is left
// alone.

#include "platform/UiComponent.h"
#include "platform/UiTypes.h"

#include <vector>

class UiNode;

class UiLayoutGroup final : public UiComponent {
public:
    enum class Kind { horizontal, vertical, grid };
    explicit UiLayoutGroup(Kind kind_) : kind(kind_) {}

    Kind kind;
    float paddingLeft = 0.0f, paddingRight = 0.0f, paddingTop = 0.0f, paddingBottom = 0.0f;
    Vec2 spacing;                        // x between columns, y between rows
    UiAlign childAlignment = UiAlign::upperLeft;
    // Row: children as tall as the inner height. Column: as wide as the inner width.
    bool stretchAcross = false;
    // Children take their preferred size along the line (text lines, nested lists).
    bool preferredAlong = false;
    Vec2 cellSize{100.0f, 100.0f};       // grid
    int constraintCount = 0;             // grid: fixed column count; 0 fits the width

    void SetPadding(float all) { paddingLeft = paddingRight = paddingTop = paddingBottom = all; }

    // Size that holds every child with padding and spacing.
    std::optional<Vec2> PreferredSize() const override;
    void BeforeChildrenLayout() override;
    void AfterChildrenLayout() override;
    bool HasLayoutSteps() const override { return true; }
    bool HasFrameSteps() const override { return false; }

private:
    int GridColumns(int childCount, float width) const;
    void PlaceChildren(const std::vector<UiNode*>& children, std::vector<Vec2>& sizes);
    // The children's sizes, measured once for a placing: measuring a long text is the
    // costly part of a layout.
    void MeasureChildren(const std::vector<UiNode*>& children, Vec2 ownSize, std::vector<Vec2>& sizes) const;
    Vec2 PreferredSizeOf(const std::vector<Vec2>& sizes, Vec2 ownSize) const;
};

// Per-child layout options.
class UiLayoutElement final : public UiComponent {
public:
    const UiLayoutElement* AsLayoutElement() const override { return this; }
    bool HasFrameSteps() const override { return false; }
    bool ignoreLayout = false;
    float preferredWidth = -1.0f;    // < 0: no opinion
    float preferredHeight = -1.0f;   // < 0: no opinion
};

// Sizes its node to the node's preferred size (a text or a list) on the chosen axes.
class UiSizeFitter final : public UiComponent {
public:
    UiSizeFitter(bool fitWidth_, bool fitHeight_) : fitWidth(fitWidth_), fitHeight(fitHeight_) {}
    bool fitWidth;
    bool fitHeight;
    void AfterChildrenLayout() override;
    bool HasLayoutSteps() const override { return true; }
    bool HasFrameSteps() const override { return false; }
};
