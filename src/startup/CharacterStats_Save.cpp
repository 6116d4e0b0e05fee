// CharacterStats: the survivor's save record
//   GetCharInfoInSaveFormat          28 fields joined by ';'
//   CharacterStats(characterInfo)    reads them back
//
//   #   field                        #      field
//   0   characterID                  11-15  base strength, speed, focus, endurance, intelligence
//   1   CharacterName                16-20  the five training countdowns
//   2-4 health, hunger, radiation    21-23  xp, currentLevel, unspendedLevelPoint
//   5   weapon       8 accessory 1   24     perks joined by ','
//   6   cloth        9 accessory 2   25     recoveringLevel
//   7   helmet      10 secondary     26-27  IsFemale, hasAutoFeed

#include "records/CharacterStats.h"

#include "startup/RecordStrings.h"

#include <charconv>

namespace {

// Writes the number and the ';' that ends its field. A negative value is stored as 0, so -3 is
// read back as 0. The buffer has room for any 32-bit int, which is why the conversion result is
// not checked.
void AppendField(std::string& out, int value)
{
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value < 0 ? 0 : value);
    out.append(buffer, result.ptr);
    out += ';';
}

// An empty slot still writes "0", so the fields after it keep their positions.
void AppendSlot(std::string& out, const std::optional<Item>& slot)
{
    out += slot ? GetItemFullTokenInSaveFormat(*slot, true) : std::string("0");
    out += ';';
}

// A field that yields no item leaves the slot unchanged.
void ReadSlot(std::string_view field, std::optional<Item>& slot)
{
    if (std::optional<Item> item = ReadFullItemToken(field)) slot = std::move(*item);
}

}  // namespace

// Fields carry no names, only positions, so this order must match the indexes the constructor
// reads; adding or moving a field means changing both. No ';' follows the last field, since a
// trailing one would split off an empty 29th.
std::string CharacterStats::GetCharInfoInSaveFormat() const
{
    std::string out;
    out.reserve(256);
    AppendField(out, characterID);
    out += NameForRecord(CharacterName, true);
    out += ';';
    AppendField(out, currentHealth);
    AppendField(out, currentHunger);
    AppendField(out, currentRadiation);
    // The helmet comes before the accessories.
    AppendSlot(out, EquipmentWeaponItem);
    AppendSlot(out, EquipmentClothItem);
    AppendSlot(out, EquipmentHelmetItem);
    AppendSlot(out, EquipmentAcessoryItem1);
    AppendSlot(out, EquipmentAcessoryItem2);
    AppendSlot(out, EquipmentWeaponSecondaryItem);
    for (int v : {BaseStrength, BaseSpeed, BaseFocus, BaseEndurance, BaseIntelligence}) AppendField(out, v);
    for (int v : {strengthLevel, speedLevel, focusLevel, enduranceLevel, intelligenceLevel}) AppendField(out, v);
    AppendField(out, xp);
    AppendField(out, currentLevel);
    AppendField(out, unspendedLevelPoint);
    // Perks share one field, so they are separated by ',' instead of ';': ids 3, 51 and 100 give
    // "3,51,100". Without perks the field is empty but its ';' is still written.
    for (std::size_t i = 0; i < perks.size(); ++i) {
        if (i > 0) out += ',';
        char buffer[16];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, perks[i] < 0 ? 0 : perks[i]);
        out.append(buffer, result.ptr);
    }
    out += ';';
    AppendField(out, recoveringLevel);
    out += RecordBool(IsFemale);
    out += ';';
    out += RecordBool(hasAutoFeed);
    return out;
}

// Expects the record already split at ';' and picks each field by its fixed index.
CharacterStats::CharacterStats(std::span<const std::string_view> characterInfo)
{
    auto field = [&](std::size_t i) { return RecordField(characterInfo, i); };
    ReadRecordInt(field(0), characterID);
    // Copied into an owned string, because the views only point at the record's text.
    CharacterName = std::string(field(1));
    ReadRecordInt(field(2), currentHealth);
    ReadRecordInt(field(3), currentHunger);
    ReadRecordInt(field(4), currentRadiation);
    ReadSlot(field(5), EquipmentWeaponItem);
    ReadSlot(field(6), EquipmentClothItem);
    ReadSlot(field(7), EquipmentHelmetItem);
    ReadSlot(field(8), EquipmentAcessoryItem1);
    ReadSlot(field(9), EquipmentAcessoryItem2);
    ReadSlot(field(10), EquipmentWeaponSecondaryItem);
    // Listed in record order, so entry i belongs to field 11 + i: BaseStrength is 11,
    // strengthLevel 16, xp 21 and unspendedLevelPoint 23. An extra entry would shift those after
    // it and run into field 24, the perk list.
    int* const numbers[] = {&BaseStrength,  &BaseSpeed,      &BaseFocus,         &BaseEndurance, &BaseIntelligence,
                            &strengthLevel, &speedLevel,     &focusLevel,        &enduranceLevel, &intelligenceLevel,
                            &xp,            &currentLevel,   &unspendedLevelPoint};
    for (std::size_t i = 0; i < std::size(numbers); ++i) ReadRecordInt(field(11 + i), *numbers[i]);
    const std::string_view perkList = field(24);
    // An empty field means no perks. In a filled one, a piece that does not parse as a number is
    // dropped and the others keep their stored order.
    if (!perkList.empty())
        for (std::string_view piece : SplitRecord(perkList, ','))
            if (std::optional<int> perk = ParseRecordInt(piece)) perks.push_back(*perk);
    ReadRecordInt(field(25), recoveringLevel);
    IsFemale = ParseRecordBool(field(26));
    hasAutoFeed = ParseRecordBool(field(27));
}
