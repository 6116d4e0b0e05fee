#pragma once
// The item database: one fixed definition per item id. `Item` reads its columns from here;
// nothing else in the game holds item balance numbers.

#include "records/Item.h"

#include <span>
#include <string_view>

struct ItemDefinition {
    int itemID;
    Item::TypeOfItem typeOfItem;
    std::string_view name;   // localization keys
    std::string_view desc;
    int minAttackBonus, maxAttackBonus, range;
    int strenghBonus, speedBonus, focusBonus, enduranceBonus, intelligenceBonus;
    int hpRestore, radRestore, hungerRestore;
    ResourceQuad cost;
    ResourceQuad scrapReward;
    int timeToMake;
};

// The definition of `itemId`, or nullptr when the database has no row for it.
const ItemDefinition* FindItemDefinition(int itemId);
// Every definition, in increasing id order.
std::span<const ItemDefinition> AllItemDefinitions();
