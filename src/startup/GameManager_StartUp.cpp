// GameManager: start-up of the gameplay scene
//   RunCreationStep      (the scene has set 60 fps and found the generator)
//     tween pool 50000
//     "saveSlotSelected" 0-2 -> savegameFile; anything else: no slot, nothing is saved
//     "isLoadGame"
//     from the slot: the nine options, the learned schematics, the tutorial flags;
//     SetConstructionCosts
//     load-or-seed of the 14 interface settings (the missing ones in one write)
//     LoadQuests (a loaded game) or "turnCounter" = 1 (a new one)
//     FirstLanguageCheck, StartLocatization (the stored language)
//     SetInitialSettings, SetScaleFactorAccordingToDevice
//   StartScene           InitiateGame, BuildLoadGame or BuildGrid, SetMusic
//   BlackFaderIntro      introSound, 3 s fade, ambientWastelandSound, TutorialIntro, music
//   PressNextTutorial    the tutorial chain 0-9
//
// A settings key of the wrong type counts as missing; an unreadable settings file holds
// no game and is replaced by a seeded one. An unreadable slot is never written here.

#include "startup/GameManager.h"

#include "platform/KeyedSaveFile.h"
#include "platform/Log.h"
#include "platform/Tween.h"
#include "records/LanguageChoice.h"
#include "startup/RecordStrings.h"
#include "world/MapGenerator.h"

#include <type_traits>

namespace {

constexpr std::size_t kTweenPoolSize = 50000;
constexpr double kIntroAmbientAfterSeconds = 0.5;
constexpr double kIntroEndAfterSeconds = 2.5;

// Written for a missing volume key; the running values keep their own start values.
constexpr float kSeedSoundVolume = 1.0f;
constexpr float kSeedAmbientVolume = 1.0f;
constexpr float kSeedMusicVolume = 0.75f;

template <typename T> void ReadIfPresent(const SaveFileData& data, std::string_view key, T& field)
{
    if (std::optional<T> value = data.Get<T>(key)) field = *value;
}

}  // namespace

void GameManager::RunCreationStep()
{
    tweens.Reserve(kTweenPoolSize);
    if (!saveFiles) {
        LogError("GameManager::RunCreationStep: no save files; the game starts without settings or a slot");
    } else {
        SaveFileData settings;
        const SaveFileStatus settingsStatus = saveFiles->Read(settingsFile, settings);

        const std::optional<int> slotChoice = settings.Get<int>("saveSlotSelected");
        if (slotChoice == 0) savegameFile = saveslot1;
        if (slotChoice == 1) savegameFile = saveslot2;
        if (slotChoice == 2) savegameFile = saveslot3;
        isLoadGame = settings.Get<bool>("isLoadGame").value_or(false);

        SaveFileData slot;
        const SaveFileStatus slotStatus =
            savegameFile.empty() ? SaveFileStatus::missing : saveFiles->Read(savegameFile, slot);
        ReadIfPresent(slot, "gameDifficulty", gameDifficulty);
        ReadIfPresent(slot, "mapSize", mapSize);
        ReadIfPresent(slot, "enemySpawnRate", enemySpawnRate);
        ReadIfPresent(slot, "supplyCrate", supplyCrate);
        ReadIfPresent(slot, "vipMode", vipMode);
        ReadIfPresent(slot, "dayNightCycle", dayNightCycle);
        ReadIfPresent(slot, "itemsQuantity", itemsQuantity);
        ReadIfPresent(slot, "mutations", mutations);
        ReadIfPresent(slot, "radiationAreas", radiationAreas);
        const std::string schematics = slot.Get<std::string>("itemID_schematicsFound").value_or(std::string{});
        if (!schematics.empty())
            for (std::string_view piece : SplitRecord(schematics, ';'))
                if (std::optional<int> id = ParseRecordInt(piece)) itemID_schematicsFound.push_back(*id);
        ReadIfPresent(slot, "HasShowBuildCampTut", HasShowBuildCampTut);
        ReadIfPresent(slot, "HasShowLocationTut", HasShowLocationTut);
        ReadIfPresent(slot, "HasShowCarInfoTut", HasShowCarInfoTut);
        SetConstructionCosts();

        SaveFileData seeds;
        auto loadOrSeed = [&](const char* key, auto& field, auto seed) {
            using T = std::remove_reference_t<decltype(field)>;
            if (std::optional<T> value = settings.Get<T>(key))
                field = *value;
            else
                seeds.Set(key, static_cast<T>(seed));
        };
        loadOrSeed("showGrids", showGrids, showGrids);
        loadOrSeed("hasTutorialTooltips", hasTutorialTooltips, hasTutorialTooltips);
        loadOrSeed("mouseMainActions", mouseMainActions, mouseMainActions);
        loadOrSeed("hasAutoStoreResources", hasAutoStoreResources, hasAutoStoreResources);
        loadOrSeed("confirmToScrap", confirmToScrap, confirmToScrap);
        loadOrSeed("grayScale", grayScale, grayScale);
        loadOrSeed("autoSave", autoSave, autoSave);
        loadOrSeed("isFullScreen", isFullScreen, isFullScreen);
        loadOrSeed("isVSync", isVSync, isVSync);
        loadOrSeed("currentResolution", currentResolution, currentResolution);
        loadOrSeed("uiScale", uiScale, uiScale);
        loadOrSeed("soundFxVolume", soundFxVolume, kSeedSoundVolume);
        loadOrSeed("ambientFxVolume", ambientFxVolume, kSeedAmbientVolume);
        loadOrSeed("musicFxVolume", musicFxVolume, kSeedMusicVolume);
        if (settingsStatus == SaveFileStatus::unreadable) {
            LogWarning("GameManager: " + settingsFile + " is damaged; it is written again with the defaults");
            saveFiles->Write(settingsFile, seeds);
        } else if (seeds.Size() > 0) {
            saveFiles->SaveMany(seeds, settingsFile);
        }

        slotIsUnreadable = slotStatus == SaveFileStatus::unreadable;
        if (!slotIsUnreadable) {
            if (isLoadGame)
                LoadQuests();
            else if (!savegameFile.empty())
                saveFiles->Save("turnCounter", generator ? generator->turnCounter : 1, savegameFile);
        }
    }
    if (languageChoice) {
        languageChoice->FirstLanguageCheck();
        languageChoice->StartLocatization();
        language = languageChoice->language;
    }
    SetInitialSettings();
    SetScaleFactorAccordingToDevice();
}

bool GameManager::StartScene()
{
    InitiateGame();
    bool built = generator != nullptr;
    if (generator) {
        if (!isLoadGame)
            generator->BuildGrid();
        else
            built = !slotIsUnreadable && generator->BuildLoadGame();
    }
    if (!built) {
        // A damaged slot is left as it is; the menu shows it.
        if (loadSceneAsync) loadSceneAsync("menuScene");
        return false;
    }
    SetMusic();
    return true;
}

void GameManager::InitiateGame() { StartManagerRoutine(BlackFaderIntro(), "BlackFaderIntro"); }

Routine GameManager::BlackFaderIntro()
{
    PlayGameSound(GameSound::introSound);
    BlackFader.shown = true;
    BlackFader.transform.color = Color{0.0f, 0.0f, 0.0f, 1.0f};
    tweens.AlphaTo(BlackFader.transform, 0.0f, kIntroFadeSeconds);
    co_await WaitSeconds{kIntroAmbientAfterSeconds};
    PlayGameSound(GameSound::ambientWastelandSound);
    co_await WaitSeconds{kIntroEndAfterSeconds};
    BlackFader.shown = false;
    if (!isLoadGame && hasTutorialTooltips) OpenPanelWithAnimationScale(TutorialIntro);
    StartMusicListener();
}

void GameManager::PressNextTutorial(int value)
{
    auto close = [this](InterfaceObject& panel) {
        if (panel.shown) ClosePanelWithAnimationScale(panel);
    };
    auto remember = [this](bool& flag, const char* key) {
        flag = true;
        if (saveFiles && !savegameFile.empty()) saveFiles->Save(key, true, savegameFile);
    };
    if (value == 0) {
        close(TutorialIntro);
        OpenPanelWithAnimationScale(Tutorial[0]);
    } else if (value >= 1 && value <= 5) {
        close(Tutorial[static_cast<std::size_t>(value - 1)]);
        OpenPanelWithAnimationScale(Tutorial[static_cast<std::size_t>(value)]);
    } else if (value == 6) {
        close(Tutorial[5]);
    } else if (value == 7) {
        close(TutorialBuildCamp);
        remember(HasShowBuildCampTut, "HasShowBuildCampTut");
    } else if (value == 8) {
        close(TutorialLocationFound);
        remember(HasShowLocationTut, "HasShowLocationTut");
    } else if (value == 9) {
        close(TutorialCarInfo);
        remember(HasShowCarInfoTut, "HasShowCarInfoTut");
    }
}
