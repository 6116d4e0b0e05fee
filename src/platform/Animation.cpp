/*
 * Turns elapsed time into part poses. Step adds to a microsecond clock; Pose converts it to a
 * fractional frame, samples each track there and writes the result, relative to the rest pose, to
 * the bound part. Play selects a clip by name, restarts the clock and resolves track names to part
 * indices, which Bind fills in for parts bound later. Clips, transforms and sprites are held by
 * pointer and not owned.
 */
#include "platform/Animation.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Transform.h"

#include <algorithm>
#include <cmath>

namespace {

// The clip's length in frames: its latest key.
int LastFrame(const AnimationClip& clip)
{
    int last = 0;
    for (const AnimationTrack& track : clip.tracks)
        for (const AnimationKey& key : track.keys) last = std::max(last, key.frame);
    return last;
}

// Where the clip stands, in (fractional) frames, after `timeMicros`.
double FramePosition(const AnimationClip& clip, std::int64_t timeMicros)
{
    const double frames = static_cast<double>(timeMicros) * clip.framesPerSecond / kMicrosPerSecond;
    const int last = LastFrame(clip);
    // A clip with no key after frame 0 stays at 0, which also keeps fmod from a zero divisor.
    if (last <= 0) return 0;
    // With a last key at 30 and 30 frames per second, 1.5 s is frame 45: a looping clip shows
    // frame 15, others hold 30. Exactly 30 wraps to 0.
    return clip.loop ? std::fmod(frames, last) : std::min<double>(frames, last);
}

struct SampledPose {
    Vec2 position;
    float rotationDegrees = 0;
    Vec2 scale{1, 1};
    SpriteId sprite = kNoSprite;
};

SampledPose Sample(const std::vector<AnimationKey>& keys, double frame)
{
    // keys is non-empty and sorted by frame.
    std::size_t next = 0;
    while (next < keys.size() && keys[next].frame <= frame) ++next;
    SampledPose pose;
    // The latest key passed that names a sprite wins, so keys without one keep the earlier choice.
    // Before the first key there is none.
    for (std::size_t k = 0; k < next; ++k)
        if (keys[k].sprite != kNoSprite) pose.sprite = keys[k].sprite;
    // Keys at 10 and 20 with frame 15 give t = 0.5. Before the first key or after the last, both
    // ends are the same key and t stays 0, so the pose holds.
    const AnimationKey& a = keys[next == 0 ? 0 : next - 1];
    const AnimationKey& b = keys[next < keys.size() ? next : keys.size() - 1];
    float t = 0;
    if (b.frame > a.frame) t = static_cast<float>((frame - a.frame) / (b.frame - a.frame));
    t = std::clamp(t, 0.0f, 1.0f);
    pose.position = Lerp(a.position, b.position, t);
    pose.rotationDegrees = Lerp(a.rotationDegrees, b.rotationDegrees, t);
    pose.scale = Lerp(a.scale, b.scale, t);
    return pose;
}

}

void Animator::Bind(const std::string& part, Transform& transform)
{
    Bind(part, transform, nullptr);
}

void Animator::Bind(const std::string& part, Sprite& sprite)
{
    Bind(part, sprite.transform, &sprite);
}

void Animator::Bind(const std::string& part, Transform& transform, Sprite* sprite)
{
    int index = FindPart(part);
    if (index < 0) {
        index = static_cast<int>(parts.size());
        parts.push_back({});
        parts.back().name = part;
    }
    // Taken only after push_back, which may move the elements. For the same reason tracks refer to
    // parts by index and not by pointer.
    BoundPart& p = parts[index];
    p.transform = &transform;
    p.sprite = sprite;
    p.restPosition = transform.position;
    p.restRotationDegrees = transform.rotationDegrees;
    p.restScale = transform.scale;
    // A part bound while a clip plays joins it at the next pose, without another Play.
    if (current) {
        for (std::size_t i = 0; i < current->tracks.size(); ++i)
            if (current->tracks[i].part == part) partOfTrack[i] = index;
    }
}

// Call this while the parts stand at rest. Captured in mid-motion, a part resting at 10 with an
// offset of 3 would get 13 as its rest, and the next pose would add the offset again.
void Animator::CaptureRestPose()
{
    for (BoundPart& p : parts) {
        p.restPosition = p.transform->position;
        p.restRotationDegrees = p.transform->rotationDegrees;
        p.restScale = p.transform->scale;
    }
}

void Animator::AddClip(const AnimationClip& clip)
{
    // Written as a negated comparison so that a NaN frame rate is refused too.
    if (clip.name.empty() || !(clip.framesPerSecond > 0)) {
        LogError("Animator::AddClip: clip '" + clip.name + "' needs a name and a frame rate above 0; refused");
        return;
    }
    for (const AnimationClip*& known : clips) {
        if (known->name == clip.name) {
            if (current == known) current = &clip;
            known = &clip;
            return;
        }
    }
    clips.push_back(&clip);
}

void Animator::Play(std::string_view name)
{
    const AnimationClip* found = nullptr;
    for (const AnimationClip* clip : clips)
        if (clip->name == name) found = clip;
    if (!found) {
        // The "state " and "part " prefixes keep the two kinds apart in one list, so a state and a
        // part of the same name are each logged once.
        const std::string key = "state " + std::string(name);
        if (std::find(reported.begin(), reported.end(), key) == reported.end()) {
            reported.push_back(key);
            LogWarning("Animator::Play: unknown state '" + std::string(name) + "'; keeps '" + currentName + "'");
        }
        return;
    }
    current = found;
    currentName = found->name;
    timeMicros = 0;
    // Names are looked up once here, so that Pose need not search by name at each step; -1 marks a
    // track whose part is not bound.
    partOfTrack.assign(found->tracks.size(), -1);
    for (std::size_t i = 0; i < found->tracks.size(); ++i) {
        const std::string& part = found->tracks[i].part;
        partOfTrack[i] = FindPart(part);
        const std::string key = "part " + part;
        if (partOfTrack[i] < 0 && std::find(reported.begin(), reported.end(), key) == reported.end()) {
            reported.push_back(key);
            LogWarning("Animator::Play: state '" + currentName + "' moves unbound part '" + part + "'; skipped");
        }
    }
    // While disabled, the new state is still set, and its pose first appears at a Step after
    // enabling.
    if (enabled) Pose();
}

void Animator::Step(std::int64_t deltaMicros)
{
    if (!enabled || !current) return;
    // A negative delta counts as 0, so the clip never runs backwards; the parts are still posed
    // again.
    timeMicros += std::max<std::int64_t>(deltaMicros, 0);
    Pose();
}

bool Animator::IsFinished() const
{
    // At 30 frames per second with a last key at 15, the state finishes at exactly 500000
    // microseconds: both sides are then 15000000.
    if (!current || current->loop) return false;
    // frames >= last, compared without rounding: time * fps >= last * 1e6.
    return static_cast<double>(timeMicros) * current->framesPerSecond >=
           static_cast<double>(LastFrame(*current)) * kMicrosPerSecond;
}

int Animator::FindPart(std::string_view name) const
{
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (parts[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animator::Pose()
{
    const double frame = FramePosition(*current, timeMicros);
    for (std::size_t i = 0; i < current->tracks.size(); ++i) {
        const AnimationTrack& track = current->tracks[i];
        if (partOfTrack[i] < 0 || track.keys.empty()) continue;
        BoundPart& part = parts[partOfTrack[i]];
        const SampledPose pose = Sample(track.keys, frame);
        // Each pose starts from the rest values and not from the last pose, so offsets do not
        // build up and the step size leaves no drift.
        part.transform->position = part.restPosition + pose.position;
        part.transform->rotationDegrees = part.restRotationDegrees + pose.rotationDegrees;
        part.transform->scale = {part.restScale.x * pose.scale.x, part.restScale.y * pose.scale.y};
        if (part.sprite && pose.sprite != kNoSprite) part.sprite->sprite = pose.sprite;
    }
}
