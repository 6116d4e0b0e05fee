// GameManager: survivors who ask to join
//   SetPossiblePlayerIDsAfterInit, GeneratePossiblePlayerCharacterID   the free ids 0-39
//   SetNewFoundSurvivorPanel   id, panel, record, then health, radiation, hunger drawn
//   AcceptNewSurvivor          the remembered group takes them: notification, console line
//   RejectNewSurvivor, SetMessageSurvivorWasFound

#include "startup/GameManager.h"

#include "groups/CharacterObject.h"
#include "platform/Random.h"
#include "records/CharacterStats.h"
#include "world/MapGenerator.h"

#include <array>
#include <string>

namespace {

constexpr int kSurvivorIds = 40;
constexpr Color kLineRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kLineGrey{0.766f, 0.766f, 0.766f, 1.0f};

std::string Fraction(int current, int max) { return std::to_string(current) + " / " + std::to_string(max); }

}  // namespace

void GameManager::SetPossiblePlayerIDsAfterInit()
{
    std::array<bool, kSurvivorIds> taken{};
    if (generator) {
        for (const auto& group : generator->listOfCharacterGroups) {
            if (!group->isCharacterGroupActive || !group->IsPlayerGroup()) continue;
            for (const CharacterStats& member : group->listOfCharacters)
                if (member.characterID >= 0 && member.characterID < kSurvivorIds) taken[member.characterID] = true;
        }
    }
    PossiblePlayerCharactersListOfIDs.clear();
    for (int id = 0; id < kSurvivorIds; ++id)
        if (!taken[id]) PossiblePlayerCharactersListOfIDs.push_back(id);
}

int GameManager::GeneratePossiblePlayerCharacterID()
{
    SetPossiblePlayerIDsAfterInit();
    const int pick = RandomIndex(random, PossiblePlayerCharactersListOfIDs.size());
    return pick < 0 ? -1 : PossiblePlayerCharactersListOfIDs[static_cast<std::size_t>(pick)];
}

void GameManager::SetNewFoundSurvivorPanel(CharacterObject& thisCharacter)
{
    const int id = GeneratePossiblePlayerCharacterID();
    if (id < 0) return;
    OpenPanelWithAnimationScale(NewFoundSurvivorPanel);
    auxCharacterWithNewSurvivor = &thisCharacter;
    auxCharacterWithNewSurvivorLife = thisCharacter.lifeGeneration;
    auxNewFoundSurvivor = std::make_unique<CharacterStats>(id, random);
    CharacterStats& s = *auxNewFoundSurvivor;
    // Found survivors come hurt, dosed and hungry: health 3 to one below full, radiation
    // 0-49, hunger 5-249 (ends included), drawn in this order.
    const int full = s.GetMaxHealth();
    s.currentHealth = random.Range(3, full);
    s.currentRadiation = random.Range(0, 50);
    s.currentHunger = random.Range(5, 250);

    NewSurvivorPanelState& p = newSurvivorPanel;
    p.characterID = id;
    p.portrait = GetCorrectPortraitSurvivorAccordingToID(id);
    p.lines = {Fraction(s.currentHealth, s.GetMaxHealth()), Fraction(s.currentRadiation, s.maxRadiation),
               Fraction(s.currentHunger, s.maxHunger)};
    p.lineColors = {s.currentHealth < 4 ? kLineRed : kLineGrey, s.currentRadiation > 90 ? kLineRed : kLineGrey,
                    s.currentHunger < 12 ? kLineRed : kLineGrey};
}

void GameManager::AcceptNewSurvivor()
{
    ClosePanelWithAnimationScale(NewFoundSurvivorPanel);
    CharacterObject* group = auxCharacterWithNewSurvivor;
    std::unique_ptr<CharacterStats> survivor = std::move(auxNewFoundSurvivor);
    auxCharacterWithNewSurvivor = nullptr;
    // The group may have died or been handed out again by the pool while the panel was
    // open: then the offer is dropped, as on reject.
    if (!survivor || !group || group->lifeGeneration != auxCharacterWithNewSurvivorLife ||
        !group->isCharacterGroupActive || !group->IsPlayerGroup())
        return;
    group->AddNewCharacter(*survivor);
    SetNotificationFoundNewSurvivor(*group, group->listOfCharacters.back());
    SetMessageSurvivorWasFound();
    if (generator && generator->selectedCharacterGroup == group) ShowAndRefreshCharacterGroupInfo(*group);
}

void GameManager::RejectNewSurvivor()
{
    ClosePanelWithAnimationScale(NewFoundSurvivorPanel);
    auxNewFoundSurvivor.reset();
    auxCharacterWithNewSurvivor = nullptr;
}

void GameManager::SetMessageSurvivorWasFound()
{
    SetUITextConsoleScrollCorrect("<color=#FFFFFF>" + Localized("newSurvivorFound") + "</color>");
}
