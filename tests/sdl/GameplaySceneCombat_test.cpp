// The gameplay scene drawn by the SDL backend through four fights of the first group: a
// click on a horde beside it starts a melee swing, a rifle fires at a horde in reach with
// its muzzle flash, a grenade bursts on a horde two cells off with its hit number, and a
// fat mutant spits bile at the group. The pictures are written to HEXODUS_SHOT_DIR when that
// is set (to look at them).

#include "GameplaySceneFixture.h"

#include "groups/CharacterObject.h"
#include "world/WalkableCell.h"

namespace {

class GameplaySceneCombatTest : public GameplaySceneTest {
protected:
    // Frames until the group has its actions back (at most `limit`).
    void FramesUntilFree(const CharacterObject& group, int limit)
    {
        for (int i = 0; i < limit && !group.canAction; ++i) Frames(1);
    }
    // A mutant group of `code` with `health` on the free cell at the point, in sight.
    CharacterObject& Horde(HexPoint p, int health, int code = 0)
    {
        MapGenerator& g = Scene().Generator();
        CharacterObject& horde = g.CreateCharacterGroupOrReUseAndReturn();
        horde.CreateZombieGroup(code);
        horde.myPoint = p;
        horde.figure.position = horde.FigurePositionOn(p);
        horde.SetSortingLayer(g.CellAt(p)->myLayerOrder);
        horde.listOfCharacters.at(0).currentHealth = health;
        horde.RefreshActionPointsUI();
        g.CellAt(p)->IsOcupied = true;
        return horde;
    }
    // A free walkable cell `steps` east of the point, or the point itself.
    HexPoint FreeEast(HexPoint from, int steps)
    {
        MapGenerator& g = Scene().Generator();
        const HexPoint p{from.X + steps, from.Y};
        return g.IsCellAccessible(p) ? p : from;
    }
};

}  // namespace

TEST_F(GameplaySceneCombatTest, AClickedHordeIsStruckThenShotThenBlownUp)
{
    Frames(2);
    MapGenerator& g = Scene().Generator();
    g.AllowSeeAllMutants();
    CharacterObject& group = *g.listOfCharacterGroups.front();
    const HexPoint start = group.myPoint;
    group.actionPoints = 5;
    CharacterStats& front = group.listOfCharacters.at(static_cast<std::size_t>(group.currentIndexOfCharDisplaying));
    front.EquipmentWeaponItem = Item(312);   // a katana
    front.EquipmentWeaponItem->condition = 100.0f;
    group.RefreshCharacterPieceDisplaying();

    // Melee: a click on the horde beside the group.
    const HexPoint near = FreeEast(start, 1);
    ASSERT_NE(near, start);
    CharacterObject& first = Horde(near, 900);
    g.SetLineOfSightForPlayerGroups();
    Click(start);
    ASSERT_EQ(g.selectedCharacterGroup, &group);
    Click(near);
    EXPECT_FALSE(group.canAction) << "the attack runs";
    EXPECT_EQ(group.actionPoints, 4);
    Frames(14);   // the strike pose
    SaveShot("combat_melee.png");
    FramesUntilFree(group, 90);
    EXPECT_TRUE(group.canAction);
    EXPECT_LT(first.listOfCharacters.at(0).currentHealth, 900);
    first.DeSpawnCharacter();

    // A rifle shot at a horde two cells off.
    front.EquipmentWeaponItem = Item(203);
    front.EquipmentWeaponItem->condition = 100.0f;
    group.inventory.push_back(Item(100, 30));
    group.RefreshCharacterPieceDisplaying();
    const HexPoint two = FreeEast(start, 2);
    ASSERT_NE(two, start);
    CharacterObject& second = Horde(two, 900);
    group.AttackRangedCharacterGroupZombie(two);
    Frames(18);   // the first flash of the burst, 0.25 s into the shot
    EXPECT_EQ(group.firearmEffect4_assault.playCount, 1);
    SaveShot("combat_rifle.png");
    FramesUntilFree(group, 150);
    EXPECT_TRUE(group.canAction);
    const int afterShot = second.listOfCharacters.at(0).currentHealth;
    EXPECT_LT(afterShot, 900);

    // A grenade on it: the burst and the number.
    group.inventory.push_back(Item(102));
    Scene().Manager().currentThrowableSelected = 0;
    group.AttackPointWithThrowable(two);
    EXPECT_LE(second.listOfCharacters.at(0).currentHealth, afterShot - 222);   // dealt as it leaves the hand
    Frames(17);   // landed: the burst and the number
    SaveShot("combat_grenade.png");
    FramesUntilFree(group, 30);
    EXPECT_TRUE(group.canAction);

    // A fat mutant beside the group spits its bile.
    second.DeSpawnCharacter();
    CharacterObject& fat = Horde(near, 200, 4);
    fat.MutantFatAttackCharacterSurvivorGroup(group);
    Frames(10);
    EXPECT_EQ(fat.FatMutant_AttackEffect_right.playCount, 1) << "it faces the group, west of it";
    SaveShot("combat_bile.png");
    Frames(30);
    EXPECT_TRUE(g.HasPukeZoneHere(start));
}
