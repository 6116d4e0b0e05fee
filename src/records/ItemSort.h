#pragma once

// The inventory sort orders shared by a group's bag and a camp's storage.

#include <vector>

class Item;

// Sorts `items` stably by item kind in the sequence of sort order `order` (0-7); an item
// of a kind outside the nine (a damaged record) goes last. Returns false and leaves
// `items` as they are when there is no such order.
bool SortItemsBy(std::vector<Item>& items, int order);
