// The painted figure art reaches the map's figure arrays with its pivots.

#include "GroupFixture.h"

#include "groups/GroupFigureArt.h"
#include "art/FigureArt.h"
#include "platform/SpriteAtlas.h"

// Paints the figure art into an atlas, wires it into the map generator's arrays and compares array
// sizes, sample sprites and pivots with the source. The order matters: the art must be registered
// before the wiring, and the group is made after it so that its figure can take its pictures from
// the filled arrays.
TEST(GroupFigureArt, EveryArrayGetsItsPicturesAndPivots)
{
    SpriteAtlas atlas;
    const FigureSprites art = FigureArt::RegisterAll(atlas);
    GroupWorld world;
    MapGenerator& g = world.generator;
    WireGroupFigureArt(g, art);

    ASSERT_EQ(g.maleSurvivorBodySprites.size(), 20u);
    ASSERT_EQ(g.femaleSurvivorRightForeArmSprites.size(), 20u);
    EXPECT_EQ(g.maleSurvivorLeftArmSprites[3].sprite, art.maleSurvivor[3].leftArm.sprite);
    EXPECT_EQ(g.maleSurvivorLeftArmSprites[3].pivot, art.maleSurvivor[3].leftArm.pivot);
    // Survivor numbers run on from the 20 male entries, so female index 5 is survivor 20 + 5 = 25.
    EXPECT_EQ(g.femaleSurvivorBodySprites[5].sprite, atlas.Find("survivor_25_body"));
    EXPECT_EQ(g.firearmSprites.size(), 10u);
    EXPECT_EQ(g.meleeWeaponSprites.size(), 15u);
    EXPECT_EQ(g.meleeWeaponSprites[11].sprite, atlas.Find("weapon_shovel"));
    EXPECT_EQ(g.handGrabBlackSprites[1].sprite, art.handGrabBlack[1].sprite);
    EXPECT_EQ(g.zombieRightForeArmSprites.size(), 8u);
    EXPECT_EQ(g.SoldierMutantBodySprites.size(), 2u);
    EXPECT_EQ(g.SuperMutantBodySprites.size(), 1u);
    EXPECT_EQ(g.actionPointsSprites.size(), 2u);
    EXPECT_EQ(g.deathSkullSprite.sprite, atlas.Find("death_skull"));

    // A group made after the wiring carries the pictures: the shovel of a survivor.
    CharacterObject& group = world.Survivors({0, 0}, {25});
    // Filling the weapon slot changes only the character's data; the refresh that follows brings
    // the shovel onto the figure.
    group.listOfCharacters.front().EquipmentWeaponItem.emplace(310);
    group.RefreshCharacterPieceDisplaying();
    EXPECT_EQ(group.characterWeapon.sprite, atlas.Find("weapon_shovel"));
    EXPECT_EQ(group.characterBody.sprite, atlas.Find("survivor_25_body"));
    EXPECT_NE(group.characterBase.sprite, kNoSprite);
}
