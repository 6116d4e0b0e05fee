#include "frontend/GameScenes.h"

#include "frontend/PlaceholderScene.h"
#include "frontend/TestScene.h"
#include "platform/SceneManager.h"

#include <iterator>

namespace {
constexpr PlaceholderSceneSpec kPlaceholders[] = {
//    name          title        help                                      next          advance s
    { "bootScene", "Hexodus",   "",                                        "menuScene",  3.0f },
    { "menuScene", "Hexodus",   "Enter: start    Esc: quit",               "gameplay",   0.0f },
    { "gameplay",  "Gameplay",  "Enter: the test map    Esc: quit",        "testScene",  0.0f },
};
static_assert(std::size(kPlaceholders) == 3);
}

void RegisterGameScenes(SceneManager& scenes)
{
    for (const PlaceholderSceneSpec& spec : kPlaceholders)
        scenes.Register(spec.name, [spec] { return std::make_unique<PlaceholderScene>(spec); });
    scenes.Register("testScene", [] { return std::make_unique<TestScene>(); });
}
