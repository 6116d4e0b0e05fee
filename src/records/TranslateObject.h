#pragma once
// One interface text bound to a localization key. The language choice fills `text` when
// the object is registered and again after every language switch; the interface only
// reads `text` when it draws.

#include <string>

class LocalizationManager;

struct TranslateObject {
    std::string valueTranslation;   // the localization key, set where the text is defined
    std::string text;               // the shown text in the current language

    // Sets `text` from `valueTranslation` in the current language.
    void RefreshValue(const LocalizationManager& localization);
};
