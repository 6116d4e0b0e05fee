// GameManager: the pause and options panel of the game
//   BuildOptionsPanel        the shared options panel, bound to the controller's fields;
//                            the game applies the grid, the grayscale filter and every
//                            volume category; auto-save, achievements, save-and-exit place
//   PressPauseSettings, CloseSettingsPanel
//   PressAutoSave
//   SetInitialSettings, SetScaleFactorAccordingToDevice, ApplyInterfaceScale

#include "startup/GameManager.h"

#include "frontend/MenuScript.h"
#include "platform/Display.h"
#include "platform/KeyedSaveFile.h"
#include "platform/UiCanvas.h"
#include "platform/UiNode.h"
#include "world/MapGenerator.h"

// Ties the game's settings fields to the options panel and pushes their values out to the terrain
// grid, display, canvases and sound sources. The panel gets pointers to the manager's fields, and
// its hooks call back into the manager so that a changed value takes effect. SetInitialSettings
// applies the stored fields directly, without going through the hooks. Both sides hold a
// currentOptionsPanelOpen, which is copied from the panel to the manager on opening and closing.
void GameManager::BuildOptionsPanel(UiNode& parent)
{
    SettingsBinding binding = BindSharedSettings(*this);
    binding.language = &language;
    binding.autoSave = &autoSave;
    OptionsHooks hooks;
    hooks.click = [this] { PlayClick(); };
    hooks.showGridsChanged = [this] {
        if (generator) generator->SetGridOnTerrain(showGrids);
    };
    hooks.grayscaleChanged = [this] { cameraGrayscale = grayScale; };
    hooks.uiScaleChanged = [this] { ApplyInterfaceScale(); };
    hooks.soundVolumeChanged = [this] { SetSoundVolume(); };
    hooks.ambientVolumeChanged = [this] { SetAmbientVolume(); };
    hooks.musicVolumeChanged = [this] { SetMusicVolume(); };
    hooks.languageChanged = [this] {
        if (onLanguageChanged) onLanguageChanged();
    };
    hooks.closePressed = [this] { CloseSettingsPanel(); };
    // The binding points at members and the hooks capture this, so the manager must stay at the
    // same address for as long as the panel can use them.
    optionsPanel = std::make_unique<OptionsPanel>(binding, std::move(hooks), saveFiles, display,
                                                  [this](std::string_view key) { return Localized(key); }, settingsFile);
    optionsPanel->Build(parent, true);
    optionsPanel->RefreshAutoSaveLabel();
}

void GameManager::PressPauseSettings()
{
    PlayClick();
    OpenPanelWithAnimationScale(PauseAndSettingsPanel);
    if (!optionsPanel) return;
    OpenPanelWithAnimationScale(*optionsPanel->panel);
    optionsPanel->PressSettingsOptionsPanel(optionsPanel->currentOptionsPanelOpen);
    // Read back after the press, so the manager's copy matches the page the panel ended up on.
    currentOptionsPanelOpen = optionsPanel->currentOptionsPanelOpen;
}

void GameManager::CloseSettingsPanel()
{
    PlayClick();
    ClosePanelWithAnimationScale(PauseAndSettingsPanel);
    if (!optionsPanel) return;
    currentOptionsPanelOpen = optionsPanel->currentOptionsPanelOpen;
    ClosePanelWithAnimationScale(*optionsPanel->panel);
}

void GameManager::PressAutoSave()
{
    // Cycles through 0 to 4: 3 becomes 4, and 4 wraps to 0 because 4 + 1 is not below 5.
    autoSave = autoSave + 1 < 5 ? autoSave + 1 : 0;
    // An empty label leaves the previous button text in place.
    if (const std::string_view label = AutoSaveLabel(autoSave); !label.empty()) ButtonAutoSaveText = std::string(label);
    if (optionsPanel) optionsPanel->RefreshAutoSaveLabel();
    if (saveFiles) saveFiles->Save("autoSave", autoSave, settingsFile);
}

void GameManager::SetInitialSettings()
{
    if (const std::string_view label = AutoSaveLabel(autoSave); !label.empty()) ButtonAutoSaveText = std::string(label);
    if (optionsPanel) optionsPanel->RefreshAutoSaveLabel();
    if (display) {
        display->SetVSyncCount(isVSync ? 1 : 0);
        display->SetFullScreen(isFullScreen);
    }
    ApplyInterfaceScale();
    cameraGrayscale = grayScale;
    // The stored grid choice holds from the first frame (cells made later take it too).
    if (generator) generator->SetGridOnTerrain(showGrids);
    SetSoundVolume();
    SetAmbientVolume();
    SetMusicVolume();
}

void GameManager::SetScaleFactorAccordingToDevice()
{
    // With no display, a width of 1920 is assumed. The result replaces whatever uiScale held
    // before and is then saved.
    uiScale = ScaleForScreenWidth(display ? display->ScreenWidth() : 1920);
    ApplyInterfaceScale();
    if (saveFiles) saveFiles->Save("uiScale", uiScale, settingsFile);
}

void GameManager::ApplyInterfaceScale()
{
    // The HUD scale carries an extra multiplier, while the options canvas below takes uiScale as
    // it is.
    if (UiCanvas* hud = canvas ? canvas->Canvas() : nullptr) hud->SetScaleFactor(uiScale * kHudScaleMultiplier);
    UiNode* panel = optionsPanel ? optionsPanel->panel : nullptr;
    // The options canvas sits on the panel's parent node; before the panel is built this stays
    // null and only the HUD is scaled.
    UiNode* root = panel ? panel->Parent() : nullptr;
    if (UiCanvas* options = root ? root->Canvas() : nullptr) options->SetScaleFactor(uiScale);
}
