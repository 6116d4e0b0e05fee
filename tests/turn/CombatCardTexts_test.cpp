// The texts a fight floats over the selected group's cards, read from the English tables.

#include "../interface/HudFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr HexPoint kHere{0, 0};
constexpr HexPoint kNext{1, 0};

struct CardCase {
    const char* key;
    int perk;
};

}  // namespace

TEST(CombatCardTexts, AFailureACriticalAndADodgeFloatOverTheMembersCardOnlyWhenSelected)
{
    // The key is the text expected on the card and the perk is given to the group's second member.
    // Perks 116 and 59 are tried on the member's own attack, while 114 needs the horde to attack,
    // so the branch below picks the attacker by perk.
    const CardCase cases[] = {{"noAttack", 116}, {"bingo", 59}, {"mutationPerk15", 114}};
    for (const CardCase& c : cases) {
        for (bool selected : {true, false}) {
            SCOPED_TRACE(std::string(c.key) + (selected ? " selected" : " not selected"));
            HudFixture w;
            CharacterObject& survivors = w.Survivors(kHere, {3, 4});
            CharacterObject& horde = w.Mutant(0, kNext);
            horde.listOfCharacters.at(0).currentHealth = 16;
            // Selection comes before the fight and the HUD is read after it. The unselected run
            // plays the same fight and must end with no cards at all.
            if (selected) w.Show(survivors);
            CharacterStats& second = survivors.listOfCharacters[1];
            second.perks.push_back(c.perk);
            if (c.perk == 114) {
                w.random.QueueInts({1, 0, 0});   // the second member, dodged, a hit roll of 0
                horde.SetZombieAttackSurvivor(survivors);
            } else {
                w.random.QueueInts({0});         // the perk's roll: a failure, or a critical
                survivors.SetSurvivorAttackZombie(horde, false);
            }
            const GroupHudState hud = w.Hud();
            // An assertion that stops the test, because the checks below index cards 0 and 1.
            ASSERT_EQ(hud.cards.size(), selected ? 2u : 0u);
            if (!selected) continue;
            EXPECT_FALSE(hud.cards[0].floatingTextShown);
            EXPECT_TRUE(hud.cards[1].floatingTextShown);
            EXPECT_EQ(hud.cards[1].floatingText, w.texts.GetLocalizedValue(c.key));
            // A key missing from the table would give the same fallback text on both sides of the
            // comparison above, which would then pass. This check rules that out.
            EXPECT_NE(hud.cards[1].floatingText, "Localized text not found");
        }
    }
}

TEST(CombatCardTexts, AHitMembersCardFlashesUnderItsOwnGroupSoTheAttackerCannotCutItShort)
{
    HudFixture w;
    CharacterObject& survivors = w.Survivors(kHere, {3});
    CharacterObject& horde = w.Mutant(0, kNext);
    horde.listOfCharacters.at(0).currentHealth = 16;
    w.Show(survivors);
    w.random.QueueInts({0, 0});   // the member, a hit roll of 0
    horde.SetZombieAttackSurvivor(survivors);
    EXPECT_EQ(survivors.listOfCharacters[0].currentHealth, 9);
    EXPECT_TRUE(w.routines.IsRunning(&survivors, "GetHitCharacterCard"));
    // Removing the attacker and stepping one frame shows who owns the flash: it is looked up by
    // group and routine name, and it goes on under the survivors after the horde has despawned.
    horde.DeSpawnCharacter();
    w.Step();
    EXPECT_TRUE(w.routines.IsRunning(&survivors, "GetHitCharacterCard"));
}
