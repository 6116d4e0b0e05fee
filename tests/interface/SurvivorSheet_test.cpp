// The survivor sheet, the found-survivor panel, the cheat panel and the display's
// tooltips, read through their plain state. Texts come from the real English tables.

#include "HudFixture.h"

#include "interface/HudTooltips.h"
#include "interface/SurvivorName.h"
#include "platform/UiText.h"
#include "records/CharacterStats.h"

namespace {

// Not a gtest fixture: tests create it as a local object, so one test can build a fresh world for
// each of its cases.
struct SheetFixture : HudFixture {
    SheetFixture()
    {
        manager.BuildSheetPanels(ui.AddCanvas("sheets").Root());
        // Drops the sounds recorded while the panels were built, so a test sees only its own.
        sounds.clear();
    }
    // A selected group of one member (id 3), its card chosen and the sheet open.
    CharacterStats& Member()
    {
        if (!group) {
            group = &Show(Survivors({0, 0}, {3}));
            manager.OnPressCharacter(0);
        }
        return group->listOfCharacters.front();
    }
    // Refreshes first, so values a test has just written to the member show up. The result refers
    // to the manager's own state: a test that wants to keep a snapshot has to copy it.
    const GameManager::SurvivorSheetState& Sheet()
    {
        manager.RefreshCharacterStats();
        return manager.GetSurvivorSheetState();
    }
    std::string L(const char* key) const { return texts.GetLocalizedValue(key); }
    CharacterObject* group = nullptr;
};

constexpr Color kDarkRed{128.0f / 255.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kOrange{1.0f, 0.75f, 0.0f, 1.0f};

}  // namespace

TEST(SurvivorSheet, BarsColourByTheirRules)
{
    // Health is white while above a fifth of the maximum (integer division); radiation is
    // orange below 50, white to 89 and dark red from 90.
    struct Case { int healthOverFifth, radiation; Color healthColor, radiationColor; };
    // The rows sit on both sides of each limit: a fifth of the maximum and one above it for
    // health, 49/50 and 89/90 for radiation.
    const Case cases[] = {
        {0, 49, kDarkRed, kOrange},
        {1, 50, Color::White(), Color::White()},
        {1, 89, Color::White(), Color::White()},
        {1, 90, Color::White(), kDarkRed},
    };
    for (const Case& c : cases) {
        SheetFixture w;
        CharacterStats& m = w.Member();
        const int max = m.GetMaxHealth();
        // With an offset of 0 health equals the fifth exactly, which is not above it, so the bar
        // must be dark red; one point more turns it white.
        m.currentHealth = max / 5 + c.healthOverFifth;
        m.currentRadiation = c.radiation;
        const auto& s = w.Sheet();
        SCOPED_TRACE(s.bars[0].text);
        EXPECT_EQ(s.bars[0].text, std::to_string(m.currentHealth) + " / " + std::to_string(max));
        EXPECT_FLOAT_EQ(s.bars[0].fill, float(m.currentHealth) / max);
        EXPECT_EQ(s.bars[0].color, c.healthColor);
        EXPECT_EQ(s.bars[1].color, c.radiationColor);
        EXPECT_EQ(s.bars[1].text, std::to_string(c.radiation) + " / 100");
    }
}

// The level and the experience share one text, split by a line feed. The second number is the
// experience target, which at level 3 with an XPFactor of 200 comes to 230, not to the factor
// itself.
TEST(SurvivorSheet, LevelTextDamageAndTheOpenedSheet)
{
    SheetFixture w;
    CharacterStats& m = w.Member();
    m.currentLevel = 3;
    m.XPFactor = 200;
    m.xp = 150;
    const auto& s = w.Sheet();
    EXPECT_TRUE(w.manager.CharacterStatsPanel.shown);
    EXPECT_EQ(s.levelText, w.L("level") + " 3\n150 / 230");
    EXPECT_EQ(s.damage, std::to_string(m.GetMinDamage()) + "-" + std::to_string(m.GetMaxDamage()));
    // The test survivors are named "S" plus their id, so the name shows which member the sheet is
    // reading.
    EXPECT_EQ(s.name, "S3");
    EXPECT_FALSE(s.pointsShown);
    EXPECT_FALSE(s.treeShown);
}

TEST(SurvivorSheet, TheChosenMemberAndItsSheetFollowTheDeathsInItsGroup)
{
    // Found by a whole-game run: a fight killed a member before the one on the open sheet,
    // and the sheet went on at a place in the list that held no one.
    SheetFixture w;
    CharacterObject& group = w.Show(w.Survivors({0, 0}, {3, 4, 5}));
    w.manager.OnPressCharacter(2);   // member 5, the last
    ASSERT_TRUE(w.manager.CharacterStatsPanel.shown);
    // A member with no health left stays in the list until CheckAfterAction removes it. Member 5
    // then moves from index 2 to index 1, and the chosen index has to move with it.
    group.listOfCharacters[0].currentHealth = 0;
    group.CheckAfterAction();
    ASSERT_EQ(group.listOfCharacters.size(), 2u);
    EXPECT_EQ(w.manager.currentSelectedCharacterIndex, 1);
    // The index alone could point at the wrong survivor, so the id confirms that the same one is
    // still chosen.
    EXPECT_EQ(w.manager.SelectedMember()->characterID, 5);
    EXPECT_TRUE(w.manager.IsPanelOpen(w.manager.CharacterStatsPanel));
    EXPECT_EQ(w.manager.GetSurvivorSheetState().name, "S5");

    // The chosen member's own death closes its sheet and leaves no one chosen.
    group.listOfCharacters[1].currentHealth = 0;
    // Index 1 is now member 5, the one on the sheet. With no one left to show, the chosen index
    // becomes -1.
    group.CheckAfterAction();
    EXPECT_EQ(w.manager.currentSelectedCharacterIndex, -1);
    EXPECT_FALSE(w.manager.IsPanelOpen(w.manager.CharacterStatsPanel));
    // IsPanelOpen turns false as soon as closing starts, while shown stays set until the closing
    // animation ends, so some steps have to pass first.
    w.Step(30);
    EXPECT_FALSE(w.manager.CharacterStatsPanel.shown);
}

// A plus button shows while there are points to spend and the stat is below 10. Strength starts at
// 9 so that one press reaches the cap, and focus starts on it.
TEST(SurvivorSheet, PlusButtonsFollowPointsCapsAndDogs)
{
    SheetFixture w;
    CharacterStats& m = w.Member();
    m.unspendedLevelPoint = 2;
    m.BaseStrength = 9;
    m.BaseFocus = 10;
    m.BaseSpeed = m.BaseEndurance = m.BaseIntelligence = 5;
    auto s = w.Sheet();
    EXPECT_TRUE(s.pointsShown);
    EXPECT_EQ(s.points, 2);
    EXPECT_TRUE(s.stats[0].plusShown);
    EXPECT_FALSE(s.stats[2].plusShown) << "focus at 10";
    w.manager.IncreaseStatButton(0);
    // Read without calling Sheet() again: the press itself must have refreshed the sheet.
    s = w.manager.GetSurvivorSheetState();
    EXPECT_EQ(m.BaseStrength, 10);
    EXPECT_EQ(m.unspendedLevelPoint, 1);
    EXPECT_FALSE(s.stats[0].plusShown);
    // One point is still left, so it is the cap of 10 that stops this press, and the point must
    // not be lost.
    w.manager.IncreaseStatButton(0);
    EXPECT_EQ(m.BaseStrength, 10) << "a hidden button raises nothing";
    EXPECT_EQ(m.unspendedLevelPoint, 1);

    // Focus is already hidden by its cap, so intelligence, still at 5, is the stat that shows the
    // dog rule at work. Stat 1 keeps its button.
    m.isDog = true;
    s = w.Sheet();
    EXPECT_TRUE(s.stats[1].plusShown);
    EXPECT_FALSE(s.stats[2].plusShown);
    EXPECT_FALSE(s.stats[4].plusShown) << "no focus or intelligence for a dog";
}

// Tree slot i stands for perk 50 + i, so slots 3, 4 and 5 are perks 53, 54 and 55. Owning 53 hides
// its slot and leaves 54 open to choose, while 55 stays dimmed until 54 is owned.
TEST(SurvivorSheet, TheTreeHidesOwnedPerksDimsLockedOnesAndAcceptsAChoice)
{
    SheetFixture w;
    CharacterStats& m = w.Member();
    m.unspendedLevelPoint = 1;
    m.perks = {2, 53};
    auto s = w.Sheet();
    ASSERT_TRUE(s.treeShown);
    EXPECT_FALSE(s.tree[3].shown) << "53 owned";
    EXPECT_TRUE(s.tree[4].shown && s.tree[4].interactable);
    EXPECT_TRUE(s.tree[5].shown);
    EXPECT_FALSE(s.tree[5].interactable) << "55 needs 54";
    EXPECT_EQ(s.tree[5].icon, (Color{0.2f, 0.2f, 0.2f, 1.0f}));
    EXPECT_FALSE(s.acceptShown);

    // Selecting only marks the perk and brings up the accept button; the perk is added and the
    // point spent on accepting.
    w.manager.SelectPerk(54);
    EXPECT_TRUE(w.manager.GetSurvivorSheetState().acceptShown);
    EXPECT_TRUE(w.manager.GetSurvivorSheetState().tree[4].marked);
    w.manager.PressAcceptPerk();
    EXPECT_EQ(m.perks.back(), 54);
    EXPECT_EQ(m.unspendedLevelPoint, 0);
    s = w.manager.GetSurvivorSheetState();
    // That was the last point, so the tree and the accept button both go away.
    EXPECT_FALSE(s.treeShown);
    EXPECT_FALSE(s.acceptShown);

    // A locked perk chosen anyway is refused by the rules.
    m.unspendedLevelPoint = 1;
    // Refreshes the sheet so that it takes in the new point before the choice.
    w.Sheet();
    // SelectPerk is called directly, past the dimmed slot, so the refusal has to come on
    // accepting. The unspent point is the proof.
    w.manager.SelectPerk(52);
    w.manager.PressAcceptPerk();
    EXPECT_EQ(m.unspendedLevelPoint, 1);
}

TEST(SurvivorSheet, PastSeventeenPerksTheTreeStaysAsItWas)
{
    SheetFixture w;
    CharacterStats& m = w.Member();
    m.unspendedLevelPoint = 1;
    // Eighteen perks: 0 and the seventeen from 100 to 116, one more than the limit. The points
    // still show, but the tree keeps its earlier state, which here is hidden.
    m.perks = {0, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116};
    const auto& s = w.Sheet();
    EXPECT_TRUE(s.pointsShown);
    EXPECT_FALSE(s.treeShown);
}

// Semicolons, hyphens, angle brackets, tabs and line feeds are removed wherever they stand, and
// spaces are trimmed at the ends. The slash in "</b>" stays.
TEST(SurvivorSheet, RenamingCleansTheName)
{
    const struct { const char* typed; const char* kept; } cases[] = {
        {"  Ann  ", "Ann"},
        {"Jo;hn-ny", "Johnny"},
        {"<b>Bo</b>", "bBo/b"},
        {"A\tB\nC", "ABC"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRST"},
        {"Дмитрий Алексеевич Петров", "Дмитрий Алексеевич П"},
        {" ;- ", ""},
    };
    // The length limit counts characters, not bytes. The Cyrillic name keeps 20 characters, 18
    // letters and 2 spaces, which take 38 bytes in UTF-8; cutting at 20 bytes would leave about
    // half of it.
    for (const auto& c : cases) EXPECT_EQ(CleanSurvivorName(c.typed), c.kept) << c.typed;

    SheetFixture w;
    CharacterStats& m = w.Member();
    // Set by hand so the test can see that renaming ends the editing state even when the new name
    // is turned down.
    w.manager.isNameEditing = true;
    w.manager.RenameCharacter(" ;- ");
    EXPECT_EQ(m.CharacterName, "S3") << "an empty result keeps the old name";
    EXPECT_FALSE(w.manager.isNameEditing);
    w.manager.RenameCharacter("Mara-Lee");
    EXPECT_EQ(m.CharacterName, "MaraLee");
}

TEST(SurvivorSheet, PerkTooltipKeysAndSides)
{
    SheetFixture w;
    // Order matters: the last row expects the texts left by the row for perk 100, because 70 sets
    // only the side. The key number is not one fixed offset: 62 and 67 give 12 and 17, but 61
    // gives 18.
    const struct { int perk; const char* title; const char* description; float x; } cases[] = {
        {7, "profession7", "professionDesc7", 420.0f},
        {61, "perk18", "perkDesc18", -420.0f},
        {62, "perk12", "perkDesc12", -420.0f},
        {67, "perk17", "perkDesc17", -420.0f},
        {100, "mutationPerk1", "mutationPerkDesc1", 420.0f},
        {70, "mutationPerk1", "mutationPerkDesc1", 420.0f},   // texts stay, the side is set
    };
    for (const auto& c : cases) {
        w.manager.SetPerkTooltip(c.perk);
        EXPECT_EQ(w.manager.perkTooltip.title, c.title) << c.perk;
        EXPECT_EQ(w.manager.perkTooltip.description, c.description) << c.perk;
        EXPECT_EQ(w.manager.perkTooltip.distanceX, c.x) << c.perk;
        // Also looks the title up in the real tables, so a key that is built correctly but has no
        // text still fails.
        EXPECT_EQ(w.manager.Localized(c.title).find("Localized text not found"), std::string::npos) << c.title;
    }
}

TEST(NewSurvivor, FreeIdsCountOnlyActivePlayerGroups)
{
    SheetFixture w;
    w.Survivors({0, 0}, {0, 5});
    w.Survivors({1, 0}, {21});
    CharacterObject& pooled = w.Survivors({2, 0}, {7});
    // Cleared before the ids are gathered, so id 7 must count as free although its group still
    // holds a member.
    pooled.isCharacterGroupActive = false;
    w.manager.SetPossiblePlayerIDsAfterInit();
    const std::vector<int>& free = w.manager.PossiblePlayerCharactersListOfIDs;
    // There are 40 ids, 0 to 39. Active groups hold 0, 5 and 21, which leaves 37.
    ASSERT_EQ(free.size(), 37u);
    EXPECT_TRUE(std::is_sorted(free.begin(), free.end()));
    EXPECT_EQ(std::count(free.begin(), free.end(), 7), 1) << "a pooled group's ids are free";
    EXPECT_EQ(std::count(free.begin(), free.end(), 21), 0);

    std::vector<int> all;
    for (int id = 0; id < 40; ++id) all.push_back(id);
    // This group takes all 40 ids. A pick must then report -1, even though the list above still
    // had 37 free ones.
    CharacterObject& group = w.Survivors({3, 0}, all);
    EXPECT_EQ(w.manager.GeneratePossiblePlayerCharacterID(), -1);
    w.manager.SetNewFoundSurvivorPanel(group);
    EXPECT_FALSE(w.manager.NewFoundSurvivorPanel.shown) << "no free id, no offer";
}

TEST(NewSurvivor, AnOfferDrawsItsNeedsAndColoursItsLines)
{
    SheetFixture w;
    CharacterObject& group = w.Show(w.Survivors({0, 0}, {0}));
    // The id pick (index 4 of the 39 free ids: id 5), the survivor's own draws, then
    // health, radiation and hunger, ends included.
    w.random.QueueInts({4});
    w.manager.SetNewFoundSurvivorPanel(group);
    const auto& p = w.manager.newSurvivorPanel;
    EXPECT_EQ(p.characterID, 5);
    EXPECT_TRUE(w.manager.NewFoundSurvivorPanel.shown);
    const auto& draws = w.random.draws;
    // Guards the subtractions below. The three draws are found from the end because the survivor's
    // own draws come before them.
    ASSERT_GE(draws.size(), 3u);
    const auto& hunger = draws[draws.size() - 1];
    const auto& radiation = draws[draws.size() - 2];
    const auto& health = draws[draws.size() - 3];
    EXPECT_EQ(health.lo, 3);
    EXPECT_EQ(health.hi, static_cast<float>(w.manager.auxNewFoundSurvivor->GetMaxHealth()));
    EXPECT_EQ(radiation.lo, 0);
    EXPECT_EQ(radiation.hi, 50);
    EXPECT_EQ(hunger.lo, 5);
    EXPECT_EQ(hunger.hi, 250);
    const CharacterStats& s = *w.manager.auxNewFoundSurvivor;
    EXPECT_EQ(p.lines[0], std::to_string(s.currentHealth) + " / " + std::to_string(s.maxHealth));
    EXPECT_EQ(p.lineColors[1], (Color{0.766f, 0.766f, 0.766f, 1.0f})) << "radiation never above 49";
    // Compares two truth values, so the check holds for whatever health was drawn: the line is red
    // exactly when health is below 4. The hunger line works the same way with 12.
    EXPECT_EQ(p.lineColors[0] == (Color{1.0f, 0.0f, 0.0f, 1.0f}), s.currentHealth < 4);
    EXPECT_EQ(p.lineColors[2] == (Color{1.0f, 0.0f, 0.0f, 1.0f}), s.currentHunger < 12);
}

TEST(NewSurvivor, AcceptJoinsTheRememberedGroupUnlessItLeftPlay)
{
    SheetFixture w;
    CharacterObject& finder = w.Survivors({0, 0}, {0});
    // The other group is the one on display, while the offer is made to the finder. The new
    // survivor must join the finder, not the group being shown.
    CharacterObject& other = w.Show(w.Survivors({1, 0}, {1}));
    w.manager.SetNewFoundSurvivorPanel(finder);
    w.manager.AcceptNewSurvivor();
    EXPECT_EQ(finder.listOfCharacters.size(), 2u);
    EXPECT_EQ(other.listOfCharacters.size(), 1u);
    EXPECT_FALSE(w.manager.IsPanelOpen(w.manager.NewFoundSurvivorPanel)) << "no offer is open while it shrinks";
    // Lets the closing animation finish, since the panel stays shown while it shrinks.
    w.Seconds(0.3);
    EXPECT_FALSE(w.manager.NewFoundSurvivorPanel.shown);
    EXPECT_EQ(w.manager.ActiveNotifications().size(), 1u);
    EXPECT_NE(w.manager.ConsoleText().find(w.L("newSurvivorFound")), std::string::npos);

    w.manager.SetNewFoundSurvivorPanel(finder);
    // The offer remembers the group's generation as well as the group. A changed number means the
    // same object now serves another group, so accepting must add no one.
    finder.lifeGeneration += 1;   // the group died and its object was handed out again
    w.manager.AcceptNewSurvivor();
    EXPECT_EQ(finder.listOfCharacters.size(), 2u) << "the offer is dropped";

    w.manager.SetNewFoundSurvivorPanel(other);
    w.manager.RejectNewSurvivor();
    EXPECT_EQ(other.listOfCharacters.size(), 1u);
    // Rejecting also lets go of the survivor that was prepared for the offer.
    EXPECT_EQ(w.manager.auxNewFoundSurvivor, nullptr);
}

TEST(Cheats, EachCheatActsOnItsTarget)
{
    SheetFixture w;
    CharacterStats& m = w.Member();
    // Refers to the group itself, so the inventory and member counts below stay current as cheats
    // change them.
    CharacterObject& g = *w.group;
    m.currentHealth = 10;
    w.manager.PressCheatButton(0);
    EXPECT_GT(m.xp + m.currentLevel * 1000, 0);
    w.manager.PressCheatButton(1);
    EXPECT_EQ(m.currentHealth, 5);
    w.manager.PressCheatButton(3);
    EXPECT_EQ(m.currentRadiation, 30);
    w.manager.PressCheatButton(4);
    EXPECT_EQ(m.currentRadiation, 0);

    // Random ids include both ends: the exclusive bound asked is one past the last id.
    const struct { int cheat, first, last, drawn; } items[] = {
        {6, 300, 314, 314}, {7, 200, 209, 200}, {14, 102, 103, 103}, {15, 104, 106, 106},
        {17, 20, 34, 34}, {18, 50, 54, 50}, {19, 60, 66, 66}};
    for (const auto& c : items) {
        SCOPED_TRACE(c.cheat);
        // The queued number becomes the next draw, so the id of the new item is known in advance.
        w.random.QueueInts({c.drawn});
        const std::size_t before = g.inventory.size();
        w.manager.PressCheatButton(c.cheat);
        ASSERT_EQ(g.inventory.size(), before + 1);
        EXPECT_EQ(g.inventory.back().itemID, c.drawn);
        EXPECT_EQ(g.inventory.back().quantity, 1);
        const auto& draw = w.random.draws.back();
        EXPECT_EQ(draw.lo, static_cast<float>(c.first));
        // The upper bound is exclusive: for cheat 6, ids 300 to 314 need a bound of 315.
        EXPECT_EQ(draw.hi, static_cast<float>(c.last + 1));
    }
    w.manager.PressCheatButton(8);
    w.manager.PressCheatButton(8);
    EXPECT_EQ(g.inventory.back().quantity, 100);
    EXPECT_EQ(g.inventory[g.inventory.size() - 2].quantity, 100) << "two separate stacks";

    Location& camp = w.Site({0, 0}, LocationKind::playerEncampment);
    // The camp stands on the group's own hex, but the cheat works on auxCurrentLocation, which is
    // not set yet, so the wood must stay at 0.
    w.manager.PressCheatButton(9);
    EXPECT_EQ(camp.currentWoodStored, 0) << "no camp bound yet";
    w.manager.auxCurrentLocation = &camp;
    w.manager.PressCheatButton(9);
    w.manager.PressCheatButton(12);
    EXPECT_EQ(camp.currentWoodStored, 100);
    EXPECT_EQ(camp.currentSpecialMaterialsStored, 100);

    w.manager.PressCheatButton(16);
    EXPECT_TRUE(w.generator.hasInstantBuilding);
    // Cheat 21 is a switch: the first press turns the view on and the second turns it off.
    w.manager.PressCheatButton(21);
    EXPECT_TRUE(w.generator.allowToSeeAllMutants);
    w.manager.PressCheatButton(21);
    EXPECT_FALSE(w.generator.allowToSeeAllMutants);
    w.manager.PressCheatButton(22);
    EXPECT_EQ(g.listOfCharacters.size(), 2u);
    w.manager.PressCheatButton(99);   // nothing, only the refreshes
}

TEST(Cheats, WithoutAGroupOrMemberNothingChanges)
{
    SheetFixture w;
    // Member() has not been called yet, so no group is selected. Both cheats need one and must
    // simply do nothing.
    w.manager.PressCheatButton(7);
    w.manager.PressCheatButton(22);
    CharacterStats& m = w.Member();
    // The group has a single member, so index 5 points past the end of its list; the cheat has to
    // check the index before using it.
    w.manager.currentSelectedCharacterIndex = 5;
    m.currentHealth = 10;
    w.manager.PressCheatButton(1);
    EXPECT_EQ(m.currentHealth, 10);
    EXPECT_FALSE(w.manager.CharacterStatsPanel.shown) << "the sheet's refresh finds no member";
    w.manager.CloseCheatsPanel();
    EXPECT_FALSE(w.manager.CheatPanel.shown);
}

TEST(HudTooltips, RowsFillTheSharedPanelsAndLeavingHidesThem)
{
    SheetFixture w;
    UiNode* large = w.manager.TooltipLarge;
    ASSERT_NE(large, nullptr);
    UiNode element("element");
    auto& tip = element.Add<TooltipLarge>();
    // This element is not part of the HUD, so the panel and the manager it works with are wired by
    // hand.
    tip.tooltip = large;
    tip.manager = &w.manager;
    auto text = [](UiNode* n) { return n->Get<UiText>()->text; };

    // In the large panel child 0 holds the title and child 2 the description.
    tip.SetTooltip(13);
    EXPECT_TRUE(large->Child(0)->IsActiveSelf());
    EXPECT_EQ(text(large->Child(0)), w.L("actionPoints"));
    tip.SetTooltip(18);
    EXPECT_FALSE(large->Child(0)->IsActiveSelf()) << "row 18 has no title";
    EXPECT_EQ(text(large->Child(2)), w.L("smallSTRDesc"));
    // Row 18 switched the title off, so a row that has one must switch it on again.
    tip.SetTooltip(13);
    EXPECT_TRUE(large->Child(0)->IsActiveSelf());
    tip.SetTooltip(45);
    EXPECT_EQ(text(large->Child(0)), w.L("actionPoints")) << "an unknown row keeps the texts";
    for (const LargeTooltipRow& row : kLargeTooltipRows) {
        // Some rows have no title, and an empty key has nothing to look up.
        if (!row.title.empty()) {
            EXPECT_EQ(w.L(std::string(row.title).c_str()).find("not found"), std::string::npos) << row.title;
        }
        // L takes a C string, so the key is copied into a temporary std::string, which lives until
        // the end of the full expression and so outlasts the lookup.
        EXPECT_EQ(w.L(std::string(row.description).c_str()).find("not found"), std::string::npos) << row.description;
    }

    UiNode small("smallElement");
    auto& smallTip = small.Add<TooltipSmall>();
    smallTip.tooltip = w.manager.TooltipSmall;
    smallTip.manager = &w.manager;
    smallTip.SetTooltip(6);
    EXPECT_EQ(text(w.manager.TooltipSmall->Child(0)), w.L("levelupchar"));
    // The small panel follows the same rule as the large one: 7 is not a known row, so the text of
    // row 6 stays.
    smallTip.SetTooltip(7);
    EXPECT_EQ(text(w.manager.TooltipSmall->Child(0)), w.L("levelupchar"));
}

TEST(HudTooltips, ElementsBuiltLaterAndNewCardsGetTheirRows)
{
    SheetFixture w;
    // The inventory button gets its tooltip from this call, not when the fixture is set up.
    w.manager.GiveLaterTooltips();
    ASSERT_NE(w.manager.Button_Inventory->Get<TooltipLarge>(), nullptr);
    EXPECT_EQ(w.manager.Button_Inventory->Get<TooltipLarge>()->tooltipNumber, 2);
    w.Show(w.Survivors({0, 0}, {1, 2}));
    // Cards appear with the group, so their tooltips are attached in this update. The test looks
    // at the second card, which shows that not only the first one is served.
    w.manager.UpdateSheetPanels();
    UiNode* card = w.manager.CharacterCardAt(1);
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->Child(CharacterCard::kSwapButton)->Get<TooltipLarge>(), nullptr);
    EXPECT_EQ(card->Child(CharacterCard::kSwapButton)->Get<TooltipLarge>()->tooltipNumber, 28);
    ASSERT_NE(card->Child(CharacterCard::kLevelUpMarker)->Get<TooltipSmall>(), nullptr);
    EXPECT_EQ(card->Child(CharacterCard::kLevelUpMarker)->Get<TooltipSmall>()->tooltipNumber, 6);
}

TEST(HudTooltips, HoveringAButtonShowsItsRowAndDisablingItHidesThePanel)
{
    SheetFixture w;
    w.Show(w.Survivors({0, 0}, {1}));
    UiNode* button = w.manager.Button_Explore;
    ASSERT_NE(button->Get<TooltipLarge>(), nullptr);
    button->SetActive(true);
    ASSERT_TRUE(button->IsActiveInHierarchy());
    UiPointerEvent enter;
    enter.kind = UiEventKind::enter;
    // The event goes straight to the component, so no layout or pointer position is needed.
    button->Get<TooltipLarge>()->OnPointerEvent(enter);
    EXPECT_TRUE(w.manager.TooltipLarge->IsActiveSelf());
    EXPECT_EQ(w.manager.TooltipLarge->Child(0)->Get<UiText>()->text, w.L("explore"));
    // A button that is switched off under the pointer gets no leave event here, so deactivating it
    // must hide the shared panel by itself.
    button->SetActive(false);
    EXPECT_FALSE(w.manager.TooltipLarge->IsActiveSelf());
}
