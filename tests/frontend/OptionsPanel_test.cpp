// The options panel in the game and in the menu: toggles, sliders, resolutions, tabs,
// auto-save and languages, each written at once to the settings file; and the settings a
// game applies when it starts.

#include "../world/WorldFixture.h"
#include "MenuFixture.h"

#include "frontend/OptionsPanel.h"
#include "platform/UiCanvas.h"
#include "platform/UiSlider.h"
#include "platform/UiText.h"
#include "world/WalkableCell.h"

#include <functional>

namespace {

// A small game world with a HUD and the options panel on two separate canvases, over its own
// settings folder. Its display is 1600 wide, which the scale test at the end relies on.
struct GameOptionsWorld : WorldFixture {
    std::filesystem::path folder = MenuTestFolder();
    SaveFileStore files{folder};
    HeadlessDisplay display{1600, 900};
    UiSystem ui;
    int clicks = 0;

    GameOptionsWorld() : WorldFixture(4)
    {
        std::filesystem::remove_all(folder);
        UiNode& hud = ui.AddCanvas("hud").Root();
        manager.BuildInterface(hud, routines, {});
        manager.BuildGroupHud(hud);
        // The manager holds plain pointers to members of this fixture. They are set before the
        // options panel is built and before a test presses anything that saves or changes the
        // display.
        manager.saveFiles = &files;
        manager.display = &display;
        // Adds 1 for soundClick and 0 for other sounds. The lambda keeps `this`, so the fixture
        // must not be moved or copied.
        manager.playInterfaceSound = [this](InterfaceSound s) { clicks += s == InterfaceSound::soundClick; };
        manager.BuildOptionsPanel(ui.AddCanvas("options", 10).Root());
    }
    ~GameOptionsWorld() { std::filesystem::remove_all(folder); }
    OptionsPanel& Panel() { return *manager.optionsPanel; }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            clock.AdvanceFrame(60);
            tweens.Tick(clock);
            routines.Tick(clock);
        }
    }
};

// The menu tests define the same helper. The unnamed namespaces keep the two apart when both files
// are linked into one program.
bool Shown(const UiNode* node) { return node && node->IsActiveSelf(); }

// Every text under `node` that shows the missing-text marker, by node name.
void CollectMissingTexts(const UiNode& node, std::vector<std::string>& out)
{
    // Searches inside the text, so a marker within a longer label is found too.
    if (const UiText* text = node.Get<UiText>(); text && text->text.find(LocalizationManager::missingTextString) != std::string::npos)
        out.push_back(node.name + (node.Parent() ? " in " + node.Parent()->name : ""));
    // Goes down through hidden nodes as well, so closed panels are checked without opening them.
    for (int i = 0; i < node.ChildCount(); ++i) CollectMissingTexts(*node.Child(i), out);
}

}  // namespace

TEST(OptionsToggles, EachFlipsItsFieldSavesItsKeyAndMovesItsKnob)
{
    struct Case {
        const char* key;
        bool GameManager::*field;
        UiNode* OptionsPanel::*toggle;
        void (OptionsPanel::*press)();
    };
    using O = OptionsPanel;
    using G = GameManager;
    const Case cases[] = {
        {"showGrids", &G::showGrids, &O::ButtonShowGrids, &O::PressShowGrids},
        {"hasTutorialTooltips", &G::hasTutorialTooltips, &O::ButtonTutorialTooltips, &O::PressTutorialTooltips},
        {"mouseMainActions", &G::mouseMainActions, &O::ButtonMouseMainActions, &O::PressMouseMainActions},
        {"hasAutoStoreResources", &G::hasAutoStoreResources, &O::ButtonAutoStore, &O::PressAutoStoreResources},
        {"confirmToScrap", &G::confirmToScrap, &O::ButtonConfirmScrap, &O::PressConfirmToScrap},
        {"isVSync", &G::isVSync, &O::ButtonVSync, &O::PressVSync},
        {"isFullScreen", &G::isFullScreen, &O::ButtonFullScreen, &O::PressFullScreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        GameOptionsWorld w;
        w.manager.PressPauseSettings();
        // Pages 1 and 0 are both opened before a knob position is read, with page 0 left in front.
        w.Panel().PressSettingsOptionsPanel(1);
        w.Panel().PressSettingsOptionsPanel(0);
        // Taken from the manager and not written in the table, so the test holds whether a setting
        // starts on or off. On puts the knob at -30, off at 30.
        const bool before = w.manager.*c.field;
        EXPECT_FLOAT_EQ(OptionsPanel::KnobX(w.Panel().*c.toggle), before ? -30.0f : 30.0f);
        // Counted only now, so that clicks from opening the pages are left out and the press
        // itself must add exactly one.
        const int clicks = w.clicks;
        (w.Panel().*c.press)();
        EXPECT_EQ(w.clicks, clicks + 1);
        EXPECT_EQ(w.manager.*c.field, !before);
        EXPECT_EQ(w.files.Load<bool>(c.key, "settings.txt"), !before);
        EXPECT_FLOAT_EQ(OptionsPanel::KnobX(w.Panel().*c.toggle), before ? 30.0f : -30.0f);
    }
}

TEST(OptionsToggles, TheGameAppliesGridsAndDisplayAtOnceTheMenuOnlyStoresTheGrid)
{
    GameOptionsWorld w;
    w.Panel().PressShowGrids();
    int gridded = 0;
    for (const auto& cell : w.generator.cells) gridded += cell->grid.visible;
    // `visible` is summed over the cells, so the sum equals their number only if the grid shows on
    // every cell.
    EXPECT_EQ(gridded, static_cast<int>(w.generator.cells.size()));
    w.Panel().PressVSync();
    EXPECT_EQ(w.display.VSyncCount(), 0);
    // The display is put in full screen first, so that the press has something to change.
    w.display.SetFullScreen(true);
    w.Panel().PressFullScreen();
    EXPECT_FALSE(w.display.IsFullScreen());

    // Both worlds use the same folder within one test, so building this one empties it. The game
    // world's settings file must not be relied on after this line.
    MenuWorld m;
    MenuScript& menu = m.Open();
    menu.options->PressShowGrids();
    // The menu has no map to draw a grid on; the choice waits in the field and the file for the
    // next game.
    EXPECT_TRUE(menu.showGrids);
    EXPECT_EQ(m.files.Load<bool>("showGrids", "settings.txt"), true);
}

TEST(OptionsSliders, EachSetsItsFieldKeyLabelAndEffectWithoutAClick)
{
    struct Case {
        const char* key;
        UiNode* OptionsPanel::*slider;
        float GameManager::*field;
        float value;
        const char* label;   // "" for a slider without a label
        std::function<void(GameOptionsWorld&)> effect;
    };
    using O = OptionsPanel;
    using G = GameManager;
    const Case cases[] = {
        {"soundFxVolume", &O::SliderSoundFx, &G::soundFxVolume, 0.29f, "29", [](GameOptionsWorld& w) {
             // Sources of the effects take the new volume while the rain stays at 1, so one
             // category's slider does not reach into another.
             for (SoundSource* s : w.manager.EffectSoundSources()) EXPECT_FLOAT_EQ(s->volume, 0.29f) << s->clip;
             EXPECT_FLOAT_EQ(w.manager.rainSound.volume, 1.0f);
         }},
        {"ambientFxVolume", &O::SliderAmbientFx, &G::ambientFxVolume, 0.6f, "60", [](GameOptionsWorld& w) {
             EXPECT_FLOAT_EQ(w.manager.rainSound.volume, 0.6f);
             EXPECT_FLOAT_EQ(w.manager.ambientWastelandSound.volume, 0.6f);
         }},
        {"musicFxVolume", &O::SliderMusic, &G::musicFxVolume, 0.999f, "99", [](GameOptionsWorld& w) {
             for (SoundSource* s : w.manager.MusicSoundSources()) EXPECT_FLOAT_EQ(s->volume, 0.999f) << s->clip;
         }},
        {"grayScale", &O::GrayscaleSlider, &G::grayScale, 0.4f, "", [](GameOptionsWorld& w) {
             EXPECT_FLOAT_EQ(w.manager.cameraGrayscale, 0.4f);
         }},
        {"uiScale", &O::ButtonUIScaler, &G::uiScale, 0.8f, "", [](GameOptionsWorld& w) {
             // The HUD canvas has a further factor of 1.5, so 0.8 becomes 1.2 there, while the
             // options canvas takes the plain 0.8.
             EXPECT_FLOAT_EQ(w.manager.canvas->Canvas()->ScaleFactor(), 0.8f * 1.5f);
             EXPECT_FLOAT_EQ(w.Panel().panel->Parent()->Canvas()->ScaleFactor(), 0.8f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        GameOptionsWorld w;
        const int clicks = w.clicks;
        UiNode* object = w.Panel().*c.slider;
        // Setting the value on the slider itself runs the whole chain: the field, the file, the
        // label and the effect all follow from this one call.
        object->Child(0)->Get<UiSlider>()->SetValue(c.value);
        EXPECT_FLOAT_EQ(w.manager.*c.field, c.value);
        // Compared exactly, so a float has to come back from the file with no digit lost.
        EXPECT_EQ(w.files.Load<float>(c.key, "settings.txt"), c.value);
        if (*c.label) {
            EXPECT_EQ(OptionsPanel::SliderLabel(object), c.label);
        }
        c.effect(w);
        // A drag changes the value many times, and a click for each would be a rattle.
        EXPECT_EQ(w.clicks, clicks);
    }
}

TEST(VolumeLabel, ShowsTheVolumeTimes100Truncated)
{
    // 0.29f lies just below 0.29. Its product with 100 rounds to 29 in float, but in double it
    // would be 28.999999 and truncate to 28; 0.57f behaves alike. Truncation shows in 0.999f,
    // which gives 99 and not 100.
    const std::pair<float, const char*> cases[] = {
        {0.6f, "60"}, {0.999f, "99"}, {0.29f, "29"}, {0.57f, "57"}, {1.0f, "100"}, {0.0f, "0"}, {0.005f, "0"},
    };
    for (auto [volume, label] : cases) EXPECT_EQ(VolumeLabel(volume), label) << volume;
}

TEST(OptionsResolutions, AChosenEntryIsStoredRequestedAndAloneMarked)
{
    GameOptionsWorld w;
    w.manager.PressPauseSettings();
    w.Panel().PressSettingsOptionsPanel(1);
    EXPECT_TRUE(w.Panel().IsResolutionMarked(9));
    // Turned off so that the request below must carry the window mode along with the size; the
    // last display check reads it back.
    w.manager.isFullScreen = false;
    w.Panel().SetResolution(12);
    EXPECT_EQ(w.manager.currentResolution, 12);
    EXPECT_EQ(w.files.Load<int>("currentResolution", "settings.txt"), 12);
    EXPECT_EQ(w.display.ScreenWidth(), 2560);
    EXPECT_EQ(w.display.ScreenHeight(), 1080);
    EXPECT_FALSE(w.display.IsFullScreen());
    // Goes over entries 0 to 14, so it also proves that the mark on 9 was removed.
    for (int i = 0; i < 15; ++i) EXPECT_EQ(w.Panel().IsResolutionMarked(i), i == 12) << i;

    w.Panel().SetResolution(20);   // no such entry: stored, nothing requested, nothing marked
    EXPECT_EQ(w.files.Load<int>("currentResolution", "settings.txt"), 20);
    // The display keeps the size of entry 12, although the stored number is now 20.
    EXPECT_EQ(w.display.ScreenWidth(), 2560);
    for (int i = 0; i < 15; ++i) EXPECT_FALSE(w.Panel().IsResolutionMarked(i)) << i;
}

TEST(OptionsTabs, ThePauseReopensOnTheTabShownLast)
{
    GameOptionsWorld w;
    w.manager.PressPauseSettings();
    EXPECT_TRUE(w.manager.PauseAndSettingsPanel.shown);
    EXPECT_TRUE(Shown(w.Panel().SettingsGeneralPanel));
    // The backdrop follows the panel only when SyncBackdrop runs, so the test calls it by hand
    // after opening and after closing.
    w.Panel().SyncBackdrop();
    EXPECT_TRUE(Shown(w.Panel().backdrop));   // the map behind is dimmed
    w.Panel().PressSettingsOptionsPanel(2);
    EXPECT_TRUE(Shown(w.Panel().SettingsAudioPanel));
    EXPECT_FALSE(Shown(w.Panel().SettingsGeneralPanel));
    // The label is already right when the page opens, before the slider is moved.
    EXPECT_EQ(OptionsPanel::SliderLabel(w.Panel().SliderMusic), "60");
    w.manager.CloseSettingsPanel();
    // Twenty frames are a third of a second, enough for the panel to finish closing.
    w.Frames(20);
    EXPECT_FALSE(Shown(w.Panel().panel));
    w.Panel().SyncBackdrop();
    EXPECT_FALSE(Shown(w.Panel().backdrop));
    w.manager.PressPauseSettings();
    EXPECT_TRUE(Shown(w.Panel().SettingsAudioPanel));
    // Child 3 of a tab button is its mark, and just the open tab's button may show it.
    EXPECT_TRUE(Shown(w.Panel().ButtonAudio->Child(3)));
    EXPECT_FALSE(Shown(w.Panel().ButtonGeneral->Child(3)));
    EXPECT_FALSE(Shown(w.Panel().ButtonVideo->Child(3)));
    w.Panel().PressSettingsOptionsPanel(7);   // no such tab: the pages stay
    EXPECT_TRUE(Shown(w.Panel().SettingsAudioPanel));
}

TEST(OptionsAutoSave, FivePressesRunThroughEveryCadenceBackToTheStart)
{
    GameOptionsWorld w;
    w.manager.autoSave = 2;
    w.manager.SetInitialSettings();
    EXPECT_EQ(w.Panel().AutoSaveText(), "25");
    const int clicks = w.clicks;
    // From 2 the field goes 3, 4, 0, 1, 2, read as 50, 100, OFF, 10, 25: after 4 it wraps to 0,
    // which turns auto-save off.
    for (const char* label : {"50", "100", "OFF", "10", "25"}) {
        w.manager.PressAutoSave();
        EXPECT_EQ(w.Panel().AutoSaveText(), label);
        // The text is kept both in the panel and in the manager, and the two must change together.
        EXPECT_EQ(w.manager.ButtonAutoSaveText, label);
    }
    EXPECT_EQ(w.manager.autoSave, 2);
    EXPECT_EQ(w.files.Load<int>("autoSave", "settings.txt"), 2);
    // This button makes no click, unlike the toggles.
    EXPECT_EQ(w.clicks, clicks);
}

TEST(OptionsLanguage, ASwitchRedrawsEveryTextOfTheMenuAtOnce)
{
    MenuWorld m;
    MenuScript& menu = m.Open();
    menu.PressSettingsGame();
    menu.options->PressLanguage(6);
    EXPECT_EQ(m.files.Load<int>("language", "settings.txt"), 6);
    EXPECT_EQ(menu.languageChoice.language, 6);
    EXPECT_EQ(menu.MainButtonsHolder->FindChild("ButtonNewGame")->FindChild("label")->Get<UiText>()->text, "Neues Spiel");
    EXPECT_EQ(menu.options->ButtonGeneral->Child(0)->Get<UiText>()->text, "Allgemein");
    // Each language button names its language in that language.
    EXPECT_EQ(menu.options->languageButtons[4]->Child(0)->Get<UiText>()->text, "日本語");
    menu.options->PressLanguage(7);
    // The exit panel is closed at this point, so a switch has to reach hidden panels too.
    EXPECT_EQ(menu.ExitPanel->FindChild("question")->Get<UiText>()->text, "Выйти из игры?");

    // Every text of the menu, its panels and the options exists in every language.
    menu.PressNewGame();
    // Opening both panels fills in their labels, such as those of the slots, so that they are part
    // of the search below.
    menu.PressLoadGame();
    for (int language = 0; language < 8; ++language) {
        SCOPED_TRACE(language);
        menu.options->PressLanguage(language);
        std::vector<std::string> missing;
        CollectMissingTexts(menu.canvas->Root(), missing);
        // GoogleTest evaluates the message only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(missing.empty()) << missing.front();
    }
    for (const TranslateObject& object : menu.languageChoice.objectsTextToTranslate)
        EXPECT_NE(object.text, LocalizationManager::missingTextString) << object.valueTranslation;
}

TEST(GameStartSettings, SetInitialSettingsAppliesTheLoadedValuesAndTheWidthRuleFollows)
{
    GameOptionsWorld w;
    GameManager& m = w.manager;
    // The fields are set directly, as if a file had been loaded. The display does not follow until
    // SetInitialSettings runs.
    m.isVSync = false;
    m.isFullScreen = false;
    m.uiScale = 0.8f;
    m.grayScale = 0.3f;
    m.autoSave = 4;
    m.soundFxVolume = 0.2f;
    m.ambientFxVolume = 0.3f;
    m.musicFxVolume = 0.4f;
    m.currentResolution = 0;
    m.showGrids = true;
    // The display starts opposite to both fields, so the checks below pass only if the values were
    // applied.
    w.display.SetVSyncCount(1);
    w.display.SetFullScreen(true);
    m.SetInitialSettings();
    EXPECT_EQ(m.ButtonAutoSaveText, "100");
    EXPECT_EQ(w.display.VSyncCount(), 0);
    EXPECT_FALSE(w.display.IsFullScreen());
    EXPECT_FLOAT_EQ(m.canvas->Canvas()->ScaleFactor(), 0.8f * 1.5f);
    EXPECT_FLOAT_EQ(m.cameraGrayscale, 0.3f);
    EXPECT_TRUE(w.generator.IsGridOnTerrainShown());
    EXPECT_TRUE(w.generator.cells.front()->grid.visible);
    // One source is checked from each category, each with a different volume, so a mix-up between
    // categories would show.
    EXPECT_FLOAT_EQ(m.maleDeathSounds[0].volume, 0.2f);
    EXPECT_FLOAT_EQ(m.rainWithThunderstormSound.volume, 0.3f);
    EXPECT_FLOAT_EQ(m.Music5.volume, 0.4f);
    EXPECT_EQ(w.display.ScreenWidth(), 1600);   // the resolution is not applied at start

    m.SetScaleFactorAccordingToDevice();   // 1600 wide
    // 1600 is the last width that gives 0.67, and the rule replaces the 0.8 applied just before,
    // in the field, the file and the canvas.
    EXPECT_FLOAT_EQ(m.uiScale, 0.67f);
    EXPECT_EQ(w.files.Load<float>("uiScale", "settings.txt"), 0.67f);
    EXPECT_FLOAT_EQ(m.canvas->Canvas()->ScaleFactor(), 0.67f * 1.5f);
}
