#pragma once
// The main menu's controller (tagged "menuManager" in "menuScene"): it prepares the
// settings file for the run, applies the display and sound settings, fades in from black,
// shows the title and the main buttons and moves between its panels with the grow and
// shrink animation. The new-game panel sets the nine options of a journey and its save
// slot; the load panel starts a saved slot; the options panel is the shared one
// (frontend/OptionsPanel.h). It hands over to "gameplay" by fading to black, once.
//
//   construction   steps of the menu's creation: no running in the background, screen
//                  never sleeps, tween pool, language, five start-up keys deleted, the
//                  interface scale from the screen width (saved as "uiScale")
//   BuildWidgets   the scene's widgets (BlackFader opaque and shown; GameName,
//                  MainButtonsHolder and IntroPanel hidden)
//   StartMenu      load button state, the fifteen settings keys read or seeded,
//                  SetInitialSettings, SetBlackFaderOut
// Sources: MenuScript.cpp (creation, start, main flow, fades), MenuScript_Journey.cpp
// (new-game and load panels).

#include "frontend/OptionsPanel.h"
#include "interface/PanelAnimator.h"
#include "interface/SoundSource.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/UiTypes.h"
#include "records/LanguageChoice.h"
#include "records/SettingsFileLanguageStore.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Display;
class LocalizationManager;
class RoutineRunner;
class SaveFileStore;
class SceneManager;
class TweenService;
class UiCanvas;
class UiNode;
class UiText;
struct MenuArtSprites;

// The interface scale for a screen `widthPixels` wide: 0.5 up to 1500, 0.67 up to 1600,
// 0.8 up to 1900, 1.0 above.
float ScaleForScreenWidth(int widthPixels);

// What a slot button shows.
struct SlotLabelState {
    std::string text;
    Color color = Color::White();
    bool occupied = false;   // a file exists (readable or not): a journey there asks first
    bool loadable = false;   // readable: the load panel may start it
};

class MenuScript {
public:
    // Runs the creation steps. Every reference must outlive the controller; `display` and
    // `scenes` may be null (tests of the rules). `screenWidth` is the drawable width.
    MenuScript(TweenService& tweens, RoutineRunner& routines, SaveFileStore& files, LocalizationManager& localization,
               Display* display, SceneManager* scenes, std::string systemLocale);
    ~MenuScript();
    MenuScript(const MenuScript&) = delete;
    MenuScript& operator=(const MenuScript&) = delete;

    // Builds every widget on `canvas` (whose factor the interface scale sets).
    void BuildWidgets(UiCanvas& canvas, const MenuArtSprites& art);
    // The menu scene starts running.
    void StartMenu();

    // --- Files ---
    std::string settingsFile = "settings.txt";
    std::string saveslot1 = "saveslot1.txt";
    std::string saveslot2 = "saveslot2.txt";
    std::string saveslot3 = "saveslot3.txt";

    // --- Options of a new journey ---
    int mapSize = 1;
    int enemySpawnRate = 1;
    bool supplyCrate = true;
    bool vipMode = false;
    bool dayNightCycle = true;
    int itemsQuantity = 1;
    bool mutations = true;
    int radiationAreas = 1;
    int gameDifficulty = 0;
    int saveSlotSelected = 0;

    // --- The interface settings' copy ---
    bool showGrids = false;
    bool hasTutorialTooltips = true;
    bool mouseMainActions = true;
    bool hasAutoStoreResources = true;
    bool confirmToScrap = false;
    float grayScale = 0.0f;
    bool isFullScreen = true;
    bool isVSync = true;
    int currentResolution = 9;
    float uiScale = 1.0f;
    float soundFxVolume = 1.0f;
    float ambientFxVolume = 1.0f;
    float musicFxVolume = 0.6f;
    bool firstTime = true;
    bool hasFinishedTheGame = false;
    // The settings file was unreadable and was replaced by a seeded one.
    bool settingsWereReset = false;

    // --- Sounds ---
    SoundSource soundClick{"soundClick", 1};
    SoundSource alarmStart{"alarmStart", 1};
    SoundSource epicMusic{"epicMusic", 3, 0.6f, true};

    // --- Language ---
    SettingsFileLanguageStore languageStore;
    LanguageChoice languageChoice;

    // --- Operations ---
    void SetScaleFactorAccordingToDevice();
    void SetInitialSettings();
    void SetSoundVolume();
    void SetMusicVolume();
    void SetAmbientVolume() {}
    void OpenPanelWithAnimationScale(UiNode& panelToOpen);
    void ClosePanelWithAnimationScale(UiNode& panelToClose);
    Routine animationsToClose(UiNode* panelToClose);
    Routine SetBlackFaderOut();
    // Fades to black and loads "gameplay"; only the first call does anything.
    void StartFadeOutToGameplay();
    Routine FadeOutToGameplay();
    bool IsFadingToGameplay() const { return fadingToGameplay; }

    void PressStartIntro();
    void PressNewGame();
    void CloseNewGamePanel();
    void PressLoadGame();
    void CloseLoadamePanel();
    void PressSettingsGame();
    void CloseSettingsPanel();
    void PressExitGame();
    void CloseExitPanel();
    void PressYesExitPanel();
    void PressAchievements() {}

    // --- New-game and load panels (MenuScript_Journey.cpp) ---
    void RefreshNewGamePanel();
    void SelectMapSize();
    void SelectEnemySpawnRate();
    void SelectSupplyCrates();
    void SelectVipMode();
    void SelectDayNightCycle();
    void SelectItemsQuantity();
    void SelectMutations();
    void SelectRadiationAreas();
    void SelectDifficulty();
    void SelectSaveSlot(int slotNumber);
    void PressYesOverwriteSavedGame();
    void PressNoOverwriteSavedGame();
    void PressStartJourney();
    void RefreshLoadGamePanel();
    void PressLoadGameSlot(int loadSlot);
    // 1 "saveslot2.txt", 2 "saveslot3.txt", any other "saveslot1.txt".
    std::string GetSaveSlotByID(int value) const;
    // 2 "hard", 1 "normal", any other "easy".
    static std::string_view GetDifficultyNameByID(int value);
    // The label of the slot file `file` as both panels show it.
    SlotLabelState SlotLabelOf(const std::string& file) const;
    std::string Localized(std::string_view key) const;

    // --- Widgets ---
    UiCanvas* canvas = nullptr;
    UiNode* BlackFader = nullptr;        // first child: the text shown on the way to the game
    UiNode* GameName = nullptr;
    UiNode* IntroPanel = nullptr;
    UiNode* MainButtonsHolder = nullptr;
    UiNode* ButtonLoadGame = nullptr;    // child 0 hover look, child 1 label
    UiNode* NewGameSettingsPanel = nullptr;
    UiNode* LoadGamePanel = nullptr;
    UiNode* SettingsPanel = nullptr;
    UiNode* ExitPanel = nullptr;
    UiNode* SettingsResetNotice = nullptr;
    // Selectors: the value label is the text on the first child of the first child.
    UiNode* MapSizeSelector = nullptr;
    UiNode* EnemySpawnRateSelector = nullptr;
    UiNode* SupplyCrateSelector = nullptr;
    UiNode* VipModeSelector = nullptr;
    UiNode* DayNightSelector = nullptr;
    UiNode* ItemsQuantitySelector = nullptr;
    UiNode* MutationsSelector = nullptr;
    UiNode* RadiationAreaSelector = nullptr;
    UiNode* DifficultySelector = nullptr;
    // Slot buttons: child 0 label, child 1 mark.
    std::array<UiNode*, 3> SaveSlots{};
    std::array<UiNode*, 3> LoadSlots{};
    UiNode* ButtonBegginGame = nullptr;
    UiNode* ButtonBegginLoadGame = nullptr;
    UiNode* OverwriteSlotPanel = nullptr;
    std::unique_ptr<OptionsPanel> options;

    // The shown text of a selector or slot button (for tests and the binder alike).
    static std::string SelectorText(const UiNode* selector);
    static std::string SlotText(const UiNode* slotButton);
    static bool IsMarked(const UiNode* slotButton);
    bool IsLoadButtonEnabled() const;

private:
    enum class SettingKind { boolean, integer, real };
    void LoadOrSeedSettings();
    void RefreshLoadButton();
    void SetSelectorLabel(UiNode* selector, std::string_view key);
    void SetSlotButton(UiNode* button, const SlotLabelState& state);
    // A localized text widget of the menu, registered in languageChoice's
    // objectsTextToTranslate; a language switch writes it again.
    UiText& AddTranslated(UiNode& node, std::string key, float fontSize, Color color, UiAlign alignment);
    UiNode& AddMenuButton(UiNode& parent, std::string name, std::string key, Vec2 position, Vec2 size, void (MenuScript::*press)());
    UiNode& AddSelector(UiNode& parent, std::string name, std::string captionKey, float y, void (MenuScript::*press)());
    void RefreshTexts();

    TweenService& tweens;
    RoutineRunner& routines;
    SaveFileStore& files;
    LocalizationManager& localization;
    Display* display;
    SceneManager* scenes;
    PanelAnimator animator;
    bool fadingToGameplay = false;
    std::vector<std::pair<UiText*, std::size_t>> translated;   // widget, index in objectsTextToTranslate
};
