// MenuScript: creation, start, main-menu flow and fades
//   MenuScript()                 the creation steps (see the header)
//   SetScaleFactorAccordingToDevice, SetInitialSettings, SetSoundVolume, SetMusicVolume
//   StartMenu                    load button, LoadOrSeedSettings, SetInitialSettings,
//                                SetBlackFaderOut (fader 2 s; title and buttons at 1.1 s;
//                                fader off and the victory music at 2.1 s)
//   Press... / Close...          the main-menu panel table
//   FadeOutToGameplay            fader and its text to alpha 1 over 2 s, then "gameplay"
//   BuildWidgets                 the scene's widgets, laid out for a 1920-wide canvas

#include "frontend/MenuScript.h"

#include "art/MenuArt.h"
#include "interface/HudNodes.h"
#include "interface/MouseOver.h"
#include "platform/Display.h"
#include "platform/KeyedSaveFile.h"
#include "platform/Log.h"
#include "platform/RoutineRunner.h"
#include "platform/SceneManager.h"
#include "platform/Tween.h"
#include "platform/UiButton.h"
#include "platform/UiCanvas.h"
#include "platform/UiImage.h"
#include "platform/UiNode.h"
#include "platform/UiText.h"
#include "records/LocalizationManager.h"

#include <iterator>

namespace {

constexpr int kTweenPool = 50000;
constexpr float kFaderInSeconds = 2.0f;
constexpr float kTitleAfterSeconds = 1.1f;
// Counted from the title's opening, not from the start: 1.1 + 1.0 = 2.1 s, just past the 2 s fade,
// so the fader is switched off only after its alpha has had time to reach 0.
constexpr float kFaderOffAfterSeconds = 1.0f;
constexpr float kFadeToGameSeconds = 2.0f;
constexpr Color kLoadEnabled = Color::Rgb8(123, 142, 126);
constexpr Color kLoadDisabled{0.25f, 0.25f, 0.25f, 1.0f};
constexpr Color kMenuButton{0.13f, 0.14f, 0.12f, 0.9f};

// Keys the menu removes when it is created, so a journey starts only from its own choices.
constexpr const char* kStartUpKeys[] = {"mapSettings", "isLoadGame", "willDisplayTutorial", "gameDifficulty", "saveSlotSelected"};

// One step of the width table. `maxWidth` is inclusive, and the rows must stay in rising order
// because the lookup takes the first one that fits.
struct WidthScale {
    int maxWidth;
    float scale;
};
constexpr WidthScale kWidthScales[] = {
//    up to width  scale
    { 1500,        0.5f  },
    { 1600,        0.67f },
    { 1900,        0.8f  },
};

}  // namespace

// Walks the table from the narrowest row up and returns the first match: 1500 gives 0.5, 1501
// gives 0.67, 1601 gives 0.8.
float ScaleForScreenWidth(int widthPixels)
{
    for (const WidthScale& row : kWidthScales)
        if (widthPixels <= row.maxWidth) return row.scale;
    // Wider than the last row, from 1901 pixels on, the layout keeps its full size.
    return 1.0f;
}

// Prepares the settings file and the language before any widget exists. The damaged-file check
// comes first in the body because the key removal and the scale save further down write to that
// same file. `display` and `scenes` may be null, and the methods that use them check for it; the
// other services are held by reference and must outlive this object.
MenuScript::MenuScript(TweenService& tweens_, RoutineRunner& routines_, SaveFileStore& files_,
                       LocalizationManager& localization_, Display* display_, SceneManager* scenes_, std::string systemLocale)
    : languageStore(files_, "settings.txt"), languageChoice(localization_, languageStore, std::move(systemLocale)),
      tweens(tweens_), routines(routines_), files(files_), localization(localization_), display(display_), scenes(scenes_),
      animator(tweens_, &routines_)
{
    // A damaged settings file is replaced: every key is seeded again below.
    SaveFileData existing;
    if (files.Read(settingsFile, existing) == SaveFileStatus::unreadable) {
        LogWarning("menu: the settings file was unreadable; the settings start from their defaults");
        files.DeleteFile(settingsFile);
        // Kept for BuildWidgets, which shows the reset notice by it.
        settingsWereReset = true;
    }
    if (display) {
        display->SetRunInBackground(false);
        display->SetScreenNeverSleeps(true);
    }
    tweens.Reserve(kTweenPool);
    languageChoice.FirstLanguageCheck();
    languageChoice.StartLocatization();
    for (const char* key : kStartUpKeys) files.DeleteKey(key, settingsFile);
    // There is no canvas yet, so this only sets and stores `uiScale`; BuildWidgets applies it to
    // the canvas later.
    SetScaleFactorAccordingToDevice();
}

// The runner belongs to the caller and can live longer than this object, while the routines
// started here use `this` each time they resume. They have to be stopped before the members go.
MenuScript::~MenuScript() { routines.StopAllOf(this); }

std::string MenuScript::Localized(std::string_view key) const { return localization.GetLocalizedValue(key); }

// Derives the scale from the screen width and saves it, replacing a scale stored earlier.
// LoadOrSeedSettings later reads this key back. Without a display a width of 1920 is assumed,
// which gives scale 1.
void MenuScript::SetScaleFactorAccordingToDevice()
{
    const int width = display ? display->ScreenWidth() : 1920;
    uiScale = ScaleForScreenWidth(width);
    if (canvas) canvas->SetScaleFactor(uiScale);
    files.Save("uiScale", uiScale, settingsFile);
}

// Pushes the fields out to the display, the canvas and the sound sources. It reads nothing from
// the file, so it has to run after LoadOrSeedSettings or it would apply values that are not the
// stored ones. A missing display or canvas is skipped, and the volumes are set regardless.
void MenuScript::SetInitialSettings()
{
    if (display) {
        display->SetVSyncCount(isVSync ? 1 : 0);
        display->SetFullScreen(isFullScreen);
    }
    if (canvas) canvas->SetScaleFactor(uiScale);
    SetSoundVolume();
    SetMusicVolume();
}

// The click and the alarm follow the effects volume; the music has its own value and method.
void MenuScript::SetSoundVolume()
{
    soundClick.SetVolume(soundFxVolume);
    alarmStart.SetVolume(soundFxVolume);
}

void MenuScript::SetMusicVolume() { epicMusic.SetVolume(musicFxVolume); }

// Brings the fields and the settings file together, row by row. A key that is present is loaded
// into its field; a missing one is written with its seed, so that the next run finds it. Fields
// must already hold their defaults, because most seeds are taken from them.
void MenuScript::LoadOrSeedSettings()
{
    struct Row {
        const char* key;
        SettingKind kind;
        // Untyped, so `kind` alone decides the cast below: boolean needs a bool, integer an int
        // and real a float. A row whose kind does not match its field would write through the
        // wrong type.
        void* field;
        float seed;   // what a missing key is written as (the field keeps its value)
    };
    // Seeds travel as floats whatever the kind: a boolean becomes 1 or 0 and is turned back by the
    // comparison with 0, an integer is cast back. The volumes have fixed seeds instead of their
    // field's value.
    const Row rows[] = {
        {"showGrids", SettingKind::boolean, &showGrids, showGrids ? 1.0f : 0.0f},
        {"hasTutorialTooltips", SettingKind::boolean, &hasTutorialTooltips, hasTutorialTooltips ? 1.0f : 0.0f},
        {"mouseMainActions", SettingKind::boolean, &mouseMainActions, mouseMainActions ? 1.0f : 0.0f},
        {"hasAutoStoreResources", SettingKind::boolean, &hasAutoStoreResources, hasAutoStoreResources ? 1.0f : 0.0f},
        {"confirmToScrap", SettingKind::boolean, &confirmToScrap, confirmToScrap ? 1.0f : 0.0f},
        {"grayScale", SettingKind::real, &grayScale, grayScale},
        {"isFullScreen", SettingKind::boolean, &isFullScreen, isFullScreen ? 1.0f : 0.0f},
        {"isVSync", SettingKind::boolean, &isVSync, isVSync ? 1.0f : 0.0f},
        {"currentResolution", SettingKind::integer, &currentResolution, static_cast<float>(currentResolution)},
        {"uiScale", SettingKind::real, &uiScale, uiScale},
        {"soundFxVolume", SettingKind::real, &soundFxVolume, 1.0f},
        {"ambientFxVolume", SettingKind::real, &ambientFxVolume, 1.0f},
        {"musicFxVolume", SettingKind::real, &musicFxVolume, 0.75f},
        {"firstTime", SettingKind::boolean, &firstTime, firstTime ? 1.0f : 0.0f},
        {"hasFinishedTheGame", SettingKind::boolean, &hasFinishedTheGame, hasFinishedTheGame ? 1.0f : 0.0f},
    };
    // Adding or dropping a row stops the build until this count is changed too, so a setting can't
    // vanish from the table unnoticed.
    static_assert(std::size(rows) == 15);
    for (const Row& row : rows) {
        // Presence of the key decides the branch, not whether it can be read. If loading yields no
        // value, the field stays as it was and the stored entry is left alone, since the loop
        // moves on without seeding.
        if (files.KeyExists(row.key, settingsFile)) {
            switch (row.kind) {
            case SettingKind::boolean: {
                if (auto v = files.Load<bool>(row.key, settingsFile)) *static_cast<bool*>(row.field) = *v;
                break;
            }
            case SettingKind::integer: {
                if (auto v = files.Load<int>(row.key, settingsFile)) *static_cast<int*>(row.field) = *v;
                break;
            }
            case SettingKind::real: {
                if (auto v = files.Load<float>(row.key, settingsFile)) *static_cast<float*>(row.field) = *v;
                break;
            }
            }
            continue;
        }
        switch (row.kind) {
        case SettingKind::boolean: files.Save(row.key, row.seed != 0.0f, settingsFile); break;
        case SettingKind::integer: files.Save(row.key, static_cast<int>(row.seed), settingsFile); break;
        case SettingKind::real: files.Save(row.key, row.seed, settingsFile); break;
        }
    }
}

// One existing slot file is enough to enable the button. Colour, label, clicking and hover
// reaction are switched together, so that a disabled button neither looks nor behaves like a live
// one. Nothing happens before BuildWidgets has created the button.
void MenuScript::RefreshLoadButton()
{
    if (!ButtonLoadGame) return;
    const bool any = files.FileExists(saveslot1) || files.FileExists(saveslot2) || files.FileExists(saveslot3);
    const Color look = any ? kLoadEnabled : kLoadDisabled;
    if (auto* image = ButtonLoadGame->Get<UiImage>()) image->color = look;
    // AddMenuButton adds the hover frame first and the label second, so the label is child 1.
    // Changing that order there would break this lookup.
    if (UiNode* label = ButtonLoadGame->Child(1))
        if (auto* text = label->Get<UiText>()) text->color = any ? Color::White() : kLoadDisabled;
    if (auto* button = ButtonLoadGame->Get<UiButton>()) button->interactable = any;
    if (auto* hover = ButtonLoadGame->Get<MouseOver>()) hover->SetEnabled(any);
}

// Reads the state RefreshLoadButton last set and does not look at the slot files again. False as
// long as the button doesn't exist.
bool MenuScript::IsLoadButtonEnabled() const
{
    auto* button = ButtonLoadGame ? ButtonLoadGame->Get<UiButton>() : nullptr;
    return button && button->interactable;
}

// Expects BuildWidgets to have run, since the steps pass over widgets that are still null. Loading
// comes before applying so that the stored volumes, scale and screen mode are the ones that take
// effect. The fade then goes on as a routine while this call returns.
void MenuScript::StartMenu()
{
    RefreshLoadButton();
    LoadOrSeedSettings();
    SetInitialSettings();
    routines.Start(SetBlackFaderOut(), this, "SetBlackFaderOut");
}

Routine MenuScript::SetBlackFaderOut()
{
    if (BlackFader) tweens.AlphaTo(BlackFader->transform, 0.0f, kFaderInSeconds);
    co_await WaitSeconds{kTitleAfterSeconds};
    if (GameName) OpenPanelWithAnimationScale(*GameName);
    if (MainButtonsHolder) OpenPanelWithAnimationScale(*MainButtonsHolder);
    co_await WaitSeconds{kFaderOffAfterSeconds};
    // A fader at alpha 0 would still lie over the whole menu, so it is deactivated.
    // FadeOutToGameplay has to activate it again.
    if (BlackFader) BlackFader->SetActive(false);
    if (hasFinishedTheGame) epicMusic.Play();
}

// These three forward to the animator, which was built on the same tween service and routine
// runner, so panel motion shares its clock with the fades.
void MenuScript::OpenPanelWithAnimationScale(UiNode& panelToOpen) { animator.OpenPanelWithAnimationScale(panelToOpen); }
void MenuScript::ClosePanelWithAnimationScale(UiNode& panelToClose) { animator.ClosePanelWithAnimationScale(panelToClose); }
Routine MenuScript::animationsToClose(UiNode* panelToClose) { return animator.animationsToClose(panelToClose); }

// --- The main-menu panel table --------------------------------------------------------------

void MenuScript::PressStartIntro()
{
    soundClick.Play();
    if (IntroPanel) ClosePanelWithAnimationScale(*IntroPanel);
    // Shown directly, without the opening animation that the other ways back to the buttons use.
    if (MainButtonsHolder) MainButtonsHolder->SetActive(true);
}

// Swaps the title and buttons for the new-game panel and resets what an earlier visit left there:
// no slot is marked and the start button is hidden. The slot labels are made anew from the files
// at each opening, so they follow saves written or removed in between.
void MenuScript::PressNewGame()
{
    soundClick.Play();
    if (GameName) ClosePanelWithAnimationScale(*GameName);
    if (MainButtonsHolder) ClosePanelWithAnimationScale(*MainButtonsHolder);
    if (NewGameSettingsPanel) OpenPanelWithAnimationScale(*NewGameSettingsPanel);
    // slotButton adds the label as child 0 and the mark as child 1. The null check covers slots
    // that have not been built.
    for (UiNode* slot : SaveSlots)
        if (UiNode* mark = slot ? slot->Child(1) : nullptr) mark->SetActive(false);
    if (ButtonBegginGame) ButtonBegginGame->SetActive(false);
    // Slot button i belongs to file i: the order here must match the order in which BuildWidgets
    // fills `SaveSlots`.
    const std::array<const std::string*, 3> slotFiles{&saveslot1, &saveslot2, &saveslot3};
    for (std::size_t i = 0; i < SaveSlots.size(); ++i) SetSlotButton(SaveSlots[i], SlotLabelOf(*slotFiles[i]));
    RefreshNewGamePanel();
}

void MenuScript::CloseNewGamePanel()
{
    soundClick.Play();
    if (NewGameSettingsPanel) ClosePanelWithAnimationScale(*NewGameSettingsPanel);
    if (MainButtonsHolder) OpenPanelWithAnimationScale(*MainButtonsHolder);
    if (GameName) OpenPanelWithAnimationScale(*GameName);
}

// Opens the slot list in place of the title and buttons. The panel is refreshed on every opening
// because RefreshTexts leaves it alone while it is closed.
void MenuScript::PressLoadGame()
{
    soundClick.Play();
    if (GameName) ClosePanelWithAnimationScale(*GameName);
    if (MainButtonsHolder) ClosePanelWithAnimationScale(*MainButtonsHolder);
    if (LoadGamePanel) OpenPanelWithAnimationScale(*LoadGamePanel);
    RefreshLoadGamePanel();
}

void MenuScript::CloseLoadamePanel()
{
    soundClick.Play();
    if (LoadGamePanel) ClosePanelWithAnimationScale(*LoadGamePanel);
    if (MainButtonsHolder) OpenPanelWithAnimationScale(*MainButtonsHolder);
    if (GameName) OpenPanelWithAnimationScale(*GameName);
}

void MenuScript::PressSettingsGame()
{
    soundClick.Play();
    if (GameName) ClosePanelWithAnimationScale(*GameName);
    if (MainButtonsHolder) ClosePanelWithAnimationScale(*MainButtonsHolder);
    if (SettingsPanel) OpenPanelWithAnimationScale(*SettingsPanel);
    // Hands the panel its own record of the open page, so the settings come up on that page again.
    if (options) options->PressSettingsOptionsPanel(options->currentOptionsPanelOpen);
}

void MenuScript::CloseSettingsPanel()
{
    soundClick.Play();
    if (SettingsPanel) ClosePanelWithAnimationScale(*SettingsPanel);
    if (MainButtonsHolder) OpenPanelWithAnimationScale(*MainButtonsHolder);
    if (GameName) OpenPanelWithAnimationScale(*GameName);
}

// Unlike the other panels this one leaves the title in place, which is why CloseExitPanel does not
// reopen it.
void MenuScript::PressExitGame()
{
    soundClick.Play();
    if (MainButtonsHolder) ClosePanelWithAnimationScale(*MainButtonsHolder);
    if (ExitPanel) OpenPanelWithAnimationScale(*ExitPanel);
}

void MenuScript::CloseExitPanel()
{
    soundClick.Play();
    if (ExitPanel) ClosePanelWithAnimationScale(*ExitPanel);
    if (MainButtonsHolder) OpenPanelWithAnimationScale(*MainButtonsHolder);
}

// Only requests the quit from the display; without a display just the click is heard.
void MenuScript::PressYesExitPanel()
{
    soundClick.Play();
    if (display) display->RequestQuit();
}

// --- The way to the game --------------------------------------------------------------------

void MenuScript::StartFadeOutToGameplay()
{
    // A second call would start another fade and another load of the same scene, so it is dropped.
    if (fadingToGameplay) return;
    // Set before the routine starts, so that input is shut off from this moment: the button
    // handlers test the flag, and MenuScene stops feeding the widgets.
    fadingToGameplay = true;
    routines.Start(FadeOutToGameplay(), this, "FadeOutToGameplay");
}

// Fades to black first and asks for the scene only afterwards, so the load begins behind a black
// screen. Without a fader the load is requested straight away, and without a scene manager the
// routine simply ends.
Routine MenuScript::FadeOutToGameplay()
{
    if (BlackFader) {
        // Needed because SetBlackFaderOut switched the fader off at the end of the opening.
        BlackFader->SetActive(true);
        if (UiNode* text = BlackFader->Child(0)) {
            // Alpha is put to 0 before activation, so the text doesn't flash up before its fade
            // begins.
            text->transform.color = Color{0.5f, 0.5f, 0.5f, 0.0f};
            text->SetActive(true);
            tweens.AlphaTo(text->transform, 1.0f, kFadeToGameSeconds);
        }
        tweens.AlphaTo(BlackFader->transform, 1.0f, kFadeToGameSeconds);
        UiNode* fader = BlackFader;
        // Text and fader run over the same 2 s, so waiting for the fader's tween covers both.
        auto faded = [this, fader] { return !tweens.IsTweening(fader->transform); };
        co_await WaitUntil{faded};
    }
    std::shared_ptr<const SceneLoadProgress> load = scenes ? scenes->LoadSceneAsync("gameplay") : nullptr;
    // `load` lives in the routine's frame, so the reference stays valid across the wait. A null,
    // finished or cancelled load all end it; without the cancelled case the routine would wait for
    // a load that never completes.
    auto loaded = [&load] { return !load || load->isDone || load->cancelled; };
    co_await WaitUntil{loaded};
}

// --- Widgets --------------------------------------------------------------------------------

UiText& MenuScript::AddTranslated(UiNode& node, std::string key, float fontSize, Color color, UiAlign alignment)
{
    // Registered with the menu's language choice, which refills it after a switch.
    const std::size_t index = languageChoice.AddTranslateObject(std::move(key));
    UiText& text = hud::AddText(node, languageChoice.TranslatedText(index), fontSize, color, alignment);
    // The raw pointer is written through at every language switch, so the text component must stay
    // alive and at the same address for as long as this entry exists.
    translated.emplace_back(&text, index);
    return text;
}

// Refills the fixed texts by their index, then those the menu composes itself. It must run after
// the language choice has changed over, because it only copies what that already holds.
void MenuScript::RefreshTexts()
{
    for (auto& [text, index] : translated) text->text = languageChoice.TranslatedText(index);
    if (options) options->RefreshTexts();
    // The two slot panels are refilled only while active; a closed one gets its texts when
    // PressNewGame or PressLoadGame opens it.
    if (NewGameSettingsPanel && NewGameSettingsPanel->IsActiveSelf()) {
        RefreshNewGamePanel();
        const std::array<const std::string*, 3> slotFiles{&saveslot1, &saveslot2, &saveslot3};
        for (std::size_t i = 0; i < SaveSlots.size(); ++i) SetSlotButton(SaveSlots[i], SlotLabelOf(*slotFiles[i]));
    }
    if (LoadGamePanel && LoadGamePanel->IsActiveSelf()) RefreshLoadGamePanel();
}

// Builds a button whose click ends in the given member function. The children are added in a fixed
// order, hover frame then label, and RefreshLoadButton relies on it. The label's key is registered
// for translation, so callers pass a key and not a finished text.
UiNode& MenuScript::AddMenuButton(UiNode& parent, std::string name, std::string key, Vec2 position, Vec2 size,
                                  void (MenuScript::*press)())
{
    UiNode& button = hud::AddBox(parent, std::move(name), {0.5f, 1.0f}, {0.5f, 1.0f}, position, size);
    auto& look = button.Add<UiImage>(kNoSprite, kMenuButton);
    look.outlineThickness = 2.0f;
    look.outlineColor = hud::kFrameColor;
    UiNode& hoverLook = hud::AddFill(button, "hover", -3.0f);
    auto& hoverImage = hoverLook.Add<UiImage>(kNoSprite, Color{0, 0, 0, 0});
    hoverImage.outlineThickness = 3.0f;
    hoverImage.outlineColor = hud::kHighlightColor;
    // The frame lies over the button, so it must not catch the pointer itself, or it would get
    // between the pointer and the button under it.
    hoverImage.SetRaycastTarget(false);
    hoverLook.SetActive(false);
    UiNode& label = hud::AddFill(button, "label");
    AddTranslated(label, std::move(key), 44.0f, Color::White(), UiAlign::middleCenter);
    auto& hover = button.Add<MouseOver>();
    hover.mouseOverObject = &hoverLook;
    // The flag is tested when the click arrives, not when the button is built, so a click during
    // the fade to the game does nothing.
    button.Add<UiButton>().onClick = [this, press](PointerButton) {
        if (!fadingToGameplay) (this->*press)();
    };
    return button;
}

// Adds one row: the caption spans x 60 to 580 and the value box follows at once, from 580 to 880.
// On the 1600-wide panel that ends 100 units before the slot column, which begins at 980. The
// value text starts empty and sits two levels down, under valueBox.
UiNode& MenuScript::AddSelector(UiNode& parent, std::string name, std::string captionKey, float y, void (MenuScript::*press)())
{
    UiNode& caption = hud::AddBox(parent, captionKey, {0.0f, 1.0f}, {0.0f, 0.5f}, {60.0f, y}, {520.0f, 60.0f});
    AddTranslated(caption, captionKey, 36.0f, hud::kCaptionColor, UiAlign::middleLeft);
    UiNode& selector = hud::AddBox(parent, std::move(name), {0.0f, 1.0f}, {0.0f, 0.5f}, {580.0f, y}, {300.0f, 60.0f});
    hud::AddPanelLook(selector, hud::kButtonColor);
    UiNode& valueBox = hud::AddFill(selector, "valueBox");
    UiNode& value = hud::AddFill(valueBox, "value");
    hud::AddText(value, "", 36.0f, hud::kHighlightColor, UiAlign::middleCenter);
    selector.Add<UiButton>().onClick = [this, press](PointerButton) {
        if (!fadingToGameplay) (this->*press)();
    };
    return selector;
}

// Creates the whole menu under the canvas root and keeps pointers to the nodes that the other
// methods use. The order of creation matters: the backdrop comes first and the black fader last,
// so that the fader covers everything. Panels start hidden and are opened by the press methods. It
// must run before StartMenu.
void MenuScript::BuildWidgets(UiCanvas& canvas_, const MenuArtSprites& art)
{
    // From here on, scale changes reach the canvas directly; the line after it catches up on the
    // value computed in the constructor.
    canvas = &canvas_;
    canvas->SetScaleFactor(uiScale);
    UiNode& root = canvas->Root();

    UiNode& backdrop = hud::AddFill(root, "Backdrop");
    hud::AddPicture(backdrop, art.menuBackdrop);

    GameName = &hud::AddBox(root, "GameName", {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -90}, {1400, 260});
    UiNode& title = hud::AddBox(*GameName, "title", {0.5f, 1.0f}, {0.5f, 1.0f}, {0, 0}, {1400, 170});
    auto& titleText = hud::AddText(title, "HEXODUS", 150.0f, Color::Rgb8(232, 200, 96), UiAlign::middleCenter);
    titleText.outlineDistance = 4.0f;
    titleText.outlineColor = Color{0.05f, 0.05f, 0.04f, 1.0f};
    UiNode& tagline = hud::AddBox(*GameName, "tagline", {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 20}, {1400, 60});
    AddTranslated(tagline, "menuTagline", 40.0f, hud::kCaptionColor, UiAlign::middleCenter);
    // Title and buttons both stay hidden until SetBlackFaderOut opens them.
    GameName->SetActive(false);

    MainButtonsHolder = &hud::AddBox(root, "MainButtonsHolder", {0.5f, 0.5f}, {0.5f, 1.0f}, {0, 120}, {600, 640});
    // The buttons are 96 high and placed 116 apart, which leaves 20 between them. The fifth starts
    // at -464 and ends at -560, inside the 640-high holder.
    const Vec2 buttonSize{560, 96};
    AddMenuButton(*MainButtonsHolder, "ButtonNewGame", "menuNewGame", {0, 0}, buttonSize, &MenuScript::PressNewGame);
    ButtonLoadGame = &AddMenuButton(*MainButtonsHolder, "ButtonLoadGame", "menuLoadGame", {0, -116}, buttonSize, &MenuScript::PressLoadGame);
    AddMenuButton(*MainButtonsHolder, "ButtonSettings", "menuOptions", {0, -232}, buttonSize, &MenuScript::PressSettingsGame);
    AddMenuButton(*MainButtonsHolder, "ButtonAchievements", "menuAchievements", {0, -348}, buttonSize, &MenuScript::PressAchievements);
    AddMenuButton(*MainButtonsHolder, "ButtonExit", "menuExit", {0, -464}, buttonSize, &MenuScript::PressExitGame);
    MainButtonsHolder->SetActive(false);

    // Nothing opens the intro panel; its own button closes it.
    IntroPanel = &hud::AddBox(root, "IntroPanel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 500});
    hud::AddPanelLook(*IntroPanel);
    AddMenuButton(*IntroPanel, "ButtonStartIntro", "menuContinue", {0, -380}, buttonSize, &MenuScript::PressStartIntro);
    IntroPanel->SetActive(false);

    // New game: nine selectors on the left, the three slots and the start on the right.
    NewGameSettingsPanel = &hud::AddBox(root, "NewGameSettingsPanel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1600, 920});
    hud::AddPanelLook(*NewGameSettingsPanel, Color{0.05f, 0.06f, 0.05f, 0.94f});
    UiNode& newTitle = hud::AddBox(*NewGameSettingsPanel, "title", {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -24}, {1200, 64});
    AddTranslated(newTitle, "menuNewGame", 50.0f, hud::kHighlightColor, UiAlign::middleCenter);
    // Each later row lowers `y` inside its own argument, so the order of these calls is the order
    // on screen. The ninth row lands at -140 - 8 * 74 = -732 and, being centred and 60 high, ends
    // at -762, above the back button at -800.
    float y = -140.0f;
    constexpr float kSelectorStep = 74.0f;
    MapSizeSelector = &AddSelector(*NewGameSettingsPanel, "MapSizeSelector", "menuMapSize", y, &MenuScript::SelectMapSize);
    EnemySpawnRateSelector = &AddSelector(*NewGameSettingsPanel, "EnemySpawnRateSelector", "menuEnemySpawnRate", y -= kSelectorStep, &MenuScript::SelectEnemySpawnRate);
    SupplyCrateSelector = &AddSelector(*NewGameSettingsPanel, "SupplyCrateSelector", "menuSupplyCrates", y -= kSelectorStep, &MenuScript::SelectSupplyCrates);
    VipModeSelector = &AddSelector(*NewGameSettingsPanel, "VipModeSelector", "menuVipMode", y -= kSelectorStep, &MenuScript::SelectVipMode);
    DayNightSelector = &AddSelector(*NewGameSettingsPanel, "DayNightSelector", "menuDayNight", y -= kSelectorStep, &MenuScript::SelectDayNightCycle);
    ItemsQuantitySelector = &AddSelector(*NewGameSettingsPanel, "ItemsQuantitySelector", "menuItemsQuantity", y -= kSelectorStep, &MenuScript::SelectItemsQuantity);
    MutationsSelector = &AddSelector(*NewGameSettingsPanel, "MutationsSelector", "menuMutations", y -= kSelectorStep, &MenuScript::SelectMutations);
    RadiationAreaSelector = &AddSelector(*NewGameSettingsPanel, "RadiationAreaSelector", "menuRadiationAreas", y -= kSelectorStep, &MenuScript::SelectRadiationAreas);
    DifficultySelector = &AddSelector(*NewGameSettingsPanel, "DifficultySelector", "menuDifficulty", y -= kSelectorStep, &MenuScript::SelectDifficulty);

    UiNode& slotsCaption = hud::AddBox(*NewGameSettingsPanel, "slotsCaption", {1.0f, 1.0f}, {1.0f, 0.5f}, {-60, -140}, {560, 60});
    AddTranslated(slotsCaption, "menuChooseSlot", 36.0f, hud::kCaptionColor, UiAlign::middleCenter);
    // Shared by the new-game and load panels. The label must be added before the mark, as
    // PressNewGame finds the mark as child 1. `press` is moved into the click handler, which
    // outlives this function, and is held back during the fade like the other buttons.
    auto slotButton = [this](UiNode& parent, std::string name, float top, std::function<void()> press) -> UiNode& {
        UiNode& button = hud::AddBox(parent, std::move(name), {1.0f, 1.0f}, {1.0f, 1.0f}, {-60, top}, {560, 100});
        hud::AddPanelLook(button, hud::kButtonColor);
        hud::AddLabel(button, "label", "", 36.0f, Color::White(), UiAlign::middleCenter);
        UiNode& mark = hud::AddFill(button, "mark", -4.0f);
        auto& markLook = mark.Add<UiImage>(kNoSprite, Color{0, 0, 0, 0});
        markLook.outlineThickness = 4.0f;
        markLook.outlineColor = hud::kHighlightColor;
        markLook.SetRaycastTarget(false);
        mark.SetActive(false);
        button.Add<UiButton>().onClick = [this, press = std::move(press)](PointerButton) {
            if (!fadingToGameplay) press();
        };
        return button;
    };
    // The tops are -200, -320 and -440, so the last slot ends at -540, above the start button at
    // -620. `i` is captured by value because the click comes long after the loop.
    for (int i = 0; i < 3; ++i)
        SaveSlots[static_cast<std::size_t>(i)] = &slotButton(*NewGameSettingsPanel, "SaveSlot" + std::to_string(i + 1), -200.0f - i * 120.0f, [this, i] { SelectSaveSlot(i); });
    ButtonBegginGame = &AddMenuButton(*NewGameSettingsPanel, "ButtonBegginGame", "menuStartJourney", {470, -620}, {560, 100}, &MenuScript::PressStartJourney);
    ButtonBegginGame->SetActive(false);
    AddMenuButton(*NewGameSettingsPanel, "ButtonBack", "menuBack", {0, -800}, {360, 84}, &MenuScript::CloseNewGamePanel);

    // A child of the new-game panel and added after its other widgets, so it lies on top of them
    // and disappears along with the panel.
    OverwriteSlotPanel = &hud::AddBox(*NewGameSettingsPanel, "OverwriteSlotPanel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 360});
    hud::AddPanelLook(*OverwriteSlotPanel, Color{0.07f, 0.07f, 0.06f, 0.98f});
    UiNode& question = hud::AddBox(*OverwriteSlotPanel, "question", {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -40}, {900, 140});
    AddTranslated(question, "menuOverwriteQuestion", 40.0f, Color::White(), UiAlign::middleCenter).wrap = true;
    AddMenuButton(*OverwriteSlotPanel, "ButtonYes", "menuYes", {-220, -220}, {360, 90}, &MenuScript::PressYesOverwriteSavedGame);
    AddMenuButton(*OverwriteSlotPanel, "ButtonNo", "menuNo", {220, -220}, {360, 90}, &MenuScript::PressNoOverwriteSavedGame);
    OverwriteSlotPanel->SetActive(false);
    NewGameSettingsPanel->SetActive(false);

    // Load game: the three slots.
    LoadGamePanel = &hud::AddBox(root, "LoadGamePanel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 760});
    hud::AddPanelLook(*LoadGamePanel, Color{0.05f, 0.06f, 0.05f, 0.94f});
    UiNode& loadTitle = hud::AddBox(*LoadGamePanel, "title", {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -24}, {800, 64});
    AddTranslated(loadTitle, "menuLoadGame", 50.0f, hud::kHighlightColor, UiAlign::middleCenter);
    for (int i = 0; i < 3; ++i) {
        UiNode& button = slotButton(*LoadGamePanel, "LoadSlot" + std::to_string(i + 1), -140.0f - i * 140.0f, [this, i] { PressLoadGameSlot(i); });
        // slotButton lays its button out for the right-hand column of the new-game panel. Anchors,
        // pivot, position and size are all replaced here to centre it: tops at -140, -280 and
        // -420, each 110 high, so 30 are left between slots.
        button.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        button.pivot = {0.5f, 1.0f};
        button.SetAnchoredPosition({0, -140.0f - i * 140.0f});
        button.sizeDelta = {700, 110};
        LoadSlots[static_cast<std::size_t>(i)] = &button;
    }
    ButtonBegginLoadGame = &AddMenuButton(*LoadGamePanel, "ButtonBegginLoadGame", "menuStartJourney", {0, -560}, {360, 84}, &MenuScript::PressAchievements);
    ButtonBegginLoadGame->SetActive(false);
    AddMenuButton(*LoadGamePanel, "ButtonBack", "menuBack", {0, -650}, {360, 84}, &MenuScript::CloseLoadamePanel);
    LoadGamePanel->SetActive(false);

    // Options: the shared panel; the menu stores the grid, grayscale and ambient values.
    SettingsBinding binding = BindSharedSettings(*this);
    // The panel's language setting points at the language choice's own field, which is why the
    // hook further down can pass that same field to PressLanguage.
    binding.language = &languageChoice.language;
    OptionsHooks hooks;
    hooks.click = [this] { soundClick.Play(); };
    hooks.uiScaleChanged = [this] {
        if (canvas) canvas->SetScaleFactor(uiScale);
    };
    hooks.soundVolumeChanged = [this] { SetSoundVolume(); };
    hooks.musicVolumeChanged = [this] { SetMusicVolume(); };
    hooks.languageChanged = [this] {
        // Stores the language, reloads its texts and refills every registered text.
        languageChoice.PressLanguage(languageChoice.language);
        // Comes second because it copies the translated strings out of the language choice into
        // the widgets.
        RefreshTexts();
    };
    // The panel's close button is not made by AddMenuButton, so the test for the running fade is
    // repeated here.
    hooks.closePressed = [this] {
        if (!fadingToGameplay) CloseSettingsPanel();
    };
    // The lookup is passed as a function and not as finished strings, so the panel gets the
    // current language whenever it asks.
    options = std::make_unique<OptionsPanel>(binding, std::move(hooks), &files, display,
                                             [this](std::string_view key) { return Localized(key); }, settingsFile);
    SettingsPanel = &options->Build(root, false);

    ExitPanel = &hud::AddBox(root, "ExitPanel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -120}, {900, 340});
    hud::AddPanelLook(*ExitPanel, Color{0.05f, 0.06f, 0.05f, 0.94f});
    UiNode& exitQuestion = hud::AddBox(*ExitPanel, "question", {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -40}, {800, 120});
    AddTranslated(exitQuestion, "menuExitQuestion", 42.0f, Color::White(), UiAlign::middleCenter);
    AddMenuButton(*ExitPanel, "ButtonYes", "menuYes", {-200, -200}, {340, 90}, &MenuScript::PressYesExitPanel);
    AddMenuButton(*ExitPanel, "ButtonNo", "menuNo", {200, -200}, {340, 90}, &MenuScript::CloseExitPanel);
    ExitPanel->SetActive(false);

    SettingsResetNotice = &hud::AddBox(root, "SettingsResetNotice", {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 40}, {1600, 60});
    AddTranslated(*SettingsResetNotice, "settingsReset", 34.0f, Color::Rgb8(255, 196, 120), UiAlign::middleCenter);
    // Visible only if the constructor had to discard an unreadable settings file.
    SettingsResetNotice->SetActive(settingsWereReset);

    // Opaque and shown, so the menu fades in from black.
    BlackFader = &hud::AddFill(root, "BlackFader");
    BlackFader->Add<UiImage>(kNoSprite, Color::Black());
    // FadeOutToGameplay fetches this text as the fader's child 0, so it has to stay the first
    // child. It is hidden now so that it doesn't show while the menu fades in.
    UiNode& faderText = hud::AddBox(*BlackFader, "text", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1200, 100});
    AddTranslated(faderText, "menuLoading", 56.0f, Color::White(), UiAlign::middleCenter);
    faderText.SetActive(false);
}
