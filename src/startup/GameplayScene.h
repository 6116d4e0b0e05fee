#pragma once
// The gameplay scene: the scene controller and the world model of one game. It starts from
// "settings.txt" and the slot the menu chose: a new map (from the random source its creator
// hands it: the game seeds one from the clock, a test passes a fixed seed) or the saved
// world, in the stored language, under the intro fade, and
// shows it: the cells row by row with their decorations and forests, the roads
// with their sites, cars and radiation areas (a site's name and searched share while the
// pointer rests on it), the fog lifting around the first group, the hover mark under the
// pointer and the hex grid toggle, with the message console, the notification row and the
// group display over it. The first group starts selected. A click on a player group
// selects it; a click on a free hex walks the selected group there hop by hop, paying its
// action points; the targeting modes mark their hexes; effects and hit numbers play on the
// map. The map camera is dragged with the mouse (or a finger), zoomed with the wheel or a
// pinch and moved with the keys, inside soft bounds; it follows the selected group while
// following is on. The pause panel saves and leaves; switching away from the window saves.
//
// Night falls after turn 42 and the map darkens.
// Keys: arrows / WASD pan, + / - or the wheel zoom, G the grid, and the game's shortcuts
// (X next group, C / V survivors, Q act, T throw, Space next turn, Escape closes or pauses).

#include "turn/WeatherView.h"
#include "frontend/SceneSounds.h"
#include "interface/CameraRTS.h"
#include "interface/SmoothFollow2D.h"
#include "platform/Camera.h"
#include "platform/DrawList.h"
#include "platform/Gestures.h"
#include "platform/KeyedSaveFile.h"
#include "platform/Random.h"
#include "platform/RoutineRunner.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/TextResources.h"
#include "platform/Transform.h"
#include "platform/Tween.h"
#include "platform/WorldText.h"
#include "platform/UiSystem.h"
#include "records/LanguageChoice.h"
#include "records/LocalizationManager.h"
#include "records/SettingsFileLanguageStore.h"
#include "startup/GameManager.h"
#include "startup/TutorialPanels.h"
#include "world/CellArt.h"
#include "world/MapGenerator.h"

#include <memory>
#include <cstdint>
#include <vector>

class Display;
class Renderer;
class SpriteAtlas;
class UiNode;
class WalkableCell;
struct WorldText;

class GameplayScene final : public Scene {
public:
    // The scene keeps its own copy of `random`: the same seed builds the same map. The
    // clock is the frame loop's, from the frame context.
    explicit GameplayScene(SeededRandom random);

    float Load(FrameContext& ctx) override;
    void Start(FrameContext& ctx) override;
    void Update(FrameContext& ctx) override;
    void Draw(DrawContext& draw) override;
    void OnDestroy() override;
    // Focus lost or gained, minimised or restored, quitting: the game is saved.
    void OnApplicationPause(bool paused) override;

    MapGenerator& Generator() { return generator; }
    GameManager& Manager() { return manager; }
    const Camera& MainCamera() const { return camera; }
    const WeatherView& Weather() const { return weather; }
    const DrawList& LastDrawList() const { return drawList; }
    UiSystem& Ui() { return ui; }
    CameraRTS& Rts() { return rts; }
    // The camera-target object the view glides to (other parts jump the view by moving it).
    Transform& CameraTarget() { return cameraTarget; }
    const TutorialPanels& Tutorials() const { return tutorialPanels; }

    static constexpr float kStartOrthographicSize = 420.0f;
    // Margin term of the camera's soft bounds (world units).
    static constexpr int kCameraOrthoValue = 500;
    // Drag speed: at 60 frames a second a dragged pixel moves the view about a pixel at the
    // start zoom (420 x 2 units over 720 pixels).
    static constexpr float kCameraSpeed = 70.0f;

private:
    void BuildInterface(FrameContext& ctx);
    // `overInterface`: a widget lies under the pointer (one hit test a frame serves both).
    void UpdateCamera(const FrameContext& ctx, bool overInterface);
    void UpdatePointer(const FrameContext& ctx, bool overInterface);
    // The cell the pointer rests on; none before the pointer first moves or presses.
    WalkableCell* CellUnderPointer(const FrameContext& ctx);
    // The group figures and their labels, in world space, for this frame.
    void AddFigures(const SpriteAtlas& atlas);

    // The rocket's installation works and launch flame follow the rocket.
    void FollowRocket();
    // The weather icons' hover spots follow the icons the weather view draws.
    void PlaceWeatherIconHovers();
    std::array<UiNode*, 3> weatherIconHovers{};

    // The "Save and exit" button in the pause panel's save-and-exit place.
    void BuildSaveAndExitButton(UiNode& place);

    // Declared in dependency order: the generator goes first, then what it uses.
    SeededRandom random;
    TweenService tweens;
    RoutineRunner routines;
    UiSystem ui;
    FolderTextResources textResources;
    LocalizationManager texts;
    SaveFileStore saveStore{SaveFileStore::DefaultFolder()};   // settings.txt and the slots
    SettingsFileLanguageStore languageStore{saveStore};
    LanguageChoice languageChoice;
    GameManager manager;
    MapGenerator generator;

    CellArtSprites art;
    std::vector<Sprite> effectSprites;   // rebuilt each frame from the active effects
    Camera camera;
    Transform cameraTarget;
    CameraRTS rts;
    SmoothFollow2D follow;
    GestureRecognizer gestures;
    bool textMetricsInstalled = false;
    DrawList drawList;
    std::vector<Sprite> figures;      // rebuilt each frame from the shown groups
    std::vector<WorldText> labelTexts;          // the groups' labels, rebuilt each frame
    WeatherView weather;                        // rain, ash and their icons over the map
    std::vector<const WorldText*> worldTexts;   // rebuilt each frame: site names, labels, hit numbers
    WalkableCell* hoveredCell = nullptr;
    bool pointerMoved = false;
    TagRegistry* tags = nullptr;
    TutorialPanels tutorialPanels;
    // Last, so it goes first: it unhooks the controller's sound sources.
    std::unique_ptr<SceneSounds> sounds;
};
