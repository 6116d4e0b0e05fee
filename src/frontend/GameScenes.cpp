#include "frontend/GameScenes.h"

#include "frontend/ArtSheetScene.h"
#include "frontend/PlaceholderScene.h"
#include "frontend/TestScene.h"
#include "platform/SceneManager.h"
#include "startup/GameplayScene.h"

#include <iterator>
#include <string>

namespace {
constexpr PlaceholderSceneInfo kPlaceholders[] = {
//    name          title        help                                      next          advance s
    { "bootScene", "Hexodus",   "",                                        "menuScene",  3.0f },
    { "menuScene", "Hexodus",   "Enter: start    Esc: quit",               "gameplay",   0.0f },
};
static_assert(std::size(kPlaceholders) == 2);
}

void RegisterGameScenes(SceneManager& scenes)
{
    for (const PlaceholderSceneInfo& info : kPlaceholders)
        scenes.Register(info.name, [info] { return std::make_unique<PlaceholderScene>(info); });
    scenes.Register("gameplay", [] { return std::make_unique<GameplayScene>(SeededRandom(SeededRandom::SeedFromTime())); });
    scenes.Register("testScene", [] { return std::make_unique<TestScene>(); });
    // The art sheets: "artSheet" opens on page 1, "artSheet2" .. "artSheet5" on the others.
    scenes.Register("artSheet", [] { return std::make_unique<ArtSheetScene>(1); });
    for (int page = 2; page <= ArtSheetScene::kPages; ++page)
        scenes.Register("artSheet" + std::to_string(page), [page] { return std::make_unique<ArtSheetScene>(page); });
}
