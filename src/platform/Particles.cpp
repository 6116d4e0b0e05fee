// ParticleEmitter
//   constructor     clamps the settings, sizes the particle buffer once
//   Update          age/move/retire live particles, then run the emission cycle
//   AppendSprites   one Sprite per live particle
// ParticlePresetSettings   the preset table
#include "platform/Particles.h"

#include "platform/Log.h"
#include "platform/Random.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <string>

namespace {
constexpr float kMinCycleSeconds = 0.01f;
// A very long frame over a very short looping cycle would spin the emission loop; past this
// many emission steps in one Update the rest of the frame emits nothing.
constexpr int kMaxStepsPerUpdate = 64;

bool FixRange(float& lo, float& hi, float minimum)
{
    bool changed = false;
    if (!std::isfinite(lo)) { lo = minimum; changed = true; }
    if (!std::isfinite(hi)) { hi = lo; changed = true; }
    if (hi < lo) { std::swap(lo, hi); changed = true; }
    if (lo < minimum) { lo = minimum; changed = true; }
    if (hi < minimum) { hi = minimum; changed = true; }
    return changed;
}

bool FixAtLeast(float& value, float minimum)
{
    if (std::isfinite(value) && value >= minimum) return false;
    value = minimum;
    return true;
}

// Returns true when anything had to change.
bool Sanitize(ParticleSettings& s)
{
    bool changed = false;
    changed |= FixAtLeast(s.ratePerSecond, 0.0f);
    if (s.burstCount < 0) { s.burstCount = 0; changed = true; }
    changed |= FixRange(s.lifetimeMinSeconds, s.lifetimeMaxSeconds, 0.0f);
    changed |= FixRange(s.speedMin, s.speedMax, 0.0f);
    changed |= FixRange(s.spinMinDegreesPerSecond, s.spinMaxDegreesPerSecond, -1e6f);
    changed |= FixAtLeast(s.coneDegrees, 0.0f);
    if (s.coneDegrees > 360.0f) { s.coneDegrees = 360.0f; changed = true; }
    if (!std::isfinite(s.directionDegrees)) { s.directionDegrees = 90.0f; changed = true; }
    const float drag = std::clamp(s.drag, 0.0f, 1.0f);
    if (!(drag == s.drag)) { s.drag = std::isfinite(s.drag) ? drag : 0.0f; changed = true; }
    changed |= FixAtLeast(s.durationSeconds, kMinCycleSeconds);
    const int maxParticles = std::clamp(s.maxParticles, 0, kMaxParticlesPerEmitter);
    if (maxParticles != s.maxParticles) { s.maxParticles = maxParticles; changed = true; }
    return changed;
}

Vec2 DirectionFromDegrees(float degrees)
{
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return {std::cos(radians), std::sin(radians)};
}
}

ParticleEmitter::ParticleEmitter(const ParticleSettings& s) : settings(s)
{
    if (Sanitize(settings)) LogWarning("particles: emitter settings out of range were clamped");
    looping = settings.looping;
    particles.resize(static_cast<std::size_t>(settings.maxParticles));
}

void ParticleEmitter::Play()
{
    emitting = true;
    burstPending = true;
    cycleSeconds = 0.0f;
    emitCarry = 0.0f;
}

void ParticleEmitter::Stop()
{
    emitting = false;
    burstPending = false;
}

void ParticleEmitter::SetLooping(bool on) { looping = on; }

void ParticleEmitter::MirrorX(bool on) { mirroredX = on; }

void ParticleEmitter::Clear() { liveCount = 0; }

// Draw order per particle: lifetime, speed, angle, spawn x, spawn y, spin, start rotation.
void ParticleEmitter::Emit(int count, RandomSource& random)
{
    const float halfCone = settings.coneDegrees * 0.5f;
    for (int n = 0; n < count && liveCount < particles.size(); ++n) {
        Particle p;
        p.lifetimeSeconds = random.Range(settings.lifetimeMinSeconds, settings.lifetimeMaxSeconds);
        const float speed = random.Range(settings.speedMin, settings.speedMax);
        const float angle = settings.directionDegrees + random.Range(-halfCone, halfCone);
        Vec2 offset{random.Range(-settings.spawnHalfExtents.x, settings.spawnHalfExtents.x),
                    random.Range(-settings.spawnHalfExtents.y, settings.spawnHalfExtents.y)};
        p.spinDegreesPerSecond = random.Range(settings.spinMinDegreesPerSecond, settings.spinMaxDegreesPerSecond);
        p.rotationDegrees = settings.randomStartRotation ? random.Range(0.0f, 360.0f) : 0.0f;
        p.velocity = DirectionFromDegrees(angle) * speed;
        if (mirroredX) {
            // Mirroring about the vertical axis also turns rotations the other way.
            p.velocity.x = -p.velocity.x;
            offset.x = -offset.x;
            p.spinDegreesPerSecond = -p.spinDegreesPerSecond;
            p.rotationDegrees = -p.rotationDegrees;
            p.mirrored = true;
        }
        p.position = settings.space == ParticleSpace::world ? position + offset : offset;
        particles[liveCount++] = p;
    }
}

void ParticleEmitter::Update(float dtSeconds, RandomSource& random)
{
    if (!(dtSeconds > 0.0f)) return;

    // Live particles first, so the ones born below start this frame at the emitter.
    const float keep = std::max(0.0f, 1.0f - settings.drag * dtSeconds);
    for (std::size_t i = 0; i < liveCount;) {
        Particle& p = particles[i];
        p.ageSeconds += dtSeconds;
        if (p.ageSeconds >= p.lifetimeSeconds) {
            p = particles[--liveCount];   // order is not kept; drawing sorts by layer/order
            continue;
        }
        const Vec2 gravity{p.mirrored ? -settings.gravity.x : settings.gravity.x, settings.gravity.y};
        p.velocity += gravity * dtSeconds;
        p.velocity = p.velocity * keep;
        p.position += p.velocity * dtSeconds;
        p.rotationDegrees += p.spinDegreesPerSecond * dtSeconds;
        ++i;
    }

    // Emission: the frame is cut at cycle ends so a cycle never emits past its duration,
    // and a looping emitter starts the next cycle (with its burst) inside the same frame.
    // A cycle that ends exactly with the frame bursts at the start of the next Update.
    float remaining = dtSeconds;
    for (int steps = 0; emitting && remaining > 0.0f && steps < kMaxStepsPerUpdate; ++steps) {
        if (burstPending) {
            Emit(settings.burstCount, random);
            burstPending = false;
        }
        const float step = std::min(remaining, settings.durationSeconds - cycleSeconds);
        emitCarry += settings.ratePerSecond * step;
        const float whole = std::floor(emitCarry);
        emitCarry -= whole;
        Emit(static_cast<int>(whole), random);
        cycleSeconds += step;
        remaining -= step;
        if (cycleSeconds >= settings.durationSeconds) {
            cycleSeconds = 0.0f;
            if (looping) burstPending = true;
            else emitting = false;
        }
    }
}

void ParticleEmitter::AppendSprites(std::vector<Sprite>& out) const
{
    const Vec2 origin = settings.space == ParticleSpace::local ? position : Vec2{};
    for (std::size_t i = 0; i < liveCount; ++i) {
        const Particle& p = particles[i];
        const float t = p.lifetimeSeconds > 0.0f ? std::clamp(p.ageSeconds / p.lifetimeSeconds, 0.0f, 1.0f) : 1.0f;
        const float size = Lerp(settings.startSize, settings.endSize, t);
        Sprite s;
        s.transform.position = origin + p.position;
        s.transform.rotationDegrees = p.rotationDegrees;
        s.transform.scale = {size, size};
        s.transform.color = Lerp(settings.startColor, settings.endColor, t);
        s.sprite = settings.sprite;
        s.layer = settings.layer;
        s.order = settings.order;
        s.flipX = p.mirrored;
        out.push_back(s);
    }
}

namespace {
struct PresetRow {
    ParticlePreset preset;
    ParticleSettings settings;
};

constexpr PresetRow kPresets[] = {
    // Rising flames over a burning cell; the fire effect sets looping and stops it.
    {ParticlePreset::fire, {
        .ratePerSecond = 30, .burstCount = 0,
        .lifetimeMinSeconds = 0.5f, .lifetimeMaxSeconds = 0.9f, .speedMin = 20, .speedMax = 45,
        .directionDegrees = 90, .coneDegrees = 30, .spawnHalfExtents = {18, 4}, .gravity = {0, 15},
        .startSize = 0.8f, .endSize = 0.2f,
        .startColor = {1.0f, 0.75f, 0.25f, 1.0f}, .endColor = {0.9f, 0.15f, 0.05f, 0.0f},
        .looping = true, .durationSeconds = 1.0f, .maxParticles = 48}},
    // A puff of grey smoke (building completed, rock landing); loops when set to.
    {ParticlePreset::smoke, {
        .ratePerSecond = 4, .burstCount = 12,
        .lifetimeMinSeconds = 1.2f, .lifetimeMaxSeconds = 2.0f, .speedMin = 10, .speedMax = 30,
        .directionDegrees = 90, .coneDegrees = 120, .spawnHalfExtents = {10, 4}, .drag = 0.4f,
        .startSize = 0.6f, .endSize = 1.6f,
        .startColor = {0.55f, 0.55f, 0.55f, 0.8f}, .endColor = {0.4f, 0.4f, 0.4f, 0.0f},
        .spinMinDegreesPerSecond = -30, .spinMaxDegreesPerSecond = 30, .randomStartRotation = true,
        .durationSeconds = 0.5f, .maxParticles = 32}},
    // Slanting green-tinged rain across the view; the emitter sits above the camera's view
    // in local space so the rain follows the camera.
    {ParticlePreset::rain, {
        .ratePerSecond = 250, .burstCount = 0,
        .lifetimeMinSeconds = 1.2f, .lifetimeMaxSeconds = 1.6f, .speedMin = 700, .speedMax = 800,
        .directionDegrees = 255, .coneDegrees = 4, .spawnHalfExtents = {1000, 20},
        .startColor = {0.7f, 0.9f, 0.7f, 0.6f}, .endColor = {0.7f, 0.9f, 0.7f, 0.5f},
        .looping = true, .durationSeconds = 1.0f, .maxParticles = 512,
        .space = ParticleSpace::local, .layer = SortingLayer::overlay}},
    // Grenade, mine, booby trap: one hot burst in every direction.
    {ParticlePreset::explosion, {
        .ratePerSecond = 0, .burstCount = 40,
        .lifetimeMinSeconds = 0.3f, .lifetimeMaxSeconds = 0.7f, .speedMin = 80, .speedMax = 220,
        .directionDegrees = 90, .coneDegrees = 360, .gravity = {0, -60}, .drag = 0.9f,
        .startSize = 1.2f, .endSize = 0.3f,
        .startColor = {1.0f, 0.9f, 0.5f, 1.0f}, .endColor = {0.6f, 0.1f, 0.0f, 0.0f},
        .durationSeconds = 0.1f, .maxParticles = 48}},
    // Drops thrown up and falling back on a hit.
    {ParticlePreset::bloodSplash, {
        .ratePerSecond = 0, .burstCount = 16,
        .lifetimeMinSeconds = 0.3f, .lifetimeMaxSeconds = 0.6f, .speedMin = 40, .speedMax = 110,
        .directionDegrees = 90, .coneDegrees = 140, .gravity = {0, -300},
        .startSize = 0.5f, .endSize = 0.3f,
        .startColor = {0.6f, 0.0f, 0.05f, 1.0f}, .endColor = {0.35f, 0.0f, 0.02f, 0.0f},
        .durationSeconds = 0.1f, .maxParticles = 24}},
    // A short flash toward +X; MirrorX for a shooter facing left.
    {ParticlePreset::muzzleFlash, {
        .ratePerSecond = 0, .burstCount = 6,
        .lifetimeMinSeconds = 0.05f, .lifetimeMaxSeconds = 0.1f, .speedMin = 30, .speedMax = 60,
        .directionDegrees = 0, .coneDegrees = 20,
        .startSize = 0.9f, .endSize = 0.4f,
        .startColor = {1.0f, 0.95f, 0.6f, 1.0f}, .endColor = {1.0f, 0.6f, 0.2f, 0.0f},
        .durationSeconds = 0.05f, .maxParticles = 8, .space = ParticleSpace::local}},
    // Slow green gas over a puke zone; the zone sets looping and stops it.
    {ParticlePreset::pukeGas, {
        .ratePerSecond = 6, .burstCount = 0,
        .lifetimeMinSeconds = 1.5f, .lifetimeMaxSeconds = 2.5f, .speedMin = 4, .speedMax = 12,
        .directionDegrees = 90, .coneDegrees = 180, .spawnHalfExtents = {22, 8}, .drag = 0.5f,
        .startSize = 0.5f, .endSize = 1.2f,
        .startColor = {0.55f, 0.8f, 0.2f, 0.6f}, .endColor = {0.4f, 0.6f, 0.1f, 0.0f},
        .spinMinDegreesPerSecond = -20, .spinMaxDegreesPerSecond = 20, .randomStartRotation = true,
        .looping = true, .durationSeconds = 1.0f, .maxParticles = 24}},
};
static_assert(std::size(kPresets) == 7);

consteval bool PresetsFollowEnumOrder()
{
    for (std::size_t i = 0; i < std::size(kPresets); ++i)
        if (static_cast<std::size_t>(kPresets[i].preset) != i) return false;
    return true;
}
static_assert(PresetsFollowEnumOrder(), "kPresets rows must follow ParticlePreset order");
}

const ParticleSettings& ParticlePresetSettings(ParticlePreset preset)
{
    const auto index = static_cast<std::size_t>(preset);
    if (index >= std::size(kPresets)) {
        LogWarning("particles: unknown preset " + std::to_string(static_cast<int>(preset)) + ", using smoke");
        return kPresets[static_cast<std::size_t>(ParticlePreset::smoke)].settings;
    }
    return kPresets[index].settings;
}
