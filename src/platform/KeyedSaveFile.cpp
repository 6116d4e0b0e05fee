#include "platform/KeyedSaveFile.h"

// SaveFileData        the in-memory key table and its typed reads
// Encoding            Serialize(): header, one JSON entry per line, trailer with length + CRC
// Decoding            Parse(): header, trailer check, then JSON through nlohmann (no throws)
// Disk                ReadWholeFile(), ReplaceFile(): POSIX calls, atomic replace
// SaveFileStore       names, the cached copy, the public reads and writes

#include "platform/Log.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <charconv>
#include <cfloat>
#include <climits>
#include <limits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <type_traits>

#include <fcntl.h>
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
// single changed byte of the body is caught, not just most. Sliced by 8 bytes: the checksum
// of a 3 MB slot was a fifth of the write time done a byte at a time.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;
constexpr CrcTables MakeCrcTables()
{
    CrcTables t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][n] = c;
    }
    for (std::size_t k = 1; k < 8; ++k)
        for (std::size_t n = 0; n < 256; ++n) t[k][n] = (t[k - 1][n] >> 8) ^ t[0][t[k - 1][n] & 0xFF];
    return t;
}
constexpr CrcTables kCrc = MakeCrcTables();

std::uint32_t LoadLittle32(const unsigned char* p)
{
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

std::uint32_t Crc32(std::string_view bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t n = bytes.size();
    std::uint32_t c = 0xFFFFFFFFu;
    for (; n >= 8; p += 8, n -= 8) {
        std::uint32_t lo = c ^ LoadLittle32(p);
        std::uint32_t hi = LoadLittle32(p + 4);
        c = kCrc[7][lo & 0xFF] ^ kCrc[6][(lo >> 8) & 0xFF] ^ kCrc[5][(lo >> 16) & 0xFF] ^ kCrc[4][lo >> 24] ^
            kCrc[3][hi & 0xFF] ^ kCrc[2][(hi >> 8) & 0xFF] ^ kCrc[1][(hi >> 16) & 0xFF] ^ kCrc[0][hi >> 24];
    }
    for (; n > 0; ++p, --n) c = kCrc[0][(c ^ *p) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string Trailer(std::string_view body)
{
    char crc[9];
    static constexpr char kHex[] = "0123456789abcdef";
    std::uint32_t value = Crc32(body);
    for (int i = 7; i >= 0; --i, value >>= 4) crc[i] = kHex[value & 0xF];
    crc[8] = '\0';
    return std::string(kTrailerStart) + std::to_string(body.size()) + " " + crc + "\n";
}

// RFC 3629 UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF. This is the
// same rule the JSON parser enforces, so every string we write as JSON text parses back.
bool IsValidUtf8(std::string_view s)
{
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n) {
        unsigned c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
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
        else return false;
        if (n - i < length) return false;
        if (p[i + 1] < lo || p[i + 1] > hi) return false;
        for (std::size_t k = 2; k < length; ++k)
            if ((p[i + k] & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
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
// Encoding

void AppendJsonString(std::string& out, std::string_view s)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(s, runStart, i - runStart);
        runStart = i + 1;
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    out.append(s, runStart, s.size() - runStart);
    out += '"';
}

// Any bytes: JSON text when valid UTF-8 (the usual case, readable in the file), else hex.
void AppendText(std::string& out, std::string_view s)
{
    if (IsValidUtf8(s)) {
        AppendJsonString(out, s);
        return;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    out += "{\"hex\":\"";
    for (unsigned char c : s) {
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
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

template <typename T, typename AppendOne> void AppendList(std::string& out, const std::vector<T>& list, AppendOne append)
{
    out += '[';
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i) out += ',';
        append(out, list[i]);
    }
    out += ']';
}

void AppendBool(std::string& out, bool value) { out += value ? "true" : "false"; }

void AppendValue(std::string& out, const SaveValue& value)
{
    AppendJsonString(out, kTypeTags[value.index()]);
    out += ',';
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
            else if constexpr (std::is_same_v<V, std::vector<bool>>) {
                out += '[';
                for (std::size_t i = 0; i < v.size(); ++i) {
                    if (i) out += ',';
                    AppendBool(out, v[i]);
                }
                out += ']';
            }
        },
        value);
}

std::string Serialize(const SaveFileData& data)
{
    std::string file(kHeader);
    file += "[\n";
    bool first = true;
    for (const auto& [key, value] : data.Values()) {
        if (!first) file += ",\n";
        first = false;
        file += '[';
        AppendText(file, key);
        file += ',';
        AppendValue(file, value);
        file += ']';
    }
    file += "\n]\n";
    file += Trailer(std::string_view(file).substr(kHeader.size()));
    return file;
}

// ---------------------------------------------------------------------------------------
// Decoding. Every check failure is "unreadable"; `why` says which for the log line.

using Json = nlohmann::json;

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool DecodeText(Json& j, std::string& out)
{
    if (j.is_string()) {
        out = std::move(j.get_ref<std::string&>());
        return true;
    }
    if (!j.is_object() || j.size() != 1) return false;
    auto hex = j.find("hex");
    if (hex == j.end() || !hex->is_string()) return false;
    const std::string& digits = hex->get_ref<const std::string&>();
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

bool DecodeInt(const Json& j, int& out)
{
    if (j.is_number_unsigned()) {
        auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(INT_MAX)) return false;
        out = static_cast<int>(v);
        return true;
    }
    if (j.is_number_integer()) {
        auto v = j.get<std::int64_t>();
        if (v < INT_MIN || v > INT_MAX) return false;
        out = static_cast<int>(v);
        return true;
    }
    return false;
}

bool DecodeFloat(const Json& j, float& out)
{
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if (s == "nan") out = std::numeric_limits<float>::quiet_NaN();
        else if (s == "inf") out = std::numeric_limits<float>::infinity();
        else if (s == "-inf") out = -std::numeric_limits<float>::infinity();
        else return false;
        return true;
    }
    if (!j.is_number()) return false;
    std::optional<float> f = DoubleToFloat(j.get<double>());
    if (!f) return false;
    out = *f;
    return true;
}

bool DecodeBool(const Json& j, bool& out)
{
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}

template <typename T, typename DecodeOne> bool DecodeList(Json& j, std::vector<T>& out, DecodeOne decode)
{
    if (!j.is_array()) return false;
    out.clear();
    out.reserve(j.size());
    for (Json& element : j) {
        T v{};
        if (!decode(element, v)) return false;
        out.push_back(std::move(v));
    }
    return true;
}

bool DecodeValue(std::string_view tag, Json& j, SaveValue& out)
{
    auto decodeInto = [&out, &j](auto value, auto decode) {
        if (!decode(j, value)) return false;
        out = std::move(value);
        return true;
    };
    auto text = [](Json& e, std::string& s) { return DecodeText(e, s); };
    if (tag == "bool") return decodeInto(false, DecodeBool);
    if (tag == "int") return decodeInto(0, DecodeInt);
    if (tag == "float") return decodeInto(0.0f, DecodeFloat);
    if (tag == "string") return decodeInto(std::string(), text);
    auto list = [](auto decodeOne) {
        return [decodeOne](Json& e, auto& v) { return DecodeList(e, v, decodeOne); };
    };
    if (tag == "int[]") return decodeInto(std::vector<int>(), list(DecodeInt));
    if (tag == "float[]") return decodeInto(std::vector<float>(), list(DecodeFloat));
    if (tag == "string[]") return decodeInto(std::vector<std::string>(), list(text));
    if (tag == "bool[]") {
        // std::vector<bool> has no bool& to decode into.
        if (!j.is_array()) return false;
        std::vector<bool> flags;
        flags.reserve(j.size());
        for (const Json& e : j) {
            if (!e.is_boolean()) return false;
            flags.push_back(e.get<bool>());
        }
        out = std::move(flags);
        return true;
    }
    return false;
}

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
    if (trailer != Trailer(body)) {
        why = "length or checksum mismatch";
        return false;
    }

    // The JSON parser stops at a NUL byte; we never write a raw one (strings escape it).
    if (body.find('\0') != std::string_view::npos) {
        why = "NUL byte in the entry list";
        return false;
    }
    Json entries = Json::parse(body.begin(), body.end(), nullptr, /*allow_exceptions=*/false);
    if (entries.is_discarded() || !entries.is_array()) {
        why = "malformed entry list";
        return false;
    }
    for (Json& entry : entries) {
        if (!entry.is_array() || entry.size() != 3 || !entry[1].is_string()) {
            why = "malformed entry";
            return false;
        }
        std::string key;
        SaveValue value;
        if (!DecodeText(entry[0], key)) {
            why = "malformed key";
            return false;
        }
        if (!DecodeValue(entry[1].get_ref<const std::string&>(), entry[2], value)) {
            why = "bad value for key '" + key + "'";
            return false;
        }
        if (out.HasKey(key)) {
            why = "duplicate key '" + key + "'";
            return false;
        }
        out.Set(key, std::move(value));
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
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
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
    bytes.resize(static_cast<std::size_t>(st.st_size));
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

// Temp file beside the target, fsync, rename over it, fsync the folder so the rename itself
// survives a power cut. The temp name starts with '.', which no valid save-file name does,
// so it can never be mistaken for (or clash with) a real file.
SaveFileStatus ReplaceFile(const fs::path& folder, std::string_view file, std::string_view bytes, std::string& why)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) {
        why = "cannot create folder " + folder.string();
        return SaveFileStatus::ioError;
    }
    std::string tempPath = (folder / ("." + std::string(file) + ".XXXXXX")).string();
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
    if (!WriteAll(fd.Get(), bytes)) return fail("write failed");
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
    std::string line = "save file '" + std::string(file) + "' " + StatusText(status);
    if (!why.empty()) line += ": " + std::string(why);
    if (!context.empty()) line += " (" + std::string(context) + ")";
    LogWarning(line);
}

void LogBadName(std::string_view file)
{
    // Show the name escaped: it may hold NULs or control bytes.
    std::string shown;
    for (unsigned char c : file) {
        if (c >= 0x20 && c < 0x7F) {
            shown += static_cast<char>(c);
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02x", c);
            shown += buffer;
        }
    }
    LogWarning("save file name refused: '" + shown + "'");
}

}   // namespace

// ---------------------------------------------------------------------------------------
// SaveFileStore

SaveFileStore::SaveFileStore(fs::path f) : folder(std::move(f)) {}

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
    cache.data.Clear();

    std::string bytes;
    Stamp stamp{};
    SaveFileStatus status = ReadWholeFile(path, bytes, stamp, why);
    if (status != SaveFileStatus::ok) return status;
    try {
        if (!Parse(bytes, cache.data, why)) {
            cache.data.Clear();
            return SaveFileStatus::unreadable;
        }
    } catch (const std::exception& e) {   // out of memory on a huge file; nothing else throws
        cache.data.Clear();
        why = e.what();
        return SaveFileStatus::unreadable;
    }
    cache.stamp = stamp;
    cache.valid = true;
    return SaveFileStatus::ok;
}

SaveFileStatus SaveFileStore::Commit(std::string_view file, const SaveFileData& data, std::string& why)
{
    SaveFileStatus status;
    try {
        status = ReplaceFile(folder, file, Serialize(data), why);
    } catch (const std::exception& e) {
        status = SaveFileStatus::ioError;
        why = e.what();
    }
    Stamp stamp{};
    std::string ignored;
    if (status != SaveFileStatus::ok || StatFile(folder / std::string(file), stamp, ignored) != SaveFileStatus::ok) {
        if (cache.file == file) cache.valid = false;
        return status;
    }
    if (&data != &cache.data) {
        cache.file = std::string(file);
        cache.data = data;
    }
    cache.stamp = stamp;
    cache.valid = true;
    return status;
}

SaveFileStatus SaveFileStore::Read(std::string_view file, SaveFileData& out) const
{
    out.Clear();
    if (!IsValidFileName(file)) {
        LogBadName(file);
        return SaveFileStatus::badName;
    }
    std::string why;
    SaveFileStatus status = Refresh(file, why);
    if (status == SaveFileStatus::ok)
        out = cache.data;
    else if (status != SaveFileStatus::missing)
        LogProblem(file, status, why);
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
