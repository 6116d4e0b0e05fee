// Record string conventions and item tokens
//   SplitRecord, RecordField                 splitting, bounds-checked field access
//   ParseRecordInt/Float/Bool, ReadRecord*   whole-piece parsing
//   RecordBool, FormatF2, FormatG7           writing, '.' decimals whatever the locale
//   NameForRecord                            separators out of free text
//   GetItem*InSaveFormat, Read*ItemToken*    item tokens and token lists

#include "startup/RecordStrings.h"

#include "platform/Log.h"
#include "records/ItemDatabase.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Converts numbers, bools and items to and from the text pieces of a save record. Reading goes in
// layers: SplitRecord cuts the text, RecordField fetches a piece within bounds, the Parse
// functions accept or refuse it, and the ReadRecord functions touch their target only on success.
// Item tokens are written by the item's kind but read by their number of pieces, so the two sides
// must agree on those shapes. Tokens whose id has no item definition are dropped on reading.
constexpr std::size_t kFullTokenPieces = 15;

// from_chars takes no '+'; a leading '+' is still a whole number.
std::string_view WithoutPlus(std::string_view piece)
{
    // "+5" becomes "5", but "+-5" stays whole so that from_chars refuses it; stripped, it would
    // read as -5. A lone "+" also stays and fails.
    if (piece.size() > 1 && piece.front() == '+' && piece[1] != '-' && piece[1] != '+') piece.remove_prefix(1);
    return piece;
}

int NonNegative(int v) { return v < 0 ? 0 : v; }

void AppendInt(std::string& out, int value)
{
    // The longest 32-bit value, "-2147483648", takes 11 characters, so the conversion always fits
    // and its error code needs no check.
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// Condition and the 13 mod entries from pieces 1-14 of a full token, each where it parses.
void ReadFullTokenPieces(std::span<const std::string_view> pieces, Item& item)
{
    // The offsets follow the write order: id at 0, condition at 1, five melee entries from 2, four
    // firearm entries from 7, four armour entries from 11. A short token yields empty pieces past
    // its end, and those fields keep what the Item constructor gave them.
    ReadRecordFloat(RecordField(pieces, 1), item.condition);
    for (std::size_t i = 0; i < item.meleeMods.size(); ++i) ReadRecordInt(RecordField(pieces, 2 + i), item.meleeMods[i]);
    for (std::size_t i = 0; i < item.firearmMods.size(); ++i) ReadRecordInt(RecordField(pieces, 7 + i), item.firearmMods[i]);
    for (std::size_t i = 0; i < item.bodyArmorMods.size(); ++i)
        ReadRecordInt(RecordField(pieces, 11 + i), item.bodyArmorMods[i]);
}

bool HasItemRow(int id, std::string_view token)
{
    if (FindItemDefinition(id)) return true;
    LogWarning("save: item token '" + std::string(token) + "' names no item; skipped");
    return false;
}

}  // namespace

std::vector<std::string_view> SplitRecord(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    // There is one piece more than there are separators, so the vector never has to grow.
    pieces.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), separator)) + 1);
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        // The last piece is whatever follows the final separator, even nothing: "a;;b" gives "a",
        // "", "b", and "a;" gives "a", "".
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::string_view RecordField(std::span<const std::string_view> fields, std::size_t index)
{
    return index < fields.size() ? fields[index] : std::string_view{};
}

std::optional<int> ParseRecordInt(std::string_view piece)
{
    piece = WithoutPlus(piece);
    int value = 0;
    const auto result = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The error code covers missing digits and overflow; the pointer check refuses trailing text
    // such as "12x".
    if (result.ec != std::errc{} || result.ptr != piece.data() + piece.size() || piece.empty()) return std::nullopt;
    return value;
}

std::optional<float> ParseRecordFloat(std::string_view piece)
{
    piece = WithoutPlus(piece);
    float value = 0;
    // The general format takes plain and exponent notation, so what FormatG7 writes as "1e-05"
    // reads back.
    const auto result =
        std::from_chars(piece.data(), piece.data() + piece.size(), value, std::chars_format::general);
    if (result.ec != std::errc{} || result.ptr != piece.data() + piece.size() || piece.empty()) return std::nullopt;
    // from_chars accepts the words "inf" and "nan", which would otherwise pass as values.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

bool ParseRecordBool(std::string_view piece) { return piece == "True"; }

bool ReadRecordInt(std::string_view piece, int& target)
{
    const std::optional<int> value = ParseRecordInt(piece);
    if (value) target = *value;
    return value.has_value();
}

bool ReadRecordFloat(std::string_view piece, float& target)
{
    const std::optional<float> value = ParseRecordFloat(piece);
    if (value) target = *value;
    return value.has_value();
}

const char* RecordBool(bool value) { return value ? "True" : "False"; }

std::string FormatF2(float value)
{
    char buffer[64];
    // The largest float has 39 digits before the point, so 64 characters are enough even with a
    // sign and two decimals.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    if (result.ec != std::errc{}) return "0.00";
    return std::string(buffer, result.ptr);
}

std::string FormatG7(float value)
{
    char buffer[64];
    // Large values switch to an exponent: 12345678 becomes "1.234568e+07".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    if (result.ec != std::errc{}) return "0";
    std::string text(buffer, result.ptr);
    // to_chars keeps the trailing zeros of the general form's fraction; the general format
    // of the save drops them (0.5, not 0.5000000).
    const std::size_t e = text.find('e');
    // The exponent is set aside so that trimming cannot eat its zeros; "1e+10" must not end as
    // "1e+1".
    std::string exponent = e == std::string::npos ? std::string{} : text.substr(e);
    std::string mantissa = e == std::string::npos ? text : text.substr(0, e);
    // Zeros are trimmed only after a decimal point, otherwise "100" would shrink to "1".
    if (mantissa.find('.') != std::string::npos) {
        while (!mantissa.empty() && mantissa.back() == '0') mantissa.pop_back();
        if (!mantissa.empty() && mantissa.back() == '.') mantissa.pop_back();
    }
    return mantissa + exponent;
}

std::string NameForRecord(std::string_view name, bool isSurvivorName)
{
    std::string safe(name);
    for (char& c : safe)
        if (c == ';' || (isSurvivorName && c == '-')) c = ' ';
    return safe;
}

std::string GetItemFullTokenInSaveFormat(const Item& item, bool clampNegatives)
{
    std::string out;
    out.reserve(48);
    AppendInt(out, clampNegatives ? NonNegative(item.itemID) : item.itemID);
    out += ':';
    // The test is negated so that NaN, which fails every comparison, is also written as 0 when
    // clamping.
    out += FormatF2(clampNegatives && !(item.condition >= 0.0f) ? 0.0f : item.condition);
    auto appendMods = [&](std::span<const int> mods) {
        for (int mod : mods) {
            out += ':';
            AppendInt(out, clampNegatives ? NonNegative(mod) : mod);
        }
    };
    // The order of these three calls fixes the piece positions that ReadFullTokenPieces relies on.
    appendMods(item.meleeMods);
    appendMods(item.firearmMods);
    appendMods(item.bodyArmorMods);
    return out;
}

std::string GetItemTokenInSaveFormat(const Item& item)
{
    switch (item.GetTypeOfItem()) {
    // Two pieces mark a quantity for ReadItemToken; a third piece would make it read the second as
    // a condition.
    case Item::TypeOfItem::isAmmu: {
        std::string out;
        AppendInt(out, item.itemID);
        out += ':';
        AppendInt(out, item.quantity);
        return out;
    }
    case Item::TypeOfItem::isMelee:
    case Item::TypeOfItem::isFireArm:
    case Item::TypeOfItem::isArmor:
    case Item::TypeOfItem::isHelmet:
    case Item::TypeOfItem::isAccessory: return GetItemFullTokenInSaveFormat(item);
    // These kinds keep nothing but their id, so an item read back has the constructor's values for
    // everything else.
    case Item::TypeOfItem::isResource:
    case Item::TypeOfItem::isConsumable:
    case Item::TypeOfItem::isJunk: break;
    }
    std::string out;
    AppendInt(out, item.itemID);
    return out;
}

std::string GetItemListInSaveFormat(std::span<const Item> items)
{
    std::string out;
    out.reserve(items.size() * 8);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ';';
        out += GetItemTokenInSaveFormat(items[i]);
    }
    return out;
}

std::optional<Item> ReadItemToken(std::string_view token)
{
    const std::vector<std::string_view> pieces = SplitRecord(token, ':');
    // SplitRecord returns at least one piece, so index 0 exists even for an empty token.
    const std::optional<int> id = ParseRecordInt(pieces[0]);
    if (pieces.size() == 2) {
        const std::optional<int> quantity = ParseRecordInt(pieces[1]);
        if (!id || !quantity || !HasItemRow(*id, token)) return std::nullopt;
        Item item(*id);
        item.quantity = *quantity;
        return item;
    }
    if (pieces.size() > 2) {
        if (!id || !HasItemRow(*id, token)) return std::nullopt;
        Item item(*id);
        ReadFullTokenPieces(pieces, item);
        return item;
    }
    // A bare 0 is refused before the row lookup, so it is dropped without a log entry.
    if (!id || *id == 0 || !HasItemRow(*id, token)) return std::nullopt;
    return Item(*id);
}

std::optional<Item> ReadFullItemToken(std::string_view token)
{
    const std::vector<std::string_view> pieces = SplitRecord(token, ':');
    // Two pieces are enough here, and the second is the condition: "12:50.00" sets condition 50,
    // whereas ReadItemToken would want a whole quantity there.
    if (pieces.size() < 2) return std::nullopt;
    const std::optional<int> id = ParseRecordInt(pieces[0]);
    if (!id || !HasItemRow(*id, token)) return std::nullopt;
    Item item(*id);
    ReadFullTokenPieces(pieces, item);
    return item;
}

std::vector<Item> ReadItemTokenList(std::string_view list)
{
    std::vector<Item> items;
    if (list.empty()) return items;
    // Dropped tokens leave no gap. If 5 and 7 have rows, "5;0;7" gives two items, so positions in
    // the result can differ from those in the text.
    for (std::string_view token : SplitRecord(list, ';'))
        if (std::optional<Item> item = ReadItemToken(token)) items.push_back(std::move(*item));
    return items;
}
