#pragma once
// Sprite atlas: named Images packed into square pages (shelf packing), addressed by SpriteId.
// Every page also has a grayscale twin, kept in step as regions are added, because the SDL
// renderer has no shaders: the grayscale option draws from the twin pages instead.

#include "platform/Image.h"
#include "platform/Sprite.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

struct AtlasRegion {
    std::string name;
    int page = 0;                 // index into the atlas's pages
    int x = 0, y = 0;             // top-left pixel in the page
    int width = 0, height = 0;    // pixels
    float pixelsPerUnit = 100;    // region pixels per world unit
};

class SpriteAtlas {
public:
    static constexpr int kDefaultPageSize = 2048;
    // Pixels left empty around every region, so filtering never bleeds a neighbour in.
    static constexpr int kPadding = 2;

    explicit SpriteAtlas(int pageSize = kDefaultPageSize);

    // Copies `image` into a page and returns its id. Refused (kNoSprite, one log line): an
    // empty image, one larger than a page, an empty or already registered name, or a
    // pixels-per-unit that is not positive.
    SpriteId Add(std::string_view name, const Image& image, float pixelsPerUnit = 100);
    // The id registered under `name`, kNoSprite when there is none.
    SpriteId Find(std::string_view name) const;
    // The region of `id`, nullptr for kNoSprite or an unknown id.
    const AtlasRegion* Region(SpriteId id) const;
    // Size of the region in world units (pixels / pixels-per-unit); (0, 0) for an unknown id.
    Vec2 WorldSize(SpriteId id) const;
    int RegionCount() const { return static_cast<int>(regions.size()); }

    int PageSize() const { return pageSize; }
    int PageCount() const { return static_cast<int>(pages.size()); }
    // Precondition: 0 <= index < PageCount().
    const Image& Page(int index) const { return pages[index].color; }
    const Image& GrayscalePage(int index) const { return pages[index].gray; }
    // Grows every time the page's pixels change, so a renderer knows to upload it again.
    int PageRevision(int index) const { return pages[index].revision; }

private:
    struct Shelf {
        int y = 0;         // top of the shelf
        int height = 0;    // tallest region that opened it, padding included
        int nextX = 0;     // first free column
    };
    struct AtlasPage {
        Image color;
        Image gray;
        std::vector<Shelf> shelves;
        int nextShelfY = 0;
        int revision = 0;
    };
    struct Slot { int page, x, y; };

    bool FindSlot(int w, int h, Slot& out);
    void Blit(AtlasPage& page, const Image& image, int x, int y);

    int pageSize;
    std::vector<AtlasPage> pages;
    std::vector<AtlasRegion> regions;
    std::map<std::string, SpriteId, std::less<>> byName;
};
