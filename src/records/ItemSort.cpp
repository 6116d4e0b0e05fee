/*
 * Sorts a list of items by kind, using a fixed table with one sequence of kinds per sort order.
 * The table is checked at compile time, so each sequence is a complete permutation. At run time
 * the chosen sequence is turned into a rank per kind, and the sort compares only those ranks.
 */
#include "records/ItemSort.h"

#include "records/Item.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>

namespace {

using Kind = Item::TypeOfItem;
// Must equal the number of Item::TypeOfItem values, which have to run from 0 without gaps because
// they index the arrays below.
constexpr int kKindCount = 9;

// The item kinds in the order they end up, per sort order 0-7.
// clang-format off
constexpr std::array<Kind, kKindCount> kSortOrders[] = {
    {Kind::isMelee, Kind::isFireArm, Kind::isAmmu, Kind::isArmor, Kind::isHelmet, Kind::isAccessory, Kind::isConsumable, Kind::isResource, Kind::isJunk},
    {Kind::isFireArm, Kind::isAmmu, Kind::isMelee, Kind::isArmor, Kind::isHelmet, Kind::isAccessory, Kind::isConsumable, Kind::isResource, Kind::isJunk},
    {Kind::isArmor, Kind::isHelmet, Kind::isAccessory, Kind::isMelee, Kind::isFireArm, Kind::isAmmu, Kind::isConsumable, Kind::isResource, Kind::isJunk},
    {Kind::isHelmet, Kind::isAccessory, Kind::isArmor, Kind::isMelee, Kind::isFireArm, Kind::isAmmu, Kind::isConsumable, Kind::isResource, Kind::isJunk},
    {Kind::isConsumable, Kind::isHelmet, Kind::isAccessory, Kind::isArmor, Kind::isMelee, Kind::isFireArm, Kind::isAmmu, Kind::isResource, Kind::isJunk},
    {Kind::isConsumable, Kind::isHelmet, Kind::isAccessory, Kind::isArmor, Kind::isMelee, Kind::isFireArm, Kind::isAmmu, Kind::isResource, Kind::isJunk},
    {Kind::isResource, Kind::isJunk, Kind::isConsumable, Kind::isHelmet, Kind::isAccessory, Kind::isArmor, Kind::isMelee, Kind::isFireArm, Kind::isAmmu},
    {Kind::isJunk, Kind::isResource, Kind::isConsumable, Kind::isHelmet, Kind::isAccessory, Kind::isArmor, Kind::isMelee, Kind::isFireArm, Kind::isAmmu},
};
// clang-format on
static_assert(std::size(kSortOrders) == 8);

// Every order lists each of the nine kinds once.
consteval bool EachOrderListsEveryKindOnce()
{
    for (const auto& order : kSortOrders) {
        std::array<int, kKindCount> seen{};
        for (Kind k : order) ++seen[static_cast<std::size_t>(k)];
        // A row that is one entry short is caught too: the missing entry becomes 0, isMelee, which
        // is then counted twice.
        for (int n : seen)
            if (n != 1) return false;
    }
    return true;
}
static_assert(EachOrderListsEveryKindOnce());

}  // namespace

bool SortItemsBy(std::vector<Item>& items, int order)
{
    if (order < 0 || order >= static_cast<int>(std::size(kSortOrders))) return false;
    // Rank of each kind in this order; a kind outside the nine goes last.
    std::array<int, kKindCount> rank{};
    // Inverts the sequence: order 1 starts with isFireArm, isAmmu, isMelee, so rank[1] = 0,
    // rank[7] = 1 and rank[0] = 2.
    for (int i = 0; i < kKindCount; ++i) rank[static_cast<std::size_t>(kSortOrders[order][i])] = i;
    auto rankOf = [&rank](const Item& item) {
        const int kind = static_cast<int>(item.GetTypeOfItem());
        return kind >= 0 && kind < kKindCount ? rank[static_cast<std::size_t>(kind)] : kKindCount;
    };
    // Items of equal rank keep their relative order. The sort relocates items by moving, which
    // preserves stack quantities that a copy would reset to 0.
    std::stable_sort(items.begin(), items.end(),
                     [&rankOf](const Item& a, const Item& b) { return rankOf(a) < rankOf(b); });
    return true;
}
