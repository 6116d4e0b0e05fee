#pragma once
// Item icons for the interface: one kSize x kSize picture per item id, on a clear ground
// (the slot draws its own frame and outline).
//
//   10-14 resources, 15-19 rocket components, 20-34 workshop schematics, 50-54 lab
//   schematics, 60-66 mod schematics (a blueprint sheet with a small glyph of what it makes),
//   80-86 weapon mods, 100-106 ammunition, throwables, traps and the jerry can, 200-209
//   firearms, 300-314 melee weapons, 400-412 body armour, 500-514 helmets and hats,
//   600-613 accessories, 700-714 food and medicine, 800-808 junk.
//
// Sprites "item_<id>", kSize pixels per unit, pivot (0.5, 0.5). Besides the icons, the map's
// thrown objects: "thrown_grenade", "thrown_molotov" and "thrown_rock" (32 x 32, 128 pixels
// per unit), in that order in ItemIconSprites::thrown.

#include "platform/Image.h"
#include "platform/NoSprites.h"
#include "platform/Sprite.h"

#include <array>

class SpriteAtlas;

struct ItemIconSprites {
    static constexpr int kMaxItemId = 808;
    std::array<SpriteId, kMaxItemId + 1> byItemId{NoSprites<kMaxItemId + 1>()};   // kNoSprite: no such item
    std::array<SpriteId, 3> thrown{NoSprites<3>()};                               // grenade, molotov, rock

    // The icon of item `itemId`; kNoSprite for an id without an icon.
    SpriteId ForItem(int itemId) const
    {
        return itemId >= 0 && itemId <= kMaxItemId ? byItemId[itemId] : kNoSprite;
    }
};

class ItemIconArt {
public:
    static constexpr int kSize = 64;

    // Every id that has an icon, in increasing order.
    static constexpr std::array kItemIds = {
        10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  20,  21,  22,  23,  24,  25,  26,  27,  28,  29,
        30,  31,  32,  33,  34,  50,  51,  52,  53,  54,  60,  61,  62,  63,  64,  65,  66,  80,  81,  82,
        83,  84,  85,  86,  100, 101, 102, 103, 104, 105, 106, 200, 201, 202, 203, 204, 205, 206, 207, 208,
        209, 300, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311, 312, 313, 314, 400, 401, 402, 403,
        404, 405, 406, 407, 408, 409, 410, 411, 412, 500, 501, 502, 503, 504, 505, 506, 507, 508, 509, 510,
        511, 512, 513, 514, 600, 601, 602, 603, 604, 605, 606, 607, 608, 609, 610, 611, 612, 613, 700, 701,
        702, 703, 704, 705, 706, 707, 708, 709, 710, 711, 712, 713, 714, 800, 801, 802, 803, 804, 805, 806,
        807, 808};

    // True when `itemId` has an icon.
    static bool HasIcon(int itemId);
    // The icon of `itemId`; an empty image for an id without one.
    static Image Icon(int itemId);
    // A thrown object seen on the map: 0 grenade, 1 molotov, 2 rock (wraps).
    static Image Thrown(int index);

    static ItemIconSprites RegisterAll(SpriteAtlas& atlas);
};
