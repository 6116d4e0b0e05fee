// The gameplay scene's start-up: the slot the menu chose, the settings seeded, the options
// and schematics of the slot, the stored language, the intro fade and the tutorial chain.

#include "SaveFixture.h"

#include "records/LanguageChoice.h"
#include "records/SettingsFileLanguageStore.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// These tests drive the manager through the steps that begin a gameplay scene and compare its
// fields, its panels and the files on disk with what each step should leave. Most write a settings
// file, and sometimes a slot file, before RunCreationStep, because that step reads them and writes
// missing values back. The intro and tutorial tests skip the files, set the manager's fields by
// hand and let time pass with Step. The last test goes on from the creation step to StartScene and
// then to a full save.
struct StartUp : SaveWorld {
    StartUp() : SaveWorld(FreshSaveFolder()) { manager.languageChoice = &choice; }
    // ASSERT_EQ needs a function that returns void, and a failure leaves only this helper: the
    // calling test carries on.
    void WriteSettings(const SaveFileData& settings) { ASSERT_EQ(store.Write("settings.txt", settings), SaveFileStatus::ok); }
    // Returns a value, so it can only use EXPECT: after a failed read the caller still gets
    // whatever data holds.
    SaveFileData Settings()
    {
        SaveFileData data;
        EXPECT_EQ(store.Read("settings.txt", data), SaveFileStatus::ok);
        return data;
    }

    // Must stay above choice, which is built from it: members are initialised in the order they
    // are declared.
    SettingsFileLanguageStore languageStore{store};
    LanguageChoice choice{texts, languageStore, "en_GB.UTF-8"};
};

}  // namespace

TEST(StartUpSlot, OnlyTheThreeChoicesNameASlot)
{
    // An empty choice leaves the key out of the settings altogether, and an empty slot name means
    // that no slot may be picked.
    struct Case { const char* what; std::optional<SaveValue> choice; const char* slot; };
    const Case cases[] = {
        {"0", SaveValue{0}, "saveslot1.txt"},  {"1", SaveValue{1}, "saveslot2.txt"}, {"2", SaveValue{2}, "saveslot3.txt"},
        {"3", SaveValue{3}, ""},               {"-1", SaveValue{-1}, ""},            {"missing", std::nullopt, ""},
        {"a string", SaveValue{std::string("1")}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case, so a slot file written for one choice cannot satisfy the
        // checks of the next.
        StartUp s;
        SaveFileData settings;
        if (c.choice) settings.Set("saveSlotSelected", *c.choice);
        s.WriteSettings(settings);
        s.manager.RunCreationStep();
        EXPECT_EQ(s.manager.savegameFile, c.slot);
        EXPECT_FALSE(s.manager.isLoadGame);
        // A new game marks its slot with turn 1; without a slot nothing but the settings is written.
        for (const char* name : {"saveslot1.txt", "saveslot2.txt", "saveslot3.txt"})
            EXPECT_EQ(s.store.FileExists(name), std::string_view(name) == c.slot) << name;
        // Reads the first character of the name, which is the terminating zero for "", so the
        // cases without a slot skip the turn check.
        if (*c.slot) {
            EXPECT_EQ(s.store.Load<int>("turnCounter", c.slot), 1);
        }
    }
}

TEST(StartUpSettings, MissingKeysAreSeededInOneGoAndPresentOnesRead)
{
    StartUp s;
    SaveFileData settings;
    settings.Set("saveSlotSelected", 0);
    settings.Set("autoSave", 4);
    // Converting the 1 would give true, so the false expected below shows that the default
    // replaced it.
    settings.Set("showGrids", 1);   // the wrong type counts as missing
    settings.Set("language", 5);
    s.WriteSettings(settings);
    s.manager.RunCreationStep();

    const SaveFileData after = s.Settings();
    EXPECT_EQ(after.Get<bool>("showGrids"), false);
    EXPECT_EQ(after.Get<bool>("hasTutorialTooltips"), true);
    EXPECT_EQ(after.Get<bool>("mouseMainActions"), true);
    EXPECT_EQ(after.Get<bool>("hasAutoStoreResources"), true);
    EXPECT_EQ(after.Get<bool>("confirmToScrap"), false);
    EXPECT_EQ(after.Get<float>("grayScale"), 0.0f);
    // Differs from the default of 2 that the damaged-file test expects, so a reseeded key would be
    // noticed.
    EXPECT_EQ(after.Get<int>("autoSave"), 4);
    EXPECT_EQ(after.Get<bool>("isFullScreen"), true);
    EXPECT_EQ(after.Get<bool>("isVSync"), true);
    EXPECT_EQ(after.Get<int>("currentResolution"), 9);
    EXPECT_EQ(after.Get<float>("uiScale"), 1.0f);
    EXPECT_EQ(after.Get<float>("soundFxVolume"), 1.0f);
    EXPECT_EQ(after.Get<float>("ambientFxVolume"), 1.0f);
    EXPECT_EQ(after.Get<float>("musicFxVolume"), 0.75f);
    // Four keys were written above and showGrids is replaced in place, so the seeding adds 12: 4 +
    // 12 = 16. A stray extra key would break the count.
    EXPECT_EQ(after.Size(), 16u) << "the slot choice, the language and the 14 interface keys";
    // The file was seeded with 0.75, so this also shows that the seeded value is not copied into
    // the running field.
    EXPECT_FLOAT_EQ(s.manager.musicFxVolume, 0.6f) << "the running music volume keeps its start value";
    EXPECT_EQ(s.manager.autoSave, 4);
    EXPECT_TRUE(s.manager.hasAutoStoreResources);

    // The stored language is the scene's.
    EXPECT_EQ(s.manager.language, 5);
    EXPECT_EQ(s.manager.Localized("saveAndExit"), "Sauvegarder et quitter");
}

TEST(StartUpSettings, ADamagedSettingsFileIsWrittenAgainWithTheDefaults)
{
    StartUp s;
    // An output stream does not create missing folders, so without this the damaged file would
    // never be written.
    std::filesystem::create_directories(s.store.Folder());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // creation step reads it.
    std::ofstream(s.store.Folder() / "settings.txt") << "hexodus-keyed-save 1\n[ broken";
    s.manager.RunCreationStep();
    // The slot choice lives in the settings, so losing them leaves no slot chosen.
    EXPECT_TRUE(s.manager.savegameFile.empty());
    const SaveFileData after = s.Settings();
    EXPECT_EQ(after.Get<int>("autoSave"), 2);
    EXPECT_EQ(after.Get<int>("language"), 0) << "the device's English";
}

TEST(StartUpSlot, OptionsSchematicsAndTutorialFlagsComeFromTheSlot)
{
    StartUp s;
    SaveFileData settings;
    // Choices count from 0 and files from 1, so 1 selects saveslot2.txt, the file written below.
    settings.Set("saveSlotSelected", 1);
    settings.Set("isLoadGame", true);
    s.WriteSettings(settings);
    SaveFileData slot;
    slot.Set("gameDifficulty", 2);
    slot.Set("mapSize", 0);
    slot.Set("vipMode", true);
    slot.Set("mutations", false);
    slot.Set("radiationAreas", std::string("2"));   // the wrong type: keeps its value
    // The empty field and the x are dropped, while order and the repeated 20 are kept, giving 20,
    // 21, 20.
    slot.Set("itemID_schematicsFound", std::string("20;;x;21;20"));
    slot.Set("HasShowLocationTut", true);
    ASSERT_EQ(s.store.Write("saveslot2.txt", slot), SaveFileStatus::ok);

    s.manager.RunCreationStep();
    EXPECT_TRUE(s.manager.isLoadGame);
    EXPECT_EQ(s.manager.gameDifficulty, 2);
    EXPECT_EQ(s.manager.mapSize, 0);
    EXPECT_TRUE(s.manager.vipMode);
    EXPECT_FALSE(s.manager.mutations);
    EXPECT_EQ(s.manager.radiationAreas, 1);
    // The slot has no key for this or for supplyCrate, so both keep the values the manager started
    // with.
    EXPECT_EQ(s.manager.enemySpawnRate, 1);
    EXPECT_TRUE(s.manager.supplyCrate);
    EXPECT_EQ(s.manager.itemID_schematicsFound, (std::vector<int>{20, 21, 20}));
    EXPECT_TRUE(s.manager.HasShowLocationTut);
    EXPECT_FALSE(s.manager.HasShowBuildCampTut);
    EXPECT_FALSE(s.store.KeyExists("turnCounter", "saveslot2.txt")) << "a loaded game does not mark a new turn";
}

TEST(StartUpIntro, FadesInWithItsSoundsThenOpensTheIntroTutorialOfANewGame)
{
    struct Case { bool loaded; bool tooltips; bool opensIntro; };
    for (const Case c : {Case{false, true, true}, Case{false, false, false}, Case{true, true, false}}) {
        SCOPED_TRACE(testing::Message() << "loaded " << c.loaded << " tooltips " << c.tooltips);
        StartUp s;
        std::vector<std::pair<GameSound, std::int64_t>> sounds;
        // Stores the game time with each sound, so the test can check when it played as well as
        // which one it was.
        s.manager.playGameSound = [&](GameSound sound, int) { sounds.emplace_back(sound, s.clock.GameMicros()); };
        s.manager.isLoadGame = c.loaded;
        s.manager.hasTutorialTooltips = c.tooltips;
        s.manager.InitiateGame();
        ASSERT_EQ(sounds.size(), 1u) << "the first step runs at once";
        EXPECT_EQ(sounds[0].first, GameSound::introSound);
        EXPECT_TRUE(s.manager.BlackFader.shown);
        EXPECT_FLOAT_EQ(s.manager.BlackFader.transform.color.a, 1.0f);

        s.Step(50);
        ASSERT_EQ(sounds.size(), 2u);
        EXPECT_EQ(sounds[1], std::make_pair(GameSound::ambientWastelandSound, std::int64_t{500'000}));
        s.Step(150);
        // Fits a straight fade over the 300 steps of this test: after 50 + 150 steps, 1 - 200/300
        // = 1/3. The tolerance of 0.01 is worth about three steps.
        EXPECT_NEAR(s.manager.BlackFader.transform.color.a, 1.0f / 3.0f, 0.01f);
        EXPECT_TRUE(s.manager.BlackFader.shown);
        EXPECT_FALSE(s.manager.TutorialIntro.shown);
        s.Step(100);
        EXPECT_FALSE(s.manager.BlackFader.shown);
        // Only a new game with tooltips on opens the panel; the other two cases each change one of
        // those conditions.
        EXPECT_EQ(s.manager.TutorialIntro.shown, c.opensIntro);
    }
}

TEST(StartUpTutorials, TheChainOpensAndClosesItsPanelsAndRemembersTheOneTimeOnes)
{
    StartUp s;
    // No creation step runs here, so the slot is named by hand for the one-time flags to be
    // written to.
    s.manager.savegameFile = "saveslot1.txt";
    GameManager& m = s.manager;
    // The intro takes index 0, which puts Tutorial[i] at index i + 1.
    std::vector<GameManager::InterfaceObject*> chain{&m.TutorialIntro};
    for (auto& panel : m.Tutorial) chain.push_back(&panel);

    m.OpenPanelWithAnimationScale(m.TutorialIntro);
    for (int value = 0; value <= 6; ++value) {
        SCOPED_TRACE(value);
        m.PressNextTutorial(value);
        // A panel being closed stays shown until its animation ends, so the checks wait for it.
        s.Step(30);
        // Each press must leave just the next panel up: value 0 closes the intro at index 0 and
        // leaves index 1, Tutorial[0].
        for (std::size_t i = 0; i < chain.size(); ++i)
            EXPECT_EQ(chain[i]->shown, static_cast<int>(i) == value + 1) << "panel " << i;
    }

    // The panel and flag pointers refer to the manager's own members, so the checks see what the
    // press changed.
    struct OneTime { int value; GameManager::InterfaceObject* panel; bool* flag; const char* key; };
    for (const OneTime t : {OneTime{7, &m.TutorialBuildCamp, &m.HasShowBuildCampTut, "HasShowBuildCampTut"},
                            OneTime{8, &m.TutorialLocationFound, &m.HasShowLocationTut, "HasShowLocationTut"},
                            OneTime{9, &m.TutorialCarInfo, &m.HasShowCarInfoTut, "HasShowCarInfoTut"}}) {
        SCOPED_TRACE(t.key);
        m.OpenPanelWithAnimationScale(*t.panel);
        s.Step(30);
        m.PressNextTutorial(t.value);
        // Checked before any step, so the flag must be set by the press itself and not when the
        // panel finishes closing.
        EXPECT_TRUE(*t.flag);
        EXPECT_EQ(s.store.Load<bool>(t.key, "saveslot1.txt"), true) << "written at once, without a full save";
        s.Step(30);
        EXPECT_FALSE(t.panel->shown);
    }
    // A full save writes tile keys, so their absence shows that only the flags went to the slot.
    EXPECT_FALSE(s.store.KeyExists("tile0", "saveslot1.txt"));

    // Other values change nothing.
    m.OpenPanelWithAnimationScale(m.TutorialIntro);
    // Tries both sides of the handled range 0 to 9, and a value far beyond it.
    for (int value : {-1, 10, 99}) m.PressNextTutorial(value);
    // Gives a wrongly started close time to finish; checked at once, the panel would still count
    // as shown.
    s.Step(30);
    EXPECT_TRUE(m.TutorialIntro.shown);
}

TEST(StartUpScene, ANewGameBuildsItsMapAndTheMusicStarts)
{
    StartUp s;
    SaveFileData settings;
    settings.Set("saveSlotSelected", 0);
    s.WriteSettings(settings);
    SaveFileData options;
    // The creation step reads this from the slot, so it must be on disk before that step for
    // StartScene to build the size expected below.
    options.Set("mapSize", 0);
    ASSERT_EQ(s.store.Write("saveslot1.txt", options), SaveFileStatus::ok);
    s.manager.RunCreationStep();
    EXPECT_TRUE(s.manager.StartScene());
    EXPECT_EQ(s.generator.CellCount(), 1801);
    EXPECT_TRUE(s.scenesLoaded.empty());
    // The new game's slot holds its options and turn until the first save.
    SaveFileData slot;
    ASSERT_EQ(s.store.Read("saveslot1.txt", slot), SaveFileStatus::ok);
    // These are mapSize, written above, and the turnCounter that the creation step adds for a new
    // game.
    EXPECT_EQ(slot.Size(), 2u);
    s.manager.OnApplicationPause(true);
    ASSERT_EQ(s.store.Read("saveslot1.txt", slot), SaveFileStatus::ok);
    // Tiles are numbered from 0, so tile1800 is the last of the 1801 cells, and finding it shows
    // that the save reached the end of the map.
    EXPECT_TRUE(slot.HasKey("tile1800")) << "the pause hook saved the whole world";
}
