#pragma once
// A scene: what runs between two scene loads (boot logo, menu, gameplay). The scene manager
// creates it from its factory, lets it load (over several frames when loaded
// asynchronously), starts it before its first update, updates and draws it once per frame,
// and tells it before it is destroyed.

class Display;
class FrameClock;
class Renderer;
class SceneManager;
class SoundSystem;
class SpriteAtlas;
class TagRegistry;
class InputState;

// What a scene reaches during a frame. References are valid for the call only.
struct FrameContext {
    const FrameClock& clock;
    const InputState& input;  // this frame's keys, mouse and touches
    SceneManager& scenes;
    SpriteAtlas& atlas;       // shared by every scene; regions stay registered across scenes
    Display& display;
    TagRegistry& tags;        // the objects of the scene being called
    SoundSystem& sound;       // the run's sound service (a silent one when there is no device)
};

// What a scene draws with.
struct DrawContext {
    Renderer& renderer;
    const SpriteAtlas& atlas;
};

class Scene {
public:
    virtual ~Scene() = default;

    // One step of set-up; returns the progress 0..1 and is called again (once per frame
    // when loaded asynchronously) until it returns 1 or more.
    virtual float Load(FrameContext&) { return 1.0f; }
    // Once, before the first Update, in the frame after the scene became active.
    virtual void Start(FrameContext&) {}
    virtual void Update(FrameContext&) {}
    virtual void Draw(DrawContext&) {}
    // Once, before the scene is destroyed at a scene switch or at the end of the run.
    virtual void OnDestroy() {}
    // The application was paused (focus lost, minimised, quitting: true) or resumed.
    virtual void OnApplicationPause(bool /*paused*/) {}
};
