#pragma once
// Where the chosen language index is kept between runs (the settings key "language").
// An interface so the language choice can be tested without disk.

#include <optional>

class LanguageSettingStore {
public:
    virtual ~LanguageSettingStore() = default;
    // The stored language index; nothing when none is stored or it is not a number.
    virtual std::optional<int> LoadLanguage() const = 0;
    // Stores the language index.
    virtual void SaveLanguage(int language) = 0;
};
