// CharacterObject: life of a group
//   creation      GenerateRandomListOfCharactersForFirstPlayerGroup, SetFirstSurvivorPlayerGroup,
//                 CreateCharacterGroup, CreateCharacterFromLoad, AddNewCharacter,
//                 CreateZombieGroup, TransformIntoSuperMutantBrute
//   kind tests    IsMutantCommon ... IsSuperMutantSpawner
//   selection     SelectCharacterGroup, DeselectCharacterGroup
//   leaving play  DisableCharacterGroup (split/join: at once)
//                 CheckAfterAction
//                   player: RemoveDeadCharacters, then LeavePlayWithDeath or
//                           CheckEquipmentOfMembers; SetLosePanel when no player group is left
//                   mutant: LeavePlayWithDeath at 0 health (kind's burst, sound, fade)
//                 DeSpawnCharacter (a mutant walks off the map)
//   cars          SetDrivingThisCar

#include "groups/CharacterObject.h"

#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/RoutineRunner.h"
#include "startup/GameManager.h"
#include "turn/EffectObject.h"
#include "world/MapGenerator.h"
#include "world/WalkableCell.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kStartingActionPoints = 2;
constexpr int kFirstGroupSizeEasy = 6;
constexpr int kFirstGroupSizeOther = 5;

// The start kit, in inventory order: 50 rounds of ammunition, two handguns, a knuckle
// duster, a knife, a wrench, four canned foods (three kinds), two first-aid kits.
constexpr int kAmmunitionId = 100;
constexpr int kStartingRounds = 50;
constexpr int kStartKitIds[] = {200, 200, 300, 301, 302, 700, 701, 702, 701, 702, 700, 710, 710};

// Mutant codes: kind x 4 + behaviour slot; the spawner is a code of its own.
constexpr int kLastKindCode = 23;
constexpr int kSpawnerCode = 30;
constexpr int kHatchedBruteCode = 21;   // a brute that explores
constexpr CharacterObject::GroupBehavior kBehaviourOfSlot[] = {
    CharacterObject::GroupBehavior::migration,
    CharacterObject::GroupBehavior::explorer,
    CharacterObject::GroupBehavior::patrol,
    CharacterObject::GroupBehavior::attacker,
};
// Turns until a spawner hatches, by difficulty (easy, normal, hard).
constexpr int kSpawnerTurnsByDifficulty[] = {40, 35, 30};

// Effects shown on the hex (pooled effect numbers) and how far up they are raised.
constexpr int kBloodPuddleEffect = 10;
constexpr float kBloodPuddleRaise = 20.0f;
constexpr int kBurstEffect = 16;
constexpr float kBurstRaise = 50.0f;

// Worn equipment: at this condition or below it breaks; below the warning level (and
// above 0) its wearer is warned.
constexpr float kBrokenCondition = 0.0f;
constexpr float kWarningCondition = 10.0f;

bool CodeInRange(int code, int first, int last) { return code >= first && code <= last; }

}  // namespace

// --- Creation ---

void CharacterObject::GenerateRandomListOfCharactersForFirstPlayerGroup()
{
    actionPoints = kStartingActionPoints;
    currentIndexOfCharDisplaying = 0;
    typeOfCharacterControl = TypeOfCharacterObject::playerSurvivor;
    IsControllable = true;
    isCharacterGroupActive = true;
    canAction = true;

    if (!manager) {
        LogError("CharacterObject: first player group made without a scene controller; no survivors");
    } else {
        const int members = manager->gameDifficulty == 0 ? kFirstGroupSizeEasy : kFirstGroupSizeOther;
        for (int i = 0; i < members; ++i) {
            // Ids are read from the groups in play, so each new member takes its id out.
            const int id = manager->GeneratePossiblePlayerCharacterID();
            if (id < 0) break;
            listOfCharacters.emplace_back(id, generator.random);
        }
    }
    ShowCharacter();

    inventory.emplace_back(kAmmunitionId, kStartingRounds);
    for (int id : kStartKitIds) inventory.emplace_back(id);
    RefreshCharacterPieceDisplaying();
}

void CharacterObject::SetFirstSurvivorPlayerGroup()
{
    typeOfCharacterControl = TypeOfCharacterObject::playerSurvivor;
    IsControllable = true;
}

void CharacterObject::CreateCharacterGroup(std::vector<CharacterStats> characters)
{
    currentIndexOfCharDisplaying = 0;
    typeOfCharacterControl = TypeOfCharacterObject::playerSurvivor;
    actionPoints = kStartingActionPoints;
    IsControllable = true;
    isCharacterGroupActive = true;
    canAction = true;
    for (CharacterStats& character : characters) listOfCharacters.push_back(std::move(character));
    ShowCharacter();
    RefreshCharacterPieceDisplaying();
}

void CharacterObject::CreateCharacterFromLoad()
{
    typeOfCharacterControl = TypeOfCharacterObject::playerSurvivor;
    IsControllable = true;
    isCharacterGroupActive = true;
    canAction = true;
    ShowCharacter();
}

void CharacterObject::AddNewCharacter(CharacterStats character) { listOfCharacters.push_back(std::move(character)); }

void CharacterObject::CreateZombieGroup(int typeOfZombieGroup)
{
    const bool isKind = CodeInRange(typeOfZombieGroup, 0, kLastKindCode);
    if (!isKind && typeOfZombieGroup != kSpawnerCode) {
        // A code that names no kind would make a horde without health or figure: the object
        // goes back to the pool untouched instead.
        LogError("CharacterObject::CreateZombieGroup: " + std::to_string(typeOfZombieGroup) +
                 " is no mutant code; no group made");
        isCharacterGroupActive = false;
        isObjectActive = false;
        return;
    }
    hasHeardSound = false;
    typeOfZombieGroupValue = typeOfZombieGroup;
    IsControllable = false;
    typeOfCharacterControl = TypeOfCharacterObject::mutant;
    const int difficulty = manager ? manager->gameDifficulty : 0;

    CharacterStats horde;
    if (isKind) {
        CharacterGroupBehavior = kBehaviourOfSlot[typeOfZombieGroup % 4];
        DressMutantFigure();
        horde.SetTypeOfZombie(typeOfZombieGroup, difficulty, generator.random);
        listOfCharacters.push_back(std::move(horde));
        StartRoutine(StartZombieAnimation(), "StartZombieAnimation");
    } else {
        CharacterGroupBehavior = GroupBehavior::guard;
        horde.SetTypeOfZombie(typeOfZombieGroup, difficulty, generator.random);
        listOfCharacters.push_back(std::move(horde));
        timeSpawnerSpawns = kSpawnerTurnsByDifficulty[std::clamp(difficulty, 0, 2)];
    }
    ShowCharacter();
}

void CharacterObject::TransformIntoSuperMutantBrute()
{
    ShowEffectOnMyHex(kBurstEffect, kBurstRaise, std::nullopt);
    timeSpawnerSpawns = 0;
    listOfCharacters.clear();
    CreateZombieGroup(kHatchedBruteCode);
    if (manager) manager->PlayGameSound(GameSound::superMutantBruteGrowlSound);
}

// --- Kind tests ---

bool CharacterObject::IsMutantCommon() const { return CodeInRange(typeOfZombieGroupValue, 0, 3); }
bool CharacterObject::IsMutantFat() const { return CodeInRange(typeOfZombieGroupValue, 4, 7); }
bool CharacterObject::IsMutantScreamer() const { return CodeInRange(typeOfZombieGroupValue, 8, 11); }
bool CharacterObject::IsMutantNightwalker() const { return CodeInRange(typeOfZombieGroupValue, 12, 15); }
bool CharacterObject::IsMutantSoldier() const { return CodeInRange(typeOfZombieGroupValue, 16, 19); }
bool CharacterObject::IsMutantSuperBrute() const { return CodeInRange(typeOfZombieGroupValue, 20, 23); }
bool CharacterObject::IsSuperMutantSpawner() const { return typeOfZombieGroupValue == kSpawnerCode; }

// --- Selection ---

bool CharacterObject::IsSelected() const { return generator.selectedCharacterGroup == this; }

void CharacterObject::SelectCharacterGroup()
{
    characterSelection.visible = true;
    characterSelectionGlow.visible = true;
    if (!manager) return;
    manager->ShowAndRefreshCharacterGroupInfo(*this);
    if (manager->CharacterStatsPanel.shown) manager->RefreshCharacterStats();
    const WalkableCell* goal = hasPointToGo ? generator.CellAt(currentPositionToGo) : nullptr;
    if (goal) {
        manager->hexPointToGo.transform.position = goal->position;
        manager->hexPointToGo.visible = true;
    } else {
        manager->hexPointToGo.visible = false;
    }
}

void CharacterObject::DeselectCharacterGroup()
{
    characterSelection.visible = false;
    characterSelectionGlow.visible = false;
}

int CharacterObject::GetTotalHealthFromChar() const
{
    int total = 0;
    for (const CharacterStats& member : listOfCharacters) total += member.currentHealth;
    return total;
}

// --- Leaving play ---

void CharacterObject::DisableCharacterGroup()
{
    generator.ReleaseCellOf(*this, myPoint);
    if (IsSelected()) generator.DeselectAnyCharacterGroup();
    canAction = false;
    isCharacterGroupActive = false;
    IsControllable = false;
    isChoppingWood = false;
    isSearchingLoot = false;
    isSearchingComputerStabilizer = false;
    isSearchingIgnitionCodes = false;
    isSearchingPropellant = false;
    isSearchingGuidanceBoard = false;
    isSearchingLifeSupport = false;
    // A retired group keeps no standing walk for the turn to resume.
    hasPointToGo = false;
    characterActionCollectVisible.visible = false;
    inventory.clear();
    listOfCharacters.clear();
    isInsideCar = false;
    currentIndexOfCarDriving = -1;
    isObjectActive = false;
    generator.routines.StopAllOf(this);
}

void CharacterObject::RemoveDeadCharacters()
{
    std::erase_if(listOfCharacters, [](const CharacterStats& member) { return member.currentHealth <= 0; });
}

void CharacterObject::CheckAfterAction()
{
    // A group already out of play (a second check in the same sequence) has nothing left
    // to check, and must not die or end the game twice.
    if (!isCharacterGroupActive) return;

    if (IsPlayerGroup()) {
        const std::size_t before = listOfCharacters.size();
        const CharacterStats* chosen = manager && IsSelected() ? manager->SelectedMember() : nullptr;
        const int chosenId = chosen ? chosen->characterID : -1;
        RemoveDeadCharacters();
        // The chosen member and its sheet follow the removal (a sheet must not go on
        // showing a place in the list that now holds someone else, or no one).
        if (manager && listOfCharacters.size() != before) manager->KeepChosenMemberAfterDeaths(*this, chosenId);
        if (listOfCharacters.empty()) {
            LeavePlayWithDeath();
        } else {
            // The front member may have been among the dead: dress the new front member.
            if (listOfCharacters.size() != before) RefreshCharacterPieceDisplaying();
            CheckEquipmentOfMembers();
        }
        // Checked after the dying group left play: the last survivor's death ends the game.
        if (!generator.HasAnyPlayerCharacterLeft() && manager) manager->SetLosePanel();
        return;
    }

    if (IsMutantGroup()) {
        const bool allDown = std::all_of(listOfCharacters.begin(), listOfCharacters.end(),
                                         [](const CharacterStats& member) { return member.currentHealth <= 0; });
        if (!allDown) return;
        if (IsSelected()) generator.DeselectAnyCharacterGroup();
        if (IsMutantFat()) {
            ShowEffectOnMyHex(kBurstEffect, kBurstRaise, std::nullopt);
            if (manager) manager->PlayGameSound(GameSound::fatMutantExplosionSound);
            // The burst leaves a radiation zone, one per cell.
            const WalkableCell* cell = generator.CellAt(myPoint);
            if (cell && !cell->HasRadiationArea) generator.SetRadiationZonePoint(myPoint);
            generator.SetGiveRadiationFromExplosionToNearbyPlayer(myPoint);
        } else if (IsMutantSuperBrute()) {
            if (manager) manager->PlayGameSound(GameSound::superMutantBruteDeathSound);
        } else if (IsSuperMutantSpawner()) {
            ShowEffectOnMyHex(kBurstEffect, kBurstRaise, std::nullopt);
            if (manager) {
                manager->PlayGameSound(GameSound::fatMutantExplosionSound);
                manager->SuperMutantSpawnTimeInfoIcon.shown = false;
            }
            superMutantBruteSpawner.visible = false;
        }
        LeavePlayWithDeath();
    }
    // Groups of other sides are left alone.
}

void CharacterObject::LeavePlayWithDeath()
{
    const bool isPlayer = IsPlayerGroup();
    if (isPlayer && IsSelected()) generator.DeselectAnyCharacterGroup();
    generator.ReleaseCellOf(*this, myPoint);
    isCharacterGroupActive = false;
    if (isPlayer) hasPointToGo = false;
    HideLabels();
    StartRoutine(SetDeathSkullAnimation(), "SetDeathSkullAnimation");
    if (isPlayer) FadeSurvivorToBlack();
    else SetOutWithAnimationAccordingToType();
    ShowEffectOnMyHex(kBloodPuddleEffect, kBloodPuddleRaise, characterBase.order - 1);
    StartRoutine(SetCharacterOut(), "SetCharacterOut");
    if (isPlayer) generator.SetLineOfSightForPlayerGroups();
}

void CharacterObject::DeSpawnCharacter()
{
    if (!isCharacterGroupActive) return;
    listOfCharacters.clear();
    if (IsSelected()) generator.DeselectAnyCharacterGroup();
    generator.ReleaseCellOf(*this, myPoint);
    isCharacterGroupActive = false;
    HideLabels();
    SetOutWithAnimationAccordingToType();
    StartRoutine(SetCharacterOut(), "SetCharacterOut");
}

void CharacterObject::CheckEquipmentOfMembers()
{
    using Slot = std::optional<Item> CharacterStats::*;
    using Message = void (GameManager::*)(const CharacterStats&);
    struct WornSlot {
        Slot slot;
        Message broke;
    };
    // The secondary weapon is carried, not worn: it does not wear out here.
    const WornSlot slots[] = {
        {&CharacterStats::EquipmentWeaponItem, &GameManager::SetMessageEquippedWeaponBroke},
        {&CharacterStats::EquipmentClothItem, &GameManager::SetMessageEquippedClothBroke},
        {&CharacterStats::EquipmentHelmetItem, &GameManager::SetMessageEquippedHelmetBroke},
        {&CharacterStats::EquipmentAcessoryItem1, &GameManager::SetMessageEquippedAcessoryBroke},
        {&CharacterStats::EquipmentAcessoryItem2, &GameManager::SetMessageEquippedAcessoryBroke},
    };
    bool frontWeaponBroke = false;
    for (std::size_t i = 0; i < listOfCharacters.size(); ++i) {
        CharacterStats& member = listOfCharacters[i];
        bool aboutToBreak = false;
        bool somethingBroke = false;
        for (const WornSlot& worn : slots) {
            std::optional<Item>& item = member.*worn.slot;
            if (!item) continue;
            if (item->condition <= kBrokenCondition) {
                if (manager) (manager->*worn.broke)(member);
                item.reset();
                somethingBroke = true;
                if (worn.slot == &CharacterStats::EquipmentWeaponItem &&
                    static_cast<int>(i) == currentIndexOfCharDisplaying)
                    frontWeaponBroke = true;
            } else if (item->condition < kWarningCondition) {
                aboutToBreak = true;
            }
        }
        if (aboutToBreak && manager) manager->SetMessageCharacterHasEquipmentAboutToBreak(member);
        // A broken armour piece no longer lends its bonus.
        if (somethingBroke) member.RefreshStats();
    }
    if (frontWeaponBroke) SetWeapon();
}

// --- Cars ---

void CharacterObject::SetDrivingThisCar(int carIndex, bool intoCar)
{
    const bool carExists = carIndex >= 0 && carIndex < static_cast<int>(generator.listOfUsableCars.size());
    if (intoCar && !carExists) {
        LogError("CharacterObject::SetDrivingThisCar: no car number " + std::to_string(carIndex) + "; stays on foot");
        return;
    }
    SurvivorChar.active = !intoCar;
    characterBase.visible = !intoCar;
    currentIndexOfCarDriving = carExists ? carIndex : -1;
    isInsideCar = intoCar;
    if (IsSelected() && manager) manager->ShowAndRefreshCharacterGroupInfo(*this);
    RefreshActionPointsUI();
}

// --- Helpers ---

void CharacterObject::StartRoutine(Routine routine, const char* name)
{
    generator.routines.Start(std::move(routine), this, name);
}

void CharacterObject::ShowEffectOnMyHex(int effectNumber, float raiseUnits, std::optional<int> sortingOrder)
{
    EffectObject& effect = generator.ReturnOrCreateEffect(myPoint, effectNumber);
    effect.transform.position.y += raiseUnits;
    if (sortingOrder) effect.picture.order = *sortingOrder;
    effect.SetActive(true);
}
