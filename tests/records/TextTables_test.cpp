// The shipped text tables: every language must answer every key the records use, and the
// eight languages must stay in step as keys are added.

#include "records/BaseStat.h"
#include "records/ItemDatabase.h"
#include "records/Language.h"
#include "records/LocalizationManager.h"
#include "records/Perks.h"

#include "platform/Log.h"
#include "platform/TextResources.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace {
const FolderTextResources& ShippedTexts()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for managers that hold on to it.
    static const FolderTextResources texts(AssetFolder() / "text");
    return texts;
}

// The key -> text pairs of one shipped resource, read straight from its JSON; fails the
// test on a missing or malformed file, a repeated key or an empty text.
std::map<std::string, std::string> ReadTable(const std::string& name)
{
    std::map<std::string, std::string> table;
    const std::optional<std::string> text = ShippedTexts().Load(name);
    EXPECT_TRUE(text.has_value()) << name;
    // EXPECT_TRUE records a failure but does not return, so the function needs its own way out
    // before the text is used.
    if (!text) return table;
    nlohmann::json root;
    const JsonResult parsed = ParseJson(*text, root);
    EXPECT_TRUE(parsed.ok) << name << ": " << parsed.error;
    if (!parsed.ok || !root.contains("items")) return table;
    for (const nlohmann::json& item : root["items"]) {
        // value() returns the default for an absent field, so a missing key or text ends up as ""
        // and is caught by the checks for empty strings.
        const std::string key = item.value("key", "");
        const std::string value = item.value("value", "");
        EXPECT_FALSE(key.empty()) << name;
        EXPECT_FALSE(value.empty()) << name << " " << key;
        // emplace refuses a key that is already there, and its false result reveals the repeat.
        EXPECT_TRUE(table.emplace(key, value).second) << name << " repeats " << key;
    }
    return table;
}

std::set<std::string> Keys(const std::map<std::string, std::string>& table)
{
    std::set<std::string> keys;
    for (const auto& [key, value] : table) keys.insert(key);
    return keys;
}

const char* const kPrefixes[] = {"localizedUI_", "localizedItemName_", "localizedPerks_"};
}

TEST(TextTables, EveryLanguageHoldsTheSameKeysAsEnglish)
{
    for (const char* prefix : kPrefixes) {
        const std::set<std::string> english = Keys(ReadTable(std::string(prefix) + "en"));
        // Without this check, empty tables would match each other and the test would pass with no
        // texts at all.
        EXPECT_FALSE(english.empty()) << prefix;
        // Starts at 1 because index 0 is English, the reference. Comparing whole sets catches
        // extra keys as well as missing ones.
        for (int language = 1; language < kLanguageCount; ++language) {
            const std::string name = prefix + std::string(LanguageCode(language));
            SCOPED_TRACE(name);
            EXPECT_EQ(Keys(ReadTable(name)), english);
        }
    }
}

TEST(TextTables, NoKeyIsInTwoResourcesOfALanguage)
{
    for (int language = 0; language < kLanguageCount; ++language) {
        // The manager keeps the first text of a repeated key, so a key in two resources would
        // silently hide the later text. The map remembers which resource had the key first.
        std::map<std::string, std::string> owner;
        for (const std::string& name : LocalizationResourceNames(language))
            for (const std::string& key : Keys(ReadTable(name))) {
                // On a clash `it` points at the earlier entry, which lets the message name both
                // resources.
                auto [it, fresh] = owner.emplace(key, name);
                EXPECT_TRUE(fresh) << key << " is in " << it->second << " and " << name;
            }
    }
}

TEST(TextTables, EveryRecordKeyHasTextInItsResourceInEveryLanguage)
{
    std::vector<std::string> itemKeys;
    for (const ItemDefinition& row : AllItemDefinitions()) {
        itemKeys.emplace_back(row.name);
        itemKeys.emplace_back(row.desc);
    }
    std::vector<std::string> perkKeys;
    // The range runs past both ends of the known ids, and the family check drops the gaps between
    // them.
    for (int id = -1; id <= 120; ++id)
        if (GetPerkFamily(id) != PerkFamily::none) {
            perkKeys.push_back(PerkNameKey(id));
            perkKeys.push_back(PerkDescKey(id));
        }
    // Three families of 18 perks with a name and a description each give 3 * 18 * 2 = 108 keys.
    // The number has to change whenever a perk is added.
    ASSERT_EQ(perkKeys.size(), 108u);
    std::vector<std::string> uiKeys = {"level", "bingo", "noAttack"};
    for (BaseStat stat : kBaseStats) uiKeys.emplace_back(StatNameKey(stat));

    for (int language = 0; language < kLanguageCount; ++language) {
        const auto names = LocalizationResourceNames(language);
        // The order must match LocalizationResourceNames (UI, items, perks), because index r pairs
        // each key list with its resource.
        const std::vector<std::string>* keysOf[] = {&uiKeys, &itemKeys, &perkKeys};
        for (std::size_t r = 0; r < names.size(); ++r) {
            SCOPED_TRACE(names[r]);
            const std::set<std::string> keys = Keys(ReadTable(names[r]));
            for (const std::string& key : *keysOf[r]) EXPECT_TRUE(keys.count(key)) << key;
        }
    }
}

TEST(TextTables, EveryLanguageLoadsCleanlyThroughTheManager)
{
    for (int language = 0; language < kLanguageCount; ++language) {
        SCOPED_TRACE(LanguageCode(language));
        // A new manager for each language starts with no loaded names, so the count of 3 below
        // belongs to this language alone.
        LocalizationManager localization(ShippedTexts());
        ScopedLogCapture log;
        for (const std::string& name : LocalizationResourceNames(language)) localization.LoadLocalizedText(name);
        EXPECT_FALSE(log.Contains("Cannot find file!"));
        EXPECT_FALSE(log.Contains("repeated"));
        EXPECT_EQ(localization.FilesAlreadyLoaded().size(), 3u);
        // Lookup needs the key letter for letter, so its spelling cannot be changed here without
        // changing the tables.
        EXPECT_NE(localization.GetLocalizedValue("copmputerStabilizer"), LocalizationManager::missingTextString);
        EXPECT_NE(localization.GetLocalizedValue("perk18"), LocalizationManager::missingTextString);
    }
}

TEST(TextTables, TranslationsAreWrittenNotCopiedFromEnglish)
{
    for (int language = 1; language < kLanguageCount; ++language) {
        SCOPED_TRACE(LanguageCode(language));
        int same = 0;
        int total = 0;
        for (const char* prefix : kPrefixes) {
            const auto english = ReadTable(std::string(prefix) + "en");
            for (const auto& [key, value] : ReadTable(prefix + std::string(LanguageCode(language)))) {
                // Adds 1 when both texts are equal. The count test comes first because at() throws
                // on an absent key.
                same += english.count(key) && english.at(key) == value;
                ++total;
            }
        }
        // Names like "Uzi" or "Katana" are the same everywhere; whole sentences are not.
        EXPECT_LE(same * 20, total) << same << " of " << total << " texts equal the English ones";
    }
}
