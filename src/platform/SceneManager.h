#pragma once
// Named scenes and the switches between them. A load never happens in the middle of a
// frame: LoadScene ends the current scene at the end of the frame and then loads the new
// one fully; LoadSceneAsync runs the new scene's Load once per frame (at the end of each
// frame, while the current scene keeps running) and switches at the end of the frame in
// which loading finished.

#include "platform/NullSoundSystem.h"
#include "platform/Scene.h"
#include "platform/TagRegistry.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

using SceneFactory = std::function<std::unique_ptr<Scene>()>;

// Progress of an asynchronous load, shared with whoever asked for it.
struct SceneLoadProgress {
    float progress = 0.0f;   // 0..1, as the loading scene reports it
    bool isDone = false;     // the new scene is active
    bool cancelled = false;  // another load replaced this one
};

class Display;
class FrameClock;
class SpriteAtlas;
class InputState;

// Services every frame hands to the scenes.
struct FrameServices {
    const FrameClock& clock;
    const InputState& input;
    SpriteAtlas& atlas;
    Display& display;
    SoundSystem* sound = nullptr;   // null: the scenes get a silent sound system
};

class SceneManager {
public:
    // Makes `name` loadable; a later registration of the same name replaces the factory.
    void Register(std::string name, SceneFactory factory);
    bool HasScene(std::string_view name) const;

    // Switches to `name` at the end of the frame (replacing any load in progress). False,
    // logged, for an unknown name: nothing changes.
    bool LoadScene(std::string_view name);
    // Starts loading `name` over the next frames; nullptr, logged, for an unknown name.
    // A second asynchronous load cancels the first.
    std::shared_ptr<const SceneLoadProgress> LoadSceneAsync(std::string_view name);

    // The running scene, nullptr before the first switch.
    Scene* ActiveScene() const { return active.scene.get(); }
    // Its name, empty before the first switch.
    const std::string& ActiveSceneName() const { return active.name; }
    // The running scene's tagged objects.
    TagRegistry& ActiveTags() { return active.tags; }
    // The first object of the running scene tagged `tag`, as a T; nullptr when none.
    template <typename T>
    T* FindByTag(std::string_view tag) const { return active.tags.Find<T>(tag); }

    // --- Driven by the frame loop, in this order each frame ---
    // Starts the active scene if it has not started, then updates it.
    void Update(const FrameServices& services);
    void Draw(DrawContext& draw);
    // Runs one loading step and applies a due switch.
    void EndFrame(const FrameServices& services);
    // Destroys the active scene (OnDestroy first) and drops any load; the end of the run.
    void Shutdown();
    // Hands an application pause or resume to the running scene once it has started.
    void NotifyApplicationPause(bool paused)
    {
        if (active.scene && active.started) active.scene->OnApplicationPause(paused);
    }

private:
    struct Entry {
        std::string name;
        std::unique_ptr<Scene> scene;
        TagRegistry tags;
        bool started = false;
    };

    std::unique_ptr<Scene> Create(std::string_view name) const;
    FrameContext ContextFor(Entry& entry, const FrameServices& services);
    void SwitchTo(Entry&& next);
    void CancelAsync();

    // For services without a sound system. First, so it outlives the scenes, which may
    // stop their voices when they are destroyed.
    NullSoundSystem silentSound;
    std::map<std::string, SceneFactory, std::less<>> factories;
    Entry active;
    std::string pendingName;                       // a LoadScene due at the end of the frame
    Entry loading;                                 // the scene of an asynchronous load
    std::shared_ptr<SceneLoadProgress> loadingProgress;
};
