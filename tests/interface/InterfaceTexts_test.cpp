/*
 * Checks that the text keys looked up by the interface have a non-empty text in the languages the
 * game ships. One test gathers its keys by running the composers with a recording lookup, the
 * other starts from three fixed keys and adds the site names. Both then load a language's
 * resources into a new LocalizationManager and query it key by key.
 */
#include "camp/Location.h"
#include "interface/ConsoleMessages.h"
#include "interface/NotificationKinds.h"
#include "platform/TextResources.h"
#include "records/Language.h"
#include "records/LocalizationManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Every key the console and the notifications look up, found by composing each line with
// a lookup that writes the keys down.
std::set<std::string> KeysUsed()
{
    std::set<std::string> keys;
    // The composed lines are thrown away, so an empty text is enough to return. The key is copied
    // into the set because a string_view does not own its characters.
    const LocalizedLookup record = [&keys](std::string_view key) {
        keys.emplace(key);
        return std::string();
    };
    for (int i = 0; i < kConsoleMessageCount; ++i) ComposeConsoleMessage(static_cast<ConsoleMessage>(i), record, "A");
    for (int i = 0; i < kNotificationPostCount; ++i) ComposeNotification(static_cast<NotificationPost>(i), record, "A");
    for (bool electric : {true, false}) ComposeNoFuel(record, electric);
    for (int supplies : {0, 1}) ComposeSuppliesFound(record, supplies);
    ComposeCollectNumberOfWood(record, 3);
    for (const char* building : {"canwire", "woodwall", "spikedwall", "woodhouse", "watchTower", "solarpanel",
                                 "watertower", "wirefence", "electricfence", "motionsensor", "emergencySiren",
                                 "workshop", "garage", "lab", "commtower", "fuelGenerator"})
        ComposeBuildingCompleted(record, building);
    return keys;
}

} // namespace

TEST(InterfaceTexts, EveryConsoleAndNotificationKeyHasATextInEveryLanguage)
{
    const std::set<std::string> keys = KeysUsed();
    // Without this floor an empty set would let the loops below pass without checking anything.
    EXPECT_GT(keys.size(), 50u);
    FolderTextResources resources(AssetFolder() / "text");
    for (const char* code : {"en", "es", "pt", "cz", "jp", "fr", "german", "russian"}) {
        SCOPED_TRACE(code);
        // A new manager for each language keeps texts of the previous one from hiding a missing
        // key.
        LocalizationManager texts(resources);
        texts.LoadLocalizedText(std::string("localizedUI_") + code);
        texts.LoadLocalizedText(std::string("localizedPerks_") + code);
        for (const std::string& key : keys) {
            EXPECT_TRUE(texts.HasKey(key)) << key;
            EXPECT_FALSE(texts.GetLocalizedValue(key).empty()) << key;
        }
    }
}

TEST(InterfaceTexts, SiteNamesTheNewCampTheLossAndTheHelpLineHaveATextInEveryLanguage)
{
    std::set<std::string> keys = {"campSurvivor", "loseText", "hudHelpLine"};
    // Kinds with a null or empty name key are skipped. Eleven distinct names plus the three fixed
    // keys make the 14 expected below; two kinds sharing a key would lower the count.
    for (int kind = 1; kind <= 13; ++kind)
        if (const char* key = Location::NameKeyOf(kind); key && *key) keys.emplace(key);
    EXPECT_EQ(keys.size(), 14u) << "eleven site kinds have a name key";
    FolderTextResources resources(AssetFolder() / "text");
    for (int language = 0; language < kLanguageCount; ++language) {
        SCOPED_TRACE(std::string(LanguageCode(language)));
        LocalizationManager texts(resources);
        for (const std::string& name : LocalizationResourceNames(language)) texts.LoadLocalizedText(name);
        for (const std::string& key : keys) {
            EXPECT_TRUE(texts.HasKey(key)) << key;
            EXPECT_FALSE(texts.GetLocalizedValue(key).empty()) << key;
        }
    }
}
