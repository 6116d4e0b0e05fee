/*
 * These tests drive ParticleEmitter with fixed time steps and seeded random sources, so each
 * expected count can be worked out by hand. Emission tests start from settings whose particles
 * neither move nor expire, then switch on just the burst or rate under test. An emitter gives out
 * nothing until Play; Update then ages particles and adds new ones, and AppendSprites turns the
 * live ones into sprites. The later tests cover mirroring, the particle cap, world and local
 * space, blending, out-of-range settings and the built-in presets.
 */
#include "platform/Particles.h"

#include "platform/Log.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Long-lived, motionless particles: counts below depend on emission alone.
ParticleSettings Counting()
{
    ParticleSettings s;
    s.ratePerSecond = 0;
    s.burstCount = 0;
    // 100 s is far longer than the few seconds these tests simulate, so the live count equals the
    // number of births unless a test shortens the lifetime.
    s.lifetimeMinSeconds = s.lifetimeMaxSeconds = 100;
    s.speedMin = s.speedMax = 0;
    s.durationSeconds = 1;
    // The cap stays above the highest count expected with these settings (25), so births are not
    // cut off unless a test lowers it.
    s.maxParticles = 100;
    return s;
}

// The emitter keeps its state between calls, so expected counts are running totals and not births
// per call.
std::size_t LiveAfter(ParticleEmitter& emitter, int updates, float dt, RandomSource& random)
{
    for (int i = 0; i < updates; ++i) emitter.Update(dt, random);
    return emitter.Particles().size();
}
}

TEST(ParticleEmitter, SameSeedGivesTheSameParticles)
{
    // Each run builds its own emitter and generator, so nothing but the seed can make two results
    // differ.
    auto run = [](std::uint64_t seed) {
        ParticleEmitter fire(ParticlePresetSettings(ParticlePreset::fire));
        SeededRandom random(seed);
        fire.Play();
        for (int i = 0; i < 60; ++i) fire.Update(1.0f / 60.0f, random);
        std::vector<Sprite> sprites;
        fire.AppendSprites(sprites);
        return sprites;
    };
    const auto a = run(11), b = run(11), c = run(12);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    // Another seed may already change the number of particles; if not, one differing position is
    // enough. The index check below is needed because c may be shorter than a.
    bool differs = a.size() != c.size();
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].transform.position, b[i].transform.position);
        EXPECT_EQ(a[i].transform.color, b[i].transform.color);
        if (i < c.size()) differs |= !(a[i].transform.position == c[i].transform.position);
    }
    EXPECT_TRUE(differs);
}

TEST(ParticleEmitter, BurstsComeAtTheStartOfEveryCycle)
{
    SeededRandom random(1);
    ParticleSettings s = Counting();
    s.burstCount = 5;
    s.durationSeconds = 0.5f;

    ParticleEmitter once(s);
    once.Play();
    EXPECT_EQ(LiveAfter(once, 1, 0.25f, random), 5u);
    // Four frames add up to 1.0 s, twice the 0.5 s duration, so a second burst would show here as
    // 10.
    EXPECT_EQ(LiveAfter(once, 3, 0.25f, random), 5u);   // one cycle, one burst
    EXPECT_FALSE(once.IsEmitting());
    EXPECT_TRUE(once.IsAlive());

    s.looping = true;
    ParticleEmitter looping(s);
    looping.Play();
    // 0.25 s frames over 0.5 s cycles: cycles start at updates 1, 3 and 5.
    EXPECT_EQ(LiveAfter(looping, 1, 0.25f, random), 5u);
    EXPECT_EQ(LiveAfter(looping, 1, 0.25f, random), 5u);
    EXPECT_EQ(LiveAfter(looping, 1, 0.25f, random), 10u);
    // Update 4 covers 0.75-1.0 s and adds nothing; update 5 begins at 1.0 s and brings the third
    // burst. The 1.0 s frame after it covers 1.25-2.25 s, with cycle starts at 1.5 and 2.0 s: 15 +
    // 2 * 5 = 25.
    EXPECT_EQ(LiveAfter(looping, 2, 0.25f, random), 15u);
    // A frame spanning two cycle starts gets both bursts: 0.5 s cycles, one 1.0 s frame.
    EXPECT_EQ(LiveAfter(looping, 1, 1.0f, random), 25u);
}

TEST(ParticleEmitter, RateEmitsOverTheCycleAndNotPastIt)
{
    SeededRandom random(1);
    ParticleSettings s = Counting();
    s.ratePerSecond = 8;   // 2 per 0.25 s frame
    ParticleEmitter emitter(s);
    // Time passed before Play must not use up the cycle either: the full 8 births still follow.
    EXPECT_EQ(LiveAfter(emitter, 2, 0.25f, random), 0u);   // not played yet
    emitter.Play();
    EXPECT_EQ(LiveAfter(emitter, 1, 0.25f, random), 2u);
    EXPECT_EQ(LiveAfter(emitter, 3, 0.25f, random), 8u);
    EXPECT_FALSE(emitter.IsEmitting());
    EXPECT_EQ(LiveAfter(emitter, 4, 0.25f, random), 8u);
    // A long frame reaching past the cycle's end emits only up to it: 1 s at 8 per second.
    emitter.Clear();
    // Play begins a fresh cycle. The total is 8 and not 16 because Clear removed the particles of
    // the first one.
    emitter.Play();
    // Without the cut at the cycle's end, 3 s at 8 per second would give 24.
    EXPECT_EQ(LiveAfter(emitter, 1, 3.0f, random), 8u);
}

TEST(ParticleEmitter, StopEndsEmissionAndTheLiveParticlesPlayOut)
{
    SeededRandom random(3);
    ParticleSettings s = Counting();
    s.ratePerSecond = 4;
    s.lifetimeMinSeconds = s.lifetimeMaxSeconds = 1.0f;
    s.looping = true;
    ParticleEmitter emitter(s);
    emitter.Play();
    // One born per 0.25 s frame, each living four frames: four alive from then on.
    EXPECT_EQ(LiveAfter(emitter, 10, 0.25f, random), 4u);

    emitter.Stop();
    EXPECT_FALSE(emitter.IsEmitting());
    EXPECT_TRUE(emitter.IsAlive());
    EXPECT_EQ(LiveAfter(emitter, 1, 0.25f, random), 3u);
    EXPECT_EQ(LiveAfter(emitter, 2, 0.25f, random), 1u);
    EXPECT_EQ(LiveAfter(emitter, 1, 0.25f, random), 0u);   // the youngest reached 1 s
    EXPECT_FALSE(emitter.IsAlive());
}

TEST(ParticleEmitter, LoopingOffFinishesTheCurrentCycle)
{
    SeededRandom random(3);
    ParticleSettings s = Counting();
    s.ratePerSecond = 4;
    s.looping = true;
    ParticleEmitter emitter(s);
    emitter.Play();
    EXPECT_EQ(LiveAfter(emitter, 6, 0.25f, random), 6u);   // 1.5 s into a 1 s loop
    // Turning looping off lets the cycle under way finish: 0.5 s remain, which is 2 more births at
    // 4 per second.
    emitter.SetLooping(false);
    EXPECT_TRUE(emitter.IsEmitting());
    EXPECT_EQ(LiveAfter(emitter, 2, 0.25f, random), 8u);   // the second cycle runs to 2 s
    EXPECT_FALSE(emitter.IsEmitting());
    EXPECT_EQ(LiveAfter(emitter, 4, 0.25f, random), 8u);
}

TEST(ParticleEmitter, NoParticleOutlivesItsLifetime)
{
    SeededRandom random(5);
    ParticleSettings s = ParticlePresetSettings(ParticlePreset::fire);
    s.lifetimeMinSeconds = 0.2f;
    s.lifetimeMaxSeconds = 0.6f;
    ParticleEmitter emitter(s);
    emitter.Play();
    for (int frame = 0; frame < 120; ++frame) {
        emitter.Update(1.0f / 60.0f, random);
        for (const Particle& p : emitter.Particles()) {
            ASSERT_GE(p.lifetimeSeconds, 0.2f);
            ASSERT_LE(p.lifetimeSeconds, 0.6f);
            // Strictly less: a particle is gone after the update in which its age reaches its
            // lifetime, so callers never see an expired one.
            ASSERT_LT(p.ageSeconds, p.lifetimeSeconds);
        }
    }
}

TEST(ParticleEmitter, MirrorXFlipsTheXOfNewParticlesAboutTheEmitter)
{
    ParticleSettings s;
    s.ratePerSecond = 0;
    s.burstCount = 10;
    s.lifetimeMinSeconds = s.lifetimeMaxSeconds = 5;
    s.speedMin = 20;
    s.speedMax = 60;
    s.directionDegrees = 30;
    s.coneDegrees = 90;
    s.spawnHalfExtents = {10, 5};
    s.gravity = {40, -10};
    s.spinMinDegreesPerSecond = 10;
    s.spinMaxDegreesPerSecond = 90;
    s.maxParticles = 10;
    // Both emitters share settings and position, so any difference between them comes from MirrorX
    // alone.
    ParticleEmitter plain(s), mirrored(s);
    plain.SetPosition({100, 50});
    mirrored.SetPosition({100, 50});
    mirrored.MirrorX(true);
    // One generator each, with equal seeds: particle i then gets the same draws in both emitters.
    // A shared generator would hand them different values and break the pairwise comparison.
    SeededRandom ra(9), rb(9);
    plain.Play();
    mirrored.Play();
    // 0.5 s in total, well under the 5 s lifetime, so none of the ten expires and equal indices
    // still mean equal births.
    for (int i = 0; i < 5; ++i) {
        plain.Update(0.1f, ra);
        mirrored.Update(0.1f, rb);
    }
    ASSERT_EQ(plain.Particles().size(), 10u);
    ASSERT_EQ(mirrored.Particles().size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        const Particle& p = plain.Particles()[i];
        const Particle& m = mirrored.Particles()[i];
        SCOPED_TRACE(i);
        EXPECT_GT(p.velocity.x, 0.0f);   // the plain cone points right (30 +- 45 degrees)...
        EXPECT_FLOAT_EQ(m.velocity.x, -p.velocity.x);
        EXPECT_FLOAT_EQ(m.velocity.y, p.velocity.y);
        // Subtracting 100 from a float near 100 loses low digits, hence a fixed tolerance here
        // instead of EXPECT_FLOAT_EQ.
        EXPECT_NEAR(m.position.x - 100, -(p.position.x - 100), 1e-3f);   // gravity mirrored too
        EXPECT_FLOAT_EQ(m.position.y, p.position.y);
        // A mirrored picture turns the other way, so the spin changes sign as well.
        EXPECT_FLOAT_EQ(m.rotationDegrees, -p.rotationDegrees);
    }
    std::vector<Sprite> sprites;
    mirrored.AppendSprites(sprites);
    for (const Sprite& sp : sprites) EXPECT_TRUE(sp.flipX);
}

TEST(ParticleEmitter, CapacityDropsBirthsBeyondMaxParticles)
{
    SeededRandom random(2);
    ParticleSettings s = Counting();
    // Both sources overshoot the cap of 10: the burst by itself, and the rate with 25 births per
    // 0.25 s frame.
    s.burstCount = 50;
    s.ratePerSecond = 100;
    s.looping = true;
    s.maxParticles = 10;
    ParticleEmitter emitter(s);
    emitter.Play();
    for (int i = 0; i < 20; ++i) {
        emitter.Update(0.25f, random);
        ASSERT_EQ(emitter.Particles().size(), 10u);
    }
    std::vector<Sprite> sprites;
    emitter.AppendSprites(sprites);
    emitter.AppendSprites(sprites);   // appends, does not replace
    EXPECT_EQ(sprites.size(), 20u);
}

TEST(ParticleEmitter, LocalParticlesMoveWithTheEmitterAndWorldOnesStay)
{
    for (ParticleSpace space : {ParticleSpace::world, ParticleSpace::local}) {
        SCOPED_TRACE(space == ParticleSpace::world ? "world" : "local");
        SeededRandom random(4);
        ParticleSettings s = Counting();
        s.burstCount = 1;
        s.space = space;
        ParticleEmitter emitter(s);
        emitter.SetPosition({10, 20});
        emitter.Play();
        emitter.Update(0.1f, random);
        // No Update follows the move, so the result depends on how AppendSprites uses the
        // emitter's current position: a local particle shifts by 100, a world one stays where it
        // was born.
        emitter.SetPosition({110, 20});
        std::vector<Sprite> sprites;
        emitter.AppendSprites(sprites);
        ASSERT_EQ(sprites.size(), 1u);
        EXPECT_EQ(sprites[0].transform.position, space == ParticleSpace::world ? Vec2(10, 20) : Vec2(110, 20));
    }
}

TEST(ParticleEmitter, SpritesBlendSizeAndColourOverTheLifetime)
{
    SeededRandom random(4);
    ParticleSettings s = Counting();
    s.burstCount = 1;
    s.lifetimeMinSeconds = s.lifetimeMaxSeconds = 2.0f;
    s.startSize = 1.0f;
    s.endSize = 3.0f;
    s.startColor = {1, 0, 0, 1};
    s.endColor = {0, 0, 1, 0};
    s.sprite = 42;
    s.layer = SortingLayer::fog;
    s.order = 7;
    ParticleEmitter emitter(s);
    emitter.Play();
    emitter.Update(0.5f, random);   // born at age 0
    // The first update only creates the particle, so its age is now 1.0 s of 2.0 s. Halfway, size
    // is 1 + (3 - 1) * 0.5 = 2, and red, blue and alpha each stand at 0.5.
    emitter.Update(1.0f, random);   // now half its life
    std::vector<Sprite> sprites;
    emitter.AppendSprites(sprites);
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0].transform.scale, Vec2(2, 2));
    EXPECT_EQ(sprites[0].transform.color, (Color{0.5f, 0, 0.5f, 0.5f}));
    EXPECT_EQ(sprites[0].sprite, 42);
    EXPECT_EQ(sprites[0].layer, SortingLayer::fog);
    EXPECT_EQ(sprites[0].order, 7);
    EXPECT_FALSE(sprites[0].flipX);
}

TEST(ParticleEmitter, BadSettingsAreClampedAndNeverCrash)
{
    ScopedLogCapture log;
    ParticleSettings s;
    s.maxParticles = -5;
    s.burstCount = -3;
    // Minimum and maximum are the wrong way round on purpose; they are expected back swapped, as 1
    // and 2.
    s.lifetimeMinSeconds = 2;
    s.lifetimeMaxSeconds = 1;
    s.durationSeconds = 0;
    s.ratePerSecond = std::nanf("");
    s.looping = true;
    ParticleEmitter empty(s);
    // Several fields are bad, yet one emitter logs one line, not one per field.
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(empty.Settings().maxParticles, 0);
    EXPECT_EQ(empty.Settings().lifetimeMinSeconds, 1.0f);
    EXPECT_EQ(empty.Settings().lifetimeMaxSeconds, 2.0f);
    SeededRandom random(1);
    empty.Play();
    // With looping on, a cycle length of 0 would fit endlessly many cycles into any frame. The
    // duration needs a lower bound for this call to return.
    empty.Update(100.0f, random);   // a huge frame over the shortest cycle
    EXPECT_TRUE(empty.Particles().empty());

    s.maxParticles = 1'000'000;
    ParticleEmitter capped(s);
    EXPECT_EQ(capped.Settings().maxParticles, kMaxParticlesPerEmitter);
}

TEST(ParticlePresets, OneShotsDieOutAndLoopsLastUntilStopped)
{
    struct Case { ParticlePreset preset; const char* name; bool loops; };
    const Case cases[] = {
        {ParticlePreset::fire, "fire", true},
        {ParticlePreset::smoke, "smoke", false},
        {ParticlePreset::rain, "rain", true},
        {ParticlePreset::explosion, "explosion", false},
        {ParticlePreset::bloodSplash, "blood", false},
        {ParticlePreset::muzzleFlash, "muzzle", false},
        {ParticlePreset::pukeGas, "puke", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture must exist before the emitter is built, since bad settings are logged during
        // construction.
        ScopedLogCapture log;
        ParticleEmitter emitter(ParticlePresetSettings(c.preset));
        EXPECT_TRUE(log.lines.empty());   // the table itself is in range
        SeededRandom random(8);
        emitter.Play();
        // Gathered over all frames, because a one-shot effect has no particles left by the end of
        // the 10 s.
        bool shown = false;
        for (int i = 0; i < 600; ++i) {   // 10 s
            emitter.Update(1.0f / 60.0f, random);
            shown |= !emitter.Particles().empty();
        }
        EXPECT_TRUE(shown);
        // Nobody has called Stop yet: one-shots must have died out by themselves, loops must still
        // be going.
        EXPECT_EQ(emitter.IsAlive(), c.loops);
        emitter.Stop();
        for (int i = 0; i < 600; ++i) emitter.Update(1.0f / 60.0f, random);
        EXPECT_FALSE(emitter.IsAlive());
    }
}
