// GameManager: the story
//   PressActivateRadio          radio sound and flag; the stage's transmission at 0, 4, 7
//   SetEventFromStoryPanel      the transmission panel for the current stage
//   PressChoice                 the stage machine (turn/StoryStages.h)
//   RefreshOtherObjectsValues   the scientist's countdown and arrival, once a turn
//   PressCollect...             the five rocket-part searches
//   PressLaunchRocket           -> LaunchRocket: 1.5 s, the flight, 35 s, SetWinPanel
//   LoadQuests                  the story keys of a loaded slot
// The panels themselves are built in interface/GameManager_StoryPanels.cpp.

#include "startup/GameManager.h"

#include "groups/CharacterObject.h"
#include "platform/KeyedSaveFile.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/RoutineRunner.h"
#include "platform/Tween.h"
#include "platform/UiImage.h"
#include "platform/UiNode.h"
#include "platform/UiText.h"
#include "records/CharacterStats.h"
#include "turn/StoryStages.h"
#include "world/MapGenerator.h"

#include <variant>

namespace {

constexpr int kSearchTurnsMin = 20;
constexpr int kSearchTurnsEnd = 30;   // exclusive: 20-29 turns
constexpr float kLaunchStartSeconds = 1.5f;
constexpr const char* kSettingsFile = "settings.txt";

// The text sits in the button's second child (index 1), so that order in the button's node tree
// matters. A missing button, child or text component leaves the label as it was.
void SetLabel(UiNode* button, const std::string& text)
{
    if (!button) return;
    if (UiNode* label = button->Child(1))
        if (UiText* t = label->Get<UiText>()) t->text = text;
}

}  // namespace

// Each press counts as using the tower, whatever the stage; only the transmission depends on the
// story. At stage 7 with four of the five parts, the player gets the sound, the flag and refreshed
// objectives, but no panel.
void GameManager::PressActivateRadio()
{
    if (playInterfaceSound) playInterfaceSound(InterfaceSound::radioSound);
    // Set before the refresh, so that the objectives are rebuilt with the new flag.
    usedACommTower = true;
    RefreshObjectivesPanel();
    const bool allParts = hasComputerStabilizer && hasPropellant && hasIgnitionCodes && hasRocketGuidanceBoard &&
                          hasRocketLifeSupport;
    if (!(currentStoryStage == 0 || currentStoryStage == 4 || (currentStoryStage == 7 && allParts))) return;
    SetEventFromStoryPanel();
    if (EncampmentManagerPanel.shown) {
        // The transmission takes the screen: the camp manager and whatever it was dragging go.
        ClosePanelWithAnimationScale(EncampmentManagerPanel);
        if (TooltipItems) TooltipItems->SetActive(false);
        if (ItemMover) ItemMover->SetActive(false);
        isNameEditing = false;
    }
}

// The panel is chosen by currentStoryStage alone, so a caller that moves the story must set the
// stage first. The chosen icon and texts are also kept in GameManager's own fields, which are
// filled even when the interface nodes are absent.
void GameManager::SetEventFromStoryPanel()
{
    if (EventPanel) OpenPanelWithAnimationScale(*EventPanel);
    if (const Story::Transmission* t = Story::TransmissionOf(currentStoryStage)) {
        eventPanelIcon = t->icon;
        // The number is used as an index without a check: a new transmission needs an icon that
        // eventIcons holds.
        if (EventIcon) EventIcon->sprite = eventIcons[t->icon];
        if (EventDesc) EventDesc->text = Localized(t->text);
        SetLabel(EventChoice1, t->button0.empty() ? std::string() : Localized(t->button0));
        SetLabel(EventChoice2, t->button1.empty() ? std::string() : Localized(t->button1));
        // These copies, not the labels, decide below which buttons are visible.
        eventChoiceTexts = {t->button0.empty() ? std::string() : Localized(t->button0),
                            t->button1.empty() ? std::string() : Localized(t->button1)};
        eventText = Localized(t->text);
    }
    // A button shows only with a text.
    if (EventChoice1) EventChoice1->SetActive(!eventChoiceTexts[0].empty());
    if (EventChoice2) EventChoice2->SetActive(!eventChoiceTexts[1].empty());
    RefreshObjectivesPanel();
}

// The current stage's transmission says what each button leads to: show moves to another stage and
// refills the panel, close moves on and shuts it. Other steps, other choice numbers and stages
// without a transmission leave the stage alone and only refresh the objectives.
void GameManager::PressChoice(int choice)
{
    const Story::Transmission* t = Story::TransmissionOf(currentStoryStage);
    if (t && (choice == 0 || choice == 1)) {
        const Story::Choice c = choice == 0 ? t->onChoice0 : t->onChoice1;
        if (c.step == Story::Step::show) {
            // Must come before the call below, which looks up the transmission by this stage.
            currentStoryStage = c.toStage;
            SetEventFromStoryPanel();
            if (playInterfaceSound) playInterfaceSound(InterfaceSound::radioSound);
        } else if (c.step == Story::Step::close) {
            // The new stage is stored without being shown; its transmission waits for a later call
            // of SetEventFromStoryPanel, for instance from the radio.
            currentStoryStage = c.toStage;
            if (EventPanel) ClosePanelWithAnimationScale(*EventPanel);
        }
    }
    RefreshObjectivesPanel();
}

// Counts down by one per call once the siren has been used. From 3 the calls give 2, 1 and 0, and
// the third brings the scientist.
void GameManager::RefreshOtherObjectsValues()
{
    if (!usedTheEmergencySiren || currentStoryStage != Story::kStageScientistCountdown) return;
    --turnsUntilCrazyScientist;
    if (turnsUntilCrazyScientist > 0) return;
    // A countdown that was already 0 would otherwise stay at -1.
    turnsUntilCrazyScientist = 0;

    // The scientist joins the selected player group, else the first active one.
    CharacterObject* group = nullptr;
    // With no generator or no player group, group stays null: nobody is added, yet the story still
    // moves on below.
    if (generator) {
        CharacterObject* selected = generator->selectedCharacterGroup;
        if (selected && selected->isCharacterGroupActive && selected->IsPlayerGroup())
            group = selected;
        else if (std::vector<CharacterObject*> groups = generator->ReturnListOfPlayerCharacterGroups(); !groups.empty())
            group = groups.front();
    }
    // With every id taken the scientist still comes, as id -1: named, with no portrait.
    const int id = GeneratePossiblePlayerCharacterID();
    CharacterStats scientist(id, random);
    // Named before the hand-over, so that the group and the notification both receive the
    // localized name.
    scientist.SetCharacterName(Localized("crazyRocketScientist"));
    if (group) {
        group->AddNewCharacter(scientist);
        SetNotificationFoundNewSurvivor(*group, scientist);
    }
    // This also ends the countdown, since the stage check at the top no longer lets later turns
    // through.
    currentStoryStage = Story::kStageScientistArrived;
    SetEventFromStoryPanel();
    // The info panel is redrawn only if the scientist joined the group that is selected.
    if (group && generator && generator->selectedCharacterGroup == group) ShowAndRefreshCharacterGroupInfo(*group);
}

// Shared by the five part buttons, which differ only in the two member pointers: the countdown in
// GameManager and the method that puts the group on the search.
void GameManager::StartPartSearch(int GameManager::*countdown, void (CharacterObject::*start)())
{
    PlayClick();
    // 0 means that no length has been drawn yet. A countdown already at 12 stays at 12, so
    // pressing again or sending another group does not restart it. The draw comes before the group
    // check and happens even with no suitable group selected.
    if (this->*countdown == 0) this->*countdown = random.Range(kSearchTurnsMin, kSearchTurnsEnd);
    CharacterObject* group = generator ? generator->selectedCharacterGroup : nullptr;
    if (!group || !group->isCharacterGroupActive || !group->IsPlayerGroup()) return;
    (group->*start)();
    ShowAndRefreshCharacterGroupInfo(*group);
}

void GameManager::PressCollectComputerStabilizer()
{
    StartPartSearch(&GameManager::turnsUntilFindComputerStabilizer, &CharacterObject::SetSearchingComputerStabilizer);
}
void GameManager::PressCollectPropellant()
{
    StartPartSearch(&GameManager::turnsUntilFindPropellant, &CharacterObject::SetSearchingPropellant);
}
void GameManager::PressCollectIgnitionCodes()
{
    StartPartSearch(&GameManager::turnsUntilFindIgnitionCodes, &CharacterObject::SetSearchingIgnitionCodes);
}
void GameManager::PressCollectRocketGuidanceBoard()
{
    StartPartSearch(&GameManager::turnsUntilFindRocketGuidanceBoard, &CharacterObject::SetSearchingGuidanceBoard);
}
void GameManager::PressCollectLifeSupport()
{
    StartPartSearch(&GameManager::turnsUntilFindRocketLifeSupport, &CharacterObject::SetSearchingLifeSupport);
}

// Clears the interface, swaps the installing effect for the flame and hides the selected group,
// then leaves the rest to LaunchRocket. Without a runner the win panel comes at once, skipping the
// routine's flight and its settings write.
void GameManager::PressLaunchRocket()
{
    // The game ends once: from here no turn starts, nothing saves and no loss counts.
    if (rocketLaunched || isLose) return;
    rocketLaunched = true;
    // At the volume the scene gave it: the launch belongs to no volume category.
    RocketLaunchSound.Play();
    for (UiNode* node : UIToRemoveAfterEnding)
        if (node) node->SetActive(false);
    if (generator) {
        generator->rocketInstallingEffect.visible = false;
        generator->rocketLaunchFlame.visible = true;
        if (CharacterObject* group = generator->selectedCharacterGroup) {
            group->isObjectActive = false;
            group->HideCharacter();
        }
    }
    if (routineRunner) {
        routineRunner->Start(LaunchRocket(), this, "LaunchRocket");
        return;
    }
    SetWinPanel();
}

// The tweens are started but not awaited, so the second wait runs alongside the flight. With waits
// of 1.5 s and 35 s the win panel comes 36.5 s after the press. Without a rocket the flight is
// skipped and the win still follows.
Routine GameManager::LaunchRocket()
{
    co_await WaitSeconds{kLaunchStartSeconds};
    if (generator && generator->Rocket) {
        Transform& rocket = generator->Rocket->transform;
        // Rocket and flame share offset, duration and easing, which keeps the flame in place
        // beneath the rocket as both speed up.
        const Vec2 up{0.0f, kRocketRiseUnits};
        TweenOptions rise;
        rise.ease = Ease::inSine;
        tweens.Move(rocket, rocket.position + up, kRocketRiseSeconds, rise);
        Transform& flame = generator->rocketLaunchFlame.transform;
        tweens.Move(flame, flame.position + up, kRocketRiseSeconds, rise);
    }
    co_await WaitSeconds{kLaunchToWinSeconds};
    // Goes to the settings file, not the slot, so it does not depend on one savegame. A failed
    // write is logged and does not hold back the win panel.
    if (saveFiles && !saveFiles->Save("hasFinishedTheGame", true, kSettingsFile))
        LogError("GameManager::LaunchRocket: could not write hasFinishedTheGame to " + std::string(kSettingsFile));
    SetWinPanel();
}

void GameManager::LoadQuests()
{
    if (!saveFiles || savegameFile.empty()) return;
    SaveFileData slot;
    const SaveFileStatus status = saveFiles->Read(savegameFile, slot);
    // A slot file that does not exist is no error. Any other failure returns before the write at
    // the end, so defaults are never saved over a slot that could not be read.
    if (status != SaveFileStatus::ok && status != SaveFileStatus::missing) {
        LogError("GameManager::LoadQuests: the slot " + savegameFile + " cannot be read; the story starts anew");
        return;
    }
    // Each row ties a saved key to its field. The key strings are the save format: changing one,
    // even its odd capitals, makes existing slots count as lacking it.
    struct BoolKey { std::string_view key; bool GameManager::*field; };
    struct IntKey { std::string_view key; int GameManager::*field; };
    const BoolKey bools[] = {
        {"hasBuildACommTOwer", &GameManager::hasBuildACommTOwer},
        {"usedACommTower", &GameManager::usedACommTower},
        {"usedTheEmergencySiren", &GameManager::usedTheEmergencySiren},
        {"hasReachedTheLaunchSiteFinal", &GameManager::hasReachedTheLaunchSiteFinal},
        {"hasComputerStabilizer", &GameManager::hasComputerStabilizer},
        {"hasPropellant", &GameManager::hasPropellant},
        {"hasIgnitionCodes", &GameManager::hasIgnitionCodes},
        {"hasRocketGuidanceBoard", &GameManager::hasRocketGuidanceBoard},
        {"hasRocketLifeSupport", &GameManager::hasRocketLifeSupport},
    };
    const IntKey ints[] = {
        {"turnsUntilCrazyScientist", &GameManager::turnsUntilCrazyScientist},
        {"currentStoryStage", &GameManager::currentStoryStage},
        {"turnsUntilFindComputerStabilizer", &GameManager::turnsUntilFindComputerStabilizer},
        {"turnsUntilFindPropellant", &GameManager::turnsUntilFindPropellant},
        {"turnsUntilFindIgnitionCodes", &GameManager::turnsUntilFindIgnitionCodes},
        {"turnsUntilFindRocketGuidanceBoard", &GameManager::turnsUntilFindRocketGuidanceBoard},
        {"turnsUntilFindRocketLifeSupport", &GameManager::turnsUntilFindRocketLifeSupport},
        {"turnsUntilComponentsInstalled", &GameManager::turnsUntilComponentsInstalled},
    };
    // Nine flags and eight numbers must match the 17 story keys. Only the counts are compared, so
    // a misspelt key still compiles.
    static_assert(std::size(bools) + std::size(ints) == Story::kStoryKeys.size());
    // Missing keys (and keys of another type, which count as missing) are written back in
    // one batch with the values the game starts from.
    SaveFileData missing;
    // A slot holding only currentStoryStage = 4 sets that field; the other 16 keep their current
    // values and are collected in missing.
    for (const BoolKey& k : bools) {
        if (std::optional<bool> v = slot.Get<bool>(k.key)) this->*k.field = *v;
        else missing.Set(k.key, this->*k.field);
    }
    for (const IntKey& k : ints) {
        if (std::optional<int> v = slot.Get<int>(k.key)) this->*k.field = *v;
        else missing.Set(k.key, this->*k.field);
    }
    // A complete slot causes no write. If the write fails, the values in memory still stand.
    if (missing.Size() > 0 && !saveFiles->SaveMany(missing, savegameFile))
        LogError("GameManager::LoadQuests: the story defaults could not be written to " + savegameFile);
}
