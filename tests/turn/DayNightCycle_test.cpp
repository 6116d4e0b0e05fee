// Day and night by turn, the darkness over the map, the turn text and the autosave choice.

#include "turn/DayNightCycle.h"
#include "turn/TurnFixture.h"

#include "platform/TextResources.h"
#include "records/LocalizationManager.h"

#include <gtest/gtest.h>

#include <string>

// The table pins both edges of three nights: 43 to 59, 92 to 107 and 140 to 155. The later two
// start 48 turns apart and last 16 turns. Counting 48 back from 92 gives 44, so the first night
// begins one turn early and covers 17.
TEST(DayNightCycle, NightFallsAtTurn43ThenEveryFortyEightTurnsForSixteen)
{
    struct Case {
        int turn;
        bool night;
    };
    const Case cases[] = {
        {1, false},  {42, false}, {43, true},  {47, true},  {48, true},  {59, true},   {60, false},
        {91, false}, {92, true},  {107, true}, {108, false}, {139, false}, {140, true}, {155, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn);
        EXPECT_EQ(IsNightTurn(c.turn), c.night);
    }
}

TEST(DayNightCycle, DarknessDeepensAtDuskAndLiftsAtDawn)
{
    struct Case {
        int turn;
        // Empty and 0 mean different things: empty leaves the overlay's colour as it was, 0 writes
        // a fully clear one.
        std::optional<int> alpha;
    };
    // The first dusk runs one turn ahead of the next. Alpha 82 comes at turn 46 and 96 at 47, but
    // in the second cycle 82 comes at 95 and 96 at 96. Turn 55 is m = 7 because 55 - 48 = 7.
    const Case cases[] = {
        {1, std::nullopt}, {39, std::nullopt},   // the first days leave the overlay alone
        {40, 8}, {43, 32}, {46, 82}, {47, 96},
        {48, 96}, {55, 96},                      // deep night to m = 7
        {56, 82}, {62, 8}, {63, 0},              // dawn
        {88, 0}, {89, 8}, {94, 64}, {95, 82},    // day, then dusk
        {96, 96},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn);
        EXPECT_EQ(NightOverlayAlpha(c.turn), c.alpha);
    }
}

TEST(DayNightCycle, AutosaveChoiceGivesTheLabelAndTheTurnsItSavesOn)
{
    struct Case {
        int autoSave;
        std::optional<std::string_view> label;
        int turn;
        bool saves;
    };
    // Choices 1 to 4 save on multiples of their label, so choice 2 saves on 25 and 50 but not on
    // 26. Choice 7 has no label and still saves on turn 10 and not on 25, while -1 does not save
    // on turn 10.
    const Case cases[] = {
        {0, "OFF", 100, false}, {1, "10", 10, true},   {1, "10", 15, false}, {2, "25", 25, true},
        {2, "25", 50, true},    {2, "25", 26, false},  {3, "50", 50, true},  {4, "100", 200, true},
        {4, "100", 50, false},  {7, std::nullopt, 10, true},  {7, std::nullopt, 25, false},
        {-1, std::nullopt, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("choice " + std::to_string(c.autoSave) + " turn " + std::to_string(c.turn));
        EXPECT_EQ(AutoSaveChoiceOf(c.autoSave).label, c.label);
        EXPECT_EQ(IsAutoSaveTurnFor(c.autoSave, c.turn), c.saves);
    }
}

namespace {
class TurnCounterDisplay : public ::testing::Test, public TurnFixture {
protected:
    // A half-transparent grey that differs from the night colours expected below, so finding it
    // afterwards proves that the refresh did not write the overlay.
    static constexpr Color kSentinel{0.5f, 0.5f, 0.5f, 0.5f};
    TurnCounterDisplay()
    {
        manager.dayNightCycle = true;
        generator.NightSpriteGame.transform.color = kSentinel;
    }
    // Gives the generator and the manager the same turn number, so that no check sees the two
    // disagree.
    void ShowTurn(int n)
    {
        generator.turnCounter = n;
        manager.RefreshTurnCounter(n);
    }
};
}  // namespace

TEST_F(TurnCounterDisplay, NightIconAndDarknessFollowTheTurn)
{
    ShowTurn(30);
    EXPECT_FALSE(manager.NightInfoIcon.shown);
    EXPECT_EQ(generator.NightSpriteGame.transform.color, kSentinel) << "before turn 40 the overlay is not written";

    ShowTurn(47);
    EXPECT_TRUE(manager.NightInfoIcon.shown);
    EXPECT_EQ(generator.NightSpriteGame.transform.color, Color::Rgb8(0, 0, 32, 96));

    ShowTurn(95);
    EXPECT_TRUE(manager.NightInfoIcon.shown);
    EXPECT_EQ(generator.NightSpriteGame.transform.color, Color::Rgb8(0, 0, 32, 82));

    // Going back from 95 to 70 shows that the look depends on the turn number alone. Turn 70 lies
    // between dawn and dusk, where alpha 0 is written over the 82 left by the step before.
    ShowTurn(70);
    EXPECT_FALSE(manager.NightInfoIcon.shown);
    EXPECT_EQ(generator.NightSpriteGame.transform.color.a, 0.0f);
}

TEST_F(TurnCounterDisplay, WithTheCycleOffThereIsNoNightAndNoDarkness)
{
    manager.dayNightCycle = false;
    // Turn 47 would be night with alpha 96 if the cycle were on, so the switch alone accounts for
    // the results here.
    ShowTurn(47);
    EXPECT_FALSE(manager.IsNightTime());
    EXPECT_FALSE(manager.NightInfoIcon.shown);
    EXPECT_EQ(generator.NightSpriteGame.transform.color, kSentinel);
}

TEST_F(TurnCounterDisplay, TurnTextAndAutosaveLabelAreWrittenEveryTurn)
{
    manager.autoSave = 3;
    ShowTurn(12);
    EXPECT_EQ(manager.ButtonNextTurnText, "turnsCurrent12");   // no text tables here: the key
    EXPECT_EQ(manager.ButtonAutoSaveText, "50");
    // Choice 9 has no label, so the text written for choice 3 has to survive this refresh.
    manager.autoSave = 9;
    ShowTurn(13);
    EXPECT_EQ(manager.ButtonAutoSaveText, "50") << "an unknown choice leaves the label";
}

TEST_F(TurnCounterDisplay, AutosaveWritesOnItsTurnsButNeverALostGame)
{
    manager.autoSave = 2;
    EXPECT_TRUE(manager.AutoSaveIfDue(25));
    EXPECT_FALSE(manager.AutoSaveIfDue(26));
    // Turn 25 was due two calls earlier with the same choice, so only the loss can turn the answer
    // to false.
    manager.isLose = true;
    EXPECT_FALSE(manager.AutoSaveIfDue(25));
    EXPECT_FALSE(manager.SavingTextDisplay.shown);
}

TEST(TurnCounterText, TheTurnNumberFollowsTheLocalizedWordInEveryLanguage)
{
    // Reads the real tables from the asset folder, unlike the display tests above, which have no
    // texts and therefore see the bare key.
    const FolderTextResources resources(AssetFolder() / "text");
    struct Case {
        const char* table;
        const char* expected;
    };
    const Case cases[] = {{"localizedUI_en", "Turn 12"}, {"localizedUI_german", "Runde 12"}, {"localizedUI_jp", "ターン 12"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // Texts and manager are made anew for each table, so a label from the language before
        // cannot satisfy the check.
        LocalizationManager texts(resources);
        texts.LoadLocalizedText(c.table);
        ScriptedRandom random;
        TweenService tweens;
        GameManager manager(tweens, random, &texts);
        manager.RefreshTurnCounter(12);
        EXPECT_EQ(manager.ButtonNextTurnText, c.expected);
    }
}
