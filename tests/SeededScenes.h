#pragma once
// The game's scenes for tests, the gameplay scene on a fixed seed: the same map every run
// (a clock seed let some checks pass on most maps only). HEXODUS_TEST_SEED tries another.

#include "frontend/GameScenes.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "startup/GameplayScene.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

constexpr std::uint64_t kTestSceneSeed = 20261227;

inline std::uint64_t TestSceneSeed()
{
    const char* text = std::getenv("HEXODUS_TEST_SEED");
    return text && *text ? std::strtoull(text, nullptr, 10) : kTestSceneSeed;
}

inline void RegisterSeededGameScenes(SceneManager& scenes)
{
    RegisterGameScenes(scenes);
    const std::uint64_t seed = TestSceneSeed();
    scenes.Register("gameplay", [seed] { return std::make_unique<GameplayScene>(SeededRandom(seed)); });
}
