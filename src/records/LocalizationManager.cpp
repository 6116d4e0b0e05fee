#include "records/LocalizationManager.h"

#include "platform/Log.h"
#include "platform/TextResources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <utility>

namespace {
struct LocalizationItem {
    std::string key;
    std::string value;
};

struct LocalizationData {
    std::vector<LocalizationItem> items;
    int skippedEntries = 0;   // entries that were not {"key": string, "value": string}
};

// Reads {"items": [{"key": "...", "value": "..."}, ...]}. A text that is not JSON or has no
// "items" array gives nothing (the resource counts as missing); a single malformed entry is
// skipped and counted. `\u` escapes, surrogate pairs included, come out as UTF-8.
std::optional<LocalizationData> ReadLocalizationData(std::string_view text, std::string& error)
{
    nlohmann::json root;
    const JsonResult parsed = ParseJson(text, root);
    if (!parsed.ok) {
        error = parsed.error;
        return std::nullopt;
    }
    if (!root.is_object() || !root.contains("items") || !root["items"].is_array()) {
        error = "no \"items\" array";
        return std::nullopt;
    }
    LocalizationData data;
    for (const nlohmann::json& entry : root["items"]) {
        if (!entry.is_object()) {
            ++data.skippedEntries;
            continue;
        }
        auto key = entry.find("key");
        auto value = entry.find("value");
        if (key == entry.end() || value == entry.end() || !key->is_string() || !value->is_string()) {
            ++data.skippedEntries;
            continue;
        }
        data.items.push_back({key->get<std::string>(), value->get<std::string>()});
    }
    return data;
}
}

LocalizationManager::LocalizationManager(const TextResources& resources_) : resources(resources_) {}

void LocalizationManager::SetToLoadNewLanguage()
{
    localizedText.clear();
    filesAlreadyLoaded.clear();
}

void LocalizationManager::LoadLocalizedText(std::string_view fileName)
{
    const std::string name(fileName);
    const std::optional<std::string> text = resources.Load(name);
    if (!text) {
        LogError("Cannot find file! (" + name + ")");
        return;
    }
    // Malformed text is treated like a missing resource: it is not marked loaded, so a
    // fixed file loads on the next try.
    std::string error;
    std::optional<LocalizationData> data = ReadLocalizationData(*text, error);
    if (!data) {
        LogError("Cannot find file! (" + name + ": " + error + ")");
        return;
    }
    if (std::find(filesAlreadyLoaded.begin(), filesAlreadyLoaded.end(), name) != filesAlreadyLoaded.end()) return;
    filesAlreadyLoaded.push_back(name);

    // Keys are unique across a language's resources; a repeat is a fault in the tables.
    // The first text wins so a later resource cannot silently replace an earlier one.
    int repeated = 0;
    std::string firstRepeated;
    for (LocalizationItem& item : data->items) {
        if (!localizedText.try_emplace(std::move(item.key), std::move(item.value)).second) {   // moves nothing on a repeat
            if (repeated++ == 0) firstRepeated = item.key;
        }
    }
    if (repeated > 0 || data->skippedEntries > 0)
        LogWarning(name + ": " + std::to_string(repeated) + " repeated keys kept their first text" +
                   (repeated > 0 ? " (first \"" + firstRepeated + "\")" : std::string()) + ", " +
                   std::to_string(data->skippedEntries) + " malformed entries skipped");
    LogInfo("Data loaded, dictionary contains: " + std::to_string(localizedText.size()) + " entries");
    isReady = true;
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key) const
{
    auto it = localizedText.find(key);
    return it != localizedText.end() ? it->second : std::string(missingTextString);
}

bool LocalizationManager::HasKey(std::string_view key) const { return localizedText.find(key) != localizedText.end(); }
