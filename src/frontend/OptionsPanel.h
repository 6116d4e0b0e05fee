#pragma once
// The options panel of the menu and of the game: one implementation of the settings
// logic, three tabs (general, video, audio), every change written at once to the settings
// file under the key named as its field. Each controller binds its own fields and gives
// the hooks in which the two copies differ:
//   - the game applies the grid overlay, the grayscale filter and the ambient volume; the
//     menu only stores them;
//   - the effects and music volumes act on the controller's own sources;
//   - only the game has the auto-save button, the achievements button and the place for
//     save and exit.
//
// Widgets by their scene names: a toggle's knob is its first child's first child, at
// x = -30 when on and +30 when off; an audio slider object holds the slider as its first
// child and the value label as its second; a tab button's highlight is its fourth child;
// a resolution entry's mark is its second child; the auto-save label is the button's
// second child.

#include "platform/Math.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Display;
class SaveFileStore;
class UiNode;
class UiText;

// The fields a controller edits, by address; autoSave is null in the menu.
struct SettingsBinding {
    bool* showGrids = nullptr;
    bool* hasTutorialTooltips = nullptr;
    bool* mouseMainActions = nullptr;
    bool* hasAutoStoreResources = nullptr;
    bool* confirmToScrap = nullptr;
    float* grayScale = nullptr;
    bool* isVSync = nullptr;
    bool* isFullScreen = nullptr;
    int* currentResolution = nullptr;
    float* uiScale = nullptr;
    float* soundFxVolume = nullptr;
    float* ambientFxVolume = nullptr;
    float* musicFxVolume = nullptr;
    int* language = nullptr;
    int* autoSave = nullptr;
};

// The fields the menu and the game controller both keep under the same names; each sets
// `language` (and the game `autoSave`) itself.
template <typename Owner> SettingsBinding BindSharedSettings(Owner& owner)
{
    SettingsBinding b;
    b.showGrids = &owner.showGrids;
    b.hasTutorialTooltips = &owner.hasTutorialTooltips;
    b.mouseMainActions = &owner.mouseMainActions;
    b.hasAutoStoreResources = &owner.hasAutoStoreResources;
    b.confirmToScrap = &owner.confirmToScrap;
    b.grayScale = &owner.grayScale;
    b.isVSync = &owner.isVSync;
    b.isFullScreen = &owner.isFullScreen;
    b.currentResolution = &owner.currentResolution;
    b.uiScale = &owner.uiScale;
    b.soundFxVolume = &owner.soundFxVolume;
    b.ambientFxVolume = &owner.ambientFxVolume;
    b.musicFxVolume = &owner.musicFxVolume;
    return b;
}

// What each copy does beyond storing the value; an empty hook does nothing.
struct OptionsHooks {
    std::function<void()> click;
    std::function<void()> showGridsChanged;    // game: the cells' grid overlay
    std::function<void()> grayscaleChanged;    // game: the camera's filter
    std::function<void()> uiScaleChanged;      // canvas scale factor = uiScale
    std::function<void()> soundVolumeChanged;
    std::function<void()> ambientVolumeChanged;
    std::function<void()> musicVolumeChanged;
    // Loads the texts of the language now in the bound field and redraws every registered
    // text widget of the scene.
    std::function<void()> languageChanged;
    std::function<void()> closePressed;
};

// The volume label: the volume times 100, truncated (a small epsilon keeps 0.29 from
// showing 28 through float error), in decimal.
std::string VolumeLabel(float volume);
// The auto-save button's label for choice 0-4 ("OFF", "10", "25", "50", "100"); empty for
// any other value (the label is then left as it is).
std::string_view AutoSaveLabel(int autoSave);
// The name of language 0-7 in that language.
std::string_view LanguageOwnName(int language);

class OptionsPanel {
public:
    // `files` and `display` may be null (nothing is saved or applied); `localize` gives a
    // key's text in the current language.
    OptionsPanel(SettingsBinding fields, OptionsHooks hooks, SaveFileStore* files, Display* display,
                 std::function<std::string(std::string_view)> localize, std::string settingsFile = "settings.txt");

    // Builds the panel (hidden) under `parent`, laid out for a 1920-wide canvas; `inGame`
    // adds the auto-save and achievements buttons and the save-and-exit place.
    UiNode& Build(UiNode& parent, bool inGame);
    // Writes every caption again in the current language.
    void RefreshTexts();
    // Once a frame: the game's backdrop is shown while the panel is.
    void SyncBackdrop();

    // --- Handlers (bound to the widgets; tests call them directly) ---
    void PressSettingsOptionsPanel(int pressedOption);
    void RefreshOptionsGeneral();
    void RefreshOptionsVideo();
    void RefreshOptionsAudio();
    void PressShowGrids();
    void PressTutorialTooltips();
    void PressMouseMainActions();
    void PressAutoStoreResources();
    void PressConfirmToScrap();
    void PressVSync();
    void PressFullScreen();
    // The slider handlers read the value of `sliderObject`'s slider.
    void PressGrayscaleChangeValue(UiNode& sliderObject);
    void PressUIScaleChangeValue(UiNode& sliderObject);
    void PressSoundChangeValue(UiNode& sliderObject);
    void PressAmbientChangeValue(UiNode& sliderObject);
    void PressMusicChangeValue(UiNode& sliderObject);
    void SetResolution(int resValue);
    void ResetResolutions();
    void PressLanguage(int languageValue);
    // Game only: 0 -> 1 -> ... -> 4 -> 0, label, saved (no click).
    void PressAutoSave();
    // Writes the auto-save label from the bound value (left as it is outside 0-4).
    void RefreshAutoSaveLabel();

    int currentOptionsPanelOpen = 0;

    // --- Widgets ---
    UiNode* panel = nullptr;
    UiNode* SettingsGeneralPanel = nullptr;
    UiNode* SettingsVideoPanel = nullptr;
    UiNode* SettingsAudioPanel = nullptr;
    UiNode* ButtonGeneral = nullptr;
    UiNode* ButtonVideo = nullptr;
    UiNode* ButtonAudio = nullptr;
    UiNode* ButtonShowGrids = nullptr;
    UiNode* ButtonTutorialTooltips = nullptr;
    UiNode* ButtonMouseMainActions = nullptr;
    UiNode* ButtonAutoStore = nullptr;
    UiNode* ButtonConfirmScrap = nullptr;
    UiNode* GrayscaleSlider = nullptr;
    UiNode* ButtonVSync = nullptr;
    UiNode* ButtonFullScreen = nullptr;
    UiNode* ResolutionsContent = nullptr;
    UiNode* ButtonUIScaler = nullptr;
    UiNode* SliderSoundFx = nullptr;
    UiNode* SliderAmbientFx = nullptr;
    UiNode* SliderMusic = nullptr;
    UiNode* ButtonAutoSave = nullptr;
    UiNode* ButtonAchievements = nullptr;
    UiNode* SaveAndExitPlace = nullptr;   // the game's save-and-exit button goes here
    UiNode* backdrop = nullptr;           // game: dims the map while the panel is shown
    std::array<UiNode*, 8> languageButtons{};

    // Knob x of a toggle (its first child's first child); 0 for a missing toggle.
    static float KnobX(const UiNode* toggle);
    // The slider value and the label text of a slider object.
    static float SliderValue(const UiNode* sliderObject);
    static std::string SliderLabel(const UiNode* sliderObject);
    // Whether the mark of resolution entry `index` is shown.
    bool IsResolutionMarked(int index) const;
    // The auto-save button's label.
    std::string AutoSaveText() const;

private:
    void Save(std::string_view key, bool value);
    void Save(std::string_view key, int value);
    void Save(std::string_view key, float value);
    void Click() const;
    void Toggle(bool* field, std::string_view key, const std::function<void()>& after);
    // Builders.
    UiNode& AddCaption(UiNode& parent, std::string key, Vec2 position, float size, float fontSize);
    UiNode& AddButton(UiNode& parent, std::string name, std::string key, Vec2 position, Vec2 size, std::function<void()> press);
    UiNode& AddToggle(UiNode& page, std::string name, std::string key, float y, void (OptionsPanel::*press)());
    UiNode& AddSlider(UiNode& page, std::string name, std::string key, float y, float minValue, float maxValue,
                      void (OptionsPanel::*changed)(UiNode&), bool valueLabel);
    void SetKnob(UiNode* toggle, bool on);
    void SetSliderSilently(UiNode* sliderObject, float value);

    SettingsBinding fields;
    OptionsHooks hooks;
    SaveFileStore* files;
    Display* display;
    std::function<std::string(std::string_view)> localize;
    std::string settingsFile;
    std::vector<std::pair<UiText*, std::string>> captions;   // fixed texts and their keys
};
