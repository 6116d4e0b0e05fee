/*
 * Arranges a node's children in a row, a column or a grid, and can resize a node to its preferred
 * size. Before the children lay themselves out, a row or column may set their size across the
 * line; afterwards the children are measured and placed. Reporting a preferred size and placing
 * children share the same measuring code, so both work from the same block size. Scratch lists
 * keep their storage between frames and are swapped out wherever measuring a child may enter
 * another group.
 */
#include "platform/UiLayoutGroup.h"

#include "platform/UiNode.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The child's enabled layout options, if it has some.
const UiLayoutElement* LayoutElementOf(const UiNode& child)
{
    if (!child.HasLayoutOptions()) return nullptr;
    for (const auto& c : child.Components())
        if (const UiLayoutElement* e = c->AsLayoutElement(); e && e->IsEnabled()) return e;
    return nullptr;
}

bool TakesPart(const UiNode& child)
{
    if (!child.IsActiveSelf()) return false;
    // Only an enabled element is found here, so ignoreLayout on a disabled one has no effect.
    const UiLayoutElement* element = LayoutElementOf(child);
    return !(element && element->ignoreLayout);
}

// Into `list` (cleared): a layout runs every frame, so its lists keep their storage.
void LaidOutChildren(const UiNode& node, std::vector<UiNode*>& list)
{
    list.clear();
    for (int i = 0; i < node.ChildCount(); ++i)
        if (TakesPart(*node.Child(i))) list.push_back(node.Child(i));
}

// The child's size along the line: preferred when asked and known, else its own (in a
// parent of size `parentSize`).
Vec2 ChildSize(const UiNode& child, Vec2 parentSize, bool preferredAlong, bool horizontal)
{
    const Rect own = child.LocalRectIn({0.0f, 0.0f, parentSize.x, parentSize.y});
    Vec2 size{own.w, own.h};
    if (!preferredAlong) return size;
    std::optional<Vec2> pref = child.PreferredSize();
    if (const UiLayoutElement* e = LayoutElementOf(child)) {
        // Starts from the child's own size where it reports no preference; a negative option
        // leaves that axis as it was.
        Vec2 p = pref.value_or(size);
        if (e->preferredWidth >= 0) p.x = e->preferredWidth;
        if (e->preferredHeight >= 0) p.y = e->preferredHeight;
        pref = p;
    }
    // Only the axis along the line takes the preferred value; the size across stays the child's
    // own.
    if (pref) {
        if (horizontal)
            size.x = pref->x;
        else
            size.y = pref->y;
    }
    return size;
}

// Places `child` with its top-left corner `topLeft` (measured right and down from the
// parent's top-left corner) and the given size.
void PlaceTopLeft(UiNode& child, Vec2 topLeft, Vec2 size)
{
    child.anchorMin = child.anchorMax = {0.0f, 1.0f};
    child.sizeDelta = size;
    // The anchor is the parent's top-left corner and Y runs up, hence the minus. A 100 by 40 child
    // with a centred pivot and topLeft (10, 20) gets its pivot at (60, -40).
    child.SetAnchoredPosition({topLeft.x + child.pivot.x * size.x, -(topLeft.y + (1.0f - child.pivot.y) * size.y)});
}

} // namespace

int UiLayoutGroup::GridColumns(int childCount, float width) const
{
    if (constraintCount > 0) return constraintCount;
    const float inner = width - paddingLeft - paddingRight;
    // One spacing is added because n columns have n - 1 gaps: an inner width of 300 with cells of
    // 90 and gaps of 10 gives 310 / 100, so 3 columns. The inner max keeps the divisor at 1 or
    // more.
    const int fit = static_cast<int>(std::floor((inner + spacing.x) / std::max(1.0f, cellSize.x + spacing.x)));
    // At least one column even when nothing fits, since callers divide by the result.
    return std::max(1, std::min(fit, std::max(1, childCount)));
}

void UiLayoutGroup::MeasureChildren(const std::vector<UiNode*>& list, Vec2 ownSize, std::vector<Vec2>& sizes) const
{
    if (kind == Kind::grid) {
        // Grid cells have a fixed size, so the children's own and preferred sizes play no part.
        sizes.assign(list.size(), cellSize);
        return;
    }
    sizes.clear();
    const bool horizontal = kind == Kind::horizontal;
    for (const UiNode* c : list) sizes.push_back(ChildSize(*c, ownSize, preferredAlong, horizontal));
}

Vec2 UiLayoutGroup::PreferredSizeOf(const std::vector<Vec2>& sizes, Vec2 ownSize) const
{
    const float padW = paddingLeft + paddingRight;
    const float padH = paddingTop + paddingBottom;
    if (kind == Kind::grid) {
        const int count = static_cast<int>(sizes.size());
        const int cols = GridColumns(count, ownSize.x);
        // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
        const int rows = count == 0 ? 0 : (count + cols - 1) / cols;
        // A fixed column count may exceed the children: 2 children under a constraint of 5 take
        // the width of 2 columns.
        const int shownCols = std::min(cols, count);
        return Vec2{padW + shownCols * cellSize.x + std::max(0, shownCols - 1) * spacing.x,
                    padH + rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
    }
    const float n = static_cast<float>(sizes.size());
    const bool horizontal = kind == Kind::horizontal;
    float along = 0.0f, across = 0.0f;
    for (const Vec2 s : sizes) {
        along += horizontal ? s.x : s.y;
        across = std::max(across, horizontal ? s.y : s.x);
    }
    // Three children 50 wide with a spacing of 10 make 150 + 20 = 170, before padding.
    if (n > 1) along += (n - 1) * (horizontal ? spacing.x : spacing.y);
    return horizontal ? Vec2{padW + along, padH + across} : Vec2{padW + across, padH + along};
}

std::optional<Vec2> UiLayoutGroup::PreferredSize() const
{
    thread_local std::vector<UiNode*> list;
    thread_local std::vector<Vec2> measured;
    std::vector<UiNode*> mine;
    std::vector<Vec2> sizes;
    mine.swap(list);   // a nested group asked from inside uses lists of its own
    sizes.swap(measured);
    LaidOutChildren(Node(), mine);
    // A grid without a fixed column count wraps at the node's current width, so its preferred
    // height depends on that width.
    const Vec2 ownSize = Node().Size();
    MeasureChildren(mine, ownSize, sizes);
    const Vec2 size = PreferredSizeOf(sizes, ownSize);
    // Hands the grown buffers back, so later calls can reuse their capacity.
    mine.swap(list);
    sizes.swap(measured);
    return size;
}

void UiLayoutGroup::BeforeChildrenLayout()
{
    if (kind == Kind::grid || !stretchAcross) return;
    const Vec2 size = Node().Size();
    const bool horizontal = kind == Kind::horizontal;
    // Used without a swap, since the loop below only writes child fields and enters no other
    // group's layout.
    thread_local std::vector<UiNode*> list;
    LaidOutChildren(Node(), list);
    for (UiNode* c : list) {
        // With both anchors on one point, sizeDelta is the size itself: a row 100 high with
        // paddings of 10 makes its children 80 high.
        c->anchorMin = c->anchorMax = {0.0f, 1.0f};
        if (horizontal)
            c->sizeDelta.y = size.y - paddingTop - paddingBottom;
        else
            c->sizeDelta.x = size.x - paddingLeft - paddingRight;
    }
}

void UiLayoutGroup::AfterChildrenLayout()
{
    thread_local std::vector<UiNode*> storage;
    thread_local std::vector<Vec2> measured;
    std::vector<UiNode*> list;
    std::vector<Vec2> sizes;
    list.swap(storage);   // children's preferred sizes may run other groups' layout code
    sizes.swap(measured);
    LaidOutChildren(Node(), list);
    if (!list.empty()) PlaceChildren(list, sizes);
    list.swap(storage);
    sizes.swap(measured);
}

void UiLayoutGroup::PlaceChildren(const std::vector<UiNode*>& list, std::vector<Vec2>& sizes)
{
    const Vec2 size = Node().Size();
    const Vec2 inner{size.x - paddingLeft - paddingRight, size.y - paddingTop - paddingBottom};
    MeasureChildren(list, size, sizes);
    const Vec2 pref = PreferredSizeOf(sizes, size);
    const Vec2 block{pref.x - paddingLeft - paddingRight, pref.y - paddingTop - paddingBottom};
    // Offsets of the whole block inside the inner rectangle, measured right and down.
    const float ax = AlignX(childAlignment);
    // AlignY is flipped because offsets here are measured downwards.
    const float ay = 1.0f - AlignY(childAlignment);
    // The spare room is shared out by the alignment: an inner width of 300 and a block of 180 at
    // ax 0.5 start 60 past the padding. A block larger than the inner rectangle makes this
    // negative and spills over.
    const Vec2 start{paddingLeft + (inner.x - block.x) * ax, paddingTop + (inner.y - block.y) * ay};

    if (kind == Kind::grid) {
        const int cols = GridColumns(static_cast<int>(list.size()), size.x);
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Fills row by row: in 3 columns, child 4 lands in column 1 of row 1, both counted
            // from 0.
            const int col = static_cast<int>(i) % cols;
            const int row = static_cast<int>(i) / cols;
            PlaceTopLeft(*list[i], {start.x + col * (cellSize.x + spacing.x), start.y + row * (cellSize.y + spacing.y)},
                         cellSize);
        }
        return;
    }
    const bool horizontal = kind == Kind::horizontal;
    float cursor = 0.0f;
    for (std::size_t i = 0; i < list.size(); ++i) {
        UiNode* c = list[i];
        const Vec2 s = sizes[i];
        if (horizontal) {
            // Aligned within the block, whose height is that of the tallest child, not within the
            // whole inner rectangle.
            const float y = start.y + (block.y - s.y) * ay;
            PlaceTopLeft(*c, {start.x + cursor, y}, s);
            cursor += s.x + spacing.x;
        } else {
            const float x = start.x + (block.x - s.x) * ax;
            PlaceTopLeft(*c, {x, start.y + cursor}, s);
            cursor += s.y + spacing.y;
        }
    }
}

void UiSizeFitter::AfterChildrenLayout()
{
    const std::optional<Vec2> pref = Node().PreferredSize();
    if (!pref) return;
    const Vec2 now = Node().Size();
    // An axis that is not fitted keeps its size: with only fitWidth set, a 200 by 50 node
    // preferring 120 by 80 becomes 120 by 50.
    Node().SetSize({fitWidth ? pref->x : now.x, fitHeight ? pref->y : now.y});
}
