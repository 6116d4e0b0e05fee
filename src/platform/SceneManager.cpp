// SceneManager
//   LoadScene       remembers the name; EndFrame creates, loads fully and switches
//   LoadSceneAsync  creates now; EndFrame runs one Load step per frame, switches when 1
//   Update          Start (once) then Update of the active scene
#include "platform/SceneManager.h"

#include "platform/Log.h"

#include <string>

namespace {
// A scene that never reports done would hang a synchronous load; after this many steps it
// is taken as loaded.
constexpr int kMaxSyncLoadSteps = 100'000;
}

void SceneManager::Register(std::string name, SceneFactory factory)
{
    factories[std::move(name)] = std::move(factory);
}

bool SceneManager::HasScene(std::string_view name) const
{
    return factories.contains(name);
}

std::unique_ptr<Scene> SceneManager::Create(std::string_view name) const
{
    auto it = factories.find(name);
    if (it == factories.end() || !it->second) return nullptr;
    return it->second();
}

bool SceneManager::LoadScene(std::string_view name)
{
    if (!HasScene(name)) {
        LogError("scenes: no scene named \"" + std::string(name) + "\"");
        return false;
    }
    pendingName = name;
    return true;
}

std::shared_ptr<const SceneLoadProgress> SceneManager::LoadSceneAsync(std::string_view name)
{
    std::unique_ptr<Scene> scene = HasScene(name) ? Create(name) : nullptr;
    if (!scene) {
        LogError("scenes: no scene named \"" + std::string(name) + "\" to load");
        return nullptr;
    }
    CancelAsync();
    loading.name = name;
    loading.scene = std::move(scene);
    loadingProgress = std::make_shared<SceneLoadProgress>();
    return loadingProgress;
}

void SceneManager::CancelAsync()
{
    if (loadingProgress) loadingProgress->cancelled = true;
    loadingProgress.reset();
    if (loading.scene) loading.scene->OnDestroy();
    loading = Entry{};
}

FrameContext SceneManager::ContextFor(Entry& entry, const FrameServices& s)
{
    return FrameContext{s.clock, s.input, *this, s.atlas, s.display, entry.tags, s.sound ? *s.sound : silentSound};
}

void SceneManager::Update(const FrameServices& services)
{
    if (!active.scene) return;
    FrameContext ctx = ContextFor(active, services);
    if (!active.started) {
        active.started = true;
        active.scene->Start(ctx);
    }
    active.scene->Update(ctx);
}

void SceneManager::Draw(DrawContext& draw)
{
    if (active.scene) active.scene->Draw(draw);
}

void SceneManager::EndFrame(const FrameServices& services)
{
    if (!pendingName.empty()) {
        CancelAsync();
        Entry next;
        next.name = std::move(pendingName);
        pendingName.clear();
        next.scene = Create(next.name);
        if (!next.scene) return;
        // A synchronous load ends the old scene first, as the new one may claim the same
        // resources while it loads.
        SwitchTo(Entry{});
        FrameContext ctx = ContextFor(next, services);
        int steps = 0;
        while (next.scene->Load(ctx) < 1.0f && ++steps < kMaxSyncLoadSteps) {}
        if (steps == kMaxSyncLoadSteps) LogWarning("scenes: \"" + next.name + "\" never finished loading");
        SwitchTo(std::move(next));
        return;
    }
    if (loading.scene) {
        FrameContext ctx = ContextFor(loading, services);
        const float p = loading.scene->Load(ctx);
        loadingProgress->progress = p < 0 ? 0 : p > 1 ? 1 : p;
        if (p >= 1.0f) {
            std::shared_ptr<SceneLoadProgress> done = std::move(loadingProgress);
            Entry next = std::move(loading);
            loading = Entry{};
            SwitchTo(std::move(next));
            done->isDone = true;
        }
    }
}

void SceneManager::SwitchTo(Entry&& next)
{
    if (active.scene) active.scene->OnDestroy();
    // The old scene dies before its registry is cleared, so its objects may unregister.
    active.scene.reset();
    active.tags.Clear();
    active = std::move(next);
    active.started = false;
}

void SceneManager::Shutdown()
{
    CancelAsync();
    pendingName.clear();
    if (active.scene) active.scene->OnDestroy();
    active.scene.reset();
    active = Entry{};
}
