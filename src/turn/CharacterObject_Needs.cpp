// CharacterObject: what time, radiation and lightning do to a group's members
//   GiveRadiationDamage      a dose for every living member, less its protection
//   GetHitByRadiationDMG     radiation sickness with its reports
//   IncreaseHungerFromTime   one turn of hunger with its reports
//   GetLightningStruke       50 radiation and a burn that never kills
//   PassTurnForCharacter     the turn's needs of one member, in order:
//                            sickness or mutation, hunger, camp rest, perks 112 and 113
//   IncreaseXP2AllFromWork
//
// Dead members (health 0, waiting for the after-action check to remove them) are passed
// over everywhere here: no dose, no second death report, and no healing back to life.

#include "groups/CharacterObject.h"

#include "platform/Log.h"
#include "platform/Random.h"
#include "records/PerkRules.h"
#include "startup/GameManager.h"
#include "startup/GameSound.h"
#include "world/MapGenerator.h"

#include <string>

namespace {

// Radiation protection, subtracted from every dose.
constexpr int kPerkRadiationResistantProfession = 0;   // a profession
constexpr int kPerkRadiationResistant = 56;            // a level-up perk: lighter doses
constexpr int kGasMaskProtection = 1;
constexpr int kLabCoatProtection = 2;

constexpr int kHighRadiationAbove = 90;     // warned about above this
constexpr int kStarvingWarningAtOrBelow = 11;
constexpr int kLowHealthFrom = 1;           // low-health reports for health 1-3
constexpr int kLowHealthTo = 3;
constexpr int kSicknessPerTurn = 1;

constexpr int kRestTurnsPerHealthPoint = 12;
constexpr int kRestHeal = 1;

constexpr int kPerkSuperiorRegeneration = 112;   // 1 in 20 per turn: +1 health
constexpr int kPerkRadiationCleansing = 113;     // 1 in 20 per turn: -2 radiation
constexpr int kMutationPerkOneIn = 20;
constexpr int kCleansedRadiation = 2;

constexpr int kLightningRadiation = 50;
// Lightning damage by difficulty 0-2; any other difficulty value takes the last entry.
constexpr int kLightningDamage[] = {6, 8, 10, 7};

// Kinds of death passed to the console (it shows neither).
constexpr int kDeathByRadiation = 1;
constexpr int kDeathByHunger = 2;

int RadiationProtectionOf(const CharacterStats& member)
{
    int protection = 0;
    if (member.HasPerk(kPerkRadiationResistant)) protection += 1;
    if (member.HasGasMask()) protection += kGasMaskProtection;
    if (member.HasLabCoat()) protection += kLabCoatProtection;
    if (member.HasPerk(kPerkRadiationResistantProfession)) protection += 1;
    return protection;
}

int LightningDamageFor(int difficulty)
{
    return difficulty >= 0 && difficulty <= 2 ? kLightningDamage[difficulty] : kLightningDamage[3];
}

}  // namespace

void CharacterObject::GiveRadiationDamage(int radiationToGive)
{
    const bool isSelected = generator.selectedCharacterGroup == this;
    bool anyoneTookRadiation = false;
    for (std::size_t i = 0; i < listOfCharacters.size(); ++i) {
        CharacterStats& member = listOfCharacters[i];
        if (member.currentHealth <= 0) continue;
        const int received = radiationToGive - RadiationProtectionOf(member);
        if (received > 0) {
            member.GiveRadiation(received);
            if (isSelected && manager) manager->SetRadiationDamageEffectOnCharPortrait(static_cast<int>(i));
            anyoneTookRadiation = true;
        }
        if (member.currentRadiation > kHighRadiationAbove && manager)
            manager->SetNotificationSurvivorIsHighRadLevel(*this, member);
    }
    if (anyoneTookRadiation && manager) manager->PlayGameSound(GameSound::radiationEnterSound);
}

void CharacterObject::GetHitByRadiationDMG(CharacterStats& thisCharacter, int damage)
{
    if (thisCharacter.currentHealth <= 0) return;
    const bool isEasy = manager && manager->gameDifficulty == 0;
    if (!(isEasy && thisCharacter.currentHealth <= 1)) thisCharacter.GetHit(damage);
    ReportHealthAfterNeed(thisCharacter, kDeathByRadiation);
}

void CharacterObject::IncreaseHungerFromTime(int indexOfChar)
{
    if (indexOfChar < 0 || indexOfChar >= static_cast<int>(listOfCharacters.size())) {
        LogWarning("CharacterObject: hunger for member " + std::to_string(indexOfChar) + " of a group of " +
                   std::to_string(listOfCharacters.size()) + "; ignored");
        return;
    }
    CharacterStats& member = listOfCharacters[static_cast<std::size_t>(indexOfChar)];
    const bool wasAlive = member.currentHealth > 0;
    member.IncreaseHunger(manager ? manager->gameDifficulty : 1);
    if (member.currentHunger <= kStarvingWarningAtOrBelow && manager)
        manager->SetNotificationSurvivorIsStarving(*this, member);
    if (wasAlive) ReportHealthAfterNeed(member, kDeathByHunger);
}

void CharacterObject::ReportHealthAfterNeed(CharacterStats& member, int typeOfDeath)
{
    const int index = static_cast<int>(&member - listOfCharacters.data());
    if (member.currentHealth >= kLowHealthFrom && member.currentHealth <= kLowHealthTo) {
        if (manager) {
            manager->SetMessageLowHealth(index, member);
            manager->SetNotificationSurvivorIsLowHealth(*this, member);
        }
    } else if (member.currentHealth <= 0) {
        if (manager) {
            manager->SetMessageCharacterKilled(index, member, typeOfDeath);
            manager->PlaySurvivorDeadSound(member);
            manager->SetNotificationCharacterHasDied(*this, member);
        }
        SendEquipedItemsToInventory(member);
    }
}

void CharacterObject::GetLightningStruke()
{
    GiveRadiationDamage(kLightningRadiation);
    const int damage = LightningDamageFor(manager ? manager->gameDifficulty : 1);
    for (CharacterStats& member : listOfCharacters) {
        if (member.currentHealth <= 0) continue;
        // A strike leaves at least 1 health.
        const int dealt = damage >= member.currentHealth ? member.currentHealth - 1 : damage;
        member.GetHit(dealt);
    }
}

void CharacterObject::PassTurnForCharacter(int indexOfChar, bool isRestingInCamp)
{
    if (indexOfChar < 0 || indexOfChar >= static_cast<int>(listOfCharacters.size())) {
        LogWarning("CharacterObject: turn needs for member " + std::to_string(indexOfChar) + " of a group of " +
                   std::to_string(listOfCharacters.size()) + "; ignored");
        return;
    }
    CharacterStats& member = listOfCharacters[static_cast<std::size_t>(indexOfChar)];
    if (member.currentHealth <= 0) return;

    const MutationGain gain = RollMutationGain(member, manager && manager->mutations, generator.random);
    if (gain.outcome == MutationOutcome::mutated) {
        if (manager) {
            manager->SetMessageCharacterGotMutation(member);
            manager->SetNotificationCharacterGotMutation(*this, member);
        }
    } else if (gain.outcome == MutationOutcome::sickness) {
        GetHitByRadiationDMG(member, kSicknessPerTurn);
    }
    if (member.currentHealth <= 0) return;

    IncreaseHungerFromTime(indexOfChar);
    if (member.currentHealth <= 0) return;

    if (isRestingInCamp) {
        member.IncreaseRecoveringLevel();
        if (member.GetRecoveringLevel() <= 0) {
            RestoreHP(indexOfChar, kRestHeal);
            member.ResetRecoveryLevel(kRestTurnsPerHealthPoint);
        }
    }

    if (member.HasPerk(kPerkSuperiorRegeneration) && generator.random.Range(0, kMutationPerkOneIn) == 0) {
        member.RestoreHP(1);
        if (manager) {
            manager->SetMessageSuperiorRegenerationRestoreHealth(member);
            if (generator.selectedCharacterGroup == this) manager->SetHealthEffectOnThisChar(indexOfChar);
        }
    }
    if (member.HasPerk(kPerkRadiationCleansing) && generator.random.Range(0, kMutationPerkOneIn) == 0)
        member.RestoreRadiation(kCleansedRadiation);
}

void CharacterObject::IncreaseXP2AllFromWork(int xpToGive)
{
    for (CharacterStats& member : listOfCharacters) member.IncreaseXP(xpToGive);
}
