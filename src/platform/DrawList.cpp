#include "platform/DrawList.h"

#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Sort key: layer (8 bits) | order biased to unsigned (32 bits) | insertion index (24 bits).
// Keys are built in insertion order, so a stable sort on the top 40 bits keeps insertion
// order among equal (layer, order) and the low bits only find the item again.
constexpr int kIndexBits = 24;
constexpr std::uint64_t kIndexMask = (std::uint64_t{1} << kIndexBits) - 1;

std::uint64_t SortKey(SortingLayer layer, int order, std::size_t index)
{
    const auto layerBits = static_cast<std::uint64_t>(static_cast<std::uint8_t>(layer));
    const auto orderBits = static_cast<std::uint64_t>(static_cast<std::uint32_t>(order) ^ 0x8000'0000u);
    return layerBits << 56 | orderBits << kIndexBits | index;
}

// Stable LSD radix sort on bits 24..63, one byte per pass; a pass whose byte is the same in
// every key is skipped. Linear in the count: a comparison sort of 30,000 shuffled keys
// alone would take most of the frame's drawing budget.
void RadixSortHighBits(std::vector<std::uint64_t>& keys, std::vector<std::uint64_t>& scratch)
{
    constexpr int kFirstShift = kIndexBits, kPasses = (64 - kIndexBits) / 8;
    std::uint32_t counts[kPasses][256] = {};
    for (std::uint64_t k : keys)
        for (int p = 0; p < kPasses; ++p) ++counts[p][(k >> (kFirstShift + 8 * p)) & 0xFF];
    scratch.resize(keys.size());
    for (int p = 0; p < kPasses; ++p) {
        const int shift = kFirstShift + 8 * p;
        if (counts[p][(keys[0] >> shift) & 0xFF] == keys.size()) continue;
        std::uint32_t offsets[256];
        std::uint32_t sum = 0;
        for (int d = 0; d < 256; ++d) offsets[d] = sum, sum += counts[p][d];
        for (std::uint64_t k : keys) scratch[offsets[(k >> shift) & 0xFF]++] = k;
        keys.swap(scratch);
    }
}

// World-space bounds of a w x h box whose pivot point sits at `at`, rotated about the pivot.
Rect RotatedBounds(Vec2 at, float w, float h, Vec2 pivot, float degrees)
{
    const float left = -pivot.x * w, right = left + w;
    const float bottom = -pivot.y * h, top = bottom + h;
    if (degrees == 0.0f) return {at.x + left, at.y + bottom, w, h};
    const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool first = true;
    for (float cx : {left, right})
        for (float cy : {bottom, top}) {
            const float x = cx * c - cy * s, y = cx * s + cy * c;
            if (first) {
                minX = maxX = x;
                minY = maxY = y;
                first = false;
            }
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    return {at.x + minX, at.y + minY, maxX - minX, maxY - minY};
}

// Overlap test that counts touching edges as visible (a sprite ending exactly on the view's
// edge still shows its anti-aliased rim).
bool Touches(const Rect& a, const Rect& b)
{
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}
}

void DrawList::Begin(const SpriteAtlas& atlas_, const Camera& camera_)
{
    atlas = &atlas_;
    camera = &camera_;
    view = camera_.VisibleWorldRect();
    pixelsPerUnit = camera_.PixelsPerUnit();
    culled = 0;
    keys.clear();
    unsorted.clear();
    items.clear();
}

void DrawList::Add(std::span<const Sprite> sprites)
{
    for (const Sprite& s : sprites) Add(s);
}

void DrawList::Add(const Sprite& s)
{
    const Transform& t = s.transform;
    const AtlasRegion* region = (atlas && s.visible && t.color.a > 0) ? atlas->Region(s.sprite) : nullptr;
    if (!region || t.scale.x == 0 || t.scale.y == 0) {
        ++culled;
        return;
    }
    const float w = region->width / region->pixelsPerUnit * std::fabs(t.scale.x);
    const float h = region->height / region->pixelsPerUnit * std::fabs(t.scale.y);
    // Mirroring by a negative scale flips the pivot too, so the bounds use the mirrored pivot.
    const bool flipX = s.flipX != (t.scale.x < 0);
    const bool flipY = s.flipY != (t.scale.y < 0);
    const Vec2 pivot{t.scale.x < 0 ? 1 - s.pivot.x : s.pivot.x, t.scale.y < 0 ? 1 - s.pivot.y : s.pivot.y};
    if (!Touches(RotatedBounds(t.position, w, h, pivot, t.rotationDegrees), view)) {
        ++culled;
        return;
    }
    if (unsorted.size() > kIndexMask) {
        if (unsorted.size() == kIndexMask + 1) LogWarning("draw list: too many sprites in one frame, the rest are dropped");
        ++culled;
        return;
    }

    DrawItem item;
    item.sprite = s.sprite;
    item.page = region->page;
    item.srcX = region->x;
    item.srcY = region->y;
    item.srcW = region->width;
    item.srcH = region->height;
    const Vec2 at = camera->WorldToScreen(t.position);
    const float wPx = w * pixelsPerUnit, hPx = h * pixelsPerUnit;
    item.pivot = {pivot.x * wPx, (1 - pivot.y) * hPx};
    item.dest = {at.x - item.pivot.x, at.y - item.pivot.y, wPx, hPx};
    item.rotationDegrees = t.rotationDegrees;
    item.color = t.color;
    item.flipX = flipX;
    item.flipY = flipY;
    keys.push_back(SortKey(s.layer, s.order, unsorted.size()));
    unsorted.push_back(item);
}

void DrawList::Finish()
{
    // Scenes mostly add sprites already in order; the check makes that case linear.
    if (!keys.empty() && !std::is_sorted(keys.begin(), keys.end())) RadixSortHighBits(keys, scratch);
    items.resize(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) items[i] = unsorted[keys[i] & kIndexMask];
}

void DrawList::Build(std::span<const Sprite> sprites, const SpriteAtlas& atlas_, const Camera& camera_)
{
    Begin(atlas_, camera_);
    Add(sprites);
    Finish();
}
