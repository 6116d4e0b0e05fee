#pragma once
// The pictures of the notification row that are not portraits: a finished building, a
// mutant in range, a wrecked car, a raided camp, a found place, a fully explored site and
// the two supply crates. Painted headless in the map art's manner (flat colours under a
// dark rim), deterministic.

#include "platform/Image.h"
#include "platform/Sprite.h"

#include <vector>

class SpriteAtlas;

class NotificationArt {
public:
    static constexpr int kIconSize = 64;

    // In the order of the row's picture indices: loot pictures 0-5, then supplies 0-1.
    enum class Icon { constructionComplete, enemyInRange, carWrecked, campRaided, placeFound, fullyExplored,
                      civilianSupplies, militarySupplies };
    static constexpr int kLootIcons = 6;
    static constexpr int kSupplyIcons = 2;

    static Image IconImage(Icon icon);

    struct Sprites {
        std::vector<SpriteId> loot;       // NotificationSprites::typeOfLootSprites
        std::vector<SpriteId> supplies;   // NotificationSprites::SupplieSprite (0 civilian, 1 military)
    };
    // Registers the icons (once per atlas: names already present are reused).
    static Sprites RegisterAll(SpriteAtlas& atlas);
};
