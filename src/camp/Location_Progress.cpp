// Location: a search's share, farm growth and the crafting queues' output
//   IncreaseExploredArea, IncrementFarm, SetItemCrafted, SetItemLabCrafted

#include "camp/Location.h"

// Filled by the location work: the kind's share of a search turn, capped at 100.
void Location::IncreaseExploredArea() {}
// Filled by the location work: one turn of growth with a working water tower near.
void Location::IncrementFarm() {}
// Filled by the location work: the workshop's head item into the storage, progress 0.
void Location::SetItemCrafted() {}
// Filled by the location work: the lab's head item into the storage, progress 0.
void Location::SetItemLabCrafted() {}
