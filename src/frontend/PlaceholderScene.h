#pragma once
// Stand-in for the boot, menu and gameplay scenes until they are built: a title, a line of
// help, and the way on (after some seconds, or on Enter). It keeps the scene names and the
// flow between them alive.

#include "platform/Scene.h"
#include "platform/SceneManager.h"

#include <memory>
#include <string>

struct PlaceholderSceneInfo {
    const char* name;          // the scene's name
    const char* title;
    const char* help;
    const char* next;          // loaded asynchronously, "" for none
    float advanceSeconds;      // 0: only Enter moves on
};

class PlaceholderScene final : public Scene {
public:
    explicit PlaceholderScene(const PlaceholderSceneInfo& info) : info(info) {}

    void Update(FrameContext& ctx) override;
    void Draw(DrawContext& draw) override;

private:
    PlaceholderSceneInfo info;
    float seconds = 0.0f;
    std::shared_ptr<const SceneLoadProgress> loading;
};
