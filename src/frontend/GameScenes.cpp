/*
 * Ties each scene name to a factory, so a scene object is built when its factory runs and not at
 * registration.
 */
#include "frontend/GameScenes.h"

#include "frontend/ArtSheetScene.h"
#include "frontend/Loading.h"
#include "frontend/MenuScene.h"
#include "frontend/TestScene.h"
#include "platform/SceneManager.h"
#include "startup/GameplayScene.h"

#include <string>

void RegisterGameScenes(SceneManager& scenes)
{
    scenes.Register("bootScene", [] { return std::make_unique<Loading>(); });
    scenes.Register("menuScene", [] { return std::make_unique<MenuScene>(); });
    // The seed is read inside the factory, so it comes from the time of each creation.
    scenes.Register("gameplay", [] { return std::make_unique<GameplayScene>(SeededRandom(SeededRandom::SeedFromTime())); });
    scenes.Register("testScene", [] { return std::make_unique<TestScene>(); });
    // The art sheets: "artSheet" opens on page 1, "artSheet2" .. "artSheet5" on the others.
    scenes.Register("artSheet", [] { return std::make_unique<ArtSheetScene>(1); });
    // `page` is captured by value because the factories run after the loop has ended.
    for (int page = 2; page <= ArtSheetScene::kPages; ++page)
        scenes.Register("artSheet" + std::to_string(page), [page] { return std::make_unique<ArtSheetScene>(page); });
}
