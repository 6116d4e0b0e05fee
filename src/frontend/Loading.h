#pragma once
// The boot scene ("bootScene", the run's first scene): the studio logo fades in and out
// once on a light ground with its sound, then the menu scene loads. It neither scales its
// interface nor touches the settings file.
//
//   StartLoading   1.5 s wait; circle and bolt grey 0.5, the name grey 46/255, all at
//                  alpha 0; alpha to 1 over 3.5 s and back (one ping-pong); 0.25 s later
//                  the sound; 8 s later "menuScene" loads asynchronously
// The logo is fully visible 5.0 s after the start and gone at 8.5 s; the load begins at
// 9.75 s.

#include "frontend/SceneSounds.h"
#include "interface/SoundSource.h"
#include "platform/Routine.h"
#include "platform/RoutineRunner.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "platform/UiSystem.h"

#include <memory>

class SceneManager;
struct SceneLoadProgress;
class UiNode;
class UiText;

class Loading final : public Scene {
public:
    Loading();
    ~Loading() override;

    float Load(FrameContext& ctx) override;
    void Start(FrameContext& ctx) override;
    void Update(FrameContext& ctx) override;
    void Draw(DrawContext& draw) override;
    void OnDestroy() override;

    Routine StartLoading();

    // The logo's parts: each node's transform colour is what the tweens fade.
    UiNode* logoCircle = nullptr;
    UiNode* logoThunder = nullptr;
    UiNode* logoName = nullptr;
    SoundSource transitionEffectSound{"transitionEffectSound", 1};

    // The menu's load once asked, else null.
    const SceneLoadProgress* MenuLoad() const { return menuLoad.get(); }

    static constexpr int kTweenPool = 50000;
    static constexpr float kFirstWaitSeconds = 1.5f;
    static constexpr float kFadeSeconds = 3.5f;
    static constexpr float kSoundAfterSeconds = 0.25f;
    static constexpr float kMenuAfterSeconds = 8.0f;
    static constexpr float kNameGrey = 46.0f / 255.0f;

private:
    TweenService tweens;
    RoutineRunner routines;
    UiSystem ui;
    SceneManager* scenes = nullptr;
    std::shared_ptr<const SceneLoadProgress> menuLoad;
    bool textMetricsInstalled = false;
    std::unique_ptr<SceneSounds> sounds;
};
