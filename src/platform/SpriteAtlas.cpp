/*
 * Packs images into pages created on demand and hands out ids that index the region list. Add
 * checks everything first, so a refused image changes nothing; it then reserves a slot with
 * FindSlot, copies the pixels with Blit and records the region and its name. Regions are never
 * moved or removed, so ids stay valid, but a pointer from Region lasts only until the next Add,
 * which may reallocate the list.
 */
#include "platform/SpriteAtlas.h"

#include "platform/Log.h"

#include <string>

SpriteAtlas::SpriteAtlas(int pageSize_) : pageSize(pageSize_ > 0 ? pageSize_ : kDefaultPageSize) {}

SpriteId SpriteAtlas::Add(std::string_view name, const Image& image, float pixelsPerUnit)
{
    const std::string what = "sprite atlas: refused \"" + std::string(name) + "\": ";
    if (name.empty()) {
        LogError(what + "empty name");
        return kNoSprite;
    }
    if (byName.contains(name)) {
        LogError(what + "name already registered");
        return kNoSprite;
    }
    if (image.Empty()) {
        LogError(what + "empty image");
        return kNoSprite;
    }
    // Negated so that NaN is refused as well.
    if (!(pixelsPerUnit > 0)) {
        LogError(what + "pixels per unit must be positive");
        return kNoSprite;
    }
    const int w = image.Width() + 2 * kPadding;
    const int h = image.Height() + 2 * kPadding;
    if (w > pageSize || h > pageSize) {
        LogError(what + std::to_string(image.Width()) + "x" + std::to_string(image.Height()) +
                 " does not fit a page of " + std::to_string(pageSize));
        return kNoSprite;
    }
    Slot slot{};
    if (!FindSlot(w, h, slot)) {
        pages.push_back({Image(pageSize, pageSize), Image(pageSize, pageSize), {}, 0, 0});
        // The failed first call reserved nothing, so it is simply repeated with the new page in
        // place.
        FindSlot(w, h, slot);   // always fits an empty page: checked above
    }
    // The slot includes the padding: a 10x10 image takes 14x14 and starts 2 pixels in, so
    // neighbours lie 4 pixels apart.
    const int x = slot.x + kPadding;
    const int y = slot.y + kPadding;
    Blit(pages[slot.page], image, x, y);

    // Must be read before the push_back, while the size is still the new region's index.
    const SpriteId id = static_cast<SpriteId>(regions.size());
    regions.push_back({std::string(name), slot.page, x, y, image.Width(), image.Height(), pixelsPerUnit});
    byName.emplace(std::string(name), id);
    return id;
}

// Best-fit shelf: the lowest shelf tall enough with room left, so short regions do not waste
// tall shelves; otherwise a new shelf under the last one; otherwise nothing (new page).
bool SpriteAtlas::FindSlot(int w, int h, Slot& out)
{
    // Pages are tried in order, so opening a shelf on an early page wins over a better fitting
    // shelf on a later one.
    for (int p = 0; p < static_cast<int>(pages.size()); ++p) {
        AtlasPage& page = pages[p];
        Shelf* best = nullptr;
        for (Shelf& shelf : page.shelves)
            if (shelf.height >= h && shelf.nextX + w <= pageSize && (!best || shelf.height < best->height))
                best = &shelf;
        if (best) {
            out = {p, best->nextX, best->y};
            best->nextX += w;
            return true;
        }
        if (page.nextShelfY + h <= pageSize) {
            // The opening region fixes the shelf's height: a 20 pixel high image makes a shelf of
            // 24, which a 30 pixel one, needing 34, cannot use.
            page.shelves.push_back({page.nextShelfY, h, w});
            out = {p, 0, page.nextShelfY};
            page.nextShelfY += h;
            return true;
        }
    }
    return false;
}

void SpriteAtlas::Blit(AtlasPage& page, const Image& image, int x, int y)
{
    const Image gray = image.Grayscale();
    for (int row = 0; row < image.Height(); ++row)
        for (int col = 0; col < image.Width(); ++col) {
            page.color.Set(x + col, y + row, image.At(col, row));
            page.gray.Set(x + col, y + row, gray.At(col, row));
        }
    ++page.revision;
}

SpriteId SpriteAtlas::Find(std::string_view name) const
{
    auto it = byName.find(name);
    return it == byName.end() ? kNoSprite : it->second;
}

const AtlasRegion* SpriteAtlas::Region(SpriteId id) const
{
    if (id < 0 || id >= static_cast<SpriteId>(regions.size())) return nullptr;
    return &regions[id];
}

Vec2 SpriteAtlas::WorldSize(SpriteId id) const
{
    const AtlasRegion* r = Region(id);
    if (!r) return {};
    return {r->width / r->pixelsPerUnit, r->height / r->pixelsPerUnit};
}
