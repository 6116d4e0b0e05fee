// GameManager: construction and the shared text lookup. The features are defined in their
// own sources (see the header's sections).
#include "startup/GameManager.h"

#include "platform/UiNode.h"

#include "platform/RoutineRunner.h"
#include "records/LocalizationManager.h"

GameManager::GameManager(TweenService& tweens_, RandomSource& random_, const LocalizationManager* localization_)
    : tweens(tweens_), random(random_), localization(localization_)
{
}

GameManager::~GameManager()
{
    // Console routines and closing panels run on the scene's runner and point here.
    if (routineRunner) routineRunner->StopAllOf(this);
}

std::string GameManager::Localized(std::string_view key) const
{
    return localization ? localization->GetLocalizedValue(key) : std::string(key);
}
