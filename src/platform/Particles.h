#pragma once
// A small sprite particle emitter for the map's effects (fire, smoke, rain, explosions...).
// Plain settings in, Sprites out; all particles live in one buffer sized at construction,
// so a running emitter allocates nothing. World units, Y up, angles in degrees
// counter-clockwise from +X (90 is straight up), as everywhere in the world.
//
// Frame order: Update(dt, random) once, then AppendSprites() for drawing.
// Effects should roll through their own seeded RandomSource, not the one the game rules
// use, so drawing more or fewer particles never changes a rule's outcome.

#include "platform/Math.h"
#include "platform/Sprite.h"

#include <span>
#include <vector>

class RandomSource;

// Where live particles are kept: in world space they stay where they were born when the
// emitter moves (smoke trails); in local space they move with it.
enum class ParticleSpace { world, local };

struct ParticleSettings {
    float ratePerSecond = 10.0f;        // continuous emission while emitting
    int burstCount = 0;                 // emitted at once at the start of every cycle
    float lifetimeMinSeconds = 1.0f;
    float lifetimeMaxSeconds = 1.0f;
    float speedMin = 10.0f;             // start speed, units per second
    float speedMax = 10.0f;
    float directionDegrees = 90.0f;     // centre of the cone of start directions
    float coneDegrees = 0.0f;           // full width of the cone; 360 is every direction
    Vec2 spawnHalfExtents{0.0f, 0.0f};  // particles are born in this box around the emitter
    Vec2 gravity{0.0f, 0.0f};           // acceleration, units per second squared
    float drag = 0.0f;                  // share of the velocity lost per second, 0..1
    float startSize = 1.0f;             // sprite scale at birth and at death, linear between
    float endSize = 1.0f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    float spinMinDegreesPerSecond = 0.0f;
    float spinMaxDegreesPerSecond = 0.0f;
    bool randomStartRotation = false;   // start at a random angle instead of 0
    bool looping = false;               // cycles repeat until Stop() or SetLooping(false)
    float durationSeconds = 1.0f;       // length of one emission cycle
    int maxParticles = 64;              // live particles; births beyond it are dropped
    ParticleSpace space = ParticleSpace::world;
    SpriteId sprite = kNoSprite;        // the atlas region; presets leave it to the caller
    SortingLayer layer = SortingLayer::effects;
    int order = 0;
};

// Upper bound of maxParticles: a bad setting cannot make an emitter take a huge buffer.
constexpr int kMaxParticlesPerEmitter = 4096;

struct Particle {
    Vec2 position;             // world position, or offset from the emitter in local space
    Vec2 velocity;             // units per second
    float ageSeconds = 0.0f;
    float lifetimeSeconds = 1.0f;
    float rotationDegrees = 0.0f;
    float spinDegreesPerSecond = 0.0f;
    bool mirrored = false;     // born while MirrorX was on: drawn flipped
};

class ParticleEmitter {
public:
    // Out-of-range settings are clamped with one log line (negative counts and times to 0,
    // inverted ranges swapped, maxParticles to 0..kMaxParticlesPerEmitter, a cycle to at
    // least 0.01 s). The emitter starts stopped.
    explicit ParticleEmitter(const ParticleSettings& settings);

    // Starts a new emission cycle (its burst comes at the next Update). Live particles stay.
    void Play();
    // Stops emitting now; live particles play out their lifetimes.
    void Stop();
    // Looping off lets the current cycle finish and then stops emitting; on makes cycles
    // repeat (it does not start a stopped emitter: call Play).
    void SetLooping(bool looping);
    // Mirrors particles born from now on about the emitter's vertical axis (start direction,
    // spawn offset and gravity X negated, sprite flipped). Live particles keep their path.
    void MirrorX(bool mirrored);
    // Drops every live particle at once (an effect handed back to its pool).
    void Clear();
    // Moves the emitter. Local-space particles move with it; world-space ones do not.
    void SetPosition(Vec2 worldPosition) { position = worldPosition; }

    // Ages, moves and retires particles, then emits for this step. dtSeconds <= 0 does nothing.
    void Update(float dtSeconds, RandomSource& random);
    // Appends one Sprite per live particle (world position, size, colour, rotation, flip,
    // the settings' sprite, layer and order). Allocates only if `out` must grow.
    void AppendSprites(std::vector<Sprite>& out) const;

    // True while emitting or while particles are left: an effect object may switch itself
    // off once this is false.
    bool IsAlive() const { return IsEmitting() || liveCount > 0; }
    // True while the emitter is between Play and the end of its cycles (or Stop).
    bool IsEmitting() const { return emitting; }
    bool IsLooping() const { return looping; }
    bool IsMirroredX() const { return mirroredX; }
    Vec2 Position() const { return position; }
    std::span<const Particle> Particles() const { return {particles.data(), liveCount}; }
    const ParticleSettings& Settings() const { return settings; }

private:
    void Emit(int count, RandomSource& random);

    ParticleSettings settings;
    std::vector<Particle> particles;   // sized maxParticles once; [0, liveCount) are live
    std::size_t liveCount = 0;
    Vec2 position;
    bool emitting = false;
    bool burstPending = false;
    bool looping = false;
    bool mirroredX = false;
    float cycleSeconds = 0.0f;      // time into the current cycle
    float emitCarry = 0.0f;         // fraction of a particle owed by the rate
};

// The game's effect looks. The numbers are appearance only; effects tune them freely.
enum class ParticlePreset : int {
    fire = 0,
    smoke = 1,
    rain = 2,
    explosion = 3,
    bloodSplash = 4,
    muzzleFlash = 5,
    pukeGas = 6,
};

// The preset's settings (sprite kNoSprite: the caller picks the atlas region).
const ParticleSettings& ParticlePresetSettings(ParticlePreset preset);
