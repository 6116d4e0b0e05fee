// MapGenerator: the world's part of a save
//   SaveTileObjects                      "tile"+i, cell i = numberInGrid i
//   SaveLocationsAndTempObjectsObjects   "location"+j (+ camp sub-keys), then "carPlace"+i
//   SaveListOfCharacters                 "characterGroup"+k (+ inventory, members); k over
//                                        the active groups only
//   SaveRainState                        the seven weather keys
//   GetBoolListFromString, GetIntListFromString

#include "world/MapGenerator.h"

#include "camp/CarObject.h"
#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "platform/KeyedSaveFile.h"
#include "startup/RecordStrings.h"
#include "world/WalkableCell.h"

#include <string>
#include <vector>

namespace {

// Writes the world into a save slot as numbered keys, one record string per object. Each saving
// method walks one container, asks the object for its own text and stores it under a key built by
// Numbered; the weather values go in under fixed keys. Tiles, locations and cars are numbered by
// their index, character groups by a separate counter. The two list functions at the end work the
// other way and turn a ';' list back into a vector.
std::string Numbered(std::string_view key, std::size_t number)
{
    std::string out;
    out.reserve(key.size() + 6);
    out += key;
    out += std::to_string(number);
    return out;
}

// 0 .. count-1 in the order of their decimal texts ("0", "1", "10", "100", "11", ... "2"),
// the order in which a slot keeps "tile"+i.
void InTextOrder(std::size_t count, std::size_t from, std::vector<std::size_t>& out)
{
    // Every number reached below `from` is larger than it, so the whole branch can stop here.
    if (from >= count) return;
    out.push_back(from);
    // Zero must not recurse: 0 * 10 + 0 is 0 again and the calls would never end. It also keeps
    // out texts with a leading zero.
    for (std::size_t digit = 0; digit < 10 && from > 0; ++digit) InTextOrder(count, from * 10 + digit, out);
}

// Starts one branch for each leading digit. For count 12 the result is 0, 1, 10, 11, 2, 3 up to 9;
// for count 0 it is empty.
std::vector<std::size_t> InTextOrder(std::size_t count)
{
    std::vector<std::size_t> order;
    order.reserve(count);
    for (std::size_t first = 0; first < 10; ++first) InTextOrder(count, first, order);
    return order;
}

}  // namespace

void MapGenerator::SaveTileObjects(SaveFileData& slot)
{
    // Keeps the stored strings parallel to `cells`, so index i means the same cell in both.
    allMapCellsSaveFormat.resize(cells.size());
    SaveFileData::OrderedSetter tiles(slot);
    // All the keys share the prefix "tile", so the text order of the numbers is also the order of
    // the keys.
    for (std::size_t i : InTextOrder(cells.size())) {
        // A null cell still gets its key, with an empty string, so the numbering has no gaps.
        allMapCellsSaveFormat[i] = cells[i] ? cells[i]->GetObjectInSaveFormat() : std::string{};
        tiles.Set(Numbered("tile", i), allMapCellsSaveFormat[i]);
    }
}

void MapGenerator::SaveLocationsAndTempObjectsObjects(SaveFileData& slot) const
{
    for (std::size_t j = 0; j < listOfLocations.size(); ++j) {
        const Location& location = *listOfLocations[j];
        slot.Set(Numbered("location", j), location.GetObjectInSaveFormat());
        // Only camps get the sub-keys below. They reuse j, which ties them to their "location"
        // record.
        if (!location.IsPlayerEncampment() && !location.IsNPCSurvivorEncampment()) continue;
        slot.Set(Numbered("locationHasThisBuilding", j), location.GetLocationHasThisBuildingSaveInfo());
        slot.Set(Numbered("locationBuildingCurrentCondition", j), location.GetLocationBuildingCurrentConditionSaveInfo());
        slot.Set(Numbered("locationIsBuildingThisBuilding", j), location.GetLocationIsBuildingThisBuildingSaveInfo());
        slot.Set(Numbered("locationCurrentTimesBuildings", j), location.GetLocationCurrentTimesBuildingsSaveInfo());
        slot.Set(Numbered("locationInventory", j), location.GetLocationInventorySaveInfo());
        slot.Set(Numbered("locationWorkshop", j), location.GetLocationWorkshopInfo());
        // An empty queue writes no key, while an empty inventory is written as an empty string.
        if (!location.itemsBeingCrafted.empty())
            slot.Set(Numbered("locationItemsBeingCrafted", j), location.GetLocationItemsBeingCraftSaveInfo());
        if (!location.itemsBeingCraftedAtLab.empty())
            slot.Set(Numbered("locationItemsBeingCraftedAtLab", j), location.GetLocationItemsBeingCraftAtLabSaveInfo());
    }
    for (std::size_t i = 0; i < listOfUsableCars.size(); ++i)
        slot.Set(Numbered("carPlace", i), listOfUsableCars[i]->GetCarInSaveFormat());
}

void MapGenerator::SaveListOfCharacters(SaveFileData& slot) const
{
    // With groups active, inactive, active, the third is saved as number 1, so k is not an index
    // into listOfCharacterGroups.
    std::size_t k = 0;
    for (const auto& group : listOfCharacterGroups) {
        if (!group->isCharacterGroupActive) continue;
        slot.Set(Numbered("characterGroup", k), group->GetGroupInfoInSaveFormat());
        if (group->IsPlayerGroup()) {
            slot.Set(Numbered("characterGroupInventory", k), group->GetGroupInventoryInfoSaveFormat());
            if (!group->listOfCharacters.empty())
                slot.Set(Numbered("characterGroupListOfChars", k), group->GetGroupListOfCharsSaveFormat());
        }
        // Advances only after the inventory and member keys have used the same number.
        ++k;
    }
}

void MapGenerator::SaveRainState(SaveFileData& slot) const
{
    slot.Set("turnsUntilRain", turnsUntilRain);
    slot.Set("rainTurnsLeft", rainTurnsLeft);
    slot.Set("willRain", willRain);
    slot.Set("rainHaveThunderstorm", rainHaveThunderstorm);
    slot.Set("turnsDurationFogOfAsh", turnsDurationFogOfAsh);
    slot.Set("turnsUntilFogOfAsh", turnsUntilFogOfAsh);
    slot.Set("turnsUntilSpawnASuperMutantSpawner", turnsUntilSpawnASuperMutantSpawner);
}

// An empty string gives one false entry, not an empty list, because SplitRecord returns one empty
// piece.
std::vector<bool> MapGenerator::GetBoolListFromString(std::string_view stringList)
{
    std::vector<bool> list;
    for (std::string_view piece : SplitRecord(stringList, ';')) list.push_back(ParseRecordBool(piece));
    return list;
}

std::vector<int> MapGenerator::GetIntListFromString(std::string_view stringList)
{
    std::vector<int> list;
    // A piece that does not parse becomes 0 instead of being left out, so later entries keep their
    // positions: "5;x;7" gives 5, 0, 7.
    for (std::string_view piece : SplitRecord(stringList, ';')) list.push_back(ParseRecordInt(piece).value_or(0));
    return list;
}
