/*
 * Runs the language choice against a real settings file to show what survives from one start to
 * the next. The fixture gives each test its own folder and clears it before and after. The
 * language is a number under "language" in settings.txt, beside other settings that a save must
 * leave alone.
 */
#include "records/SettingsFileLanguageStore.h"

#include "MemoryTextResources.h"
#include "platform/KeyedSaveFile.h"
#include "records/LanguageChoice.h"
#include "records/LocalizationManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {
class SettingsFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name keep parallel runs and tests apart.
        folder = std::filesystem::temp_directory_path() /
                 ("hexodus-language-test-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};
}

TEST_F(SettingsFolder, FirstStartStoresTheSystemLanguageForTheNextStart)
{
    MemoryTextResources resources;
    LocalizationManager localization(resources);
    {
        // The inner scope ends the first start, so the second one works with new objects on the
        // same folder.
        SaveFileStore store(folder);
        SettingsFileLanguageStore setting(store);
        LanguageChoice first(localization, setting, "ru_RU.UTF-8");
        first.FirstLanguageCheck();
        EXPECT_EQ(first.language, 7);
        EXPECT_EQ(store.Load<int>("language", "settings.txt"), 7);
    }
    SaveFileStore store(folder);
    SettingsFileLanguageStore setting(store);
    LanguageChoice next(localization, setting, "ja_JP.UTF-8");   // the device changed its mind
    next.FirstLanguageCheck();
    EXPECT_EQ(next.language, 7);
    next.PressLanguage(2);
    EXPECT_EQ(store.Load<int>("language", "settings.txt"), 2);
}

TEST_F(SettingsFolder, KeepsTheOtherSettingsAndReplacesANonNumberLanguage)
{
    SaveFileStore store(folder);
    ASSERT_TRUE(store.Save("musicVolume", 0.5f, "settings.txt"));
    ASSERT_TRUE(store.Save("language", std::string("german"), "settings.txt"));
    SettingsFileLanguageStore setting(store);
    // Text where a number belongs reads as no stored language, not as an error.
    EXPECT_FALSE(setting.LoadLanguage().has_value());
    setting.SaveLanguage(6);
    EXPECT_EQ(setting.LoadLanguage(), 6);
    EXPECT_EQ(store.Load<float>("musicVolume", "settings.txt"), 0.5f);
}
