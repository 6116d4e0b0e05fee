#pragma once
// The language part of a scene controller (menu and gameplay each hold one): which
// language is current, loading its texts into the shared LocalizationManager, the language
// buttons, and the registered texts that follow a switch.
//
//   at the controller's creation:  FirstLanguageCheck(), then StartLocatization()
//   each text widget of the scene: AddTranslateObject(key), then read its `text`
//   a language button:             PressLanguage(index)   (the click sound is the caller's)

#include "records/TranslateObject.h"

#include <cstddef>
#include <string>
#include <vector>

class LanguageSettingStore;
class LocalizationManager;

class LanguageChoice {
public:
    // `systemLocale` is the device's locale string ("de_DE.UTF-8", "pt-BR" ...), used only
    // while no language is stored. Both references must outlive this object.
    LanguageChoice(LocalizationManager& localization, LanguageSettingStore& settings, std::string systemLocale);

    // `language` from the stored setting; when none is stored, from the system locale, and
    // stored back so the system language counts only until the first start.
    void FirstLanguageCheck();
    // Clears the table and loads the three resources of `language` (English for an index
    // outside 0-7) in the order UI, item names, perks.
    void CheckLanguage();
    // Loads the current language's texts; true when the table is ready. Loading is
    // synchronous, so the texts are there before any widget registers.
    bool StartLocatization();
    // A language button: stores `languageValue`, reloads the texts, then refreshes every
    // registered text in registration order.
    void PressLanguage(int languageValue);

    // Registers a text with its key and fills its text at once; returns its index in
    // objectsTextToTranslate, which stays valid for the life of this object.
    std::size_t AddTranslateObject(std::string valueTranslation);
    // The shown text of a registered object; "" for an index never returned.
    const std::string& TranslatedText(std::size_t index) const;

    int language = 0;   // current language index, 0-7
    // The scene's registered texts in registration order; never cleared within a scene.
    std::vector<TranslateObject> objectsTextToTranslate;

private:
    LocalizationManager& localization;
    LanguageSettingStore& settings;
    std::string systemLocale;
};
