#pragma once
// The gameplay scene's controller and in-game interface. It holds the game options of the
// save slot, the interface settings, the interface objects the world map shows, hides and
// tests, the message console and the notification area.
//
// This is the part the world map calls: options, the pointer state of the frame, hover
// markers, the panels that block map clicks, the action panel, the found-location
// notification and tutorial, the console line for missing action points and the attack
// marks. Start-up, saving, the heads-up display, the console and notification widgets and
// the other panels are added by the start-up and interface work.

#include "platform/HexPoint.h"
#include "platform/Math.h"
#include "platform/Sprite.h"
#include "platform/Transform.h"
#include "world/CellClickGate.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

class CharacterObject;
class LocalizationManager;
class Location;
class MapGenerator;
class RandomSource;
class TweenService;

class GameManager {
public:
    // The services are not owned; `localization` may be null (texts are then the keys).
    GameManager(TweenService& tweens, RandomSource& random, const LocalizationManager* localization = nullptr);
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

    // What the map posted for the console and the notification row, in order. The
    // interface's console (with its line cap) and pooled notification row show these.
    struct PostedNotification {
        int type = 0;                    // 0-16
        std::string textOfTooltip;
        Vec2 areaInvolved;               // where a click on the entry moves the camera
    };
    std::vector<std::string> postedConsoleLines;
    std::vector<PostedNotification> postedNotifications;

    // --- Queries ---
    // True while one of the panels that block map clicks is shown (camp, inventory,
    // location, split/join, build).
    bool IsAnyImportantPanelOpen() const;
    // Day and night by the turn number (always day with the cycle off).
    bool IsNightTime() const;
    // The localized text of the key (the key itself without a localization manager).
    std::string Localized(std::string_view key) const;

    // --- Panels and marks ---
    // Scale 0, shown, scale to 1 in 0.2 s.
    void OpenPanelWithAnimationScale(InterfaceObject& panelToOpen);
    // Marks the members of `characterGroupSelected` that can attack the hovered group.
    void SetCharactersThatCanAttack(bool hasEnemyNear, const CharacterObject& characterGroupSelected,
                                    const CharacterObject& characterGroupToAttack);
    void HideAllCharactersThatCanAttackSignal();
    // The grid toggle: flips showGrids and shows or hides every cell's outline.
    void PressShowGrids();

    // --- Console and notifications ---
    // Posts a console line.
    void SetUITextConsoleScrollCorrect(const std::string& textToAdd);
    // Posts the localized "notEnoughAP".
    void SetMessageNotEnoughActionPoints();
    // Posts notification type 2, "newLocationFound" in white, at the location.
    void SetNotificationNewLocationFound(const Location& thisLocation);

    // --- Survivors ---
    // A random survivor id 0-39 that no member of an active player group holds; -1 when
    // every id is taken.
    int GeneratePossiblePlayerCharacterID() const;

    static constexpr float kPanelOpenSeconds = 0.2f;
};
