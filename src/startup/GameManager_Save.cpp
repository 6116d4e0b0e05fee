// GameManager: saving and leaving the scene
//   SaveGame                  guards, BuildSaveData, one atomic write of the slot
//   BuildSaveData             options, turn, camera, tutorials, story, schematics, then the
//                             map's four writers (cells, locations + cars, groups, weather)
//   PressSaveAndExit          SaveLateGame (0.2 s real) + ExitGameplay (0.4 s real)
//   PressContinueToMainMenu   ExitToMainMenuCoroutine (0.01 s real)
//   OnApplicationPause        the platform's pause hooks save at once
//
// The slot is rebuilt from nothing in memory and replaces the file in one write, so an
// interrupted or failed save leaves the previous save whole.

#include "startup/GameManager.h"

#include "platform/KeyedSaveFile.h"
#include "platform/Log.h"
#include "platform/RoutineRunner.h"
#include "platform/Transform.h"
#include "world/MapGenerator.h"

#include <string>

namespace {

constexpr double kSaveDelayRealSeconds = 0.2;
constexpr double kLeaveDelayRealSeconds = 0.4;
constexpr double kMenuDelayRealSeconds = 0.01;

}  // namespace

bool GameManager::IsSaveAllowed() const
{
    return saveFiles && !savegameFile.empty() && generator && generator->CellCount() > 0 && !isLose &&
           !rocketLaunched;
}

void GameManager::BuildSaveData(SaveFileData& slot)
{
    slot.Set("gameDifficulty", gameDifficulty);
    slot.Set("mapSize", mapSize);
    slot.Set("enemySpawnRate", enemySpawnRate);
    slot.Set("supplyCrate", supplyCrate);
    slot.Set("vipMode", vipMode);
    slot.Set("dayNightCycle", dayNightCycle);
    slot.Set("itemsQuantity", itemsQuantity);
    slot.Set("mutations", mutations);
    slot.Set("radiationAreas", radiationAreas);
    slot.Set("turnCounter", generator ? generator->turnCounter : 1);
    const Vec2 camera = cameraTarget ? cameraTarget->position : Vec2{};
    slot.Set("cameraPosX", camera.x);
    slot.Set("cameraPosY", camera.y);
    slot.Set("HasShowBuildCampTut", HasShowBuildCampTut);
    slot.Set("HasShowLocationTut", HasShowLocationTut);
    slot.Set("HasShowCarInfoTut", HasShowCarInfoTut);

    slot.Set("hasBuildACommTOwer", hasBuildACommTOwer);
    slot.Set("usedACommTower", usedACommTower);
    slot.Set("usedTheEmergencySiren", usedTheEmergencySiren);
    slot.Set("turnsUntilCrazyScientist", turnsUntilCrazyScientist);
    slot.Set("hasReachedTheLaunchSiteFinal", hasReachedTheLaunchSiteFinal);
    slot.Set("currentStoryStage", currentStoryStage);
    slot.Set("hasComputerStabilizer", hasComputerStabilizer);
    slot.Set("hasPropellant", hasPropellant);
    slot.Set("hasIgnitionCodes", hasIgnitionCodes);
    slot.Set("hasRocketGuidanceBoard", hasRocketGuidanceBoard);
    slot.Set("hasRocketLifeSupport", hasRocketLifeSupport);
    slot.Set("turnsUntilFindComputerStabilizer", turnsUntilFindComputerStabilizer);
    slot.Set("turnsUntilFindPropellant", turnsUntilFindPropellant);
    slot.Set("turnsUntilFindIgnitionCodes", turnsUntilFindIgnitionCodes);
    slot.Set("turnsUntilFindRocketGuidanceBoard", turnsUntilFindRocketGuidanceBoard);
    slot.Set("turnsUntilFindRocketLifeSupport", turnsUntilFindRocketLifeSupport);
    slot.Set("turnsUntilComponentsInstalled", turnsUntilComponentsInstalled);

    std::string schematics;
    for (std::size_t i = 0; i < itemID_schematicsFound.size(); ++i) {
        if (i > 0) schematics += ';';
        schematics += std::to_string(itemID_schematicsFound[i]);
    }
    slot.Set("itemID_schematicsFound", std::move(schematics));

    if (!generator) return;
    generator->SaveTileObjects(slot);
    generator->SaveLocationsAndTempObjectsObjects(slot);
    generator->SaveListOfCharacters(slot);
    generator->SaveRainState(slot);
}

void GameManager::SaveGame()
{
    lastSaveFailed = false;
    if (IsSaveAllowed()) {
        SaveFileData slot;
        BuildSaveData(slot);
        if (saveFiles->Write(savegameFile, slot) != SaveFileStatus::ok) {
            lastSaveFailed = true;
            SetUITextConsoleScrollCorrect("<color=#FF0000FF>" + Localized("saveFailed") + "</color>");
        }
    }
    SavingTextDisplay.shown = false;
}

void GameManager::StartManagerRoutine(Routine routine, const char* name)
{
    RoutineRunner* runner = routineRunner ? routineRunner : (generator ? &generator->routines : nullptr);
    if (runner) runner->Start(std::move(routine), this, name);
}

void GameManager::PressSaveAndExit()
{
    PlayClick();
    // Both start in this frame: the save lands at 0.2 s, the scene change at 0.4 s.
    StartManagerRoutine(SaveLateGame(), "SaveLateGame");
    StartManagerRoutine(ExitGameplay(), "ExitGameplay");
}

Routine GameManager::SaveLateGame()
{
    co_await WaitRealSeconds{kSaveDelayRealSeconds};
    SaveGame();
}

Routine GameManager::ExitGameplay()
{
    co_await WaitRealSeconds{kLeaveDelayRealSeconds};
    // A save that could not be written keeps the player in the game, with its line shown.
    if (lastSaveFailed) co_return;
    if (loadSceneAsync) loadSceneAsync("menuScene");
}

void GameManager::PressContinueToMainMenu()
{
    // The end screen's button and its Enter key both lead here; the menu loads once.
    if (isLeavingToMenu) return;
    isLeavingToMenu = true;
    PlayClick();
    StartManagerRoutine(ExitToMainMenuCoroutine(), "ExitToMainMenuCoroutine");
}

Routine GameManager::ExitToMainMenuCoroutine()
{
    co_await WaitRealSeconds{kMenuDelayRealSeconds};
    if (loadSceneAsync) loadSceneAsync("menuScene");
}

void GameManager::OnApplicationPause(bool) { SaveGame(); }
void GameManager::OnApplicationPause() { SaveGame(); }
