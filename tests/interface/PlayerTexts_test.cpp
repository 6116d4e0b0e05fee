// What the player reads about sites and walks, from the real English tables (no text may
// come out as "Localized text not found"), and the one way panels open and close.

#include "HudFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Combines the HUD fixture, which holds the game state and the text tables, with the gtest base
// that TEST_F needs.
struct PlayerTexts : HudFixture, ::testing::Test {
    // Counts how often the text occurs in the whole console log. Tests compare a count from before
    // an action with one from after, so earlier lines don't matter.
    int CountOf(const std::string& text) const
    {
        const std::string log = manager.ConsoleText();
        int count = 0;
        for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
        return count;
    }
};

}  // namespace

TEST_F(PlayerTexts, EverySiteKindIsNamedInTheLanguageAndANewCampIsASurvivorCamp)
{
    struct Case { LocationKind kind; const char* name; };
    const Case cases[] = {
        {LocationKind::city, "City"},           {LocationKind::gasStation, "Gas station"},
        {LocationKind::town, "Town"},           {LocationKind::researchStation, "Research station"},
        {LocationKind::militaryBase, "Military base"}, {LocationKind::nuclearPlant, "Nuclear power plant"},
        {LocationKind::prison, "Prison"},       {LocationKind::airport, "Airport"},
        {LocationKind::industrialComplex, "Industrial complex"}, {LocationKind::playerEncampment, "Survivor camp"},
        {LocationKind::farm, "Farm"},           {LocationKind::launchSite, "Launch site"},
    };
    // Gives each site a hex of its own in row 1, from column -3 to column 8 for the twelve kinds.
    int column = -3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Location& site = Site({column++, 1}, c.kind);
        site.SetTypeOfLocation();
        // A camp shows its own name, which a new camp takes from the tables.
        const std::string& shown = c.kind == LocationKind::playerEncampment ? site.campName : site.locationName;
        EXPECT_EQ(shown, c.name);
    }
    EXPECT_EQ(manager.Localized("loseText").find("not found"), std::string::npos);
    EXPECT_EQ(manager.Localized("hudHelpLine").find("not found"), std::string::npos);
}

TEST_F(PlayerTexts, AWalkPostsEachLowHealthLineOnceAndCountsPointsDownOnEveryHop)
{
    CharacterObject& group = Survivors({0, 0}, {1, 2});
    // The walk covers two hops at one point each, so the display must go from 3 to 2 at the first
    // hop and to 1 at the second.
    group.listOfCharacters[0].currentHealth = 2;   // badly hurt: one console line per display refresh
    group.actionPoints = 3;
    group.canAction = true;
    group.ShowCharacter();
    Show(group);
    // Counted after the group is already on display, so the low-health line from showing it isn't
    // charged to the walk.
    const int before = CountOf("is badly hurt!");

    ASSERT_EQ(group.MoveTo({2, 0}), 1);
    EXPECT_EQ(Hud().actionPointsText, "2") << "the first hop shows its cost at once";
    // canAction turns true again when the walk is over. The limit of 400 steps makes a walk that
    // never ends fail at the next check instead of hanging the test.
    for (int i = 0; i < 400 && !group.canAction; ++i) Step();
    ASSERT_TRUE(group.canAction);
    EXPECT_EQ(group.myPoint, (HexPoint{2, 0}));
    EXPECT_EQ(Hud().actionPointsText, "1");
    EXPECT_EQ(CountOf("is badly hurt!") - before, 1) << manager.ConsoleText();
    EXPECT_EQ(manager.ConsoleText().find("not found"), std::string::npos);
}

TEST_F(PlayerTexts, TheGroupDisplayOnASiteShowsTheSitesNameAndNoMissingText)
{
    Location& site = Site({1, 0}, LocationKind::researchStation);
    site.SetTypeOfLocation();
    CharacterObject& group = Survivors({1, 0}, {1, 2});
    // Gives the first member a job tied to the site, so that its card has a job text to check
    // along with the name and health.
    group.listOfCharacters[0].currentJob = CharacterStats::Job::exploring;
    Show(group);
    const GroupHudState s = Hud();
    EXPECT_EQ(s.cityName, "Research station");
    std::vector<std::string> shown = {s.cityName, s.cityExplored, s.exploreLabel, s.followCameraLabel, s.autoTurnLabel,
                                      s.actionPointsText, s.attackPowerText, s.memberCountText};
    for (const auto& card : s.cards) shown.insert(shown.end(), {card.name, card.jobText, card.healthText});
    for (const std::string& text : shown) {
        SCOPED_TRACE(text);
        EXPECT_EQ(text.find("not found"), std::string::npos);
    }
}

struct OnePanelPath : HudFixture, ::testing::Test {};

// A panel may be a real widget or only a data record in the manager. Both go through the same two
// calls here and must agree in visibility and scale at each stage.
TEST_F(OnePanelPath, DataOnlyPanelsAndWidgetsOpenAndCloseThroughTheSameAnimation)
{
    UiNode& widget = ui.AddCanvas("panels").Root().AddChild("widget panel");
    widget.SetActive(false);
    GameManager::InterfaceObject& data = manager.BuildPanel;
    // Captures by reference, so each call reads the current state of both panels: the widget
    // first, then the data panel.
    auto shown = [&] { return std::pair{widget.IsActiveSelf(), data.shown}; };

    manager.OpenPanelWithAnimationScale(widget);
    manager.OpenPanelWithAnimationScale(data);
    EXPECT_EQ(shown(), (std::pair{true, true}));
    EXPECT_EQ(widget.transform.scale, (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(data.transform.scale, (Vec2{0.0f, 0.0f}));
    // Long enough for the opening animation to reach full size.
    Seconds(0.25);
    EXPECT_EQ(widget.transform.scale, (Vec2{1.0f, 1.0f}));
    EXPECT_EQ(data.transform.scale, (Vec2{1.0f, 1.0f}));

    manager.ClosePanelWithAnimationScale(widget);
    manager.ClosePanelWithAnimationScale(data);
    // Stops partway through closing. A panel stays visible until it has finished shrinking, so
    // both still count as shown.
    Seconds(0.1);
    EXPECT_EQ(shown(), (std::pair{true, true})) << "still shrinking";
    // Reopened while closing: it stays open.
    manager.OpenPanelWithAnimationScale(data);
    // The widget finishes closing in this time. The data panel must not be hidden by the close it
    // had already begun, and must grow back to full scale.
    Seconds(0.3);
    EXPECT_EQ(shown(), (std::pair{false, true}));
    EXPECT_EQ(data.transform.scale, (Vec2{1.0f, 1.0f}));
}
