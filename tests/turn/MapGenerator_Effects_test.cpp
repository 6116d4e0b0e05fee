// The effect pools and the hit numbers: growth and reuse, placement heights and tilts,
// unknown kinds, every kind's way back to its pool, the looks' animation, the numbers over
// a group.

#include "world/WorldFixture.h"

#include "interface/TextOnCharacterScript.h"
#include "turn/EffectKinds.h"
#include "turn/EffectLooks.h"
#include "turn/EffectObject.h"

#include <cmath>

namespace {

constexpr int kMeleeHit = static_cast<int>(EffectKind::meleeHit);
constexpr int kBruteHit = static_cast<int>(EffectKind::bruteHit);
constexpr HexPoint kCell{1, 1};

// Kept apart from the gtest base so that a test can also make one as a local variable. EffectsTest
// itself cannot be created that way, because its TestBody is still pure virtual.
struct EffectsWorld : WorldFixture {
    EffectsWorld() { generator.frameClock = &clock; }
    std::size_t PoolSize(int kind) const { return generator.EffectListOf(kind)->size(); }
    // Sums the pools of the known kinds, which tells whether a call with a bad kind grew one of
    // them by mistake.
    std::size_t AllPooled() const
    {
        std::size_t n = 0;
        for (int k = 0; k < kEffectKindCount; ++k) n += PoolSize(k);
        return n;
    }
    // Steps whole 10 ms frames until at least `seconds` have passed.
    void StepSeconds(float seconds) { Step(static_cast<int>(std::ceil(seconds * 100.0f - 1e-3f))); }
};

struct EffectsTest : EffectsWorld, ::testing::Test {};

}  // namespace

// Activity is the pool's only mark of use. A caller that takes an effect must activate it before
// the next one of that kind is taken, or both end up holding the same object.
TEST_F(EffectsTest, APoolGrowsOnlyWhileEveryObjectIsBusyAndHandsOutTheLowestIdleOne)
{
    EffectObject& first = generator.ReturnOrCreateEffect(kCell, kMeleeHit);
    EXPECT_FALSE(first.IsActive()) << "taking does not activate";
    EXPECT_EQ(&generator.ReturnOrCreateEffect(kCell, kMeleeHit), &first) << "still idle: handed out again";
    first.SetActive(true);
    EffectObject& second = generator.ReturnOrCreateEffect(kCell, kMeleeHit);
    EXPECT_NE(&second, &first);
    second.SetActive(true);
    // With both earlier objects active the pool has to grow again. PlayEffect also activates what
    // it takes, unlike ReturnOrCreateEffect.
    EffectObject& third = generator.PlayEffect(kCell, kMeleeHit);
    EXPECT_TRUE(third.IsActive());
    EXPECT_EQ(PoolSize(kMeleeHit), 3u);

    // The third is released before the first, yet the first is handed out next, so the position in
    // the pool decides and not the order of release.
    third.SetActive(false);
    first.SetActive(false);
    EXPECT_EQ(&generator.ReturnOrCreateEffect(kCell, kMeleeHit), &first) << "the lower index of two idle objects";
    EXPECT_EQ(PoolSize(kMeleeHit), 3u);
}

// Position is set on each hand-out, but the tilt comes from the kind's row only when the object is
// made. Whoever reshapes an effect passes that shape on to its next user, who must set scale and
// tilt again if they matter.
TEST_F(EffectsTest, EachKindIsPlacedAtItsHeightsAndTiltedOnceWhenMade)
{
    const WalkableCell& cell = Cell(kCell);
    for (int kind = 0; kind < kEffectKindCount; ++kind) {
        SCOPED_TRACE(kind);
        const EffectKindRow& row = *FindEffectKind(kind);
        EffectObject& made = generator.ReturnOrCreateEffect(kCell, kind);
        EXPECT_EQ(made.transform.position, (cell.position + Vec2{0.0f, row.heightNew}));
        EXPECT_FLOAT_EQ(made.tiltDegrees, row.tiltDegrees);

        // Its user raises and reshapes it, then lets it go; the next user gets it back on
        // the cell at the reuse height with the shape the last user left.
        made.transform.position.y += 65.0f;
        made.transform.scale = {3.0f, 3.0f};
        made.tiltDegrees = 10.0f;
        // The object was never activated, so it still counts as idle and comes back at once. Its
        // height is counted from the new cell, so the 65 added above does not carry over.
        EffectObject& reused = generator.ReturnOrCreateEffect({0, 0}, kind);
        ASSERT_EQ(&reused, &made);
        EXPECT_EQ(reused.transform.position, (Cell({0, 0}).position + Vec2{0.0f, row.heightReused}));
        EXPECT_EQ(reused.transform.scale, (Vec2{3.0f, 3.0f}));
        EXPECT_FLOAT_EQ(reused.tiltDegrees, 10.0f);
    }
    // The brute's hit is a kind whose two heights differ: 20 above the cell when new and 30 when
    // reused. It shows that the loop really tells the two cases apart.
    EXPECT_FLOAT_EQ(FindEffectKind(kBruteHit)->heightNew, 20.0f);
    EXPECT_FLOAT_EQ(FindEffectKind(kBruteHit)->heightReused, 30.0f);
}

// PlayEffect returns a reference, so for a kind outside the table it still has to return some
// object: one with kind -1 that stays inactive. The calls that return pointers answer null
// instead, and their callers have to check.
TEST_F(EffectsTest, AnUnknownKindGetsAHarmlessStandInAndNoPoolGrows)
{
    for (int kind : {-1, 23, 99}) {
        SCOPED_TRACE(kind);
        EffectObject& standIn = generator.PlayEffect(kCell, kind);
        EXPECT_EQ(standIn.effectKind, -1);
        EXPECT_FALSE(standIn.IsActive());
        EXPECT_FALSE(generator.HasAnEffectInactive(kind));
        EXPECT_EQ(generator.ReturnEffectInactive(kCell, kind), nullptr);
        EXPECT_EQ(generator.InstantiateNewEffect(kCell, kind), nullptr);
        EXPECT_EQ(generator.EffectTemplateOf(kind), nullptr);
    }
    EXPECT_EQ(AllPooled(), 0u);
    std::vector<Sprite> drawn;
    generator.AppendEffectSprites(drawn);
    EXPECT_TRUE(drawn.empty());
}

TEST_F(EffectsTest, OneShotKindsGoBackToTheirPoolAfterTheirLifetimeAndTheOthersStay)
{
    for (int kind = 0; kind < kEffectKindCount; ++kind) {
        SCOPED_TRACE(kind);
        const EffectKindRow& row = *FindEffectKind(kind);
        const float lifetime = DefaultEffectLook(kind).lifetimeSeconds;
        // A positive lifetime and the one-shot flag must agree for each kind. If they differed, a
        // one-shot effect would never return to its pool, or a lasting one would vanish by itself.
        EXPECT_EQ(lifetime > 0.0f, row.oneShot);
        EXPECT_FLOAT_EQ(EffectLookOf(kind, EffectSprites{}, 100.0f).lifetimeSeconds, lifetime)
            << "the art never changes a lifetime";

        // A fresh world for each kind starts with empty pools, so effects of earlier kinds play no
        // part.
        EffectsWorld world;
        EffectObject& effect = world.generator.PlayEffect(kCell, kind);
        if (row.oneShot) {
            // Steps are whole 10 ms frames, rounded up. For a lifetime of 1 second this runs 98
            // frames with the effect still active, and the next step adds 3, which makes 1.01
            // seconds and is past the end.
            world.StepSeconds(lifetime - 0.02f);
            EXPECT_TRUE(effect.IsActive());
            world.StepSeconds(0.03f);
            EXPECT_FALSE(effect.IsActive());
            EXPECT_EQ(&world.generator.PlayEffect(kCell, kind), &effect) << "reused, not copied";
        } else {
            world.StepSeconds(30.0f);
            EXPECT_TRUE(effect.IsActive());
        }
    }
}

TEST_F(EffectsTest, LooksAgeWithTheEffectFramesAndParticlesMove)
{
    // A pulsing radiation cell has no particles: its look still ages with the frames.
    EffectObject& radiation = generator.PlayEffect(kCell, static_cast<int>(EffectKind::radiation));
    // Searches for a kind with particles instead of naming one, so a change of looks does not
    // break the test. It relies on at least one kind having them.
    int sparkling = 0;   // the first kind with particles (a hit)
    while (!DefaultEffectLook(sparkling).particles) ++sparkling;
    EffectObject& hit = generator.PlayEffect(kCell, sparkling);
    ASSERT_FALSE(radiation.particles);
    ASSERT_TRUE(hit.particles);
    std::vector<Sprite> before;
    hit.AppendSprites(before);
    // Thirty calls of 1/60 second make the 0.5 seconds expected below. The world's frames are not
    // stepped here, so the ages come from UpdateEffects alone.
    for (int i = 0; i < 30; ++i) generator.UpdateEffects(1.0f / 60.0f);
    EXPECT_NEAR(radiation.AgeSeconds(), 0.5f, 1e-4f);
    EXPECT_NEAR(hit.AgeSeconds(), 0.5f, 1e-4f);
    std::vector<Sprite> after;
    hit.AppendSprites(after);
    EXPECT_GT(after.size(), before.size()) << "the hit's particles were stepped";
    // Activated again, a look starts over.
    radiation.SetActive(true);
    // Activating an effect that is already active also sets its age back to 0, so a repeated
    // effect plays from its beginning.
    EXPECT_FLOAT_EQ(radiation.AgeSeconds(), 0.0f);
}

// At 10 pictures a second, 0.35 seconds falls on index 3. The single run holds its last picture,
// 12, while the loop wraps 3 % 3 = 0 and shows 10. At 0.75 seconds index 7 wraps to 1, which is
// 11, and the fade from 0.5 to 1.0 seconds is half done, so alpha is 0.5.
TEST_F(EffectsTest, APictureAnimatesItsFramesAndFades)
{
    EffectTemplate look;
    look.frames = {10, 11, 12};
    look.framesPerSecond = 10.0f;
    look.lifetimeSeconds = 1.0f;
    look.endAlpha = 0.0f;
    look.fadeFrom = 0.5f;
    double lookClock = 3.0;   // any time: the look counts from the activation
    EffectObject once(1, look, routines, lookClock);
    // Changing the template now affects the second effect only. The first goes on without looping,
    // as its expected pictures show, so an effect does not follow later edits of the template it
    // was made from.
    look.loopFrames = true;
    EffectObject looping(1, look, routines, lookClock);
    once.SetActive(true);
    looping.SetActive(true);

    // Returns a default sprite when nothing is drawn, so a missing picture fails a comparison
    // instead of reading an empty vector.
    auto shown = [](const EffectObject& e) {
        std::vector<Sprite> out;
        e.AppendSprites(out);
        return out.empty() ? Sprite{} : out.front();
    };
    const struct {
        float atSeconds;
        SpriteId once, looping;
        float alpha;
    } frames[] = {{0.05f, 10, 10, 1.0f}, {0.15f, 11, 11, 1.0f}, {0.35f, 12, 10, 1.0f}, {0.75f, 12, 11, 0.5f}};
    for (const auto& f : frames) {
        SCOPED_TRACE(f.atSeconds);
        // The effects watch this variable, so setting it moves their age. Each time is counted
        // from the activation at 3.0 and not from the row before.
        lookClock = 3.0 + f.atSeconds;
        EXPECT_EQ(shown(once).sprite, f.once);
        EXPECT_EQ(shown(looping).sprite, f.looping);
        EXPECT_NEAR(shown(once).transform.color.a, f.alpha, 1e-4f);
    }
}

TEST_F(EffectsTest, AHitNumberFloatsOverTheGroupForTwoSeconds)
{
    CharacterObject& group = AddPlayer({0, 0});
    group.figure.position = {50.0f, 70.0f};
    group.SetHitNumber(7);
    ASSERT_EQ(generator.hitValuesList.size(), 1u);
    const TextOnCharacterScript& number = *generator.hitValuesList[0];
    EXPECT_TRUE(number.IsShown());
    EXPECT_EQ(number.textMesh.text, "7");
    EXPECT_EQ(number.textMesh.transform.color, CharacterObject::kHitNumberColor);
    EXPECT_FLOAT_EQ(number.textMesh.fontSize, 25.0f);
    EXPECT_EQ(number.textMesh.transform.scale, (Vec2{2.0f, 2.0f}));
    // The number starts 40 above the figure's y of 70. Its x may vary around the figure's 50, from
    // 20 to the left to 19 to the right, so the test checks a range.
    EXPECT_FLOAT_EQ(number.textMesh.transform.position.y, 110.0f);
    EXPECT_GE(number.textMesh.transform.position.x, 30.0f);
    EXPECT_LE(number.textMesh.transform.position.x, 69.0f);

    // A hundred frames of 10 ms are one second, half of the first number's time. After the next
    // hundred the first is gone and the second, one second younger, still shows.
    Step(100);
    group.SetHitNumber(-3);
    ASSERT_EQ(generator.hitValuesList.size(), 2u) << "the first is still rising";
    EXPECT_EQ(generator.hitValuesList[1]->textMesh.text, "-3");
    Step(100);
    EXPECT_FALSE(number.IsShown());
    EXPECT_TRUE(generator.hitValuesList[1]->IsShown());
    // Zero is written like other values. It goes into the idle first entry, so the list stays at
    // two and the reference taken above sees the new text.
    group.SetHitNumber(0);
    EXPECT_EQ(generator.hitValuesList.size(), 2u);
    EXPECT_EQ(number.textMesh.text, "0") << "the idle one is used again";
    std::vector<const WorldText*> drawn;
    generator.AppendHitNumbers(drawn);
    EXPECT_EQ(drawn.size(), 2u);
}

// The steps add one condition at a time: turns left on the cell with an idle effect is no zone, an
// active effect makes it one, and taking the turns away ends it although the effect is still
// active.
TEST_F(EffectsTest, APukeZoneIsAnActivePukeEffectOnACellWithTurnsLeft)
{
    EXPECT_FALSE(generator.HasPukeZoneHere(kCell));
    EffectObject& puke = generator.ReturnOrCreateEffect(kCell, static_cast<int>(EffectKind::pukeOnGround));
    puke.myPoint = kCell;
    Cell(kCell).pukeZoneTurns = 2;
    EXPECT_FALSE(generator.HasPukeZoneHere(kCell)) << "not shown yet";
    puke.SetActive(true);
    EXPECT_TRUE(generator.HasPukeZoneHere(kCell));
    EXPECT_FALSE(generator.HasPukeZoneHere({0, 0}));
    Cell(kCell).pukeZoneTurns = 0;
    EXPECT_FALSE(generator.HasPukeZoneHere(kCell));
}
