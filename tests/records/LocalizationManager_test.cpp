/*
 * Pins down how LocalizationManager fills one dictionary from JSON resources and answers lookups
 * from it. LoadLocalizedText is called once per resource name and its entries add up, while
 * SetToLoadNewLanguage empties the dictionary and the list of loaded names so that they can be
 * read again. A lookup without a match returns a fixed message. Loads are judged by the resulting
 * state and by captured log lines, mostly with JSON from memory and once with a real file.
 */
#include "records/LocalizationManager.h"

#include "MemoryTextResources.h"
#include "platform/Log.h"
#include "platform/TextResources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {
int CountLines(const ScopedLogCapture& log, std::string_view fragment)
{
    int n = 0;
    // Each comparison adds 0 or 1, so a line counts once even if it holds the fragment several
    // times.
    for (const std::string& line : log.lines) n += line.find(fragment) != std::string::npos;
    return n;
}
}

TEST(LocalizationManager, MergesResourcesAndAnswersMissingKeys)
{
    MemoryTextResources resources;
    resources.Add("localizedUI_en", {{"level", "Level"}, {"strength", "Strength"}});
    resources.Add("localizedItemName_en", {{"knife", "Knife"}});
    LocalizationManager localization(resources);
    EXPECT_FALSE(localization.GetIsReady());
    ScopedLogCapture log;
    localization.LoadLocalizedText("localizedUI_en");
    localization.LoadLocalizedText("localizedItemName_en");
    EXPECT_TRUE(localization.GetIsReady());
    EXPECT_EQ(localization.GetLocalizedValue("level"), "Level");
    EXPECT_EQ(localization.GetLocalizedValue("knife"), "Knife");
    EXPECT_EQ(localization.GetLocalizedValue("katana"), "Localized text not found");
    EXPECT_EQ(localization.GetLocalizedValue(""), "Localized text not found");
    // The logged number is the running total, not the size of one resource: the first load brings
    // 2 entries, the second adds 1 and reports 3.
    EXPECT_TRUE(log.Contains("Data loaded, dictionary contains: 2 entries"));
    EXPECT_TRUE(log.Contains("Data loaded, dictionary contains: 3 entries"));
    EXPECT_EQ(localization.FilesAlreadyLoaded(), (std::vector<std::string>{"localizedUI_en", "localizedItemName_en"}));
}

TEST(LocalizationManager, MissingResourceIsLoggedAndTheOthersStillLoad)
{
    MemoryTextResources resources;
    resources.Add("localizedPerks_en", {{"perk1", "Brawler"}});
    LocalizationManager localization(resources);
    ScopedLogCapture log;
    localization.LoadLocalizedText("localizedUI_en");
    // A failed load does not set the ready flag; the first successful one does.
    EXPECT_FALSE(localization.GetIsReady());
    EXPECT_EQ(CountLines(log, "Cannot find file!"), 1);
    localization.LoadLocalizedText("localizedPerks_en");
    EXPECT_TRUE(localization.GetIsReady());
    EXPECT_EQ(localization.GetLocalizedValue("perk1"), "Brawler");
    EXPECT_EQ(localization.FilesAlreadyLoaded(), (std::vector<std::string>{"localizedPerks_en"}));
}

TEST(LocalizationManager, MalformedResourceCountsAsMissing)
{
    // The cases fall into text that does not parse, JSON of the wrong shape (an array, no "items",
    // "items" as an object) and a string that is not valid Unicode. That last kind rejects the
    // whole resource, while an entry with a wrong type is merely skipped.
    const char* broken[] = {
        "{\"items\": [{\"key\": \"a\", \"value\": \"A\"}",   // cut off
        "",
        "not json at all",
        "[1, 2, 3]",
        "{\"entries\": []}",
        "{\"items\": {\"key\": \"a\", \"value\": \"A\"}}",
        "{\"items\": [{\"key\": \"a\", \"value\": \"\\ud83d\"}]}",   // lone surrogate
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        MemoryTextResources resources;
        // Written directly, since Add would wrap the text in the valid format.
        resources.texts["localizedUI_en"] = text;
        LocalizationManager localization(resources);
        ScopedLogCapture log;
        localization.LoadLocalizedText("localizedUI_en");
        EXPECT_EQ(CountLines(log, "Cannot find file!"), 1);
        // One line in total means that the failure is reported once and no "Data loaded" line
        // follows it.
        EXPECT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(localization.EntryCount(), 0u);
        EXPECT_FALSE(localization.GetIsReady());
        EXPECT_TRUE(localization.FilesAlreadyLoaded().empty());
        // Once fixed, the same name loads: a bad file was never marked loaded.
        resources.Add("localizedUI_en", {{"a", "A"}});
        localization.LoadLocalizedText("localizedUI_en");
        EXPECT_EQ(localization.GetLocalizedValue("a"), "A");
    }
}

TEST(LocalizationManager, SkipsMalformedEntriesAndKeepsTheRest)
{
    MemoryTextResources resources;
    // Two of the five entries survive, "a" and "c". The numeric key, the bare string and the entry
    // without a value make up the 3 skipped ones.
    resources.texts["localizedUI_en"] =
        R"({"items": [{"key": "a", "value": "A"}, {"key": 1, "value": "x"}, "loose", {"key": "b"},)"
        R"( {"key": "c", "value": "C", "note": "extra fields are fine"}]})";
    LocalizationManager localization(resources);
    ScopedLogCapture log;
    localization.LoadLocalizedText("localizedUI_en");
    EXPECT_EQ(localization.EntryCount(), 2u);
    EXPECT_EQ(localization.GetLocalizedValue("c"), "C");
    EXPECT_TRUE(log.Contains("3 malformed entries skipped"));
}

TEST(LocalizationManager, RepeatedKeyKeepsItsFirstText)
{
    MemoryTextResources resources;
    // Covers a repeat inside one resource ("Lvl") and one across resources ("Perk level"). Both
    // lose to "Level", so load order decides which text is shown.
    resources.Add("localizedUI_en", {{"level", "Level"}, {"level", "Lvl"}});
    resources.Add("localizedPerks_en", {{"level", "Perk level"}, {"perk1", "Brawler"}});
    LocalizationManager localization(resources);
    ScopedLogCapture log;
    localization.LoadLocalizedText("localizedUI_en");
    localization.LoadLocalizedText("localizedPerks_en");
    EXPECT_EQ(localization.GetLocalizedValue("level"), "Level");
    EXPECT_EQ(localization.GetLocalizedValue("perk1"), "Brawler");
    EXPECT_EQ(localization.EntryCount(), 2u);
    // Each load logs its own repeats, so two loads with one repeat each give two lines.
    EXPECT_EQ(CountLines(log, "repeated keys kept their first text (first \"level\")"), 2);
}

TEST(LocalizationManager, LoadingTheSameNameTwiceDoesNothingUntilCleared)
{
    MemoryTextResources resources;
    resources.Add("localizedUI_en", {{"level", "Level"}});
    LocalizationManager localization(resources);
    localization.LoadLocalizedText("localizedUI_en");
    // The text changes under a name already loaded, so still getting "Level" proves that the
    // second call read nothing.
    resources.Add("localizedUI_en", {{"level", "Changed"}, {"extra", "Extra"}});
    ScopedLogCapture log;
    localization.LoadLocalizedText("localizedUI_en");
    EXPECT_EQ(localization.GetLocalizedValue("level"), "Level");
    EXPECT_EQ(localization.EntryCount(), 1u);
    EXPECT_FALSE(log.Contains("Data loaded"));

    localization.SetToLoadNewLanguage();
    EXPECT_EQ(localization.EntryCount(), 0u);
    EXPECT_TRUE(localization.FilesAlreadyLoaded().empty());
    // True here means that some load once succeeded, not that texts are present: the dictionary is
    // empty at this point.
    EXPECT_TRUE(localization.GetIsReady());   // never cleared
    EXPECT_EQ(localization.GetLocalizedValue("level"), "Localized text not found");
    localization.LoadLocalizedText("localizedUI_en");
    EXPECT_EQ(localization.GetLocalizedValue("level"), "Changed");
}

TEST(LocalizationManager, ReadsEscapesAndUtf8)
{
    MemoryTextResources resources;
    // Raw string literals keep the backslashes, so the JSON reader has to decode the escapes and
    // not the C++ compiler.
    resources.texts["localizedUI_cz"] =
        R"({"items": [{"key": "e", "value": "\u00e9t\u00e9"}, {"key": "smile", "value": "\ud83d\ude00"},)"
        R"( {"key": "jp", "value": "レベル"}, {"key": "quote", "value": "say \"hi\"\n"}]})";
    LocalizationManager localization(resources);
    localization.LoadLocalizedText("localizedUI_cz");
    EXPECT_EQ(localization.GetLocalizedValue("e"), "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(localization.GetLocalizedValue("smile"), "\xF0\x9F\x98\x80");
    EXPECT_EQ(localization.GetLocalizedValue("jp"), "レベル");
    EXPECT_EQ(localization.GetLocalizedValue("quote"), "say \"hi\"\n");
}

TEST(LocalizationManager, ReadsAFileWithAByteOrderMark)
{
    // The process id keeps test runs at the same time from sharing a folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hexodus-bom-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        // The inner scope closes the stream, so the bytes are in the file before it is read.
        std::ofstream out(folder / "localizedUI_fr.json", std::ios::binary);
        // The three leading bytes are the UTF-8 byte order mark, which must not reach the
        // dictionary or spoil the parse. The brace ends the last hex escape because it is not a
        // hex digit.
        out << "\xEF\xBB\xBF{\"items\": [{\"key\": \"level\", \"value\": \"Niveau\"}]}";
    }
    FolderTextResources resources(folder);
    LocalizationManager localization(resources);
    localization.LoadLocalizedText("localizedUI_fr");
    EXPECT_EQ(localization.GetLocalizedValue("level"), "Niveau");
    // EXPECT_EQ does not leave the test on a mismatch, so the folder is removed then too.
    std::filesystem::remove_all(folder);
}
