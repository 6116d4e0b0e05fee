#include "platform/TextResources.h"

#include "platform/Log.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

FolderTextResources::FolderTextResources(std::filesystem::path f) : folder(std::move(f)) {}

bool IsPlainResourceName(std::string_view name)
{
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

std::optional<std::string> FolderTextResources::Load(std::string_view name) const
{
    if (!IsPlainResourceName(name)) {
        LogWarning("text resource name refused: '" + std::string(name) + "'");
        return std::nullopt;
    }
    for (const char* extension : {".json", ".txt"}) {
        std::filesystem::path path = folder / (std::string(name) + extension);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in.good() && !in.eof()) {
            LogWarning("text resource unreadable: " + path.string());
            return std::nullopt;
        }
        std::string s = std::move(text).str();
        if (s.size() >= 3 && static_cast<unsigned char>(s[0]) == 0xEF && static_cast<unsigned char>(s[1]) == 0xBB &&
            static_cast<unsigned char>(s[2]) == 0xBF)
            s.erase(0, 3);
        return s;
    }
    LogWarning("text resource missing: " + std::string(name));
    return std::nullopt;
}

std::filesystem::path AssetFolder()
{
    if (const char* env = std::getenv("HEXODUS_ASSETS"); env && *env) return env;
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        std::filesystem::path beside = exe.parent_path() / "assets";
        if (std::filesystem::is_directory(beside, ec)) return beside;
    }
    return HEXODUS_ASSET_DIR;
}

JsonResult ParseJson(std::string_view text, nlohmann::json& out)
{
    out = nullptr;
    // The parser takes a NUL byte for the end of input and would ignore what follows it.
    // JSON text never holds a raw NUL (inside strings it must be escaped), so refuse it.
    if (std::size_t nul = text.find('\0'); nul != std::string_view::npos)
        return {false, "NUL byte at offset " + std::to_string(nul)};
    try {
        nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
        if (!parsed.is_discarded()) {
            out = std::move(parsed);
            return {true, {}};
        }
        // Parse again with exceptions to learn where it failed; the message is for the log.
        // A number too large for a double fails as out_of_range, not parse_error, so catch
        // the library's base class.
        nlohmann::json probe = nlohmann::json::parse(text.begin(), text.end());
        (void)probe;
        return {false, "malformed JSON"};
    } catch (const nlohmann::json::exception& e) {
        return {false, e.what()};
    } catch (const std::exception& e) {   // out of memory
        return {false, e.what()};
    }
}
