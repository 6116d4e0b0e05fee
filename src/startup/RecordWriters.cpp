// Record writers of the map's objects, and the camp array copies of the reader
//   WalkableCell::GetObjectInSaveFormat         16 fields
//   Location::GetObjectInSaveFormat             15 fields, and the eight camp sub-keys
//   Location::Set...All                         the sub-key lists back into the arrays
//   CarObject::GetCarInSaveFormat               9 fields
//   CharacterObject::GetGroup...SaveFormat      group record, inventory, member list
//
// Every writer reads its object and changes nothing.

#include "camp/CarObject.h"
#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "startup/RecordStrings.h"
#include "world/MapGenerator.h"
#include "world/WalkableCell.h"

#include <algorithm>
#include <charconv>

namespace {

// Builds the ';' records of cells, locations, cars and character groups, and copies camp lists
// back into a location's arrays. Writers chain calls on a RecordWriter, which puts in the
// separators, and then take the finished string. Fields carry no names, so the order of the calls
// is the format: moving, adding or removing one shifts every field after it. Points on the map are
// stored as cell numbers, and items go through the shared token functions.
class RecordWriter {
public:
    RecordWriter() { out.reserve(96); }
    RecordWriter& Int(int value)
    {
        Separate();
        char buffer[16];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        out.append(buffer, result.ptr);
        return *this;
    }
    // Goes through Text, which adds the separator; calling Separate here as well would create an
    // empty field.
    RecordWriter& Bool(bool value) { return Text(RecordBool(value)); }
    // The text goes in unchecked, so free text must be cleared of ';' by the caller first.
    RecordWriter& Text(std::string_view text)
    {
        Separate();
        out += text;
        return *this;
    }
    // Moves the string out, so this is the last call on a writer.
    std::string Take() { return std::move(out); }

private:
    void Separate()
    {
        // A flag is used, not a test for an empty string, because the first field may itself be
        // empty: Text("") then Int(5) must give ";5", not "5".
        if (!first) out += ';';
        first = false;
    }
    std::string out;
    bool first = true;
};

template <typename Array> std::string JoinInts(const Array& values)
{
    RecordWriter w;
    for (int v : values) w.Int(v);
    return w.Take();
}

template <typename Array, typename List> void CopyPrefix(Array& target, const List& list)
{
    // The shorter side sets the limit. Two values copied into an array of five change the first
    // two entries and leave three as they were; surplus values are ignored.
    const std::size_t n = std::min(target.size(), list.size());
    for (std::size_t i = 0; i < n; ++i) target[i] = list[i];
}

int CellNumberOf(const MapGenerator& generator, HexPoint point)
{
    // Without a grid no point can be numbered, so -1 is written and the field still holds its
    // place.
    return generator.grid ? generator.grid->IndexOf(point) : -1;
}

}  // namespace

std::string WalkableCell::GetObjectInSaveFormat() const
{
    RecordWriter w;
    w.Bool(IsWalkable).Bool(IsOcupied).Bool(HasRadiationArea);
    // A cloud that has begun to fade was revealed already.
    w.Bool(!fogHex.IsUnexplored());
    w.Bool(IsRoad).Bool(IsRoadEnd).Bool(HasLocation);
    w.Int(typeOfTile).Int(usefullValue).Int(fireBurningTurns);
    w.Bool(hasProxiMine).Bool(hasBobbyTrap).Int(bobbyTrapTimer);
    w.Int(pukeZoneTurns).Bool(hasSupply).Int(supplyType);
    return w.Take();
}

std::string Location::GetObjectInSaveFormat() const
{
    RecordWriter w;
    w.Int(typeOfTile).Int(numberInGrid).Bool(isRadioOn).Bool(isEletricFenceOn);
    w.Int(currentWoodStored).Int(currentMaterialsStored).Int(currentToolsStored).Int(currentSpecialMaterialsStored);
    // Only two decimals are kept, so 37.456 is saved as "37.46".
    w.Text(FormatF2(locationAreaExplored));
    // A ';' left in the name would push the five fields after it out of place.
    w.Text(NameForRecord(campName, false));
    w.Bool(isGeneratorOn);
    // Keeps up to seven significant digits where two decimals would lose small steps: 0.0125 stays
    // "0.0125" instead of becoming "0.01".
    w.Text(FormatG7(locationActionPercentage));
    w.Int(currentTimeToFinishCrafting).Bool(isGeneratorWorkAsBackup).Int(currentGeneratorFuel);
    return w.Take();
}

std::string Location::GetLocationHasThisBuildingSaveInfo() const
{
    RecordWriter w;
    // JoinInts would not do here: it would write 1 and 0, and ParseRecordBool takes 1 as false.
    for (bool built : hasThisBuilding) w.Bool(built);
    return w.Take();
}

std::string Location::GetLocationBuildingCurrentConditionSaveInfo() const { return JoinInts(buildingCurrentCondition); }
// Written as numbers, not "True" or "False", to match the setter below, which takes a list of
// ints.
std::string Location::GetLocationIsBuildingThisBuildingSaveInfo() const { return JoinInts(isBuildingThisBuilding); }
std::string Location::GetLocationCurrentTimesBuildingsSaveInfo() const { return JoinInts(currentTimesBuildings); }
std::string Location::GetLocationInventorySaveInfo() const { return GetItemListInSaveFormat(inventory); }
std::string Location::GetLocationItemsBeingCraftSaveInfo() const { return GetItemListInSaveFormat(itemsBeingCrafted); }

std::string Location::GetLocationItemsBeingCraftAtLabSaveInfo() const
{
    RecordWriter w;
    // Writes the bare id whatever the item's kind, so a quantity, condition or mods are not kept
    // for the lab queue, unlike the other crafting queue.
    for (const Item& item : itemsBeingCraftedAtLab) w.Int(item.itemID);
    return w.Take();
}

// The four setters share CopyPrefix, so a list of the wrong length can neither write past the
// array nor resize it.
void Location::SetHasThisBuildingAll(const std::vector<bool>& boolList) { CopyPrefix(hasThisBuilding, boolList); }
void Location::SetBuildingCurrentConditionAll(const std::vector<int>& intList)
{
    CopyPrefix(buildingCurrentCondition, intList);
}
void Location::SetBuildingIsBuildingThisBuildingAll(const std::vector<int>& intList)
{
    CopyPrefix(isBuildingThisBuilding, intList);
}
void Location::SetCurrentTimesBuildingsAll(const std::vector<int>& intList) { CopyPrefix(currentTimesBuildings, intList); }

std::string CarObject::GetCarInSaveFormat() const
{
    RecordWriter w;
    // readyToBeLooted is stored as a number, unlike the three flags after it.
    w.Int(carID).Int(condition).Int(actionPoints).Int(fuelRemaining).Int(numberInGrid).Int(readyToBeLooted);
    w.Bool(hasArmoredPlates).Bool(hasBumperSpikes).Bool(hasExtraFuelDepot);
    return w.Take();
}

std::string CharacterObject::GetGroupInfoInSaveFormat() const
{
    RecordWriter w;
    w.Int(actionPoints);
    // The two kinds of group have different layouts: ten fields here with the cell numbers in the
    // fifth to eighth, nine fields below with them in the third to sixth. A reader has to know the
    // kind before it can use the positions.
    if (IsPlayerGroup()) {
        w.Bool(isChoppingWood).Bool(isSearchingLoot).Bool(isInsideCar);
        w.Int(CellNumberOf(generator, myPoint)).Int(CellNumberOf(generator, currentPositionToGo));
        w.Int(CellNumberOf(generator, currentHomePoint)).Int(CellNumberOf(generator, pointWithSound));
        w.Int(currentIndexOfCharDisplaying).Int(currentIndexOfCarDriving);
        return w.Take();
    }
    w.Bool(hasHeardSound);
    w.Int(CellNumberOf(generator, myPoint)).Int(CellNumberOf(generator, currentPositionToGo));
    w.Int(CellNumberOf(generator, currentHomePoint)).Int(CellNumberOf(generator, pointWithSound));
    w.Int(typeOfZombieGroupValue);
    // front() on an empty list is undefined, so an empty group writes 0. Only the first member's
    // health is recorded, and SaveListOfCharacters writes no member list for these groups.
    w.Int(listOfCharacters.empty() ? 0 : listOfCharacters.front().currentHealth);
    w.Int(timeSpawnerSpawns);
    return w.Take();
}

std::string CharacterObject::GetGroupInventoryInfoSaveFormat() const { return GetItemListInSaveFormat(inventory); }

std::string CharacterObject::GetGroupListOfCharsSaveFormat() const
{
    std::string out;
    out.reserve(listOfCharacters.size() * 200);
    for (std::size_t i = 0; i < listOfCharacters.size(); ++i) {
        // The minus sign of a negative number inside a member's record would look just like this
        // joint, so those records must not contain one.
        if (i > 0) out += '-';
        out += listOfCharacters[i].GetCharInfoInSaveFormat();
    }
    return out;
}
