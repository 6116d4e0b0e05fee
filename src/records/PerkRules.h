#pragma once
// How survivors gain perks after creation: spending level points (a stat raise or a perk of
// the tree, with its locks) and catching a mutation from radiation. The survivor sheet and
// the turn call these; they check before they change, so a refused call leaves no trace.

#include "records/BaseStat.h"

#include <array>

class CharacterStats;
class RandomSource;

// --- Level-up ---

// True when the member has a level point and the stat's base is below 10 (focus and
// intelligence never for a dog).
bool IsStatRaiseOffered(const CharacterStats& member, BaseStat stat);
// Spends one level point on +1 to the base stat when offered; false and no change otherwise.
bool RaiseStatWithLevelPoint(CharacterStats& member, BaseStat stat);

// True when the member has a level point and holds at most 17 perk ids (every family
// counts): only then is the perk tree shown.
bool IsPerkChoiceOffered(const CharacterStats& member);

// How the tree shows one level-up perk: hidden when already held, locked (dimmed, not
// pressable) while its prerequisite is missing, open otherwise.
enum class PerkButtonState { hidden, locked, open };
// The state of the button of `perkId` (50-67) for this member; hidden for any other id.
PerkButtonState GetPerkButtonState(const CharacterStats& member, int perkId);
// The 18 buttons in tree order (button k shows perk 50 + k).
std::array<PerkButtonState, 18> GetPerkButtonStates(const CharacterStats& member);
// Appends `perkId` and spends one level point when the tree is offered and the perk's
// button is open; false and no change otherwise.
bool AcceptLevelUpPerk(CharacterStats& member, int perkId);

// --- Mutation ---

enum class MutationOutcome {
    notSick,    // radiation 90 or less: nothing happened, nothing drawn
    mutated,    // a new mutation perk was appended and radiation cleared
    sickness,   // the caller applies 1 point of radiation sickness
};
struct MutationGain {
    MutationOutcome outcome = MutationOutcome::notSick;
    int perkId = -1;   // the mutation gained, when mutated
};
// One turn of radiation for a member. Above 90 radiation a 1-in-20 roll is made; on a hit,
// with at most 18 perk ids and the game's mutations option on, a mutation not yet held is
// appended and radiation cleared. Every other case above 90 is sickness (also when no
// mutation is left to give). The console line and notification are the caller's.
MutationGain RollMutationGain(CharacterStats& member, bool mutationsEnabled, RandomSource& random);
