// The main menu: the settings file prepared at creation and start, the fade in, the panel
// flow, the new-game options, the save slots and their labels, the start of a journey
// and the load of a slot.

#include "MenuFixture.h"

#include "interface/MouseOver.h"
#include "platform/UiButton.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"

#include <functional>

namespace {

// A null node counts as not shown, so only the EXPECT_TRUE checks also prove that the node exists.
bool Shown(const UiNode* node) { return node && node->IsActiveSelf(); }

}  // namespace

TEST(MenuStart, AFirstRunSeedsEveryKeyAndGreysTheLoadButton)
{
    MenuWorld w;
    MenuScript& menu = w.Open();
    SaveFileData settings;
    // Read from the file and not from the menu's fields, since the two may differ: the music
    // volume below is 0.75 in one and 0.6 in the other.
    ASSERT_EQ(w.files.Read("settings.txt", settings), SaveFileStatus::ok);
    // The fifteen keys of the start (the scale from the width among them) and the language.
    EXPECT_EQ(settings.Size(), 16u);
    EXPECT_EQ(settings.Get<bool>("showGrids"), false);
    EXPECT_EQ(settings.Get<bool>("hasTutorialTooltips"), true);
    EXPECT_EQ(settings.Get<bool>("hasAutoStoreResources"), true);
    EXPECT_EQ(settings.Get<int>("currentResolution"), 9);
    EXPECT_EQ(settings.Get<float>("soundFxVolume"), 1.0f);
    EXPECT_EQ(settings.Get<float>("ambientFxVolume"), 1.0f);
    EXPECT_EQ(settings.Get<float>("musicFxVolume"), 0.75f);   // written 0.75 ...
    EXPECT_FLOAT_EQ(menu.musicFxVolume, 0.6f);                 // ... heard at 0.6 this visit
    EXPECT_EQ(settings.Get<float>("uiScale"), 0.5f);           // 1280 pixels wide
    EXPECT_EQ(settings.Get<bool>("firstTime"), true);
    EXPECT_EQ(settings.Get<bool>("hasFinishedTheGame"), false);
    EXPECT_EQ(settings.Get<int>("language"), 0);

    // No slot file exists in the new folder. The button then has to be off in three places at
    // once: its own state, its grey image and its hover effect.
    EXPECT_FALSE(menu.IsLoadButtonEnabled());
    EXPECT_EQ(menu.ButtonLoadGame->Get<UiImage>()->color, (Color{0.25f, 0.25f, 0.25f, 1.0f}));
    EXPECT_FALSE(menu.ButtonLoadGame->Get<MouseOver>()->IsEnabled());
    // Three seconds outlast the fade in, which ends after about two. The music stays silent
    // because hasFinishedTheGame is false; the same wait with the flag set plays it once, as the
    // fade test shows.
    w.Seconds(3.0);
    EXPECT_EQ(menu.epicMusic.timesPlayed, 0);
    // The next start reads what was written.
    MenuScript& again = w.Open();
    // The 0.6 of the first visit lived only in the field, so this visit takes the stored 0.75.
    // Open has destroyed the first menu, so the reference `menu` must not be used from here on.
    EXPECT_FLOAT_EQ(again.musicFxVolume, 0.75f);
    EXPECT_FALSE(again.settingsWereReset);
}

TEST(MenuStart, TheInterfaceScaleFollowsTheScreenWidthAndReplacesTheStoredOne)
{
    // The pairs sit on both sides of each step, and the upper bound belongs to the smaller scale:
    // 1500 still gives 0.5 and 1501 gives 0.67, 1600 gives 0.67 and 1601 gives 0.8, 1900 gives 0.8
    // and 1901 gives 1.
    const std::pair<int, float> widths[] = {{1366, 0.5f}, {1500, 0.5f}, {1501, 0.67f}, {1600, 0.67f},
                                            {1601, 0.8f}, {1900, 0.8f}, {1901, 1.0f},  {2560, 1.0f}};
    for (auto [width, scale] : widths) {
        SCOPED_TRACE(width);
        EXPECT_FLOAT_EQ(ScaleForScreenWidth(width), scale);
    }
    MenuWorld w(1366);
    // Unlike the other settings checked here, a stored scale does not survive the start: 1366 is
    // below 1501, so 0.5 must replace this 1.0 in the file and on the canvas.
    w.files.Save("uiScale", 1.0f, "settings.txt");
    MenuScript& menu = w.Open();
    EXPECT_EQ(w.files.Load<float>("uiScale", "settings.txt"), 0.5f);
    EXPECT_FLOAT_EQ(menu.canvas->ScaleFactor(), 0.5f);
}

TEST(MenuStart, CreationDeletesTheStartUpKeysAndKeepsTheOthers)
{
    MenuWorld w;
    // Only the presence of these keys matters, so they share one number. They must be in the file
    // before Open, because creation is what deletes them.
    for (const char* key : {"mapSettings", "isLoadGame", "willDisplayTutorial", "gameDifficulty", "saveSlotSelected"})
        w.files.Save(key, 1, "settings.txt");
    w.files.Save("autoSave", 3, "settings.txt");
    w.files.Save("isVSync", false, "settings.txt");
    MenuScript& menu = w.Open();
    for (const char* key : {"mapSettings", "isLoadGame", "willDisplayTutorial", "gameDifficulty", "saveSlotSelected"})
        EXPECT_FALSE(w.files.KeyExists(key, "settings.txt")) << key;
    // A key already in the file keeps its value through the start; a default is written only where
    // the key is absent.
    EXPECT_EQ(w.files.Load<int>("autoSave", "settings.txt"), 3);
    // What the file held is applied: vertical sync off on the display.
    EXPECT_FALSE(menu.isVSync);
    EXPECT_EQ(w.display->VSyncCount(), 0);
    // No full-screen key was saved in this test, so this is the result of the default and not of a
    // stored choice.
    EXPECT_TRUE(w.display->IsFullScreen());
    EXPECT_FALSE(w.display->RunsInBackground());
    EXPECT_TRUE(w.display->ScreenNeverSleeps());
}

TEST(MenuStart, AnUnreadableSettingsFileIsReplacedAndTheMenuSaysSo)
{
    MenuWorld w;
    w.WriteGarbage("settings.txt");
    MenuScript& menu = w.Open();
    // The flag is set for a file that exists but cannot be read. A missing file is an ordinary
    // first run, and a readable one leaves the flag false too.
    EXPECT_TRUE(menu.settingsWereReset);
    EXPECT_TRUE(Shown(menu.SettingsResetNotice));
    const UiText* notice = menu.SettingsResetNotice->Get<UiText>();
    // The exact English sentence can be expected because Open passes an en_GB locale, which gives
    // language 0 on a fresh start.
    EXPECT_EQ(notice->text, "The settings file was damaged; the settings were reset.");
    // The replacement holds the first-run defaults, so the menu after a reset starts from the same
    // file as a new player.
    EXPECT_EQ(w.files.Load<float>("musicFxVolume", "settings.txt"), 0.75f);
}

TEST(MenuStart, AnyOneSlotFileEnablesTheLoadButton)
{
    MenuWorld w;
    // The last slot is used on purpose: a check that stopped at the first slot file would leave
    // the button grey.
    w.WriteSlot("saveslot3.txt", 1, 4);
    MenuScript& menu = w.Open();
    EXPECT_TRUE(menu.IsLoadButtonEnabled());
    EXPECT_EQ(menu.ButtonLoadGame->Get<UiImage>()->color, Color::Rgb8(123, 142, 126));
    EXPECT_EQ(menu.ButtonLoadGame->Child(1)->Get<UiText>()->color, Color::White());
    EXPECT_TRUE(menu.ButtonLoadGame->Get<MouseOver>()->IsEnabled());
}

TEST(MenuStart, FadesInFromBlackThenShowsTitleButtonsAndTheVictoryMusic)
{
    MenuWorld w;
    // Both keys are stored before Open, which reads them at the start. The flag makes the music
    // play, and 0.8 differs from the default 0.75, so the volume heard must come from the file.
    w.files.Save("hasFinishedTheGame", true, "settings.txt");
    w.files.Save("musicFxVolume", 0.8f, "settings.txt");
    MenuScript& menu = w.Open();
    EXPECT_TRUE(Shown(menu.BlackFader));
    EXPECT_FLOAT_EQ(menu.BlackFader->transform.color.a, 1.0f);
    EXPECT_FALSE(Shown(menu.GameName));
    EXPECT_FALSE(Shown(menu.MainButtonsHolder));
    EXPECT_FALSE(Shown(menu.IntroPanel));
    w.Seconds(1.0);
    // Seconds(1.0) runs 61 frames, because it adds one frame to be sure that the time has passed.
    // A two-second fade then stands at about 1 - 61/120 = 0.49, which the tolerance of 0.02
    // covers.
    EXPECT_NEAR(menu.BlackFader->transform.color.a, 0.5f, 0.02f);
    EXPECT_FALSE(Shown(menu.GameName));
    w.Seconds(0.1);
    // Now 61 + 7 = 68 frames have run, about 1.13 s. The title and buttons appear halfway through
    // the fade, while the fader is still over them.
    EXPECT_TRUE(Shown(menu.GameName));
    EXPECT_TRUE(Shown(menu.MainButtonsHolder));
    EXPECT_TRUE(Shown(menu.BlackFader));
    EXPECT_EQ(menu.epicMusic.timesPlayed, 0);
    w.Seconds(1.0);
    // At 129 frames, about 2.15 s, the fade has ended. The fader has to be hidden then, and the
    // music starts only now, not with the title.
    EXPECT_FALSE(Shown(menu.BlackFader));
    EXPECT_EQ(menu.epicMusic.timesPlayed, 1);
    EXPECT_FLOAT_EQ(menu.epicMusic.volume, 0.8f);
}

TEST(MenuFlow, EachHandlerClosesAndOpensItsPanels)
{
    struct Case {
        const char* name;
        // A std::function takes both a plain member function and a lambda that presses two buttons
        // in a row, so a way in and a way back fit the same table.
        std::function<void(MenuScript&)> press;
        // Pointers to members, not nodes, because the menu they are applied to is created anew for
        // each case.
        std::vector<UiNode* MenuScript::*> shown;
        std::vector<UiNode* MenuScript::*> hidden;
    };
    using M = MenuScript;
    const Case cases[] = {
        {"new game", &M::PressNewGame, {&M::NewGameSettingsPanel}, {&M::GameName, &M::MainButtonsHolder}},
        {"load game", &M::PressLoadGame, {&M::LoadGamePanel}, {&M::GameName, &M::MainButtonsHolder}},
        {"options", &M::PressSettingsGame, {&M::SettingsPanel}, {&M::GameName, &M::MainButtonsHolder}},
        {"exit keeps the title", &M::PressExitGame, {&M::ExitPanel, &M::GameName}, {&M::MainButtonsHolder}},
        {"back from new game", [](M& m) { m.PressNewGame(); m.CloseNewGamePanel(); },
         {&M::GameName, &M::MainButtonsHolder}, {&M::NewGameSettingsPanel}},
        {"back from load", [](M& m) { m.PressLoadGame(); m.CloseLoadamePanel(); },
         {&M::GameName, &M::MainButtonsHolder}, {&M::LoadGamePanel}},
        {"back from options", [](M& m) { m.PressSettingsGame(); m.CloseSettingsPanel(); },
         {&M::GameName, &M::MainButtonsHolder}, {&M::SettingsPanel}},
        {"no to exit", [](M& m) { m.PressExitGame(); m.CloseExitPanel(); }, {&M::MainButtonsHolder, &M::GameName}, {&M::ExitPanel}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuWorld w;
        MenuScript& menu = w.Open();
        // Waits out the fade in, which itself shows the title and the buttons. Pressing earlier
        // would mix that change with the one under test.
        w.Seconds(2.2);
        const int clicks = menu.soundClick.timesPlayed;
        c.press(menu);
        // The cases that go back press two buttons, so the count has to rise but not by a fixed
        // number.
        EXPECT_GT(menu.soundClick.timesPlayed, clicks);
        // Closing a panel may take a moment, so what is hidden is checked after 0.3 s and not
        // right after the press.
        w.Seconds(0.3);
        for (auto panel : c.shown) EXPECT_TRUE(Shown(menu.*panel)) << (menu.*panel)->name;
        for (auto panel : c.hidden) EXPECT_FALSE(Shown(menu.*panel)) << (menu.*panel)->name;
        // Opening the exit panel, or answering no, must not quit; only PressYesExitPanel at the
        // end of the test does.
        EXPECT_FALSE(w.display->QuitRequested());
    }
    MenuWorld w;
    MenuScript& menu = w.Open();
    w.Seconds(2.2);
    menu.PressAchievements();
    // The count is still 0 after the start as well, so neither the fade in nor the achievements
    // button makes a click.
    EXPECT_EQ(menu.soundClick.timesPlayed, 0);
    menu.PressYesExitPanel();
    EXPECT_TRUE(w.display->QuitRequested());
}

TEST(NewGamePanel, CyclersStepThroughTheirLabels)
{
    MenuWorld w;
    MenuScript& menu = w.Open();
    menu.PressNewGame();
    struct Case {
        const char* name;
        void (MenuScript::*cycle)();
        UiNode* MenuScript::*selector;
        std::vector<std::string> labels;   // shown at opening, then after each press
    };
    using M = MenuScript;
    const Case cases[] = {
        {"map size", &M::SelectMapSize, &M::MapSizeSelector, {"Standard", "Large", "Small", "Standard"}},
        {"difficulty", &M::SelectDifficulty, &M::DifficultySelector, {"Easy", "Normal", "Hard", "Easy"}},
        {"spawn rate", &M::SelectEnemySpawnRate, &M::EnemySpawnRateSelector, {"Standard", "High", "Low"}},
        {"items", &M::SelectItemsQuantity, &M::ItemsQuantitySelector, {"Standard", "High", "Low"}},
        {"radiation", &M::SelectRadiationAreas, &M::RadiationAreaSelector, {"Standard", "High", "Low"}},
        {"crates", &M::SelectSupplyCrates, &M::SupplyCrateSelector, {"On", "Off", "On"}},
        {"vip", &M::SelectVipMode, &M::VipModeSelector, {"Off", "On"}},
        {"day and night", &M::SelectDayNightCycle, &M::DayNightSelector, {"On", "Off"}},
        {"mutations", &M::SelectMutations, &M::MutationsSelector, {"On", "Off"}},
    };
    // The cases share one menu, so their presses add up, and the fields checked after the loop
    // hold the result of them all.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MenuScript::SelectorText(menu.*c.selector), c.labels[0]);
        for (std::size_t i = 1; i < c.labels.size(); ++i) {
            (menu.*c.cycle)();
            EXPECT_EQ(MenuScript::SelectorText(menu.*c.selector), c.labels[i]);
        }
    }
    // Traces the wrap of the cycles. The map size starts at 1 and three presses take it through 2
    // and 0 back to 1; the difficulty goes 0, 1, 2, 0; the spawn rate gets only two presses and
    // stops at 0, shown as Low.
    EXPECT_EQ(menu.mapSize, 1);
    EXPECT_EQ(menu.gameDifficulty, 0);
    EXPECT_EQ(menu.enemySpawnRate, 0);
    EXPECT_TRUE(menu.vipMode);
    // Closing and opening again shows the last choices.
    menu.CloseNewGamePanel();
    menu.PressNewGame();
    EXPECT_EQ(MenuScript::SelectorText(menu.VipModeSelector), "On");
}

TEST(NewGamePanel, AnOccupiedSlotAsksBeforeTheJourneyCanStart)
{
    MenuWorld w;
    // File names count from 1 and the arrays from 0, so saveslot2.txt is SaveSlots[1]. Difficulty
    // 2 reads as Hard.
    w.WriteSlot("saveslot2.txt", 2, 37);
    MenuScript& menu = w.Open();
    menu.PressNewGame();
    EXPECT_EQ(MenuScript::SlotText(menu.SaveSlots[0]), "Empty slot");
    EXPECT_EQ(MenuScript::SlotText(menu.SaveSlots[1]), "Hard - Turn 37");
    EXPECT_FALSE(Shown(menu.ButtonBegginGame));

    menu.SelectSaveSlot(0);   // empty: the start shows at once
    EXPECT_TRUE(MenuScript::IsMarked(menu.SaveSlots[0]));
    EXPECT_TRUE(Shown(menu.ButtonBegginGame));
    EXPECT_FALSE(Shown(menu.OverwriteSlotPanel));

    menu.SelectSaveSlot(1);   // occupied: the question
    EXPECT_FALSE(MenuScript::IsMarked(menu.SaveSlots[0]));
    EXPECT_TRUE(MenuScript::IsMarked(menu.SaveSlots[1]));
    // The start button was visible for the empty slot chosen before. It has to go away again, or
    // the journey could start over the saved game without an answer.
    EXPECT_FALSE(Shown(menu.ButtonBegginGame));
    EXPECT_TRUE(Shown(menu.OverwriteSlotPanel));
    menu.PressNoOverwriteSavedGame();
    w.Seconds(0.3);
    // Answering no also drops the selection, so the player has to pick a slot again before a start
    // is possible.
    for (UiNode* slot : menu.SaveSlots) EXPECT_FALSE(MenuScript::IsMarked(slot));
    EXPECT_FALSE(Shown(menu.ButtonBegginGame));
    EXPECT_FALSE(Shown(menu.OverwriteSlotPanel));

    menu.SelectSaveSlot(1);   // asked again
    EXPECT_TRUE(Shown(menu.OverwriteSlotPanel));
    menu.PressYesOverwriteSavedGame();
    EXPECT_TRUE(Shown(menu.ButtonBegginGame));
    // Nothing was touched before the start.
    EXPECT_EQ(w.files.Load<int>("turnCounter", "saveslot2.txt"), 37);

    menu.SelectSaveSlot(5);   // no such slot: nothing more
    // The start button is hidden even for an index out of range, while the mark stays on the slot
    // chosen last.
    EXPECT_FALSE(Shown(menu.ButtonBegginGame));
    EXPECT_TRUE(MenuScript::IsMarked(menu.SaveSlots[1]));
}

TEST(NewGamePanel, StartingAJourneyReplacesTheSlotWithTheNineOptionsAndFadesOnce)
{
    MenuWorld w;
    w.WriteSlot("saveslot3.txt", 1, 12);
    MenuScript& menu = w.Open();
    w.Seconds(2.2);
    menu.PressNewGame();
    menu.SelectMapSize();
    menu.SelectDifficulty();
    menu.SelectVipMode();
    menu.SelectSaveSlot(2);
    menu.PressYesOverwriteSavedGame();
    menu.PressStartJourney();
    EXPECT_EQ(menu.alarmStart.timesPlayed, 1);

    SaveFileData slot;
    ASSERT_EQ(w.files.Read("saveslot3.txt", slot), SaveFileStatus::ok);
    // Nine keys exactly: turnCounter and tile0 of the old game are gone, so the slot was replaced
    // and not merged. Leftover tiles would otherwise reach the new journey.
    EXPECT_EQ(slot.Size(), 9u);
    // One press each moved the map size from 1 to 2, the difficulty from 0 to 1 and the VIP mode
    // from off to on. The other six options keep their opening values.
    EXPECT_EQ(slot.Get<int>("mapSize"), 2);
    EXPECT_EQ(slot.Get<int>("enemySpawnRate"), 1);
    EXPECT_EQ(slot.Get<bool>("supplyCrate"), true);
    EXPECT_EQ(slot.Get<bool>("vipMode"), true);
    EXPECT_EQ(slot.Get<bool>("dayNightCycle"), true);
    EXPECT_EQ(slot.Get<int>("itemsQuantity"), 1);
    EXPECT_EQ(slot.Get<bool>("mutations"), true);
    EXPECT_EQ(slot.Get<int>("radiationAreas"), 1);
    EXPECT_EQ(slot.Get<int>("gameDifficulty"), 1);
    EXPECT_EQ(w.files.Load<bool>("firstTime", "settings.txt"), false);
    // The setting stores the index from 0, so 2 stands for saveslot3.txt.
    EXPECT_EQ(w.files.Load<int>("saveSlotSelected", "settings.txt"), 2);
    EXPECT_FALSE(w.files.KeyExists("isLoadGame", "settings.txt"));

    // The fader and its text come up together over 2 s; afterwards a second press does nothing.
    EXPECT_TRUE(menu.IsFadingToGameplay());
    EXPECT_TRUE(Shown(menu.BlackFader));
    EXPECT_TRUE(Shown(menu.BlackFader->Child(0)));
    w.Seconds(1.0);
    EXPECT_NEAR(menu.BlackFader->transform.color.a, 0.5f, 0.02f);
    EXPECT_NEAR(menu.BlackFader->Child(0)->transform.color.a, 0.5f, 0.02f);
    w.Seconds(1.0);
    // 122 frames have run by now, more than the 120 of the fade, so the value is exactly 1 and
    // needs no tolerance.
    EXPECT_FLOAT_EQ(menu.BlackFader->transform.color.a, 1.0f);
    // A different slot is chosen so that a second start would be seen: it would change
    // saveSlotSelected from 2 to 0 and sound the alarm again.
    menu.SelectSaveSlot(0);
    menu.PressStartJourney();
    EXPECT_EQ(menu.alarmStart.timesPlayed, 1);
    EXPECT_EQ(w.files.Load<int>("saveSlotSelected", "settings.txt"), 2);
    menu.PressLoadGameSlot(2);
    EXPECT_FALSE(w.files.KeyExists("isLoadGame", "settings.txt"));
}

TEST(SlotLabels, ShowDifficultyAndTurnOrWhyASlotCannotBeLoaded)
{
    struct Case {
        const char* name;
        std::function<void(MenuWorld&)> make;
        std::string text;
        Color color;
        bool loadable;
    };
    const Color grey{112.0f / 255.0f, 112.0f / 255.0f, 112.0f / 255.0f, 1.0f};
    // The last case has a readable file with neither a difficulty nor a turn. The label then falls
    // back to Easy and turn 1, and the slot can still be loaded, unlike a missing or damaged file.
    const Case cases[] = {
        {"hard, turn 37", [](MenuWorld& w) { w.WriteSlot("saveslot2.txt", 2, 37); }, "Hard - Turn 37", Color::White(), true},
        {"normal, turn 2", [](MenuWorld& w) { w.WriteSlot("saveslot2.txt", 1, 2); }, "Normal - Turn 2", Color::White(), true},
        {"no file", [](MenuWorld&) {}, "Empty slot", grey, false},
        {"a damaged file", [](MenuWorld& w) { w.WriteGarbage("saveslot2.txt"); }, "Damaged save", grey, false},
        {"interrupted before its first turn",
         [](MenuWorld& w) { w.files.Save("mapSize", 2, "saveslot2.txt"); }, "Easy - Turn 1", Color::White(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuWorld w;
        c.make(w);
        MenuScript& menu = w.Open();
        menu.PressLoadGame();
        // Every case works on saveslot2.txt, which is entry 1. The text, its colour and the
        // button's state must agree, so that a grey label is also one that cannot be pressed.
        EXPECT_EQ(MenuScript::SlotText(menu.LoadSlots[1]), c.text);
        EXPECT_EQ(menu.LoadSlots[1]->Child(0)->Get<UiText>()->color, c.color);
        EXPECT_EQ(menu.LoadSlots[1]->Get<UiButton>()->interactable, c.loadable);
        EXPECT_FALSE(Shown(menu.ButtonBegginLoadGame));
        // The menu touched no slot but reading this one.
        EXPECT_FALSE(w.files.FileExists("saveslot1.txt"));
    }
}

TEST(LoadPanel, LoadingASlotWritesTheChoiceAndAnUnloadableSlotDoesNothing)
{
    MenuWorld w;
    w.WriteSlot("saveslot2.txt", 0, 8);
    w.WriteGarbage("saveslot3.txt");
    MenuScript& menu = w.Open();
    menu.PressLoadGame();
    menu.PressLoadGameSlot(2);   // damaged: refused
    // A refusal must leave no trace: with the load flag written but no fade begun, the settings
    // would promise a load that did not happen.
    EXPECT_FALSE(menu.IsFadingToGameplay());
    EXPECT_FALSE(w.files.KeyExists("isLoadGame", "settings.txt"));
    menu.PressLoadGameSlot(1);
    EXPECT_TRUE(menu.IsFadingToGameplay());
    EXPECT_EQ(w.files.Load<bool>("isLoadGame", "settings.txt"), true);
    EXPECT_EQ(w.files.Load<int>("saveSlotSelected", "settings.txt"), 1);
    // Back in the menu later: a new journey reaches the game without the load flag.
    w.Open();
    // Creation deletes isLoadGame, so the flag of the earlier load ends with the next visit to the
    // menu.
    EXPECT_FALSE(w.files.KeyExists("isLoadGame", "settings.txt"));
    // Ids outside 0 to 2 fall back to the first slot file, as 7 and -1 show. The first pair spells
    // out the type that the others take.
    for (auto [id, file] : {std::pair{0, "saveslot1.txt"}, {1, "saveslot2.txt"}, {2, "saveslot3.txt"}, {7, "saveslot1.txt"}, {-1, "saveslot1.txt"}})
        EXPECT_EQ(w.menu->GetSaveSlotByID(id), file) << id;
    EXPECT_EQ(MenuScript::GetDifficultyNameByID(2), "hard");
    // An unknown id falls back to the easiest name. These are lower-case names, not the translated
    // labels the slots show.
    EXPECT_EQ(MenuScript::GetDifficultyNameByID(9), "easy");
}
