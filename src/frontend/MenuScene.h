#pragma once
// The menu scene ("menuScene", build index 1): the menu's controller registered as
// "menuManager", its widgets over the backdrop, its sounds. Settings and slots live in the
// user's data folder (SaveFileStore::DefaultFolder()) unless a folder is given.

#include "frontend/MenuScript.h"
#include "frontend/SceneSounds.h"
#include "platform/KeyedSaveFile.h"
#include "platform/Random.h"
#include "platform/RoutineRunner.h"
#include "platform/Scene.h"
#include "platform/TextResources.h"
#include "platform/Tween.h"
#include "platform/UiSystem.h"
#include "records/LocalizationManager.h"

#include <filesystem>
#include <memory>

class MenuScene final : public Scene {
public:
    // The scene's build index: the localized text widgets of this index belong to the menu.
    static constexpr int kBuildIndex = 1;

    explicit MenuScene(std::filesystem::path dataFolder = SaveFileStore::DefaultFolder());

    float Load(FrameContext& ctx) override;
    void Start(FrameContext& ctx) override;
    void Update(FrameContext& ctx) override;
    void Draw(DrawContext& draw) override;
    void OnDestroy() override;

    MenuScript& Menu() { return *menu; }
    UiSystem& Ui() { return ui; }

private:
    SeededRandom random;
    TweenService tweens;
    RoutineRunner routines;
    UiSystem ui;
    SaveFileStore files;
    FolderTextResources textResources;
    LocalizationManager texts;
    std::unique_ptr<MenuScript> menu;
    TagRegistry* tags = nullptr;
    bool textMetricsInstalled = false;
    std::unique_ptr<SceneSounds> sounds;   // last: unhooks the menu's sources first
};
