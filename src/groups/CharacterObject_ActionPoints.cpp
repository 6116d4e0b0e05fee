// CharacterObject: action points, carrying, eating, healing, sight and group queries
//   ResetActionPoints, GetMaxCarryValue
//   ConsumeItem         food (perks 108, 2), first-aid kits (9, 111), pills (11), adrenaline
//   RestoreHP (member / every member), RestoreMutantHP
//   GetPlayerLineOfSight, SetProfessionalDriversDisplaying
//   member queries (perks, equipment), item queries (inventory ids)

#include "groups/CharacterObject.h"

#include "camp/Location.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "startup/GameManager.h"
#include "world/MapGenerator.h"

#include <algorithm>
#include <string>

namespace {

// Perk ids read here.
constexpr int kPerkArchitect = 1;
constexpr int kPerkChef = 2;
constexpr int kPerkFarmer = 5;
constexpr int kPerkPilot = 8;
constexpr int kPerkMedic = 9;
constexpr int kPerkNurse = 11;
constexpr int kPerkPriest = 15;
constexpr int kPerkAthlete = 17;
constexpr int kPerkExtraRepairs = 61;
// The two levels of this perk and of the next two pairs are separate ids, and each is counted by
// its own query.
constexpr int kPerkCraftmanship1 = 62;
constexpr int kPerkCraftmanship2 = 63;
constexpr int kPerkWeaponsmith1 = 64;
constexpr int kPerkWeaponsmith2 = 65;
constexpr int kPerkChemistry1 = 66;
constexpr int kPerkChemistry2 = 67;
// Mutations a survivor can carry.
constexpr int kPerkNightEyes = 102;      // alone: sees farther at night, less by day
constexpr int kPerkBlind = 103;          // alone: sees nothing
constexpr int kPerkCarnivoreSick = 108;  // canned food and beef hurt instead of feeding
constexpr int kPerkRainWatcher = 109;    // alone: more action points while it rains
constexpr int kPerkQuickHealer = 111;    // first-aid kits heal the holder more
constexpr int kPerkXRayEyes = 117;

// Action points.
constexpr int kBaseActionPoints = 2;
constexpr int kRainWatcherBonus = 2;
// Given once to the whole group, not once per member.
constexpr int kAthletesBonus = 1;
// A flat cost: one item over the limit and ten items over it both take one point.
constexpr int kOverloadPenalty = 1;

// Food and medicine ids and what the perks add.
constexpr int kFirstFood = 700;
// The ids run without gaps: food 700 to 709, kits 710 to 712, pills 713, adrenaline 714.
// ConsumeItem sorts items by upper bounds alone, so a new id has to keep these bands in order.
constexpr int kLastFood = 709;
constexpr int kLastCannedFood = 702;
constexpr int kBeef = 709;
constexpr int kFirstMedkit = 710;
constexpr int kLastMedkit = 712;
constexpr int kRadiationPills = 713;
constexpr int kAdrenaline = 714;
constexpr int kSickFromMeatDamage = 1;
constexpr int kChefExtraHealth = 1;
constexpr int kMedicExtraHealth = 3;
constexpr int kQuickHealerExtraHealth = 5;
constexpr int kNurseExtraRadiation = 10;
constexpr int kAdrenalineActionPoints = 1;

// Sight.
constexpr int kBaseSightRadius = 2;

// Throwables and placeables.
constexpr int kGrenade = 102;
constexpr int kMolotov = 103;
constexpr int kProxMine = 104;
constexpr int kBoobyTrap = 105;
constexpr int kJerryCan = 106;

}  // namespace

// --- Action points and carrying ---

void CharacterObject::ResetActionPoints()
{
    // Assigned rather than added, so points left over and points gained from adrenaline do not
    // carry past a reset. A lone member with perks 109 and 17 in the rain gets 2 + 2 + 1 = 5, or 4
    // when overloaded. With no bonus, an overloaded group still gets 2 - 1 = 1.
    actionPoints = kBaseActionPoints;
    if (IsAloneAndRainWatcher() && generator.rainTurnsLeft > 0) actionPoints += kRainWatcherBonus;
    if (IsAloneAndAthlete()) actionPoints += kAthletesBonus;
    // Carrying exactly the limit costs nothing; one item more costs a point.
    if (static_cast<int>(inventory.size()) > GetMaxCarryValue()) actionPoints -= kOverloadPenalty;
    canAction = true;
    RefreshActionPointsUI();
}

// The limit is summed afresh on each call, so it follows members joining or leaving. An empty
// group can carry 0, and a single item then overloads it.
int CharacterObject::GetMaxCarryValue() const
{
    int carry = 0;
    for (const CharacterStats& member : listOfCharacters) carry += member.GetCarryValueOfCharacter();
    return carry;
}

// --- Eating and medicine ---

void CharacterObject::ConsumeItem(int indexOfCharacter, int itemID)
{
    // Ids outside 700 to 714 are ignored without a log entry. The last branch below tests no id
    // and relies on this check.
    if (itemID < kFirstFood || itemID > kAdrenaline) return;
    // The index must be valid for adrenaline too, although that branch never touches the member.
    if (indexOfCharacter < 0 || indexOfCharacter >= static_cast<int>(listOfCharacters.size())) {
        LogError("CharacterObject::ConsumeItem: no member number " + std::to_string(indexOfCharacter) +
                 "; the item is used up for nothing");
        return;
    }
    // A reference into the member list, valid only while the list keeps its members. Nothing may
    // use it after CheckAfterAction below.
    CharacterStats& eater = listOfCharacters[static_cast<std::size_t>(indexOfCharacter)];
    const Item item(itemID);
    const bool selected = generator.selectedCharacterGroup == this;
    auto play = [this](GameSound sound, int variant = 0) {
        if (manager) manager->PlayGameSound(sound, variant);
    };
    // The effect is addressed by the member's position in the list and appears only while this
    // group is the selected one.
    auto showHealing = [&] {
        if (selected && manager) manager->SetHealthEffectOnThisChar(indexOfCharacter);
    };

    // Handled before the health check because the point goes to the group, not to the member named
    // by the index. It adds to the current points, so 1 left becomes 2.
    if (itemID == kAdrenaline) {
        actionPoints += kAdrenalineActionPoints;
        play(GameSound::soundAdrenalineShot);
        RefreshActionPointsUI();
        return;
    }
    // A member who is already dead (and waits for the after-action check) gains nothing:
    // neither food nor medicine brings the dead back.
    if (eater.currentHealth <= 0) return;

    // Only the upper bound needs testing, since ids below 700 have already returned.
    if (itemID <= kLastFood) {
        // True for 700 to 702 and for 709. Ids 703 to 708 feed a member with perk 108 like anyone
        // else.
        const bool meat = itemID <= kLastCannedFood || itemID == kBeef;
        if (meat && eater.HasPerk(kPerkCarnivoreSick)) {
            eater.GetHit(kSickFromMeatDamage);
            play(GameSound::smallHitSound);
            // A member the meal kills dies as a hit's victim does and leaves the group at
            // once: it must not stay on, counted and acting, until some later check.
            if (eater.currentHealth <= 0) {
                // The report reads the member through the reference, so it has to come before the
                // check that takes the dead out of the group.
                ReportDeathFromHit(eater);
                CheckAfterAction();
            }
            // The sick eater gets neither hunger nor health from the meal, even after surviving
            // the hit.
            return;
        }
        eater.RestoreHunger(item.hungerRestore);
        // Any chef in the group is enough, the eater included, and a second one adds nothing: an
        // item that restores 2 gives 3 with one chef or with two.
        eater.RestoreHP(item.hpRestore + (HasChef() ? kChefExtraHealth : 0));
        if (eater.isDog) {
            play(GameSound::soundDogEatFood);
        } else {
            // Clamped at 0 before the cast below, because a negative count turned into std::size_t
            // would become a huge number. Without a manager the count is also 0.
            const int clips = manager ? std::max(manager->soundEatFoodsCount, 0) : 0;
            const int clip = RandomIndex(generator.random, static_cast<std::size_t>(clips));
            // A negative index means there is no clip to play. The meal has already taken effect
            // by then.
            if (clip >= 0) play(GameSound::soundEatFoods, clip);
        }
        showHealing();
        return;
    }
    if (itemID <= kLastMedkit) {
        // The medic bonus can come from any member, while the quick-healer bonus depends on the
        // one being treated. With both, the kit gives 3 + 5 = 8 on top of its own value.
        const int extra = (HasMedic() ? kMedicExtraHealth : 0) + (eater.HasPerk(kPerkQuickHealer) ? kQuickHealerExtraHealth : 0);
        eater.RestoreHP(item.hpRestore + extra);
        showHealing();
        play(GameSound::soundMedkit);
        return;
    }
    // itemID == kRadiationPills
    eater.RestoreRadiation(item.radRestore + (HasNurse() ? kNurseExtraRadiation : 0));
    // Pills act on radiation, not health, so the healing effect is not shown here.
    play(GameSound::soundPills);
}

// --- Healing ---

void CharacterObject::RestoreHP(int indexOfCharacter, int value)
{
    // Checked before the cast below, which would turn a negative index into a huge one.
    if (indexOfCharacter < 0 || indexOfCharacter >= static_cast<int>(listOfCharacters.size())) {
        LogError("CharacterObject::RestoreHP: no member number " + std::to_string(indexOfCharacter));
        return;
    }
    CharacterStats& member = listOfCharacters[static_cast<std::size_t>(indexOfCharacter)];
    if (member.currentHealth > 0) member.RestoreHP(value);
    if (generator.selectedCharacterGroup == this && manager) manager->SetHealthEffectOnThisChar(indexOfCharacter);
}

// Heals each living member by the full value; it is not shared out among them.
void CharacterObject::RestoreHP(int value)
{
    const bool selected = generator.selectedCharacterGroup == this;
    for (std::size_t i = 0; i < listOfCharacters.size(); ++i) {
        CharacterStats& member = listOfCharacters[i];
        // Skipping the dead keeps group healing from reviving anyone, and also keeps the healing
        // effect off their portraits.
        if (member.currentHealth <= 0) continue;
        member.RestoreHP(value);
        if (selected && manager) manager->SetHealthEffectOnThisChar(static_cast<int>(i));
    }
}

// Works on the first list entry only, which stands for the whole horde.
void CharacterObject::RestoreMutantHP(int value)
{
    if (!listOfCharacters.empty()) {
        // The horde's maximum is its own (set with its kind), not a survivor's.
        CharacterStats& horde = listOfCharacters.front();
        // Capped at the horde's own maximum: 8 health plus 5 with a maximum of 10 gives 10.
        horde.currentHealth = std::min(horde.currentHealth + value, horde.maxHealth);
    }
    // Runs for an empty group as well, when no health has changed.
    RefreshActionPointsUI();
}

// --- Sight ---

int CharacterObject::GetPlayerLineOfSight() const
{
    int sight = kBaseSightRadius;
    if (generator.IsInLocationPlayerEncampment(*this)) {
        // The lookup can yield no location, in which case the base radius stands.
        if (Location* camp = generator.GetLocationWithThePoint(myPoint)) sight += camp->GetLineOfSightBonus();
    }
    // Counts once for the group, however many members have binoculars.
    const int binoculars = HasBinoculars() ? 1 : 0;
    int radius = sight + binoculars;
    // From a base of 2, night without goggles gives 1 and night with goggles keeps 2. Without a
    // manager the daytime branch below applies.
    if (manager && manager->IsNightTime()) {
        if (!HasNightVisionGoggles()) --radius;
        // The floor comes before the night-eyes bonus, so a lone holder of perk 102 sees at least
        // 1 + 2 = 3 at night. With no camp bonus the radius is already at least 2 - 1 = 1, so the
        // floor matters only if a camp lowers it.
        radius = std::max(radius, 1);
        if (IsAloneAndIsNightWalker()) radius += 2;
    } else if (IsAloneAndIsNightWalker()) {
        // By day the same perk costs one: a base of 2 becomes 1.
        --radius;
    }
    // Blindness is applied last and overrides camp, binoculars and night eyes alike. It counts
    // only for a group of one; in company the blind member does not reduce the radius.
    return IsAloneAndIsBlind() ? 0 : radius;
}

void CharacterObject::SetProfessionalDriversDisplaying()
{
    if (!manager) return;
    // The loop index doubles as the portrait number, so portraits must follow the order of the
    // member list.
    for (std::size_t i = 0; i < listOfCharacters.size(); ++i)
        if (listOfCharacters[i].HasPerk(kPerkPilot))
            manager->SetTextEffectOnCharPortrait(static_cast<int>(i), manager->Localized("profession8"));
}

// --- Member queries ---

namespace {

// False for an empty group. One holder is enough, so bonuses built on this do not stack.
bool AnyHasPerk(const std::vector<CharacterStats>& members, int perkId)
{
    return std::any_of(members.begin(), members.end(), [perkId](const CharacterStats& c) { return c.HasPerk(perkId); });
}

// Counts members holding the perk, for queries where each further holder matters.
int CountPerk(const std::vector<CharacterStats>& members, int perkId)
{
    return static_cast<int>(
        std::count_if(members.begin(), members.end(), [perkId](const CharacterStats& c) { return c.HasPerk(perkId); }));
}

// The size is tested first, which also keeps front() from being called on an empty list. A second
// member of any kind, even with the same perk, makes this false.
bool AloneWithPerk(const std::vector<CharacterStats>& members, int perkId)
{
    return members.size() == 1 && members.front().HasPerk(perkId);
}

// Counts inventory entries with this id; three grenades are three entries.
int CountItem(const std::vector<Item>& inventory, int itemId)
{
    return static_cast<int>(
        std::count_if(inventory.begin(), inventory.end(), [itemId](const Item& i) { return i.itemID == itemId; }));
}

}  // namespace

bool CharacterObject::HasChef() const { return AnyHasPerk(listOfCharacters, kPerkChef); }
bool CharacterObject::HasMedic() const { return AnyHasPerk(listOfCharacters, kPerkMedic); }
bool CharacterObject::HasNurse() const { return AnyHasPerk(listOfCharacters, kPerkNurse); }
bool CharacterObject::HasArchitect() const { return AnyHasPerk(listOfCharacters, kPerkArchitect); }
bool CharacterObject::HasFarmer() const { return AnyHasPerk(listOfCharacters, kPerkFarmer); }
bool CharacterObject::HasPriest() const { return AnyHasPerk(listOfCharacters, kPerkPriest); }
int CharacterObject::GetNumberOfProfessionalPilots() const { return CountPerk(listOfCharacters, kPerkPilot); }
int CharacterObject::GetNumberOfPersonWithExtraRepairs() const { return CountPerk(listOfCharacters, kPerkExtraRepairs); }
// A member holding both level perks is counted here and in the level 2 query.
int CharacterObject::GetNumberOfPersonWithCraftmanshipLevel1() const { return CountPerk(listOfCharacters, kPerkCraftmanship1); }
int CharacterObject::GetNumberOfPersonWithCraftmanshipLevel2() const { return CountPerk(listOfCharacters, kPerkCraftmanship2); }
int CharacterObject::GetNumberOfPersonWithWeaponsmithLevel1() const { return CountPerk(listOfCharacters, kPerkWeaponsmith1); }
int CharacterObject::GetNumberOfPersonWithWeaponsmithLevel2() const { return CountPerk(listOfCharacters, kPerkWeaponsmith2); }
int CharacterObject::GetNumberOfPersonWithChemistryOnHeart1() const { return CountPerk(listOfCharacters, kPerkChemistry1); }
int CharacterObject::GetNumberOfPersonWithChemistryOnHeart2() const { return CountPerk(listOfCharacters, kPerkChemistry2); }
int CharacterObject::GetNumberOfXRaysEyes() const { return CountPerk(listOfCharacters, kPerkXRayEyes); }
bool CharacterObject::IsAloneAndRainWatcher() const { return AloneWithPerk(listOfCharacters, kPerkRainWatcher); }
bool CharacterObject::IsAloneAndIsNightWalker() const { return AloneWithPerk(listOfCharacters, kPerkNightEyes); }
bool CharacterObject::IsAloneAndIsBlind() const { return AloneWithPerk(listOfCharacters, kPerkBlind); }

// The empty test is needed because all_of is true for an empty list. Two athletes earn the bonus
// in ResetActionPoints; one athlete with one other member does not.
bool CharacterObject::IsAloneAndAthlete() const
{
    // Despite the name, any number of members: all of them athletes.
    return !listOfCharacters.empty() &&
           std::all_of(listOfCharacters.begin(), listOfCharacters.end(),
                       [](const CharacterStats& c) { return c.HasPerk(kPerkAthlete); });
}

// One member with goggles spares the whole group the night penalty in GetPlayerLineOfSight.
bool CharacterObject::HasNightVisionGoggles() const
{
    return std::any_of(listOfCharacters.begin(), listOfCharacters.end(),
                       [](const CharacterStats& c) { return c.HasNightVisionGoggles(); });
}

bool CharacterObject::HasBinoculars() const
{
    return std::any_of(listOfCharacters.begin(), listOfCharacters.end(),
                       [](const CharacterStats& c) { return c.HasBinoculars(); });
}

// True for an empty group too, because all_of finds no member that fails.
bool CharacterObject::GroupOnlyHasDogs() const
{
    return std::all_of(listOfCharacters.begin(), listOfCharacters.end(), [](const CharacterStats& c) { return c.isDog; });
}

bool CharacterObject::HasAtLeast1AliveCharacter() const
{
    return std::any_of(listOfCharacters.begin(), listOfCharacters.end(),
                       [](const CharacterStats& c) { return c.currentHealth > 0; });
}

// One and the same member must meet all the conditions; a disabled gunman beside an able member
// without a firearm does not count.
bool CharacterObject::HasAtLeast1FireArmCharacterEnable() const
{
    return std::any_of(listOfCharacters.begin(), listOfCharacters.end(), [](const CharacterStats& c) {
        // The weapon pointer is tested first because a member may have none.
        return c.EquipmentWeaponItem && c.EquipmentWeaponItem->IsFirearm() && c.isEnableToAttack;
    });
}

// The longest single range, not a sum. It is 0 when nobody holds a weapon.
int CharacterObject::GetMaxWeaponRangeInTheGroup() const
{
    int range = 0;
    for (const CharacterStats& member : listOfCharacters)
        if (member.EquipmentWeaponItem) range = std::max(range, member.EquipmentWeaponItem->GetRange());
    return range;
}

// Adds up the members' maximum damage, so it is an upper figure rather than an expected one.
// Groups that are not the player's get 0.
int CharacterObject::GetPowerAttack() const
{
    if (!IsPlayerGroup()) return 0;
    int power = 0;
    for (const CharacterStats& member : listOfCharacters) power += member.GetMaxDamage();
    return power;
}

// --- Item queries ---

bool CharacterObject::HasGrenades() const { return CountItem(inventory, kGrenade) > 0; }
bool CharacterObject::HasMolotov() const { return CountItem(inventory, kMolotov) > 0; }
bool CharacterObject::HasProxMine() const { return CountItem(inventory, kProxMine) > 0; }
bool CharacterObject::HasBoobyTrap() const { return CountItem(inventory, kBoobyTrap) > 0; }
bool CharacterObject::HasJerryCan() const { return CountItem(inventory, kJerryCan) > 0; }
// Gives the same answer as HasJerryCan.
bool CharacterObject::HasAtLeast1JerryCan() const { return HasJerryCan(); }
bool CharacterObject::HasAnyThrowableItem() const { return HasGrenades() || HasMolotov(); }
// Covers ids 104 to 106; the throwables 102 and 103 belong to HasAnyThrowableItem. A new item of
// either kind has to be added to the matching query by hand.
bool CharacterObject::HasAnyPlacebleItem() const { return HasProxMine() || HasBoobyTrap() || HasJerryCan(); }
// These counts scan the inventory on each call, just as the yes/no queries above do, so the two
// always agree.
int CharacterObject::GetNumberOfGrenades() const { return CountItem(inventory, kGrenade); }
int CharacterObject::GetNumberOfMolotov() const { return CountItem(inventory, kMolotov); }
int CharacterObject::GetNumberOfMines() const { return CountItem(inventory, kProxMine); }
int CharacterObject::GetNumberOfBoobyTraps() const { return CountItem(inventory, kBoobyTrap); }
int CharacterObject::GetNumberOfJerryCans() const { return CountItem(inventory, kJerryCan); }
