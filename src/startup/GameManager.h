#pragma once
// The gameplay scene's controller and in-game interface.
//
// This header holds the interface's part of the controller: the message console, the
// notification row and the panel animation, with the few shared members they need. The
// world map's part (options, settings, hover markers, map panels) lives in the same
// class; each feature is defined in its own source, named in its section.

#include "interface/ConsolePanel.h"
#include "interface/InterfaceSound.h"
#include "interface/NotificationKinds.h"
#include "interface/NotificationPool.h"
#include "interface/PanelAnimator.h"
#include "platform/Math.h"
#include "platform/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class CharacterStats;
class Item;
class LocalizationManager;
class RandomSource;
class RoutineRunner;
class TweenService;
struct Transform;
class UiNode;

class GameManager {
public:
    // The services are not owned; `localization` may be null (texts are then the keys).
    GameManager(TweenService& tweens, RandomSource& random, const LocalizationManager* localization = nullptr);
    ~GameManager();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    TweenService& tweens;
    RandomSource& random;
    const LocalizationManager* localization = nullptr;

    bool isNameEditing = false;    // a survivor's name is being typed (keys are text)
    bool isFollowCamera = false;   // the camera follows the selected group

    // The localized text of the key (the key itself without a localization manager).
    std::string Localized(std::string_view key) const;

    // --- Interface set-up (interface/GameManager_Console.cpp) ---
    // Builds the console panel and the notification row on `canvasRoot` and hooks them to
    // `runner` (console routines, panel closing), the camera target the notifications move
    // and the sounds. `runner` and `canvasRoot` must outlive the controller's interface.
    // Before this call (a test of the rules) lines and notifications still land, in an
    // interface that is not on screen; the console keeps its text across the call.
    void BuildInterface(UiNode& canvasRoot, RoutineRunner& runner, NotificationSprites sprites);
    // Plays an interface sound; the scene wires it to its sound sources.
    std::function<void(InterfaceSound)> playInterfaceSound;
    Transform* cameraTarget = nullptr;   // the camera's follow target (tag "MainCamera" object); scene

    std::unique_ptr<ConsolePanel> consolePanel;          // ConsolePanel, ConsoleText, ConsoleTextScrollRect, ButtonToggleConsole
    std::unique_ptr<NotificationPool> notificationPool;  // NotificationArea, TooltipNotification, entries
    std::unique_ptr<PanelAnimator> panelAnimator;

    // --- Console (interface/GameManager_Console.cpp) ---
    // Appends the line now (so lines keep their posting order) and scrolls to it, now and
    // one frame later; the log keeps at most 50 pieces. Needs BuildInterface.
    void SetUITextConsoleScrollCorrect(const std::string& textToAdd);
    // The console toggle: click sound, then the panel hides or shows.
    void ToogleConsole();
    // Each posts one localized line (sound first where it has one).
    void SetMessageNotEnoughActionPoints();
    void SetMessageInventoryIsFull();
    void SetMessageCantCollectWoodInventoryIsFull();
    void SetMessageAlreadyChoppingWood();
    void SetMessageSurvivorsSeatchForLoot();
    void SetMessageAlreadySearching();
    void SetMessageNoAlternativeWeapon();
    void SetMessageLowHealth(int indexOfCharacter, const CharacterStats& thisCharacter);
    void SetMessageNoCharsWithFirearms();
    void SetMessageOutOfRange();
    void SetMessageNotEnoughAmmo();
    void SetMessageCharacterKilled(int indexOfCharacter, const CharacterStats& thisCharacter, int typeOfDeath);
    void SetMessageCantScrapThatItem();
    // `buildingNumber` is a BuildingKind; outside 0-15 the name is empty.
    void SetMessageBuildingCompleted(int buildingNumber);
    void SetMessageCollectNumberOfWood(int woodNumber);
    void SetMessageYourEncampmentPillage();
    void SetMessageNoFuel(bool isAnElectricCar);
    void SetMessageCharacterGotMutation(const CharacterStats& thisCharacter);
    void SetMessageSuperiorRegenerationRestoreHealth(const CharacterStats& thisCharacter);
    void SetMessageCharacterHasEquipmentAboutToBreak(const CharacterStats& thisCharacter);
    void SetMessageEquippedWeaponBroke(const CharacterStats& thisCharacter);
    void SetMessageEquippedClothBroke(const CharacterStats& thisCharacter);
    void SetMessageEquippedHelmetBroke(const CharacterStats& thisCharacter);
    void SetMessageEquippedAcessoryBroke(const CharacterStats& thisCharacter);
    void SetMessagePriestHealderEveryone();
    void SetMessageFarmProducedFood();
    void SetMessageFarmProducedFoodExtra();
    // 0 civilian, anything else military.
    void SetMessageSuppliesFound(int typeOfSupplies);
    void SetMessageCarTurnedWreck();

    // --- Notifications (interface/GameManager_Notifications.cpp) ---
    // Each place is the world position of the group, location or cell the event concerns
    // (where a left click on the entry sends the camera). Need BuildInterface.
    // The first free entry of the row, or a new one at its end.
    NotificationScript& CreateNotificationOrReUseAndReturn();
    // The first free entry in row order, or null when all are active.
    NotificationScript* ReturnNoActivatedNotifications();
    // Frees every entry (the turn does this before the mutants move).
    void RemoveAllNotifications();
    void SetNotificationCharacterHasDied(Vec2 place, const CharacterStats& charStats);
    void SetNotificationFoundNewItem(Vec2 place);
    void SetNotificationNewLocationFound(Vec2 place);
    void SetNotificationCarTurnedWreck(Vec2 place);
    void SetNotificationConstructionComplete(Vec2 place);
    void SetNotificationEncampmentRaided(Vec2 place);
    void SetNotificationCharacterGotMutation(Vec2 place, const CharacterStats& charStats);
    void SetNotificationIsFullyExplored(Vec2 place);
    void SetNotificationFoundNewSurvivor(Vec2 place, const CharacterStats& charStats);
    void SetNotificationSurvivorIsStarving(Vec2 place, const CharacterStats& charStats);
    void SetNotificationSurvivorIsLowHealth(Vec2 place, const CharacterStats& charStats);
    void SetNotificationSurvivorIsHighRadLevel(Vec2 place, const CharacterStats& charStats);
    void SetNotificationItemThatWasCraft(Vec2 place, const Item& itemCrafted);
    // 0 civilian (type 15), anything else military (type 16).
    void SetNotificationSuppliesFound(Vec2 place, int typeOfSupplies);
    void SetNotificationNewItemSchematiLearned(Vec2 place, int itemID_schematicLearn);

    // --- Panel animation (interface/GameManager_Panels.cpp) ---
    // Scale 0, shown, grown to 1 in 0.2 s. Needs BuildInterface.
    void OpenPanelWithAnimationScale(UiNode& panelToOpen);
    // Starts animationsToClose on the controller's runner.
    void ClosePanelWithAnimationScale(UiNode& panelToClose);
    // The closing routine: shrinks to 0 in 0.2 s, waits for the tweens, hides the panel.
    Routine animationsToClose(UiNode* panelToClose);

private:
    // Makes the off-screen console and row when BuildInterface has not run yet.
    void EnsureInterface();
    // Plays the line's sound, then posts it.
    void PostConsoleLine(const ConsoleLine& line);
    // Plays the post's first sound, takes an entry and fills it.
    void PostNotification(const NotificationText& post, Vec2 place, int faceIndex = 0);
    LocalizedLookup Lookup() const;

    RoutineRunner* routineRunner = nullptr;
    std::unique_ptr<UiNode> offscreenRoot;   // holds the interface until BuildInterface
};
