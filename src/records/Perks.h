#pragma once
// Perk catalogue: which ids exist, their families, the localization keys of their names and
// descriptions, and the prerequisites of the level-up perks. A perk has no data beyond its
// id; each effect is a test for the id inside the rule it changes.

#include <string>

// Ids 0-17 professions (one at creation), 50-67 level-up perks (bought with a level point),
// 100-117 mutations (from radiation). No other id is ever held.
enum class PerkFamily { none, profession, levelUp, mutation };

constexpr int kFirstProfession = 0;
constexpr int kLastProfession = 17;
constexpr int kFirstLevelUpPerk = 50;
constexpr int kLastLevelUpPerk = 67;
constexpr int kFirstMutationPerk = 100;
constexpr int kLastMutationPerk = 117;
constexpr int kPerksPerFamily = 18;

// The family of `perkId`; none for ids outside the three ranges.
PerkFamily GetPerkFamily(int perkId);
// The name key: "profession"+id, "perk"+n, "mutationPerk"+(id-99); "" for no family.
std::string PerkNameKey(int perkId);
// The description key: "professionDesc"+id, "perkDesc"+n, "mutationPerkDesc"+(id-99); "".
std::string PerkDescKey(int perkId);
// The number n in a level-up perk's keys: id-49 for 50-60, 18 for 61, id-50 for 62-67;
// -1 for any other id.
int LevelUpPerkKeyNumber(int perkId);
// The perk a level-up perk needs before it can be chosen, or -1 when it is always open
// (or is not a level-up perk).
int LevelUpPerkPrerequisite(int perkId);
