#pragma once
// The language setting kept under "language" in the settings file.

#include "records/LanguageSettingStore.h"

#include <string>

class SaveFileStore;

class SettingsFileLanguageStore final : public LanguageSettingStore {
public:
    // `store` must outlive this object.
    explicit SettingsFileLanguageStore(SaveFileStore& store, std::string settingsFile = "settings.txt");
    // The int under "language"; nothing when the key is missing, not an int, or the file is
    // unreadable (the store logs why).
    std::optional<int> LoadLanguage() const override;
    // Writes "language", keeping the file's other keys (an unreadable file is left alone).
    void SaveLanguage(int language) override;

private:
    SaveFileStore& store;
    std::string settingsFile;
};
