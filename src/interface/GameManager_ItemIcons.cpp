// GameManager: the item icon of every item list.
//   kItemIconRanges                       id range -> sprite array, first element, overlays
//   ItemIconOf                            the icon of an id
//   SetCorrectItemImageAccordingToItem    bar and count hidden, icon shown, outline and mod
//                                         marks by kind, then the icon and its overlays
#include "startup/GameManager.h"

#include "platform/UiImage.h"
#include "platform/UiNode.h"
#include "platform/UiText.h"
#include "records/Item.h"

#include <iterator>

namespace {

// Children of an item slot view.
constexpr int kConditionBarChild = 3;
constexpr int kIconChild = 4;
constexpr int kCountChild = 5;
constexpr int kModMarksChild = 8;
constexpr int kFirearmMarks = 3;   // marks 0-2: firearm mod slots 0-2
constexpr int kMeleeMarks = 4;     // marks 3-6: melee mod slots 0-3
constexpr float kIconOutline = 1.5f;

enum class IconArray {
    resources, questItems, schematics, schematicsLab, schematicsMods, mods, ammu, throwable,
    firearm, melee, clothing, helmets, acessories, consumables, junk,
};

struct IconRange {
    int firstId, lastId;
    IconArray array;
    int firstElement;
    bool conditionBar;   // equippable: the bar shows condition x 0.5 %
    bool count;          // stackable: the count shows the quantity
};

// The rocket parts take elements 0, 2, 1, 3, 4 (ignition codes and propellant swapped
// against id order); 100-106 share the ammunition and throwable arrays.
constexpr IconRange kItemIconRanges[] = {
//    ids         array                       first  bar    count
    { 10,  14, IconArray::resources,          0, false, false },
    { 15,  15, IconArray::questItems,         0, false, false },
    { 16,  16, IconArray::questItems,         2, false, false },
    { 17,  17, IconArray::questItems,         1, false, false },
    { 18,  18, IconArray::questItems,         3, false, false },
    { 19,  19, IconArray::questItems,         4, false, false },
    { 20,  34, IconArray::schematics,         0, false, false },
    { 50,  54, IconArray::schematicsLab,      0, false, false },
    { 60,  66, IconArray::schematicsMods,     0, false, false },
    { 80,  86, IconArray::mods,               0, false, false },
    {100, 100, IconArray::ammu,               0, false, true  },
    {101, 101, IconArray::ammu,               1, false, true  },
    {102, 102, IconArray::throwable,          0, false, false },
    {103, 103, IconArray::throwable,          1, false, false },
    {104, 104, IconArray::ammu,               2, false, false },
    {105, 105, IconArray::ammu,               3, false, false },
    {106, 106, IconArray::ammu,               4, false, false },
    {200, 209, IconArray::firearm,            0, true,  false },
    {300, 314, IconArray::melee,              0, true,  false },
    {400, 412, IconArray::clothing,           0, true,  false },
    {500, 514, IconArray::helmets,            0, true,  false },
    {600, 613, IconArray::acessories,         0, true,  false },
    {700, 714, IconArray::consumables,        0, false, false },
    {800, 808, IconArray::junk,               0, false, false },
};
static_assert(std::size(kItemIconRanges) == 24);

const IconRange* RangeOf(int itemID)
{
    for (const IconRange& range : kItemIconRanges)
        if (itemID >= range.firstId && itemID <= range.lastId) return &range;
    return nullptr;
}

void SetShown(UiNode* node, bool shown)
{
    if (node) node->SetActive(shown);
}

}  // namespace

SpriteId GameManager::ItemIconOf(int itemID) const
{
    const IconRange* range = RangeOf(itemID);
    if (!range) return kNoSprite;
    const std::vector<SpriteId>* arrays[] = {
        &resourcesSprites, &questItemsSprites, &schematicsSprites, &schematicsLabSprites, &schematicsModsSprites,
        &modsSprites, &ammuSprites, &throwableWeaponSprites, &firearmSprites, &meleeSprites, &clothingSprites,
        &helmetsSprites, &acessoriesSprites, &consumablesSprites, &junkSprites,
    };
    const std::vector<SpriteId>& sprites = *arrays[static_cast<int>(range->array)];
    const int element = range->firstElement + (itemID - range->firstId);
    return element < static_cast<int>(sprites.size()) ? sprites[static_cast<std::size_t>(element)] : kNoSprite;
}

void GameManager::SetCorrectItemImageAccordingToItem(UiNode& slotView, const Item* item)
{
    if (!item) return;
    UiNode* bar = slotView.Child(kConditionBarChild);
    UiNode* iconNode = slotView.Child(kIconChild);
    UiNode* count = slotView.Child(kCountChild);
    UiImage* icon = iconNode ? iconNode->Get<UiImage>() : nullptr;
    // Each part is shown or hidden once: a slot refreshed every frame (the survivor sheet)
    // then changes nothing that is active.
    const IconRange* range = RangeOf(item->itemID);
    SetShown(bar, range && range->conditionBar);
    SetShown(count, range && range->count);
    SetShown(iconNode, true);

    UiNode* marks = slotView.ChildCount() > kModMarksChild ? slotView.Child(kModMarksChild) : nullptr;
    if (item->IsWeapon()) {
        if (icon) icon->outlineThickness = 0.0f;
        if (marks) {
            marks->SetActive(true);
            for (int m = 0; m < kFirearmMarks; ++m) SetShown(marks->Child(m), item->firearmMods[static_cast<std::size_t>(m)] == 1);
            for (int m = 0; m < kMeleeMarks; ++m)
                SetShown(marks->Child(kFirearmMarks + m), item->meleeMods[static_cast<std::size_t>(m)] == 1);
        }
    } else {
        if (icon) icon->outlineThickness = kIconOutline;
        SetShown(marks, false);
    }

    if (!range) return;   // no picture for the id: the icon keeps the one it had
    if (range->conditionBar && bar) {
        UiImage* fill = bar->Get<UiImage>();
        if (!fill && bar->Child(0)) fill = bar->Child(0)->Get<UiImage>();
        if (fill) fill->fillAmount = item->condition * 0.5f / 100.0f;
    }
    if (icon) {
        // An array shorter than the table asks for draws nothing rather than a white box.
        icon->sprite = ItemIconOf(item->itemID);
        icon->color = icon->sprite == kNoSprite ? Color::Clear() : Color::White();
    }
    if (range->count && count) {
        if (auto* text = count->Get<UiText>()) text->text = std::to_string(item->quantity);
    }
}
