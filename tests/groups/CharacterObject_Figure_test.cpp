// The group figure: roots by side and kind, dressing the survivor rig, the weapon-look
// table, sorting, labels, the idle start, the skull, and the drawn world transforms.

#include "GroupFixture.h"

#include "groups/GroupFigureDrawing.h"
#include "platform/Image.h"
#include "platform/SpriteAtlas.h"

#include <cmath>
#include <string>

using C = CharacterObject;

namespace {

// Puts the weapon on first and refreshes afterwards, because the refresh dresses the rig from the
// member as it is at that moment. The group belongs to the world passed in, so that world must
// outlive the use of the returned reference.
CharacterObject& ArmedSurvivor(GroupWorld& world, int characterID, int weaponId)
{
    CharacterObject& group = world.Survivors({0, 0}, {characterID});
    group.listOfCharacters.front().EquipmentWeaponItem.emplace(weaponId);
    group.RefreshCharacterPieceDisplaying();
    return group;
}

}  // namespace

TEST(FigureRoots, EachSideAndKindShowsExactlyItsRoot)
{
    struct Case {
        int code;
        // A pointer to member names a root without naming a group, so one table serves the new
        // group made for every row.
        C::FigureNode C::*root;   // null: no rig
    };
    // The survivor root is in the list too, since it must stay off for a horde.
    C::FigureNode C::*const all[] = {&C::SurvivorChar,      &C::CommonMutantChar, &C::MutantFatChar,
                                     &C::MutantScreamerChar, &C::MutantOfNightChar, &C::MutantSoldierChar,
                                     &C::SuperMutantChar};
    const Case cases[] = {{1, &C::CommonMutantChar}, {6, &C::MutantFatChar},      {9, &C::MutantScreamerChar},
                          {13, &C::MutantOfNightChar}, {17, &C::MutantSoldierChar}, {22, &C::SuperMutantChar},
                          {30, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        GroupWorld world;
        CharacterObject& group = world.Mutant(c.code, {0, 0});
        // Exactly one of the seven may be on. For code 30 the expected root is null, which equals
        // none of them, so all seven must be off.
        for (C::FigureNode C::*root : all) EXPECT_EQ((group.*root).active, root == c.root);
        // Code 30 is drawn as one sprite in place of a rig, and its base is hidden as well. Its
        // health label still shows.
        EXPECT_EQ(group.superMutantBruteSpawner.visible, c.code == 30);
        EXPECT_EQ(group.characterBase.visible, c.code != 30);
        EXPECT_TRUE(group.DisplayHealth.active);
        EXPECT_FALSE(group.DisplayActionPoints.active);
    }
}

TEST(FigureRoots, HidingKeepsTheSpawnerSpriteAndShowingAgainRestoresTheRig)
{
    GroupWorld world;
    CharacterObject& spawner = world.Mutant(30, {0, 0});
    spawner.HideCharacter();
    // Hiding takes away the label but not this sprite, so IsFigureShown() still says yes after
    // HideCharacter(). Callers cannot take the one for the opposite of the other.
    EXPECT_TRUE(spawner.superMutantBruteSpawner.visible);
    EXPECT_FALSE(spawner.DisplayHealth.active);
    EXPECT_TRUE(spawner.IsFigureShown()) << "the spawner sprite still draws";

    CharacterObject& horde = world.Mutant(0, {1, 0});
    horde.HideCharacter();
    EXPECT_FALSE(horde.IsFigureShown());
    // Each part must be off by itself: a single one left on makes the whole expression true.
    EXPECT_FALSE(horde.CommonMutantChar.active || horde.DisplayHealth.active);
    horde.ShowCharacter();
    EXPECT_TRUE(horde.CommonMutantChar.active && horde.characterBase.visible && horde.DisplayHealth.active);
}

TEST(FigureRoots, NpcAndNeutralGroupsShowOnlyTheirBase)
{
    for (auto side : {C::TypeOfCharacterObject::npcSurvivor, C::TypeOfCharacterObject::neutral}) {
        GroupWorld world;
        CharacterObject& group = world.AddGroup({0, 0}, side);
        // Showing is asked for outright, so the missing rig and labels are the result of the side
        // and not of a group that is still hidden.
        group.ShowCharacter();
        EXPECT_TRUE(group.characterBase.visible);
        EXPECT_FALSE(group.SurvivorChar.active || group.CommonMutantChar.active);
        EXPECT_FALSE(group.DisplayActionPoints.active || group.DisplayHealth.active);
    }
}

TEST(SurvivorRig, DressedAsTheFrontMemberMaleOrFemaleByIdAndClamped)
{
    GroupWorld world;
    CharacterObject& group = world.Survivors({0, 0}, {3, 25});
    group.currentIndexOfCharDisplaying = 1;
    group.RefreshCharacterPieceDisplaying();
    // Female pictures are counted from id 20, so 25 uses number 25 - 20 = 5. Male ids are used as
    // they are: 3 is number 3.
    EXPECT_EQ(group.characterBody.sprite, GroupWorld::kFemaleBody + 5);
    EXPECT_EQ(group.characterleftArm.sprite, GroupWorld::kFemaleLeftArm + 5);

    group.currentIndexOfCharDisplaying = 3;   // chosen when the group had four members
    group.RefreshCharacterPieceDisplaying();
    // The corrected index is written back to the group and not just used for this one drawing. Two
    // members remain, so 3 becomes 1, the last of them.
    EXPECT_EQ(group.currentIndexOfCharDisplaying, 1);
    EXPECT_EQ(group.characterBody.sprite, GroupWorld::kFemaleBody + 5);

    group.currentIndexOfCharDisplaying = 0;
    group.RefreshCharacterPieceDisplaying();
    EXPECT_EQ(group.characterBody.sprite, GroupWorld::kMaleBody + 3);

    // An id from a damaged save has no pictures: nothing is drawn for it, nothing breaks.
    group.listOfCharacters[0].characterID = 57;
    // A negative index is raised to 0, which is the member with the damaged id, so the lookup for
    // 57 really takes place.
    group.currentIndexOfCharDisplaying = -4;
    group.RefreshCharacterPieceDisplaying();
    EXPECT_EQ(group.currentIndexOfCharDisplaying, 0);
    EXPECT_EQ(group.characterBody.sprite, kNoSprite);
}

TEST(SurvivorRig, WeaponLookTableGivesSpriteStateAndGrip)
{
    struct Case {
        int item;
        SpriteId sprite;
        const char* state;
        int grip;   // -1 hidden
    };
    using W = GroupWorld;
    // The sprite's offset is the item number less 200 or 300, except for a swapped pair: 310 uses
    // melee sprite 11 and 311 uses sprite 10. The number inside the state name follows the sprite,
    // being one higher than its offset, so 310 plays Melee12 and 311 plays Melee11. The grip is an
    // offset into the hand pictures, and -1 means that the hand is hidden.
    const Case cases[] = {
        {200, W::kFirearms + 0, "Survivor_Firearm1_Handgun_Ready", -1},
        {201, W::kFirearms + 1, "Survivor_Firearm2_Uzi_Ready", -1},
        {202, W::kFirearms + 2, "Survivor_Firearm3_SubGun_Ready", 0},
        {203, W::kFirearms + 3, "Survivor_Firearm4_AssaultRifle_Ready", 0},
        {204, W::kFirearms + 4, "Survivor_Firearm5_Tactical_Ready", 0},
        {205, W::kFirearms + 5, "Survivor_Firearm6_Sniper_Ready", 0},
        {206, W::kFirearms + 6, "Survivor_Firearm7_Shotgun_Ready", 0},
        {207, W::kFirearms + 7, "Survivor_Firearm8_AutoShotgun_Ready", 0},
        {208, W::kFirearms + 8, "Survivor_Firearm9_GrenadeLauncher_Ready", 0},
        {209, W::kFirearms + 9, "Survivor_Firearm10_MiniGun_Ready", 0},
        {300, W::kMelee + 0, "Survivor_Melee1_Knucle_Ready", -1},
        {301, W::kMelee + 1, "Survivor_Melee2_Knife_Ready", -1},
        {302, W::kMelee + 2, "Survivor_Melee3_Wrench_Ready", -1},
        {303, W::kMelee + 3, "Survivor_Melee4_Bat_Ready", 1},
        {304, W::kMelee + 4, "Survivor_Melee5_FireExt_Ready", 0},
        {305, W::kMelee + 5, "Survivor_Melee6_FryingPan_Ready", -1},
        {306, W::kMelee + 6, "Survivor_Melee7_PoliceBat_Ready", -1},
        {307, W::kMelee + 7, "Survivor_Melee8_Fireaxe_Ready", -1},
        {308, W::kMelee + 8, "Survivor_Melee9_MilitaryKnife_Ready", -1},
        {309, W::kMelee + 9, "Survivor_Melee10_Guitar_Ready", 1},
        {310, W::kMelee + 11, "Survivor_Melee12_Shovel_Ready", 1},
        {311, W::kMelee + 10, "Survivor_Melee11_Sword_Ready", -1},
        {312, W::kMelee + 12, "Survivor_Melee13_Katana_Ready", 1},
        {313, W::kMelee + 13, "Survivor_Melee14_Hammer_Ready", 1},
        {314, W::kMelee + 14, "Survivor_Melee15_Chainsaw_Ready", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // A new world for each weapon, so a state left from the previous row cannot pass for the
        // right one.
        GroupWorld world;
        CharacterObject& group = ArmedSurvivor(world, 4, c.item);
        EXPECT_TRUE(group.characterWeapon.visible);
        EXPECT_EQ(group.characterWeapon.sprite, c.sprite);
        // The state is one the body knows (an unknown one would leave the old state).
        EXPECT_EQ(group.characterBodyAnimator.CurrentState(), c.state);
        EXPECT_TRUE(group.characterBodyAnimator.enabled);
        EXPECT_EQ(group.characterHandGrab.visible, c.grip >= 0);
        // A hidden hand has no expected picture, so its sprite is left unchecked.
        if (c.grip >= 0) {
            EXPECT_EQ(group.characterHandGrab.sprite, W::kHandGrab + c.grip);
        }
    }
}

TEST(SurvivorRig, DarkHandedMembersGripWithTheBlackHand)
{
    // The two runs are the same pictures in the male and female sets: 30 to 32 less 20 are 10 to
    // 12.
    for (int id : {10, 11, 12, 30, 31, 32}) {
        SCOPED_TRACE(id);
        GroupWorld world;
        // Weapon 303 is used because it shows the hand with grip 1. The offset stays the same in
        // both hand sets; only the base changes.
        EXPECT_EQ(ArmedSurvivor(world, id, 303).characterHandGrab.sprite, GroupWorld::kHandGrabBlack + 1);
    }
    // The ids just outside both runs, which fix where each one begins and ends.
    for (int id : {9, 13, 29, 33}) {
        SCOPED_TRACE(id);
        GroupWorld world;
        EXPECT_EQ(ArmedSurvivor(world, id, 303).characterHandGrab.sprite, GroupWorld::kHandGrab + 1);
    }
}

TEST(SurvivorRig, NoWeaponHidesWeaponAndGripAndAnUnknownIdChangesNothing)
{
    GroupWorld world;
    CharacterObject& group = ArmedSurvivor(world, 4, 205);
    group.listOfCharacters.front().EquipmentWeaponItem.emplace(410);   // not a weapon look
    // Only the weapon step is run, not the full refresh. For an unknown id it must leave the
    // sniper's sprite and state standing and the animator running.
    group.SetWeapon();
    EXPECT_EQ(group.characterWeapon.sprite, GroupWorld::kFirearms + 5);
    EXPECT_EQ(group.characterBodyAnimator.CurrentState(), "Survivor_Firearm6_Sniper_Ready");
    EXPECT_TRUE(group.characterBodyAnimator.enabled);

    // An empty slot is not the same as an unknown id: here the weapon and the hand are hidden and
    // the body goes to its unarmed state.
    group.listOfCharacters.front().EquipmentWeaponItem.reset();
    group.SetWeapon();
    EXPECT_FALSE(group.characterWeapon.visible || group.characterHandGrab.visible);
    EXPECT_EQ(group.characterBodyAnimator.CurrentState(), "Survivor_NoWeapon");
}

TEST(SurvivorRig, HoldStateTakesTheArmsToTheWindUpPose)
{
    GroupWorld world;
    CharacterObject& group = ArmedSurvivor(world, 4, 200);
    // At the start of the loop the hold is exactly the handgun's wind-up row.
    EXPECT_NEAR(group.characterleftArm.transform.rotationDegrees, 79.96f, 1e-3f);
    // No time has been stepped yet, so dressing the group has to apply the first row of the pose
    // by itself and not wait for the next animation step.
    EXPECT_NEAR(group.characterleftForearm.transform.rotationDegrees, -21.33f, 1e-3f);
    EXPECT_NEAR(group.characterRightArm.transform.rotationDegrees, -4.0f, 1e-3f);
    EXPECT_NEAR(group.characterWeapon.transform.position.x, 19.3f, 1e-3f);
    EXPECT_NEAR(group.characterWeapon.transform.position.y, -18.1f, 1e-3f);
    EXPECT_NEAR(group.characterWeapon.transform.rotationDegrees, -58.7f, 1e-3f);
    // The joints stay where they are.
    EXPECT_NEAR(group.characterleftArm.transform.position.x, -28.1f, 1e-3f);
    // Half a loop later the body has risen with a breath and falls back by the loop's end.
    world.generator.StepGroupAnimations(1'000'000);
    // The body rests at a height of 12, so anything above 12.5 shows a real rise and not rounding.
    EXPECT_GT(group.characterBody.transform.position.y, 12.5f);
    // The second step completes the loop of 2'000'000, which brings the body back to where it
    // started.
    world.generator.StepGroupAnimations(1'000'000);
    EXPECT_NEAR(group.characterBody.transform.position.y, 12.0f, 1e-3f);
}

TEST(FigureSorting, OffsetsOverTheCellsRowOrder)
{
    GroupWorld world;
    CharacterObject& group = world.Survivors({0, 0}, {1});
    group.SetSortingLayer(200);
    // Each expected value is the cell's 200 plus a fixed offset for the part. The selection at 209
    // stays below the base at 210. The weapon at 225 lies between the body at 223 and the left arm
    // at 226, and the gripping hand shares the arm's order. Changing one offset can therefore put
    // a weapon in front of the hand that holds it.
    const std::pair<Sprite C::*, int> orders[] = {
        {&C::characterBody, 223},        {&C::characterSelection, 209},    {&C::characterSelectionGlow, 209},
        {&C::characterBase, 210},        {&C::characterRightArm, 221},     {&C::characterRightForearm, 222},
        {&C::characterWeapon, 225},      {&C::characterleftArm, 226},      {&C::characterHandGrab, 226},
        {&C::characterleftForearm, 227}, {&C::zombie1RightArm, 212},       {&C::zombie2leftForearm, 219},
        {&C::mutantFatBody, 213},        {&C::mutantSoldierGrabHand, 218}, {&C::mutantSoldierleftForearm, 220},
        {&C::mutantSuperWeapon, 219},    {&C::superMutantBruteSpawner, 216},
    };
    for (auto [part, order] : orders) EXPECT_EQ((group.*part).order, order);
}

TEST(FigureLabels, ActionPointsOnFootTheCarsInACarHealthForAHorde)
{
    GroupWorld world;
    CharacterObject& group = world.Survivors({0, 0}, {1});
    // Zero points show the second icon. Going on to 3 in the same group checks that the first icon
    // comes back too.
    group.actionPoints = 0;
    group.RefreshActionPointsUI();
    EXPECT_EQ(group.DisplayActionPoints.text.text, "0");
    EXPECT_EQ(group.DisplayActionPoints.icon.sprite, GroupWorld::kActionPoints + 1) << "spent";
    group.actionPoints = 3;
    group.RefreshActionPointsUI();
    EXPECT_EQ(group.DisplayActionPoints.text.text, "3");
    EXPECT_EQ(group.DisplayActionPoints.icon.sprite, GroupWorld::kActionPoints);

    CharacterObject& horde = world.Mutant(0, {2, 0});
    horde.listOfCharacters.front().currentHealth = 17;
    // The same refresh serves both sides: for a horde it writes the health of its front record
    // into the health label.
    horde.RefreshActionPointsUI();
    EXPECT_EQ(horde.DisplayHealth.text.text, "17");
}

TEST(FigureAnimation, MutantIdleStartsAfterItsRandomWait)
{
    GroupWorld world;
    // Queued before the horde is made, so that this value becomes its wait: at 0.29 s neither body
    // has a state, at 0.30 s both have started, each with a state of its own.
    world.random.QueueFloats({0.3f});
    CharacterObject& horde = world.Mutant(0, {0, 0});
    world.Seconds(0.29);
    EXPECT_TRUE(horde.zombie1BodyAnimator.CurrentState().empty());
    world.Seconds(0.01);
    EXPECT_EQ(horde.zombie1BodyAnimator.CurrentState(), "Zombie_Stand");
    EXPECT_EQ(horde.zombie2BodyAnimator.CurrentState(), "Zombie_Stand2");

    // These codes differ from those in the root test, so each kind is covered by two: 4 and 6 for
    // the fat one, 8 and 9 for the screamer, 12 and 13, 16 and 17, 20 and 22 for the rest. The
    // state names below are matched by position, so both arrays must keep the same order and
    // length.
    const std::pair<int, Animator C::*> kinds[] = {
        {4, &C::mutantFatBodyAnimator},         {8, &C::mutantScreamerBodyAnimator},
        {12, &C::mutantNightwalkerBodyAnimator}, {16, &C::mutantSoldierBodyAnimator},
        {20, &C::mutantSuperBodyAnimator}};
    const char* states[] = {"MutantFatStand", "MutantScreamerStand", "MutantNightwalkerStand", "MutantSoldierStand",
                            "MutantSuperBruteStand"};
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        SCOPED_TRACE(states[i]);
        // Every group gets a cell of its own, with x from -2 to 2, since they all share one world.
        CharacterObject& group = world.Mutant(kinds[i].first, {static_cast<int>(i) - 2, 2});
        // No wait is queued for these, and half a second has to be enough for it to run out.
        world.Seconds(0.5);
        EXPECT_EQ((group.*kinds[i].second).CurrentState(), states[i]);
    }
}

TEST(FigureAnimation, SkullGrowsBackToSizeFadesAndGoes)
{
    GroupWorld world;
    CharacterObject& horde = world.Mutant(2, {0, 0});
    horde.listOfCharacters.front().currentHealth = 0;
    // The check after an action finds the horde at 0 health and starts the skull, which begins at
    // twice its size.
    horde.CheckAfterAction();
    EXPECT_EQ(horde.DeathSkullImage.transform.scale, (Vec2{2.0f, 2.0f}));
    world.Seconds(0.25);
    EXPECT_EQ(horde.DeathSkullImage.transform.scale, (Vec2{1.0f, 1.0f}));
    EXPECT_EQ(horde.DeathSkullImage.transform.color.a, 1.0f);
    world.Seconds(0.5);
    // Measured from the death, the scale is down to 1 at 0.25 s with full opacity, about half the
    // opacity is left at 0.75 s, and the skull is hidden at 1.0 s. An even fade from 0.25 s to 1.0
    // s would already have fallen to 1 - 0.5 / 0.75 = 0.33 at this point.
    EXPECT_NEAR(horde.DeathSkullImage.transform.color.a, 0.5f, 0.02f);
    EXPECT_TRUE(horde.DeathSkullImage.visible);
    world.Seconds(0.25);
    EXPECT_FALSE(horde.DeathSkullImage.visible);
}

// --- Drawing ---

TEST(FigureDrawing, PartsComposeThroughTheirParentsAndHiddenRootsDrawNothing)
{
    GroupWorld world;
    SpriteAtlas atlas;
    // The last argument is the pixels per world unit, so this picture is 2.5 by 5 units before any
    // scaling.
    const SpriteId body = atlas.Add("body", Image(10, 20), 4.0f);
    const SpriteId arm = atlas.Add("arm", Image(4, 10), 4.0f);
    // The pictures are put in place before the group is made, because it is dressed from them. The
    // body turns about its centre, the arm about the middle of its top edge.
    world.generator.maleSurvivorBodySprites.assign(20, {body, {0.5f, 0.5f}});
    world.generator.maleSurvivorLeftArmSprites.assign(20, {arm, {0.5f, 1.0f}});
    // Without a base picture only the body and the left arm are left to draw, which gives the
    // count of 2 below.
    world.generator.characterBaseSprite = {};
    CharacterObject& group = world.Survivors({0, 0}, {1});
    group.figure.position = {100.0f, 0.0f};
    // A pose as an attack might tween it (the idle hold's own arm angle cleared).
    group.characterBodyAnimator.enabled = false;
    group.characterBody.transform.rotationDegrees = 90.0f;
    group.characterleftArm.transform.rotationDegrees = 0.0f;

    std::vector<Sprite> drawn;
    AddGroupFigureSprites(group, atlas, drawn);
    // Asserted, not just expected, because the lines below index both entries: the body first,
    // then the arm.
    ASSERT_EQ(drawn.size(), 2u);
    // Rig scale 0.5, the survivor root 63 rig units over the feet (31.5 world units).
    // Body joint (0, 12): (100, 31.5 + 6). Its picture: one pixel per rig unit.
    EXPECT_NEAR(drawn[0].transform.position.x, 100.0f, 1e-3f);
    EXPECT_NEAR(drawn[0].transform.position.y, 37.5f, 1e-3f);
    // At 4 pixels per unit the 10 pixels are 2.5 units wide, so the scale has to be 2 to reach 5.
    EXPECT_NEAR(drawn[0].transform.scale.x * 10 / 4.0f, 5.0f, 1e-3f) << "10 pixels = 10 rig units = 5 world units";
    // Left shoulder (-28.1, 1.8) x 0.5, turned 90 degrees with the body: (-0.9, -14.05).
    EXPECT_NEAR(drawn[1].transform.position.x, 99.1f, 1e-3f);
    // The unturned offset is (-14.05, 0.9). A quarter turn makes it (-0.9, -14.05), and added to
    // the body's (100, 37.5) it gives (99.1, 23.45).
    EXPECT_NEAR(drawn[1].transform.position.y, 23.45f, 1e-3f);
    // The arm's own angle is 0, so the whole 90 degrees come from its parent.
    EXPECT_NEAR(drawn[1].transform.rotationDegrees, 90.0f, 1e-3f);
    EXPECT_EQ(drawn[1].pivot, (Vec2{0.5f, 1.0f}));

    group.SurvivorChar.active = false;
    // Emptied first, so that an empty list afterwards speaks for this call alone.
    drawn.clear();
    AddGroupFigureSprites(group, atlas, drawn);
    EXPECT_TRUE(drawn.empty());
    group.SurvivorChar.active = true;
    // The root is switched on again before this, so only the group's own flag can be what keeps
    // the list empty.
    group.isObjectActive = false;
    AddGroupFigureSprites(group, atlas, drawn);
    EXPECT_TRUE(drawn.empty());
}

TEST(FigureDrawing, ShownLabelsFollowTheGroup)
{
    GroupWorld world;
    SpriteAtlas atlas;
    CharacterObject& group = world.Survivors({0, 0}, {1});
    group.figure.position = {50.0f, 10.0f};
    std::vector<WorldText> texts;
    std::vector<Sprite> icons;
    AddGroupFigureLabels(group, atlas, texts, icons);
    ASSERT_EQ(texts.size(), 1u);
    // The 2 action points of a newly made group.
    EXPECT_EQ(texts[0].text, "2");
    EXPECT_GT(texts[0].transform.position.y, 10.0f + 40.0f) << "over the head";
    // Nothing was added to the atlas in this test, yet the icon is still listed beside its text.
    EXPECT_EQ(icons.size(), 1u);
}
