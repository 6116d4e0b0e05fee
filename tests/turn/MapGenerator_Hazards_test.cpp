// Fires, puke zones, radiation zones, crates and booby traps at turn ends.

#include "MutantFixture.h"

#include "art/EffectArt.h"
#include "platform/Camera.h"
#include "platform/DrawList.h"
#include "platform/SpriteAtlas.h"
#include "turn/EffectLooks.h"
#include "turn/SuppliesScript.h"
#include "world/MapDrawing.h"


namespace {

constexpr int kFire = 19;
constexpr int kPuke = 20;

// Counts lit hazards and not just active effects: a fire that was put out stays active while its
// particles play out, and it must not count as burning.
int LitCount(const MapGenerator::EffectList& list, HexPoint p)
{
    int n = 0;
    for (const auto& e : list)
        if (MapGenerator::IsLitHazard(*e) && e->myPoint == p) ++n;
    return n;
}

// The pixels of a sprite as the atlas holds them.
std::vector<Rgba8> PixelsOf(const SpriteAtlas& atlas, SpriteId id)
{
    // Copies the region row by row, so two pictures can be compared wherever they lie on their
    // pages. An id the atlas does not know gives an empty result, which the caller has to rule
    // out.
    std::vector<Rgba8> out;
    const AtlasRegion* region = atlas.Region(id);
    if (!region) return out;
    const Image& page = atlas.Page(region->page);
    for (int y = region->y; y < region->y + region->height; ++y)
        for (int x = region->x; x < region->x + region->width; ++x) out.push_back(page.At(x, y));
    return out;
}

// The crate pictures drawn this frame: the effects' sprites and the map's own, counted
// apart so a crate drawn twice shows.
struct DrawnCrates {
    std::vector<SpriteId> effects;
    int onMap = 0;
};

// Runs both drawing paths over the same state. A crate belongs to the effects, so a correct frame
// has it in the first list and a count of 0 for the map pass.
DrawnCrates CratesDrawn(const MapGenerator& generator, const SpriteAtlas& atlas, const EffectSprites& art)
{
    auto isCrate = [&](SpriteId id) { return id == art.supplyCrate[0] || id == art.supplyCrate[1]; };
    DrawnCrates drawn;
    std::vector<Sprite> effects;
    generator.AppendEffectSprites(effects);
    for (const Sprite& s : effects)
        if (isCrate(s.sprite)) drawn.effects.push_back(s.sprite);
    Camera camera;
    camera.SetViewport(1280, 720);
    // A very wide view, so that a count of 0 from the map pass does not just mean that the crate
    // lay off screen.
    camera.SetOrthographicSize(2000.0f);
    DrawList list;
    list.Begin(atlas, camera);
    AddMapSprites(generator, list);
    list.Finish();
    for (const DrawItem& item : list.Items())
        if (isCrate(item.sprite)) ++drawn.onMap;
    return drawn;
}

}  // namespace

// The five turns run 5, 4, 3, 2, 1 and then 0. The forest goes at the first turn end, the fire is
// still lit with 1 turn left, and the fifth call takes the count to 0 and puts it out.
TEST(Fire, AJerryCanOnAForestClearsItAtTheFirstTurnEndAndBurnsFourMore)
{
    MutantWorld world;
    const HexPoint p{1, 1};
    world.Forest(p);
    world.Light(p, kFire, 5);
    world.generator.RefreshBurningAreas();
    EXPECT_FALSE(world.Cell(p).IsForest());
    EXPECT_EQ(world.Cell(p).fireBurningTurns, 4);
    for (int i = 0; i < 3; ++i) world.generator.RefreshBurningAreas();
    EXPECT_EQ(world.Cell(p).fireBurningTurns, 1);
    EXPECT_EQ(LitCount(world.generator.fireBurningEffectList, p), 1);
    world.generator.RefreshBurningAreas();
    EXPECT_EQ(world.Cell(p).fireBurningTurns, 0);
    EXPECT_EQ(LitCount(world.generator.fireBurningEffectList, p), 0) << "out after the fifth turn end";
}

// The count belongs to the cell, but each lit effect on it takes one turn off. The second lighting
// sets the count to 2 and leaves two effects, so a single turn end brings it to 0 and both go out.
TEST(Fire, AMolotovOnABurningCellCountsItDownTwiceAndPutsItOut)
{
    MutantWorld world;
    const HexPoint p{0, 2};
    world.Light(p, kFire, 4);
    world.Light(p, kFire, 2);   // a second effect; the cell simply takes the new count
    world.generator.RefreshBurningAreas();
    EXPECT_EQ(world.Cell(p).fireBurningTurns, 0);
    EXPECT_EQ(LitCount(world.generator.fireBurningEffectList, p), 0);
}

TEST(Fire, APutOutFireStillFadingIsNotCountedWhenTheCellIsLitAgain)
{
    MutantWorld world;
    const HexPoint p{-1, 1};
    EffectObject& old = world.Light(p, kFire, 2);
    world.generator.SetOutFireBurning(p);
    EXPECT_EQ(world.Cell(p).fireBurningTurns, 0);
    EXPECT_TRUE(old.IsActive()) << "its particles still play out";
    // The old effect is still active, so the pool must hand out another object. At the next turn
    // end only the new one counts and 3 becomes 2; if the fading one counted too, the cell would
    // be left with 1.
    EffectObject& relit = world.Light(p, kFire, 3);
    EXPECT_NE(&relit, &old);
    world.generator.RefreshBurningAreas();
    EXPECT_EQ(world.Cell(p).fireBurningTurns, 2);

    // The faded effect goes back to the pool by itself.
    for (int i = 0; i < 400 && old.IsActive(); ++i) {
        // Both calls are needed in each round: one moves the looks and their particles, the other
        // runs the world's frame. The limit of 400 rounds, 4 seconds of effect time, keeps a fire
        // that never fades from hanging the test.
        world.generator.UpdateEffects(0.01f);
        world.Step();
    }
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(relit.IsActive());
    world.generator.SetOutFireBurning({4, -4});   // no fire there: nothing happens
    EXPECT_EQ(world.Cell(p).fireBurningTurns, 2);
}

// The zone is checked before each turn end and the radiation after it. The group's member goes 2,
// 4, 6 and then stays at 6, because the fourth call finds no turns left.
TEST(PukeZone, APlayerGroupStayingOnItTakesTwoRadiationAtEachOfThreeTurnEnds)
{
    MutantWorld world;
    const HexPoint p{1, 0};
    CharacterObject& group = world.AddPlayer(p);
    world.Light(p, kPuke, 3);
    for (int turn = 1; turn <= 4; ++turn) {
        SCOPED_TRACE(turn);
        EXPECT_EQ(world.generator.HasPukeZoneHere(p), turn <= 3);
        world.generator.RefreshPukeZoneAreas();
        EXPECT_EQ(group.listOfCharacters[0].currentRadiation, 2 * std::min(turn, 3));
    }
    EXPECT_EQ(world.Cell(p).pukeZoneTurns, 0);

    // Dried up while a new zone is laid there: only the lit one counts.
    world.Light(p, kPuke, 1);
    EXPECT_TRUE(world.generator.HasPukeZoneHere(p));
    // Putting the zone out ends it at once, without waiting for a turn end, although one turn was
    // left.
    world.generator.SetOutPukeZone(p);
    EXPECT_FALSE(world.generator.HasPukeZoneHere(p));
}

TEST(BoobyTrap, GoesOffWhenItsTimerRunsOutAndAnEmptyCellBlowsLoudly)
{
    // A timer of 1 goes off at the very next turn end. A timer of 6 needs five calls to come down
    // to 1 and a sixth to go off, which is why the loop below stops one call early.
    struct Case {
        int timer;
        bool playerOnIt;
    } cases[] = {{1, false}, {6, false}, {1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        MutantWorld world;
        const HexPoint trap{2, 0};
        WalkableCell& cell = world.Cell(trap);
        cell.hasBobbyTrap = true;
        cell.bobbyTrapTimer = c.timer;
        cell.bobbyTrap.visible = true;
        CharacterObject* player = c.playerOnIt ? &world.AddPlayer(trap) : nullptr;
        CharacterObject& listener = world.Horde(0, {-2, 0});   // 4 away: a loud noise on easy reaches it
        for (int i = 1; i < c.timer; ++i) world.generator.RefreshCells();
        EXPECT_TRUE(cell.hasBobbyTrap);
        EXPECT_EQ(cell.bobbyTrapTimer, 1);
        world.generator.RefreshCells();
        EXPECT_FALSE(cell.hasBobbyTrap);
        EXPECT_FALSE(cell.bobbyTrap.visible);
        // The spent timer reads -1, not 0, and the trap flag is cleared with it, so the extra turn
        // end below plays no second explosion.
        EXPECT_EQ(cell.bobbyTrapTimer, -1);
        EXPECT_EQ(world.Played(GameSound::grenadeExplosionSound), 1);
        EXPECT_TRUE(listener.hasHeardSound);
        // The horde remembers the trap's own cell as the source of the noise, not the place of a
        // group standing near it.
        EXPECT_EQ(listener.pointWithSound, trap);
        if (player) {
            EXPECT_EQ(player->listOfCharacters[0].currentHealth, 10) << "nobody hurt";
        }
        world.generator.RefreshCells();
        EXPECT_EQ(world.Played(GameSound::grenadeExplosionSound), 1) << "a spent trap is done";
    }
}

// Clearing has to undo both records of a zone, the flag on the cell and the effect that shows it.
// The effects stay in their list as inactive objects.
TEST(RadiationZones, AllClearAtOnce)
{
    MutantWorld world;
    world.generator.SetRadiationZonePoint({1, 1});
    world.generator.SetRadiationZonePoint({-2, 0});
    world.generator.SetOutAllRadiationAreas();
    EXPECT_FALSE(world.Cell({1, 1}).HasRadiationArea);
    EXPECT_FALSE(world.Cell({-2, 0}).HasRadiationArea);
    for (const auto& zone : world.generator.RadiatedAreaEffectsList) EXPECT_FALSE(zone->IsActive());
}

// Within 4 steps of the car lie 1 + 6 + 12 + 18 + 24 = 61 cells. Even without the cells of the
// car, the city, the forest and the player, 57 are left for 40 crates that each need a cell
// without one.
TEST(SupplyCrates, LandOnAFreeCellNearACarAndNowhereWithoutOne)
{
    MutantWorld world(8);
    EXPECT_FALSE(world.generator.GetPointToSpawnCivilianSupply().has_value()) << "no car";
    world.AddCar({0, 0});
    world.AddSite({1, 0}, LocationKind::city);
    world.Forest({0, 1});
    world.AddPlayer({-1, 0});
    for (int i = 0; i < 40; ++i) {
        const std::optional<HexPoint> p = world.generator.GetPointToSpawnCivilianSupply();
        ASSERT_TRUE(p.has_value());
        SCOPED_TRACE(ToString(*p));
        EXPECT_LE(HexDistance(*p, {0, 0}), 4);
        EXPECT_TRUE(world.generator.IsPointAccessibleForSupply(*p));
        EXPECT_FALSE(world.generator.HasAnySupply(*p));
        world.generator.SetSupplies(*p, i % 2);
        EXPECT_TRUE(world.Cell(*p).hasSupply);
        EXPECT_EQ(world.Cell(*p).supplyType, i % 2);
    }
    // The types alternate, so both counts are added up. A crate placed on top of another would
    // replace it and make the sum less than 40.
    EXPECT_EQ(world.generator.GetSuppliesNumber(0) + world.generator.GetSuppliesNumber(1), 40);
}

TEST(SupplyCrates, ACrateIsOnePooledEffectShowingItsTypeAndIsReusedAfterPickUp)
{
    MutantWorld world(6);
    SpriteAtlas atlas;
    const EffectSprites art = EffectArt::RegisterAll(atlas);
    // The art is registered and wired before the first crate appears, so the crate's effect
    // carries the picture ids that CratesDrawn looks for.
    WireEffectLooks(world.generator, world.manager, art);
    const MapGenerator::EffectList& crates = world.generator.SuppliesList;
    ASSERT_EQ(world.generator.EffectListOf(21), &crates) << "kind 21's pool is the crate list";

    world.generator.SetSupplies({1, 0}, 1);
    ASSERT_EQ(crates.size(), 1u);
    EffectObject& crate = *crates.front();
    EXPECT_EQ(crate.effectKind, 21);
    EXPECT_TRUE(crate.IsActive());
    EXPECT_EQ(crate.myPoint, (HexPoint{1, 0}));
    EXPECT_EQ(crate.numberInGrid, world.Cell({1, 0}).numberInGrid);
    ASSERT_NE(crate.supplies, nullptr);
    EXPECT_EQ(crate.supplies->typeOfSupplies, 1);
    EXPECT_EQ(world.generator.GetSuppliesNumber(1), 1);
    DrawnCrates drawn = CratesDrawn(world.generator, atlas, art);
    EXPECT_EQ(drawn.effects, std::vector<SpriteId>{art.supplyCrate[1]}) << "the military picture, once";
    EXPECT_EQ(drawn.onMap, 0) << "the map pass draws no second crate";

    CharacterObject& finder = world.AddPlayer({0, 0});
    // A crate is recorded twice, on its cell and as an active effect, and picking it up must clear
    // both. Otherwise an empty cell would go on showing a crate, or an unseen one could be found.
    finder.PickUpCrate(world.Cell({1, 0}));
    EXPECT_FALSE(crate.IsActive());
    EXPECT_FALSE(world.Cell({1, 0}).hasSupply);
    EXPECT_FALSE(world.generator.HasAnySupply({1, 0}));
    EXPECT_TRUE(CratesDrawn(world.generator, atlas, art).effects.empty());

    // The next crate, anywhere and of the other type, is the same object again.
    world.generator.SetSupplies({-2, 1}, 0);
    // One pool serves both types, so reuse has to write the point, the type and the picture again.
    // If the type were kept from the last use, this civilian crate would count and look like a
    // military one.
    ASSERT_EQ(crates.size(), 1u) << "no second list or object grows";
    EXPECT_EQ(crates.front().get(), &crate);
    EXPECT_TRUE(crate.IsActive());
    EXPECT_EQ(crate.myPoint, (HexPoint{-2, 1}));
    EXPECT_EQ(crate.supplies->typeOfSupplies, 0);
    EXPECT_EQ(world.generator.GetSuppliesNumber(0), 1);
    EXPECT_EQ(world.generator.GetSuppliesNumber(1), 0);
    drawn = CratesDrawn(world.generator, atlas, art);
    EXPECT_EQ(drawn.effects, std::vector<SpriteId>{art.supplyCrate[0]});

    // A player tells the two apart on the map.
    const std::vector<Rgba8> civilian = PixelsOf(atlas, art.supplyCrate[0]);
    const std::vector<Rgba8> military = PixelsOf(atlas, art.supplyCrate[1]);
    ASSERT_FALSE(civilian.empty());
    EXPECT_NE(civilian, military);
}

// A cell holds one crate at a time. The first must leave the count of its type, and the list stays
// at one object, so the second crate uses the same effect instead of adding another.
TEST(SupplyCrates, ASecondCrateOnACellTakesThePlaceOfTheFirst)
{
    MutantWorld world(6);
    world.generator.SetSupplies({1, 0}, 0);
    world.generator.SetSupplies({1, 0}, 1);
    EXPECT_EQ(world.generator.GetSuppliesNumber(0), 0);
    EXPECT_EQ(world.generator.GetSuppliesNumber(1), 1);
    EXPECT_EQ(world.Cell({1, 0}).supplyType, 1);
    EXPECT_EQ(world.generator.SuppliesList.size(), 1u);
}
