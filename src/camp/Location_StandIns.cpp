// Stand-in for the location work's farm harvest, written at the same time; the real one
// replaces this file.
//   CatchFarmProduct   one canned-crop item for the arriving group; the farm starts over

#include "camp/Location.h"

#include "groups/CharacterObject.h"

namespace {
constexpr int kDefaultCropItemId = 703;
}  // namespace

void Location::CatchFarmProduct(CharacterObject& group)
{
    group.inventory.emplace_back(kDefaultCropItemId);
    locationActionPercentage = 0.0f;
}
