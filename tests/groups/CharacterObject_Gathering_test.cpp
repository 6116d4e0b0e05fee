// Gathering: a turn of chopping, of a loot search (the odds, a find, a survivor's
// chance), of each rocket-part search, and what stops them.

#include "MovesFixture.h"

namespace {

// Perk ids as the tests push them into a member's perks; a member without the id gathers at the
// plain rate.
constexpr int kLumberjack = 6;
constexpr int kXRaysEyes = 117;

// The world is a type of its own, apart from the googletest base, so that a table-driven test can
// build a fresh one for each row inside its loop. Inventory, console text, queued draws and
// recorded sounds then cannot leak from one row into the next.
struct GatheringWorld : MovesFixture {
    // Fills the inventory to `items` junk items.
    void FillTo(CharacterObject& group, std::size_t items)
    {
        while (group.inventory.size() < items) group.inventory.emplace_back(800);
    }
    int WoodIn(const CharacterObject& group) const
    {
        // count_if returns the iterator's signed difference type; the cast lets the tests compare
        // the count with plain int expectations.
        return static_cast<int>(std::count_if(group.inventory.begin(), group.inventory.end(),
                                              [](const Item& i) { return i.itemID == CharacterObject::kWoodItemId; }));
    }
};

struct GatheringTest : GatheringWorld, ::testing::Test {};

}  // namespace

// The yield is summed over the members and then cut to the free room. Two members, one of them a
// lumberjack, make 3 + 1 = 4. With 4 of the 6 places taken only 2 fit, and with 6 taken none do. A
// dog adds nothing, which leaves the lumberjack's 3.
TEST_F(GatheringTest, ChoppingGivesAWoodPerMemberAndThreeToALumberjackWhileThereIsRoom)
{
    const struct {
        const char* name;
        bool secondIsDog;
        std::size_t itemsBefore;   // two members carry 6
        int wood;
    } cases[] = {
        {"room for many", false, 0, 4},
        {"room for two", false, 4, 2},
        {"no room", false, 6, 0},
        {"the dog chops nothing", true, 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GatheringWorld world;
        world.Forest({0, 0});
        CharacterObject& group = world.Walker({0, 0}, 2);
        // The lumberjack is the first member and the possible dog the second, so the dog row takes
        // away the plain 1 and keeps the 3.
        group.listOfCharacters[0].perks.push_back(kLumberjack);
        group.listOfCharacters[1].isDog = c.secondIsDog;
        world.FillTo(group, c.itemsBefore);
        // Puts the group into the chopping state without going through SetCollectingWood, whose
        // point cost has its own test. The next call then runs one turn's yield.
        group.SetCollectWoodFromLoad();
        group.CollectWoodAccordingToNumberOfCharacters();
        EXPECT_EQ(world.WoodIn(group), c.wood);
        EXPECT_TRUE(world.ConsoleHas(std::to_string(c.wood) + " woodCollected")) << world.manager.ConsoleText();
        // The cell counts upwards by the wood that was really taken. With room for two it rises by
        // 2 and not by the 4 the members could have chopped, so a full inventory does not use up
        // the forest.
        EXPECT_EQ(world.Cell({0, 0}).usefullValue, WalkableCell::kStartingForestWood + c.wood);
        // Holds in the "no room" row too: a turn that brings 0 wood still reports it on the
        // console and does not end the chopping.
        EXPECT_TRUE(group.isChoppingWood);
    }
}

TEST_F(GatheringTest, ChoppingEndsWhenTheForestIsUsedUp)
{
    Forest({0, 0});
    // A nearly used-up cell: two turns of 2 wood take it to 59 and then to 61. The two checks
    // bracket the limit between a living and a spent forest.
    Cell({0, 0}).usefullValue = 57;
    CharacterObject& group = Walker({0, 0}, 2);
    group.SetCollectWoodFromLoad();
    group.CollectWoodAccordingToNumberOfCharacters();   // 2 wood: 59, still a forest
    EXPECT_TRUE(group.isChoppingWood);
    group.CollectWoodAccordingToNumberOfCharacters();   // 61
    // The turn that uses up the forest also ends the work: the flag goes off, the icon is hidden
    // and the cell stops being a forest, all within the same call.
    EXPECT_FALSE(group.isChoppingWood);
    EXPECT_FALSE(group.characterActionCollectVisible.visible);
    EXPECT_FALSE(Cell({0, 0}).IsForest());
}

TEST_F(GatheringTest, StartingToChopCostsAPointAndShowsTheChopIcon)
{
    // The two sprites are told apart by index: the first is shown for chopping, the second for
    // searching.
    generator.CharacterActionSprites = {41, 42};
    // The last argument gives the group 2 action points, so the cost of 1 can be seen as 2 to 1.
    CharacterObject& group = Walker({0, 0}, 1, 2);
    group.SetCollectingWood();
    EXPECT_EQ(group.actionPoints, 1);
    EXPECT_TRUE(group.characterActionCollectVisible.visible);
    EXPECT_EQ(group.characterActionCollectVisible.sprite, 41);
    // Starts a search while the chopping flag is still on. Both states may hold at once, and the
    // single icon shows the one started last.
    group.SetSearchingForLoot();
    EXPECT_EQ(group.actionPoints, 1) << "a search is free";
    EXPECT_EQ(group.characterActionCollectVisible.sprite, 42);
    // Clears only the search. The shared icon is hidden although the chopping goes on, so the
    // icon's visibility cannot be used to tell whether a group is still working.
    group.StopSearchForLoot();
    EXPECT_FALSE(group.isSearchingLoot);
    EXPECT_TRUE(group.isChoppingWood) << "stopping the searches leaves the chopping";
    EXPECT_FALSE(group.characterActionCollectVisible.visible);
}

// A find needs both a roll not above the odds and a free place. The rolls 11 and 12 stand on
// either side of the inclusive limit, and the third row pairs the lowest roll with a full
// inventory to show that luck does not replace room.
TEST_F(GatheringTest, ASearchFindsWhenTheRollIsWithinTheOddsAndThereIsRoom)
{
    // One member of default stats: odds 10 + 1 = 11.
    const struct {
        const char* name;
        int roll;
        std::size_t itemsBefore;   // one member carries 3
        bool finds;
    } cases[] = {
        {"roll at the odds", 11, 0, true},
        {"roll one above", 12, 0, false},
        {"roll 0 but no room", 0, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GatheringWorld world;
        Location& site = world.AddSite({0, 0}, LocationKind::airport);
        CharacterObject& group = world.Walker({0, 0});
        world.FillTo(group, c.itemsBefore);
        // Queued values are used up in the order the search draws, so a new draw in the search
        // shifts the meaning of these. In the missed row no pick is made: the 5 goes to the
        // survivor draw instead and, not being 0, offers nobody.
        world.random.QueueInts({c.roll, 5, 1});   // the roll, the airport's pick (entry 5: 512), no survivor
        // Given a site, the call carries out a whole search at once, so its result can be checked
        // on the next line.
        group.SetSearchingForLoot(site);
        EXPECT_EQ(group.inventory.size(), c.itemsBefore + (c.finds ? 1 : 0));
        if (c.finds) {
            EXPECT_EQ(group.inventory.back().itemID, 512);
            // Experience comes with a find only; the two rows without one leave it at 0.
            EXPECT_EQ(group.listOfCharacters[0].xp, 1);
            EXPECT_TRUE(world.Heard(InterfaceSound::itemFoundSound));
            EXPECT_EQ(world.manager.ActiveNotifications().size(), 1u);
        } else {
            EXPECT_EQ(group.listOfCharacters[0].xp, 0);
        }
    }
}

TEST_F(GatheringTest, XRayEyesRaiseTheOddsEnoughToFindEveryTime)
{
    Location& city = AddSite({0, 0}, LocationKind::city);
    CharacterObject& group = Walker({0, 0}, 6);
    // Six members share 90 points of bonus, 15 for each pair of eyes. The odds come to 106, so the
    // queued roll of 99 is still within them.
    for (CharacterStats& m : group.listOfCharacters) m.perks.push_back(kXRaysEyes);   // 10 + 6 + 90
    random.QueueInts({99, 20, 1, 2, 3});   // the roll; rounds, no block, two picks
    group.SetSearchingForLoot(city);
    // ASSERT and not EXPECT, because the lines below index the inventory and must not run when it
    // is shorter.
    ASSERT_EQ(group.inventory.size(), 2u);
    EXPECT_EQ(group.inventory[0].itemID, 106);
    EXPECT_EQ(group.inventory[1].itemID, 600);
    // Experience is given per find and to each member: two items still bring 1 point, not 2.
    for (const CharacterStats& m : group.listOfCharacters) EXPECT_EQ(m.xp, 1);
}

TEST_F(GatheringTest, AnEmptySearchSometimesOffersASurvivor)
{
    // Lives outside the loop because it is only a target the managers point to. An offer moves it,
    // so each row sets it back to the origin first.
    Transform cameraTarget;
    const struct {
        const char* name;
        int members;
        bool panelOpen;
        int draw;          // from 0 to 2 x survivors + 32, both ends in
        // Two flags because a refusal can come at two stages: a group at the member limit is
        // turned away before the draw, an open panel only after it.
        bool offered;
        bool drawn;
    } cases[] = {
        {"the one-in draw", 1, false, 0, true, true},
        {"any other draw", 1, false, 1, false, true},
        {"the panel already open", 1, true, 0, false, true},
        {"a group at the member limit", 20, false, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GatheringWorld world;
        world.manager.cameraTarget = &cameraTarget;
        cameraTarget.position = {};
        world.manager.NewFoundSurvivorPanel.shown = c.panelOpen;
        Location& site = world.AddSite({0, 0}, LocationKind::airport);
        CharacterObject& group = world.Walker({0, 0}, c.members);
        // The roll of 99 is far above the odds of these small or plain groups, so the search comes
        // up empty and the survivor draw is what follows.
        world.random.QueueInts({99, c.draw});
        // Taken after the setup, so draws made while building the world or the group do not count.
        const std::size_t before = world.random.draws.size();
        group.SetSearchingForLoot(site);
        // The camera jumping to 60 above the group's figure is the visible sign of an offer, so
        // the comparison must be true in the offered row and false in the others.
        EXPECT_EQ(cameraTarget.position == (group.figure.position + Vec2{0.0f, 60.0f}), c.offered);
        // An offer goes on to draw the newcomer (id, stats, needs); a refusal draws no more.
        if (c.offered) {
            EXPECT_GT(world.random.draws.size() - before, 2u);
            EXPECT_TRUE(world.manager.NewFoundSurvivorPanel.shown);
        } else {
            // A refused search makes one draw for the roll, and a second for the survivor unless
            // the member limit stopped it first.
            EXPECT_EQ(world.random.draws.size() - before, c.drawn ? 2u : 1u);
        }
        if (c.drawn) {
            // One survivor on the map: draws 0 to 34, so the exclusive bound asked is 35.
            EXPECT_EQ(world.random.draws[before + 1].hi, 35.0f);
        }
    }
}

namespace {

// Describes one rocket part through pointers to members, so a single test body can run all five
// searches. The start and turn pointers have the same type: swapping them in a row would compile
// and only fail when the test runs.
struct PartCase {
    const char* name;
    void (CharacterObject::*start)();
    void (CharacterObject::*turn)();
    // The searching flag belongs to a group, while the countdown and the found flag belong to the
    // manager and are shared by all groups.
    bool CharacterObject::*searching;
    int GameManager::*countdown;
    bool GameManager::*found;
    int itemId;
};

const PartCase kParts[] = {
    {"computer stabilizer", &CharacterObject::SetSearchingComputerStabilizer,
     &CharacterObject::IncrementSearchingComputerStabilizer, &CharacterObject::isSearchingComputerStabilizer,
     &GameManager::turnsUntilFindComputerStabilizer, &GameManager::hasComputerStabilizer, 15},
    {"ignition codes", &CharacterObject::SetSearchingIgnitionCodes, &CharacterObject::IncrementSearchingIgnitionCodes,
     &CharacterObject::isSearchingIgnitionCodes, &GameManager::turnsUntilFindIgnitionCodes,
     &GameManager::hasIgnitionCodes, 16},
    {"propellant", &CharacterObject::SetSearchingPropellant, &CharacterObject::IncrementSearchingPropellant,
     &CharacterObject::isSearchingPropellant, &GameManager::turnsUntilFindPropellant, &GameManager::hasPropellant, 17},
    {"guidance board", &CharacterObject::SetSearchingGuidanceBoard, &CharacterObject::IncrementSearchingGuidanceBoard,
     &CharacterObject::isSearchingGuidanceBoard, &GameManager::turnsUntilFindRocketGuidanceBoard,
     &GameManager::hasRocketGuidanceBoard, 18},
    {"life support", &CharacterObject::SetSearchingLifeSupport, &CharacterObject::IncrementSearchingLifeSupport,
     &CharacterObject::isSearchingLifeSupport, &GameManager::turnsUntilFindRocketLifeSupport,
     &GameManager::hasRocketLifeSupport, 19},
};

}  // namespace

// With a countdown of 3, starting costs nothing and two turns bring it to 1 with empty hands. The
// third turn gives the item, sets the manager's found flag, ends the search and hides the icon.
TEST_F(GatheringTest, APartIsFoundWhenTheSharedCountdownRunsOut)
{
    for (const PartCase& part : kParts) {
        SCOPED_TRACE(part.name);
        GatheringWorld world;
        CharacterObject& group = world.Walker({0, 0});
        world.manager.*part.countdown = 3;
        (group.*part.start)();
        EXPECT_TRUE(group.*part.searching);
        (group.*part.turn)();
        (group.*part.turn)();
        EXPECT_TRUE(group.inventory.empty());
        EXPECT_EQ(world.manager.*part.countdown, 1);
        (group.*part.turn)();
        ASSERT_EQ(group.inventory.size(), 1u);
        EXPECT_EQ(group.inventory[0].itemID, part.itemId);
        EXPECT_TRUE(world.manager.*part.found);
        EXPECT_FALSE(group.*part.searching);
        EXPECT_FALSE(group.characterActionCollectVisible.visible);
        EXPECT_TRUE(world.Heard(InterfaceSound::itemFoundSound));
    }
}

// Progress is kept in the manager, not in the group. Ten turns take 12 down to 2, the walk clears
// only the group's flag, and another group elsewhere needs just the 2 turns that are left.
TEST_F(GatheringTest, AnInterruptedPartSearchGoesOnWhereItStopped)
{
    CharacterObject& first = Walker({0, 0}, 1, 3);
    CharacterObject& second = Walker({2, 0});
    manager.turnsUntilFindPropellant = 12;
    first.SetSearchingPropellant();
    for (int turn = 0; turn < 10; ++turn) first.IncrementSearchingPropellant();
    first.MoveTo({1, 0});   // walking stops the search
    EXPECT_FALSE(first.isSearchingPropellant);
    EXPECT_EQ(manager.turnsUntilFindPropellant, 2);

    // Starting must not reset the countdown: the first turn leaves 1 and finds nothing, the second
    // finds the part.
    second.SetSearchingPropellant();
    second.IncrementSearchingPropellant();
    EXPECT_TRUE(second.inventory.empty());
    second.IncrementSearchingPropellant();
    ASSERT_EQ(second.inventory.size(), 1u);
    EXPECT_EQ(second.inventory[0].itemID, 17);
}

TEST_F(GatheringTest, APartAlreadyFoundStopsAnotherSearchEmptyHanded)
{
    CharacterObject& group = Walker({0, 0});
    manager.hasIgnitionCodes = true;
    // One more counted turn would give the part, so an empty inventory shows that the found flag
    // is looked at first. The countdown staying at 1 shows that such a turn is not counted.
    manager.turnsUntilFindIgnitionCodes = 1;
    group.SetSearchingIgnitionCodes();
    group.IncrementSearchingIgnitionCodes();
    EXPECT_TRUE(group.inventory.empty());
    EXPECT_FALSE(group.isSearchingIgnitionCodes);
    EXPECT_EQ(manager.turnsUntilFindIgnitionCodes, 1);
}

// Two picks of the same entry must give two separate items. Taking rounds from one stack, 20 down
// to 3, may not change the other.
TEST_F(GatheringTest, EveryItemOfAFindIsItsOwn)
{
    Location& city = AddSite({0, 0}, LocationKind::city);
    CharacterObject& group = Walker({0, 0}, 6);
    for (CharacterStats& m : group.listOfCharacters) m.perks.push_back(kXRaysEyes);
    random.QueueInts({0, 20, 1, 1, 1});   // both picks draw the same ammunition entry
    group.SetSearchingForLoot(city);
    ASSERT_EQ(group.inventory.size(), 2u);
    EXPECT_EQ(group.inventory[0].quantity, 20);
    EXPECT_EQ(group.inventory[1].quantity, 20);
    group.inventory[0].quantity = 3;
    EXPECT_EQ(group.inventory[1].quantity, 20);
}
