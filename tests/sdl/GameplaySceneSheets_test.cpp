// The survivor sheet, a found survivor's offer, the cheat panel and a display tooltip in
// the real scene. Pictures go to HEXODUS_SHOT_DIR when it is set.

#include "GameplaySceneFixture.h"

#include "groups/CharacterObject.h"
#include "interface/HudTooltips.h"
#include "records/CharacterStats.h"
#include "startup/GameManager.h"

TEST_F(GameplaySceneTest, TheSheetAndTheOffersShowOverTheMap)
{
    Frames(2);
    GameManager& m = Scene().Manager();
    MapGenerator& g = Scene().Generator();
    CharacterObject& group = *g.listOfCharacterGroups.front();
    group.listOfCharacters.front().unspendedLevelPoint = 2;
    group.listOfCharacters.front().perks.push_back(53);
    m.OnPressCharacter(0);
    Frames(20);
    EXPECT_TRUE(m.CharacterStatsPanel.shown);
    EXPECT_TRUE(m.GetSurvivorSheetState().treeShown);
    // The pointer rests on the explore button's row.
    UiPointerEvent enter;
    enter.kind = UiEventKind::enter;
    m.Button_Explore->SetActive(true);
    m.Button_Explore->Get<TooltipLarge>()->OnPointerEvent(enter);
    Frames(2);
    SaveShot("sheet_and_tooltip.png");

    m.PressCloseCharacterStats();
    m.SetNewFoundSurvivorPanel(group);
    Frames(20);
    EXPECT_TRUE(m.NewFoundSurvivorPanel.shown);
    SaveShot("new_survivor.png");

    m.RejectNewSurvivor();
    m.CheatPanel.shown = true;
    Frames(2);
    SaveShot("cheats.png");
}

TEST_F(GameplaySceneTest, AnOpenSheetFollowsItsMemberWhenTheGroupsRecordsMove)
{
    // A split or join accepted under an open sheet hands the group new member records.
    Frames(2);
    GameManager& m = Scene().Manager();
    CharacterObject& group = *Scene().Generator().listOfCharacterGroups.front();
    group.listOfCharacters.front().EquipmentHelmetItem = Item(500);
    group.listOfCharacters.front().EquipmentWeaponItem.reset();
    m.OnPressCharacter(0);
    Frames(2);
    ASSERT_TRUE(m.CharacterStatsPanel.shown);
    std::vector<CharacterStats> moved = group.listOfCharacters;
    group.listOfCharacters = std::move(moved);
    Frames(2);
    EXPECT_EQ(m.GetSurvivorSheetState().equipment[0], &*group.listOfCharacters.front().EquipmentHelmetItem);
    EXPECT_EQ(m.GetSurvivorSheetState().equipment[4], nullptr);
}
