#pragma once
// The interface over the test map: the message console at the bottom-left edge taking a
// coloured line every few seconds, a row of notifications at the top (a left click sends
// the camera to the place and removes the entry, a right click only removes it), a survivor
// window that opens and closes with its scale animation (dragged by its title bar, with a
// name field, a toggle, a slider and a language list), a button bar, and the map camera:
// dragged with the mouse, zoomed with the wheel or a pinch, moved with the keys, kept
// inside soft bounds.

#include "interface/CameraRTS.h"
#include "interface/ConsolePanel.h"
#include "interface/NotificationPool.h"
#include "interface/PanelAnimator.h"
#include "interface/SmoothFollow2D.h"
#include "art/ArtGenerator.h"
#include "platform/Gestures.h"
#include "platform/RoutineRunner.h"
#include "platform/TextResources.h"
#include "platform/Transform.h"
#include "platform/Tween.h"
#include "platform/UiSystem.h"
#include "records/LocalizationManager.h"

#include <memory>
#include <optional>

class Camera;
class Renderer;
class SpriteAtlas;
struct FrameContext;

class TestSceneInterface {
public:
    // Seconds between two demonstration lines on the console.
    static constexpr float kLineEverySeconds = 2.5f;

    // `camera` is the scene's main camera; both must outlive this object.
    TestSceneInterface(Camera& camera, const ArtSprites& art, int mapSide);
    ~TestSceneInterface();
    TestSceneInterface(const TestSceneInterface&) = delete;
    TestSceneInterface& operator=(const TestSceneInterface&) = delete;

    // Builds the panels for the screen size and posts the first lines and notifications.
    void Start(Vec2 screenPixels);
    // Input to widgets and camera, routines, tweens, widgets, the demonstration lines.
    void Update(FrameContext& ctx);
    // The interface over the map.
    void Draw(Renderer& renderer, const SpriteAtlas& atlas);

    UiSystem& Ui() { return ui; }
    ConsolePanel& Console() { return *console; }
    NotificationPool& Notifications() { return *notifications; }
    CameraRTS& Rts() { return rts; }
    const Transform& CameraTarget() const { return cameraTarget; }
    UiNode& SurvivorWindow() { return *window; }

private:
    void BuildButtonBar(UiNode& root);
    void BuildSurvivorWindow(UiNode& root);
    void PostDemoLine();
    void PostDemoNotification(int which);
    std::string L(std::string_view key) const { return texts.GetLocalizedValue(key); }

    Camera& camera;
    ArtSprites art;
    int mapSide;
    FolderTextResources resources;
    LocalizationManager texts;
    RoutineRunner runner;
    TweenService tweens;
    UiSystem ui;
    std::unique_ptr<ConsolePanel> console;
    std::unique_ptr<NotificationPool> notifications;
    PanelAnimator panels;
    Transform cameraTarget;
    CameraRTS rts;
    SmoothFollow2D follow;
    GestureRecognizer gestures;
    UiNode* window = nullptr;
    bool metricsInstalled = false;
    float untilNextLine = kLineEverySeconds;
    int nextLine = 0;
    int nextNotification = 0;
};
