/*
 * Checks how a horde is thrown from one hex cell to another, by a ramming car or by a plain push.
 * GetRandomPointPushedByCarToZombie chooses the landing cell from the row of PushTable for the
 * direction; AttackedByCar first deals damage and wears the car, then moves a surviving horde,
 * while GetPushBack only moves it. Random values are queued in the order the code draws them.
 * Position and occupancy change during the call, but the figure arrives only as simulated time
 * passes.
 */
#include "CombatFixture.h"

#include "world/PushTable.h"

#include <gtest/gtest.h>

namespace {

// kNext lies one step east of kHere, so direction 1 pushes away from kHere and the fallback of
// that row leads back to it.
constexpr HexPoint kHere{0, 0};
constexpr HexPoint kNext{1, 0};

}  // namespace

TEST(PushCell, TakesARandomQualifyingCandidateOfTheRowElseTheFallback)
{
    CombatFixture w;
    CharacterObject& horde = w.Horde(kHere, 0, 100);
    // Direction 1 (east): candidates (0,1), (1,-1), (1,0); fallback (-1,0).
    w.random.QueueInts({1});
    // The draw is an index counted from zero, so 1 picks the second candidate.
    EXPECT_EQ(horde.GetRandomPointPushedByCarToZombie(kHere, 1), (HexPoint{1, -1}));
    // A mutant group or an unwalkable cell disqualifies; a player group or a car does not.
    w.Horde({0, 1}, 0, 100);
    w.Cell({1, -1}).IsWalkable = false;
    w.Survivors({1, 0});
    w.AddCar({1, 0});
    w.random.QueueInts({0});
    // Only the third candidate still qualifies, and a draw of 0 finds it: the index runs over the
    // cells left after filtering, not over the row.
    EXPECT_EQ(horde.GetRandomPointPushedByCarToZombie(kHere, 1), (HexPoint{1, 0}));
    w.Horde({1, 0}, 0, 100);
    EXPECT_EQ(horde.GetRandomPointPushedByCarToZombie(kHere, 1), (HexPoint{-1, 0}));
}

TEST(PushCell, EveryRowsCandidatesLieOnTheFarSideAndTheFallbackOneStepBack)
{
    for (int d = 0; d < 6; ++d) {
        SCOPED_TRACE(d);
        const PushTable::Row& row = PushTable::kRows[static_cast<std::size_t>(d)];
        for (HexPoint c : row.candidates) EXPECT_EQ(HexDistance({0, 0}, c), 1);
        EXPECT_EQ(HexDistance({0, 0}, row.fallback), 1);
        // The fallback is used once no candidate qualifies, so repeating a candidate would lead
        // straight back to a rejected cell.
        for (HexPoint c : row.candidates) EXPECT_NE(c, row.fallback);
    }
}

TEST(PushCell, AFallbackOffTheMapLeavesTheGroupWhereItIs)
{
    CombatFixture w(3);   // side 3: the border lies two steps out
    const HexPoint edge{-2, 0};
    CharacterObject& horde = w.Horde(edge, 0, 100);
    // Direction 4 (west): candidates (-3,0), (-3,1), (-2,-1)... all off the map or taken.
    for (HexPoint c : PushTable::kRows[4].candidates)
        if (w.generator.CellAt(edge + c)) w.Horde(edge + c, 0, 100);
    // West's fallback is east, (-1,0): on the map, taken untried even with a horde there.
    w.Horde({-1, 0}, 0, 100);
    EXPECT_EQ(horde.GetRandomPointPushedByCarToZombie(edge, 4), (HexPoint{-1, 0}));
    // Direction 1 (east) from the west edge falls back west, off the map.
    const HexPoint west{-2, 1};
    // (-1,0) is also a neighbour of this cell and already holds a horde from above, so it is
    // skipped rather than filled twice.
    for (HexPoint c : PushTable::kRows[1].candidates)
        if (w.generator.CellAt(west + c) && !w.generator.HasMutantCharacter(west + c)) w.Horde(west + c, 0, 100);
    EXPECT_EQ(w.generator.CellAt(west + PushTable::Fallback(1)), nullptr);
    // The start cell is the one passed in, not the horde's own, and it comes back unchanged when
    // the fallback has no cell.
    EXPECT_EQ(horde.GetRandomPointPushedByCarToZombie(west, 1), west);
}

TEST(Ram, CostsTheCarATenthAndThrowsTheHordeOnLeavingTheCarsCellTaken)
{
    CombatFixture w;
    CharacterObject& horde = w.Horde(kNext, 0, 1000);
    CharacterObject& driver = w.Survivors(kNext);
    CarObject& car = w.AddCar(kNext, 0);
    car.condition = 50;
    driver.SetDrivingThisCar(0, true);
    // The damage is drawn before the landing cell, so the queue must keep this order.
    w.random.QueueInts({car.GetCarMinDMG() + 9, 2});   // the ram, then the third candidate (2,0)
    const int r = car.GetCarMinDMG() + 9;
    horde.AttackedByCar(1, driver);
    EXPECT_EQ(horde.listOfCharacters[0].currentHealth, 1000 - r);
    // The wear is a tenth of the damage in whole numbers: 19 damage would cost 1 condition.
    EXPECT_EQ(car.condition, 50 - r / 10);
    EXPECT_EQ(horde.myPoint, (HexPoint{2, 0}));
    // The horde leaves, but the car and its driver remain, so moving out must not clear the flag
    // of the old cell.
    EXPECT_TRUE(w.Cell(kNext).IsOcupied);
    EXPECT_TRUE(w.Cell({2, 0}).IsOcupied);
    EXPECT_EQ(w.ActiveEffects(2, kNext), 1);
    EXPECT_EQ(w.SoundCount(GameSound::carHitZombiesSound), 1);
    // For a horde that survives, the damage number waits until the slide has ended.
    EXPECT_TRUE(w.HitNumbers().empty());
    w.Seconds(0.2);   // one step at 0.18 s
    EXPECT_EQ(w.HitNumbers(), std::vector<std::string>{std::to_string(r)});
    EXPECT_EQ(horde.figure.position, horde.FigurePositionOn({2, 0}));
}

TEST(Ram, AKillingRamLeavesTheHordeOnTheCarsCellAndTheCellTaken)
{
    CombatFixture w;
    CharacterObject& horde = w.Horde(kNext, 0, 20);
    CharacterObject& driver = w.Survivors(kNext);
    CarObject& car = w.AddCar(kNext, 0);
    car.condition = 50;
    driver.SetDrivingThisCar(0, true);
    w.random.QueueInts({1000});   // the top of the range, never the maximum itself
    horde.AttackedByCar(1, driver);
    EXPECT_FALSE(horde.isCharacterGroupActive);
    // A dead horde is not thrown, so no landing cell is scripted, and its number shows at once
    // instead of after a slide.
    EXPECT_EQ(horde.myPoint, kNext);
    EXPECT_TRUE(w.Cell(kNext).IsOcupied);   // the car's driver still stands there
    EXPECT_EQ(w.HitNumbers(), std::vector<std::string>{std::to_string(car.GetCarMaxDMG() - 1)});
}

TEST(Ram, AWreckedCarLeavesTheDriverOnFootOnTheRammedCell)
{
    CombatFixture w;
    CharacterObject& horde = w.Horde(kNext, 0, 1000);
    CharacterObject& driver = w.Survivors(kNext);
    CarObject& car = w.AddCar(kNext, 0);
    // With 2 condition left, a tenth of the strongest ram is enough to wreck the car.
    car.condition = 2;
    driver.SetDrivingThisCar(0, true);
    w.random.QueueInts({1000});
    horde.AttackedByCar(1, driver);
    EXPECT_FALSE(driver.isInsideCar);
    EXPECT_EQ(driver.myPoint, kNext);
}

TEST(PushBack, FreesTheOldCellAndTakesTheNewOneWithoutDamage)
{
    CombatFixture w;
    CharacterObject& horde = w.Horde(kNext, 0, 100);
    w.random.QueueInts({2});
    horde.GetPushBack(1, horde);
    EXPECT_EQ(horde.myPoint, (HexPoint{2, 0}));
    // Nobody else stands here, unlike in a ram, so the old cell becomes free.
    EXPECT_FALSE(w.Cell(kNext).IsOcupied);
    EXPECT_TRUE(w.Cell({2, 0}).IsOcupied);
    w.Seconds(0.2);
    EXPECT_EQ(horde.listOfCharacters[0].currentHealth, 100);
    EXPECT_TRUE(w.HitNumbers().empty());
}

TEST(PushBack, WithNoCandidateTheHordeLandsOnTheAttackersCellWhichStaysTaken)
{
    CombatFixture w;
    CharacterObject& horde = w.Horde(kNext, 0, 100);
    w.Survivors(kHere);
    for (HexPoint c : PushTable::kRows[1].candidates) w.Cell(kNext + c).IsWalkable = false;
    horde.GetPushBack(1, horde);
    // The fallback is taken without testing it: (1,0) + (-1,0) is the survivors' own cell, which
    // both groups now share.
    EXPECT_EQ(horde.myPoint, kHere);
    EXPECT_FALSE(w.Cell(kNext).IsOcupied);
    // Half a second outlasts a one-cell slide of 0.18 s, so the second push starts from a horde at
    // rest.
    w.Seconds(0.5);
    // The attackers stand on after the horde leaves again.
    w.random.QueueInts({0});
    for (HexPoint c : PushTable::kRows[4].candidates) w.Cell(kHere + c).IsWalkable = true;
    horde.GetPushBack(4, horde);
    EXPECT_NE(horde.myPoint, kHere);
    // Leaving a shared cell must keep it taken. If it were freed, another group could enter the
    // cell where the survivors still stand.
    EXPECT_TRUE(w.Cell(kHere).IsOcupied);
}
