// GameManager (world-map part)
//   queries         IsAnyImportantPanelOpen, Localized (IsNightTime: turn/GameManager_DayNight.cpp)
//   panels, marks   OpenPanelWithAnimationScale, PressShowGrids
//   (the console, notification and interface-panel operations are defined in
//   interface/GameManager_Console.cpp, _Notifications.cpp and _Panels.cpp; the group
//   display, its buttons and the keys in interface/GameManager_GroupHud.cpp and the
//   files its section names)

#include "startup/GameManager.h"

#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "platform/Random.h"
#include "platform/RoutineRunner.h"
#include "platform/Tween.h"
#include "platform/UiNode.h"
#include "records/LocalizationManager.h"
#include "world/MapGenerator.h"

#include <algorithm>

GameManager::GameManager(TweenService& tweens_, RandomSource& random_, const LocalizationManager* localization_)
    : tweens(tweens_), random(random_), localization(localization_)
{
    // Panels open from the start; closing is animated once BuildInterface gives a runner.
    panelAnimator = std::make_unique<PanelAnimator>(tweens, nullptr);
    hexSelection.layer = SortingLayer::overlay;
    hexSelection.visible = false;
    targetMouse.layer = SortingLayer::overlay;
    targetMouse.visible = false;
    // The group display exists from the start (off screen), so the rules that show and
    // test its buttons run before, and without, a scene.
    hudHolder = std::make_unique<UiNode>("group display (off screen)");
    hudHolder->sizeDelta = {1280.0f, 720.0f};
    canvas = hudHolder.get();
    BuildGroupHudWidgets(*hudHolder);
}

GameManager::~GameManager()
{
    // Console routines and closing panels run on the scene's runner and point here.
    if (routineRunner) routineRunner->StopAllOf(this);
}

bool GameManager::IsAnyImportantPanelOpen() const
{
    // A panel shrinking after its close no longer holds the map's clicks.
    return IsPanelOpen(EncampmentManagerPanel) || IsPanelOpen(*GroupInventoryPanel) || LocationPanel.shown ||
           SplitJoinGroupPanel->IsActiveInHierarchy() || IsPanelOpen(BuildPanel);
}

std::string GameManager::Localized(std::string_view key) const
{
    return localization ? localization->GetLocalizedValue(key) : std::string(key);
}

void GameManager::PressShowGrids()
{
    showGrids = !showGrids;
    if (generator) generator->SetGridOnTerrain(showGrids);
}

