#pragma once
// One group member: a survivor of a player group, or the single horde record whose health
// is a mutant group's strength. Plain record: groups own these in their member lists, and
// the turn, combat, gathering and the interface read and change the fields directly or
// through the rules below. No timers, no map, no engine.

#include "records/Item.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class RandomSource;

class CharacterStats {
public:
    // The game numbers jobs this way; keep the values.
    enum class Job : int {
        none = 0,
        exploring = 1,
        building = 2,
        training = 3,
        working = 4,
        crafting = 5,
        upgrading = 6,
        producing = 7,
        watching = 8,
        guarding = 9,
        farming = 10,
        lumberer = 11,
        resting = 12,
        repairing = 13,
    };

    // A bare record: the field defaults below (no stats, no perks, health 0, food and
    // radiation caps 250 and 100). A horde record is made this way and then given its
    // health by SetTypeOfZombie; the save reader starts from it too.
    CharacterStats() = default;
    // A new random survivor with this portrait and name id (0-19 men, 20-39 women). Draws,
    // in order: the stat coins of DistrubutePointsInStats(4), then the profession.
    CharacterStats(int id, RandomSource& random);

    // --- Save record (startup/CharacterStats_Save.cpp) ---
    // A survivor read back from the 28 fields of its record (startup/RecordStrings.h):
    // the bare record's defaults, then every field that parses. Missing fields read as
    // not parsing; the caller skips records under 28 fields.
    explicit CharacterStats(std::span<const std::string_view> characterInfo);
    // The 28-field record. A name's ';' and '-' become spaces and negative numbers are
    // written as 0, so the record splits back as written.
    std::string GetCharInfoInSaveFormat() const;
    static constexpr std::size_t kSaveFieldCount = 28;

    // --- Creation steps ---
    // Sets all five base stats to 1, then hands out n points by fair coins in passes over
    // strength, endurance, speed, focus, intelligence (a 0 wins), stopping mid-pass at 0.
    void DistrubutePointsInStats(int n, RandomSource& random);
    // Appends one uniform profession id 0-17 to `perks`.
    void AddRandomProfession(RandomSource& random);
    // IsFemale from the id; CharacterName from the name table for ids 0-39 (else unchanged).
    void SetNameByID();
    // Sets the five training countdowns from the base stats (training table).
    void SetExperienceOnStats();

    // --- Plain accessors ---
    void SetCharacterName(std::string newName) { CharacterName = std::move(newName); }
    // These store the value unchecked.
    void SetCurrentHealth(int v) { currentHealth = v; }
    void SetCurrentHunger(int v) { currentHunger = v; }
    void SetCurrentRadiation(int v) { currentRadiation = v; }
    int GetBaseStrength() const { return BaseStrength; }
    int GetBaseSpeed() const { return BaseSpeed; }
    int GetBaseFocus() const { return BaseFocus; }
    int GetBaseEndurance() const { return BaseEndurance; }
    int GetBaseIntelligence() const { return BaseIntelligence; }
    // +1 to the base stat, no cap (the sheet offers a raise only below 10).
    void IncrementStrength() { ++BaseStrength; }
    void IncrementSpeed() { ++BaseSpeed; }
    void IncrementFocus() { ++BaseFocus; }
    void IncrementEndurance() { ++BaseEndurance; }
    void IncrementIntelligence() { ++BaseIntelligence; }
    bool GetIsFemale() const { return IsFemale; }
    int GetXPFactor() const { return XPFactor; }
    const std::vector<int>& GetPerkList() const { return perks; }
    bool HasPerk(int perkId) const;
    int GetRecoveringLevel() const { return recoveringLevel; }
    // Counts the healing countdown down by 1.
    void IncreaseRecoveringLevel() { --recoveringLevel; }
    void ResetRecoveryLevel(int value) { recoveringLevel = value; }
    void UpdateDmgTaken(int damage) { totaDmgTaken += damage; }

    // --- Derived values (change nothing, except GetMaxHealth storing maxHealth) ---
    // Effective strength: base + bonus, -2 perk 100, +3 perk 110; at least 1.
    int GetStrengh() const;
    // Effective speed: base + bonus, -2 perk 100, -2 perk 103; at least 1.
    int GetSpeed() const;
    // Effective focus: base + bonus, -2 perk 100, +1 perk 105, -5 perk 103; at least 1.
    int GetFocus() const;
    // Base + bonus endurance.
    int GetEndurance() const;
    // Base + bonus intelligence, -5 perk 110; may be 0 or less.
    int GetIntelligence() const;
    // Attack damage bounds by the equipped weapon's kind (unarmed, melee, firearm; any other
    // kind 0). The minimum starts from the effective stat, the maximum from base + bonus,
    // so the minimum can exceed the maximum.
    int GetMinDamage() const;
    int GetMaxDamage() const;
    // A uniform damage from GetMinDamage() to GetMaxDamage(), both inclusive. When the
    // minimum exceeds the maximum the damage is the minimum, and nothing is drawn.
    int GetRandomAttackDamage(RandomSource& random) const;
    // Damage of a member whose firearm cannot shoot: base + bonus strength, +3 perk 13.
    int GetRandomUnnamerdAttackDamage() const;
    // Base + bonus endurance + 10, -4 perk 107; stored in maxHealth and returned.
    int GetMaxHealth();
    // Items the member adds to the group's capacity: base strength + 3 (+7 with perk 60),
    // +3 once for a small bag (607) in either accessory slot.
    int GetCarryValueOfCharacter() const;
    // The member's share of a search's success chance, in percent points.
    int TotalLootingOdd() const;
    // Experience the next level needs: XPFactor + 10 x currentLevel.
    int GetXPThreshold() const { return XPFactor + 10 * currentLevel; }

    // --- Changes ---
    // currentHealth - damage, floored at 0.
    void GetHit(int damage);
    // currentHealth + v, capped at GetMaxHealth(); no lower bound.
    void RestoreHP(int v);
    // Food gain (+40 % perk 57, then halved perk 101), capped at maxHunger.
    void RestoreHunger(int v);
    // One turn of hunger (-2, floored at 0); at 2 or less the member starves 1 health
    // (never below 1 on difficulty 0).
    void IncreaseHunger(int gameDifficulty);
    // currentRadiation + v, capped at 100.
    void GiveRadiation(int v);
    // currentRadiation - v (v halved with perk 106), kept within 0-100.
    void RestoreRadiation(int v);
    // Adds experience; reaching GetXPThreshold() raises one level and one level point and
    // restarts xp at 0 (the overshoot is dropped; at most one level per call).
    void IncreaseXP(int v);
    // Bonus stats = the sums over body armour, both accessories and helmet (never the
    // weapons); then clamps currentHealth to GetMaxHealth().
    void RefreshStats();
    // Wears body armour, helmet and both accessories by 2 (1 with perk 58).
    void DegradeEquippedArmorsItems();
    // Horde health from the mutant group value and difficulty; sets currentHealth and
    // maxHealth. A value outside 0-23 and 30 changes nothing and draws nothing.
    void SetTypeOfZombie(int typeOfZombie, int difficulty, RandomSource& random);
    // A uniform mutation id (100-117) among those not in `perks`, or -1 when every one is
    // held. Does not add it.
    int RandomMutationPerkNotRepeatable(RandomSource& random) const;

    // --- Equipment questions ---
    bool HasBinoculars() const;           // 600 in an accessory slot
    bool HasNightVisionGoggles() const;   // 602 in an accessory slot
    bool HasMilitaryBoots() const;        // 612 in an accessory slot
    bool HasCopVest() const;              // body armour 403
    bool HasLabCoat() const;              // body armour 407
    bool HasBulletProofVest() const;      // body armour 408
    bool HasArmouredCoat() const;         // body armour 410
    bool HasMilitaryVest() const;         // body armour 412
    bool HasMilitaryHelmet() const;       // helmet 500
    bool HasGasMask() const;              // helmet 505
    bool HasPoliceEquipmentEquipped() const { return false; }
    bool HasMilitaryEquipmentEquipped() const { return false; }

    // --- Identity (saved) ---
    int characterID = 0;        // portrait and name id 0-39
    std::string CharacterName;
    bool IsFemale = false;

    // --- Condition ---
    bool isEnableToAttack = true;   // read by the group's firearm check and the attack display
    int currentHealth = 0;          // 0 is dead
    int maxHealth = 0;              // as of creation, SetTypeOfZombie or the last GetMaxHealth
    int currentHunger = 0;          // 250 is full, 0 starving
    int maxHunger = 250;
    int currentRadiation = 0;       // 0-100
    int maxRadiation = 100;
    int totaDmgTaken = 0;           // lifetime damage from mutant attacks; nothing reads it

    // --- Experience ---
    int xp = 0;                     // towards the next level
    int currentLevel = 0;           // 1 for a new survivor
    int unspendedLevelPoint = 0;
    int XPFactor = 200;             // base of the level threshold

    // --- Flags read by group rules and the interface ---
    bool hasAutoFeed = false;       // saved; no rule reads it
    bool isVIP = false;
    bool isDog = false;

    // --- Equipment, owned by the record ---
    std::optional<Item> EquipmentHelmetItem;
    std::optional<Item> EquipmentClothItem;   // body armour
    std::optional<Item> EquipmentAcessoryItem1;
    std::optional<Item> EquipmentAcessoryItem2;
    std::optional<Item> EquipmentWeaponItem;
    std::optional<Item> EquipmentWeaponSecondaryItem;

    // Owned perk ids in the order gained: the profession first. Ids are only added, once.
    std::vector<int> perks;

    // --- Stats ---
    int BaseStrength = 0;
    int BaseSpeed = 0;
    int BaseFocus = 0;
    int BaseEndurance = 0;
    int BaseIntelligence = 0;
    // Equipment bonuses as of the last RefreshStats.
    int BonusStrength = 0;
    int BonusSpeed = 0;
    int BonusFocus = 0;
    int BonusEndurance = 0;
    int BonusIntelligence = 0;

    // --- Jobs and exploring (-1 / none = not doing it) ---
    int typeOfLocationExploring = -1;
    int indexOfCurrentLocation = -1;
    int currentLocationZoneExploring = -1;
    Job currentJob = Job::none;
    int currentBuildingWorking = -1;

    // --- Countdowns ---
    // Training countdowns, one per base stat: set at creation, carried through saves.
    int strengthLevel = 0;
    int speedLevel = 0;
    int focusLevel = 0;
    int enduranceLevel = 0;
    int intelligenceLevel = 0;
    int recoveringLevel = 12;   // turns until the next healing point, counted by the turn
};
