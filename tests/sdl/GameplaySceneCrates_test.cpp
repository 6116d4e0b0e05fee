// Supply crates in the gameplay scene: each crate shows the picture of its type, wired
// from the game's effect art, and takes the sight tint of its cell. The picture is
// written to HEXODUS_SHOT_DIR when that is set (to look at it).

#include "GameplaySceneFixture.h"

#include "groups/CharacterObject.h"
#include "turn/EffectObject.h"
#include "turn/SuppliesScript.h"
#include "world/WalkableCell.h"

#include <algorithm>
#include <vector>

TEST_F(GameplaySceneTest, EachCrateShowsItsTypesPictureInSight)
{
    Advance(3.0);   // past the opening fade
    MapGenerator& g = Scene().Generator();
    ASSERT_NE(g.selectedCharacterGroup, nullptr);
    const HexPoint home = g.selectedCharacterGroup->myPoint;
    // The map is new each run: free cells in sight near the group, the nearest first.
    std::vector<HexPoint> spots;
    for (int range = 1; range <= 3 && spots.size() < 2; ++range)
        for (HexPoint p : g.PointsWithinRange(home, range)) {
            const WalkableCell* cell = g.CellAt(p);
            const bool taken = std::find(spots.begin(), spots.end(), p) != spots.end();
            if (cell && cell->IsInSight() && !taken && g.IsPointAccessibleForSupply(p) && !g.HasAnySupply(p))
                spots.push_back(p);
        }
    ASSERT_GE(spots.size(), 2u) << "no two free cells in sight near the first group";

    g.SetSupplies(spots[0], 0);
    g.SetSupplies(spots[1], 1);
    g.SetLineOfSightForPlayerGroups();
    Frames(3);

    const SpriteId civilian = atlas.Find("fx_supplyCrate_0");
    const SpriteId military = atlas.Find("fx_supplyCrate_1");
    ASSERT_NE(civilian, kNoSprite);
    ASSERT_NE(military, kNoSprite);
    ASSERT_EQ(g.SuppliesList.size(), 2u);
    const EffectObject& first = *g.SuppliesList[0];
    const EffectObject& second = *g.SuppliesList[1];
    EXPECT_EQ(first.supplies->typeOfSupplies, 0);
    EXPECT_EQ(first.picture.sprite, civilian);
    EXPECT_EQ(second.supplies->typeOfSupplies, 1);
    EXPECT_EQ(second.picture.sprite, military);
    for (const EffectObject* crate : {&first, &second}) {
        EXPECT_TRUE(crate->IsActive());
        EXPECT_EQ(crate->transform.color, Color::White()) << "near the group, in sight";
    }
    SaveShot("crates_on_map.png");
}
