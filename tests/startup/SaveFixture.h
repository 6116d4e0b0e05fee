#pragma once
// A scene controller and a world model over a save folder of their own (emptied first),
// with the real text tables, a seeded random source and a clock stepped 10 ms a frame.
// The folder is named after the running test.

#include "platform/Clock.h"
#include "platform/KeyedSaveFile.h"
#include "platform/Random.h"
#include "platform/RoutineRunner.h"
#include "platform/TextResources.h"
#include "platform/Transform.h"
#include "platform/Tween.h"
#include "records/Language.h"
#include "records/LocalizationManager.h"
#include "startup/GameManager.h"
#include "world/MapGenerator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

inline std::filesystem::path FreshSaveFolder(const std::string& suffix = {})
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id too: two test runs on one machine (two builds) never share a folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "hexodus-startup-tests" /
                                         (std::string(info->test_suite_name()) + "." + info->name() + suffix + "-" +
                                          std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    return folder;
}

struct SaveWorld {
    static constexpr std::int64_t kFrameMicros = 10'000;

    explicit SaveWorld(std::filesystem::path folder, std::uint64_t seed = 42) : random(seed), store(std::move(folder))
    {
        for (const std::string& name : LocalizationResourceNames(0)) texts.LoadLocalizedText(name);
        manager.generator = &generator;
        generator.manager = &manager;
        manager.saveFiles = &store;
        manager.cameraTarget = &cameraTarget;
        manager.loadSceneAsync = [this](std::string_view name) { scenesLoaded.emplace_back(name); };
        generator.frameClock = &clock;
    }

    // Frames of 10 ms; `timeScale` 0 stops game time (real-time waits go on).
    void Step(int frames = 1, float timeScale = 1.0f)
    {
        clock.SetTimeScale(timeScale);
        for (int i = 0; i < frames; ++i) {
            clock.Advance(kFrameMicros);
            tweens.Tick(clock);
            routines.Tick(clock);
        }
    }

    SeededRandom random;
    SaveFileStore store;
    FrameClock clock;
    TweenService tweens;
    RoutineRunner routines;
    FolderTextResources resources{AssetFolder() / "text"};
    LocalizationManager texts{resources};
    Transform cameraTarget;
    GameManager manager{tweens, random, &texts};
    MapGenerator generator{random, routines, tweens};
    std::vector<std::string> scenesLoaded;
};
