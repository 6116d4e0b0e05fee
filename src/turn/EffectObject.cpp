// EffectObject
//   constructor              copies the template: picture, emitter, idle or active
//   SetActive                restart the look and the lifetime / clear and stop
//   SwitchOffAfterLifetime   the one-shot kinds' way back to the pool
//   Update, AppendSprites    the particles per frame, the look at its age on the look clock

#include "turn/EffectObject.h"

#include "platform/RoutineRunner.h"
#include "turn/SuppliesScript.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// The look is copied, while the runner and the clock are kept by reference. The emitter is created
// before the activeOnCreate check because SetActive has to find it in order to play it.
EffectObject::EffectObject(int kind, const EffectTemplate& look_, RoutineRunner& routines_, const double& lookClock_)
    : effectKind(kind), look(look_), routines(routines_), lookClock(lookClock_)
{
    picture.sprite = look.sprite;
    picture.transform.color = look.color;
    picture.layer = look.layer;
    picture.order = look.order;
    picture.pivot = look.pivot;
    if (look.particles) particles.emplace(*look.particles);
    if (look.activeOnCreate) SetActive(true);
}

// The lifetime routine writes to this object when it resumes, so it must be stopped before the
// object is gone.
EffectObject::~EffectObject() { routines.StopAllOf(this); }

void EffectObject::SetActive(bool on)
{
    // A reused object may still count down its last life: that one ends here either way.
    routines.StopAllOf(this);
    active = on;
    activatedAt = lookClock;
    if (!on) {
        if (particles) particles->Clear();
        return;
    }
    if (particles) {
        // Particles left from the last use are dropped first. The emitter then gets the current
        // position before it plays, so callers should place the object before they activate it.
        particles->Clear();
        particles->SetPosition(transform.position);
        particles->Play();
    }
    // A lifetime of 0 starts no routine. Activating an object that is already active gives it a
    // full new lifetime, since the old countdown was stopped above.
    if (look.lifetimeSeconds > 0.0f) routines.Start(SwitchOffAfterLifetime(look.lifetimeSeconds), this, "EffectLifetime");
}

// Clears the state directly: SetActive(false) would ask the runner to stop this very routine while
// it is running.
Routine EffectObject::SwitchOffAfterLifetime(float seconds)
{
    co_await WaitSeconds{seconds};
    active = false;
    if (particles) particles->Clear();
}

void EffectObject::Update(float deltaSeconds, RandomSource& random)
{
    // Written as a negated comparison so that a NaN step is turned away along with zero and
    // negative ones.
    if (!active || !particles || !(deltaSeconds > 0.0f)) return;
    particles->SetPosition(transform.position);
    particles->Update(deltaSeconds, random);
}

// At 20 frames per second an age of 0.12 s gives 2.4, cut to frame 2. With 6 frames, index 7
// becomes 1 when looping and 5 when held. A negative age gives frame 0.
SpriteId EffectObject::CurrentPicture() const
{
    if (look.frames.empty()) return picture.sprite;
    const int count = static_cast<int>(look.frames.size());
    int frame = static_cast<int>(AgeSeconds() * look.framesPerSecond);
    frame = look.loopFrames ? frame % count : std::min(frame, count - 1);
    return look.frames[static_cast<std::size_t>(std::max(frame, 0))];
}

// A pulse takes precedence over the fade. Without a pulse, the factor is 1 up to share fadeFrom of
// the lifetime and then moves linearly to endAlpha.
float EffectObject::AlphaFactor() const
{
    if (look.pulseSeconds > 0.0f) {
        const float phase = AgeSeconds() / look.pulseSeconds * std::numbers::pi_v<float>;
        return 0.8f + 0.2f * std::cos(phase * 2.0f);
    }
    if (look.lifetimeSeconds <= 0.0f) return 1.0f;
    const float t = std::clamp(AgeSeconds() / look.lifetimeSeconds, 0.0f, 1.0f);
    // A fadeFrom of 1 or more means no fade, and leaving here also keeps the division below from
    // dividing by zero.
    if (t <= look.fadeFrom || look.fadeFrom >= 1.0f) return 1.0f;
    return Lerp(1.0f, look.endAlpha, (t - look.fadeFrom) / (1.0f - look.fadeFrom));
}

void EffectObject::AppendSprites(std::vector<Sprite>& out) const
{
    if (!active) return;
    const SpriteId shown = CurrentPicture();
    if (shown != kNoSprite && picture.visible) {
        // Without a lifetime t stays 0, so a long-lived look is always drawn at its start scale.
        const float t = look.lifetimeSeconds > 0.0f ? std::clamp(AgeSeconds() / look.lifetimeSeconds, 0.0f, 1.0f) : 0.0f;
        // The copy keeps the picture's layer, order and pivot. Positions and rotations of picture
        // and object are added, scales and colours multiplied, so callers can tint or move either
        // one.
        Sprite s = picture;
        s.sprite = shown;
        s.transform.position = transform.position + picture.transform.position;
        const Vec2 grow = Lerp(look.startScale, look.endScale, t);
        s.transform.scale = {picture.transform.scale.x * grow.x * transform.scale.x,
                             picture.transform.scale.y * grow.y * transform.scale.y};
        Color c = picture.transform.color;
        c.r *= transform.color.r;
        c.g *= transform.color.g;
        c.b *= transform.color.b;
        c.a *= transform.color.a * AlphaFactor();
        s.transform.color = c;
        s.transform.rotationDegrees = picture.transform.rotationDegrees + transform.rotationDegrees;
        out.push_back(s);
    }
    // Outside the picture's condition, so a look without a picture, or with a hidden one, still
    // shows its particles.
    if (particles) particles->AppendSprites(out);
}
