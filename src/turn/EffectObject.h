#pragma once
// A visual effect on a map cell (a hit flash, an explosion, blood, smoke, a marker, a
// burning cell...), pooled by MapGenerator: one picture and one particle emitter made from
// its kind's template. An object is idle while it is not active; the pool hands out idle
// objects again and never destroys one during play.
//
// A one-shot kind has a lifetime: activating the object starts a routine that switches it
// off when the lifetime is over, so it goes back to the pool by itself. A long-lived kind
// (markers, radiation, fire, puke, crates) has lifetime 0 and stays on until its owner
// switches it off.
//
// World units, Y up. The tilt is the object's rotation about the map's horizontal axis,
// given once when the object is made and kept through reuse. The pictures are painted
// as the map view sees them (a flat puddle, upright flames), so drawing does not apply it.

#include "platform/HexPoint.h"
#include "platform/Particles.h"
#include "platform/Routine.h"
#include "platform/Sprite.h"
#include "platform/Transform.h"

#include <memory>
#include <optional>
#include <vector>

class RandomSource;
class RoutineRunner;
class SuppliesScript;

// The look of one effect kind, the template its objects are copied from.
struct EffectTemplate {
    // The picture: a still `sprite`, or an animation of `frames` shown one after the other
    // from the activation (held on its last frame, or looped); kNoSprite and no frames draw
    // none. Its scale goes from the start to the end value over the lifetime; its alpha
    // from the colour's to endAlpha times it, starting at share fadeFrom of the lifetime.
    // A pulse (long-lived kinds) swings the alpha between 60 % and 100 % instead.
    SpriteId sprite = kNoSprite;
    std::vector<SpriteId> frames;
    float framesPerSecond = 16.0f;
    bool loopFrames = false;
    Color color = Color::White();
    Vec2 startScale{1.0f, 1.0f};
    Vec2 endScale{1.0f, 1.0f};
    float endAlpha = 1.0f;
    float fadeFrom = 0.0f;
    float pulseSeconds = 0.0f;          // one swing of the pulse; 0 for none
    Vec2 pivot{0.5f, 0.5f};             // the picture's point that sits on the position
    SortingLayer layer = SortingLayer::effects;
    int order = 0;
    // The particles, when the kind has some (their own sprite, layer and order).
    std::optional<ParticleSettings> particles;
    // Seconds from activation to switching itself off; 0 for the long-lived kinds.
    float lifetimeSeconds = 0.0f;
    // The active flag a new copy starts with (the pool's callers activate it themselves).
    bool activeOnCreate = false;
};

class EffectObject {
public:
    // A copy of `look` of kind `kind`, idle unless the look says otherwise. `routines` runs
    // its lifetime; `lookClock` (seconds of game time) is the time its look ages by. Both
    // must outlive it.
    EffectObject(int kind, const EffectTemplate& look, RoutineRunner& routines, const double& lookClock);
    ~EffectObject();
    EffectObject(const EffectObject&) = delete;
    EffectObject& operator=(const EffectObject&) = delete;

    int effectKind = 0;                  // 0-22; -1 for the stand-in of an unknown kind
    EffectTemplate look;
    Transform transform;                 // world position, scale and colour of the whole effect
    float tiltDegrees = 0.0f;            // about the horizontal axis; set when the object is made
    Sprite picture;                      // drawn at the transform; callers may set sprite, colour and order
    std::optional<ParticleEmitter> particles;
    HexPoint myPoint;                    // the cell a hazard effect marks (fire, puke, radiation, crate)
    int numberInGrid = -1;
    // The crate marker of a supply crate (kind 21), given by the pool when it makes the
    // object; null on every other kind.
    std::unique_ptr<SuppliesScript> supplies;

    bool IsActive() const { return active; }
    // On: restarts the look (picture at its start values, particles playing) and, for a
    // one-shot kind, the lifetime. Off: particles cleared, lifetime stopped; idle again.
    void SetActive(bool on);
    // Seconds of the look clock since the last activation.
    float AgeSeconds() const { return static_cast<float>(lookClock - activatedAt); }

    // One frame of the particles (the picture follows the look clock by itself). Does
    // nothing while idle or without particles.
    void Update(float deltaSeconds, RandomSource& random);
    // The picture and the live particles, when active.
    void AppendSprites(std::vector<Sprite>& out) const;

private:
    Routine SwitchOffAfterLifetime(float seconds);
    // The picture to draw now (the animation's frame, or the still) and its alpha factor.
    SpriteId CurrentPicture() const;
    float AlphaFactor() const;

    RoutineRunner& routines;
    const double& lookClock;
    bool active = false;
    double activatedAt = 0.0;
};
