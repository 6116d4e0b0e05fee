#pragma once
// One item instance: a resource or rocket part, a schematic, a mod, ammunition, a throwable
// or trap, a weapon, armour, a helmet, an accessory, food or medicine, or junk. The id decides
// every column (filled from the item database); only `condition`, `quantity` and the mod
// flags change after construction. Names and descriptions are localization keys.

#include <array>
#include <string>

// Four resource amounts in the fixed order wood, materials, tools, special materials.
using ResourceQuad = std::array<int, 4>;

class Item {
public:
    // Saved by number in item tokens: the values are fixed.
    enum class TypeOfItem : int {
        isMelee = 0,
        isFireArm = 1,
        isArmor = 2,
        isHelmet = 3,
        isAccessory = 4,
        isResource = 5,
        isConsumable = 6,
        isAmmu = 7,
        isJunk = 8,
    };

    // A new item of `itemId` with condition 200 and no mods; an id without a database row
    // gives the empty record (no name, kind isMelee, every column 0).
    explicit Item(int itemId);
    // The same with a stack size (ammunition rounds).
    Item(int itemId, int quantity);
    // A copy carries the id, the condition and the three mod arrays; every column is read
    // again from the id and `quantity` is 0. A copy is never a stack: move stacks instead.
    Item(const Item& newItem);
    // Assignment has the copy's meaning: `quantity` becomes 0.
    Item& operator=(const Item& newItem);
    // Moving relocates the whole item, quantity included (containers grow by moving).
    Item(Item&&) noexcept = default;
    Item& operator=(Item&&) noexcept = default;

    // Sets `itemID` and every database column from the row of `id` (the empty record when
    // there is none); condition, quantity and mod flags are kept.
    void SetItemById(int id);

    TypeOfItem GetTypeOfItem() const { return typeOfItem; }
    // `minAttackBonus`, +5 with the high-voltage cap (meleeMods[3]).
    int MinAttackBonus() const;
    // `maxAttackBonus`, +6 stabilizer (firearmMods[0]), +8 extra sharp (meleeMods[1]),
    // +5 high-voltage cap (meleeMods[3]). Flags count whatever the kind.
    int MaxAttackBonus() const;
    // `range` in hexes, +2 with the optic range mod (firearmMods[1]).
    int GetRange() const;
    // Lowers `condition` by `value`; it may fall below 0 (the wear rules decide what then).
    void DegradeCondition(int value);

    // Kind and id predicates.
    bool IsMelee() const;
    bool IsFirearm() const;
    bool IsWeapon() const;                      // melee or firearm
    bool IsFirearmButNotSupressNoise() const;   // firearm without firearmMods[3]
    bool IsFood() const;                        // ids 700-709
    bool isUseResource() const;                 // ids 11-14: wood, materials, tools, special
    bool IsScrappable() const;                  // kinds 0-4 and junk, or ids 20-69
    bool IsSchematic() const;                   // ids 20-49 (workshop)
    bool IsLabSchematic() const;                // ids 50-59
    bool IsModSchematic() const;                // ids 60-69
    bool IsMod() const;                         // ids 80-99
    bool IsRepairable() const;                  // kinds 0-4
    bool IsModdable() const;                    // ids 200-205, 301, 304, 306-314

    int itemID = 0;
    std::string name;   // localization key of the name
    std::string desc;   // localization key of the description
    TypeOfItem typeOfItem = TypeOfItem::isMelee;
    // A weapon's bonus to its wielder's damage; a throwable's or trap's own damage range.
    int minAttackBonus = 0;
    int maxAttackBonus = 0;
    // Stat bonuses while worn.
    int strenghBonus = 0;
    int speedBonus = 0;
    int focusBonus = 0;
    int enduranceBonus = 0;
    int intelligenceBonus = 0;
    int radProtection = 0;   // no item sets it; carried for the record's shape
    // What consuming the item gives: health, radiation removed, food.
    int hpRestore = 0;
    int radRestore = 0;
    int hungerRestore = 0;
    int quantity = 0;   // stack size (ammunition rounds), 0 for a single item
    int range = 0;      // attack range in hexes before mods
    float condition = 200.0f;
    float maxCondition = 200.0f;
    ResourceQuad cost{};          // to build it
    ResourceQuad scrapReward{};   // from scrapping it
    int timeToMake = 0;           // work the workshop or lab needs to make it
    // 0/1 mod flags. Melee: 0 fire igniter, 1 extra sharp, 2 propulsor, 3 high-voltage cap,
    // 4 unused. Firearm: 0 stabilizer, 1 optic range, 2 suppressor, 3 unused. Body armour:
    // nothing sets them; they only go through saves.
    std::array<int, 5> meleeMods{};
    std::array<int, 4> firearmMods{};
    std::array<int, 4> bodyArmorMods{};
};
