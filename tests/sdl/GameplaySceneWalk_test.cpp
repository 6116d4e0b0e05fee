// The gameplay scene drawn by the SDL backend while the player clicks the first group and
// then a free hex three cells east: the group is selected, walks there hop by hop paying
// its action points, and an explosion and a hit number play on the map. The picture of
// the walk's middle is written to HEXODUS_SHOT_DIR when that is set (to look at it).

#include "GameplaySceneFixture.h"

#include "groups/CharacterObject.h"
#include "turn/EffectObject.h"
#include "world/WalkableCell.h"

TEST_F(GameplaySceneTest, ClickedGroupWalksToTheClickedHexHopByHop)
{
    Frames(2);
    MapGenerator& g = Scene().Generator();
    CharacterObject& group = *g.listOfCharacterGroups.front();
    const HexPoint start = group.myPoint;
    const HexPoint goal{start.X + 3, start.Y};
    ASSERT_TRUE(g.IsCellAccessible(goal));
    group.actionPoints = 5;   // the first group has 2; enough here for the whole walk

    Click(start);
    EXPECT_EQ(g.selectedCharacterGroup, &group);
    EXPECT_TRUE(group.characterSelection.visible);

    Click(goal);
    EXPECT_FALSE(group.canAction) << "the walk runs";
    Frames(35);   // into the second hop
    g.PlayEffect(start, static_cast<int>(EffectKind::grenadeExplosion)).transform.position.y += 45.0f;
    group.SetHitNumber(7);
    Frames(8);
    SaveShot("walk_middle.png");

    Frames(10);   // the walk's three steps take 0.69 s and a frame
    EXPECT_EQ(group.myPoint, goal);
    EXPECT_EQ(group.actionPoints, 2);
    EXPECT_TRUE(group.canAction);
    EXPECT_FALSE(group.hasPointToGo);
    EXPECT_TRUE(g.CellAt(goal)->IsOcupied);
    EXPECT_FALSE(g.CellAt(start)->IsOcupied);

    // One point left for a walk of three: one hop, the goal stays marked.
    group.actionPoints = 1;
    const HexPoint far{goal.X - 3, goal.Y};
    ASSERT_TRUE(g.IsCellAccessible(far));
    Click(far);
    Frames(20);
    EXPECT_EQ(group.myPoint, (HexPoint{goal.X - 1, goal.Y}));
    EXPECT_TRUE(group.hasPointToGo);
    EXPECT_TRUE(Scene().Manager().hexPointToGo.visible);
    // The throw mode's ring around the group.
    Scene().Manager().isThrowableItem = true;
    g.SetPossibleThrowItemPoints();
    EXPECT_FALSE(g.possiblePointsToUse.empty());
    SaveShot("walk_end.png");
}
