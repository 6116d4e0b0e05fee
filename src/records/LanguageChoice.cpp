/*
 * Keeps the language index, the shared text table and the registered texts in step. The index
 * comes from the stored setting or, failing that, from the system locale; a load then clears the
 * table and refills it, and registered texts copy their strings out of it. A text registered
 * before the first load therefore has to wait for a language button to be refreshed.
 */
#include "records/LanguageChoice.h"

#include "records/Language.h"
#include "records/LanguageSettingStore.h"
#include "records/LocalizationManager.h"

#include <optional>

LanguageChoice::LanguageChoice(LocalizationManager& localization_, LanguageSettingStore& settings_,
                               std::string systemLocale_)
    : localization(localization_), settings(settings_), systemLocale(std::move(systemLocale_))
{
}

void LanguageChoice::FirstLanguageCheck()
{
    if (std::optional<int> stored = settings.LoadLanguage()) {
        language = *stored;
        return;
    }
    language = LanguageFromSystemLocale(systemLocale);
    settings.SaveLanguage(language);
}

void LanguageChoice::CheckLanguage()
{
    // A load never replaces a key already in the table, so without this clear the old language's
    // texts would stay.
    localization.SetToLoadNewLanguage();
    for (const std::string& name : LocalizationResourceNames(language)) localization.LoadLocalizedText(name);
}

bool LanguageChoice::StartLocatization()
{
    CheckLanguage();
    return localization.GetIsReady();
}

void LanguageChoice::PressLanguage(int languageValue)
{
    language = languageValue;
    settings.SaveLanguage(language);
    CheckLanguage();
    for (TranslateObject& object : objectsTextToTranslate) object.RefreshValue(localization);
}

std::size_t LanguageChoice::AddTranslateObject(std::string valueTranslation)
{
    TranslateObject& object = objectsTextToTranslate.emplace_back();
    object.valueTranslation = std::move(valueTranslation);
    object.RefreshValue(localization);
    return objectsTextToTranslate.size() - 1;
}

const std::string& LanguageChoice::TranslatedText(std::size_t index) const
{
    static const std::string kNone;
    // The reference points into the vector, so a later AddTranslateObject can invalidate it; the
    // empty fallback is static so that it outlives the call.
    return index < objectsTextToTranslate.size() ? objectsTextToTranslate[index].text : kNone;
}
