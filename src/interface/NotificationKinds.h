#pragma once
// The seventeen notification types (what each shows and sounds like) and the tooltip
// texts of the posting operations. Pure data and composition: the pool and the entries
// (NotificationPool, NotificationScript) apply them.

#include "interface/ConsoleMessages.h"
#include "interface/InterfaceSound.h"
#include "platform/Sprite.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

constexpr int kNotificationTypeCount = 17;   // types 0-16

// Where a type's image comes from.
enum class NotificationImage : int {
    portrait,    // the survivor portrait of indexOfFaceToShow (a characterID)
    loot,        // typeOfLootSprites[spriteIndex]
    schematic,   // schematicsSprites[indexOfFaceToShow - 20]
    supply,      // SupplieSprite[spriteIndex] (0 civilian, 1 military)
};

// The overlay drawn over the image; one at most.
enum class NotificationOverlay : int {
    none = -1,
    deathIcon = 0,
    mutationIcon = 1,
    starvingIcon = 2,
    healthLowIcon = 3,
    radiationIcon = 4,
};
constexpr int kNotificationOverlayCount = 5;

struct NotificationTypeRow {
    int type;
    NotificationImage image;
    int spriteIndex;               // for loot and supply images
    NotificationOverlay overlay;
    InterfaceSound sound;          // played when the type is applied
};

// The row of `type`, or null outside 0-16.
const NotificationTypeRow* FindNotificationType(int type);

// The sprite sets the types draw from, wired by the scene.
struct NotificationSprites {
    std::vector<SpriteId> typeOfLootSprites;   // indices 0-5 used
    std::vector<SpriteId> schematicsSprites;   // by schematic item id minus 20
    std::vector<SpriteId> SupplieSprite;       // 0 civilian, 1 military
    std::function<SpriteId(int characterID)> portrait;   // the shared portrait lookup
    SpriteId neutral = kNoSprite;              // shown when an index is out of range
    // The overlays' own pictures, by NotificationOverlay (kNoSprite: a plain mark).
    std::array<SpriteId, kNotificationOverlayCount> overlaySprites{kNoSprite, kNoSprite, kNoSprite, kNoSprite, kNoSprite};
};

// The image of `type` for an entry showing `indexOfFaceToShow`; an index outside its
// array (or a missing portrait lookup) gives the neutral sprite.
SpriteId NotificationSpriteFor(const NotificationSprites& sprites, int type, int indexOfFaceToShow);

// The posting operations, by the event they tell.
enum class NotificationPost : int {
    characterHasDied,        // name
    foundNewItem,
    newLocationFound,
    carTurnedWreck,
    constructionComplete,
    encampmentRaided,
    characterGotMutation,    // name
    isFullyExplored,
    foundNewSurvivor,
    survivorIsStarving,      // name
    survivorIsLowHealth,     // name
    survivorIsHighRadLevel,  // name
    itemThatWasCraft,        // the item's localized name in place of a survivor's
    civilianSuppliesFound,
    militarySuppliesFound,
    newItemSchematiLearned,  // the item's localized name in place of a survivor's
};
constexpr int kNotificationPostCount = 16;

struct NotificationText {
    int type = 0;
    std::string textOfTooltip;
    bool setsFace = false;                          // writes indexOfFaceToShow
    InterfaceSound soundFirst = InterfaceSound::none;   // played before the entry is taken
};

// The type, tooltip and sound of a post. `name` goes first (with a space) for the posts
// that take one.
NotificationText ComposeNotification(NotificationPost post, const LocalizedLookup& L, std::string_view name = {});
