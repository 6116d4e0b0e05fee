/*
 * Works out a character's numbers: starting values, effective stats, damage, health, hunger,
 * radiation and experience; SetTypeOfZombie uses the same class for horde health. Base stats are
 * drawn at creation, item bonuses are summed by RefreshStats, and perk terms are added when a
 * value is read. RefreshStats therefore has to run after equipment changes, while a new perk
 * counts at the next read. Chance comes only from the RandomSource passed in, so the order and
 * number of draws affect the outcome.
 */
#include "records/CharacterStats.h"

#include "platform/Random.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

namespace {
using Kind = Item::TypeOfItem;

// --- Tables ---

// Shown first names by characterID: 0-19 men, 20-39 women. Plain names, not localized.
constexpr std::array<std::string_view, 40> kNames = {
    "Stewart", "John",    "Steven",   "Kurt",     "Russel",   "Marco",  "Jason",   "Ernesto", "Keylon", "George",
    "Lee",     "Mo",      "Anthony",  "Andrew",   "Boris",    "Xavier", "Billy",   "Roy",     "Jeb",    "Bob",
    "Cora",    "Krystal", "Edna",     "Kara",     "Beverly",  "Katherine", "Victoria", "Brooke", "Angela", "Kristy",
    "Sue",     "Kathleen", "Bertha",  "Nancy",    "Lonnie",   "Lilah",  "Tiffany", "Candy",   "Angel",  "Gretchen",
};
constexpr int kLastMaleId = 19;

// Starting training countdown of a stat by its base value; any other value gives 200.
struct TrainingRow { int baseValue; int countdown; };
constexpr TrainingRow kTraining[] = {
//    base  countdown
    { 2,     250 },
    { 3,     380 },
    { 4,     500 },
    { 5,     720 },
    { 6,     980 },
    { 7,    1350 },
    { 8,    1690 },
    { 9,    2000 },
};
constexpr int kTrainingDefault = 200;

enum class Stat { strength, speed, focus, intelligence };

// Perk changes of the effective stats.
struct StatPerkTerm { Stat stat; int perk; int delta; };
// Rows add up: perks 100 and 103 together take 4 from speed.
constexpr StatPerkTerm kStatPerkTerms[] = {
//    stat                 perk  delta
    { Stat::strength,      100,  -2 },
    { Stat::strength,      110,  +3 },
    { Stat::speed,         100,  -2 },
    { Stat::speed,         103,  -2 },
    { Stat::focus,         100,  -2 },
    { Stat::focus,         105,  +1 },
    { Stat::focus,         103,  -5 },
    { Stat::intelligence,  110,  -5 },
};
// Strength, speed and focus never drop below this; intelligence has no floor.
constexpr int kEffectiveStatFloor = 1;

// Perk terms of the damage bounds. `onlyWeapons` limits a term to those weapon ids (0 ends
// the list; an empty list means any weapon of the class).
enum class Wielding { unarmed, melee, firearm };
struct DamagePerkTerm { Wielding wielding; int perk; int minBonus; int maxBonus; std::array<int, 3> onlyWeapons; };
// Rows add up here as well: a melee wielder with perks 50 and 51 gets +3 on the minimum and +7 on
// the maximum.
constexpr DamagePerkTerm kDamagePerkTerms[] = {
//    wielding              perk  min  max  only weapons
    { Wielding::unarmed,    104,  12,  12,  {} },
    { Wielding::melee,       50,   0,   4,  {} },
    { Wielding::melee,       51,   3,   3,  {} },
    { Wielding::melee,       52,   0,   7,  {} },
    { Wielding::melee,      104,   8,   8,  {} },
    { Wielding::melee,       16,   0,   5,  {} },
    { Wielding::firearm,     53,   0,   3,  {} },
    { Wielding::firearm,     54,   4,   4,  {} },
    { Wielding::firearm,      5,   0,   4,  {} },
    { Wielding::firearm,     13,   7,   7,  {200, 206, 207} },
    { Wielding::firearm,     10,   6,   6,  {202, 203, 204} },
    { Wielding::firearm,    115,   6,   6,  {} },
};

// Horde health by mutant group value (kind x 4 + behaviour slot): uniform in [lo, hi].
struct HordeKindRow { int firstValue; int lastValue; int healthLo; int healthHi; };
// The ranges must not overlap, since SetTypeOfZombie keeps the last match. Values 24 to 29 have no
// row.
constexpr HordeKindRow kHordeKinds[] = {
//    values     health
    {  0,  3,     80,  199 },   // common
    {  4,  7,    300,  379 },   // fat
    {  8, 11,     50,   99 },   // screamer
    { 12, 15,    300,  349 },   // nightwalker
    { 16, 19,    350,  350 },   // soldier
    { 20, 23,   1500, 1500 },   // brute
    { 30, 30,   1000, 1000 },   // spawner
};
// Extra horde health by game difficulty (0 easy adds nothing).
struct HordeDifficultyRow { int difficulty; int healthLo; int healthHi; };
constexpr HordeDifficultyRow kHordeDifficulty[] = {
//    difficulty  health
    { 1,          100, 149 },
    { 2,          200, 249 },
};

constexpr int kStartStatValue = 1;
constexpr int kStartStatPoints = 4;
constexpr int kProfessionCount = 18;       // ids 0-17
constexpr int kFirstMutation = 100;
constexpr int kLastMutation = 117;
constexpr int kFullHunger = 250;
constexpr int kMaxRadiation = 100;
constexpr int kHealthAboveEndurance = 10;
constexpr int kHungerPerTurn = 2;
constexpr int kSmallBagId = 607;
constexpr int kSmallBagCarry = 3;
constexpr int kCarryAboveStrength = 3;
constexpr int kCarryAboveStrengthPerk60 = 7;
constexpr int kArmourWear = 2;
constexpr int kArmourWearPerk58 = 1;

// --- Helpers ---

bool Holds(const std::vector<int>& perks, int perk) { return std::find(perks.begin(), perks.end(), perk) != perks.end(); }

// An empty slot matches no id.
bool IsItem(const std::optional<Item>& slot, int itemId) { return slot && slot->itemID == itemId; }

// Tests only whether a perk is held, so a perk listed twice still counts once. The result can be
// below the floor, which the callers apply: focus 4 with perks 105 and 103 gives 4 + 1 - 5 = 0.
int ApplyStatPerks(const std::vector<int>& perks, Stat stat, int value)
{
    for (const StatPerkTerm& term : kStatPerkTerms)
        if (term.stat == stat && Holds(perks, term.perk)) value += term.delta;
    return value;
}

bool TermApplies(const DamagePerkTerm& term, Wielding wielding, int weaponId, const std::vector<int>& perks)
{
    if (term.wielding != wielding || !Holds(perks, term.perk)) return false;
    // An empty list is filled with zeros, so a first entry of 0 means there is no weapon limit.
    if (term.onlyWeapons[0] == 0) return true;
    for (int id : term.onlyWeapons)
        if (id != 0 && id == weaponId) return true;
    return false;
}

// Draws a uniform integer in [lo, hi] (no draw when there is one value).
int UniformInclusive(RandomSource& random, int lo, int hi) { return lo == hi ? lo : random.Range(lo, hi + 1); }

// A run of coin passes this long has a chance far below 2^-100 with a fair source; the
// bound only keeps a broken source from hanging the game.
constexpr int kMaxCoinPasses = 200;
}

// --- Creation ---

CharacterStats::CharacterStats(int id, RandomSource& random) : characterID(id)
{
    // Points are drawn before the profession. Swapping the two would give different characters
    // from the same random sequence.
    DistrubutePointsInStats(kStartStatPoints, random);
    AddRandomProfession(random);
    SetNameByID();
    hasAutoFeed = false;
    currentHunger = maxHunger = kFullHunger;
    currentRadiation = 0;
    maxRadiation = kMaxRadiation;
    xp = 0;
    currentLevel = 1;
    unspendedLevelPoint = 0;
    // Needs the points already handed out: endurance 3 starts with 13 health.
    currentHealth = maxHealth = BaseEndurance + kHealthAboveEndurance;
    // Comes after the distribution too, because the countdowns are looked up by the final base
    // values.
    SetExperienceOnStats();
}

// Sets the five stats to 1, then offers points stat by stat on a coin toss until `n` are spent.
// Four points bring the sum from 5 to 9.
void CharacterStats::DistrubutePointsInStats(int n, RandomSource& random)
{
    BaseStrength = BaseSpeed = BaseFocus = BaseEndurance = BaseIntelligence = kStartStatValue;
    // Stats early in this order are offered a point first, so they tend to end up higher when
    // points are few.
    int* const passOrder[] = {&BaseStrength, &BaseEndurance, &BaseSpeed, &BaseFocus, &BaseIntelligence};
    for (int pass = 0; n > 0 && pass < kMaxCoinPasses; ++pass)
        for (int* stat : passOrder) {
            // Leaves the pass as soon as the points run out, so no further coin is drawn.
            if (n <= 0) break;
            if (random.Range(0, 2) == 0) {
                ++*stat;
                --n;
            }
        }
}

// The upper bound of Range is exclusive, which gives ids 0 to 17. The perk is appended, so a
// second call would add another profession.
void CharacterStats::AddRandomProfession(RandomSource& random) { perks.push_back(random.Range(0, kProfessionCount)); }

// An id outside the table leaves the name as it was, though the sex is still set: ids above 39
// count as female, negative ones as male.
void CharacterStats::SetNameByID()
{
    IsFemale = characterID > kLastMaleId;
    if (characterID >= 0 && characterID < static_cast<int>(kNames.size()))
        CharacterName = kNames[static_cast<std::size_t>(characterID)];
}

// Overwrites the countdowns from the base stats alone. A stat left at 1 has no row and gets 200;
// one raised to 3 gets 380.
void CharacterStats::SetExperienceOnStats()
{
    auto countdown = [](int baseValue) {
        for (const TrainingRow& row : kTraining)
            if (row.baseValue == baseValue) return row.countdown;
        return kTrainingDefault;
    };
    strengthLevel = countdown(BaseStrength);
    speedLevel = countdown(BaseSpeed);
    focusLevel = countdown(BaseFocus);
    enduranceLevel = countdown(BaseEndurance);
    intelligenceLevel = countdown(BaseIntelligence);
}

bool CharacterStats::HasPerk(int perkId) const { return Holds(perks, perkId); }

// --- Derived values ---

int CharacterStats::GetStrengh() const
{
    // The floor comes last: strength 1 with perk 100 works out at -1 and is returned as 1.
    return std::max(kEffectiveStatFloor, ApplyStatPerks(perks, Stat::strength, BaseStrength + BonusStrength));
}

int CharacterStats::GetSpeed() const
{
    return std::max(kEffectiveStatFloor, ApplyStatPerks(perks, Stat::speed, BaseSpeed + BonusSpeed));
}

int CharacterStats::GetFocus() const
{
    return std::max(kEffectiveStatFloor, ApplyStatPerks(perks, Stat::focus, BaseFocus + BonusFocus));
}

// No perk term applies to endurance, and there is no floor.
int CharacterStats::GetEndurance() const { return BaseEndurance + BonusEndurance; }

int CharacterStats::GetIntelligence() const
{
    // Can be negative: intelligence 1 with perk 110 gives -4.
    return ApplyStatPerks(perks, Stat::intelligence, BaseIntelligence + BonusIntelligence);
}

// The minimum builds on the effective stat (perks and floor), the maximum on plain
// base + bonus: that asymmetry is the game's and can invert the range.
int CharacterStats::GetMinDamage() const
{
    const Item* weapon = EquipmentWeaponItem ? &*EquipmentWeaponItem : nullptr;
    int value = 0;
    Wielding wielding = Wielding::unarmed;
    if (!weapon) {
        value = GetStrengh();
    } else if (weapon->IsMelee()) {
        wielding = Wielding::melee;
        value = GetStrengh() + weapon->MinAttackBonus();
    } else if (weapon->IsFirearm()) {
        wielding = Wielding::firearm;
        value = GetFocus() + weapon->MinAttackBonus();
    } else {
        // An item that is neither melee nor firearm gives 0 at once, without perk terms;
        // GetMaxDamage does the same, so the two bounds agree.
        return 0;
    }
    // -1 is in none of the weapon lists, so bare hands can only match rows without a limit.
    const int weaponId = weapon ? weapon->itemID : -1;
    for (const DamagePerkTerm& term : kDamagePerkTerms)
        if (TermApplies(term, wielding, weaponId, perks)) value += term.minBonus;
    return value;
}

// Must mirror GetMinDamage in weapon classes and perk rows, apart from the plain stats it starts
// from. Item bonuses count here, stat perks and the floor do not.
int CharacterStats::GetMaxDamage() const
{
    const Item* weapon = EquipmentWeaponItem ? &*EquipmentWeaponItem : nullptr;
    int value = 0;
    Wielding wielding = Wielding::unarmed;
    if (!weapon) {
        value = BaseStrength + BonusStrength;
    } else if (weapon->IsMelee()) {
        wielding = Wielding::melee;
        value = BaseStrength + BonusStrength + weapon->MaxAttackBonus();
    } else if (weapon->IsFirearm()) {
        wielding = Wielding::firearm;
        value = BaseFocus + BonusFocus + weapon->MaxAttackBonus();
    } else {
        return 0;
    }
    const int weaponId = weapon ? weapon->itemID : -1;
    for (const DamagePerkTerm& term : kDamagePerkTerms)
        if (TermApplies(term, wielding, weaponId, perks)) value += term.maxBonus;
    return value;
}

// An inverted range (perk 110's strength lifts only the minimum) gives the minimum: the
// member keeps the whole strength the perk granted, and no number is drawn.
int CharacterStats::GetRandomAttackDamage(RandomSource& random) const
{
    const int lo = GetMinDamage();
    const int hi = GetMaxDamage();
    // Bare-handed with strength 3 and perk 110, the minimum is 6 and the maximum 3, so the result
    // is 6.
    if (hi <= lo) return lo;
    // Range excludes its upper bound, so + 1 makes the maximum reachable.
    return random.Range(lo, hi + 1);
}

// Ignores the equipped weapon, the stat perks and the floor; of the perks only 13 counts.
int CharacterStats::GetRandomUnnamerdAttackDamage() const
{
    return BaseStrength + BonusStrength + (HasPerk(13) ? 3 : 0);
}

// Also stores the result, so `maxHealth` is only as fresh as the last call. Current health is not
// cut here; RestoreHP and RefreshStats do that. Endurance 3 with perk 107 gives 3 + 10 - 4 = 9.
int CharacterStats::GetMaxHealth()
{
    maxHealth = BaseEndurance + BonusEndurance + kHealthAboveEndurance - (HasPerk(107) ? 4 : 0);
    return maxHealth;
}

int CharacterStats::GetCarryValueOfCharacter() const
{
    // Starts from base strength, so items and stat perks do not change it. Base 3 carries 6, or 10
    // with perk 60.
    int carry = BaseStrength + (HasPerk(60) ? kCarryAboveStrengthPerk60 : kCarryAboveStrength);
    // The bag counts once, even when both slots hold one.
    if (IsItem(EquipmentAcessoryItem1, kSmallBagId) || IsItem(EquipmentAcessoryItem2, kSmallBagId)) carry += kSmallBagCarry;
    return carry;
}

// Halves the sum in whole numbers: five stats adding up to 9 give 4.
int CharacterStats::TotalLootingOdd() const
{
    return (GetStrengh() + GetSpeed() + GetFocus() + BaseEndurance + BonusEndurance + GetIntelligence()) / 2;
}

// --- Changes ---

void CharacterStats::GetHit(int damage) { currentHealth = std::max(0, currentHealth - damage); }

void CharacterStats::RestoreHP(int v)
{
    currentHealth += v;
    // Asks for the cap afresh, so a perk or bonus gained since the last call counts.
    const int cap = GetMaxHealth();
    if (currentHealth > cap) currentHealth = cap;
}

void CharacterStats::RestoreHunger(int v)
{
    // The order matters because both steps truncate: with both perks, 25 becomes 35 and then 17,
    // while halving first would give 16.
    if (HasPerk(57)) v += static_cast<int>(static_cast<float>(v) * 0.4f);   // +40 %, truncated
    if (HasPerk(101)) v /= 2;
    currentHunger = std::min(currentHunger + v, maxHunger);
}

void CharacterStats::IncreaseHunger(int gameDifficulty)
{
    // Reaching exactly 0 already counts as starving. From 250, the 125th turn empties the bar and
    // takes the first health point.
    const int h = currentHunger - kHungerPerTurn;
    currentHunger = std::max(0, h);
    if (h > 0) return;
    // Starving. Easy never starves a member to death.
    if (gameDifficulty == 0) {
        // Stops at 1 health, and leaves a member already at 0 unchanged.
        if (currentHealth >= 2) --currentHealth;
    } else {
        currentHealth = std::max(0, currentHealth - 1);
    }
}

void CharacterStats::GiveRadiation(int v) { currentRadiation = std::min(currentRadiation + v, kMaxRadiation); }

void CharacterStats::RestoreRadiation(int v)
{
    // Halving truncates, so 5 removes 2 and 1 removes nothing.
    if (HasPerk(106)) v /= 2;
    currentRadiation = std::clamp(currentRadiation - v, 0, kMaxRadiation);
}

void CharacterStats::IncreaseXP(int v)
{
    xp += v;
    // Experience beyond the threshold is discarded, and one call raises the level by one at most,
    // however large `v` is. The threshold is read before the level goes up.
    if (xp >= GetXPThreshold()) {
        xp = 0;
        ++currentLevel;
        ++unspendedLevelPoint;
    }
}

// Rebuilds the bonuses from zero, so repeated calls do not pile them up. The weapon slot is left
// out.
void CharacterStats::RefreshStats()
{
    BonusStrength = BonusSpeed = BonusFocus = BonusEndurance = BonusIntelligence = 0;
    for (const std::optional<Item>* slot :
         {&EquipmentClothItem, &EquipmentAcessoryItem1, &EquipmentAcessoryItem2, &EquipmentHelmetItem}) {
        if (!*slot) continue;
        const Item& item = **slot;
        BonusStrength += item.strenghBonus;
        BonusSpeed += item.speedBonus;
        BonusFocus += item.focusBonus;
        BonusEndurance += item.enduranceBonus;
        BonusIntelligence += item.intelligenceBonus;
    }
    // Taking off an endurance item lowers the cap and cuts current health to it; putting one on
    // raises the cap but does not heal.
    const int cap = GetMaxHealth();
    if (currentHealth > cap) currentHealth = cap;
}

// Wears the four worn slots and skips empty ones; the weapon is not touched.
void CharacterStats::DegradeEquippedArmorsItems()
{
    const int wear = HasPerk(58) ? kArmourWearPerk58 : kArmourWear;
    for (std::optional<Item>* slot :
         {&EquipmentClothItem, &EquipmentHelmetItem, &EquipmentAcessoryItem1, &EquipmentAcessoryItem2})
        if (*slot) (*slot)->DegradeCondition(wear);
}

void CharacterStats::SetTypeOfZombie(int typeOfZombie, int difficulty, RandomSource& random)
{
    const HordeKindRow* kind = nullptr;
    for (const HordeKindRow& row : kHordeKinds)
        if (typeOfZombie >= row.firstValue && typeOfZombie <= row.lastValue) kind = &row;
    // An unknown group value keeps the health it had and uses up no random numbers.
    if (!kind) return;
    int health = 0;
    // Difficulty 0, or one without a row, adds nothing and draws nothing.
    for (const HordeDifficultyRow& row : kHordeDifficulty)
        if (row.difficulty == difficulty) health += UniformInclusive(random, row.healthLo, row.healthHi);
    // The difficulty part is drawn before this one. Value 5 at difficulty 2 gives 200 to 249 plus
    // 300 to 379, so 500 to 628; a soldier at difficulty 0 is 350 without a draw.
    health += UniformInclusive(random, kind->healthLo, kind->healthHi);
    currentHealth = maxHealth = health;
}

// Draws among the mutations still free rather than redrawing until a free one comes up:
// the same uniform choice, and it cannot loop when none is left.
int CharacterStats::RandomMutationPerkNotRepeatable(RandomSource& random) const
{
    std::vector<int> free;
    for (int id = kFirstMutation; id <= kLastMutation; ++id)
        if (!HasPerk(id)) free.push_back(id);
    // -1 tells the caller that all 18 mutations are held. The chosen perk is only returned, not
    // added.
    if (free.empty()) return -1;
    return free[static_cast<std::size_t>(random.Range(0, static_cast<int>(free.size())))];
}

// --- Equipment questions ---

bool CharacterStats::HasBinoculars() const { return IsItem(EquipmentAcessoryItem1, 600) || IsItem(EquipmentAcessoryItem2, 600); }
// Accessories are looked for in both slots, so it does not matter which one holds them; clothes
// and helmets have a single slot each.
bool CharacterStats::HasNightVisionGoggles() const { return IsItem(EquipmentAcessoryItem1, 602) || IsItem(EquipmentAcessoryItem2, 602); }
bool CharacterStats::HasMilitaryBoots() const { return IsItem(EquipmentAcessoryItem1, 612) || IsItem(EquipmentAcessoryItem2, 612); }
bool CharacterStats::HasCopVest() const { return IsItem(EquipmentClothItem, 403); }
bool CharacterStats::HasLabCoat() const { return IsItem(EquipmentClothItem, 407); }
bool CharacterStats::HasBulletProofVest() const { return IsItem(EquipmentClothItem, 408); }
bool CharacterStats::HasArmouredCoat() const { return IsItem(EquipmentClothItem, 410); }
bool CharacterStats::HasMilitaryVest() const { return IsItem(EquipmentClothItem, 412); }
bool CharacterStats::HasMilitaryHelmet() const { return IsItem(EquipmentHelmetItem, 500); }
bool CharacterStats::HasGasMask() const { return IsItem(EquipmentHelmetItem, 505); }
