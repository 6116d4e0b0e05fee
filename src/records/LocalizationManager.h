#pragma once
// The key-to-text table of the current language. Every shown text is looked up here by
// its localization key. One manager lives for the whole run and is passed by reference;
// the language choice refills it at each scene controller's start and language switch.

#include <map>
#include <string>
#include <string_view>
#include <vector>

class TextResources;

class LocalizationManager {
public:
    // What a key without text shows the player.
    static constexpr std::string_view missingTextString = "Localized text not found";

    // Reads text resources from `resources`, which must outlive the manager.
    explicit LocalizationManager(const TextResources& resources);

    // Empties the table and the list of loaded resources; GetIsReady() keeps its value.
    void SetToLoadNewLanguage();
    // Adds the entries of the named resource (JSON: {"items": [{"key", "value"}, ...]}) in
    // array order; a key already in the table keeps its first text. A missing or malformed
    // resource logs one line and changes nothing; a name loaded since the last clear is
    // skipped. Sets GetIsReady() after a load.
    void LoadLocalizedText(std::string_view fileName);
    // The text of `key`, or missingTextString when the table has none.
    std::string GetLocalizedValue(std::string_view key) const;
    // True once any resource has loaded; never cleared.
    bool GetIsReady() const { return isReady; }
    // True when the table has a text for `key`.
    bool HasKey(std::string_view key) const;
    std::size_t EntryCount() const { return localizedText.size(); }
    // Names of the resources loaded since the last clear, in load order.
    const std::vector<std::string>& FilesAlreadyLoaded() const { return filesAlreadyLoaded; }

private:
    const TextResources& resources;
    std::map<std::string, std::string, std::less<>> localizedText;
    std::vector<std::string> filesAlreadyLoaded;
    bool isReady = false;
};
