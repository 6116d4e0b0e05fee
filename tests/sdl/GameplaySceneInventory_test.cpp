// The gameplay scene drawn by the SDL backend with the item panels up: the first group's
// inventory with the pointer resting on an item (its tooltip beside the pointer), then the
// split/join panel towards an empty neighbour with one member moved across, then the
// action panel. The pictures are written to HEXODUS_SHOT_DIR when that is set.

#include "GameplaySceneFixture.h"

#include "groups/CharacterObject.h"
#include "world/WalkableCell.h"

namespace {

class GameplaySceneInventoryTest : public GameplaySceneTest {};

}  // namespace

TEST_F(GameplaySceneInventoryTest, InventoryTooltipAndSplitJoinPanelsDraw)
{
    Frames(2);
    GameManager& m = Scene().Manager();
    MapGenerator& g = Scene().Generator();
    CharacterObject& group = *g.listOfCharacterGroups.front();
    ASSERT_EQ(g.selectedCharacterGroup, &group);
    ASSERT_GE(group.inventory.size(), 4u);

    input.OnKeyDown(Key::tab);
    Frames(1);
    input.OnKeyUp(Key::tab);
    Frames(20);   // the panel grows in 0.2 s
    ASSERT_TRUE(m.GetGroupInventoryState().shown);
    EXPECT_EQ(m.GetGroupInventoryState().shownSlots.size(), group.inventory.size());

    // The pointer comes to rest on the fourth item.
    const Vec2 at = m.InventorySlotAt(3).LocalToScreen({0, 0});
    input.OnMouseMove(at + Vec2{3, 0});
    Frames(1);
    input.OnMouseMove(at);
    Frames(2);
    const ItemTooltipState tip = m.GetItemTooltipState();
    EXPECT_TRUE(tip.shown);
    EXPECT_TRUE(tip.bodyShown);
    EXPECT_FALSE(tip.title.empty());
    SaveShot("inventory_tooltip.png");

    // Tab again; the split/join panel towards a free neighbour, one member across.
    input.OnKeyDown(Key::tab);
    Frames(20);
    EXPECT_FALSE(m.GetGroupInventoryState().shown);
    HexPoint free = group.myPoint;
    for (HexPoint step : {HexPoint{1, 0}, HexPoint{0, 1}, HexPoint{-1, 1}, HexPoint{-1, 0}, HexPoint{0, -1}, HexPoint{1, -1}}) {
        const HexPoint p{group.myPoint.X + step.X, group.myPoint.Y + step.Y};
        if (g.CellAt(p) && !g.CellAt(p)->IsOcupied) {
            free = p;
            break;
        }
    }
    ASSERT_NE(free, group.myPoint);
    m.OpenSplitJoinGroupPanel(free);
    m.OnPressCharacterFromSelectedOnSplitJoin(0);
    m.MoveAuxItemToDestiny(0);
    m.RefreshSplitJoinCharactersPortraits();
    input.OnMouseMove({5, 5});
    Frames(3);
    const SplitJoinState s = m.GetSplitJoinState();
    EXPECT_TRUE(s.shown);
    EXPECT_EQ(s.destiny.portraits.size(), 1u);
    EXPECT_EQ(s.destiny.items.size(), 1u);
    SaveShot("split_join.png");
    m.CloseSplitJoinGroupPanel();

    m.OpenPanelWithAnimationScale(*m.ActionsPanel);
    Frames(20);
    EXPECT_TRUE(m.GetActionPanelState().shown);
    SaveShot("action_panel.png");
}
