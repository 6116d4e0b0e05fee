#pragma once
// Text resources by name ("localizedUI_en" -> <asset folder>/text/localizedUI_en.json) and
// JSON reading that reports malformed input as an error value.

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class TextResources {
public:
    virtual ~TextResources() = default;
    // The whole text of the named resource, or nothing when it does not exist or cannot be
    // read (logged once per call). A leading UTF-8 byte-order mark is removed.
    virtual std::optional<std::string> Load(std::string_view name) const = 0;
};

// Resources as files "<folder>/<name>.json" (or "<folder>/<name>.txt"). Names are data, not
// paths: a name with a separator, "..", or a NUL is refused.
class FolderTextResources final : public TextResources {
public:
    explicit FolderTextResources(std::filesystem::path folder);
    std::optional<std::string> Load(std::string_view name) const override;
    const std::filesystem::path& Folder() const { return folder; }

private:
    std::filesystem::path folder;
};

// The asset folder: $HEXODUS_ASSETS if set, else "assets" beside the executable, else the
// source tree's folder compiled in.
std::filesystem::path AssetFolder();

// True for a plain file name: not empty, at most 128 bytes, no '/', '\\', NUL or leading '.'.
bool IsPlainResourceName(std::string_view name);

struct JsonResult {
    bool ok = false;
    std::string error;   // what and where, when !ok
};
// Parses `text` into `out`. Malformed JSON gives ok=false with the parser's message;
// never throws.
JsonResult ParseJson(std::string_view text, nlohmann::json& out);
