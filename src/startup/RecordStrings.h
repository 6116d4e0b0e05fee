#pragma once
// The text conventions shared by every record string of a save slot, and the item tokens.
//
//   ';' separates the fields of a record and the entries of a list, ':' the pieces of an
//   item token, ',' a survivor's perk ids, '-' the survivor records of a group. Nothing is
//   escaped, so the writers keep separators out of free text (NameForRecord).
//   Bools are "True" / "False"; a reader takes exactly "True" as true.
//   Ints are plain decimal. Floats use '.' whatever the device's locale: two decimals
//   (FormatF2) unless a field says otherwise (FormatG7).
//   A piece parses only whole: an optional sign, digits, nothing after; an int in range,
//   a float finite. A piece that does not parse leaves its target as it was.
//
// Item token by kind: ammunition "id:quantity"; weapons, armour, helmets and accessories
// the full form "id:condition:m0:m1:m2:m3:m4:f0:f1:f2:f3:b0:b1:b2:b3" (15 pieces); other
// kinds the id alone. A token list joins tokens with ';' (the empty string for no items).

#include "records/Item.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Splits at every `separator`, keeping empty pieces; "" gives one empty piece. The pieces
// point into `text`.
std::vector<std::string_view> SplitRecord(std::string_view text, char separator);
// The piece at `index`, or "" past the end (a missing field reads as not parsing).
std::string_view RecordField(std::span<const std::string_view> fields, std::size_t index);

std::optional<int> ParseRecordInt(std::string_view piece);
std::optional<float> ParseRecordFloat(std::string_view piece);
// True only for exactly "True".
bool ParseRecordBool(std::string_view piece);
// Sets `target` when the piece parses; true when it did.
bool ReadRecordInt(std::string_view piece, int& target);
bool ReadRecordFloat(std::string_view piece, float& target);

const char* RecordBool(bool value);
// 75.5 -> "75.50"; always '.'.
std::string FormatF2(float value);
// Up to seven significant digits, the shortest form: 0.5 -> "0.5", 100 -> "100".
std::string FormatG7(float value);

// Free text made safe for a record: ';' (and for a survivor's name '-') become spaces, so
// the record splits as it was written. Other text is unchanged.
std::string NameForRecord(std::string_view name, bool isSurvivorName);

// The token of one item by its kind.
std::string GetItemTokenInSaveFormat(const Item& item);
// The 15-piece form whatever the kind (equipment slots use it). `clampNegatives` writes a
// negative condition or mod entry as 0 (survivor records must hold no '-').
std::string GetItemFullTokenInSaveFormat(const Item& item, bool clampNegatives = false);
// The tokens of the list joined by ';'.
std::string GetItemListInSaveFormat(std::span<const Item> items);

// One token by the reading rules: "id:quantity" (dropped when the quantity does not
// parse), the full form (condition and mods where they parse), or an id other than 0.
// An id with no item row is dropped and logged.
std::optional<Item> ReadItemToken(std::string_view token);
// The full form only (an equipment slot): more than one piece and an id that parses and
// has a row; otherwise nothing (an empty slot is written "0").
std::optional<Item> ReadFullItemToken(std::string_view token);
// Every token of the list that reads, in order. "" gives no items.
std::vector<Item> ReadItemTokenList(std::string_view list);
