// The item icon of every item list: bar, icon, count and mod marks of a slot view.

#include "platform/Random.h"
#include "platform/Tween.h"
#include "platform/UiImage.h"
#include "platform/UiNode.h"
#include "platform/UiText.h"
#include "records/Item.h"
#include "startup/GameManager.h"

#include <gtest/gtest.h>

namespace {

// A slot view as every item list builds one: 0-2 its own parts, 3 condition bar, 4 icon,
// 5 count, 6-7 its own, and with `marks` a container of seven mod marks at 8.
struct SlotView {
    // The icon code finds its parts by child index, so the order in which the constructor adds
    // them is what makes this view usable.
    UiNode root{"slot"};
    explicit SlotView(bool marks)
    {
        // Nine parts reach index 8, the mark container; six stop at the count text at index 5.
        for (int i = 0; i < (marks ? 9 : 6); ++i) root.AddChild("part" + std::to_string(i));
        root.Child(3)->Add<UiImage>().fillMethod = UiFillMethod::horizontal;
        root.Child(4)->Add<UiImage>(kNoSprite);
        root.Child(5)->Add<UiText>();
        if (marks)
            for (int m = 0; m < 7; ++m) root.Child(8)->AddChild("mark");
    }
    bool Shown(int child) const { return root.Child(child)->IsActiveSelf(); }
    float Bar() const { return root.Child(3)->Get<UiImage>()->fillAmount; }
    SpriteId Icon() const { return root.Child(4)->Get<UiImage>()->sprite; }
    bool Outline() const { return root.Child(4)->Get<UiImage>()->outlineThickness > 0; }
    std::string Count() const { return root.Child(5)->Get<UiText>()->text; }
    // Reads child 8, so it may be called just on a view built with `marks` set to true.
    std::vector<bool> Marks() const
    {
        std::vector<bool> shown;
        for (int m = 0; m < 7; ++m) shown.push_back(root.Child(8)->Child(m)->IsActiveSelf());
        return shown;
    }
};

// Fills the manager's sprite arrays with made-up ids whose hundreds name the array and whose
// remainder is the index. An icon of 1301 therefore means element 1 of throwableWeaponSprites, and
// a wrong array or a wrong index shows up in the failure message.
class ItemIcons : public ::testing::Test {
protected:
    ItemIcons()
    {
        auto numbered = [](SpriteId first, int count) {
            std::vector<SpriteId> s;
            for (int i = 0; i < count; ++i) s.push_back(first + i);
            return s;
        };
        manager.resourcesSprites = numbered(1000, 5);
        manager.questItemsSprites = numbered(1100, 5);
        manager.ammuSprites = numbered(1200, 5);
        manager.throwableWeaponSprites = numbered(1300, 3);
        manager.firearmSprites = numbered(1400, 10);
        manager.meleeSprites = numbered(1500, 15);
        manager.consumablesSprites = numbered(1600, 15);
    }
    // Declared before the manager because members are built in declaration order and the manager's
    // constructor takes both.
    TweenService tweens;
    ScriptedRandom random;
    GameManager manager{tweens, random};
};

}  // namespace

TEST_F(ItemIcons, IdsPickTheirArrayElement)
{
    struct Case { int id; SpriteId icon; };
    // The quest items do not follow id order: 16 gives index 2 and 17 gives index 1. Ids 102 and
    // 103 come from the throwables, so the ammunition array goes on at index 2 with id 104.
    // Firearms and melee weapons are plain offsets, as in 314 - 300 = 14, sprite 1514.
    const Case cases[] = {
        {11, 1001}, {15, 1100}, {16, 1102}, {17, 1101}, {18, 1103}, {19, 1104},   // the parts' order
        {100, 1200}, {101, 1201}, {102, 1300}, {103, 1301}, {104, 1202}, {105, 1203}, {106, 1204},
        {200, 1400}, {209, 1409}, {314, 1514}, {700, 1600},
        {40, kNoSprite},   // no item
        {400, kNoSprite},  // an array the scene left empty
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(manager.ItemIconOf(c.id), c.icon);
    }
}

TEST_F(ItemIcons, StacksCountAndEquippablesShowTheirCondition)
{
    // One view is reused for the whole test, so each call must also undo what the previous item
    // left switched on or off.
    SlotView view(true);
    manager.SetCorrectItemImageAccordingToItem(view.root, nullptr);   // nothing changes
    EXPECT_TRUE(view.Shown(3));

    // A quantity of zero is still written as "0" rather than hiding the count.
    Item rounds(100, 0);
    manager.SetCorrectItemImageAccordingToItem(view.root, &rounds);
    EXPECT_TRUE(view.Shown(5));
    EXPECT_EQ(view.Count(), "0");
    EXPECT_FALSE(view.Shown(3));

    // Id 106 takes its icon from the ammunition array and has a quantity of 5, yet it must not
    // show a count.
    Item jerryCan(106, 5);
    manager.SetCorrectItemImageAccordingToItem(view.root, &jerryCan);
    EXPECT_FALSE(view.Shown(5)) << "only ammunition shows a count";

    Item handgun(200);
    manager.SetCorrectItemImageAccordingToItem(view.root, &handgun);
    EXPECT_TRUE(view.Shown(3));
    EXPECT_FLOAT_EQ(view.Bar(), 1.0f);
    // The bar is the condition over 200: 50 / 200 = 0.25, while a new handgun fills it completely.
    handgun.condition = 50;
    manager.SetCorrectItemImageAccordingToItem(view.root, &handgun);
    EXPECT_FLOAT_EQ(view.Bar(), 0.25f);

    Item food(700);
    manager.SetCorrectItemImageAccordingToItem(view.root, &food);
    EXPECT_FALSE(view.Shown(3)) << "a consumable has a condition but no bar";
}

TEST_F(ItemIcons, WeaponsShowModMarksAndLoseTheOutline)
{
    SlotView view(true);
    Item rifle(201);
    // The firearm entries use the marks from the left: entries 0 and 2 light marks 0 and 2.
    rifle.firearmMods = {1, 0, 1, 0};
    manager.SetCorrectItemImageAccordingToItem(view.root, &rifle);
    EXPECT_FALSE(view.Outline());
    EXPECT_TRUE(view.Shown(8));
    EXPECT_EQ(view.Marks(), (std::vector<bool>{true, false, true, false, false, false, false}));

    Item bat(303);
    // Melee entries land three marks further right, so entries 1 and 3 light marks 4 and 6. Marks
    // 0 and 2, left on by the rifle, have to go out again.
    bat.meleeMods = {0, 1, 0, 1, 0};
    manager.SetCorrectItemImageAccordingToItem(view.root, &bat);
    EXPECT_EQ(view.Marks(), (std::vector<bool>{false, false, false, false, true, false, true}));

    // An item that is no weapon must bring the outline back and hide the whole mark container
    // after the bat.
    Item wood(11);
    manager.SetCorrectItemImageAccordingToItem(view.root, &wood);
    EXPECT_TRUE(view.Outline());
    EXPECT_FALSE(view.Shown(8));
    EXPECT_EQ(view.Icon(), 1001);

    // A view without mark slots takes a weapon too.
    SlotView small(false);
    // This view has no child 8, so the weapon path must cope with the missing container and still
    // set icon and outline.
    manager.SetCorrectItemImageAccordingToItem(small.root, &rifle);
    EXPECT_FALSE(small.Outline());
    EXPECT_EQ(small.Icon(), 1401);
}

TEST_F(ItemIcons, AnUnknownIdKeepsTheIconButHidesTheOverlays)
{
    SlotView view(false);
    Item handgun(200);
    // The handgun goes first so that there is an icon to keep and a visible bar to hide.
    manager.SetCorrectItemImageAccordingToItem(view.root, &handgun);
    Item nothing(40);
    manager.SetCorrectItemImageAccordingToItem(view.root, &nothing);
    EXPECT_EQ(view.Icon(), 1400);
    EXPECT_FALSE(view.Shown(3));
    EXPECT_FALSE(view.Shown(5));
}
