#pragma once
// Animation states: a clip is a named motion of a rig's parts ("Zombie_Stand",
// "Survivor_Firearm1_Handgun_Ready"); an Animator plays one clip at a time on the parts
// bound to it, by state name.
//
// Keys are offsets from each part's rest pose (its transform when it was bound): position
// is added, rotation added, scale multiplied. Between two keys the pose is interpolated
// linearly; a key's sprite shows from that key on (kNoSprite leaves the sprite as it is).
// A clip lasts until its latest key; a looping clip wraps there, so its last key should
// repeat its first.
//
// While `enabled` is false the animator neither advances nor touches its parts: code may
// tween the same parts (attack poses), and enabling it again puts the clip's pose back at
// the next Step.

#include "platform/Math.h"
#include "platform/Sprite.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Transform;

struct AnimationKey {
    int frame = 0;                 // at the clip's frame rate, from 0
    Vec2 position = {};            // offset from the rest position
    float rotationDegrees = 0.0f;  // added to the rest rotation
    Vec2 scale{1.0f, 1.0f};        // times the rest scale
    SpriteId sprite = kNoSprite;   // shown from this key on; kNoSprite: unchanged
};

struct AnimationTrack {
    std::string part;                // name the animator binds
    std::vector<AnimationKey> keys;  // by increasing frame
};

struct AnimationClip {
    std::string name;                // the state name
    float framesPerSecond = 30.0f;
    bool loop = true;
    std::vector<AnimationTrack> tracks;
};

class Animator {
public:
    bool enabled = true;

    // Binds `part` to a transform, or to a sprite (whose sprite id keys may then change),
    // taking its current values as the rest pose. Rebinding a name replaces it. The part
    // must outlive the animator or be rebound.
    void Bind(const std::string& part, Transform& transform);
    void Bind(const std::string& part, Sprite& sprite);
    // Takes the parts' current values as their rest pose again.
    void CaptureRestPose();

    // Makes `clip` playable by its name; the clip is kept by address and must outlive the
    // animator. A clip without a name or with a frame rate not above 0 is logged and
    // refused. A second clip of the same name replaces the first.
    void AddClip(const AnimationClip& clip);

    // Starts state `name` from its first frame (also when it is the current state); shows
    // its first pose at once when enabled. An unknown name keeps the current state and is
    // logged once per name.
    void Play(std::string_view name);
    // Advances the current state by `deltaMicros` and poses the parts; nothing while
    // disabled.
    void Step(std::int64_t deltaMicros);

    // The state playing, or empty before the first Play.
    const std::string& CurrentState() const { return currentName; }
    // True once a non-looping state has reached its last key (it holds that pose).
    bool IsFinished() const;

private:
    struct BoundPart {
        std::string name;
        Transform* transform = nullptr;
        Sprite* sprite = nullptr;      // null for a plain transform
        Vec2 restPosition;
        float restRotationDegrees = 0.0f;
        Vec2 restScale{1.0f, 1.0f};
    };

    int FindPart(std::string_view name) const;
    void Bind(const std::string& part, Transform& transform, Sprite* sprite);
    void Pose();

    std::vector<BoundPart> parts;
    std::vector<const AnimationClip*> clips;
    const AnimationClip* current = nullptr;
    std::string currentName;
    std::vector<int> partOfTrack;     // for the current clip: index into `parts` or -1
    std::int64_t timeMicros = 0;      // into the current clip
    std::vector<std::string> reported;   // unknown state and part names already logged
};
