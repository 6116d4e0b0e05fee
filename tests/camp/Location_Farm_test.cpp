// A farm's growth with and without a camp's water tower, its ripe product, the harvest
// for the group that arrived, and the searched share of the sites.

#include "world/WorldFixture.h"

#include "interface/InterfaceSound.h"

namespace {

// A farm at (2,0) and, when watered, a camp with a working water tower two steps away.
struct FarmWorld : WorldFixture {
    Location* farm = nullptr;
    // Stays null in a world without water, so tests that use it need watered to be true.
    Location* camp = nullptr;
    std::vector<InterfaceSound> sounds;

    explicit FarmWorld(bool watered)
    {
        // One picture for each growth stage, 40 for stage 0 up to 44 for stage 4.
        generator.farmSprites = {40, 41, 42, 43, 44};
        // Entry n is 700 + n, so a product of kind 5 can be recognised as 705 both in the drawing
        // and in the inventory.
        manager.consumablesSprites = {700, 701, 702, 703, 704, 705, 706};
        // The callback holds a pointer to this object, so the world must not be copied or moved
        // while the manager can still play sounds.
        manager.playInterfaceSound = [this](InterfaceSound s) { sounds.push_back(s); };
        if (watered) {
            camp = &AddSite({0, 0}, LocationKind::playerEncampment);
            camp->SetHasThisBuilding(static_cast<int>(BuildingKind::watertower), true);
        }
        farm = &AddSite({2, 0}, LocationKind::none);
        farm->SetPlayerFarm();
    }
    // Advances this one farm alone; no other part of a game turn runs.
    void Turns(int n)
    {
        for (int i = 0; i < n; ++i) farm->IncrementFarm();
    }
};

int FarmerPerk() { return 5; }

}  // namespace

TEST(Farm, WithoutWaterItDoesNotGrowAndShowsTheMarker)
{
    FarmWorld w(false);
    w.Turns(5);
    EXPECT_EQ(w.farm->GetActionPercentage(), 0.0f);
    EXPECT_TRUE(w.farm->farmNoWater.visible);
    EXPECT_EQ(w.farm->farm.sprite, 40);

    // A tower three steps away is too far.
    FarmWorld far(false);
    // From x = -1 to x = 2 is three steps, one more than in the watered world, and the tower is
    // then no use to the farm.
    Location& distant = far.AddSite({-1, 0}, LocationKind::playerEncampment);
    distant.SetHasThisBuilding(static_cast<int>(BuildingKind::watertower), true);
    far.Turns(1);
    EXPECT_EQ(far.farm->GetActionPercentage(), 0.0f);
}

TEST(Farm, GrowsByTwoToOneHundredFiftyAndShowsAProductThere)
{
    FarmWorld w(true);
    w.Turns(1);
    EXPECT_EQ(w.farm->GetActionPercentage(), 2.0f);
    EXPECT_FALSE(w.farm->farmNoWater.visible);
    // Stages: 0 below 25, then one every 25 up to 4 from 100.
    const std::pair<int, SpriteId> stages[] = {{12, 40}, {13, 41}, {37, 42}, {49, 43}, {50, 44}};
    int turns = 1;
    for (auto [untilTurn, sprite] : stages) {
        // Runs just the turns still missing, as one has been played already: 12 - 1 = 11 for the
        // first entry.
        w.Turns(untilTurn - turns);
        turns = untilTurn;
        SCOPED_TRACE(turns);
        EXPECT_EQ(w.farm->farm.sprite, sprite);
    }
    EXPECT_FALSE(w.farm->farmProduct.visible) << "the first cycle shows no product before 150";
    // Queued before the product ripens, because the kind is drawn in the turn that reaches 150.
    w.random.QueueInts({5});
    w.Turns(74 - turns);
    EXPECT_EQ(w.farm->GetActionPercentage(), 148.0f);
    EXPECT_FALSE(w.farm->farmProduct.visible);
    w.Turns(1);
    EXPECT_EQ(w.farm->GetActionPercentage(), 150.0f);
    EXPECT_TRUE(w.farm->farmProduct.visible);
    EXPECT_EQ(w.farm->farmProduct.sprite, 705);
    // On a farm this field holds the kind of the product, not an amount of wood.
    EXPECT_EQ(w.farm->currentWoodStored, 5);
    EXPECT_EQ(w.random.draws.back().lo, 3.0f);
    EXPECT_EQ(w.random.draws.back().hi, 7.0f);
    w.Turns(3);
    // Growth stops at 150, and the draw is not repeated while the product waits for the harvest.
    EXPECT_EQ(w.farm->GetActionPercentage(), 150.0f);
    EXPECT_EQ(w.farm->currentWoodStored, 5) << "no new kind while the product shows";
    EXPECT_TRUE(w.generator.HasFarmLocationReady({2, 0}));
}

TEST(Farm, AnUnripeHarvestGivesBroccoliAndTheNextCycleKeepsTheKind)
{
    FarmWorld w(true);
    CharacterObject& group = w.AddPlayer({2, 0});
    // Above 100 but short of 150, and with no product shown yet: in the first cycle that is
    // unripe, so the harvest gives the fixed item 703.
    w.farm->SetLocationActionPercentage(120.0f);
    w.farm->CatchFarmProduct(group);
    ASSERT_EQ(group.inventory.size(), 1u);
    EXPECT_EQ(group.inventory.front().itemID, 703);
    EXPECT_EQ(w.farm->GetActionPercentage(), 0.0f);
    EXPECT_EQ(w.sounds, (std::vector<InterfaceSound>{InterfaceSound::itemFoundSound}));

    // A kind-5 harvest, then the next cycle shows kind 5 from 100 and gives 705 again.
    w.farm->currentWoodStored = 5;
    w.farm->SetLocationActionPercentage(98.0f);
    w.Turns(1);
    EXPECT_TRUE(w.farm->farmProduct.visible);
    EXPECT_EQ(w.farm->farmProduct.sprite, 705);
    w.farm->CatchFarmProduct(group);
    EXPECT_EQ(group.inventory.back().itemID, 705);
    EXPECT_FALSE(w.farm->farmProduct.visible);
    EXPECT_EQ(w.farm->farm.sprite, 40);
}

TEST(Farm, TheHarvestGoesToTheGroupThatArrivedNotTheSelectedOne)
{
    FarmWorld w(true);
    CharacterObject& selected = w.AddPlayer({0, 1});
    CharacterObject& arrived = w.AddPlayer({2, 0});
    // The selected group stands elsewhere on the map. The harvest must use the group passed in, so
    // nothing may reach this one.
    w.generator.selectedCharacterGroup = &selected;
    w.farm->SetLocationActionPercentage(100.0f);
    w.farm->CatchFarmProduct(arrived);
    EXPECT_EQ(arrived.inventory.size(), 1u);
    EXPECT_TRUE(selected.inventory.empty());
}

TEST(Farm, AFarmerWithRoomGetsASecondItemOneTimeInTen)
{
    struct Case {
        bool farmer;
        int itemsBefore;   // a member carries 3
        int extraRoll;     // queued for the 1-in-10 draw
        int expectedItems;
        int extraMessages;
    };
    // The roll comes after the first item and needs a farmer and a free place: with 2 of 3 places
    // taken, the first item fills the last one. A roll of 0 wins the second item.
    const Case cases[] = {
        {true, 0, 0, 2, 1},    // farmer, room, the 1 in 10
        {true, 0, 4, 1, 0},    // farmer, room, no luck
        {true, 2, 0, 1, 0},    // the first item fills the inventory: no roll
        {false, 0, 0, 1, 0},   // nobody farms: no roll
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.farmer) + " " + std::to_string(c.itemsBefore));
        FarmWorld w(true);
        CharacterObject& group = w.AddPlayer({2, 0});
        if (c.farmer) group.listOfCharacters.front().perks.push_back(FarmerPerk());
        for (int i = 0; i < c.itemsBefore; ++i) group.inventory.emplace_back(800);
        w.farm->currentWoodStored = 6;
        w.farm->SetLocationActionPercentage(150.0f);
        w.random.QueueInts({c.extraRoll});
        // Drops the draws made during setup, so the first entry is the harvest's own. An upper
        // limit of 10 identifies it as the extra roll.
        w.random.draws.clear();
        const std::string consoleBefore = w.manager.ConsoleText();
        w.farm->CatchFarmProduct(group);
        EXPECT_EQ(static_cast<int>(group.inventory.size()), c.itemsBefore + c.expectedItems);
        EXPECT_EQ(group.inventory.back().itemID, 706);
        const bool rolled = !w.random.draws.empty() && w.random.draws.front().hi == 10.0f;
        EXPECT_EQ(rolled, c.farmer && c.itemsBefore + 1 < 3);
        // An ordinary harvest writes nothing to the console; a changed text means the second item
        // was announced.
        EXPECT_EQ(w.manager.ConsoleText() != consoleBefore, c.extraMessages == 1);
    }
}

// This getter changes state: it cuts the value to 100 and stores that. Calling it on a farm on its
// way to 150 would set the growth back, which is why the growth tests read through
// GetActionPercentage.
TEST(Farm, TheGrowthReadCapsAtOneHundred)
{
    Location farm;
    farm.SetLocationActionPercentage(150.0f);
    EXPECT_EQ(farm.GetLocationActionPercentage(), 100.0f);
    EXPECT_EQ(farm.GetActionPercentage(), 100.0f) << "the cap is stored back";
}

TEST(ExploredShare, GrowsByKindAndItemsQuantityUpToOneHundred)
{
    struct Case {
        LocationKind kind;
        int itemsQuantity;
        float perTurn;
    };
    // The same kind gains less per call as itemsQuantity rises: a city goes from 0.02 to 0.005 to
    // 0.003. A farm and the player's camp are not searched and stay at 0.
    const Case cases[] = {
        {LocationKind::city, 0, 0.02f},           {LocationKind::city, 1, 0.005f},
        {LocationKind::city, 2, 0.003f},          {LocationKind::gasStation, 0, 0.08f},
        {LocationKind::town, 1, 0.02f},           {LocationKind::researchStation, 2, 0.02f},
        {LocationKind::militaryBase, 0, 0.12f},   {LocationKind::nuclearPlant, 1, 0.03f},
        {LocationKind::prison, 2, 0.01f},         {LocationKind::airport, 0, 0.05f},
        {LocationKind::industrialComplex, 1, 0.03f}, {LocationKind::farm, 1, 0.0f},
        {LocationKind::playerEncampment, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " / " + std::to_string(c.itemsQuantity));
        WorldFixture w;
        w.manager.itemsQuantity = c.itemsQuantity;
        Location& site = w.AddSite({1, 0}, c.kind);
        site.IncreaseExploredArea();
        EXPECT_FLOAT_EQ(site.GetLocationExploredValue(), c.perTurn);
        site.locationAreaExplored = 99.99f;
        site.IncreaseExploredArea();
        // An upper limit and not equality, because kinds with a step of 0 stay at 99.99 and small
        // steps may not reach 100.
        EXPECT_LE(site.GetLocationExploredValue(), 100.0f);
    }
    WorldFixture w;
    Location& base = w.AddSite({1, 0}, LocationKind::militaryBase);
    // A step of 0.12 would lead to 100.09, so the exact 100 shows that the sum is capped.
    base.locationAreaExplored = 99.97f;
    base.IncreaseExploredArea();
    EXPECT_EQ(base.GetLocationExploredValue(), 100.0f);
}
