/*
 * Drives the notification row through a real UiSystem, from composing a post to clicking it away.
 * ComposeNotification turns a post kind into text, and Post puts that text into a free entry or a
 * new one, which then picks its sprite, overlay and sound by type number. The fixture numbers the
 * sprites and records camera moves and sounds through the pool's hooks, so the tests can compare
 * plain values. Entries are reused rather than destroyed, which is why several tests look for
 * state left over from an earlier post.
 */
#include "interface/NotificationPool.h"
#include "platform/UiCanvas.h"
#include "platform/UiImage.h"
#include "platform/UiSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string FakeL(std::string_view key) { return "[" + std::string(key) + "]"; }

// A 1280 x 720 screen with the notification row; sprites are numbered so a test can tell
// them apart: loot 100+i, schematics 200+i, supplies 300+i, portraits 400+id, neutral 999.
class NotificationFixture : public ::testing::Test {
protected:
    NotificationFixture()
    {
        ui.SetScreenSize({1280, 720});
        NotificationSprites sprites;
        for (int i = 0; i < 6; ++i) sprites.typeOfLootSprites.push_back(100 + i);
        for (int i = 0; i < 3; ++i) sprites.schematicsSprites.push_back(200 + i);
        sprites.SupplieSprite = {300, 301};
        // Only ids 0 to 39 have a portrait; others return kNoSprite, which the entry must replace
        // with the neutral sprite.
        sprites.portrait = [](int id) { return id >= 0 && id < 40 ? 400 + id : kNoSprite; };
        sprites.neutral = 999;
        NotificationPool::Hooks hooks;
        // Both hooks capture the fixture and write to its vectors, so the pool must not outlive
        // them.
        hooks.moveCameraTarget = [this](Vec2 p) { cameraTargets.push_back(p); };
        hooks.playSound = [this](InterfaceSound s) { sounds.push_back(s); };
        // The pool needs the root of a canvas that exists only now, hence the optional filled in
        // here instead of a plain member. The sprites and hooks are moved in, so later changes go
        // through SetSprites.
        pool.emplace(ui.AddCanvas("hud").Root(), std::move(sprites), std::move(hooks));
    }

    // The ID selects the portrait (3 gives sprite 403), and the position is where a left click
    // should send the camera. The returned entry belongs to the pool.
    NotificationScript& PostDied(Vec2 where, int characterID)
    {
        return pool->Post(ComposeNotification(NotificationPost::characterHasDied, FakeL, "Ann"), where, characterID);
    }

    // Screen centre of entry `i` after a layout pass.
    Vec2 EntryCentre(int i)
    {
        // Entries get their place on screen from the layout, so without this pass the centre of a
        // fresh entry could be out of date.
        ui.LayoutAll();
        return pool->Entry(i)->Node().LocalToScreen({0, 0});
    }

    // Members are destroyed in reverse order: the pool, declared last, goes first, while the
    // canvas it draws on and the vectors its hooks write to still exist.
    UiSystem ui;
    std::vector<Vec2> cameraTargets;
    std::vector<InterfaceSound> sounds;
    std::optional<NotificationPool> pool;
};

} // namespace

// The second post finds no free entry and adds one at the end. Removing all only deactivates the
// entries, so the count stays at 2 and the search for a free one starts again at the first.
TEST_F(NotificationFixture, FullRowGrowsAtTheEndAndTheNextTurnFreesAllForReuseFromTheFront)
{
    NotificationScript& a = PostDied({1, 1}, 3);
    NotificationScript& b = pool->Post(ComposeNotification(NotificationPost::foundNewItem, FakeL), {2, 2});
    EXPECT_EQ(pool->EntryCount(), 2);
    EXPECT_EQ(pool->Entry(1), &b);

    pool->RemoveAllNotifications();
    EXPECT_EQ(pool->ActiveCount(), 0);
    EXPECT_FALSE(a.Node().IsActiveSelf());
    EXPECT_EQ(pool->ReturnNoActivatedNotifications(), &a);

    NotificationScript& c = pool->Post(ComposeNotification(NotificationPost::isFullyExplored, FakeL), {3, 3});
    EXPECT_EQ(&c, &a);   // the first child is reused and keeps its place
    EXPECT_EQ(pool->EntryCount(), 2);
}

TEST_F(NotificationFixture, EachTypeShowsItsSpriteOverlayAndSound)
{
    // Types about a survivor show the portrait of the posted id, 5, as 400 + 5 = 405. The others
    // show a loot sprite (100 + index) or a supply sprite (300 or 301) and ignore the id.
    const struct { NotificationPost post; int type; SpriteId sprite; NotificationOverlay overlay; bool sound; } cases[] = {
        {NotificationPost::characterHasDied, 0, 405, NotificationOverlay::deathIcon, false},
        {NotificationPost::foundNewItem, 1, 104, NotificationOverlay::none, false},
        {NotificationPost::newLocationFound, 2, 104, NotificationOverlay::none, true},
        {NotificationPost::carTurnedWreck, 3, 102, NotificationOverlay::none, false},
        {NotificationPost::constructionComplete, 4, 100, NotificationOverlay::none, false},
        {NotificationPost::encampmentRaided, 6, 103, NotificationOverlay::none, false},
        {NotificationPost::characterGotMutation, 7, 405, NotificationOverlay::mutationIcon, false},
        {NotificationPost::isFullyExplored, 8, 105, NotificationOverlay::mutationIcon, true},
        {NotificationPost::foundNewSurvivor, 9, 405, NotificationOverlay::none, false},
        {NotificationPost::survivorIsStarving, 10, 405, NotificationOverlay::starvingIcon, false},
        {NotificationPost::survivorIsLowHealth, 11, 405, NotificationOverlay::healthLowIcon, false},
        {NotificationPost::survivorIsHighRadLevel, 12, 405, NotificationOverlay::radiationIcon, false},
        {NotificationPost::itemThatWasCraft, 14, 100, NotificationOverlay::none, true},
        {NotificationPost::civilianSuppliesFound, 15, 300, NotificationOverlay::none, true},
        {NotificationPost::militarySuppliesFound, 16, 301, NotificationOverlay::none, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        pool->RemoveAllNotifications();
        sounds.clear();
        // Every post reuses the one entry, so a stale overlay would show here.
        NotificationScript& e = pool->Post(ComposeNotification(c.post, FakeL, "Ann"), {0, 0}, 5);
        EXPECT_EQ(pool->EntryCount(), 1);
        EXPECT_EQ(e.notificationNUmber, c.type);
        EXPECT_EQ(e.imageIcon->sprite, c.sprite);
        EXPECT_EQ(e.ShownOverlay(), c.overlay);
        // Looks for this one sound instead of comparing the whole list, because a post may also
        // bring a sound of its own, as the mutation post does through soundFirst.
        const bool typeSound = std::count(sounds.begin(), sounds.end(), InterfaceSound::notificationSound) > 0;
        // The new-survivor post plays the sound itself, before it takes the entry.
        EXPECT_EQ(typeSound, c.sound || c.post == NotificationPost::foundNewSurvivor);
    }
}

TEST_F(NotificationFixture, TooltipTextsAndTheirMarkup)
{
    EXPECT_EQ(PostDied({}, 1).textOfTooltip, "<color=#ff0002>Ann [hasDied]</color>");
    EXPECT_EQ(pool->Post(ComposeNotification(NotificationPost::constructionComplete, FakeL), {}).textOfTooltip,
              "[hasbeenfinished]");
    // The item name is passed in already localized. A second lookup would show as "[[axe]]".
    EXPECT_EQ(ComposeNotification(NotificationPost::itemThatWasCraft, FakeL, "[axe]").textOfTooltip,
              "<color=#ffdb00>[axe] [hasBeenCrafted]</color>");
    EXPECT_EQ(ComposeNotification(NotificationPost::survivorIsStarving, FakeL, "Bo").textOfTooltip,
              "<color=#FF0000>Bo [charStarving]</color>");
    const NotificationText mutation = ComposeNotification(NotificationPost::characterGotMutation, FakeL, "Bo");
    EXPECT_EQ(mutation.textOfTooltip, "<color=#006B1A>Bo [gotMutation]</color>");
    EXPECT_EQ(mutation.soundFirst, InterfaceSound::gotMutationSound);
}

TEST_F(NotificationFixture, OutOfRangeIndicesShowTheNeutralSprite)
{
    // The portrait function returns kNoSprite for 77, so this covers a failed lookup; the cases
    // below cover an index past the end of a list.
    NotificationScript& e = PostDied({}, 77);   // no portrait for id 77
    EXPECT_EQ(e.imageIcon->sprite, 999);
    e.indexOfFaceToShow = 25;                   // schematic id 25: index 5 of 3
    e.SetTypeOfNotification(13);
    EXPECT_EQ(e.imageIcon->sprite, 999);
    // Schematic ids start at 20, so 21 is index 1 and shows sprite 200 + 1 = 201.
    e.indexOfFaceToShow = 21;
    e.SetTypeOfNotification(13);
    EXPECT_EQ(e.imageIcon->sprite, 201);
    e.SetTypeOfNotification(40);                // no such type: neutral, no overlay
    EXPECT_EQ(e.imageIcon->sprite, 999);
    EXPECT_EQ(e.ShownOverlay(), NotificationOverlay::none);
    NotificationSprites few = pool->Sprites();
    few.typeOfLootSprites.resize(2);            // the scene wired too few loot sprites
    pool->SetSprites(few);
    // Type 8 uses loot sprite 5, as the 105 in the table above shows, which a list of two no
    // longer holds.
    e.SetTypeOfNotification(8);
    EXPECT_EQ(e.imageIcon->sprite, 999);
}

TEST_F(NotificationFixture, LeftClickMovesTheCameraThenRemovesRightClickOnlyRemoves)
{
    PostDied({120, -40}, 2);
    PostDied({-300, 80}, 4);
    // Both centres are taken while both entries are showing. The first is used only after the
    // second entry is gone, so the later click also relies on entry 0 keeping its place.
    const Vec2 first = EntryCentre(0);
    const Vec2 second = EntryCentre(1);

    ui.PointerMoved(second);   // hovering shows the shared tooltip with the entry's text
    EXPECT_TRUE(pool->IsTooltipShown());
    EXPECT_EQ(pool->TooltipText(), "<color=#ff0002>Ann [hasDied]</color>");
    // A right click frees the entry without touching the camera. The tooltip must go too, since
    // the entry under the pointer has vanished.
    ui.ButtonDown(PointerButton::right);
    ui.ButtonUp(PointerButton::right);
    EXPECT_TRUE(cameraTargets.empty());
    EXPECT_FALSE(pool->Entry(1)->isActivated);
    EXPECT_FALSE(pool->IsTooltipShown());

    ui.PointerMoved(first);
    ui.ButtonDown(PointerButton::middle);   // other buttons do nothing
    ui.ButtonUp(PointerButton::middle);
    EXPECT_TRUE(pool->Entry(0)->isActivated);
    ui.ButtonDown(PointerButton::left);
    ui.ButtonUp(PointerButton::left);
    // Exactly one move, to the first entry's position: the right and middle clicks before it added
    // none.
    EXPECT_EQ(cameraTargets, std::vector<Vec2>{Vec2(120, -40)});
    EXPECT_FALSE(pool->Entry(0)->isActivated);
    EXPECT_EQ(pool->ActiveCount(), 0);
}
