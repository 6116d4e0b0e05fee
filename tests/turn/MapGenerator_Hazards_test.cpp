// Fires, puke zones, radiation zones, crates and booby traps at turn ends.

#include "MutantFixture.h"


namespace {

constexpr int kFire = 19;
constexpr int kPuke = 20;

int LitCount(const MapGenerator::EffectList& list, HexPoint p)
{
    int n = 0;
    for (const auto& e : list)
        if (MapGenerator::IsLitHazard(*e) && e->myPoint == p) ++n;
    return n;
}

}  // namespace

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
    EffectObject& relit = world.Light(p, kFire, 3);
    EXPECT_NE(&relit, &old);
    world.generator.RefreshBurningAreas();
    EXPECT_EQ(world.Cell(p).fireBurningTurns, 2);

    // The faded effect goes back to the pool by itself.
    for (int i = 0; i < 400 && old.IsActive(); ++i) {
        world.generator.UpdateEffects(0.01f);
        world.Step();
    }
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(relit.IsActive());
    world.generator.SetOutFireBurning({4, -4});   // no fire there: nothing happens
    EXPECT_EQ(world.Cell(p).fireBurningTurns, 2);
}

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
    world.generator.SetOutPukeZone(p);
    EXPECT_FALSE(world.generator.HasPukeZoneHere(p));
}

TEST(BoobyTrap, GoesOffWhenItsTimerRunsOutAndAnEmptyCellBlowsLoudly)
{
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
        EXPECT_EQ(cell.bobbyTrapTimer, -1);
        EXPECT_EQ(world.Played(GameSound::grenadeExplosionSound), 1);
        EXPECT_TRUE(listener.hasHeardSound);
        EXPECT_EQ(listener.pointWithSound, trap);
        if (player) {
            EXPECT_EQ(player->listOfCharacters[0].currentHealth, 10) << "nobody hurt";
        }
        world.generator.RefreshCells();
        EXPECT_EQ(world.Played(GameSound::grenadeExplosionSound), 1) << "a spent trap is done";
    }
}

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
    EXPECT_EQ(world.generator.GetSuppliesNumber(0) + world.generator.GetSuppliesNumber(1), 40);
}
