/*
 * Gives a menu test its own folder on disk, the services the menu needs and a MenuScript that can
 * be created repeatedly over the same files. A test first puts files in place, then calls Open,
 * then moves time with Frames or Seconds. Time stands still between those calls, so a test can
 * check a fade or a panel at a chosen moment.
 */
#pragma once
// The menu's controller over a temporary data folder, the real text tables, a headless
// display of a chosen width and a 60 frames-per-second clock.

#include "art/MenuArt.h"
#include "frontend/MenuScript.h"
#include "platform/Clock.h"
#include "platform/HeadlessDisplay.h"
#include "platform/KeyedSaveFile.h"
#include "platform/RoutineRunner.h"
#include "platform/TextResources.h"
#include "platform/Tween.h"
#include "platform/UiNode.h"
#include "platform/UiSystem.h"
#include "records/LocalizationManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

inline std::filesystem::path MenuTestFolder()
{
    // The process id keeps parallel runs apart. GoogleTest has a current test only while one runs,
    // so call this from inside a test.
    return std::filesystem::temp_directory_path() /
           ("hexodus-menu-test-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
}

struct MenuWorld {
    std::filesystem::path folder = MenuTestFolder();
    SaveFileStore files{folder};
    FolderTextResources resources{AssetFolder() / "text"};
    LocalizationManager texts{resources};
    TweenService tweens;
    RoutineRunner routines;
    std::unique_ptr<UiSystem> ui;
    FrameClock clock;
    std::unique_ptr<HeadlessDisplay> display;
    std::unique_ptr<MenuScript> menu;

    explicit MenuWorld(int screenWidth = 1280) : display(std::make_unique<HeadlessDisplay>(screenWidth, 720))
    {
        // Worlds built in one test share this path, so leftovers are removed first.
        std::filesystem::remove_all(folder);
    }
    ~MenuWorld()
    {
        menu.reset();
        std::filesystem::remove_all(folder);
    }

    // The menu scene's creation and start, as the scene runs them.
    MenuScript& Open()
    {
        // Running routines and tweens may still refer to the old menu's nodes, so they are dropped
        // before the UiSystem is replaced. The folder stays, so a second Open reads what the first
        // wrote.
        menu.reset();
        routines.StopAll();
        tweens.CancelAll();
        ui = std::make_unique<UiSystem>();
        menu = std::make_unique<MenuScript>(tweens, routines, files, texts, display.get(), nullptr, "en_GB.UTF-8");
        menu->BuildWidgets(ui->AddCanvas("menu"), MenuArtSprites{});
        menu->StartMenu();
        return *menu;
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            clock.AdvanceFrame(60);
            tweens.Tick(clock);
            routines.Tick(clock);
        }
    }
    // Frames of 1/60 s until `seconds` have fully passed.
    void Seconds(double seconds) { Frames(static_cast<int>(SecondsToMicros(seconds) / (kMicrosPerSecond / 60)) + 1); }
    // A slot file as the gameplay scene leaves it.
    void WriteSlot(const std::string& file, int difficulty, int turn)
    {
        SaveFileData data;
        data.Set("gameDifficulty", difficulty);
        data.Set("turnCounter", turn);
        data.Set("tile0", std::string("3;0;1"));
        // A failed ASSERT_EQ leaves only this helper; the calling test goes on.
        ASSERT_EQ(files.Write(file, data), SaveFileStatus::ok);
    }
    void WriteGarbage(const std::string& file)
    {
        // The constructor removed the folder, and an ofstream does not create one.
        std::filesystem::create_directories(folder);
        std::ofstream(folder / file) << "not a save at all";
    }
};
