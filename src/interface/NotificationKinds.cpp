/*
 * Holds two constant tables and the lookups over them: one says how a notification type looks and
 * sounds, the other what text, type and first sound a post has. A post is composed into a
 * NotificationText whose type number later selects the image, overlay and sound from the first
 * table. Both tables are indexed directly by number, so their row order is part of the contract
 * and is checked while compiling. Bad indices end in a null row, a neutral sprite or row 0, not in
 * a read past the table.
 */
#include "interface/NotificationKinds.h"

#include <iterator>

namespace {

using I = NotificationImage;
using O = NotificationOverlay;
using S = InterfaceSound;

// Indexed by type, so a new type goes at the end together with a higher kNotificationTypeCount.
constexpr NotificationTypeRow kTypes[] = {
//    type image         sprite overlay             sound
    {  0, I::portrait,   0,     O::deathIcon,       S::none },               // survivor died
    {  1, I::loot,       4,     O::none,            S::none },               // loot found
    {  2, I::loot,       4,     O::none,            S::notificationSound },  // new location
    {  3, I::loot,       2,     O::none,            S::none },               // car wrecked
    {  4, I::loot,       0,     O::none,            S::none },               // construction complete
    {  5, I::loot,       1,     O::none,            S::none },               // enemy in range
    {  6, I::loot,       3,     O::none,            S::none },               // camp raided
    {  7, I::portrait,   0,     O::mutationIcon,    S::none },               // mutation
    {  8, I::loot,       5,     O::mutationIcon,    S::notificationSound },  // fully explored
    {  9, I::portrait,   0,     O::none,            S::none },               // new survivor
    { 10, I::portrait,   0,     O::starvingIcon,    S::none },               // starving
    { 11, I::portrait,   0,     O::healthLowIcon,   S::none },               // low health
    { 12, I::portrait,   0,     O::radiationIcon,   S::none },               // high radiation
    { 13, I::schematic,  0,     O::none,            S::none },               // schematic learned
    { 14, I::loot,       0,     O::none,            S::notificationSound },  // item crafted
    { 15, I::supply,     0,     O::none,            S::notificationSound },  // civilian supplies
    { 16, I::supply,     1,     O::none,            S::notificationSound },  // military supplies
};
// The array takes its size from its rows, so a forgotten or extra row stops the build here.
static_assert(std::size(kTypes) == kNotificationTypeCount);

// Compares the type column with the row position; swapping two rows would otherwise make
// FindNotificationType return the wrong look without any error.
consteval bool TypesInOrder()
{
    for (int i = 0; i < kNotificationTypeCount; ++i)
        if (kTypes[i].type != i) return false;
    return true;
}
static_assert(TypesInOrder());

constexpr const char* kClose = "</color>";

// Tooltip = open + [name " "] + L(key) + close.
struct PostRow {
    // Repeats the row's own position, which PostsInOrder checks.
    NotificationPost post;
    // Not the same number as the post: encampmentRaided is post 5 but type 6, and
    // newItemSchematiLearned is post 15 but type 13.
    int type;
    const char* open;
    bool withName;
    const char* key;
    // Set for the posts whose type draws a portrait or a schematic, since those images are looked
    // up through the entry's face index.
    bool setsFace;
    // Independent of the type's own sound. Type 9 is silent in kTypes, so foundNewSurvivor is
    // heard through this column; filling both would play two sounds for one post.
    InterfaceSound soundFirst;
};

using P = NotificationPost;

// ComposeNotification indexes this by the enum value, so a new post needs its row at the matching
// position.
constexpr PostRow kPosts[] = {
//    post                          type open                name   key                     face   sound first
    { P::characterHasDied,          0,  "<color=#ff0002>",   true,  "hasDied",              true,  S::none },
    { P::foundNewItem,              1,  "<color=#ffdb00>",   false, "lootfound",            false, S::none },
    { P::newLocationFound,          2,  "<color=#FFFFFF>",   false, "newLocationFound",     false, S::none },
    { P::carTurnedWreck,            3,  "<color=#FFFFFF>",   false, "carWrecked",           false, S::none },
    { P::constructionComplete,      4,  "",                  false, "hasbeenfinished",      false, S::none },
    { P::encampmentRaided,          6,  "",                  false, "campRaided",           false, S::none },
    { P::characterGotMutation,      7,  "<color=#006B1A>",   true,  "gotMutation",          true,  S::gotMutationSound },
    { P::isFullyExplored,           8,  "<color=#FFFFFF>",   false, "fullyexplored",        false, S::none },
    { P::foundNewSurvivor,          9,  "",                  false, "newSurvivorFound",     true,  S::notificationSound },
    { P::survivorIsStarving,       10,  "<color=#FF0000>",   true,  "charStarving",         true,  S::none },
    { P::survivorIsLowHealth,      11,  "<color=#FF0000>",   true,  "charLowHP",            true,  S::none },
    { P::survivorIsHighRadLevel,   12,  "<color=#FF0000>",   true,  "charHighRad",          true,  S::none },
    { P::itemThatWasCraft,         14,  "<color=#ffdb00>",   true,  "hasBeenCrafted",       false, S::none },
    { P::civilianSuppliesFound,    15,  "<color=#ffdb00>",   false, "suppliesCivilianFound", false, S::none },
    { P::militarySuppliesFound,    16,  "<color=#ffdb00>",   false, "suppliesMilitaryFound", false, S::none },
    { P::newItemSchematiLearned,   13,  "<color=#ffdb00>",   true,  "hasLearnSchematic",    true,  S::none },
};
static_assert(std::size(kPosts) == kNotificationPostCount);

consteval bool PostsInOrder()
{
    for (int i = 0; i < kNotificationPostCount; ++i)
        if (static_cast<int>(kPosts[i].post) != i) return false;
    return true;
}
static_assert(PostsInOrder());

SpriteId At(const std::vector<SpriteId>& list, int index, SpriteId neutral)
{
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // one. An empty list gives neutral for index 0 too.
    if (index < 0 || index >= static_cast<int>(list.size())) return neutral;
    return list[static_cast<std::size_t>(index)];
}

} // namespace

// The result points into the constant table: it stays valid for the whole run and must not be
// freed.
const NotificationTypeRow* FindNotificationType(int type)
{
    if (type < 0 || type >= kNotificationTypeCount) return nullptr;
    return &kTypes[type];
}

SpriteId NotificationSpriteFor(const NotificationSprites& sprites, int type, int indexOfFaceToShow)
{
    const NotificationTypeRow* row = FindNotificationType(type);
    if (!row) return sprites.neutral;
    switch (row->image) {
    case NotificationImage::portrait:
        // A missing lookup and a lookup that answers kNoSprite both end at the neutral sprite.
        if (sprites.portrait) {
            const SpriteId face = sprites.portrait(indexOfFaceToShow);
            if (face != kNoSprite) return face;
        }
        return sprites.neutral;
    case NotificationImage::loot:
        return At(sprites.typeOfLootSprites, row->spriteIndex, sprites.neutral);
    case NotificationImage::schematic:
        // Item id 22 reads element 2; id 19 gives -1, which At turns into the neutral sprite.
        return At(sprites.schematicsSprites, indexOfFaceToShow - 20, sprites.neutral);
    case NotificationImage::supply:
        return At(sprites.SupplieSprite, row->spriteIndex, sprites.neutral);
    }
    return sprites.neutral;
}

NotificationText ComposeNotification(NotificationPost post, const LocalizedLookup& L, std::string_view name)
{
    const int i = static_cast<int>(post);
    // A value outside the enum uses row 0, the characterHasDied post, so the table read stays in
    // bounds.
    const PostRow& row = kPosts[i >= 0 && i < kNotificationPostCount ? i : 0];
    NotificationText out;
    out.type = row.type;
    out.setsFace = row.setsFace;
    out.soundFirst = row.soundFirst;
    // The closing tag is added on the same condition as a non-empty opening one, so
    // constructionComplete stays plain text without a stray tag.
    const bool colored = row.open[0] != '\0';
    out.textOfTooltip = row.open;
    // For characterHasDied with the name "Ann" and a translation "has died", the text between the
    // tags becomes "Ann has died". Rows without withName ignore the name passed in.
    if (row.withName) {
        out.textOfTooltip += name;
        out.textOfTooltip += ' ';
    }
    // Without a lookup the raw key is shown, so the tooltip still has text.
    out.textOfTooltip += L ? L(row.key) : std::string(row.key);
    if (colored) out.textOfTooltip += kClose;
    return out;
}
