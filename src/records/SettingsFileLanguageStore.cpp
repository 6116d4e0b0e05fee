/*
 * Reads and writes the language index as one keyed integer, using the same key and file name both
 * ways so a saved choice is found again.
 */
#include "records/SettingsFileLanguageStore.h"

#include "platform/KeyedSaveFile.h"

namespace {
constexpr const char* kLanguageKey = "language";
}

SettingsFileLanguageStore::SettingsFileLanguageStore(SaveFileStore& store_, std::string settingsFile_)
    : store(store_), settingsFile(std::move(settingsFile_))
{
}

std::optional<int> SettingsFileLanguageStore::LoadLanguage() const { return store.Load<int>(kLanguageKey, settingsFile); }

void SettingsFileLanguageStore::SaveLanguage(int language) { store.Save(kLanguageKey, language, settingsFile); }
