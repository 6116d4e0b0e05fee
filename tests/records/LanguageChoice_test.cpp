/*
 * Checks how a language is chosen and applied, from a locale string through a stored setting to
 * the texts shown. The tests wire a LanguageChoice to a LocalizationManager over in-memory
 * resources and an in-memory setting, so that what was asked for and saved can be inspected
 * afterwards. They call FirstLanguageCheck first, then StartLocatization or CheckLanguage before
 * reading texts, and PressLanguage to switch later. Generated texts carry their language code, so
 * a value such as "perk1@jp" shows which table answered.
 */
#include "records/LanguageChoice.h"

#include "MemoryTextResources.h"
#include "records/Language.h"
#include "records/LanguageSettingStore.h"
#include "records/LocalizationManager.h"

#include <gtest/gtest.h>

#include <map>

namespace {
// An empty `stored` plays the first start, and `saves` counts the writes, so a test can tell a
// setting left alone from one rewritten with the same value.
class MemoryLanguageSetting final : public LanguageSettingStore {
public:
    std::optional<int> LoadLanguage() const override { return stored; }
    void SaveLanguage(int language) override
    {
        stored = language;
        ++saves;
    }
    std::optional<int> stored;
    int saves = 0;
};

// Every language's three resources with one text per key: "<key>@<code>".
MemoryTextResources AllLanguages(const std::vector<std::string>& keys)
{
    MemoryTextResources resources;
    for (int language = 0; language < kLanguageCount; ++language) {
        const std::string code(LanguageCode(language));
        std::vector<std::pair<std::string, std::string>> entries;
        // Add puts keys and texts into the JSON without escaping, so the keys passed in must hold
        // no quotes or backslashes.
        for (const std::string& key : keys) entries.emplace_back(key, key + "@" + code);
        const auto names = LocalizationResourceNames(language);
        resources.Add(names[0], entries);
        // The caller's keys go only into the first resource. The other two hold one fixed key
        // each, so finding "knife" or "perk1" proves that the second or third resource was loaded.
        resources.Add(names[1], {{"knife", "knife@" + code}});
        resources.Add(names[2], {{"perk1", "perk1@" + code}});
    }
    return resources;
}
}

TEST(SystemLocale, MapsItsLanguagePartToALanguageIndex)
{
    // The part before "_", "-" or "." decides, so "DE-at" gives 6 just as "de_DE.UTF-8" does. It
    // must match as a whole: "german" and "d" give 0. Czech is recognised by "cs", not by the
    // resource code "cz". Whatever is not recognised becomes 0, English.
    const std::pair<const char*, int> cases[] = {
        {"de_DE.UTF-8", 6}, {"de", 6},       {"DE-at", 6},        {"es_MX.UTF-8", 1}, {"pt_BR", 2},
        {"pt-PT", 2},       {"cs_CZ.UTF-8", 3}, {"cs", 3},        {"ja_JP.eucJP", 4}, {"fr_CA@euro", 5},
        {"ru_RU.KOI8-R", 7}, {"zh_CN.UTF-8", 0}, {"zh", 0},        {"zh_TW", 0},       {"en_US.UTF-8", 0},
        {"en_GB", 0},       {"C", 0},        {"C.UTF-8", 0},      {"POSIX", 0},       {"", 0},
        {"german", 0},      {"cz_CZ", 0},    {"d", 0},
    };
    for (auto [locale, language] : cases) {
        SCOPED_TRACE(locale);
        EXPECT_EQ(LanguageFromSystemLocale(locale), language);
    }
}

TEST(SystemLocale, ComesFromLcAllThenLcMessagesThenLang)
{
    struct Case { std::map<std::string, std::string> env; const char* expected; };
    // An empty LC_ALL counts as unset, so the second case moves on to "de_DE".
    const Case cases[] = {
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "ru_RU"}}, "fr_FR.UTF-8"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "de_DE"}, {"LANG", "ru_RU"}}, "de_DE"},
        {{{"LANG", "ru_RU"}}, "ru_RU"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Behaves like getenv, with nullptr for an unset name. The pointer it returns aims into
        // c.env, which outlives the call.
        auto getEnv = [&c](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(SystemLocaleFromEnvironment(getEnv), c.expected);
    }
    EXPECT_EQ(SystemLocaleFromEnvironment(nullptr), "");
}

TEST(LanguageCodes, NameTheThreeResourcesAndFallBackToEnglish)
{
    // The position in this array is the language index that gets stored, so reordering the codes
    // would change the meaning of saved settings.
    const char* codes[] = {"en", "es", "pt", "cz", "jp", "fr", "german", "russian"};
    for (int language = 0; language < kLanguageCount; ++language) EXPECT_EQ(LanguageCode(language), codes[language]);
    // The eight codes end at index 7, so 8 and -1 test the first value beyond each end.
    EXPECT_EQ(LanguageCode(8), "en");
    EXPECT_EQ(LanguageCode(-1), "en");
    EXPECT_EQ(LocalizationResourceNames(6),
              (std::array<std::string, 3>{"localizedUI_german", "localizedItemName_german", "localizedPerks_german"}));
}

TEST(LanguageChoice, FirstStartTakesTheSystemLanguageAndStoresIt)
{
    const std::pair<const char*, int> cases[] = {{"de_DE.UTF-8", 6}, {"cs_CZ.UTF-8", 3}, {"zh_CN.UTF-8", 0}, {"en_US", 0}};
    for (auto [locale, language] : cases) {
        SCOPED_TRACE(locale);
        MemoryTextResources resources = AllLanguages({"level"});
        LocalizationManager localization(resources);
        MemoryLanguageSetting setting;
        LanguageChoice choice(localization, setting, locale);
        choice.FirstLanguageCheck();
        EXPECT_EQ(choice.language, language);
        EXPECT_EQ(setting.stored, language);
        EXPECT_TRUE(choice.StartLocatization());
        const auto names = LocalizationResourceNames(language);
        // The comparison is exact: three names, in order, each asked for once. An extra or
        // repeated load would fail here.
        EXPECT_EQ(resources.asked, std::vector<std::string>(names.begin(), names.end()));
        EXPECT_EQ(localization.GetLocalizedValue("level"), "level@" + std::string(LanguageCode(language)));
    }
}

TEST(LanguageChoice, StoredLanguageWinsOverTheSystem)
{
    MemoryTextResources resources = AllLanguages({"level"});
    LocalizationManager localization(resources);
    MemoryLanguageSetting setting;
    // Index 4 is "jp" while the locale below would give 6, so the result shows which source was
    // used.
    setting.stored = 4;
    LanguageChoice choice(localization, setting, "de_DE.UTF-8");
    choice.FirstLanguageCheck();
    EXPECT_EQ(choice.language, 4);
    EXPECT_EQ(setting.saves, 0);
    choice.StartLocatization();
    EXPECT_EQ(localization.GetLocalizedValue("perk1"), "perk1@jp");
}

TEST(LanguageChoice, UnknownStoredIndexLoadsEnglish)
{
    MemoryTextResources resources = AllLanguages({"level"});
    LocalizationManager localization(resources);
    MemoryLanguageSetting setting;
    // An index outside the eight is kept in `language` as it is; only the resources loaded fall
    // back to English. The French locale plays no part, because a stored value exists.
    setting.stored = 9;
    LanguageChoice choice(localization, setting, "fr_FR");
    choice.FirstLanguageCheck();
    choice.CheckLanguage();
    EXPECT_EQ(choice.language, 9);
    EXPECT_EQ(resources.asked, (std::vector<std::string>{"localizedUI_en", "localizedItemName_en", "localizedPerks_en"}));
    EXPECT_EQ(localization.GetLocalizedValue("knife"), "knife@en");
}

TEST(LanguageChoice, PressLanguageStoresItAndRetranslatesEveryRegisteredText)
{
    MemoryTextResources resources = AllLanguages({"level", "strength"});
    // Add replaces the whole resource of that name, and it has to run before French is loaded.
    resources.Add("localizedUI_fr", {{"level", "Niveau"}});   // French lacks "strength"
    LocalizationManager localization(resources);
    MemoryLanguageSetting setting;
    LanguageChoice choice(localization, setting, "en_US");
    choice.FirstLanguageCheck();
    choice.StartLocatization();
    // The returned number is the handle for TranslatedText and also the position in
    // objectsTextToTranslate.
    const std::size_t level = choice.AddTranslateObject("level");
    const std::size_t strength = choice.AddTranslateObject("strength");
    const std::size_t knife = choice.AddTranslateObject("knife");
    EXPECT_EQ(choice.TranslatedText(level), "level@en");
    EXPECT_EQ(choice.TranslatedText(strength), "strength@en");

    choice.PressLanguage(5);
    EXPECT_EQ(choice.language, 5);
    EXPECT_EQ(setting.stored, 5);
    EXPECT_EQ(choice.TranslatedText(level), "Niveau");
    // A text without a translation shows the fixed message instead of keeping its former English
    // wording.
    EXPECT_EQ(choice.TranslatedText(strength), "Localized text not found");
    EXPECT_EQ(choice.TranslatedText(knife), "knife@fr");
    EXPECT_EQ(localization.GetLocalizedValue("level"), "Niveau");

    choice.PressLanguage(7);
    // The key is held apart from the shown text, so a miss in French does not stop the next
    // language from finding it.
    EXPECT_EQ(choice.objectsTextToTranslate[strength].text, "strength@russian");
    EXPECT_EQ(choice.objectsTextToTranslate[strength].valueTranslation, "strength");
    EXPECT_EQ(choice.TranslatedText(99), "");
}

TEST(TranslateObject, RefreshValueReadsItsKeyInTheCurrentLanguage)
{
    MemoryTextResources resources;
    resources.Add("localizedUI_en", {{"level", "Level"}});
    LocalizationManager localization(resources);
    TranslateObject text{"level", ""};
    text.RefreshValue(localization);
    // With nothing loaded each lookup misses, so a refresh made too early has to be repeated after
    // the load.
    EXPECT_EQ(text.text, "Localized text not found");
    localization.LoadLocalizedText("localizedUI_en");
    text.RefreshValue(localization);
    EXPECT_EQ(text.text, "Level");
}
