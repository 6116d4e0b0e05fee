#include "platform/KeyedSaveFile.h"

// SaveFileData        the in-memory key table and its typed reads
// Encoding            WriteSaveFile(): header, one JSON entry per line, trailer, streamed
// Decoding            Parse(): header, trailer check, then BodyParser into the key table
// Disk                ReadWholeFile(), ReplaceFile(), RemoveLeftoverTempFiles(): POSIX calls
// SaveFileStore       names, the cached copy, the public reads and writes

#include "platform/Log.h"

#include <cerrno>
#include <charconv>
#include <cfloat>
#include <climits>
#include <limits>
#include <cmath>
#include <ctime>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <type_traits>

#include <fcntl.h>
#if defined(__x86_64__)
#include <immintrin.h>
#endif
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------------------
// SaveFileData

bool SaveFileData::HasKey(std::string_view key) const { return values.find(key) != values.end(); }

void SaveFileData::Set(std::string_view key, SaveValue value)
{
    auto it = values.find(key);
    if (it != values.end())
        it->second = std::move(value);
    else
        values.emplace(std::string(key), std::move(value));
}

void SaveFileData::OrderedSetter::Set(std::string key, SaveValue value)
{
    // `next` is the key's place when the key before it is smaller and it is not: else search.
    if ((next != values.begin() && !(std::prev(next)->first < key)) || (next != values.end() && next->first < key))
        next = values.lower_bound(key);
    if (next != values.end() && next->first == key) {
        next->second = std::move(value);
        ++next;
        return;
    }
    next = std::next(values.emplace_hint(next, std::move(key), std::move(value)));
}

bool SaveFileData::AddNew(std::string key, SaveValue value)
{
    // A file lists its keys in order, so the end is the right place for all but the odd one.
    if (values.empty() || values.rbegin()->first < key) {
        values.emplace_hint(values.end(), std::move(key), std::move(value));
        return true;
    }
    return values.try_emplace(std::move(key), std::move(value)).second;
}

bool SaveFileData::Erase(std::string_view key)
{
    auto it = values.find(key);
    if (it == values.end()) return false;
    values.erase(it);
    return true;
}

const SaveValue* SaveFileData::Find(std::string_view key) const
{
    auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

template <typename T> std::optional<T> SaveFileData::Get(std::string_view key) const
{
    const SaveValue* value = Find(key);
    if (!value) return std::nullopt;
    if (const T* exact = std::get_if<T>(value)) return *exact;
    // Settings written as whole numbers ("volume 1") must still read as floats.
    if constexpr (std::is_same_v<T, float>) {
        if (const int* i = std::get_if<int>(value)) return static_cast<float>(*i);
    }
    if constexpr (std::is_same_v<T, std::vector<float>>) {
        if (const auto* ints = std::get_if<std::vector<int>>(value)) return std::vector<float>(ints->begin(), ints->end());
    }
    return std::nullopt;
}

template std::optional<bool> SaveFileData::Get<bool>(std::string_view) const;
template std::optional<int> SaveFileData::Get<int>(std::string_view) const;
template std::optional<float> SaveFileData::Get<float>(std::string_view) const;
template std::optional<std::string> SaveFileData::Get<std::string>(std::string_view) const;
template std::optional<std::vector<int>> SaveFileData::Get<std::vector<int>>(std::string_view) const;
template std::optional<std::vector<float>> SaveFileData::Get<std::vector<float>>(std::string_view) const;
template std::optional<std::vector<std::string>> SaveFileData::Get<std::vector<std::string>>(std::string_view) const;
template std::optional<std::vector<bool>> SaveFileData::Get<std::vector<bool>>(std::string_view) const;

namespace {

// ---------------------------------------------------------------------------------------
// Format constants

constexpr std::string_view kHeader = "hexodus-keyed-save 1\n";
constexpr std::string_view kFormatName = "hexodus-keyed-save ";
constexpr std::string_view kTrailerStart = "end ";
// A larger file is not one of ours; refusing it keeps a stray file from eating memory.
constexpr std::int64_t kMaxFileBytes = std::int64_t{256} << 20;

// Type tags in the order of SaveValue's alternatives.
constexpr std::string_view kTypeTags[] = {"bool", "int", "float", "string", "int[]", "float[]", "string[]", "bool[]"};
static_assert(std::size(kTypeTags) == std::variant_size_v<SaveValue>);

// CRC-32 (IEEE 802.3, reflected 0xEDB88320). Detects every error burst up to 32 bits, so any
// single changed byte of the body is caught, not just most. Sliced by 16 bytes: done a byte
// at a time, the checksum of a 3 MB slot took longer than encoding it.
constexpr std::size_t kCrcSlices = 16;
using CrcTables = std::array<std::array<std::uint32_t, 256>, kCrcSlices>;
constexpr CrcTables MakeCrcTables()
{
    CrcTables t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][n] = c;
    }
    for (std::size_t k = 1; k < kCrcSlices; ++k)
        for (std::size_t n = 0; n < 256; ++n) t[k][n] = (t[k - 1][n] >> 8) ^ t[0][t[k - 1][n] & 0xFF];
    return t;
}
constexpr CrcTables kCrc = MakeCrcTables();

std::uint32_t LoadLittle32(const unsigned char* p)
{
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

// Running CRC: start from kCrcStart, feed the bytes in any slices, finish with ~.
constexpr std::uint32_t kCrcStart = 0xFFFFFFFFu;
std::uint32_t Crc32UpdateTables(std::uint32_t c, const unsigned char* p, std::size_t n)
{
    for (; n >= 16; p += 16, n -= 16) {
        std::uint32_t w0 = c ^ LoadLittle32(p);
        std::uint32_t w1 = LoadLittle32(p + 4), w2 = LoadLittle32(p + 8), w3 = LoadLittle32(p + 12);
        c = kCrc[15][w0 & 0xFF] ^ kCrc[14][(w0 >> 8) & 0xFF] ^ kCrc[13][(w0 >> 16) & 0xFF] ^ kCrc[12][w0 >> 24] ^
            kCrc[11][w1 & 0xFF] ^ kCrc[10][(w1 >> 8) & 0xFF] ^ kCrc[9][(w1 >> 16) & 0xFF] ^ kCrc[8][w1 >> 24] ^
            kCrc[7][w2 & 0xFF] ^ kCrc[6][(w2 >> 8) & 0xFF] ^ kCrc[5][(w2 >> 16) & 0xFF] ^ kCrc[4][w2 >> 24] ^
            kCrc[3][w3 & 0xFF] ^ kCrc[2][(w3 >> 8) & 0xFF] ^ kCrc[1][(w3 >> 16) & 0xFF] ^ kCrc[0][w3 >> 24];
    }
    for (; n > 0; ++p, --n) c = kCrc[0][(c ^ *p) & 0xFF] ^ (c >> 8);
    return c;
}

#if defined(__x86_64__)
// Carry-less multiply folding (four 128-bit lanes, then one, then a Barrett reduction) for
// CPUs with PCLMULQDQ: about five times the table version. The constants are x^k mod P for
// the reflected polynomial: k1 = x^(4*128+32), k2 = x^(4*128-32), k3 = x^(128+32),
// k4 = x^(128-32), k5 = x^64, and mu, P for the reduction. Needs n >= 64.
__attribute__((target("pclmul,sse4.1"))) __m128i Fold128(__m128i x, __m128i k, __m128i next)
{
    return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x00), _mm_clmulepi64_si128(x, k, 0x11)), next);
}

__attribute__((target("pclmul,sse4.1"))) std::uint32_t Crc32UpdateFolded(std::uint32_t c, const unsigned char* p,
                                                                          std::size_t n)
{
    const __m128i k1k2 = _mm_set_epi64x(0x01c6e41596, 0x0154442bd4);
    const __m128i k3k4 = _mm_set_epi64x(0x00ccaa009e, 0x01751997d0);
    const __m128i k5k0 = _mm_set_epi64x(0, 0x0163cd6124);
    const __m128i poly = _mm_set_epi64x(0x01f7011641, 0x01db710641);
    auto load = [](const unsigned char* q) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(q)); };
    auto fold = Fold128;
    __m128i x1 = _mm_xor_si128(load(p), _mm_cvtsi32_si128(static_cast<int>(c)));
    __m128i x2 = load(p + 16), x3 = load(p + 32), x4 = load(p + 48);
    p += 64;
    n -= 64;
    for (; n >= 64; p += 64, n -= 64) {
        x1 = fold(x1, k1k2, load(p));
        x2 = fold(x2, k1k2, load(p + 16));
        x3 = fold(x3, k1k2, load(p + 32));
        x4 = fold(x4, k1k2, load(p + 48));
    }
    x1 = fold(x1, k3k4, x2);
    x1 = fold(x1, k3k4, x3);
    x1 = fold(x1, k3k4, x4);
    for (; n >= 16; p += 16, n -= 16) x1 = fold(x1, k3k4, load(p));

    // 128 bits to 64, then Barrett reduction to 32.
    const __m128i low32 = _mm_setr_epi32(~0, 0, ~0, 0);
    __m128i x = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, k3k4, 0x10));
    x = _mm_xor_si128(_mm_srli_si128(x, 4), _mm_clmulepi64_si128(_mm_and_si128(x, low32), k5k0, 0x00));
    __m128i t = _mm_clmulepi64_si128(_mm_and_si128(x, low32), poly, 0x10);
    t = _mm_clmulepi64_si128(_mm_and_si128(t, low32), poly, 0x00);
    x = _mm_xor_si128(x, t);
    c = static_cast<std::uint32_t>(_mm_extract_epi32(x, 1));
    return Crc32UpdateTables(c, p, n);
}

bool HaveFoldedCrc()
{
    static const bool have = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    }();
    return have;
}
#endif

std::uint32_t Crc32Update(std::uint32_t c, std::string_view bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
#if defined(__x86_64__)
    if (bytes.size() >= 64 && HaveFoldedCrc()) return Crc32UpdateFolded(c, p, bytes.size());
#endif
    return Crc32UpdateTables(c, p, bytes.size());
}

// How many bytes from p on need no second look in a JSON string: printable ASCII other than
// '"' and '\\'. Record strings are mostly such runs, so they are skipped 16 bytes at a time.
std::size_t PlainAsciiRun(const unsigned char* p, std::size_t n)
{
    std::size_t i = 0;
#if defined(__x86_64__)
    const __m128i space = _mm_set1_epi8(0x20), quote = _mm_set1_epi8('"'), backslash = _mm_set1_epi8('\\');
    for (; n - i >= 16; i += 16) {
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        // Signed compare: bytes 0x80-0xFF are negative, so "below space" catches them too.
        __m128i special = _mm_or_si128(_mm_cmplt_epi8(x, space),
                                       _mm_or_si128(_mm_cmpeq_epi8(x, quote), _mm_cmpeq_epi8(x, backslash)));
        if (int mask = _mm_movemask_epi8(special)) return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
    }
#endif
    for (; i < n; ++i) {
        unsigned c = p[i];
        if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') break;
    }
    return i;
}

// "end <body bytes> <crc>\n"
std::string Trailer(std::size_t bodyBytes, std::uint32_t crc)
{
    char digits[9];
    static constexpr char kHex[] = "0123456789abcdef";
    for (int i = 7; i >= 0; --i, crc >>= 4) digits[i] = kHex[crc & 0xF];
    digits[8] = '\0';
    return std::string(kTrailerStart) + std::to_string(bodyBytes) + " " + digits + "\n";
}

// Length of the RFC 3629 UTF-8 sequence starting at p[0] (a byte >= 0x80), or 0 when it is
// not one: no overlong forms, no surrogates, nothing above U+10FFFF. This is the rule JSON
// readers enforce, so every string we write as JSON text reads back.
std::size_t Utf8SequenceLength(const unsigned char* p, std::size_t available)
{
    unsigned c = p[0];
    std::size_t length = 0;
    unsigned lo = 0x80, hi = 0xBF;   // allowed range of the second byte
    if (c >= 0xC2 && c <= 0xDF) length = 2;
    else if (c == 0xE0) { length = 3; lo = 0xA0; }
    else if (c >= 0xE1 && c <= 0xEC) length = 3;
    else if (c == 0xED) { length = 3; hi = 0x9F; }
    else if (c == 0xEE || c == 0xEF) length = 3;
    else if (c == 0xF0) { length = 4; lo = 0x90; }
    else if (c >= 0xF1 && c <= 0xF3) length = 4;
    else if (c == 0xF4) { length = 4; hi = 0x8F; }
    else return 0;
    if (available < length) return 0;
    if (p[1] < lo || p[1] > hi) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if ((p[k] & 0xC0) != 0x80) return 0;
    return length;
}

// A double read back from the file as a float. Values just past FLT_MAX that round to it
// are kept (the shortest text of FLT_MAX reads as such a double); anything further out is
// not a float we wrote.
std::optional<float> DoubleToFloat(double d)
{
    if (std::isnan(d)) return std::nullopt;
    constexpr double kRoundsToFltMax = 340282356779733661637539395458142568448.0;   // 2^128 - 2^103
    if (std::fabs(d) <= FLT_MAX) return static_cast<float>(d);
    if (std::fabs(d) < kRoundsToFltMax) return d < 0 ? -FLT_MAX : FLT_MAX;
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------
// Encoding. The file is streamed to its descriptor through one reused buffer, and the
// body's length and CRC are summed as each chunk leaves, so a save touches every byte once
// and allocates nothing per key.

constexpr char kHexDigits[] = "0123456789abcdef";

// Appends s as a JSON string when it is valid UTF-8; otherwise appends nothing and says so.
bool AppendJsonStringIfUtf8(std::string& out, std::string_view s)
{
    const std::size_t mark = out.size();
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const std::size_t n = s.size();
    out += '"';
    std::size_t runStart = 0;
    std::size_t i = 0;
    while (i < n) {
        i += PlainAsciiRun(p + i, n - i);
        if (i == n) break;
        unsigned c = p[i];
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            std::size_t length = Utf8SequenceLength(p + i, n - i);
            if (length == 0) {
                out.resize(mark);
                return false;
            }
            i += length;
            continue;
        }
        out.append(s, runStart, i - runStart);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            out += "\\u00";
            out += kHexDigits[c >> 4];
            out += kHexDigits[c & 0xF];
        }
        runStart = ++i;
    }
    out.append(s, runStart, n - runStart);
    out += '"';
    return true;
}

// Any bytes: JSON text when valid UTF-8 (the usual case, readable in the file), else hex.
void AppendText(std::string& out, std::string_view s)
{
    if (AppendJsonStringIfUtf8(out, s)) return;
    out += "{\"hex\":\"";
    for (unsigned char c : s) {
        out += kHexDigits[c >> 4];
        out += kHexDigits[c & 0xF];
    }
    out += "\"}";
}

void AppendInt(std::string& out, int value)
{
    char buffer[16];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// Shortest text that reads back as the same float. Whole numbers get ".0" so they stay
// floats in the JSON (and -0.0 keeps its sign).
void AppendFloat(std::string& out, float value)
{
    if (std::isnan(value)) {
        out += "\"nan\"";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "\"-inf\"" : "\"inf\"";
        return;
    }
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    // The reader parses a double and narrows it; for the rare float whose shortest text
    // narrows differently, write the exact double instead.
    double back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    if (DoubleToFloat(back) != value) {
        result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value));
        text = std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer));
    }
    out += text;
    if (text.find_first_of(".eE") == std::string_view::npos) out += ".0";
}

void AppendBool(std::string& out, bool value) { out += value ? "true" : "false"; }

template <typename List, typename AppendOne> void AppendList(std::string& out, const List& list, AppendOne append)
{
    out += '[';
    bool first = true;
    for (const auto& element : list) {
        if (!first) out += ',';
        first = false;
        append(out, element);
    }
    out += ']';
}

void AppendValue(std::string& out, const SaveValue& value)
{
    out += '"';
    out += kTypeTags[value.index()];
    out += "\",";
    std::visit(
        [&out](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>) AppendBool(out, v);
            else if constexpr (std::is_same_v<V, int>) AppendInt(out, v);
            else if constexpr (std::is_same_v<V, float>) AppendFloat(out, v);
            else if constexpr (std::is_same_v<V, std::string>) AppendText(out, v);
            else if constexpr (std::is_same_v<V, std::vector<int>>) AppendList(out, v, AppendInt);
            else if constexpr (std::is_same_v<V, std::vector<float>>) AppendList(out, v, AppendFloat);
            else if constexpr (std::is_same_v<V, std::vector<std::string>>)
                AppendList(out, v, [](std::string& o, const std::string& s) { AppendText(o, s); });
            else if constexpr (std::is_same_v<V, std::vector<bool>>)
                AppendList(out, v, [](std::string& o, bool b) { AppendBool(o, b); });
        },
        value);
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Collects the body in chunks of about kChunkBytes and sends each to the descriptor.
class BodyWriter {
public:
    static constexpr std::size_t kChunkBytes = 64 * 1024;
    explicit BodyWriter(int f) : fd(f) { buffer.reserve(kChunkBytes + 4096); }
    std::string buffer;   // the encoders append here
    // Called between entries: sends the chunk once it is full. False on a write error.
    bool Step() { return buffer.size() < kChunkBytes || Flush(); }
    bool Flush()
    {
        crc = Crc32Update(crc, buffer);
        bodyBytes += buffer.size();
        bool ok = WriteAll(fd, buffer);
        buffer.clear();
        return ok;
    }
    std::string TrailerLine() const { return Trailer(bodyBytes, ~crc); }

private:
    int fd;
    std::uint32_t crc = kCrcStart;
    std::size_t bodyBytes = 0;
};

// The whole file: header, entries in key order, trailer. False on a write error (errno set).
bool WriteSaveFile(int fd, const SaveFileData& data)
{
    if (!WriteAll(fd, kHeader)) return false;
    BodyWriter body(fd);
    std::string& out = body.buffer;
    out += "[\n";
    bool first = true;
    for (const auto& [key, value] : data.Values()) {
        if (!first) out += ",\n";
        first = false;
        out += '[';
        AppendText(out, key);
        out += ',';
        AppendValue(out, value);
        out += ']';
        if (!body.Step()) return false;
    }
    out += "\n]\n";
    return body.Flush() && WriteAll(fd, body.TrailerLine());
}

// ---------------------------------------------------------------------------------------
// Decoding. The body is read straight into the key table by a parser that knows the one
// shape of our entry list, so nothing but the values themselves is built: a read needs the
// file's bytes plus at most about twelve times that for the table (an entry list of empty
// strings is the worst case), and a deeply nested or otherwise foreign value is refused at
// its first byte. Every check failure is "unreadable"; `why` says which for the log line.

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

int HexDigitAnyCase(char c)
{
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return HexDigit(c);
}

void AppendUtf8(std::string& out, std::uint32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

class BodyParser {
public:
    explicit BodyParser(std::string_view body) : p(body.data()), end(body.data() + body.size()) {}

    bool Parse(SaveFileData& out, std::string& why)
    {
        if (!Take('[')) return Fail(why, "malformed entry list");
        if (!Take(']')) {
            while (true) {
                if (!Take('[')) return Fail(why, "malformed entry");
                std::string key;
                if (!Text(key)) return Fail(why, "malformed key");
                std::string tag;   // short: no allocation
                if (!Take(',') || !String(tag) || !Take(',')) return Fail(why, "malformed entry");
                SaveValue value;
                if (!Value(tag, value)) return Fail(why, "bad value for key '" + key + "'");
                if (!Take(']')) return Fail(why, "malformed entry");
                if (!out.AddNew(key, std::move(value))) return Fail(why, "duplicate key '" + key + "'");
                if (Take(',')) continue;
                if (Take(']')) break;
                return Fail(why, "malformed entry list");
            }
        }
        SkipSpace();
        if (p != end) return Fail(why, "malformed entry list");
        return true;
    }

private:
    static bool Fail(std::string& why, std::string text)
    {
        why = std::move(text);
        return false;
    }
    void SkipSpace()
    {
        while (p < end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) ++p;
    }
    bool Take(char c)
    {
        SkipSpace();
        if (p == end || *p != c) return false;
        ++p;
        return true;
    }
    bool TakeWord(std::string_view word)
    {
        if (static_cast<std::size_t>(end - p) < word.size() || std::string_view(p, word.size()) != word) return false;
        p += word.size();
        return true;
    }

    // One \uXXXX group after its backslash and 'u'.
    bool Hex4(std::uint32_t& code)
    {
        if (end - p < 4) return false;
        code = 0;
        for (int k = 0; k < 4; ++k) {
            int d = HexDigitAnyCase(p[k]);
            if (d < 0) return false;
            code = code * 16 + static_cast<std::uint32_t>(d);
        }
        p += 4;
        return true;
    }

    bool Escape(std::string& out)
    {
        if (p == end) return false;
        char c = *p++;
        switch (c) {
        case '"': out += '"'; return true;
        case '\\': out += '\\'; return true;
        case '/': out += '/'; return true;
        case 'b': out += '\b'; return true;
        case 'f': out += '\f'; return true;
        case 'n': out += '\n'; return true;
        case 'r': out += '\r'; return true;
        case 't': out += '\t'; return true;
        case 'u': break;
        default: return false;
        }
        std::uint32_t code = 0;
        if (!Hex4(code)) return false;
        if (code >= 0xDC00 && code <= 0xDFFF) return false;   // a lone low surrogate
        if (code >= 0xD800 && code <= 0xDBFF) {
            std::uint32_t low = 0;
            if (!TakeWord("\\u") || !Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, code);
        return true;
    }

    // A JSON string: raw bytes must be UTF-8 without control characters.
    bool String(std::string& out)
    {
        SkipSpace();
        if (p == end || *p != '"') return false;
        ++p;
        out.clear();
        const char* runStart = p;
        while (p != end) {
            p += PlainAsciiRun(reinterpret_cast<const unsigned char*>(p), static_cast<std::size_t>(end - p));
            if (p == end) break;
            auto c = static_cast<unsigned char>(*p);
            if (c == '"') {
                out.append(runStart, p);
                ++p;
                return true;
            }
            if (c == '\\') {
                out.append(runStart, p);
                ++p;
                if (!Escape(out)) return false;
                runStart = p;
            } else if (c < 0x20) {
                return false;
            } else if (c < 0x80) {
                ++p;
            } else {
                std::size_t length = Utf8SequenceLength(reinterpret_cast<const unsigned char*>(p),
                                                        static_cast<std::size_t>(end - p));
                if (length == 0) return false;
                p += length;
            }
        }
        return false;
    }

    // A string as AppendText writes it: JSON text, or {"hex":"..."} in lower-case digits.
    bool Text(std::string& out)
    {
        SkipSpace();
        if (p == end || *p != '{') return String(out);
        ++p;
        std::string name, digits;
        if (!String(name) || name != "hex" || !Take(':') || !String(digits) || !Take('}')) return false;
        if (digits.size() % 2 != 0) return false;
        out.clear();
        out.reserve(digits.size() / 2);
        for (std::size_t i = 0; i < digits.size(); i += 2) {
            int hi = HexDigit(digits[i]), lo = HexDigit(digits[i + 1]);
            if (hi < 0 || lo < 0) return false;
            out += static_cast<char>(hi * 16 + lo);
        }
        return true;
    }

    // A JSON number: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
    bool Number(std::string_view& text, bool& integral)
    {
        SkipSpace();
        const char* start = p;
        auto digits = [this] {
            const char* from = p;
            while (p != end && *p >= '0' && *p <= '9') ++p;
            return p != from;
        };
        if (p != end && *p == '-') ++p;
        if (p != end && *p == '0') ++p;
        else if (!digits()) return false;
        integral = true;
        if (p != end && *p == '.') {
            ++p;
            if (!digits()) return false;
            integral = false;
        }
        if (p != end && (*p == 'e' || *p == 'E')) {
            ++p;
            if (p != end && (*p == '+' || *p == '-')) ++p;
            if (!digits()) return false;
            integral = false;
        }
        text = std::string_view(start, static_cast<std::size_t>(p - start));
        return true;
    }

    bool Int(int& out)
    {
        std::string_view text;
        bool integral = false;
        if (!Number(text, integral) || !integral) return false;
        auto result = std::from_chars(text.data(), text.data() + text.size(), out);
        return result.ec == std::errc() && result.ptr == text.data() + text.size();
    }

    bool Float(float& out)
    {
        SkipSpace();
        if (p != end && *p == '"') {
            std::string word;
            if (!String(word)) return false;
            if (word == "nan") out = std::numeric_limits<float>::quiet_NaN();
            else if (word == "inf") out = std::numeric_limits<float>::infinity();
            else if (word == "-inf") out = -std::numeric_limits<float>::infinity();
            else return false;
            return true;
        }
        std::string_view text;
        bool integral = false;
        if (!Number(text, integral)) return false;
        double d = 0;
        auto result = std::from_chars(text.data(), text.data() + text.size(), d);
        if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
        std::optional<float> f = DoubleToFloat(d);
        if (!f) return false;
        out = *f;
        return true;
    }

    bool Bool(bool& out)
    {
        SkipSpace();
        if (TakeWord("true")) out = true;
        else if (TakeWord("false")) out = false;
        else return false;
        return true;
    }

    template <typename T, typename ParseOne> bool List(std::vector<T>& out, ParseOne parseOne)
    {
        if (!Take('[')) return false;
        if (Take(']')) return true;
        while (true) {
            T element{};
            if (!parseOne(element)) return false;
            out.push_back(std::move(element));
            if (Take(',')) continue;
            return Take(']');
        }
    }

    bool Value(std::string_view tag, SaveValue& out)
    {
        auto into = [&out](auto value, bool ok) {
            if (ok) out = std::move(value);
            return ok;
        };
        if (tag == "bool") {
            bool v = false;
            return into(v, Bool(v));
        }
        if (tag == "int") {
            int v = 0;
            return into(v, Int(v));
        }
        if (tag == "float") {
            float v = 0;
            return into(v, Float(v));
        }
        if (tag == "string") {
            out = std::string();
            return Text(std::get<std::string>(out));
        }
        if (tag == "int[]") {
            out = std::vector<int>();
            return List(std::get<std::vector<int>>(out), [this](int& v) { return Int(v); });
        }
        if (tag == "float[]") {
            out = std::vector<float>();
            return List(std::get<std::vector<float>>(out), [this](float& v) { return Float(v); });
        }
        if (tag == "string[]") {
            out = std::vector<std::string>();
            return List(std::get<std::vector<std::string>>(out), [this](std::string& v) { return Text(v); });
        }
        if (tag == "bool[]") {
            // std::vector<bool> has no bool& to parse into.
            out = std::vector<bool>();
            auto& flags = std::get<std::vector<bool>>(out);
            if (!Take('[')) return false;
            if (Take(']')) return true;
            while (true) {
                bool v = false;
                if (!Bool(v)) return false;
                flags.push_back(v);
                if (Take(',')) continue;
                return Take(']');
            }
        }
        return false;
    }

    const char* p;
    const char* end;
};

bool Parse(std::string_view text, SaveFileData& out, std::string& why)
{
    out.Clear();
    if (text.substr(0, kHeader.size()) != kHeader) {
        why = text.substr(0, kFormatName.size()) == kFormatName ? "unsupported format version" : "not a save file";
        return false;
    }
    if (text.size() < kHeader.size() + 2 || text.back() != '\n') {
        why = "truncated";
        return false;
    }
    std::size_t bodyEnd = text.rfind('\n', text.size() - 2) + 1;   // the trailer is the last line
    if (bodyEnd <= kHeader.size()) {
        why = "truncated";
        return false;
    }
    std::string_view body = text.substr(kHeader.size(), bodyEnd - kHeader.size());
    std::string_view trailer = text.substr(bodyEnd);
    if (trailer.substr(0, kTrailerStart.size()) != kTrailerStart) {
        why = "truncated (no end line)";
        return false;
    }
    if (trailer != Trailer(body.size(), ~Crc32Update(kCrcStart, body))) {
        why = "length or checksum mismatch";
        return false;
    }
    if (!BodyParser(body).Parse(out, why)) {
        out.Clear();
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------
// Disk

using Stamp = std::array<std::int64_t, 7>;

Stamp StampOf(const struct stat& st)
{
    return {static_cast<std::int64_t>(st.st_dev), static_cast<std::int64_t>(st.st_ino),
            static_cast<std::int64_t>(st.st_size), static_cast<std::int64_t>(st.st_mtim.tv_sec),
            static_cast<std::int64_t>(st.st_mtim.tv_nsec), static_cast<std::int64_t>(st.st_ctim.tv_sec),
            static_cast<std::int64_t>(st.st_ctim.tv_nsec)};
}

std::string ErrnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

// Closes the descriptor on every path out.
class FileDescriptor {
public:
    explicit FileDescriptor(int f) : fd(f) {}
    ~FileDescriptor()
    {
        if (fd >= 0) ::close(fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd; }
    // Closes now, reporting the error (a delayed write error can surface here).
    bool Close()
    {
        int f = fd;
        fd = -1;
        return ::close(f) == 0;
    }

private:
    int fd;
};

SaveFileStatus StatFile(const fs::path& path, Stamp& stamp, std::string& why)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return SaveFileStatus::missing;
        why = ErrnoText(errno);
        return SaveFileStatus::unreadable;
    }
    if (!S_ISREG(st.st_mode)) {
        why = "not a regular file";
        return SaveFileStatus::unreadable;
    }
    stamp = StampOf(st);
    return SaveFileStatus::ok;
}

SaveFileStatus ReadWholeFile(const fs::path& path, std::string& bytes, Stamp& stamp, std::string& why)
{
    // Opening a named pipe for reading waits for a writer, forever: look at the type first,
    // and open without blocking in case the file is swapped in between.
    SaveFileStatus status = StatFile(path, stamp, why);
    if (status != SaveFileStatus::ok) return status;
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return SaveFileStatus::missing;
        why = ErrnoText(errno);
        return SaveFileStatus::unreadable;
    }
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        why = "not a regular file";
        return SaveFileStatus::unreadable;
    }
    if (st.st_size > kMaxFileBytes) {
        why = "too large";
        return SaveFileStatus::unreadable;
    }
    stamp = StampOf(st);
    // One spare byte, so the read that finds the end needs no second, doubled buffer.
    bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t done = 0;
    while (true) {
        if (done == bytes.size()) bytes.resize(bytes.size() + 4096);   // the file grew
        ssize_t n = ::read(fd.Get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = ErrnoText(errno);
            return SaveFileStatus::unreadable;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
        if (static_cast<std::int64_t>(done) > kMaxFileBytes) {
            why = "too large";
            return SaveFileStatus::unreadable;
        }
    }
    bytes.resize(done);
    return SaveFileStatus::ok;
}

// Reads and checks a whole file into `out`.
SaveFileStatus LoadFile(const fs::path& path, SaveFileData& out, Stamp& stamp, std::string& why)
{
    out.Clear();
    std::string bytes;
    SaveFileStatus status = ReadWholeFile(path, bytes, stamp, why);
    if (status != SaveFileStatus::ok) return status;
    try {
        if (Parse(bytes, out, why)) return SaveFileStatus::ok;
    } catch (const std::exception& e) {   // out of memory on a huge file; nothing else throws
        why = e.what();
    }
    out.Clear();
    return SaveFileStatus::unreadable;
}

// Temp files are ".<file>.XXXXXX" (mkstemp fills the X's from [A-Za-z0-9]).
constexpr std::size_t kTempSuffixBytes = 7;   // ".XXXXXX"
std::string TempPattern(const fs::path& folder, std::string_view file)
{
    return (folder / ("." + std::string(file) + ".XXXXXX")).string();
}

bool IsOurTempName(std::string_view name)
{
    if (name.size() < 2 + kTempSuffixBytes || name.front() != '.') return false;
    std::string_view suffix = name.substr(name.size() - kTempSuffixBytes);
    if (suffix.front() != '.') return false;
    for (char c : suffix.substr(1))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return SaveFileStore::IsValidFileName(name.substr(1, name.size() - 1 - kTempSuffixBytes));
}

// Temp file beside the target, fsync, rename over it, fsync the folder so the rename itself
// survives a power cut. The temp name starts with '.', which no valid save-file name does,
// so it can never be mistaken for (or clash with) a real file.
SaveFileStatus ReplaceFile(const fs::path& folder, std::string_view file, const SaveFileData& data, std::string& why)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) {
        why = "cannot create folder " + folder.string();
        return SaveFileStatus::ioError;
    }
    std::string tempPath = TempPattern(folder, file);
    FileDescriptor fd(::mkstemp(tempPath.data()));
    if (fd.Get() < 0) {
        why = "cannot create temp file: " + ErrnoText(errno);
        return SaveFileStatus::ioError;
    }
    auto fail = [&](std::string what) {
        int error = errno;
        ::unlink(tempPath.c_str());
        why = std::move(what) + ": " + ErrnoText(error);
        return SaveFileStatus::ioError;
    };
    try {
        if (!WriteSaveFile(fd.Get(), data)) return fail("write failed");
    } catch (const std::exception& e) {   // out of memory for the write buffer
        errno = ENOMEM;
        return fail(std::string("write failed (") + e.what() + ")");
    }
    if (::fsync(fd.Get()) != 0) return fail("fsync failed");
    if (!fd.Close()) return fail("close failed");
    std::string finalPath = (folder / std::string(file)).string();
    if (::rename(tempPath.c_str(), finalPath.c_str()) != 0) return fail("rename failed");

    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0 || ::fsync(dir.Get()) != 0) {
        // The new file is in place and readable; only its durability across a power cut is
        // in doubt, so this is no failure of the write.
        LogWarning("save file '" + std::string(file) + "': folder fsync failed: " + ErrnoText(errno));
    }
    return SaveFileStatus::ok;
}

// A save killed between mkstemp and rename leaves its temp file; a folder written by one
// game for years would fill up with them. One younger than this may be another running
// game's write in progress, so it stays.
constexpr std::int64_t kLeftoverTempSeconds = 60;

void RemoveLeftoverTempFiles(const fs::path& folder)
{
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return;   // no folder yet: nothing left over
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (!IsOurTempName(name)) continue;
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (now - static_cast<std::int64_t>(st.st_mtim.tv_sec) < kLeftoverTempSeconds) continue;
        if (::unlink(it->path().c_str()) == 0) LogInfo("save folder: removed leftover temp file '" + name + "'");
    }
}

// Log text as printable ASCII: names and keys from a file may hold control bytes, and a raw
// escape sequence on the terminal is the file talking to the player's shell.
std::string Escaped(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            shown += static_cast<char>(c);
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02x", c);
            shown += buffer;
        }
    }
    return shown;
}

const char* StatusText(SaveFileStatus status)
{
    switch (status) {
    case SaveFileStatus::ok: return "ok";
    case SaveFileStatus::missing: return "missing";
    case SaveFileStatus::unreadable: return "unreadable";
    case SaveFileStatus::badName: return "bad name";
    case SaveFileStatus::ioError: return "write failed";
    }
    return "?";
}

void LogProblem(std::string_view file, SaveFileStatus status, std::string_view why, std::string_view context = {})
{
    std::string line = "save file '" + Escaped(file) + "' " + StatusText(status);
    if (!why.empty()) line += ": " + Escaped(why);
    if (!context.empty()) line += " (" + Escaped(context) + ")";
    LogWarning(line);
}

void LogBadName(std::string_view file) { LogWarning("save file name refused: '" + Escaped(file) + "'"); }

}   // namespace

// ---------------------------------------------------------------------------------------
// SaveFileStore

SaveFileStore::SaveFileStore(fs::path f) : folder(std::move(f)) { RemoveLeftoverTempFiles(folder); }

fs::path SaveFileStore::DefaultFolder()
{
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "hexodus";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / "hexodus";
    return fs::path("hexodus-data");
}

bool SaveFileStore::IsValidFileName(std::string_view file)
{
    if (file.empty() || file.size() > 64 || file.front() == '.') return false;
    if (file.find("..") != std::string_view::npos) return false;
    for (char c : file) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                     c == '.' || c == '-';
        if (!plain) return false;
    }
    return true;
}

bool SaveFileStore::FileExists(std::string_view file) const
{
    if (!IsValidFileName(file)) {
        LogBadName(file);
        return false;
    }
    std::error_code ec;
    return fs::is_regular_file(folder / std::string(file), ec);
}

bool SaveFileStore::DeleteFile(std::string_view file)
{
    if (!IsValidFileName(file)) {
        LogBadName(file);
        return false;
    }
    if (cache.file == file) cache.valid = false;
    fs::path path = folder / std::string(file);
    if (::unlink(path.c_str()) == 0 || errno == ENOENT || errno == ENOTDIR) return true;
    LogProblem(file, SaveFileStatus::ioError, "cannot delete: " + ErrnoText(errno));
    return false;
}

SaveFileStatus SaveFileStore::Refresh(std::string_view file, std::string& why) const
{
    fs::path path = folder / std::string(file);
    if (cache.valid && cache.file == file) {
        Stamp now{};
        SaveFileStatus status = StatFile(path, now, why);
        if (status == SaveFileStatus::ok && now == cache.stamp) return SaveFileStatus::ok;
    }
    cache.valid = false;
    cache.file = std::string(file);
    Stamp stamp{};
    SaveFileStatus status = LoadFile(path, cache.data, stamp, why);
    if (status != SaveFileStatus::ok) return status;
    cache.stamp = stamp;
    cache.valid = true;
    return SaveFileStatus::ok;
}

SaveFileStatus SaveFileStore::Commit(std::string_view file, const SaveFileData& data, std::string& why)
{
    SaveFileStatus status = ReplaceFile(folder, file, data, why);
    const bool isCache = &data == &cache.data;
    Stamp stamp{};
    std::string ignored;
    if (status != SaveFileStatus::ok || !isCache ||
        StatFile(folder / std::string(file), stamp, ignored) != SaveFileStatus::ok) {
        // A whole-file write does not copy its data into the cache (a slot is thousands of
        // strings); the next single-key call reads the file back instead.
        if (cache.file == file) cache.valid = false;
        return status;
    }
    cache.stamp = stamp;
    cache.valid = true;
    return status;
}

// A whole read goes straight into `out`; only a cache that is already current is copied.
SaveFileStatus SaveFileStore::Read(std::string_view file, SaveFileData& out) const
{
    out.Clear();
    if (!IsValidFileName(file)) {
        LogBadName(file);
        return SaveFileStatus::badName;
    }
    std::string why;
    fs::path path = folder / std::string(file);
    Stamp stamp{};
    SaveFileStatus status;
    if (cache.valid && cache.file == file && StatFile(path, stamp, why) == SaveFileStatus::ok && stamp == cache.stamp) {
        out = cache.data;
        return SaveFileStatus::ok;
    }
    status = LoadFile(path, out, stamp, why);
    if (status != SaveFileStatus::ok && status != SaveFileStatus::missing) LogProblem(file, status, why);
    return status;
}

SaveFileStatus SaveFileStore::Write(std::string_view file, const SaveFileData& data)
{
    if (!IsValidFileName(file)) {
        LogBadName(file);
        return SaveFileStatus::badName;
    }
    std::string why;
    SaveFileStatus status = Commit(file, data, why);
    if (status != SaveFileStatus::ok) LogProblem(file, status, why);
    return status;
}

bool SaveFileStore::KeyExists(std::string_view key, std::string_view file) const
{
    if (!IsValidFileName(file)) {
        LogBadName(file);
        return false;
    }
    std::string why;
    SaveFileStatus status = Refresh(file, why);
    if (status == SaveFileStatus::ok) return cache.data.HasKey(key);
    if (status != SaveFileStatus::missing) LogProblem(file, status, why, "looking for key '" + std::string(key) + "'");
    return false;
}

template <typename T> std::optional<T> SaveFileStore::Load(std::string_view key, std::string_view file) const
{
    if (!IsValidFileName(file)) {
        LogBadName(file);
        return std::nullopt;
    }
    std::string why;
    SaveFileStatus status = Refresh(file, why);
    if (status == SaveFileStatus::ok) return cache.data.Get<T>(key);
    if (status != SaveFileStatus::missing) LogProblem(file, status, why, "loading key '" + std::string(key) + "'");
    return std::nullopt;
}

template std::optional<bool> SaveFileStore::Load<bool>(std::string_view, std::string_view) const;
template std::optional<int> SaveFileStore::Load<int>(std::string_view, std::string_view) const;
template std::optional<float> SaveFileStore::Load<float>(std::string_view, std::string_view) const;
template std::optional<std::string> SaveFileStore::Load<std::string>(std::string_view, std::string_view) const;
template std::optional<std::vector<int>> SaveFileStore::Load<std::vector<int>>(std::string_view, std::string_view) const;
template std::optional<std::vector<float>> SaveFileStore::Load<std::vector<float>>(std::string_view, std::string_view) const;
template std::optional<std::vector<std::string>> SaveFileStore::Load<std::vector<std::string>>(std::string_view, std::string_view) const;
template std::optional<std::vector<bool>> SaveFileStore::Load<std::vector<bool>>(std::string_view, std::string_view) const;

// `change` edits the cached copy in place and says whether there is anything to write;
// copying a 10,000-key slot for every single-key save would cost more than the write.
template <typename Change> bool SaveFileStore::ChangeKeys(std::string_view file, std::string_view what, Change change)
{
    if (!IsValidFileName(file)) {
        LogBadName(file);
        return false;
    }
    std::string why;
    SaveFileStatus status = Refresh(file, why);
    if (status != SaveFileStatus::ok && status != SaveFileStatus::missing) {
        LogProblem(file, status, why, "refused to " + std::string(what));
        return false;
    }
    bool existed = status == SaveFileStatus::ok;
    if (!change(cache.data, existed)) return true;
    status = Commit(file, cache.data, why);
    if (status != SaveFileStatus::ok) {
        LogProblem(file, status, why, std::string(what));
        return false;
    }
    return true;
}

bool SaveFileStore::Save(std::string_view key, SaveValue value, std::string_view file)
{
    return ChangeKeys(file, "save key '" + std::string(key) + "'", [&](SaveFileData& data, bool) {
        data.Set(key, std::move(value));
        return true;
    });
}

bool SaveFileStore::DeleteKey(std::string_view key, std::string_view file)
{
    return ChangeKeys(file, "delete key '" + std::string(key) + "'",
                      [&](SaveFileData& data, bool existed) { return existed && data.Erase(key); });
}

bool SaveFileStore::SaveMany(const SaveFileData& values, std::string_view file)
{
    return ChangeKeys(file, "save " + std::to_string(values.Size()) + " keys", [&](SaveFileData& data, bool) {
        for (const auto& [key, value] : values.Values()) data.Set(key, value);
        return true;
    });
}
