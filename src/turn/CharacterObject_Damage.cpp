// CharacterObject damage rules: every number of a fight, applied at once
//   SetSurvivorAttackZombie            survivors on a horde (melee or ranged)
//   GetListOfCharactersWithFirearmsEquipedAndInRangeOfTarget, HasAtLeastOneAmmo, Remove1Ammo
//   SetSurvivorAttackZombieWithTrowable, ZombieGetsHitByDamage
//   SetZombieAttackSurvivor, SetMutantSoldierAttackSurvivor, SetSuperMutantBruteAttackSurvivor
//     -> AttackSurvivorGroup (one table row per kind)
//   GetRandomAliveCharacter, GetHitCharacter, GetCorrectCharacterIndex
//   SetZombieAttackDefenses, SetMutantSoldierAttackDefenses, SetSuperMutantBriteAttackDefences
//   ZombieGroupTakeDamageFromDefences, HasAnElectrician, ZombieGroupTakesDamageByCar
//   SetHitByFire, SetHitByProxMine, SetHitByBobbyTrap        hazards on a horde
//   SetPlayerHitByFire, SetPlayerHitByGrenade                hazards on survivors
//
// Draw order of a survivor attack, per attacker: damage, critical, failure, and after a
// melee blow the igniter. Of a mutant attack, per chance: the member, the worn vests'
// rolls, the dodge, the hit roll.

#include "groups/CharacterObject.h"

#include "camp/CarObject.h"
#include "camp/Location.h"
#include "interface/InterfaceSound.h"
#include "platform/Random.h"
#include "platform/RoutineRunner.h"
#include "platform/UiNode.h"
#include "startup/GameManager.h"
#include "turn/EffectObject.h"
#include "world/MapGenerator.h"
#include "world/WalkableCell.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

// Perks the fight reads.
constexpr int kPerkElectrician = 3;
// Lowers the base chance of a mutant's hit landing on the holder from 25 to 23 in 100, before
// speed is taken off.
constexpr int kPerkHardToHit = 7;
constexpr int kPerkCarefulWear = 58;
// The holder's strike deals triple damage when 0 is drawn from 0-19, one time in twenty.
constexpr int kPerkCritical = 59;
// The holder escapes a chance outright when 0 is drawn from 0-4, one time in five.
constexpr int kPerkDodge = 114;
// The holder's strike comes to nothing on a draw of 0, 1 or 2 from 0-19, which is 15 percent.
constexpr int kPerkFailedAttack = 116;

constexpr int kSniperRifleId = 205;
// Shares of the rolled damage added for a watcher in the player's camp and cut to whole points: a
// roll of 14 gains 7 with the sniper rifle and 2 (from 2.8) with another firearm.
constexpr float kSniperWatchBonus = 0.5f;
constexpr float kFirearmWatchBonus = 0.2f;
constexpr int kSuppressorSlot = 2;    // firearmMods
constexpr int kFireIgniterSlot = 0;   // meleeMods
constexpr int kBlowXP = 2;

constexpr int kFireDamage = 1;

// One mutant kind's attack on survivors. Chances: a fixed count, a uniform range, or the
// horde's health over `healthPerChance` (1 below it). Worn armour absorbs a chance on a
// roll 0-9 up to its `absorbUpTo`.
struct ArmourRoll {
    bool (CharacterStats::*isWorn)() const;   // null ends the list
    // A draw equal to this value still absorbs, so a value of n means n + 1 cases in ten: 2 gives
    // 30 percent, 7 gives 80.
    int absorbUpTo;
};
// The count of chances comes from the first source above 0, in the order fixed, range, health. A
// row with both of the first two at 0 needs healthPerChance above 0, because AttackChances divides
// by it.
struct MutantAttackRule {
    int fixedChances;                      // used when above 0
    int minChances, maxChances;            // inclusive range, used when above 0
    int healthPerChance;                   // horde health per chance otherwise
    std::array<int, 3> carDivisors;        // chances / divisor off the car, by difficulty
    std::array<ArmourRoll, 3> armour;      // tried in order; an empty one ends the list
    bool wreckLeavesTargetingModes;
};

// The values are row numbers in kMutantAttacks, so the enum and the table must be reordered
// together.
enum MutantAttackKind { kClaw = 0, kSoldierShot = 1, kBruteStrike = 2 };

constexpr ArmourRoll kCoat{&CharacterStats::HasArmouredCoat, 2};                  // 410
constexpr ArmourRoll kCopVest{&CharacterStats::HasCopVest, 4};                     // 403
constexpr ArmourRoll kBulletProofVest{&CharacterStats::HasBulletProofVest, 6};     // 408
constexpr ArmourRoll kMilitaryVest{&CharacterStats::HasMilitaryVest, 7};           // 412
constexpr ArmourRoll kNoArmour{nullptr, 0};

// Worked rows: a claw horde of 170 health gets 170 / 17 = 10 chances, and off a car at difficulty
// 0 that is 10 / 9 = 1 point. At 100 health it gets 5 chances, and 5 / 9 = 0 leaves the car
// unharmed.
constexpr MutantAttackRule kMutantAttacks[] = {
//    fixed  min max  hp/chance  car divisors   armour that absorbs, in order               wreck leaves modes
    { 0,     0,  0,   17,        {9, 8, 7},     {kCoat, kNoArmour, kNoArmour},               true  },   // claw
    { 0,     10, 19,  0,         {10, 8, 7},    {kCopVest, kBulletProofVest, kMilitaryVest}, false },   // soldier
    { 44,    0,  0,   0,         {9, 8, 7},     {kCoat, kNoArmour, kNoArmour},               true  },   // brute
};
// Catches a row added or dropped without its enum value. It cannot notice rows standing in the
// wrong order.
static_assert(std::size(kMutantAttacks) == 3);
// Equal to the divisor that the three rows use at difficulty 1, so an unexpected difficulty plays
// like that one.
constexpr int kCarDivisorOutOfRange = 8;

int CarDivisor(const MutantAttackRule& rule, int difficulty)
{
    // The range is tested before the cast, since a negative difficulty would turn into a huge
    // index.
    return difficulty >= 0 && difficulty <= 2 ? rule.carDivisors[static_cast<std::size_t>(difficulty)]
                                              : kCarDivisorOutOfRange;
}

// Camp defence amounts.
constexpr int kHordeHealthPerDefenceHit = 15;
constexpr int kSoldierDefenceMin = 16, kSoldierDefenceMax = 29;
constexpr int kBruteDefenceDamage = 83;
constexpr int kSpikedWallMin = 8, kSpikedWallMax = 19;
constexpr int kElectricFenceMin = 18, kElectricFenceMax = 24;
constexpr int kSpikedWall = 2, kWireFence = 7, kElectricFence = 8;

// Hazard amounts, inclusive ranges.
constexpr int kHordeFireMin = 60, kHordeFireMax = 79;
constexpr int kProxMineMin = 400, kProxMineMax = 499;
constexpr int kBobbyTrapMin = 250, kBobbyTrapMax = 299;
constexpr int kGrenadeOnSurvivorMin = 4, kGrenadeOnSurvivorMax = 6;
constexpr int kExplosionEffect = 8;
constexpr float kExplosionRaise = 45.0f;

// Range leaves out its upper bound for whole numbers, hence the added 1: Roll(16, 29) asks for
// Range(16, 30) and can return 29.
int Roll(RandomSource& random, int minInclusive, int maxInclusive) { return random.Range(minInclusive, maxInclusive + 1); }

int AttackChances(const MutantAttackRule& rule, const CharacterStats& horde, RandomSource& random)
{
    // Only a row with a range draws a random number here. By health, 16 and 17 both give 1 chance
    // and 34 gives 2, so a nearly dead claw horde still gets one try.
    if (rule.fixedChances > 0) return rule.fixedChances;
    if (rule.maxChances > 0) return Roll(random, rule.minChances, rule.maxChances);
    return horde.currentHealth >= rule.healthPerChance ? horde.currentHealth / rule.healthPerChance : 1;
}

// This attack's shared steps: the car takes it, or each chance may land on a member.
void AttackSurvivorGroup(CharacterObject& mutant, CharacterObject& target, MutantAttackKind kind)
{
    const MutantAttackRule& rule = kMutantAttacks[kind];
    // Record 0 is read just below for its health, so an empty horde has to leave first. A dead one
    // does not strike and draws nothing.
    if (mutant.listOfCharacters.empty() || mutant.listOfCharacters[0].currentHealth < 1) return;
    MapGenerator& generator = mutant.generator;
    GameManager* manager = mutant.manager;
    // Counted before the car test because both targets use it: as the damage to divide for a car,
    // as the number of tries for people on foot.
    const int chances = AttackChances(rule, mutant.listOfCharacters[0], generator.random);

    // The car takes the whole attack. This branch returns before the member loop, so the riders
    // lose no health and their armour does not wear.
    if (target.isInsideCar) {
        CarObject* car = target.DrivenCar();
        if (!car) return;
        // Whole-number division: the brute's 44 chances cost a car 4, 5 or 6 points at difficulty
        // 0, 1 and 2, and a soldier's 19 at difficulty 0 cost 1. Without a manager the difficulty
        // counts as 1.
        const int carDamage = chances / CarDivisor(rule, manager ? manager->gameDifficulty : 1);
        if (carDamage >= 1) car->GetHit(carDamage);
        if (car->condition <= 0) {
            // The group is taken off the car before the panel is refreshed, so that the refresh
            // works from the group's new state.
            target.SetDrivingThisCar(-1, false);
            if (manager) {
                if (manager->CarPanel) manager->CarPanel->SetActive(false);
                manager->ShowAndRefreshCharacterGroupInfo(target);
                manager->SetMessageCarTurnedWreck();
                manager->SetNotificationCarTurnedWreck(target);
                if (rule.wreckLeavesTargetingModes) manager->DisableAnyExtraMode();
            }
        }
        return;
    }

    for (int chance = 0; chance < chances; ++chance) {
        // The member is drawn anew for each chance, so one person can be hit several times in a
        // single attack. Null means nobody is left alive, and the remaining chances are dropped.
        CharacterStats* member = target.GetRandomAliveCharacter();
        if (!member) return;
        bool absorbed = false;
        // Each worn vest gets its own roll until one absorbs. Someone in a cop vest and a military
        // vest stops 5 shots in 10 with the first and 8 in 10 of the rest with the second, 90
        // percent together.
        for (const ArmourRoll& armour : rule.armour) {
            if (!armour.isWorn) break;
            if (!((*member).*armour.isWorn)()) continue;
            if (generator.random.Range(0, 10) <= armour.absorbUpTo) {
                absorbed = true;
                break;
            }
        }
        if (absorbed) continue;
        // The chance in percent, falling by 2 per point of speed: speed 5 gives 25 - 10 = 15, or
        // 13 with the perk. From speed 12 on it stays at 1, so speed alone cannot make a member
        // untouchable.
        int hitChance = std::max(1, (member->HasPerk(kPerkHardToHit) ? 23 : 25) - 2 * member->GetSpeed());
        // A dodge sets the chance to -1, which no draw from 0-99 can fall below. The hit roll is
        // still drawn afterwards, so a dodge does not change the number of draws.
        if (member->HasPerk(kPerkDodge) && generator.random.Range(0, 5) == 0) {
            hitChance = -1;
            target.FloatCardText(*member, "mutationPerk15");
        }
        if (generator.random.Range(0, 100) >= hitChance) continue;
        if (generator.HasSelectedPlayerCharacterGroup() && generator.selectedCharacterGroup == &target && manager) {
            // The card's position follows from pointer subtraction, which holds because member
            // points into this same vector.
            const int index = static_cast<int>(member - target.listOfCharacters.data());
            // The flash runs under the hit group, so the attacker leaving play cannot cut it.
            generator.routines.Start(target.GetHitCharacterCard(index), &target, "GetHitCharacterCard");
        }
        // A landed chance costs 1 health whatever the mutant kind. The kinds differ in how many
        // chances they get and which armour stops them.
        mutant.GetHitCharacter(target, *member, 1);
        member->UpdateDmgTaken(1);
        member->DegradeEquippedArmorsItems();
    }
}

}  // namespace

// --- Survivors on a horde ---

int CharacterObject::SetSurvivorAttackZombie(CharacterObject& targetCharacterZombieGroup, bool rangedAttack)
{
    // These point into listOfCharacters, so nothing called from the loop below may add or remove
    // members of the attacking group.
    std::vector<CharacterStats*> attackers;
    if (rangedAttack) {
        attackers = GetListOfCharactersWithFirearmsEquipedAndInRangeOfTarget(targetCharacterZombieGroup.myPoint);
    } else {
        for (CharacterStats& member : listOfCharacters) attackers.push_back(&member);
    }
    const bool inOwnCamp = generator.IsInLocationPlayerEncampment(*this);
    bool someShotUnsuppressed = false;
    bool allShotsSuppressed = false;
    int total = 0;

    for (CharacterStats* attacker : attackers) {
        CharacterStats& m = *attacker;
        std::optional<Item>& weapon = m.EquipmentWeaponItem;
        const int wear = m.HasPerk(kPerkCarefulWear) ? 1 : 2;
        bool outOfAmmo = false;
        int d = 0;
        if (!weapon) {
            d = m.GetRandomAttackDamage(generator.random);
        } else if (weapon->IsFirearm()) {
            if (weapon->IsFirearmButNotSupressNoise() && HasAtLeastOneAmmo()) {
                d = m.GetRandomAttackDamage(generator.random);
                weapon->DegradeCondition(wear);
            } else {
                d = m.GetRandomUnnamerdAttackDamage();
                outOfAmmo = true;
            }
        } else {
            d = m.GetRandomAttackDamage(generator.random);
            weapon->DegradeCondition(wear);
        }

        const bool isFirearm = weapon && weapon->IsFirearm();
        // The watch bonus comes before the critical and is tripled with it: a sniper's 14 becomes
        // 21, then 63.
        if (inOwnCamp && m.currentJob == CharacterStats::Job::watching && isFirearm) {
            const float share = weapon->itemID == kSniperRifleId ? kSniperWatchBonus : kFirearmWatchBonus;
            d += static_cast<int>(static_cast<float>(d) * share);
        }

        bool critical = false;
        if (m.HasPerk(kPerkCritical) && generator.random.Range(0, 20) == 0) {
            d *= 3;
            critical = true;
        }
        // By now the weapon may already have worn down, but a failed strike spends no ammunition,
        // deals no damage and earns no experience. It also cancels a critical drawn just before.
        if (m.HasPerk(kPerkFailedAttack) && generator.random.Range(0, 20) < 3) {
            FloatCardText(m, "noAttack");
            continue;
        }
        // An earlier attacker may have finished the horde. Those after him still roll and wear
        // their weapons, but gain no experience and add nothing to the total.
        if (targetCharacterZombieGroup.listOfCharacters.empty()) continue;
        // The floor comes after the bonus and the critical, so a strike that was not failed takes
        // at least 1.
        d = std::max(d, 1);

        // Captures by reference, so it uses d as it stands after the bonus, the critical and the
        // floor. The total grows by the full d even when the horde had less health left.
        auto blow = [&] {
            targetCharacterZombieGroup.TakeOffHordeRecord(d);
            m.IncreaseXP(kBlowXP);
            total += d;
        };
        // Ammunition is spent before the damage. One shot without the suppressor mod keeps
        // allShotsSuppressed false for the rest of the attack, whatever the later shooters carry.
        auto shot = [&] {
            Remove1Ammo();
            blow();
            if (weapon->firearmMods[kSuppressorSlot] != 1) someShotUnsuppressed = true;
            allShotsSuppressed = !someShotUnsuppressed;
        };
        if (rangedAttack) {
            if (weapon && weapon->IsFirearmButNotSupressNoise()) hasMadeNoise = true;
            if (weapon) shot();
            else blow();
        } else if (!weapon) {
            blow();
        } else if (isFirearm) {
            if (!outOfAmmo && weapon->IsFirearmButNotSupressNoise()) hasMadeNoise = true;
            shot();
        } else {
            blow();
            // One blow in twenty starts the fire. The target's lifeGeneration is taken now, so the
            // delayed routine can tell this horde from a later one living in the same object.
            if (weapon->meleeMods[kFireIgniterSlot] == 1 && generator.random.Range(0, 20) == 0)
                generator.routines.Start(
                    LateFireBurningAfterHit(&targetCharacterZombieGroup, targetCharacterZombieGroup.lifeGeneration),
                    this, "LateFireBurningAfterHit");
        }
        if (critical) FloatCardText(m, "bingo");
    }

    // Noise is reported once for the whole attack, not per shot, and the flag is lowered so that
    // it does not carry over to the next one.
    if (hasMadeNoise) {
        generator.SetZombiesHeardNoiseTo(myPoint, allShotsSuppressed);
        hasMadeNoise = false;
    }
    return total;
}

std::vector<CharacterStats*> CharacterObject::GetListOfCharactersWithFirearmsEquipedAndInRangeOfTarget(HexPoint thisTarget)
{
    std::vector<CharacterStats*> shooters;
    // Ammunition belongs to the group, not to the shooter, so without it nobody is listed. One
    // round is enough to list everyone in range; the attack loop looks at the stock again for each
    // shooter.
    if (!HasAtLeastOneAmmo()) return shooters;
    const int distance = MapGenerator::RealDistanceFromPoints(myPoint, thisTarget);
    for (CharacterStats& member : listOfCharacters) {
        // The range is the weapon's own, so at distance 3 a member whose weapon reaches 2 is left
        // out while one who reaches 3 still shoots.
        const std::optional<Item>& weapon = member.EquipmentWeaponItem;
        if (weapon && weapon->IsFirearm() && distance <= weapon->GetRange()) shooters.push_back(&member);
    }
    return shooters;
}

bool CharacterObject::HasAtLeastOneAmmo() const
{
    // Looks for a stack and not at its quantity, so it relies on Remove1Ammo erasing a stack once
    // it is used up.
    return std::any_of(inventory.begin(), inventory.end(), [](const Item& item) { return item.itemID == kAmmunitionItemId; });
}

void CharacterObject::Remove1Ammo()
{
    // Takes one round from the first stack and does nothing without one. A stack going from 1 to 0
    // is erased at once, which HasAtLeastOneAmmo depends on. The erase moves later items, so
    // references into inventory do not survive this call.
    auto isAmmo = [](const Item& item) { return item.itemID == kAmmunitionItemId; };
    auto first = std::find_if(inventory.begin(), inventory.end(), isAmmo);
    if (first == inventory.end()) return;
    --first->quantity;
    auto empty = std::find_if(inventory.begin(), inventory.end(),
                              [](const Item& item) { return item.itemID == kAmmunitionItemId && item.quantity <= 0; });
    if (empty != inventory.end()) inventory.erase(empty);
}

int CharacterObject::SetSurvivorAttackZombieWithTrowable(CharacterObject& targetCharacterZombieGroup)
{
    const Item thrown = GetThrowableItemBeingUsed();
    const int d = Roll(generator.random, thrown.MinAttackBonus(), thrown.MaxAttackBonus());
    // A thrown item is never floored: its damage is what it rolled.
    if (!targetCharacterZombieGroup.listOfCharacters.empty()) targetCharacterZombieGroup.TakeOffHordeRecord(d);
    hasMadeNoise = true;
    // A throw is reported as unsuppressed noise from the thrower's own cell, not from the cell it
    // was aimed at.
    generator.SetZombiesHeardNoiseTo(myPoint, false);
    hasMadeNoise = false;
    return d;
}

int CharacterObject::ZombieGetsHitByDamage(int damageToDo, bool withNoise)
{
    // Runs on the horde being hurt. The amount comes back unchanged even when the list is empty or
    // the horde had less health, because callers show it as the hit number.
    if (!listOfCharacters.empty()) TakeOffHordeRecord(damageToDo);
    hasMadeNoise = withNoise;
    if (withNoise) generator.SetZombiesHeardNoiseTo(myPoint, false);
    hasMadeNoise = false;
    return damageToDo;
}

void CharacterObject::TakeOffHordeRecord(int damage)
{
    // A horde keeps its health in record 0, and this erases that record when it reaches 0. Callers
    // must test the list again before touching listOfCharacters[0], and references to the old
    // record no longer hold.
    if (listOfCharacters.empty()) return;
    listOfCharacters[0].GetHit(damage);
    if (listOfCharacters[0].currentHealth <= 0) listOfCharacters.erase(listOfCharacters.begin());
}

bool CharacterObject::HasLivingHordeRecord() const
{
    return !listOfCharacters.empty() && listOfCharacters[0].currentHealth >= 1;
}

// --- Mutants on survivors ---

void CharacterObject::SetZombieAttackSurvivor(CharacterObject& targetCharacterGroup)
{
    AttackSurvivorGroup(*this, targetCharacterGroup, kClaw);
}

void CharacterObject::SetMutantSoldierAttackSurvivor(CharacterObject& targetCharacterGroup)
{
    AttackSurvivorGroup(*this, targetCharacterGroup, kSoldierShot);
}

void CharacterObject::SetSuperMutantBruteAttackSurvivor(CharacterObject& targetCharacterGroup)
{
    AttackSurvivorGroup(*this, targetCharacterGroup, kBruteStrike);
}

CharacterStats* CharacterObject::GetRandomAliveCharacter()
{
    // The dead are filtered out because they can still be in the list during an attack. This keeps
    // a later chance from hitting, and reporting, someone killed by an earlier one.
    std::vector<CharacterStats*> alive;
    for (CharacterStats& member : listOfCharacters)
        if (member.currentHealth > 0) alive.push_back(&member);
    if (alive.empty()) return nullptr;
    return alive[static_cast<std::size_t>(RandomIndex(generator.random, alive.size()))];
}

void CharacterObject::GetHitCharacter(CharacterObject& thisCharacterGroup, CharacterStats& thisCharacter, int damage)
{
    // Called on the attacker, from which it takes the manager; indexes and death handling belong
    // to the group passed in. Health of 1 to 3 after the hit gives the warning, and further hits
    // in that range repeat it. At 0 or below the death is reported instead.
    thisCharacter.GetHit(damage);
    if (thisCharacter.currentHealth >= 1 && thisCharacter.currentHealth <= 3) {
        if (manager) {
            manager->SetMessageLowHealth(thisCharacterGroup.GetCorrectCharacterIndex(thisCharacter), thisCharacter);
            manager->SetNotificationSurvivorIsLowHealth(thisCharacterGroup, thisCharacter);
        }
    } else if (thisCharacter.currentHealth <= 0) {
        thisCharacterGroup.ReportDeathFromHit(thisCharacter);
    }
}

void CharacterObject::ReportDeathFromHit(CharacterStats& member)
{
    // Does not remove the member from the list. Callers must call it once per death, on the hit
    // that brings health to 0, or the messages and the sound repeat.
    if (manager) {
        manager->SetMessageCharacterKilled(GetCorrectCharacterIndex(member), member, 0);
        manager->PlaySurvivorDeadSound(member);
        manager->SetNotificationCharacterHasDied(*this, member);
    }
    // Stands outside the manager test: the dead member's equipment goes back to the group even
    // when there is no interface to tell.
    SendEquipedItemsToInventory(member);
}

int CharacterObject::GetCorrectCharacterIndex(const CharacterStats& thisChar) const
{
    // Compares characterID and not addresses, so a copy of the record also finds its place. A
    // member who is not in the group gives -1.
    for (std::size_t i = 0; i < listOfCharacters.size(); ++i)
        if (listOfCharacters[i].characterID == thisChar.characterID) return static_cast<int>(i);
    return -1;
}

void CharacterObject::FloatCardText(const CharacterStats& member, const char* key)
{
    // The cards on screen are those of the selected group, so text for another group is dropped.
    if (!manager || generator.selectedCharacterGroup != this) return;
    const int index = GetCorrectCharacterIndex(member);
    if (index == -1) return;
    manager->SetTextEffectOnCharPortrait(index, manager->Localized(key));
}

// --- Camps ---

void CharacterObject::SetZombieAttackDefenses(Location& thisCamp)
{
    if (!HasLivingHordeRecord()) return;
    const int health = listOfCharacters[0].currentHealth;
    // Whole-number division with a floor of 1: a horde of 100 health does 100 / 15 = 6, and one of
    // 14 still does 1.
    thisCamp.DamageDefences(health >= kHordeHealthPerDefenceHit ? health / kHordeHealthPerDefenceHit : 1);
}

void CharacterObject::SetMutantSoldierAttackDefenses(Location& thisCamp)
{
    if (!HasLivingHordeRecord()) return;
    thisCamp.DamageDefences(Roll(generator.random, kSoldierDefenceMin, kSoldierDefenceMax));
}

void CharacterObject::SetSuperMutantBriteAttackDefences(Location& thisCamp)
{
    if (!HasLivingHordeRecord()) return;
    thisCamp.DamageDefences(kBruteDefenceDamage);
    thisCamp.DamageOtherBuildingsImpact();
}

int CharacterObject::ZombieGroupTakeDamageFromDefences(Location& thisEncampment, CharacterObject& targetCharacterGroup)
{
    // Returns the damage dealt back, for the caller to show as a number. 0 means there was no
    // horde or no working defence.
    if (!HasLivingHordeRecord()) return 0;
    int total = 0;
    // The defences empty the list themselves: a horde they bring to 0 leaves no record.
    auto strike = [this, &total](int damage) {
        // Reads record 0 without a test of its own, so a living record must be checked before each
        // strike.
        listOfCharacters[0].GetHit(damage);
        if (listOfCharacters[0].currentHealth <= 0) listOfCharacters.clear();
        total += damage;
    };
    if (thisEncampment.GetHasThisBuilding(kSpikedWall)) {
        strike(Roll(generator.random, kSpikedWallMin, kSpikedWallMax));
        // The spikes may have emptied the list, and the fence's strike would then reach for a
        // record that is gone.
        if (!HasLivingHordeRecord()) return total;
    }
    // The electric fence needs the wire fence as well, its switch on and power in the camp. With
    // one of these missing there is no shock and no draw.
    if (thisEncampment.GetHasThisBuilding(kWireFence) && thisEncampment.isEletricFenceOn &&
        thisEncampment.GetHasThisBuilding(kElectricFence) && thisEncampment.HasElectricity()) {
        int e = Roll(generator.random, kElectricFenceMin, kElectricFenceMax);
        // Looks for the electrician among the group under attack, not the whole camp. The perk
        // turns the 18-24 roll into 36-48, and several electricians do not add up.
        if (targetCharacterGroup.HasAnElectrician()) e *= 2;
        strike(e);
    }
    return total;
}

bool CharacterObject::HasAnElectrician() const
{
    return std::any_of(listOfCharacters.begin(), listOfCharacters.end(),
                       [](const CharacterStats& m) { return m.HasPerk(kPerkElectrician); });
}

int CharacterObject::ZombieGroupTakesDamageByCar(CharacterObject& targetNPCSurvivorGroup)
{
    // Runs on the horde, with the driving group as the argument. A group without a car does
    // nothing and draws nothing.
    CarObject* car = targetNPCSurvivorGroup.DrivenCar();
    if (!car) return 0;
    // The maximum itself is never dealt.
    const int d = generator.random.Range(car->GetCarMinDMG(), car->GetCarMaxDMG());
    TakeOffHordeRecord(d);
    return d;
}

// --- Hazards ---

void CharacterObject::SetHitByFire()
{
    if (manager && manager->playInterfaceSound) manager->playInterfaceSound(InterfaceSound::fireHitSound);
    // Fire passes false for noise, so other hordes are not drawn to it. The horde is checked after
    // the damage and before the number is shown.
    const int damage = ZombieGetsHitByDamage(Roll(generator.random, kHordeFireMin, kHordeFireMax), false);
    RefreshActionPointsUI();
    CheckAfterAction();
    SetHitNumber(damage);
}

void CharacterObject::SetHitByProxMine()
{
    const int damage = ZombieGetsHitByDamage(Roll(generator.random, kProxMineMin, kProxMineMax), true);
    RefreshActionPointsUI();
    CheckAfterAction();
    SetHitNumber(damage);
    if (manager) manager->PlayGameSound(GameSound::grenadeExplosionSound);
    ShowEffectOn(myPoint, kExplosionEffect, kExplosionRaise);
    // The flag and the picture are cleared together, so the mine is spent after one blast and
    // leaves nothing on the map.
    if (WalkableCell* cell = generator.CellAt(myPoint)) {
        cell->hasProxiMine = false;
        cell->proxMine.visible = false;
    }
}

void CharacterObject::SetHitByBobbyTrap()
{
    // Follows the mine's steps with a weaker roll of 250-299, also with noise, but leaves the
    // cell's fields alone.
    const int damage = ZombieGetsHitByDamage(Roll(generator.random, kBobbyTrapMin, kBobbyTrapMax), true);
    RefreshActionPointsUI();
    CheckAfterAction();
    SetHitNumber(damage);
    if (manager) manager->PlayGameSound(GameSound::grenadeExplosionSound);
    ShowEffectOn(myPoint, kExplosionEffect, kExplosionRaise);
}

void CharacterObject::SetPlayerHitByFire()
{
    if (manager && manager->playInterfaceSound) manager->playInterfaceSound(InterfaceSound::fireHitSound);
    const bool flashCards = manager && generator.selectedCharacterGroup == this;
    for (std::size_t i = 0; i < listOfCharacters.size(); ++i) {
        CharacterStats& member = listOfCharacters[i];
        // Noted before the hit so that a member already at 0 is not reported dead a second time.
        const bool wasAlive = member.currentHealth > 0;
        member.GetHit(kFireDamage);
        if (flashCards)
            generator.routines.Start(GetHitCharacterCard(static_cast<int>(i)), this, "GetHitCharacterCard");
        if (wasAlive && member.currentHealth <= 0) ReportDeathFromHit(member);
    }
    RefreshActionPointsUI();
    CheckAfterAction();
}

void CharacterObject::SetPlayerHitByGrenade()
{
    const bool flashCards = manager && generator.selectedCharacterGroup == this;
    for (std::size_t i = 0; i < listOfCharacters.size(); ++i) {
        CharacterStats& member = listOfCharacters[i];
        const bool wasAlive = member.currentHealth > 0;
        // Each member gets a separate roll of 4 to 6, so one grenade can kill some of the group
        // and spare others.
        member.GetHit(Roll(generator.random, kGrenadeOnSurvivorMin, kGrenadeOnSurvivorMax));
        if (flashCards)
            generator.routines.Start(GetHitCharacterCard(static_cast<int>(i)), this, "GetHitCharacterCard");
        if (wasAlive && member.currentHealth <= 0) ReportDeathFromHit(member);
    }
    // The group is checked once, after the loop, so the list is not examined while it is still
    // being walked by index.
    RefreshActionPointsUI();
    CheckAfterAction();
}

void CharacterObject::ShowEffectOn(HexPoint point, int effectNumber, float raiseUnits)
{
    EffectObject& effect = generator.ReturnOrCreateEffect(point, effectNumber);
    effect.myPoint = point;   // the cell it was shown for
    // The raise is added to the position the pool gave the effect, so a raise of 0 leaves it
    // there.
    effect.transform.position.y += raiseUnits;
    effect.SetActive(true);
}
