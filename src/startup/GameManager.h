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

#include "camp/CampManagerWidgets.h"
#include "camp/CampPanelState.h"
#include "camp/CarPanelState.h"
#include "frontend/OptionsPanel.h"
#include "camp/CraftingPanelsState.h"
#include "camp/CraftingWidgets.h"
#include "interface/CharacterCard.h"
#include "interface/ConsolePanel.h"
#include "interface/GroupHudState.h"
#include "interface/InterfaceSound.h"
#include "interface/LoopingSound.h"
#include "interface/NotificationKinds.h"
#include "interface/NotificationPool.h"
#include "interface/PanelAnimator.h"
#include "interface/SoundSource.h"
#include "interface/HudRules.h"
#include "interface/ItemPanelsState.h"
#include "platform/HexPoint.h"
#include "platform/Input.h"
#include "platform/UiTypes.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Sprite.h"
#include "platform/Transform.h"
#include "startup/GameSound.h"
#include "world/CellClickGate.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CarObject;
class CharacterObject;
class CharacterStats;
class Display;
class FrameClock;
class Item;
class LocalizationManager;
class Location;
class MapGenerator;
class RandomSource;
class RoutineRunner;
class SaveFileData;
class SaveFileStore;
class TweenService;
class UiImage;
class UiInputField;
class UiNode;
class UiText;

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
    UiNode* GroupInventoryPanel = nullptr;   // real panels, made with the controller: never null
    InterfaceObject LocationPanel;
    UiNode* SplitJoinGroupPanel = nullptr;
    InterfaceObject BuildPanel;
    UiNode* ActionsPanel = nullptr;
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
    // take the UiNode overload below). Both go through the one panel animator.
    void OpenPanelWithAnimationScale(InterfaceObject& panelToOpen);
    // Shrinks to 0 in 0.2 s, then hidden (at once without BuildInterface's runner).
    void ClosePanelWithAnimationScale(InterfaceObject& panelToClose);
    // Shown and not on its way out: a panel shrinking after a close is closed to the
    // player's keys, clicks and the rules, though it is still drawn.
    bool IsPanelOpen(const InterfaceObject& panel) const;
    // Shows the attack signal on the cards of the selected group's members that can hit
    // the hovered group: all that may attack when it is adjacent, else those whose firearm
    // reaches it (`characterGroupSelected` is not read: the map's selection counts).
    // Defined with the group display (interface/GameManager_GroupHud.cpp).
    void SetCharactersThatCanAttack(bool hasEnemyNear, const CharacterObject& characterGroupSelected,
                                    const CharacterObject& characterGroupToAttack);
    // Hides the signals of the selected controllable player group's cards.
    void HideAllCharactersThatCanAttackSignal();
    // The grid toggle: flips showGrids and shows or hides every cell's outline.
    void PressShowGrids();

    // --- Survivors ---
    // A random survivor id 0-39 that no member of an active player group holds; -1 when
    // every id is taken (drawn from PossiblePlayerCharactersListOfIDs, rebuilt first).
    int GeneratePossiblePlayerCharacterID();

    static constexpr float kPanelOpenSeconds = 0.2f;

    // --- Walks, gathering and the dispatcher (groups/) ---
    bool hasAutoStoreResources = true;   // a group entering the camp stores its resources
    // Countdowns of the rocket-part searches, shared by every group; 0 means not running
    // (the found flags are with the story state).
    int turnsUntilFindComputerStabilizer = 0;
    int turnsUntilFindIgnitionCodes = 0;
    int turnsUntilFindPropellant = 0;
    int turnsUntilFindRocketGuidanceBoard = 0;
    int turnsUntilFindRocketLifeSupport = 0;

    // --- Split and join panel (interface/GameManager_SplitJoin.cpp) ---
    // Opens the split/join panel for the player group on the hex and leaves every mode.
    void OpenSplitJoinGroupPanel(HexPoint pointClicked);

    // --- Camp storage (camp/GameManager_Storage.cpp) ---
    // Moves the group's resources into the store of the site under it.
    void StoreCharacterGroupResourcesOnStorage(CharacterObject& characterGroup);
    // (the camp the manager shows, the storage tab's scrap toggle and the setting that asks
    // before scrapping are with the encampment manager)
    // The scrap question for the storage item (true) or the group's item (false) at the index.
    void DisplayScrapConfirmationPanel(bool isStorageItem, int indexOfItem);
    // The console lines of a scrapped item.
    void SetMessageScrappedItem(const Item& item);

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

    // --- Group heads-up display (interface/GameManager_GroupHud.cpp; widgets in
    //     interface/GameManager_GroupHudLayout.cpp) ---
    // The display of one group: a card per member, the group's numbers, the action buttons
    // that fit its hex, the car sections and the story buttons, plus the camera-follow and
    // auto-turn toggles and the next-turn button. The widgets are made with the controller
    // under an off-screen root and moved onto the canvas by BuildGroupHud, so the pointers
    // below are never null; their nodes belong to the interface tree. "Shown" means active
    // in the hierarchy.
    int characterMaxLimit = 20;          // the largest group, shown as the member limit
    bool canPassTurnByAutoTurn = false;  // a group out of actions ends the turn by itself
    bool HasShowCarInfoTut = false;      // the car tutorial was shown (kept by the save)
    InterfaceObject TutorialCarInfo;     // the one-time car tutorial
    LoopingSound ambientInsideCarSound;  // plays while the shown group sits in a car with fuel
    std::vector<SpriteId> malePortraits;     // survivor ids 0-19
    std::vector<SpriteId> femalePortraits;   // survivor ids 20-39, at id - 20
    HudIcons hudIcons;                   // painted marks of the cards and buttons

    UiNode* canvas = nullptr;            // the interface canvas; off, it hides the whole interface
    UiNode* CharactersViewPanel = nullptr;       // holds the member cards
    UiNode* CharactersActionPanel = nullptr;     // the action buttons
    // Child 0's child 2: action points; child 1's child 2: attack power; child 2: in-car
    // section; child 3: swap-all button; child 7: quick car section; child 8's child 1:
    // member count.
    UiNode* CharactersGroupInfoPanel = nullptr;
    std::vector<UiNode*> characterGroupListingList;   // card i shows member i; grows on demand
    std::size_t cardsWithTooltips = 0;   // the first cards, whose tooltips are given
    UiNode* CarPanel = nullptr;
    UiNode* CityPanel = nullptr;         // child 0: name; child 1's child 0: explored share
    // Action buttons: child 0 icon, 1 chosen item's image (throw, place), 2 label, 3 the
    // highlight shown while the button's mode is on, 4 the place button's booby-trap timer
    // (its child 1 the turns), 5 the item-change button (throw, place).
    UiNode* Button_Explore = nullptr;
    UiNode* Button_CollectWood = nullptr;
    UiNode* Button_Build = nullptr;
    UiNode* Button_ManageCamp = nullptr;
    UiNode* Button_PushCar = nullptr;
    UiNode* Button_EnterCar = nullptr;
    UiNode* Button_ExitCar = nullptr;
    UiNode* Button_ShootDriveBy = nullptr;
    UiNode* Button_Throw = nullptr;
    UiNode* Button_Place = nullptr;
    UiNode* Button_SearchComputerStabilizer = nullptr;
    UiNode* Button_SearchPropellant = nullptr;
    UiNode* Button_SearchIgnitionCodes = nullptr;
    UiNode* Button_SearchRocketGuidanceBoard = nullptr;
    UiNode* Button_SearchRocketLifeSupport = nullptr;
    UiNode* Button_LaunchRocket = nullptr;
    UiNode* Button_JoinSplitGroup = nullptr;
    UiNode* ButtonFollowGroupCamera = nullptr;   // child 1: "on" / "off"
    UiNode* ButtonAutoTurn = nullptr;            // child 1: "on" / "off"
    UiNode* ButtonNextTurnWidget = nullptr;      // draws ButtonNextTurn; child 1: the turn

    // Moves the display from its off-screen root onto `canvasRoot` (the interface canvas)
    // and writes its labels in the current language. Call after BuildInterface.
    void BuildGroupHud(UiNode& canvasRoot);
    // Writes every fixed label again in the current language.
    void RefreshGroupHudTexts();
    // Rebuilds the whole display for `thisCharacterGroup` (as a rule the selected player
    // group): cards, numbers, buttons, car sections, story buttons.
    void ShowAndRefreshCharacterGroupInfo(CharacterObject& thisCharacterGroup);
    // Only the action-point number of the information strip, for a hop of a walk (the
    // whole display, and its low-health lines, follow once when the walk ends).
    void RefreshActionPointsText(const CharacterObject& group);
    // Hides the view, action and information panels (no group selected).
    void SetHideCharacterGroupInfo();
    // Hides every card but the first `keepFirst` (a refresh keeps its members' cards up).
    void ResetAllPreviousCharacterListings(int keepFirst = 0);
    // Hides the selection frame of every card.
    void HideAllCharactersCardSelections();
    // Card `index`, made (and every card before it) when it does not exist yet. A negative
    // index gives null.
    UiNode* CharacterCardAt(int index);
    // The portrait of survivor id `charID` (0-19 male, 20-39 female); none for other ids.
    SpriteId GetCorrectPortraitSurvivorAccordingToID(int charID) const;
    bool IsCameraFollowGroup() const { return isFollowCamera; }
    // The two toggles: click, flip, label "on" / "off".
    void CameraFollowsGroup();
    void AutoTurnButton();
    // The card effects, on card `index` of the display (ignored, logged, for no such card).
    void SetRadiationDamageEffectOnCharPortrait(int indexOfChair);
    void SetTextEffectOnCharPortrait(int indexOfChair, const std::string& text);
    Routine SetTextTextAnimation(int indexOfChair, std::string text);
    void SetHealthEffectOnThisChar(int characterPos);
    Routine SethealthEffectDisplay(int characterPos);
    // The red hit flash of card `index` (real time); CharacterObject::GetHitCharacterCard
    // hands it to combat.
    Routine CharacterCardHitFlash(int indexOfCharacterInTheList);
    // Click; member `cardNumber` of the selected group swaps its two weapons (a console line
    // when it has no secondary weapon); the display and an open survivor sheet redraw.
    void SwapToTheAlternativeWeapon(int cardNumber);
    // The same for every member that has a secondary weapon, without lines.
    void SwapAllToAlternativeWeapon();
    // Once a frame: the next-turn button follows ButtonNextTurn and shows the turn.
    void UpdateGroupHud();
    // What the display shows now, as plain data.
    GroupHudState GetGroupHudState() const;

    // --- Item icons (interface/GameManager_ItemIcons.cpp) ---
    // Icon arrays by item range, filled in the scene (lengths: resources 5, rocket parts 5,
    // schematics 15, lab schematics 5, mod schematics 7, mods 7, ammunition and mines 5,
    // throwables 3, firearms 10, melee 15, clothing 13, helmets 15, accessories 14,
    // consumables 15, junk 9). A missing element sets no sprite.
    std::vector<SpriteId> resourcesSprites;
    std::vector<SpriteId> questItemsSprites;
    std::vector<SpriteId> schematicsSprites;
    std::vector<SpriteId> schematicsLabSprites;
    std::vector<SpriteId> schematicsModsSprites;
    std::vector<SpriteId> modsSprites;
    std::vector<SpriteId> ammuSprites;
    std::vector<SpriteId> throwableWeaponSprites;
    std::vector<SpriteId> firearmSprites;
    std::vector<SpriteId> meleeSprites;
    std::vector<SpriteId> clothingSprites;
    std::vector<SpriteId> helmetsSprites;
    std::vector<SpriteId> acessoriesSprites;
    // (consumablesSprites, ids 700-714, is declared with the map's site art above)
    std::vector<SpriteId> junkSprites;
    // Dresses an item slot view (child 3 condition bar, 4 icon, 5 stack count, 8 mod marks
    // when it has more than 8 children) with `item`; a null item leaves it unchanged.
    void SetCorrectItemImageAccordingToItem(UiNode& slotView, const Item* item);
    // The icon of item id `itemID` by the table above; none for an id outside it.
    SpriteId ItemIconOf(int itemID) const;

    // --- Action modes and action buttons (interface/GameManager_ActionModes.cpp) ---
    // The five modes turn the next map tap into a special action. More than one can be on;
    // ending one ends all five.
    bool isSplitJoinEnable = false;
    bool isPushingCarMode = false;
    bool isThrowableItem = false;
    bool isPlaceItems = false;
    bool isDriveByShooting = false;
    int currentThrowableSelected = 0;    // 0 grenade (102), 1 molotov (103)
    int currentPlaceSelected = 0;        // 0 proximity mine (104), 1 booby trap (105), 2 jerry can (106)
    int selectedBobbyTrapTimer = 1;      // turns, 1-6, given to the next booby trap placed
    int currentPlayerGroupIndexSelected = 0;   // where the next-group key goes next
    int currentSelectedCharacterIndex = -1;    // the chosen member of the selected group
    bool hasSelectedACharacter = false;
    bool rightMouseHeld = false;         // the right mouse button is held (set by the scene each frame)
    std::vector<SpriteId> ButtonThrowSprites;   // 0 grenade, 1 molotov
    std::vector<SpriteId> ButtonPlaceSprites;   // 0 proximity mine, 1 booby trap, 2 jerry can

    // Ends every mode: flags off, the map's markers and tappable hexes gone, the mode
    // highlights and the trap timer hidden.
    void DisableAnyExtraMode();
    // True while any mode is on (the name reads the other way; callers rely on this).
    bool IsNotSetToExtraAction() const;
    // Key X: the next player group in list order (wrapping), selected, the camera on it.
    void SelectNextPlayerGroup();
    // Keys C and V: the next / previous member of the selected group, wrapping.
    void SetNextSurvivorSelected();
    void SetPreviousSurvivorSelected();
    // The split/join button and key Z: the mode toggles (console line without action points).
    void OnPressSplitJoinGroup();
    // The explore button and key Q: the selected group searches its location.
    void PressSearchForLoot();
    // The explore button's right press: auto-explore on or off (while the right button is held).
    void PressSearchForLootAlternative();
    // The chop-wood button and key Q.
    void PressCollectWood();
    // The throw and place buttons, told which mouse buttons went down (key T is a left
    // press): right picks the next item, left toggles the mode. Nothing without a selected
    // player group or an item of the chosen kind.
    void PressThrowItemsButton(bool rightPress, bool leftPress);
    void PressPlaceButton(bool rightPress, bool leftPress);
    // The item-change buttons: the next item of the cycle, then fitted.
    void ChangeThrowItem();
    void ChangePlaceItem();
    // Settle the chosen item on one the selected group holds and show its picture.
    void RefreshThrowWeaponsButton();
    void RefreshPlaceWeaponsButton();
    // The trap timer's - and + buttons (1 wraps to 6, 6 to 1).
    void DecreaseBobbyTrapTimer();
    void IncreaseBobbyTrapTimer();
    // The incubator button: the camera goes to the first active super-mutant spawner.
    void PressIncubatorSuperMutant();

    // --- Keyboard shortcuts (interface/GameManager_Keyboard.cpp) ---
    // The panels the keys test and close, as shown flags: the survivor sheet and the perk
    // tooltip (drawn by their widgets), the pause and options panel, its video page, the
    // cheat panel and the intro's black fader.
    InterfaceObject CharacterStatsPanel;
    InterfaceObject PauseAndSettingsPanel;
    InterfaceObject SettingsVideoPanel;
    InterfaceObject CheatPanel;
    InterfaceObject BlackFader;
    InterfaceObject TooltipPerks;
    UiNode* TooltipItems = nullptr;   // the item tooltip (made with the inventory panel)
    // Runs the thirteen key rules once, in order, on this frame's keys.
    void UpdateKeyboardShortcuts(const InputState& input);

    // --- Story state and buttons (turn/GameManager_Story.cpp) ---
    int currentStoryStage = 0;           // 7: the rocket parts are searched; 15: launch
    bool hasComputerStabilizer = false;
    bool hasPropellant = false;
    bool hasIgnitionCodes = false;
    bool hasRocketGuidanceBoard = false;
    bool hasRocketLifeSupport = false;
    void PressCollectComputerStabilizer();
    void PressCollectPropellant();
    void PressCollectIgnitionCodes();
    void PressCollectRocketGuidanceBoard();
    void PressCollectLifeSupport();
    void PressLaunchRocket();

    // --- Group inventory panel (interface/GameManager_Inventory.cpp) ---
    void OpenGroupInventory();
    void CloseGroupInventory();
    // The bag shrinks away, its throw-away marks dropped at once: the marks name places in
    // this group's list, and another group may be chosen before the bag is gone.
    void ShrinkAwayGroupInventory();
    void RefreshGroupInventoryPanel(CharacterObject& thisCharGroup);
    // The panel's parts (made with the controller, never null; widgets of every item panel
    // in interface/GameManager_ItemPanelsLayout.cpp); slot i of InventoryContent shows
    // inventory position i.
    UiNode* Button_Inventory = nullptr;          // on the group display
    UiNode* InventoryCountText = nullptr;        // "n / c"
    UiNode* InventoryOverCapacityWarning = nullptr;
    UiNode* InventoryRemoveModeMark = nullptr;
    UiNode* InventoryThrowAwayConfirmation = nullptr;   // child 1 accept, child 2 cancel
    UiNode* InventoryDropdown = nullptr;         // the eight sort orders
    UiNode* InventoryContent = nullptr;
    UiNode* ItemMover = nullptr;                 // the dragged item's picture (tag "itemMover")
    int currentSlotsCreated = 0;
    std::vector<int> indexOfItemsSelectedToThrowAway;   // positions; one may repeat
    bool isRemoveModeItems = false;
    bool isToRemoveMultipleItems = false;
    // Drags of item slots: set by a slot's drag, cleared by its drop or end.
    bool isDraggingInventorySlot = false;
    bool isDraggingEquipmentSlot = false;
    int currentSlotIndexBeingDragged = -1;
    // The left control and shift keys are held (set by the scene each frame).
    bool leftControlHeld = false;
    bool leftShiftHeld = false;
    // Removes every throw-away mark.
    void DeselectAnyInventoryItem();
    // Toggles the mark of position `indexOfItem`; a right click always marks (again).
    // `isFromOfferPanel` is not read. A position without a slot shown does nothing.
    void SelectItemOnInventory(int indexOfItem, bool hasComeFromRightClick, bool isFromOfferPanel);
    // Remove mode on or off (no click sound).
    void PressRemoveMode();
    // Asks the throw-away question when something is marked.
    void PressRemoveSelectedItems();
    // The question's buttons: throw the marked items away, or clear the marks.
    void PressYesThrowItem();
    void PressNoThrowAway();
    // The sort list changed: the selected group's items sorted by its value, redrawn.
    void ChangeValueOfSortingItems();
    // Slot `position` of the panel, made (and every slot before it) on demand.
    UiNode& InventorySlotAt(int position);
    // What the panel shows now, as plain data.
    GroupInventoryState GetGroupInventoryState() const;

    // --- Item slots (interface/GameManager_ItemSlots.cpp; the click, drag and drop rules
    //     are in interface/ItemSlotScript.cpp) ---
    int ScrapItemSoundsCount = 3;        // clips in the ScrapItemSounds list
    // The selected player group, and its member chosen on the sheet; null when none (or
    // the index is stale).
    CharacterObject* SelectedPlayerGroup() const;
    CharacterStats* SelectedMember() const;
    // The dragged inventory item fits the slot kind.
    bool IsInventoryItemDraggedWeapon() const;
    bool IsInventoryItemDraggedCloth() const;
    bool IsInventoryItemDraggedHelmet() const;
    bool IsInventoryItemDraggedAcessory() const;
    // The chosen member's equipment slot is empty (true without a member: nothing to take).
    bool SelectedCharacterWeaponSlotEmpty() const;
    bool SelectedCharacterClothSlotEmpty() const;
    bool SelectedCharacterUtilitySlot1Empty() const;
    bool SelectedCharacterUtilitySlot2Empty() const;
    bool SelectedCharacterHelmetSlotEmpty() const;
    bool SelectedCharacterWeaponSecondarySlotEmpty() const;
    // The item count equals the carry value exactly (above it is not full by this test).
    bool IsCharacterInventoryFull() const;
    // "Refresh all" after an item moved: the bag, the sheet, the group display, sight.
    void RefreshAfterItemMove();

    // --- Item tooltip (interface/GameManager_ItemTooltip.cpp) ---
    // Fills TooltipItems for the item at `indexOfItem` of the list whose flag is set
    // (exactly one; the caller checked the index): offsets, hints, title, details.
    void SetItemTooltip(bool isInventoryItem, bool isCharacterEquipmentItem, bool isCampStorageInventoryItem,
                        bool isCampGroupInventoryItem, bool isSplitJoinInventory_A_item,
                        bool isSplitJoinInventory_B_item, int indexOfItem);
    // Hides the tooltip and the mover (a panel closing).
    void HideItemTooltipAndMover();
    ItemTooltipState GetItemTooltipState() const;
    // --- Split and join panel (interface/GameManager_SplitJoin.cpp) ---
    void CloseSplitJoinGroupPanel();
    // Parts of the panel (made with the controller, never null).
    UiNode* SplitJoinQuestionConfirmation = nullptr;    // child 1 yes, child 2 no
    UiNode* SplitJoinListOfCharactersSelected = nullptr;   // portrait slots, made on demand
    UiNode* SplitJoinListOfCharactersDestiny = nullptr;
    UiNode* SplitJoinItemsInCharacterSelected = nullptr;   // item slots, made on demand
    UiNode* SplitJoinItemsInCharacterDestiny = nullptr;
    UiNode* CurrentSelectedMaxInventory = nullptr;   // "items/capacity"
    UiNode* DestinySelectedMaxInventory = nullptr;
    UiNode* CurrentSelectedCarOccupants = nullptr;   // "members/seats", in a car only
    UiNode* DestinySelectedCarOccupants = nullptr;
    int currentSlotsCreatedSplitJoin = 0;
    int currentSlotsCreatedSplitJoin2 = 0;
    // The two sides as arranged: each entry names a member or item of one of the two
    // groups by its place in that group's list when the panel opened. The groups keep
    // their records until accept moves them, so closing changes nothing.
    std::vector<SplitJoinEntry> aux_currentListOfSelectedChars;
    std::vector<SplitJoinEntry> aux_destinyListOfChars;
    std::vector<SplitJoinEntry> aux_itemOnListOfSelectedChars;
    std::vector<SplitJoinEntry> aux_itemsOnDestinyListOfChars;
    int numberOfCharacterCardBeingDragged = 0;
    bool hasItemsToRemove = false;
    // Takes both sides from the map (the selected group and the player group on the hex)
    // and draws the panel.
    void RefreshSplitJoinGroupPanel(HexPoint pointClicked);
    // Draws the panel from the arranged sides.
    void RefreshSplitJoinCharactersPortraits();
    // The portraits of the two sides: that member goes to the other side.
    void OnPressCharacterFromSelectedOnSplitJoin(int indexOfCharacterCard);
    void OnPressCharacterFromDestinyOnSplitJoin(int indexOfCharacterCard);
    // The member at numberOfCharacterCardBeingDragged to the other side (refused with
    // soundInventoryFull when the receiving group's car has no seat left).
    void MoveAuxCharacterToDestiny();
    void MoveAuxCharacterToCurrentGroup();
    // The item at that position to the end of the other side (no capacity test).
    void MoveAuxItemToDestiny(int indexToMove);
    void MoveAuxItemToCurrentGroup(int indexToMove);
    // Accept: the question when items lie beyond a side's capacity, else the map changes.
    void PressAcceptSplitJoinPanel();
    void PressYesSplitJoinQuestionConfirmation();
    void PressNoSplitJoinQuestionConfirmation();
    // The whole-group join of the action panel.
    void MoveAllAuxCharactersToDestiny();
    void MoveAllItemToDestiny();
    void AcceptCurrentSplitJoinConfiguration();
    // Sum of the members' carrying values.
    static int GetMaxCarryValueFromListOfStats(const std::vector<CharacterStats>& listOfStats);
    // The action panel's buttons: 1 close, 2 split/join, 3 whole-group join, 4 store.
    void CloseActionPanel();
    void ConfirmAction_OpenSplitJoin();
    void ConfirmAction_Movejoin();
    void ConfirmAction_StoreResources();
    // A turn starts: the split/join and action panels close as by their buttons.
    void ClosePanelsForTurnStart();
    // The arranged side's member or item, or null when the entry no longer names one
    // (the groups changed since the panel opened).
    CharacterStats* SplitJoinMember(const SplitJoinEntry& entry) const;
    Item* SplitJoinItem(const SplitJoinEntry& entry) const;
    // Capacity of an arranged side (its members' carrying values).
    int SplitJoinSideCapacity(bool destinySide) const;
    SplitJoinState GetSplitJoinState() const;
    // True while both groups the sides were taken from are as they were (else the sides do
    // nothing).
    bool IsSplitJoinSourceCurrent() const { return SplitJoinSourceIsCurrent(); }
    // The action panel's buttons take the looks its opener set (once a frame).
    void RefreshActionPanelLooks();
    ActionPanelState GetActionPanelState() const;
    // --- Survivor sheet (interface/GameManager_SurvivorSheet.cpp) ---
    // A member card was clicked: that member is chosen and drawn on the map, the sheet
    // opens (unless a camp, location or split/join panel is shown) and is refreshed.
    void OnPressCharacter(int cardIndex);
    void PressCloseCharacterStats();
    // Redraws the sheet for the chosen member; hides it when no member is chosen.
    void RefreshCharacterStats();
    // After members of `group` died and left it: the chosen member (its id, -1 for none)
    // stays chosen at its new place, and its open sheet with it; a chosen member who died
    // is chosen no more and its sheet closes. Nothing for a group that is not selected.
    void KeepChosenMemberAfterDeaths(const CharacterObject& group, int chosenId);
    // The perk section folded (false) or shown; PressDisplayPerks flips it with a click.
    void SetDisplayPerks(bool value);
    void PressDisplayPerks();
    // A plus button: 0 strength, 1 speed, 2 focus, 3 endurance, 4 intelligence.
    void IncreaseStatButton(int statToIncrease);
    // A tree button (perk 50-67) marked as the choice; PressAcceptPerk takes it.
    void SelectPerk(int perkButtonNumber);
    void PressAcceptPerk();
    // The name field's end of edit commits `newName` (cleaned, at most 20 characters).
    void RenameCharacter(std::string_view newName);
    void RenameCharacter();
    // The icon of a perk id (professions 0-17, level-up 50-67, mutations 100-117).
    SpriteId GetPerkImageAccordingToPerkIndex(int perkIndex) const;
    std::vector<SpriteId> professionSprites, perkSprites, mutationPerkSprites;   // 18 each
    int selectedPerkToAdd = -1;
    bool isDisplayingPerks = false;
    std::string nameFieldText;           // the sheet's name field as typed
    // The sheet as plain data; the widgets are drawn from it.
    struct SurvivorSheetState {
        struct StatRow { int value = 0; bool bonusColour = false; bool plusShown = false; };
        struct Bar { std::string text; float fill = 0.0f; Color color = Color::White(); };
        std::string name;
        std::array<StatRow, 5> stats{};   // strength, speed, focus, endurance, intelligence
        std::string damage;               // "4-9"
        std::array<Bar, 3> bars{};        // health, radiation, hunger
        std::array<const Item*, 6> equipment{};   // helmet, cloth, accessory 1 and 2, weapon, secondary
        std::vector<int> ownedPerks;
        std::string levelText;
        bool pointsShown = false;
        int points = 0;
        bool treeShown = false;
        struct TreeButton {
            bool shown = false, interactable = true, marked = false;
            Color background = Color::White(), icon = Color::White();
        };
        std::array<TreeButton, 18> tree{};
        bool acceptShown = false;
        bool perksShown = false;
        float arrowDegrees = 0.0f;
    };
    SurvivorSheetState survivorSheet;
    const SurvivorSheetState& GetSurvivorSheetState() const { return survivorSheet; }
    // The perk tooltip: title and description keys and the offset beside the pointer.
    struct PerkTooltipState { std::string title, description; float distanceX = 0.0f; };
    PerkTooltipState perkTooltip;
    // Fills the perk tooltip for `perkIndex` (texts stay for ids outside the families).
    void SetPerkTooltip(int perkIndex);
    // The pointer on a perk icon or tree button: the perk tooltip filled and shown; off it,
    // hidden.
    void ShowPerkTooltip(int perkIndex);
    void HidePerkTooltip();

    // The widgets of the sheet, the found-survivor and cheat panels and the shared
    // tooltips (interface/GameManager_SheetPanels.cpp), drawn from their state.
    void BuildSheetPanels(UiNode& canvasRoot);
    void UpdateSheetPanels();
    // Gives `element` a large / small tooltip of `row` on the shared panel, at the offset.
    void GiveLargeTooltip(UiNode* element, int row, float distanceX, float distanceY);
    void GiveSmallTooltip(UiNode* element, int row, float distanceX, float distanceY);
    // The tooltips of elements built after the sheet panels: the inventory button, the camp
    // manager's stores, production and defence, the options' auto-save button.
    void GiveLaterTooltips();
    UiNode* TooltipLarge = nullptr;      // the shared large tooltip (title 0, description 2)
    UiNode* TooltipSmall = nullptr;      // the shared small tooltip (text 0)
    UiNode* TooltipPerksWidget = nullptr;
    SpriteId foldArrowSprite = kNoSprite;

    // --- Developer cheats (interface/GameManager_Cheats.cpp) ---
    // Cheat `value` 0-22 on the chosen member, the selected group or the bound camp, then
    // the refreshes of what is shown.
    void PressCheatButton(int value);
    void CloseCheatsPanel();
    // --- Car panels (camp/GameManager_CarPanels.cpp) ---
    void PressCarPush();
    void PressCarEnter();
    void PressCarExit();
    void PressDriveByShooting();
    void RefreshCarPanel(CharacterObject& thisCharacterGroup);
    void RefreshQuickCarInfo();
    // The car panel's refuel button: the group's jerry can into its car for 1 action point.
    void PressRefuelCar();
    // The car action-point label of the in-car section (whichever group is selected).
    void ShowCarActionPoints(int carActionPoints);
    // "<seats line part 1> (n) <part 2> (seats)" in red.
    void SetMessageCarSeatsOutOfLimit(int numberOfSurvivors, int seatsCapacity);
    // What the car panel and the quick car section show now.
    const CarCardState& GetCarPanelState() const { return carPanelState; }
    const CarCardState& GetQuickCarState() const { return quickCarState; }
    std::vector<SpriteId> fuelTypeSprites;   // 0 jerry can (the one shown), 1 battery
    std::vector<SpriteId> garageUpgradeMarkSprites;   // fitted marks: armour plates, spiked bumper, extra fuel depot
    std::vector<SpriteId> garageButtonSprites;        // icons: 0 repair, 1 scrap, 2 fitted
    // Engine sounds of a driven step, each started only when it is not playing.
    SoundSource carMovingSound{"carMovingSound", 1};
    SoundSource APCMovingSound{"APCMovingSound", 1};
    SoundSource TankMovingSound{"TankMovingSound", 1};
    // --- Garage (camp/GameManager_Garage.cpp) ---
    // The page for the car on the selected group's cell in its encampment.
    void RefreshGarageOnCamp();
    // The page's buttons; each re-tests what the page showed, so a stale page does nothing.
    void PressRefuelOnGaragePanel();
    void PressGarageRepairCar();
    void PressGarageUpgradeArmoredPlating();
    void PressGarageUpgradeSpikedBumper();
    void PressGarageUpgradeExtraFuelDepot();
    // The scrap question: opened, filled, accepted (the camp gets the yield, the car goes,
    // the game saves a moment later) or cancelled. A car a group sits in is not scrapped.
    void PressGarageScrapCar();
    void RefreshQuestionScrapVehicle();
    void AccceptScrapCar();
    void CancelScrapCar();
    // "Scrapped for" and a line per yield above 0.
    void SetMessageScrappedItem(int valueMaterialsAdded, int valueToolsAdded, int valueXMatsAdded);
    // (the delayed save after a scrap, SaveLateGame, is with the saving)
    InterfaceObject EncampmentManagerGarageScrapQuestion;   // opened with the panel animation
    const GaragePageState& GetGaragePageState() const { return garagePage; }
    // Makes the page's widgets under `parent` (the manager's page area); from then on every
    // refresh of the page draws onto them. Call once.
    UiNode& BuildGaragePage(UiNode& parent);
    // --- Camp manager (camp/GameManager_CampManager.cpp) ---
    void PressOpenManageCamp();
    void CloseManageCamp();
    // --- Build actions (camp/GameManager_BuildActions.cpp) ---
    void PressBuildAction();
    void CloseBuildAction();
    // --- Pause and options (frontend/GameManager_Options.cpp) ---
    void PressPauseSettings();
    void CloseSettingsPanel();
    // The settings the options edit besides those above (the field is the settings key).
    bool confirmToScrap = false;
    float grayScale = 0.0f;
    bool isFullScreen = true;
    bool isVSync = true;
    int currentResolution = 9;
    float uiScale = 1.0f;
    int language = 0;                    // language index 0-7
    std::string settingsFile = "settings.txt";
    int currentOptionsPanelOpen = 0;     // the options tab shown last (0 general, 1 video, 2 audio)
    float cameraGrayscale = 0.0f;        // strength of the main camera's grayscale filter; the scene draws with it
    Display* display = nullptr;          // the scene's display; null: display settings are only stored
    // The heads-up display is laid out for 1280 x 720 and the panels for 1920 wide: the
    // display's canvas takes the interface scale times this.
    static constexpr float kHudScaleMultiplier = 1.5f;
    // The scene reloads the texts of `language` and redraws its texts (the options panel
    // redraws its own).
    std::function<void()> onLanguageChanged;
    std::unique_ptr<OptionsPanel> optionsPanel;
    // Builds the pause and options panel on `parent` (a canvas root the interface scale
    // sets, over the display's canvas) and binds it to these fields.
    void BuildOptionsPanel(UiNode& parent);
    // The auto-save cadence: 0 -> 1 -> ... -> 4 -> 0, the label, saved; no click sound.
    void PressAutoSave();
    void PressAchievements() {}
    // Applies the loaded settings: auto-save label, vertical sync, full screen, canvas
    // scale, grayscale filter, the grid overlay, the three volume categories. The
    // resolution is not applied.
    void SetInitialSettings();
    // uiScale from the drawable width (0.5 / 0.67 / 0.8 / 1.0), applied and saved.
    void SetScaleFactorAccordingToDevice();
    // The canvases take uiScale (the display's times kHudScaleMultiplier).
    void ApplyInterfaceScale();

    // --- Panel animation (interface/GameManager_Panels.cpp) ---
    // Scale 0, shown, grown to 1 in 0.2 s.
    void OpenPanelWithAnimationScale(UiNode& panelToOpen);
    // Starts animationsToClose on the controller's runner (without BuildInterface the
    // panel hides at once).
    void ClosePanelWithAnimationScale(UiNode& panelToClose);
    // Active in the hierarchy and not shrinking after a close (as for the map's panels).
    bool IsPanelOpen(const UiNode& panel) const;
    // The closing routine: shrinks to 0 in 0.2 s, waits for the tweens, hides the panel.
    Routine animationsToClose(UiNode* panelToClose);

    // --- Map marks of the group work ---
    InterfaceObject SuperMutantSpawnTimeInfoIcon;   // the spawner countdown icon
    Sprite hexPointToGo;                            // destination mark of the selected group
    // (the group display, the survivor sheet's stand-in and the card effects are in the
    // group display's section above)

    // --- Weather and spawner icons (set by turn/MapGenerator_Weather.cpp) ---
    InterfaceObject RainRadInfoIcon;                // shown while it rains
    InterfaceObject FogOfAshInfoIcon;               // shown while the fog of ash lasts
    std::string SuperMutantSpawnTimeInfoText;       // the countdown icon's text (its child 2)
    int thunderSoundsCount = 3;                     // clips in the thunderSounds list

    // --- Game sounds (startup/GameManager_Sounds.cpp) ---
    // Plays a game sound (`variant`: the clip of a list); the scene wires it to its sounds.
    std::function<void(GameSound, int variant)> playGameSound;
    int soundEatFoodsCount = 3;          // clips in the soundEatFoods list
    // Asks for the sound; nothing without a player wired.
    void PlayGameSound(GameSound sound, int variant = 0);

    // --- Music, sound sources and fades (frontend/GameManager_Music.cpp) ---
    SoundSource rainSound{"rainSound", 2, 1.0f, true};
    SoundSource rainWithThunderstormSound{"rainWithThunderstormSound", 2, 1.0f, true};
    SoundSource* currentMusicPlaying = nullptr;   // the track the playlist chose last, or none
    // Fades `audioSource` out over about FadeTime seconds and stops it (the caller starts
    // the routine); typeOfSound is the category code (3 music, 2 ambient, else effects).
    // A null source ends at once.
    Routine FadeOutSound(SoundSource* audioSource, float FadeTime, int typeOfSound);
    // Starts `audioSource` at volume 0 and fades it up to its category's volume.
    Routine FadeInSound(SoundSource* audioSource, float FadeTime, int typeOfSound);
    // The volume settings (0-1), loaded from the settings file by the start-up and edited
    // in the options.
    float soundFxVolume = 1.0f;
    float ambientFxVolume = 1.0f;
    float musicFxVolume = 0.6f;
    // The playlist's tracks; trackList is filled by SetMusic.
    SoundSource Music1{"Music1", 3, 0.6f};
    SoundSource Music2{"Music2", 3, 0.6f};
    SoundSource Music3{"Music3", 3, 0.6f};
    SoundSource Music4{"Music4", 3, 0.6f};
    SoundSource Music5{"Music5", 3, 0.6f};
    std::vector<SoundSource*> trackList;
    // In no volume category: they play at the volume given here.
    SoundSource EpicMusic{"EpicMusic", 0, 1.0f, true};
    SoundSource RocketLaunchSound{"RocketLaunchSound", 0};
    SoundSource survivorDeadSong{"survivorDeadSong", 1};
    std::vector<SoundSource> maleDeathSounds = SoundSourceList("maleDeathSounds", 3);
    std::vector<SoundSource> femaleDeathSounds = SoundSourceList("femaleDeathSounds", 3);
    std::vector<SoundSource> dogDeadSounds = SoundSourceList("dogDeadSounds", 2);
    SoundSource ambientWastelandSound{"ambientWastelandSound", 2, 1.0f, true};
    SoundSource introSound{"introSound", 1};
    const FrameClock* frameClock = nullptr;   // the scene's clock: fades step by its game delta (1/60 s without)
    // The sources of each category, in the order the volume operations set them (the
    // lists are fixed: a source field added to the controller is added to its list).
    std::vector<SoundSource*> EffectSoundSources();
    std::vector<SoundSource*> AmbientSoundSources();
    std::vector<SoundSource*> MusicSoundSources();
    // Every source the scene connects to its sound system: the three lists plus those in
    // no category.
    std::vector<SoundSource*> AllSoundSources();
    // The volume setting of category code `typeOfSound` (3 music, 2 ambient, else effects).
    float CategoryVolume(int typeOfSound) const;
    // Each sets every source of its category to its setting.
    void SetSoundVolume();
    void SetAmbientVolume();
    void SetMusicVolume();
    // Appends Music1 to Music5 to trackList.
    void SetMusic();
    // The playlist routine, started by name ("MusicListener"): waits 13 s of game time,
    // ends at story stage 15, picks a random track when none plays (not while the sad song
    // plays), then starts its successor.
    Routine MusicListener();
    // Starts MusicListener on the controller's runner (the intro fade's end calls it).
    void StartMusicListener();
    // `count` sources "name0", "name1", ... of the effects category.
    static std::vector<SoundSource> SoundSourceList(const std::string& name, int count);
    static constexpr float kMusicCheckSeconds = 13.0f;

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
    // The shared steps of both end screens: `textAfterSeconds` is 2 for a loss, 3 for a win.
    Routine EndPanelOn(float textAfterSeconds);
    // isLose, the slot file deleted, the screen reset with the localized `textKey`.
    void BeginEndPanel(std::string_view textKey);
    void ShowEndPanelAtOnce();
    static constexpr float kEndFaderSeconds = 3.0f;
    static constexpr float kLoseTextAfterSeconds = 2.0f;
    static constexpr float kEndTextFadeSeconds = 1.0f;
    static constexpr float kEndContinueAfterSeconds = 2.5f;

    // --- Turn display, day and night, autosave (turn/GameManager_DayNight.cpp) ---
    // (canPassTurnByAutoTurn and characterMaxLimit are with the group display)
    int autoSave = 2;                    // autosave interval choice 0-4: off, 10, 25, 50, 100 turns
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
    // Writes the whole game into the current slot in one atomic replacement (a failed
    // write keeps the old file and posts "saveFailed"); hides SavingTextDisplay when done.
    // Nothing is written while IsSaveAllowed() is false.
    void SaveGame();
    // A slot is chosen, the world exists, and the game is neither over nor launching.
    bool IsSaveAllowed() const;
    // Every key of a save of the running game, as SaveGame writes it.
    void BuildSaveData(SaveFileData& slot);
    bool lastSaveFailed = false;         // the last SaveGame tried to write and could not
    // Save and exit: click, the delayed save (0.2 s real time), the leave (0.4 s).
    void PressSaveAndExit();
    // 0.2 s of real time, then SaveGame (also started after a confirmed scrap).
    Routine SaveLateGame();
    // 0.4 s of real time, then "menuScene" loads, unless the save just failed.
    Routine ExitGameplay();
    // The end screen's continue button: the return to the menu.
    void PressContinueToMainMenu();
    // 0.01 s of real time, then "menuScene" loads. Writes nothing.
    Routine ExitToMainMenuCoroutine();
    // The platform paused or resumed the application (focus, minimise, quit): saves.
    void OnApplicationPause(bool pauseStatus);
    void OnApplicationPause();
    // Starts a routine of the controller on the scene's runner (nothing without one).
    void StartManagerRoutine(Routine routine, const char* name);
    // Loads a scene by name; the scene wires it to its scene manager.
    std::function<void(std::string_view)> loadSceneAsync;

    // --- Start-up (startup/GameManager_StartUp.cpp) ---
    // (settingsFile and the interface settings of "settings.txt" are with the options)
    std::string saveslot1 = "saveslot1.txt";
    std::string saveslot2 = "saveslot2.txt";
    std::string saveslot3 = "saveslot3.txt";
    bool isLoadGame = false;             // the scene rebuilds a saved game
    bool vipMode = false;
    std::vector<int> itemID_schematicsFound;   // learned schematics, in the order found
    bool HasShowBuildCampTut = false;
    float originalCanvasScale = 1.0f;
    bool firstTime = true;
    bool willDisplayTutorial = true;
    int maxNotifications = 20;
    // (the story state saved with the game is with the story's section)
    // The tutorial panels (TutorialLocationFound and TutorialCarInfo are with the map's
    // and the display's objects).
    InterfaceObject TutorialIntro;
    std::array<InterfaceObject, 6> Tutorial;   // Tutorial1 ... Tutorial6
    InterfaceObject TutorialBuildCamp;
    // The language of the scene; FirstLanguageCheck runs on it at start-up when set.
    class LanguageChoice* languageChoice = nullptr;

    // The creation steps after the scene's own (frame rate, tween pool, the generator):
    // slot choice, load flag, options, schematics, tutorial flags, the interface settings
    // (missing keys seeded in one write), quests or the new game's turn, the language,
    // the initial settings and the interface scale. Needs saveFiles.
    void RunCreationStep();
    // The scene start: the intro fade, then the saved world or a new one, then the music.
    // False when the saved slot cannot be read (nothing built; back to the menu).
    bool StartScene();
    bool slotIsUnreadable = false;       // the chosen slot exists but cannot be read
    // Starts BlackFaderIntro.
    void InitiateGame();
    // 3 s fade from black with the intro sounds; then the intro tutorial of a new game
    // (while tutorial tooltips are on) and the music listener.
    Routine BlackFaderIntro();
    // The tutorial buttons 0-9: close one panel, open the next (7-9 remember, in the slot
    // at once, that the one-time tutorial was shown). Other values do nothing.
    void PressNextTutorial(int value);
    static constexpr float kIntroFadeSeconds = 3.0f;
    // The click of a button built outside the controller (the tutorial panels).
    void PlayInterfaceClick() { PlayClick(); }

    // Accessors.
    const std::string& GetSettingsFile() const { return settingsFile; }
    const std::string& GetSaveGameFile() const { return savegameFile; }
    bool WasLoadGame() const { return isLoadGame; }
    int GetLanguage() const { return language; }
    int GetEnemySpawnRate() const { return enemySpawnRate; }
    bool GetHasTutorialTooltips() const { return hasTutorialTooltips; }
    bool IsMouseMainActions() const { return mouseMainActions; }
    bool GetHasAutoStore() const { return hasAutoStoreResources; }
    float GetUIScale() const { return uiScale; }
    bool GetIsEditingName() const { return isNameEditing; }
    int GetCharacterMaxLimit() const { return characterMaxLimit; }
    SoundSource* CurrentMusicPlaying() const { return currentMusicPlaying; }
    void SetCurrentMusicPlaying(SoundSource* source) { currentMusicPlaying = source; }

    // (SetInitialSettings, SetScaleFactorAccordingToDevice, SetMusic and the playlist are
    // with the options and the music)

    // --- Story (turn/GameManager_Story.cpp) ---
    // (currentStoryStage and the found parts are with the story buttons above)
    bool hasReachedTheLaunchSiteFinal = false;
    int turnsUntilComponentsInstalled = 100;
    bool hasBuildACommTOwer = false;     // set by the camp when a comm tower stands
    bool usedACommTower = false;         // the radio was used once
    bool usedTheEmergencySiren = false;  // the siren sounded during stage 11
    int turnsUntilCrazyScientist = 100;  // counted down at stage 11 once the siren sounded
    // Redraws the objectives rows from the story fields (nothing before the panel exists).
    void RefreshObjectivesPanel();
    // Once a turn: the scientist's countdown and arrival.
    void RefreshOtherObjectsValues();
    // The comm tower's radio: sound and flag; at stages 0, 4, and 7 with all five parts,
    // the transmission of the stage.
    void PressActivateRadio();
    // Opens the transmission panel for the current stage (stages without one write nothing).
    void SetEventFromStoryPanel();
    // A transmission button: EventChoice1 passes 0, EventChoice2 passes 1.
    void PressChoice(int choice);
    // The objectives toggle: opens (and refreshes) or closes the panel, turning its arrow.
    void PressObjectiveButtonDisplay();
    // The launch: the flight, then the win (started by PressLaunchRocket).
    Routine LaunchRocket();
    // The game is won: isLose, the slot file deleted, WinPanelOn started. Acts once.
    void SetWinPanel();
    Routine WinPanelOn();
    static constexpr float kWinTextAfterSeconds = 3.0f;
    static constexpr float kRocketRiseUnits = 4000.0f;
    static constexpr float kRocketRiseSeconds = 120.0f;
    static constexpr float kLaunchToWinSeconds = 35.0f;
    // A loaded game's story: each of the 17 keys read from the slot, or its current value
    // written there when missing or of another type.
    void LoadQuests();
    // True from the launch press on: no turn, save or loss follows.
    bool rocketLaunched = false;
    bool isLeavingToMenu = false;        // the end screen's continue was taken
    // Won, lost or launching: no turn starts and nothing saves.
    bool IsGameOver() const { return isLose || rocketLaunched; }

    // The story's panels (interface/GameManager_StoryPanels.cpp).
    UiNode* EventPanel = nullptr;
    UiImage* EventIcon = nullptr;
    UiText* EventDesc = nullptr;
    UiNode* EventChoice1 = nullptr;      // its label is child 1
    UiNode* EventChoice2 = nullptr;
    std::array<SpriteId, 2> eventIcons{kNoSprite, kNoSprite};   // 0 the radio, 1 the scientist
    SpriteId objectiveTickSprite = kNoSprite;
    SpriteId objectivesArrowSprite = kNoSprite;   // points right at 0 degrees
    UiNode* ObjectivesPanel = nullptr;   // 11 rows: row r is child r, text child 0, tick child 2
    UiNode* ObjectivesToggle = nullptr;  // the panel's parent; the arrow is its child 0
    // Hidden at the launch: the heads-up display, next-turn button, console, notifications.
    std::vector<UiNode*> UIToRemoveAfterEnding;
    static constexpr int kObjectiveRows = 11;
    // Builds the transmission panel and the objectives toggle and panel under `canvasRoot`.
    void BuildStoryPanels(UiNode& canvasRoot);
    struct StoryPanelState {
        bool eventShown = false;
        int icon = -1;                   // index into eventIcons, -1 none written
        std::string text, choice0, choice1;
        bool choice0Shown = false, choice1Shown = false;
        bool objectivesShown = false;
        float arrowDegrees = 0.0f;
        std::array<bool, kObjectiveRows> rowShown{};
        std::array<bool, kObjectiveRows> rowTicked{};
        std::array<std::string, kObjectiveRows> rowText{};
    };
    StoryPanelState GetStoryPanelState() const;
    // The end screen's widgets (fader, text at child 0, continue at child 1), drawn from
    // endPanel by UpdateEndScreen once a frame.
    UiNode* EndScreen = nullptr;
    void BuildEndScreen(UiNode& canvasRoot);
    void UpdateEndScreen();
    // What the transmission panel was last given (kept as data for tests and redraws).
    int eventPanelIcon = -1;
    std::string eventText;
    std::array<std::string, 2> eventChoiceTexts{};
    // A search button: click; a countdown of 0 becomes 20-29; the selected group searches.
    void StartPartSearch(int GameManager::*countdown, void (CharacterObject::*start)());

    // --- Music and voices (frontend/GameManager_Music.cpp) ---
    // Stops the playing track and starts the launch music (the playlist stays off).
    void PlayEpicMusic();
    // A death cry fitting the survivor, then the sad song.
    void PlaySurvivorDeadSound(const CharacterStats& thisCharacter);
    // Each plays one random cry of its list.
    void PlayDeadDog();
    void GetRandomFemaleDeathSound();
    void GetRandomMaleDeathSound();
    // Starts SurvivorDeadSadSong by name ("SurvivorDeadSadSong").
    void PlaySurvivorDeadSadSong();
    // Real time: after 1 s the music fades out (0.1 s) and the sad song plays; 12.5 s later
    // the music fades back in (2 s) when a track plays.
    Routine SurvivorDeadSadSong();

    // --- Found-survivor panel (interface/GameManager_NewSurvivor.cpp) ---
    InterfaceObject NewFoundSurvivorPanel;
    // Opens the found-survivor panel offering a new survivor to the group (nothing when
    // every id is taken); a second offer replaces the first.
    void SetNewFoundSurvivorPanel(CharacterObject& thisCharacter);
    void AcceptNewSurvivor();
    void RejectNewSurvivor();
    void SetMessageSurvivorWasFound();
    // The free survivor ids 0-39 in ascending order, rebuilt from the active player groups.
    void SetPossiblePlayerIDsAfterInit();
    std::vector<int> PossiblePlayerCharactersListOfIDs;
    CharacterObject* auxCharacterWithNewSurvivor = nullptr;
    std::uint32_t auxCharacterWithNewSurvivorLife = 0;   // its life generation when offered
    std::unique_ptr<CharacterStats> auxNewFoundSurvivor;  // the offer, owned until accepted
    struct NewSurvivorPanelState {
        int characterID = -1;
        SpriteId portrait = kNoSprite;
        std::array<std::string, 3> lines;          // health, radiation, hunger
        std::array<Color, 3> lineColors{};
    };
    NewSurvivorPanelState newSurvivorPanel;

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

    // --- Encampment manager (camp/GameManager_CampManager.cpp, _CampPanel.cpp) ---
    // The window's state lives in `campManager` (plain data, camp/CampPanelState.h); the
    // InterfaceObjects say which parts show. Every refresh and button first checks that
    // the selected player group stands on a player encampment, else closes the window.
    Location* auxCurrentLocation = nullptr;  // the camp the window is bound to
    InterfaceObject EncampmentManagerHousesPanel;
    InterfaceObject EncampmentManagerEmergencyPanel;
    InterfaceObject EncampmentManagerWorkshopPanel;
    InterfaceObject EncampmentManagerGaragePanel;
    InterfaceObject EncampmentManagerLabPanel;
    InterfaceObject EncampmentManagerCommTowerPanel;
    InterfaceObject EncampmentManagerStorageSurvivorsInventory;
    InterfaceObject EncampmentManagerStorageStorageInventory;
    InterfaceObject EncampmentStorageScrapConfirmationPanel;
    bool isScrapMode = false;
    bool scrapModeMarkerShown = false;       // the storage list's scrap-mode marker
    CampManagerState campManager;
    static constexpr float kKnobOnX = -30.0f;
    static constexpr float kKnobOffX = 30.0f;
    // Build and repair rows by building (wood, materials, tools, special materials);
    // filled at creation and again by SetConstructionCosts.
    std::array<ResourceCost, kBuildingKindCount> buildingsConstructionCost = DefaultConstructionCosts();
    std::array<ResourceCost, kBuildingKindCount> buildingsRepairCost = DefaultRepairCosts();
    std::vector<std::vector<int>> buildingsUpgradeCost;   // declared for the save layout; never filled
    bool isTestMode = false;                 // developer: build and repair skip the store test
    // Fills the two cost tables from the building table.
    void SetConstructionCosts();
    // (PressOpenManageCamp: the camp button and key open the window on the camp under the
    // selected group, tab buildings, closing the bag and the sheet; it always leaves scrap
    // mode. CloseManageCamp closes it. Declared with the keyboard's panels above.)
    // The tab buttons: tab 0 buildings, 1 storage, then a full refresh.
    void PressBuildingsManageOnCamp();
    void PressStorageOnCamp();
    // Binds the window to the camp under the selected group and redraws it.
    void RefreshCampManagement();
    // The header only (stores, name, production, defence), no rebinding.
    void OnlyRefreshCampStats();
    void RefreshBuildCosts(int buildingNumber);
    void RefreshRepairCosts(int buildingNumber);
    void RefreshWoodHousesRecoverPanel();
    // Turns until the construction of `indexOfBuilding` ends at the selected group's rate.
    int GetTurnsUntilContructionComplete(int indexOfBuilding) const;
    // The localized name / description of a building; empty outside 0-15.
    std::string GetBuildingNameByIndex(int buildingNumber) const;
    std::string GetBuildingDescByIndex(int buildingNumber) const;
    int GetCurrentCampBuildingOpen() const { return currentEncampmentBuildingOpen; }
    // A scrap click asks first while the option "confirmToScrap" is on.
    bool IsScrapConfirmation() const { return confirmToScrap; }
    // The selected group when it is an active player group standing on a player
    // encampment, with that camp; else null.
    CharacterObject* GroupAtCamp() const;
    Location* CampUnderSelectedGroup() const;

    // --- Camp actions (camp/GameManager_BuildActions.cpp) ---
    // World-map build panel: option 0 camp, 1 farm, 2 road, 3 sound trap (builds nothing).
    int currentBuildPanelSelected = -1;
    BuildPanelState buildPanel;
    // (TutorialBuildCamp and HasShowBuildCampTut are with the tutorials)
    // (PressBuildAction opens the panel with nothing chosen, CloseBuildAction closes it;
    // declared above.)
    void PressBuildPanelBuilding(int value);
    // Founds the chosen option on the selected group's cell when the build button's
    // conditions still hold there and the group has the resources and an action point.
    void PressAcceptBuildBuilding();
    // True when the selected group carries at least these resource items.
    bool HasResources(int woodtoCheck, int materialsToCheck, int toolsToCheck, int specialMaterialsToCheck) const;
    // The detail panel's build and repair buttons, on currentEncampmentBuildingOpen.
    void PressBuildBuilding();
    void PressRepairBuilding();
    // The siren: smoke over the camp, map-wide noise, the story's siren step, the wail.
    void PressEmergencySiren();
    // The generator's on/off switch, backup switch and refuel button.
    void PressActivateFueGenerator();
    void PressActivateFueGeneratorasAsBackup();
    void PressRefuelGenerator();
    // Console lines of the camp actions (camp/GameManager_CampMessages.cpp).
    void SetMessageNotEnoughResources();
    void SetMessageItsAlreadyBuildingABuilding();
    void SetMessageFenceRequireWire();
    void SetMessageCantRepairBuildingUnderAttack();
    void SetMessageGeneratorRequiresFuelToRun();
    void SetMessageResourcesWereStorage();

    // Makes the manager window and the build panel on `canvasRoot` (hidden) and wires
    // their buttons; before this call the panels live as state only.
    void BuildCampPanels(UiNode& canvasRoot);
    CampManagerWidgets campWidgets;
    // Copies campManager and the panel flags onto the window's widgets, and the build
    // panel's state onto its widgets (no rules: nothing without the widgets built).
    void BindCampManagerWidgets();
    void BindBuildPanelWidgets();
    // True while the window is bound and the selected group stands on a player
    // encampment; otherwise closes the window and returns false.
    bool KeepCampManagerBound();

    // --- Workshop and lab (camp/GameManager_Workshop.cpp; repair and upgrades tabs in
    //     camp/GameManager_Repair.cpp) ---
    // The pages work on auxCurrentLocation and the selected player group; without either
    // a refresh leaves its state empty. Product entries, queue rows and repair and mod
    // entries are pooled per list: the counters only grow.
    int workshopTypeSelected = 1;        // 0 repair, 1 manufacture, 2 upgrades and mods
    int currentItemsToCraftCreated = 0;
    int currentItemsBeingCraftedCreated = 0;
    int currentItemsToLabCraftCreated = 0;
    int currentItemsBeingCraftedAtLabCreated = 0;
    int currentItemsToRepairCreated = 0;
    int currentItemsToModCreated = 0;
    // (itemID_schematicsFound, the learned schematics, is with the start-up's slot values)
    std::vector<Item> listOfAvailableMods;     // the storage's mods at the last upgrades refresh
    std::array<SpriteId, 2> campInventoryOrStorageSprites{kNoSprite, kNoSprite};   // 0 bag, 1 crate
    std::vector<ItemCraft> workshopCraftEntries, labCraftEntries;
    std::vector<ItemBeingCraft> workshopQueueRows, labQueueRows;
    std::vector<ItemRepair> repairEntries;
    std::vector<ItemMod> modEntries;
    // The tab buttons (0, 1, 2): click, then the tab shows.
    void PressWorkshopType(int value);
    // (RefreshWorkshop, declared with the camp panel, shows the selected tab's markers and
    // panel and fills it; another value leaves the panels as they were.)
    void RefreshCraftItems();
    void RefreshLabOnCamp();
    // A new record of the product schematic `ID_schematics` makes (the handgun for an
    // unknown id; ammunition as a stack of 100).
    Item GetCorrectItemAccordingToIDOfSchematics(int ID_schematics) const;
    // Fill one product entry / queue row state from a product record.
    CraftEntryState SetCorrectItemCraftInfo(const Item& itemInfo) const;
    CraftEntryState SetCorrectItemLabCraftInfo(const Item& itemInfo) const;
    QueueRowState SetCorrectItemBeingCraftedInfo(const Item& itemInfo) const;
    QueueRowState SetCorrectItemBeingCraftedInfoButInQueue(const Item& itemInfo) const;
    QueueRowState SetCorrectItemBeingCraftedLabInfo(const Item& itemInfo) const;
    QueueRowState SetCorrectItemBeingCraftedLabInfoButInQueue(const Item& itemInfo) const;
    // Turns until the queue head is done at the selected group's production; none when
    // that production is 0 or less.
    std::optional<int> GetTurnsUntilItemCraftIsComplete(const Item& itemBeingCraft) const;
    std::optional<int> GetTurnsUntilItemLabCraftIsComplete(const Item& itemBeingCraft) const;
    // Records a learned schematic once, with its notification.
    void AddSchematiToLearned(const CharacterObject& thisCharacter, int itemIDToAdd);
    // The repair tab: every worn, carried and stored item that wears out.
    void RefreshRepairItems();
    RepairEntryState SetCorrectItemRepairInfo(const ItemPlace& place, const Item& itemInfo) const;
    // The upgrades tab: the moddable worn weapons, then the wearable items of bag and storage.
    void RefreshUpgradeItems();
    ModEntryState SetCorrectItemToModInfo(const ItemPlace& place, const Item& itemInfo) const;
    bool ContainsThisModInTheList(int modID) const;
    // The item an entry names, or null when it is gone (a stale entry).
    Item* FindPlacedItem(const ItemPlace& place, bool modSlots);
    // The shown state of the pages.
    const WorkshopState& GetWorkshopState() const { return workshopState; }
    const LabState& GetLabState() const { return labState; }
    WorkshopState workshopState;
    LabState labState;

    // --- Camp storage tab (camp/GameManager_StorageTab.cpp) ---
    bool auxIsToScrapStorageItem = false;     // the item waiting for the scrap question is stored
    int auxIndexOnTheStorageToAction = 0;     // its index in that list
    int auxScrapItemID = -1;                  // and its id: Yes scraps only that item
    bool stackUpSameItems = true;
    std::vector<int> auxItemFromStorageIDs;   // id of each storage stack, in slot order
    std::vector<int> auxItemFromStorageNumber;   // items in each stack
    std::vector<Item> aux_itemOnListOfSelectedCharsOnCamp;   // the group's items at the last refresh
    int currentSlotsCreateOnSurvivorsStorageItems = 0;
    int currentSlotsCreateOnStorageItems = 0;
    // Position of the first stack of that id; 0 when there is none.
    int GetIndexContaining(int thisValue) const;
    // Hand one unit of store 0-3 (wood, materials, tools, special) to the group.
    void PressSendResourceToInventory(int resourceNumber);
    // The two sort lists (entry 0-7), then the tab refreshes.
    void ChangeValueOfSortingStorageGroupItems(int order);
    void ChangeValueOfSortingStorageItems(int order);
    // The camp name field: editing starts; editing ends with the field's text.
    void IsBeenEditing();
    void RenameEncampment(std::string_view typedName);
    void PressScrapMode();
    // The scrap question's buttons.
    void PressConfirmScrapYes();
    void PressConfirmScrapNo();
    // The console text of a scrapped item (title, then one line per reward above 0).
    std::string ScrappedItemMessage(const Item& itemScrapped) const;
    // (RefreshStorageOnCampState, declared with the camp panel, lays the tab out.)
    const StorageTabState& GetStorageTabState() const { return storageTabState; }
    StorageTabState storageTabState;
    std::vector<StorageStack> storageStacks;   // reused by every refresh

    // --- Workshop, lab and storage pages' widgets (camp/GameManager_CraftingWidgets.cpp) ---
    // Each builds its page under `parent` (the manager window's tab area; the page fills
    // it) and wires its buttons; the refreshes then redraw it. Build each once.
    void BuildWorkshopPage(UiNode& parent);
    void BuildLabPage(UiNode& parent);
    void BuildStorageTabPage(UiNode& parent);
    // Copy the pages' state onto their widgets (nothing before the page is built).
    void BindWorkshopPage();
    void BindLabPage();
    void BindStorageTabPage();
    CraftingWidgets craftingWidgets;
    SpriteId scrapModeMarkerSprite = kNoSprite;
    SpriteId fittedModSprite = kNoSprite;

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

    // The sheet panels' widgets (interface/GameManager_SheetPanels.cpp).
    void BuildSurvivorSheet(UiNode& root);
    void BuildNewSurvivorPanel(UiNode& root);
    void BuildCheatPanel(UiNode& root);
    UiNode* SurvivorSheetWidget = nullptr;
    UiNode* NewSurvivorWidget = nullptr;
    UiNode* CheatWidget = nullptr;
    UiInputField* sheetNameField = nullptr;
    std::array<UiNode*, 5> sheetStatRows{};
    std::array<UiNode*, 3> sheetBars{};
    std::array<UiNode*, 6> sheetEquipment{};
    std::array<UiNode*, 18> sheetTreeButtons{};
    std::vector<UiNode*> sheetPerkIcons;
    UiNode* sheetFoldArrow = nullptr;
    UiNode* sheetPerkSection = nullptr;
    UiNode* sheetTree = nullptr;
    UiNode* sheetAccept = nullptr;

    // Group display (interface/GameManager_GroupHud.cpp, _GroupHudLayout.cpp).
    void BuildGroupHudWidgets(UiNode& parent);
    UiNode& AddActionButton(UiNode& column, std::string name, std::string labelKey);
    void AddToggle(UiNode*& toggle, UiNode& parent, std::string name, std::string captionKey, float top);
    void WireGroupHudButtons();
    UiText& AddHudLabel(UiNode& parent, std::string name, std::string labelKey, float fontSize, Color color, UiAlign alignment);
    // Sizes the card area for n members and puts the information strip above it.
    void LayoutCardRows(int members);
    void RefreshMemberCard(int index, CharacterStats& member);
    GroupHexFacts GatherHexFacts(const CharacterObject& group) const;
    // The chosen member belongs to the selected group: a new selection starts with none.
    void KeepSurvivorIndexForSelectedGroup();
    void PlayClick();
    // Action modes (interface/GameManager_ActionModes.cpp). A left press on the throw or
    // place button: when the chosen kind is held, clicks and closes the bag, then turns
    // every mode off if `modeOn`, or tells of no action points; true when the mode starts.
    bool ItemModeStarts(bool kindHeld, bool modeOn, const CharacterObject& group);
    // Next and previous survivor: dresses the figure as the chosen member, marks its card
    // and refreshes the open sheet and bag.
    void ShowSelectedSurvivor(CharacterObject& group);
    // Card `index` when it exists, else null after one log line naming `caller`.
    UiNode* ExistingCard(int index, const char* caller) const;

    // Car panels and garage (camp/GameManager_CarPanels.cpp, camp/GameManager_Garage.cpp).
    CarCardState carPanelState;
    CarCardState quickCarState;
    GaragePageState garagePage;
    UiNode* garagePageRoot = nullptr;    // the page's widgets, once built
    // Writes garagePage onto the page's widgets (camp/GameManager_GaragePage.cpp).
    void BindGaragePage();
    // The car the selected group acts on: in a car the one it drives, on foot the first
    // on its cell; null when there is none.
    CarObject* SelectedGroupCar() const;
    // True while the group inventory panel is open (its contents follow a refuel).
    bool GroupInventoryShown() const;
    // The player encampment under the selected group, or null.
    Location* GarageCamp() const;
    // Writes the car panel's / quick section's state onto their widgets (made on first use).
    void BindCarPanel();
    void BindQuickCarInfo();
    CarCardLook CarLookOf(const CarObject& car) const;

    std::unique_ptr<UiNode> hudHolder;   // the display's parent until BuildGroupHud

    // Item panels (interface/GameManager_ItemPanelsLayout.cpp): the inventory panel, the
    // item tooltip and mover, the split/join panel and the action panel, under hudRoot.
    void BuildItemPanelWidgets(UiNode& parent);
    void WireItemPanelButtons();
    // The fixed labels and the sort list in the current language.
    void RefreshItemPanelTexts();
    // An item slot of the split/join side, made on demand.
    UiNode& SplitJoinSlotAt(bool destinySide, int position);
    UiNode& SplitJoinPortraitAt(bool destinySide, int position);
    // Split/join: the groups the sides were taken from, checked before every use.
    struct SplitJoinSource {
        CharacterObject* selected = nullptr;
        CharacterObject* other = nullptr;
        std::uint32_t selectedLife = 0, otherLife = 0;
        std::size_t selectedMembers = 0, selectedItems = 0, otherMembers = 0, otherItems = 0;
    };
    SplitJoinSource splitJoinSource;
    bool SplitJoinSourceIsCurrent() const;
    // Both groups can act: no walk or fight of theirs still plays. A running routine holds
    // its group's members, and the group's dead leave only when it ends, so a group
    // split or joined in between could carry a dead member off for good.
    bool SplitJoinGroupsCanAct() const;
    CharacterObject* SplitJoinOtherGroupNow() const;
    void RetireGroupAfterSplitJoin(CharacterObject& group, bool clearSelection);
    std::vector<UiNode*> splitJoinPortraits[2];
    std::vector<std::pair<UiText*, std::string>> itemPanelLabels;   // fixed labels and their keys
    UiNode* hudRoot = nullptr;           // full-screen node holding the whole display
    std::vector<std::pair<UiText*, std::string>> hudLabels;   // fixed labels and their keys
    const CharacterObject* survivorIndexGroup = nullptr;       // the group the chosen member belongs to

    // Keyboard (interface/GameManager_Keyboard.cpp). One rule of the key table: the keys
    // that must go down this frame, whether it also runs while a name is edited, the extra
    // condition, and what it does.
    enum class KeyCondition { none, playerGroupSelected, pushCarShown };
    struct KeyRule {
        Key key;
        Key secondKey;                   // Key::none: a single key
        bool worksDuringNameEdit;
        KeyCondition condition;
        void (GameManager::*effect)();
    };
    static const KeyRule kKeyRules[13];
    bool KeyConditionHolds(KeyCondition condition) const;
    void ToggleInterfaceCanvas();
    void ToggleCheatPanel();
    void KeyInventory();
    void KeySplitJoin();
    void KeyThrow();
    void KeyCar();
    void KeyAction();
    void KeyEscape();
    void KeyNextTurn();
};
