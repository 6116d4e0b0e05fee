/*
 * Checks the whole set of game pictures as registered in one atlas, and the effects, cars and site
 * pictures on their own. The atlas tests walk the region ids from 0 up to the region count and
 * compare pictures by hash, so they cover newly registered art without being told of it. The later
 * tests paint directly and count differing or opaque pixels.
 */
#include "art/GameArt.h"
#include "platform/SpriteAtlas.h"

#include "art/ImageHash.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {
// Builds a fresh atlas on each call, so two calls really paint twice instead of finding the first
// call's regions.
SpriteAtlas Painted()
{
    SpriteAtlas atlas;
    GameArt::RegisterAll(atlas);
    return atlas;
}
}

TEST(GameArt, PaintsTheSamePixelsOnEveryRun)
{
    const SpriteAtlas first = Painted();
    const SpriteAtlas again = Painted();
    // Equal counts matter because the loop walks only the first atlas and would miss extra regions
    // in the second.
    ASSERT_EQ(again.RegionCount(), first.RegionCount());
    for (SpriteId id = 0; id < first.RegionCount(); ++id) {
        const AtlasRegion* r = first.Region(id);
        SCOPED_TRACE(r->name);
        // Matching goes by name, so a region may have another id in the second atlas without
        // failing.
        const SpriteId other = again.Find(r->name);
        ASSERT_NE(other, kNoSprite);
        EXPECT_EQ(HashImage(RegionImage(again, other)), HashImage(RegionImage(first, id)));
    }
}

TEST(GameArt, RegisteringAgainAddsNothingAndAnswersTheSameIds)
{
    SpriteAtlas atlas;
    const GameArtSprites a = GameArt::RegisterAll(atlas);
    const int regions = atlas.RegionCount();
    const GameArtSprites b = GameArt::RegisterAll(atlas);
    // The count shows that nothing was added; the ids below show that the second call answers with
    // the regions already there.
    EXPECT_EQ(atlas.RegionCount(), regions);
    EXPECT_EQ(b.roads.tiles, a.roads.tiles);
    EXPECT_EQ(b.portraits.byCharacterId, a.portraits.byCharacterId);
    EXPECT_EQ(b.items.byItemId, a.items.byItemId);
    EXPECT_EQ(b.figures.femaleSurvivor[3].leftForearm.sprite, a.figures.femaleSurvivor[3].leftForearm.sprite);
    EXPECT_EQ(b.figures.firearms[9].pivot, a.figures.firearms[9].pivot);
    EXPECT_EQ(b.effects.explosion, a.effects.explosion);
    EXPECT_EQ(b.locations.icons, a.locations.icons);
}

TEST(GameArt, EveryPictureHasContentAndNoTwoNamesShareOne)
{
    const SpriteAtlas atlas = Painted();
    std::set<std::uint64_t> seen;
    int duplicates = 0;
    for (SpriteId id = 0; id < atlas.RegionCount(); ++id) {
        const Image img = RegionImage(atlas, id);
        SCOPED_TRACE(atlas.Region(id)->name);
        int painted = 0;
        for (const Rgba8& c : img.Pixels()) painted += c.a > 0;
        EXPECT_GT(painted, 20);
        // Tile 43 (never picked) shows all six arms like tile 50; the soldier carries the
        // assault rifle's picture; survivors in the same sleeves share arm pictures.
        // Nothing else may repeat.
        const std::string name = atlas.Region(id)->name;
        // Both endings are needed: the comparison is case-sensitive, so leftForearm does not end
        // with Arm.
        const bool arm = name.ends_with("Arm") || name.ends_with("Forearm");
        // The insert comes first, so an exempt picture's hash is still recorded and a later one
        // that copies it is reported. The exemption goes to whichever name comes second, so it
        // depends on registration order: road_50 has to follow road_43.
        if (!seen.insert(HashImage(img)).second && !arm && name != "road_50" && name != "mutant_soldier_weapon") {
            ADD_FAILURE() << name << " repeats an earlier picture";
            ++duplicates;
        }
    }
    EXPECT_EQ(duplicates, 0);
}

TEST(GameArt, AnimationsChangeFromFrameToFrame)
{
    using A = EffectArt::Animation;
    for (A a : {A::hitStar, A::slash, A::bulletImpact, A::pelletImpact, A::explosion, A::sirenBeacon, A::goreBurst,
                A::screamWave, A::fireBurst, A::flames, A::bruteImpact}) {
        SCOPED_TRACE(static_cast<int>(a));
        const int n = EffectArt::FrameCount(a);
        // Stops here on a shorter animation, before the frame comparisons.
        ASSERT_GE(n, 4);
        // Neighbouring frames must differ by more than 6 levels in some channel on more than 20
        // pixels, so a barely visible change does not count as movement.
        for (int f = 1; f < n; ++f) EXPECT_GT(DifferingPixels(EffectArt::Frame(a, f - 1), EffectArt::Frame(a, f), 6), 20) << f;
        // A frame number past the end gives the last frame: with 4 frames, asking for 7 gives
        // frame 3.
        EXPECT_EQ(HashImage(EffectArt::Frame(a, n + 3)), HashImage(EffectArt::Frame(a, n - 1))) << "frames clamp";
    }
    SpriteAtlas atlas;
    const EffectSprites s = EffectArt::RegisterAll(atlas);
    // The registered list must hold one sprite per frame, or playback by frame number would run
    // past it or stop early.
    EXPECT_EQ(static_cast<int>(s.explosion.size()), EffectArt::FrameCount(A::explosion));
    EXPECT_EQ(static_cast<int>(s.flames.size()), EffectArt::FrameCount(A::flames));
    EXPECT_EQ(static_cast<int>(s.goreBurst.size()), EffectArt::FrameCount(A::goreBurst));
}

TEST(GameArt, CarsShowTheirConditionAndPlacesFitTheirCanvas)
{
    for (int id = 0; id < VehicleArt::kModels; ++id) {
        SCOPED_TRACE(id);
        const Image good = VehicleArt::Car(id, VehicleArt::Condition::good);
        const Image damaged = VehicleArt::Car(id, VehicleArt::Condition::damaged);
        const Image wreck = VehicleArt::Car(id, VehicleArt::Condition::wrecked);
        EXPECT_EQ(good.Width(), VehicleArt::kWidth);
        EXPECT_EQ(good.Height(), VehicleArt::kHeight);
        // Damage need only alter a few dozen pixels, while a wreck must differ from the good car
        // on ten times as many.
        EXPECT_GT(DifferingPixels(good, damaged), 40);
        EXPECT_GT(DifferingPixels(good, wreck), 400) << "a wreck is burnt all over";
        // Wheels touch the ground line under the pivot.
        const int groundRow = static_cast<int>(VehicleArt::kHeight * (1 - VehicleArt::kPivot.y)) - 2;
        int onGround = 0;
        for (int x = 0; x < good.Width(); ++x) onGround += good.At(x, groundRow).a == 255;
        EXPECT_GT(onGround, 6);
    }
    // Site pictures stay within the hex's width and keep its bottom corner clear.
    for (int i = 0; i < 10; ++i) {
        // The cast makes the loop's 0 to 9 the site values, so the sites must stay numbered
        // without gaps.
        const Image tile = LocationArt::SiteTile(static_cast<LocationArt::Site>(i));
        SCOPED_TRACE(i);
        ASSERT_EQ(tile.Width(), LocationArt::kWidth);
        ASSERT_EQ(tile.Height(), LocationArt::kHeight);
        EXPECT_EQ(tile.At(64, LocationArt::kHeight - 1).a, 0);
        EXPECT_EQ(tile.At(0, 0).a, 0);
    }
}
