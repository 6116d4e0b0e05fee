// OptionsPanel
//   VolumeLabel, AutoSaveLabel, LanguageOwnName       pure lookups
//   Build                  the panel, three tab pages, tab buttons, close (and the game's
//                          auto-save, achievements and save-and-exit place)
//   PressSettingsOptionsPanel, Refresh...              tabs drawn from the fields
//   toggles, sliders, resolutions, languages, auto-save: change, save, apply, redraw

#include "frontend/OptionsPanel.h"

#include "interface/HudNodes.h"
#include "platform/Display.h"
#include "platform/KeyedSaveFile.h"
#include "platform/UiButton.h"
#include "platform/UiImage.h"
#include "platform/UiNode.h"
#include "platform/UiSlider.h"
#include "platform/UiText.h"
#include "records/Language.h"
#include "turn/DayNightCycle.h"

#include <cmath>

namespace {

// Horizontal offsets of the knob from the middle of its track. "On" is the negative side, and
// KnobX hands these same numbers back.
constexpr float kKnobOn = -30.0f;
constexpr float kKnobOff = 30.0f;
// The height is used again in Build to place the auto-save caption, so the caption follows when
// the panel is resized.
constexpr Vec2 kPanelSize{1300.0f, 900.0f};
constexpr float kCaptionFont = 34.0f;
// Distance between two rows of a page. Positions count down from the page's top edge, so each
// further row has a smaller y.
constexpr float kRowStep = 66.0f;
constexpr Color kTabIdle{0.16f, 0.17f, 0.14f, 0.95f};
constexpr Color kMarkColor{1.0f, 0.82f, 0.25f, 1.0f};
constexpr Color kTrackColor{0.1f, 0.1f, 0.09f, 1.0f};
constexpr Color kKnobColor{0.9f, 0.88f, 0.8f, 1.0f};
constexpr Color kFillColor{0.62f, 0.55f, 0.3f, 1.0f};

// The index is the number saved under "language", so the order must not change on its own. Each
// name is in its own language and is never passed to the localizer. An entry too many fails to
// compile, but one too few would leave an empty name.
constexpr std::string_view kLanguageNames[kLanguageCount] = {
    "English", "Español", "Português", "Čeština", "日本語", "Français", "Deutsch", "Русский",
};

// Takes the row object made by AddSlider, not the slider node itself: child 0 holds the slider and
// child 1 the value label. A missing part gives null, which the callers check.
UiSlider* SliderOf(const UiNode* sliderObject)
{
    UiNode* slider = sliderObject ? sliderObject->Child(0) : nullptr;
    return slider ? slider->Get<UiSlider>() : nullptr;
}

UiText* SliderLabelOf(const UiNode* sliderObject)
{
    UiNode* label = sliderObject ? sliderObject->Child(1) : nullptr;
    return label ? label->Get<UiText>() : nullptr;
}

}  // namespace

// Cuts to a whole percentage instead of rounding: 0.456 shows "45". The small addition rescues
// products that land just under a whole number because of float error, so 69.99999 becomes
// 70.00009 and shows "70", not "69".
std::string VolumeLabel(float volume)
{
    return std::to_string(static_cast<int>(std::trunc(volume * 100.0f + 0.0001f)));
}

std::string_view AutoSaveLabel(int autoSave)
{
    // The range is tested before the lookup, and 0-4 are the five values PressAutoSave cycles
    // through. A choice without a label also gives an empty view, which RefreshAutoSaveLabel takes
    // as "keep the old text".
    if (autoSave < 0 || autoSave > 4) return {};
    return AutoSaveChoiceOf(autoSave).label.value_or(std::string_view{});
}

// Outside the table the result is an empty view, so no caller can read past its end.
std::string_view LanguageOwnName(int language)
{
    return language >= 0 && language < kLanguageCount ? kLanguageNames[language] : std::string_view{};
}

// Creates no widgets; that is Build's work. The fields are pointers to values kept elsewhere, so
// those values must outlive the panel, and so must the file store and the display. Both of these
// may be null: changes then stay in the fields, or are not applied to the screen. The button
// handlers made later capture this object's address, so it must not be moved or destroyed while
// the widgets can still call it.
OptionsPanel::OptionsPanel(SettingsBinding fields_, OptionsHooks hooks_, SaveFileStore* files_, Display* display_,
                           std::function<std::string(std::string_view)> localize_, std::string settingsFile_)
    : fields(fields_), hooks(std::move(hooks_)), files(files_), display(display_), localize(std::move(localize_)),
      settingsFile(std::move(settingsFile_))
{
}

// --- Saving ---------------------------------------------------------------------------------

void OptionsPanel::Save(std::string_view key, bool value)
{
    // The three overloads exist so that each value reaches the store with its own type. Without a
    // store the change lasts only as long as the field.
    if (files) files->Save(key, value, settingsFile);
}
void OptionsPanel::Save(std::string_view key, int value)
{
    if (files) files->Save(key, value, settingsFile);
}
void OptionsPanel::Save(std::string_view key, float value)
{
    if (files) files->Save(key, value, settingsFile);
}

// Tabs, toggles, resolutions and languages call this. The sliders do not, since their handlers can
// run many times during one drag.
void OptionsPanel::Click() const
{
    if (hooks.click) hooks.click();
}

// --- Widgets --------------------------------------------------------------------------------

UiNode& OptionsPanel::AddCaption(UiNode& parent, std::string key, Vec2 position, float width, float fontSize)
{
    // The caption's key doubles as the node's name.
    UiNode& node = hud::AddBox(parent, key, {0.0f, 1.0f}, {0.0f, 0.5f}, position, {width, fontSize * 1.4f});
    // Without a localizer the key itself is shown.
    UiText& text = hud::AddText(node, localize ? localize(key) : key, fontSize, hud::kCaptionColor, UiAlign::middleLeft);
    // Remembers the widget with its key so that RefreshTexts can translate it again. The key is
    // moved here, after its last other use.
    captions.emplace_back(&text, std::move(key));
    return node;
}

UiNode& OptionsPanel::AddButton(UiNode& parent, std::string name, std::string key, Vec2 position, Vec2 size,
                                std::function<void()> press)
{
    // Anchored to the bottom edge of the parent, so a y of 30 means 30 units above that edge.
    UiNode& button = hud::AddBox(parent, std::move(name), {0.5f, 0.0f}, {0.5f, 0.0f}, position, size);
    hud::AddPanelLook(button, hud::kButtonColor);
    UiText& label = hud::AddLabel(button, "label", localize && !key.empty() ? localize(key) : key, kCaptionFont,
                                  hud::kCaptionColor, UiAlign::middleCenter);
    // A button with an empty key is not registered, so a language switch leaves its label alone.
    // The auto-save button relies on this.
    if (!key.empty()) captions.emplace_back(&label, std::move(key));
    // The handler owns its copy of the action. An empty action is allowed and makes the press do
    // nothing.
    button.Add<UiButton>().onClick = [press = std::move(press)](PointerButton) {
        if (press) press();
    };
    return button;
}

// Builds the caption and the switch as two separate children of the page. Inside the switch the
// nesting is toggle, track, knob, and SetKnob and KnobX find the parts by child index, so nothing
// may be inserted before them.
UiNode& OptionsPanel::AddToggle(UiNode& page, std::string name, std::string key, float y, void (OptionsPanel::*press)())
{
    AddCaption(page, key, {60.0f, y}, 820.0f, kCaptionFont);
    UiNode& toggle = hud::AddBox(page, std::move(name), {1.0f, 1.0f}, {1.0f, 0.5f}, {-80.0f, y}, {120.0f, 50.0f});
    toggle.Add<UiImage>(kNoSprite, Color{0, 0, 0, 0});   // the press area
    UiNode& track = hud::AddFill(toggle, "track", 6.0f);
    auto& trackLook = track.Add<UiImage>(kNoSprite, kTrackColor);
    trackLook.outlineThickness = 1.5f;
    trackLook.outlineColor = hud::kFrameColor;
    // Track and knob step aside for the pointer, leaving the transparent image on the toggle as
    // the one press area.
    trackLook.SetRaycastTarget(false);
    // The starting place is only a placeholder; RefreshOptionsGeneral or RefreshOptionsVideo moves
    // the knob to match its field when the tab opens.
    UiNode& knob = hud::AddBox(track, "knob", {0.5f, 0.5f}, {0.5f, 0.5f}, {kKnobOn, 0.0f}, {48.0f, 44.0f});
    knob.Add<UiImage>(kNoSprite, kKnobColor).SetRaycastTarget(false);
    toggle.Add<UiButton>().onClick = [this, press](PointerButton) { (this->*press)(); };
    return toggle;
}

// Returns the row object, whose child 0 is the slider and child 1 the value label. That order is
// fixed, because SliderOf and SliderLabelOf depend on it, and the change handlers receive this
// same object.
UiNode& OptionsPanel::AddSlider(UiNode& page, std::string name, std::string key, float y, float minValue, float maxValue,
                                void (OptionsPanel::*changed)(UiNode&), bool valueLabel)
{
    AddCaption(page, key, {60.0f, y}, 400.0f, kCaptionFont);
    UiNode& object = hud::AddBox(page, std::move(name), {1.0f, 1.0f}, {1.0f, 0.5f}, {-80.0f, y}, {700.0f, 50.0f});
    UiNode& sliderNode = hud::AddBox(object, "slider", {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {560.0f, 18.0f});
    sliderNode.Add<UiImage>(kNoSprite, kTrackColor);
    UiNode& fill = sliderNode.AddChild("fill");
    fill.Add<UiImage>(kNoSprite, kFillColor).SetRaycastTarget(false);
    UiNode& handle = sliderNode.AddChild("handle");
    handle.sizeDelta = {28.0f, 26.0f};
    handle.Add<UiImage>(kNoSprite, kKnobColor).SetRaycastTarget(false);
    auto& slider = sliderNode.Add<UiSlider>();
    slider.fill = &fill;
    slider.handle = &handle;
    // Set before the change handler is attached below, so building the slider cannot save or apply
    // a value.
    slider.SetRange(minValue, maxValue);
    UiNode& label = hud::AddBox(object, "value", {1.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.0f}, {110.0f, 50.0f});
    hud::AddText(label, "", kCaptionFont, hud::kHighlightColor, UiAlign::middleRight);
    // A slider without a number still gets the label, only hidden, so all rows have the same
    // structure.
    label.SetActive(valueLabel);
    UiNode* objectPtr = &object;
    // The float passed in is ignored; the handler reads the value back from the slider through the
    // row object. The pointer is captured because the local reference ends with this function.
    slider.onValueChanged = [this, changed, objectPtr](float) { (this->*changed)(*objectPtr); };
    return object;
}

// Creates the whole tree hidden, with no tab chosen and no field values drawn.
// PressSettingsOptionsPanel has to be called afterwards to open it and fill a page. The in-game
// form differs by its name, its extra bottom-row items and the backdrop.
UiNode& OptionsPanel::Build(UiNode& parent, bool inGame)
{
    panel = &hud::AddBox(parent, inGame ? "PauseAndSettingsPanel" : "SettingsPanel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kPanelSize);
    hud::AddPanelLook(*panel, Color{0.05f, 0.06f, 0.05f, 0.94f});
    UiNode& title = hud::AddBox(*panel, "title", {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -24}, {800, 60});
    UiText& titleText = hud::AddText(title, localize ? localize("optionsTitle") : "optionsTitle", 46.0f, hud::kHighlightColor, UiAlign::middleCenter);
    captions.emplace_back(&titleText, "optionsTitle");

    // Tab buttons: label, two end caps and the highlight (the fourth child).
    struct Tab { UiNode** button; const char* name; const char* key; int index; };
    // Each row carries the address of the member that is to receive the finished button.
    const Tab tabs[] = {{&ButtonGeneral, "ButtonGeneral", "optionsGeneral", 0},
                        {&ButtonVideo, "ButtonVideo", "optionsVideo", 1},
                        {&ButtonAudio, "ButtonAudio", "optionsAudio", 2}};
    for (const Tab& tab : tabs) {
        // Tabs 0, 1 and 2 land at x -340, 0 and 340, so the middle one is centred.
        UiNode& button = hud::AddBox(*panel, tab.name, {0.5f, 1.0f}, {0.5f, 1.0f}, {(tab.index - 1) * 340.0f, -100.0f}, {320.0f, 66.0f});
        button.Add<UiImage>(kNoSprite, kTabIdle);
        UiText& label = hud::AddLabel(button, "label", localize ? localize(tab.key) : tab.key, 36.0f, hud::kCaptionColor, UiAlign::middleCenter);
        captions.emplace_back(&label, tab.key);
        // The two caps have no look of their own here, but they hold child places 1 and 2.
        // Removing one would move the highlight away from child 3, where PressSettingsOptionsPanel
        // looks for it.
        button.AddChild("capLeft");
        button.AddChild("capRight");
        UiNode& highlight = hud::AddBox(button, "highlight", {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 0}, {320.0f, 6.0f});
        highlight.Add<UiImage>(kNoSprite, kMarkColor).SetRaycastTarget(false);
        highlight.SetActive(false);
        // Copied because the table is local to Build while the handler lives on with the button.
        const int index = tab.index;
        button.Add<UiButton>().onClick = [this, index](PointerButton) { PressSettingsOptionsPanel(index); };
        *tab.button = &button;
    }

    // The three pages lie on the same spot and start hidden; choosing a tab shows one of them.
    auto page = [this](const char* name) -> UiNode& {
        UiNode& p = hud::AddBox(*panel, name, {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -190.0f}, {1220.0f, 580.0f});
        p.SetActive(false);
        return p;
    };
    SettingsGeneralPanel = &page("SettingsGeneralPanel");
    SettingsVideoPanel = &page("SettingsVideoPanel");
    SettingsAudioPanel = &page("SettingsAudioPanel");

    // General: five toggles, the grayscale slider, the languages.
    float y = -30.0f;
    // Each later row lowers y by one step within its own call: the toggles sit at -30, -96, -162,
    // -228 and -294, the slider at -360 and the language caption at -426. Reordering these calls
    // therefore moves the rows.
    ButtonShowGrids = &AddToggle(*SettingsGeneralPanel, "ButtonShowGrids", "optionsShowGrids", y, &OptionsPanel::PressShowGrids);
    ButtonTutorialTooltips = &AddToggle(*SettingsGeneralPanel, "ButtonTutorialTooltips", "optionsTutorialTooltips", y -= kRowStep, &OptionsPanel::PressTutorialTooltips);
    ButtonMouseMainActions = &AddToggle(*SettingsGeneralPanel, "ButtonMouseMainActions", "optionsMouseMainActions", y -= kRowStep, &OptionsPanel::PressMouseMainActions);
    ButtonAutoStore = &AddToggle(*SettingsGeneralPanel, "ButtonAutoStore", "optionsAutoStore", y -= kRowStep, &OptionsPanel::PressAutoStoreResources);
    ButtonConfirmScrap = &AddToggle(*SettingsGeneralPanel, "ButtonConfirmScrap", "optionsConfirmScrap", y -= kRowStep, &OptionsPanel::PressConfirmToScrap);
    GrayscaleSlider = &AddSlider(*SettingsGeneralPanel, "GrayscaleSlider", "optionsGrayscale", y -= kRowStep, 0.0f, 1.0f, &OptionsPanel::PressGrayscaleChangeValue, false);
    AddCaption(*SettingsGeneralPanel, "optionsLanguage", {60.0f, y -= kRowStep}, 600.0f, kCaptionFont);
    for (int i = 0; i < kLanguageCount; ++i) {
        // Four buttons to a row. Language 5 gets x = -450 + 1 * 300 = -150 and, being past the
        // first four, the second row at -552.
        const float x = -450.0f + (i % 4) * 300.0f;
        const float rowY = i < 4 ? -492.0f : -552.0f;
        UiNode& button = hud::AddBox(*SettingsGeneralPanel, "Language" + std::to_string(i), {0.5f, 1.0f}, {0.5f, 0.5f}, {x, rowY}, {280.0f, 52.0f});
        hud::AddPanelLook(button, hud::kButtonColor);
        // Not registered as a caption, so each language keeps its own name after a switch.
        hud::AddLabel(button, "label", std::string(LanguageOwnName(i)), 30.0f, hud::kCaptionColor, UiAlign::middleCenter);
        button.Add<UiButton>().onClick = [this, i](PointerButton) { PressLanguage(i); };
        languageButtons[static_cast<std::size_t>(i)] = &button;
    }

    // Video: two toggles, the resolution list (three columns, table order), the scale.
    y = -30.0f;
    ButtonVSync = &AddToggle(*SettingsVideoPanel, "ButtonVSync", "optionsVSync", y, &OptionsPanel::PressVSync);
    ButtonFullScreen = &AddToggle(*SettingsVideoPanel, "ButtonFullScreen", "optionsFullScreen", y -= kRowStep, &OptionsPanel::PressFullScreen);
    AddCaption(*SettingsVideoPanel, "optionsResolution", {60.0f, y -= kRowStep}, 600.0f, kCaptionFont);
    // Starts 30 units below its caption, which is at -162, so the list begins at -192.
    ResolutionsContent = &hud::AddBox(*SettingsVideoPanel, "ResolutionsContent", {0.5f, 1.0f}, {0.5f, 1.0f}, {0, y - 30.0f}, {1100.0f, 300.0f});
    for (int i = 0; i < static_cast<int>(kResolutions.size()); ++i) {
        const Resolution res = kResolutions[static_cast<std::size_t>(i)];
        // Entries are added in table order because the child index, the table index and the saved
        // "currentResolution" are one number. Entry 4 sits in column 1, row 1, at x 370 and y -58.
        UiNode& entry = hud::AddBox(*ResolutionsContent, "Resolution" + std::to_string(i), {0.0f, 1.0f}, {0.0f, 1.0f},
                                    {(i % 3) * 370.0f, -(i / 3) * 58.0f}, {350.0f, 52.0f});
        hud::AddPanelLook(entry, hud::kButtonColor);
        hud::AddLabel(entry, "label", std::to_string(res.width) + " x " + std::to_string(res.height), 30.0f, hud::kCaptionColor, UiAlign::middleCenter);
        // Must stay the second child, after the label: ResetResolutions, RefreshOptionsVideo and
        // IsResolutionMarked all reach it as child 1.
        UiNode& mark = hud::AddFill(entry, "mark");
        auto& markLook = mark.Add<UiImage>(kNoSprite, Color{0, 0, 0, 0});
        markLook.outlineThickness = 3.0f;
        markLook.outlineColor = kMarkColor;
        markLook.SetRaycastTarget(false);
        mark.SetActive(false);
        entry.Add<UiButton>().onClick = [this, i](PointerButton) { SetResolution(i); };
    }
    ButtonUIScaler = &AddSlider(*SettingsVideoPanel, "ButtonUIScaler", "optionsUiScale", -540.0f, 0.5f, 1.5f, &OptionsPanel::PressUIScaleChangeValue, false);

    // Audio: three sliders with their labels.
    y = -30.0f;
    SliderSoundFx = &AddSlider(*SettingsAudioPanel, "SliderSoundFx", "optionsSoundFx", y, 0.0f, 1.0f, &OptionsPanel::PressSoundChangeValue, true);
    // One and a half steps is 99 units, so the three rows are at -30, -129 and -228.
    SliderAmbientFx = &AddSlider(*SettingsAudioPanel, "SliderAmbientFx", "optionsAmbientFx", y -= 1.5f * kRowStep, 0.0f, 1.0f, &OptionsPanel::PressAmbientChangeValue, true);
    SliderMusic = &AddSlider(*SettingsAudioPanel, "SliderMusic", "optionsMusic", y -= 1.5f * kRowStep, 0.0f, 1.0f, &OptionsPanel::PressMusicChangeValue, true);

    // Bottom row: close; in the game also auto-save, achievements and save and exit.
    AddButton(*panel, "ButtonClose", "optionsClose", {inGame ? 490.0f : 0.0f, 30.0f}, {inGame ? 220.0f : 320.0f, 70.0f}, [this] {
        // The press is only passed on. The panel does not hide itself, so the receiver decides how
        // it closes.
        if (hooks.closePressed) hooks.closePressed();
    });
    if (inGame) {
        // Captions hang from the top edge while the buttons stand on the bottom one. With a height
        // of 900 this y is -835, or 65 above the bottom, the middle of a 70-high button that
        // starts at 30.
        AddCaption(*panel, "optionsAutoSave", {40.0f, -kPanelSize.y + 65.0f}, 240.0f, kCaptionFont);
        ButtonAutoSave = &AddButton(*panel, "ButtonAutoSave", "", {-300.0f, 30.0f}, {140.0f, 70.0f}, [this] { PressAutoSave(); });
        // The label is the second child; the first is the button's look holder.
        ButtonAutoSave->Child(0)->SetActive(false);
        // Created empty. RefreshAutoSaveLabel has to run before the current choice can be seen.
        hud::AddLabel(*ButtonAutoSave, "value", "", kCaptionFont, hud::kHighlightColor, UiAlign::middleCenter);
        ButtonAchievements = &AddButton(*panel, "ButtonAchievements", "optionsAchievements", {-60.0f, 30.0f}, {300.0f, 70.0f}, {});
        SaveAndExitPlace = &hud::AddBox(*panel, "SaveAndExitPlace", {0.5f, 0.0f}, {0.5f, 0.0f}, {230.0f, 30.0f}, {240.0f, 70.0f});
        // The game behind the pause panel is dimmed and takes no clicks.
        backdrop = &hud::AddFill(parent, "PauseBackdrop");
        backdrop->Add<UiImage>(kNoSprite, Color{0.0f, 0.0f, 0.0f, 0.55f});
        // The backdrop was added after the panel; taking over the panel's place among the siblings
        // puts it in front of the panel in the order, so the panel is drawn over it.
        backdrop->SetSiblingIndex(panel->SiblingIndex());
        backdrop->SetActive(false);
    }
    panel->SetActive(false);
    return *panel;
}

// Opening the panel does not show the backdrop by itself, so this has to be called after the
// panel's visibility changes. In the menu there is no backdrop and the call does nothing.
void OptionsPanel::SyncBackdrop()
{
    if (backdrop && panel) backdrop->SetActive(panel->IsActiveSelf());
}

void OptionsPanel::RefreshTexts()
{
    if (!localize) return;
    // Covers the registered captions only. Volumes, resolutions, language names and the auto-save
    // value are not in the list and keep their text.
    for (auto& [text, key] : captions) text->text = localize(key);
}

// --- Tabs -----------------------------------------------------------------------------------

void OptionsPanel::PressSettingsOptionsPanel(int pressedOption)
{
    Click();
    currentOptionsPanelOpen = pressedOption;
    // Choosing a tab also opens the panel, so one call is enough to show it on a given page.
    if (panel) panel->SetActive(true);
    // Any other number leaves the pages and highlights as they were.
    if (pressedOption < 0 || pressedOption > 2) return;
    const std::array<UiNode*, 3> pages{SettingsGeneralPanel, SettingsVideoPanel, SettingsAudioPanel};
    const std::array<UiNode*, 3> buttons{ButtonGeneral, ButtonVideo, ButtonAudio};
    for (int i = 0; i < 3; ++i) {
        // Page and highlight are switched by the same comparison, so exactly the chosen tab is
        // shown and the other two are cleared.
        if (pages[static_cast<std::size_t>(i)]) pages[static_cast<std::size_t>(i)]->SetActive(i == pressedOption);
        UiNode* highlight = buttons[static_cast<std::size_t>(i)] ? buttons[static_cast<std::size_t>(i)]->Child(3) : nullptr;
        if (highlight) highlight->SetActive(i == pressedOption);
    }
    // The page is drawn from the fields each time its tab is chosen, so values changed elsewhere
    // meanwhile are picked up.
    if (pressedOption == 0) RefreshOptionsGeneral();
    if (pressedOption == 1) RefreshOptionsVideo();
    if (pressedOption == 2) RefreshOptionsAudio();
}

// Draws a state and changes no setting. Missing parts are skipped.
void OptionsPanel::SetKnob(UiNode* toggle, bool on)
{
    UiNode* track = toggle ? toggle->Child(0) : nullptr;
    UiNode* knob = track ? track->Child(0) : nullptr;
    if (knob) knob->SetAnchoredPosition({on ? kKnobOn : kKnobOff, 0.0f});
    // The track lights up while the setting is on.
    if (UiImage* look = track ? track->Get<UiImage>() : nullptr) look->color = on ? kFillColor : kTrackColor;
}

// Used for redraws. An ordinary change would run the slider's handler, which saves the value and
// calls its hook as if the player had moved it.
void OptionsPanel::SetSliderSilently(UiNode* sliderObject, float value)
{
    if (UiSlider* slider = SliderOf(sliderObject)) slider->SetValueWithoutNotify(value);
}

// Reads the fields without a null check, so the pointers for this page must be bound before its
// tab can be opened. The same holds for the video and audio pages.
void OptionsPanel::RefreshOptionsGeneral()
{
    SetKnob(ButtonShowGrids, *fields.showGrids);
    SetKnob(ButtonTutorialTooltips, *fields.hasTutorialTooltips);
    SetKnob(ButtonMouseMainActions, *fields.mouseMainActions);
    SetKnob(ButtonAutoStore, *fields.hasAutoStoreResources);
    SetKnob(ButtonConfirmScrap, *fields.confirmToScrap);
    SetSliderSilently(GrayscaleSlider, *fields.grayScale);
}

void OptionsPanel::RefreshOptionsVideo()
{
    SetKnob(ButtonVSync, *fields.isVSync);
    SetKnob(ButtonFullScreen, *fields.isFullScreen);
    // One mark: the list shows the current entry alone.
    ResetResolutions();
    UiNode* entry = ResolutionsContent ? ResolutionsContent->Child(*fields.currentResolution) : nullptr;
    if (UiNode* mark = entry ? entry->Child(1) : nullptr) mark->SetActive(true);
    // Drawn silently, so that opening the tab does not apply the scale again.
    SetSliderSilently(ButtonUIScaler, *fields.uiScale);
}

void OptionsPanel::RefreshOptionsAudio()
{
    // Pairs each slider row with a copy of its volume, so the loop can fill number and slider from
    // the same value.
    const std::array<std::pair<UiNode*, float>, 3> rows{
        std::pair{SliderSoundFx, *fields.soundFxVolume}, std::pair{SliderAmbientFx, *fields.ambientFxVolume},
        std::pair{SliderMusic, *fields.musicFxVolume}};
    for (auto [object, volume] : rows) {
        if (UiText* label = SliderLabelOf(object)) label->text = VolumeLabel(volume);
        SetSliderSilently(object, volume);
    }
}

// --- Toggles --------------------------------------------------------------------------------

void OptionsPanel::Toggle(bool* field, std::string_view key, const std::function<void()>& after)
{
    // The order matters: the field changes first, so the save, the redraw and the hook all see the
    // new value. Redrawing the whole page is harmless because its slider is set silently.
    Click();
    *field = !*field;
    Save(key, *field);
    RefreshOptionsGeneral();
    if (after) after();
}

// Only this toggle passes a hook; the other four are finished once the field is changed and saved.
void OptionsPanel::PressShowGrids() { Toggle(fields.showGrids, "showGrids", hooks.showGridsChanged); }
void OptionsPanel::PressTutorialTooltips() { Toggle(fields.hasTutorialTooltips, "hasTutorialTooltips", {}); }
void OptionsPanel::PressMouseMainActions() { Toggle(fields.mouseMainActions, "mouseMainActions", {}); }
void OptionsPanel::PressAutoStoreResources() { Toggle(fields.hasAutoStoreResources, "hasAutoStoreResources", {}); }
void OptionsPanel::PressConfirmToScrap() { Toggle(fields.confirmToScrap, "confirmToScrap", {}); }

void OptionsPanel::PressVSync()
{
    Click();
    *fields.isVSync = !*fields.isVSync;
    // A count of 1 turns vertical sync on and 0 turns it off. Without a display the choice is
    // still saved.
    if (display) display->SetVSyncCount(*fields.isVSync ? 1 : 0);
    Save("isVSync", *fields.isVSync);
    RefreshOptionsVideo();
}

void OptionsPanel::PressFullScreen()
{
    Click();
    *fields.isFullScreen = !*fields.isFullScreen;
    if (display) display->SetFullScreen(*fields.isFullScreen);
    // SetResolution reads the same field, so a later change of resolution keeps the chosen window
    // mode.
    Save("isFullScreen", *fields.isFullScreen);
    RefreshOptionsVideo();
}

// --- Sliders (no click) ---------------------------------------------------------------------

void OptionsPanel::PressGrayscaleChangeValue(UiNode& sliderObject)
{
    *fields.grayScale = SliderValue(&sliderObject);
    // Runs for each value change the slider reports, so one drag can save many times. The hook
    // carries no value, which is why the field is set before it is called.
    Save("grayScale", *fields.grayScale);
    if (hooks.grayscaleChanged) hooks.grayscaleChanged();
}

void OptionsPanel::PressUIScaleChangeValue(UiNode& sliderObject)
{
    *fields.uiScale = SliderValue(&sliderObject);
    Save("uiScale", *fields.uiScale);
    if (hooks.uiScaleChanged) hooks.uiScaleChanged();
}

// The number beside the slider is written directly rather than through RefreshOptionsAudio, which
// would redraw all three rows and set the slider again while it is being moved. At 0.5 the label
// reads "50". The ambient and music handlers follow the same steps with their own field, key and
// hook.
void OptionsPanel::PressSoundChangeValue(UiNode& sliderObject)
{
    const float v = SliderValue(&sliderObject);
    if (UiText* label = SliderLabelOf(&sliderObject)) label->text = VolumeLabel(v);
    *fields.soundFxVolume = v;
    Save("soundFxVolume", v);
    if (hooks.soundVolumeChanged) hooks.soundVolumeChanged();
}

void OptionsPanel::PressAmbientChangeValue(UiNode& sliderObject)
{
    const float v = SliderValue(&sliderObject);
    if (UiText* label = SliderLabelOf(&sliderObject)) label->text = VolumeLabel(v);
    *fields.ambientFxVolume = v;
    Save("ambientFxVolume", v);
    if (hooks.ambientVolumeChanged) hooks.ambientVolumeChanged();
}

void OptionsPanel::PressMusicChangeValue(UiNode& sliderObject)
{
    const float v = SliderValue(&sliderObject);
    if (UiText* label = SliderLabelOf(&sliderObject)) label->text = VolumeLabel(v);
    *fields.musicFxVolume = v;
    Save("musicFxVolume", v);
    if (hooks.musicVolumeChanged) hooks.musicVolumeChanged();
}

// --- Resolutions, languages, auto-save ------------------------------------------------------

void OptionsPanel::SetResolution(int resValue)
{
    Click();
    *fields.currentResolution = resValue;
    // The display is changed only when the table has an entry for this index; the current window
    // mode is passed along with the size.
    if (const std::optional<Resolution> res = ResolutionAt(resValue); res && display)
        display->SetResolution(res->width, res->height, *fields.isFullScreen);
    Save("currentResolution", resValue);
    // Moves the mark to the new entry.
    RefreshOptionsVideo();
}

// Clears every mark, without needing to know which entry was chosen before. RefreshOptionsVideo
// then sets the one that applies.
void OptionsPanel::ResetResolutions()
{
    if (!ResolutionsContent) return;
    for (int i = 0; i < ResolutionsContent->ChildCount(); ++i)
        if (UiNode* mark = ResolutionsContent->Child(i)->Child(1)) mark->SetActive(false);
}

void OptionsPanel::PressLanguage(int languageValue)
{
    Click();
    *fields.language = languageValue;
    Save("language", languageValue);
    // Has to come before RefreshTexts: the hook gives the owner the chance to switch the language,
    // and captions translated earlier would still be in the old one.
    if (hooks.languageChanged) hooks.languageChanged();
    RefreshTexts();
}

void OptionsPanel::PressAutoSave()
{
    // The auto-save field is optional, unlike the other settings; without it the press does
    // nothing.
    if (!fields.autoSave) return;
    *fields.autoSave = *fields.autoSave + 1 < 5 ? *fields.autoSave + 1 : 0;
    // The choice has already moved on by one, from 4 back to 0, so the label shows the new value.
    RefreshAutoSaveLabel();
    Save("autoSave", *fields.autoSave);
}

void OptionsPanel::RefreshAutoSaveLabel()
{
    if (!fields.autoSave || !ButtonAutoSave) return;
    const std::string_view label = AutoSaveLabel(*fields.autoSave);
    UiNode* value = ButtonAutoSave->Child(1);
    UiText* text = value ? value->Get<UiText>() : nullptr;
    // An empty label, for a number outside 0-4 or a choice without text, leaves the previous text
    // in place.
    if (text && !label.empty()) text->text = std::string(label);
}

// --- Reading the widgets --------------------------------------------------------------------

float OptionsPanel::KnobX(const UiNode* toggle)
{
    // Gives -30 for a toggle drawn as on and 30 for off. Zero means that the toggle or one of its
    // parts is missing.
    UiNode* track = toggle ? toggle->Child(0) : nullptr;
    UiNode* knob = track ? track->Child(0) : nullptr;
    return knob ? knob->AnchoredPosition().x : 0.0f;
}

// A missing slider also reads as 0, so the result alone cannot tell it from a slider at zero.
float OptionsPanel::SliderValue(const UiNode* sliderObject)
{
    UiSlider* slider = SliderOf(sliderObject);
    return slider ? slider->Value() : 0.0f;
}

// Returns the text even for rows whose value label is hidden; there it stays empty, as nothing
// writes to it.
std::string OptionsPanel::SliderLabel(const UiNode* sliderObject)
{
    UiText* label = SliderLabelOf(sliderObject);
    return label ? label->text : std::string{};
}

// Reports what the list shows, not the saved setting: the mark follows the field only after
// RefreshOptionsVideo has run.
bool OptionsPanel::IsResolutionMarked(int index) const
{
    UiNode* entry = ResolutionsContent ? ResolutionsContent->Child(index) : nullptr;
    UiNode* mark = entry ? entry->Child(1) : nullptr;
    return mark && mark->IsActiveSelf();
}

// Reads child 1, the value, not the hidden first label. In the menu, where the button is not
// built, the result is empty.
std::string OptionsPanel::AutoSaveText() const
{
    UiNode* value = ButtonAutoSave ? ButtonAutoSave->Child(1) : nullptr;
    UiText* text = value ? value->Get<UiText>() : nullptr;
    return text ? text->text : std::string{};
}
