/*
 * Changes a survivor's stats and perks by spending level points or by a mutation roll under high
 * radiation. The level-up functions repeat the checks that decide what is offered, so a point is
 * taken only together with its raise or perk. Tree perks and mutations go into the same list,
 * whose size limits both.
 */
#include "records/PerkRules.h"

#include "platform/Random.h"
#include "records/CharacterStats.h"
#include "records/Perks.h"

namespace {
constexpr int kStatRaiseBelow = 10;          // the sheet stops offering raises at 10
constexpr int kMaxPerksForPerkChoice = 17;   // more than this: level points go to stats only
constexpr int kMaxPerksToMutate = 18;
constexpr int kMutationRadiationAbove = 90;
constexpr int kMutationOneIn = 20;

// Returns a pointer to member, so the offer check reads and the raise writes the same field
// through one mapping. Intelligence leaves the switch for the final return, which also gives a
// value outside the enum a valid field.
int CharacterStats::*BaseField(BaseStat stat)
{
    switch (stat) {
    case BaseStat::strength: return &CharacterStats::BaseStrength;
    case BaseStat::speed: return &CharacterStats::BaseSpeed;
    case BaseStat::focus: return &CharacterStats::BaseFocus;
    case BaseStat::endurance: return &CharacterStats::BaseEndurance;
    case BaseStat::intelligence: break;
    }
    return &CharacterStats::BaseIntelligence;
}
}

bool IsStatRaiseOffered(const CharacterStats& member, BaseStat stat)
{
    if (member.unspendedLevelPoint < 1) return false;
    if (member.isDog && (stat == BaseStat::focus || stat == BaseStat::intelligence)) return false;
    return member.*BaseField(stat) < kStatRaiseBelow;
}

bool RaiseStatWithLevelPoint(CharacterStats& member, BaseStat stat)
{
    if (!IsStatRaiseOffered(member, stat)) return false;
    ++(member.*BaseField(stat));
    --member.unspendedLevelPoint;
    return true;
}

bool IsPerkChoiceOffered(const CharacterStats& member)
{
    // The size is tested before the append: a member with 17 ids may still choose one and ends
    // with 18.
    return member.unspendedLevelPoint >= 1 && static_cast<int>(member.perks.size()) <= kMaxPerksForPerkChoice;
}

PerkButtonState GetPerkButtonState(const CharacterStats& member, int perkId)
{
    if (GetPerkFamily(perkId) != PerkFamily::levelUp || member.HasPerk(perkId)) return PerkButtonState::hidden;
    // Perk 52 gives 51 here, and 51 in turn needs 50, so that branch opens one perk at a time. A
    // result of -1 skips the lock.
    const int needs = LevelUpPerkPrerequisite(perkId);
    if (needs >= 0 && !member.HasPerk(needs)) return PerkButtonState::locked;
    return PerkButtonState::open;
}

std::array<PerkButtonState, 18> GetPerkButtonStates(const CharacterStats& member)
{
    std::array<PerkButtonState, 18> states{};
    for (int k = 0; k < kPerksPerFamily; ++k)
        states[static_cast<std::size_t>(k)] = GetPerkButtonState(member, kFirstLevelUpPerk + k);
    return states;
}

bool AcceptLevelUpPerk(CharacterStats& member, int perkId)
{
    if (!IsPerkChoiceOffered(member) || GetPerkButtonState(member, perkId) != PerkButtonState::open) return false;
    member.perks.push_back(perkId);
    --member.unspendedLevelPoint;
    return true;
}

// The roll is made whenever radiation is high, before the other conditions are looked at,
// so the draws of a turn do not depend on the option or the perk count.
MutationGain RollMutationGain(CharacterStats& member, bool mutationsEnabled, RandomSource& random)
{
    if (member.currentRadiation <= kMutationRadiationAbove) return {};
    const bool hit = random.Range(0, kMutationOneIn) == 0;
    // A member with 18 ids can still mutate and ends with 19; from then on a hit counts as
    // sickness.
    if (hit && static_cast<int>(member.perks.size()) <= kMaxPerksToMutate && mutationsEnabled) {
        const int mutation = member.RandomMutationPerkNotRepeatable(random);
        // A negative id means there is no mutation left to give, so the hit falls through to
        // sickness and the radiation stays.
        if (mutation >= 0) {
            member.perks.push_back(mutation);
            member.RestoreRadiation(1000);   // clears any radiation, even halved by perk 106
            return {MutationOutcome::mutated, mutation};
        }
    }
    return {MutationOutcome::sickness, -1};
}
