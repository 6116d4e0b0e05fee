#include "records/Perks.h"

#include <iterator>

namespace {
// The perk tree, button k = perk 50 + k. The key numbers are not id - 49 throughout:
// perk 61 reads the keys numbered 18, perks 62-67 those numbered 12-17.
struct LevelUpPerkRow { int perkId; int keyNumber; int prerequisite; };
constexpr LevelUpPerkRow kLevelUpPerks[] = {
//    perk  key  needs
    { 50,    1,  -1 },   // melee max damage
    { 51,    2,  50 },   // melee damage
    { 52,    3,  51 },   // melee max damage
    { 53,    4,  -1 },   // firearm max damage
    { 54,    5,  53 },   // firearm damage
    { 55,    6,  54 },   // no effect
    { 56,    7,  -1 },   // lighter radiation doses
    { 57,    8,  -1 },   // more food value
    { 58,    9,  -1 },   // less wear
    { 59,   10,  -1 },   // triple-damage chance
    { 60,   11,  -1 },   // carrying capacity
    { 61,   18,  -1 },   // car repairs
    { 62,   12,  -1 },   // craftsmanship 1
    { 63,   13,  62 },   // craftsmanship 2
    { 64,   14,  -1 },   // weaponsmith 1
    { 65,   15,  64 },   // weaponsmith 2
    { 66,   16,  -1 },   // chemistry 1
    { 67,   17,  66 },   // chemistry 2
};
static_assert(std::size(kLevelUpPerks) == kPerksPerFamily);

consteval bool RowsFollowPerkIds()
{
    for (std::size_t i = 0; i < std::size(kLevelUpPerks); ++i)
        if (kLevelUpPerks[i].perkId != kFirstLevelUpPerk + static_cast<int>(i)) return false;
    return true;
}
static_assert(RowsFollowPerkIds());

const LevelUpPerkRow* FindLevelUpRow(int perkId)
{
    if (perkId < kFirstLevelUpPerk || perkId > kLastLevelUpPerk) return nullptr;
    return &kLevelUpPerks[perkId - kFirstLevelUpPerk];
}

// Key suffix of a perk: the id for professions, n for level-up perks, id - 99 for mutations.
int KeyNumber(int perkId)
{
    switch (GetPerkFamily(perkId)) {
    case PerkFamily::profession: return perkId;
    case PerkFamily::levelUp: return FindLevelUpRow(perkId)->keyNumber;
    case PerkFamily::mutation: return perkId - kFirstMutationPerk + 1;
    case PerkFamily::none: break;
    }
    return -1;
}

std::string Key(int perkId, const char* profession, const char* levelUp, const char* mutation)
{
    const char* prefix = nullptr;
    switch (GetPerkFamily(perkId)) {
    case PerkFamily::profession: prefix = profession; break;
    case PerkFamily::levelUp: prefix = levelUp; break;
    case PerkFamily::mutation: prefix = mutation; break;
    case PerkFamily::none: return {};
    }
    return prefix + std::to_string(KeyNumber(perkId));
}
}

PerkFamily GetPerkFamily(int perkId)
{
    if (perkId >= kFirstProfession && perkId <= kLastProfession) return PerkFamily::profession;
    if (perkId >= kFirstLevelUpPerk && perkId <= kLastLevelUpPerk) return PerkFamily::levelUp;
    if (perkId >= kFirstMutationPerk && perkId <= kLastMutationPerk) return PerkFamily::mutation;
    return PerkFamily::none;
}

std::string PerkNameKey(int perkId) { return Key(perkId, "profession", "perk", "mutationPerk"); }

std::string PerkDescKey(int perkId) { return Key(perkId, "professionDesc", "perkDesc", "mutationPerkDesc"); }

int LevelUpPerkKeyNumber(int perkId)
{
    const LevelUpPerkRow* row = FindLevelUpRow(perkId);
    return row ? row->keyNumber : -1;
}

int LevelUpPerkPrerequisite(int perkId)
{
    const LevelUpPerkRow* row = FindLevelUpRow(perkId);
    return row ? row->prerequisite : -1;
}
