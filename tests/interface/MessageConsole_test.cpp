/*
 * Checks how text reaches the message console, at two levels. AppendConsoleLine and
 * SplitConsolePieces run on bare strings to pin the fifty-piece cap, and a MessageConsole object
 * shows the order, piece count and scroll count that follow from its Append calls. The Compose
 * functions are then compared with the exact markup and sound they must give. They take the text
 * lookup as an argument, so the tests pass one that returns the key in brackets, and the expected
 * strings show which key was used.
 */
#include "interface/ConsoleMessages.h"
#include "interface/MessageConsole.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// "L0\nL1\n...": a log of `count` pieces named L0, L1, ...
std::string LogOf(int count)
{
    std::string log;
    for (int i = 0; i < count; ++i) {
        // The separator goes in front of each piece but the first, so the log never ends in a line
        // feed: LogOf(2) gives "L0\nL1", and LogOf(0) gives an empty string.
        if (i) log += '\n';
        log += "L" + std::to_string(i);
    }
    return log;
}

// A lookup that shows which key it was asked for.
std::string FakeL(std::string_view key) { return "[" + std::string(key) + "]"; }

} // namespace

TEST(AppendConsoleLine, KeepsAtMostFiftyPiecesDroppingTheTwoOldest)
{
    // The cap counts pieces, not calls, and pieces go two at a time while more than 50 remain. In
    // the last row 50 + 3 = 53 pieces shrink to 51, still over, then to 49, so the oldest one left
    // is L4.
    const struct {
        int before;
        const char* line;
        int after;
        const char* first;   // oldest piece left
        const char* last;
    } cases[] = {
        {1, "new", 2, "L0", "new"},
        {49, "new", 50, "L0", "new"},        // exactly at the cap: everything stays
        {50, "new", 49, "L2", "new"},        // one over: the two oldest go
        {49, "a\nb", 49, "L2", "b"},         // a line feed inside makes two pieces
        {50, "a\nb\nc", 49, "L4", "c"},      // three over: pairs go until it fits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " + \"" + c.line + "\"");
        const std::string log = AppendConsoleLine(LogOf(c.before), c.line);
        const auto pieces = SplitConsolePieces(log);
        EXPECT_EQ(static_cast<int>(pieces.size()), c.after);
        EXPECT_EQ(pieces.front(), c.first);
        EXPECT_EQ(pieces.back(), c.last);
        // A line feed at the end would count as one more, empty piece.
        EXPECT_NE(log.back(), '\n');
    }
}

// An empty log already counts as one empty piece, so the first Append puts a line feed before its
// text. Two calls therefore give three pieces, "", "first" and "second", but two scrolls, one for
// each call.
TEST(MessageConsole, EmptyStartMakesAnEmptyFirstLineAndPostsKeepCallOrder)
{
    MessageConsole console;
    console.Append("first");
    console.Append("second");
    EXPECT_EQ(console.Text(), "\nfirst\nsecond");
    EXPECT_EQ(console.PieceCount(), 3);
    EXPECT_EQ(console.ScrollsToNewest(), 2);
}

// The name "Ann" is passed with each message, though only lines about a single survivor use it;
// the others must come out without it.
TEST(ConsoleMessages, EveryLineWrapsItsKeyInItsMarkup)
{
    using M = ConsoleMessage;
    const struct { M message; const char* line; InterfaceSound sound; } cases[] = {
        {M::notEnoughActionPoints, "[notEnoughAP]", InterfaceSound::none},
        {M::inventoryIsFull, "[inventoryIsFull]", InterfaceSound::soundInventoryFull},
        {M::cantCollectWoodInventoryIsFull, "<color=#ff0002>[cantWoodInventoryFull]</color>", InterfaceSound::soundInventoryFull},
        {M::alreadyChoppingWood, "<color=#ff0002>[alreadyWoodCollecting]</color>", InterfaceSound::soundInventoryFull},
        {M::survivorsSeatchForLoot, "<color=#FFFFFF>[survivorsSearchingLoot]</color>", InterfaceSound::none},
        {M::alreadySearching, "<color=#ff0002>[alreadySearchingloot]</color>", InterfaceSound::soundInventoryFull},
        {M::noAlternativeWeapon, "<color=#ff0002>[noAlternativeWeapon]</color>", InterfaceSound::none},
        {M::lowHealth, "<color=#ad4041>Ann [charLowHP]</color>", InterfaceSound::none},
        {M::noCharsWithFirearms, "[noFirearmsForRangeAttack]", InterfaceSound::none},
        {M::outOfRange, "[outOfRange]", InterfaceSound::none},
        {M::notEnoughAmmo, "[notEnoughAmmo]", InterfaceSound::none},
        {M::characterKilled, "<color=#ff0002>Ann [hasDied]</color>", InterfaceSound::none},
        {M::cantScrapThatItem, "<color=#FF0000FF>[cantscrap]</color>", InterfaceSound::none},
        {M::yourEncampmentPillage, "<color=#ff0002>[campRaided]</color>", InterfaceSound::raidSound},
        {M::characterGotMutation, "<color=#006B1A>Ann [gotMutationAnd]</color>", InterfaceSound::none},
        {M::superiorRegenerationRestoreHealth, "<color=#006B1A>Ann [mutationPerk13]</color> +1 HP", InterfaceSound::none},
        {M::characterHasEquipmentAboutToBreak, "<color=#FF6400>Ann [itemabouttobreak]</color>", InterfaceSound::none},
        {M::equippedWeaponBroke, "<color=#FF6400>Ann [equippedWeaponBroke]</color>", InterfaceSound::none},
        {M::equippedClothBroke, "<color=#FF6400>Ann [equippedClothBroke]</color>", InterfaceSound::none},
        {M::equippedHelmetBroke, "<color=#FF6400>Ann [equippedHelmetBroke]</color>", InterfaceSound::none},
        {M::equippedAcessoryBroke, "<color=#FF6400>Ann [equippedAcessoryBroke]</color>", InterfaceSound::none},
        {M::priestHealderEveryone, "<color=#FFFFFF>[priestHeal]</color>", InterfaceSound::none},
        {M::farmProducedFood, "<color=#FFFFFF>[farmCollected]</color>", InterfaceSound::none},
        {M::farmProducedFoodExtra, "<color=#FFFFFF>[farmCollectedExtra]</color>", InterfaceSound::none},
        {M::carTurnedWreck, "[carWrecked]", InterfaceSound::none},
    };
    // Ties the table to the number of messages: if kConsoleMessageCount grows without a new row
    // here, the test stops before the loop.
    ASSERT_EQ(std::size(cases), static_cast<std::size_t>(kConsoleMessageCount));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const ConsoleLine line = ComposeConsoleMessage(c.message, FakeL, "Ann");
        EXPECT_EQ(line.text, c.line);
        EXPECT_EQ(line.sound, c.sound);
    }
}

// These lines need more than a name, so they have their own composers: a count, a building key, a
// flag that picks battery (true) or fuel (false), and a supply kind where 0 is civilian and 1 is
// military.
TEST(ConsoleMessages, NumberBuildingFuelAndSupplyLines)
{
    EXPECT_EQ(ComposeCollectNumberOfWood(FakeL, 12).text, "<color=#ffdb00>12 [woodCollected]</color>");
    const ConsoleLine built = ComposeBuildingCompleted(FakeL, "woodwall");
    EXPECT_EQ(built.text, "<color=#ffdb00>[woodwall] [hasbuilt]</color>");
    EXPECT_EQ(built.sound, InterfaceSound::buildingCompleteSound);
    // An empty building key must not be looked up, since FakeL would turn it into "[]"; only the
    // space before the verb stays.
    EXPECT_EQ(ComposeBuildingCompleted(FakeL, "").text, "<color=#ffdb00> [hasbuilt]</color>");
    EXPECT_EQ(ComposeNoFuel(FakeL, true).text, "<color=#FF0000FF>[outOf] [battery]</color>");
    EXPECT_EQ(ComposeNoFuel(FakeL, false).text, "<color=#FF0000FF>[outOf] [fuel]</color>");
    EXPECT_EQ(ComposeSuppliesFound(FakeL, 0).text, "<color=#ffdb00>[suppliesCivilianFound]</color>");
    EXPECT_EQ(ComposeSuppliesFound(FakeL, 1).text, "<color=#ffdb00>[suppliesMilitaryFound]</color>");
}

TEST(ConsoleMessages, MissingTextKeepsTheMarkupAroundTheFallback)
{
    // Ignores the key and returns the same fallback each time, as if no key had a text. The
    // composer treats it like any other text, so the name and the colour tags stay around it.
    const LocalizedLookup missing = [](std::string_view) { return std::string("Localized text not found"); };
    EXPECT_EQ(ComposeConsoleMessage(ConsoleMessage::characterKilled, missing, "Bo").text,
              "<color=#ff0002>Bo Localized text not found</color>");
}
