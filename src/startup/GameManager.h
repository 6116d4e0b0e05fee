#pragma once
// The gameplay scene's controller and in-game interface. It holds the game options of the
// save slot, the interface settings, the interface objects the world map shows, hides and
// tests, the message console and the notification area.
//
// The world map's part: options, the pointer state of the frame, hover markers, the panels
// that block map clicks, the action panel, the found-location tutorial and the attack
// marks. The interface's part: the message console, the notification row and the panel
// animation (sections below name their sources). Start-up, saving, the heads-up display
// and the other panels are added by the start-up and interface work.

#include "interface/ConsolePanel.h"
#include "interface/InterfaceSound.h"
#include "interface/NotificationKinds.h"
#include "interface/NotificationPool.h"
#include "interface/PanelAnimator.h"
#include "platform/HexPoint.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Sprite.h"
#include "platform/Transform.h"
#include "startup/GameSound.h"
#include "world/CellClickGate.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CharacterObject;
class CharacterStats;
class Item;
class LocalizationManager;
class Location;
class MapGenerator;
class RandomSource;
class RoutineRunner;
class SaveFileStore;
class TweenService;
class UiNode;

class GameManager {
public:
    // The services are not owned; `localization` may be null (texts are then the keys).
    GameManager(TweenService& tweens, RandomSource& random, const LocalizationManager* localization = nullptr);
    // Stops the controller's routines on the interface's runner (which must outlive it).
    ~GameManager();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    TweenService& tweens;
    RandomSource& random;
    const LocalizationManager* localization = nullptr;
    MapGenerator* generator = nullptr;   // tag "generator"; set by the scene

    // --- Game options of the save slot ---
    int mapSize = 1;                     // 0 small, 1 standard, 2 large
    int gameDifficulty = 0;              // 0 easy, 1 normal, 2 hard
    int enemySpawnRate = 1;
    int itemsQuantity = 1;
    int radiationAreas = 1;
    bool supplyCrate = true;
    bool dayNightCycle = true;
    bool mutations = true;

    // --- Interface settings ---
    bool hasTutorialTooltips = true;
    bool mouseMainActions = true;        // on: the left button acts and the right opens panels
    bool showGrids = false;
    bool HasShowLocationTut = false;     // the found-location tutorial was shown (saved)
    bool isLose = false;
    bool isNameEditing = false;
    bool isFollowCamera = false;         // the camera follows the selected group

    // --- Interface objects the map uses ---
    // A panel or button as the map sees it: shown or not, and the transform its opening
    // animation scales. The interface work binds these to its widgets.
    struct InterfaceObject {
        bool shown = false;
        Transform transform;
    };
    // One button of the action panel: how it looks and whether it reacts.
    struct ActionButtonLook {
        bool interactable = true;
        bool raycastTarget = true;
        Color color = Color::White();
        Color labelColor = Color::White();
    };

    Sprite hexSelection;                 // the hex under the pointer
    Sprite targetMouse;                  // target mark over an enemy
    bool mouseCursorShown = true;        // the system cursor; the scene applies it
    InterfaceObject ButtonNextTurn{true, {}};   // hidden while a turn runs
    InterfaceObject EncampmentManagerPanel;
    InterfaceObject GroupInventoryPanel;
    InterfaceObject LocationPanel;
    InterfaceObject SplitJoinGroupPanel;
    InterfaceObject BuildPanel;
    InterfaceObject ActionsPanel;
    std::array<ActionButtonLook, 5> actionsPanelButtons{};
    InterfaceObject TutorialLocationFound;
    HexPoint aux_pointClicked;           // the hex the action panel acts on

    // The pointer this frame, filled by the scene before the cells get their events.
    CellPointerFrame pointerFrame;

    // The can-attack marks on the member cards, as last set.
    struct AttackSignals {
        bool shown = false;
        bool hasEnemyNear = false;
        const CharacterObject* attacker = nullptr;
        const CharacterObject* target = nullptr;
    };
    AttackSignals attackSignals;

    // --- Queries ---
    // True while one of the panels that block map clicks is shown (camp, inventory,
    // location, split/join, build).
    bool IsAnyImportantPanelOpen() const;
    // Day and night by the turn number (always day with the cycle off;
    // turn/GameManager_DayNight.cpp).
    bool IsNightTime() const;
    // The localized text of the key (the key itself without a localization manager).
    std::string Localized(std::string_view key) const;

    // --- Panels and marks ---
    // Scale 0, shown, scale to 1 in 0.2 s (the map's stand-in panels; interface panels
    // take the UiNode overload below).
    void OpenPanelWithAnimationScale(InterfaceObject& panelToOpen);
    // Marks the members of `characterGroupSelected` that can attack the hovered group.
    void SetCharactersThatCanAttack(bool hasEnemyNear, const CharacterObject& characterGroupSelected,
                                    const CharacterObject& characterGroupToAttack);
    void HideAllCharactersThatCanAttackSignal();
    // The grid toggle: flips showGrids and shows or hides every cell's outline.
    void PressShowGrids();

    // --- Survivors ---
    // A random survivor id 0-39 that no member of an active player group holds; -1 when
    // every id is taken.
    int GeneratePossiblePlayerCharacterID() const;

    static constexpr float kPanelOpenSeconds = 0.2f;

    // --- Art the map's sites read (camp/Location_Farm.cpp) ---
    std::vector<SpriteId> consumablesSprites;   // food and medicine icons; a ripe farm shows entry 3-6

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

    // The console's log now; empty before the first line.
    std::string ConsoleText() const;
    // The active entries of the notification row, in row order, as plain data.
    std::vector<NotificationPool::EntryState> ActiveNotifications() const;

    // --- Console (interface/GameManager_Console.cpp) ---
    // Appends the line now (so lines keep their posting order) and scrolls to it, now and
    // one frame later; the log keeps at most 50 pieces. Before BuildInterface the line
    // lands in the off-screen console.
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
    // (where a left click on the entry sends the camera). Before BuildInterface they land
    // in the off-screen row.
    // The first free entry of the row, or a new one at its end.
    NotificationScript& CreateNotificationOrReUseAndReturn();
    // The first free entry in row order, or null when all are active.
    NotificationScript* ReturnNoActivatedNotifications();
    // Frees every entry (the turn does this before the mutants move).
    void RemoveAllNotifications();
    // The object overloads take the place from the group's figure or the location's tile.
    void SetNotificationCharacterHasDied(const CharacterObject& thisCharacter, const CharacterStats& charStats);
    void SetNotificationFoundNewItem(const CharacterObject& thisCharacter);
    void SetNotificationNewLocationFound(const Location& thisLocation);
    void SetNotificationCarTurnedWreck(const CharacterObject& characterGroup);
    void SetNotificationConstructionComplete(const Location& location);
    void SetNotificationEncampmentRaided(const Location& thisLocation);
    void SetNotificationCharacterGotMutation(const CharacterObject& characterGroup, const CharacterStats& charStats);
    void SetNotificationIsFullyExplored(const CharacterObject& characterGroup);
    void SetNotificationFoundNewSurvivor(const CharacterObject& characterGroup, const CharacterStats& charStats);
    void SetNotificationSurvivorIsStarving(const CharacterObject& characterGroup, const CharacterStats& charStats);
    void SetNotificationSurvivorIsLowHealth(const CharacterObject& characterGroup, const CharacterStats& charStats);
    void SetNotificationSurvivorIsHighRadLevel(const CharacterObject& characterGroup, const CharacterStats& charStats);
    void SetNotificationItemThatWasCraft(const Location& thisLocation, const Item& itemCrafted);
    void SetNotificationSuppliesFound(const Location& thisLocation, int typeOfSupplies);
    void SetNotificationNewItemSchematiLearned(const CharacterObject& characterGroup, int itemID_schematicLearn);
    // The same at a world position (a cell, a crate):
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
    // Scale 0, shown, grown to 1 in 0.2 s. Without BuildInterface the panel just shows.
    void OpenPanelWithAnimationScale(UiNode& panelToOpen);
    // Starts animationsToClose on the controller's runner.
    void ClosePanelWithAnimationScale(UiNode& panelToClose);
    // The closing routine: shrinks to 0 in 0.2 s, waits for the tweens, hides the panel.
    Routine animationsToClose(UiNode* panelToClose);

    // --- Turn display, day and night, autosave (turn/GameManager_DayNight.cpp) ---
    bool canPassTurnByAutoTurn = false;  // the automatic-turn option (off in a new scene)
    int autoSave = 2;                    // autosave interval choice 0-4: off, 10, 25, 50, 100 turns
    int characterMaxLimit = 20;          // most members a group can have
    InterfaceObject NightInfoIcon;       // shown at night
    InterfaceObject SavingTextDisplay;   // shown while an autosave writes
    std::string ButtonNextTurnText;      // the next-turn button's text (its child 1)
    std::string ButtonAutoSaveText = "25";   // the autosave button's label (its child 1)
    // The autosave label, the night icon, the turn text and the darkness overlay for turn
    // `numberOfTurns`. Saves nothing (the turn saves at its end: AutoSaveIfDue).
    void RefreshTurnCounter(int numberOfTurns);
    // True when the autosave interval picks turn `numberOfTurns`.
    bool IsAutoSaveTurn(int numberOfTurns) const;
    // On such a turn, and while the game is not lost: shows the saving display and saves.
    // Returns whether it saved.
    bool AutoSaveIfDue(int numberOfTurns);

    // --- Saving (startup/GameManager_Save.cpp) ---
    // Writes the whole game into the current slot; hides SavingTextDisplay when done.
    void SaveGame();

    // --- Story (turn/GameManager_Story.cpp) ---
    bool hasReachedTheLaunchSiteFinal = false;
    int currentStoryStage = 0;           // 0-15; 14 while the components are installed
    int turnsUntilComponentsInstalled = 100;
    // Redraw the objectives panel / the other story-driven values.
    void RefreshObjectivesPanel();
    void RefreshOtherObjectsValues();

    // --- Music and voices (frontend/GameManager_Music.cpp) ---
    // Stops the playing track and starts the launch music (the playlist stays off).
    void PlayEpicMusic();
    // A death cry fitting the survivor, then the sad song.
    void PlaySurvivorDeadSound(const CharacterStats& thisCharacter);

    // --- Survivor panels (interface/GameManager_GroupInfo.cpp) ---
    InterfaceObject NewFoundSurvivorPanel;
    // Redraws the group inventory panel for the group.
    void RefreshGroupInventoryPanel(CharacterObject& thisCharGroup);
    // The radiation flash on member card `indexOfChair` of the group display.
    void SetRadiationDamageEffectOnCharPortrait(int indexOfChair);
    // Opens the found-survivor panel offering a new survivor to the group.
    void SetNewFoundSurvivorPanel(CharacterObject& thisCharacter);

    // --- Camp panel (camp/GameManager_CampPanel.cpp) ---
    InterfaceObject EncampmentManagerBuildingsPanel;
    InterfaceObject EncampmentManagerBuildingsDescriptionPanel;
    InterfaceObject EncampmentManagerWorkshopManufacturePanel;
    InterfaceObject EncampmentManagerGeneratorPanel;
    int currentCampManagePanelOpen = 0;      // the tab: 0 buildings, 1 storage
    int currentEncampmentBuildingOpen = -1;  // the building in the detail panel
    // Each redraws its part of the open camp panel.
    void RefreshCampStatsWhilePanelOpen();
    void RefreshBuildingsListOnCampState();
    void PressBuildingOnCamp(int buildingNumber);
    void RefreshStorageOnCampState();
    void RefreshWorkshop();
    void RefreshFuelGeneratorPanel(int isJustToRefresh);
    // --- The group display as the groups call it (interface/GameManager_GroupInfo.cpp) ---
    // Filled by the heads-up display work; until then they change nothing.
    InterfaceObject CharacterStatsPanel;            // the survivor sheet
    InterfaceObject SuperMutantSpawnTimeInfoIcon;   // the spawner countdown icon
    Sprite hexPointToGo;                            // destination mark of the selected group
    // Shows and rebuilds the group display for the group.
    void ShowAndRefreshCharacterGroupInfo(CharacterObject& thisCharacterGroup);
    // Hides the group display.
    void SetHideCharacterGroupInfo();
    // Redraws the survivor sheet of the member selected on it.
    void RefreshCharacterStats();
    // The healing pop-up on member card `characterPos` of the group display.
    void SetHealthEffectOnThisChar(int characterPos);
    // A text rising over member card `indexOfChair`.
    void SetTextEffectOnCharPortrait(int indexOfChair, const std::string& text);

    // --- Game sounds (startup/GameManager_Sounds.cpp) ---
    // Plays a game sound (`variant`: the clip of a list); the scene wires it to its sounds.
    std::function<void(GameSound, int variant)> playGameSound;
    int soundEatFoodsCount = 3;          // clips in the soundEatFoods list
    // Asks for the sound; nothing without a player wired.
    void PlayGameSound(GameSound sound, int variant = 0);

    // --- End of the game (turn/GameManager_Ending.cpp) ---
    // The save slots and the running game's slot file (empty until the start-up picks it).
    SaveFileStore* saveFiles = nullptr;
    std::string savegameFile;
    // The end screen as plain data: a black fader over everything, then the text, then the
    // control that leads back to the menu.
    struct EndPanelState {
        bool shown = false;
        Transform fader;                 // its colour is the fader's (black, alpha fading in)
        bool textShown = false;
        std::string text;
        Transform textLook;              // its colour is the text's
        bool continueShown = false;
    };
    EndPanelState endPanel;
    // The game is lost: defeat sound, isLose, the end screen fading in with "loseText", and
    // the slot file deleted at once (no later save can bring the lost game back). Acts once.
    void SetLosePanel();
    // The end screen's timed steps (started by SetLosePanel on the interface's runner).
    Routine LosePanelOn();
    static constexpr float kEndFaderSeconds = 3.0f;
    static constexpr float kLoseTextAfterSeconds = 2.0f;
    static constexpr float kEndTextFadeSeconds = 1.0f;
    static constexpr float kEndContinueAfterSeconds = 2.5f;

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
