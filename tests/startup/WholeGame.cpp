// WholeGame
//   PlayWholeGame         builds the scene, then: a legal action, a few frames, the
//                         checker; an ended turn runs to its end and is checked again; the
//                         end screen plays on; the run ends with a hash of the world (the
//                         fingerprint a replay of the seed must match)
//   kActions              the player's table: what the interface offers and when
//   CheckWorld            the one invariant checker
//   SaveRoundTrip         at a turn end drawn by the seed: save, load the slot into a fresh
//                         scene, save again; the two slots must hold the same keys and values
//
// The player acts only through what a person at the screen reaches: a shown, interactable
// button is pressed through its UiButton, a key goes through the input state and the
// scene's shortcuts, a map click goes to the dispatcher only when the cell's click gate
// would pass it, and a slot click goes through the slot's own script.

#include "startup/WholeGame.h"

#include "camp/CarObject.h"
#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "interface/ItemSlotScript.h"
#include "platform/Clock.h"
#include "platform/FrameLoop.h"
#include "platform/HeadlessDisplay.h"
#include "platform/Input.h"
#include "platform/KeyedSaveFile.h"
#include "platform/NullSoundSystem.h"
#include "platform/Random.h"
#include "platform/RecordingRenderer.h"
#include "platform/SpriteAtlas.h"
#include "platform/Tween.h"
#include "platform/UiButton.h"
#include "platform/UiNode.h"
#include "startup/GameplayScene.h"
#include "startup/RecordStrings.h"
#include "world/CellClickGate.h"
#include "world/WalkableCell.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ctime>
#include <iterator>
#include <memory>
#include <set>
#include <type_traits>
#include <variant>
#include <string>
#include <unistd.h>
#include <sstream>
#include <vector>

namespace {

// One sound system for the whole run, as the game keeps one from start to exit: the
// clips are made once, however many games the run plays. Each game starts it silent.
NullSoundSystem& RunSound()
{
    static NullSoundSystem sound;
    return sound;
}

constexpr int kWalkRange = 5;                 // farthest cell a random walk aims at
constexpr int kMaxFramesPerTurn = 20'000;     // a turn that runs longer is stuck
constexpr int kFramesAfterTheEnd = 300;       // the end screen plays on this long
constexpr int kMostRoutines = 2'000;          // far above a busy turn's few hundred
constexpr const char* kSceneName = "wholegame";
constexpr std::string_view kMissingText = "Localized text not found";
constexpr const char* kSlotFiles[] = {"saveslot1.txt", "saveslot2.txt", "saveslot3.txt"};
constexpr const char* kSettingsFile = "settings.txt";
constexpr std::size_t kShownDifferences = 6;   // differing keys a round-trip fault lists

std::filesystem::path DataFolderFor(std::uint64_t seed)
{
    return std::filesystem::temp_directory_path() /
           ("hexodus-wholegame-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
}

class WholeGame;
using Predicate = bool (WholeGame::*)() const;
using Act = void (WholeGame::*)();

struct ActionRow {
    const char* name;
    int weight;          // how often the player picks it among the legal rows
    Predicate legal;
    Act act;
};

class WholeGame {
public:
    explicit WholeGame(const WholeGameOptions& o)
        : options(o), loop(scenes, atlas, display, &RunSound()), player(o.seed ^ 0x9e3779b97f4a7c15ull),
          store(DataFolderFor(o.seed) / "hexodus")
    {
        result.seed = o.seed;
        // Each game keeps its settings and slots in a folder of its own, so runs side by
        // side (and other tests of the same suite) never read each other's files.
        const std::filesystem::path data = DataFolderFor(o.seed);
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        ::setenv("XDG_DATA_HOME", data.c_str(), 1);
        result.mapSize = o.mapSize >= 0 ? o.mapSize : player.Range(0, 3);
        result.difficulty = o.difficulty >= 0 ? o.difficulty : player.Range(0, 3);
        // A new game in a slot, as the menu starts one: the slot choice in the settings and
        // the new game's options alone in the slot.
        slotFile = kSlotFiles[player.Range(0, 3)];
        SaveFileData settings;
        settings.Set("saveSlotSelected", static_cast<int>(slotFile[8] - '1'));
        settings.Set("isLoadGame", false);
        store.Write(kSettingsFile, settings);
        // The options a new game starts with, the manager's own.
        TweenService tweens;
        SeededRandom unused(0);
        const GameManager defaults{tweens, unused};
        SaveFileData journey;
        journey.Set("mapSize", result.mapSize);
        journey.Set("enemySpawnRate", defaults.enemySpawnRate);
        journey.Set("supplyCrate", defaults.supplyCrate);
        journey.Set("vipMode", defaults.vipMode);
        journey.Set("dayNightCycle", defaults.dayNightCycle);
        journey.Set("itemsQuantity", defaults.itemsQuantity);
        journey.Set("mutations", defaults.mutations);
        journey.Set("radiationAreas", defaults.radiationAreas);
        journey.Set("gameDifficulty", result.difficulty);
        store.Write(slotFile, journey);
        const std::uint64_t seed = o.seed;
        const int mapSize = result.mapSize, difficulty = result.difficulty;
        scenes.Register(kSceneName, [seed, mapSize, difficulty] {
            auto scene = std::make_unique<GameplayScene>(SeededRandom(seed));
            scene->Manager().mapSize = mapSize;
            scene->Manager().gameDifficulty = difficulty;
            return scene;
        });
        renderer.width = 1280;
        renderer.height = 720;
    }

    WholeGameResult Play();

    // --- Legality: the interface's own predicates ---
    bool MapClickPasses() const;
    bool CanWalk() const;
    bool CanClickOtherGroup() const { return MapClickPasses() && OtherPlayerGroup() != nullptr; }
    bool CanClickMarkedHex() const { return MapClickPasses() && !G().possiblePointsToUse.empty(); }
    bool CanOpenActionPanel() const;
    bool Always() const { return true; }
    bool HasPlayerGroup() const { return G().HasSelectedPlayerCharacterGroup(); }
    bool CanExplore() const { return Pressable(M().Button_Explore); }
    bool CanChop() const { return Pressable(M().Button_CollectWood); }
    bool CanSplitJoinMode() const { return Pressable(M().Button_JoinSplitGroup); }
    bool CanActionPanelButton() const { return M().ActionsPanel->IsActiveInHierarchy(); }
    bool CanSplitJoinMember() const { return SplitJoinShown() && AnyShownChild(*M().SplitJoinListOfCharactersSelected, *M().SplitJoinListOfCharactersDestiny); }
    bool CanSplitJoinItem() const { return SplitJoinShown() && AnyShownChild(*M().SplitJoinItemsInCharacterSelected, *M().SplitJoinItemsInCharacterDestiny); }
    bool CanSplitJoinButton() const { return M().SplitJoinGroupPanel->IsActiveInHierarchy(); }
    bool CanInventorySlot() const { return M().GroupInventoryPanel->IsActiveInHierarchy() && ShownChildren(*M().InventoryContent) > 0; }
    bool CanInventoryButton() const { return M().GroupInventoryPanel->IsActiveInHierarchy(); }
    // The member cards on screen (as the group display's state counts them).
    int ShownCards() const
    {
        int shown = 0;
        for (const UiNode* card : M().characterGroupListingList) shown += card && card->IsActiveInHierarchy();
        return shown;
    }
    bool CanPickCard() const { return HasPlayerGroup() && ShownCards() > 0; }
    // The intro fader takes the first press for itself: no turn ends under it.
    bool CanEndTurn() const { return M().ButtonNextTurn.shown && !M().BlackFader.shown && !M().IsGameOver(); }
    bool CanClickHorde() const { return MapClickPasses() && HordeInReach() != nullptr; }
    bool CanThrowMode() const { return Pressable(M().Button_Throw); }
    bool CanPlaceMode() const { return Pressable(M().Button_Place); }
    bool CanCarButton() const { return AnyPressable(CarButtons()); }
    bool CanCampButton() const { return AnyPressable({M().Button_Build, M().Button_ManageCamp}); }
    bool CanStoryButton() const { return AnyPressable(StoryButtons()); }
    bool CanBuildPanelButton() const { return AnyPressable(BuildPanelButtons()); }
    bool CanOpenCampManager() const { return Pressable(M().Button_ManageCamp); }
    bool CanCampTab() const { return AnyPressable(CampTabs()); }
    bool CanCampBuildingRow() const { return AnyPressable(CampBuildingRows()); }
    bool CanCampBuildOrRepair() const { return AnyPressable({M().campWidgets.buildButton, M().campWidgets.repairButton}); }
    bool CanWorkshopTab() const { return AnyPressable(WorkshopTabs()); }
    bool CanCraftButton() const { return AnyPressable(CraftButtons()); }
    bool CanStorageSlot() const { return !ShownSlots(StorageSlotLists()).empty(); }
    bool CanStorageButton() const { return AnyPressable(StorageButtons()); }

    // --- Acts ---
    void Walk();
    void ClickOtherGroup() { Click(OtherPlayerGroup()->myPoint); }
    void ClickMarkedHex() { Click(Pick(G().possiblePointsToUse)); }
    void OpenActionPanel();
    void Explore() { Press(M().Button_Explore); }
    void Chop() { Press(M().Button_CollectWood); }
    void SplitJoinMode() { Press(M().Button_JoinSplitGroup); }
    void ActionPanelButton() { PressAnyShownChild(*M().ActionsPanel, {"close", "splitJoin", "join", "store"}); }
    void SplitJoinMember();
    void SplitJoinItem();
    void SplitJoinButton();
    void InventorySlot();
    void InventoryButton();
    void PickCard() { M().OnPressCharacter(player.Range(0, ShownCards())); }
    void KeyNextGroup() { Key(Key::x); }
    void KeyInventory() { Key(Key::tab); }
    void KeyNextSurvivor() { Key(player.Range(0, 2) ? Key::c : Key::v); }
    void KeyEscape() { Key(Key::escape); }
    void EndTurn();
    void ClickHorde() { Click(HordeInReach()->myPoint); }
    void ThrowMode() { Press(M().Button_Throw); }
    void PlaceMode() { Press(M().Button_Place); }
    void CarButton() { PressOneOf(CarButtons()); }
    void CampButton() { PressOneOf({M().Button_Build, M().Button_ManageCamp}); }
    void StoryButton() { PressOneOf(StoryButtons()); }
    void BuildPanelButton() { PressOneOf(BuildPanelButtons()); }
    void OpenCampManager() { Press(M().Button_ManageCamp); }
    void CampTab() { PressOneOf(CampTabs()); }
    void CampBuildingRow() { PressOneOf(CampBuildingRows()); }
    void CampBuildOrRepair() { PressOneOf({M().campWidgets.buildButton, M().campWidgets.repairButton}); }
    void WorkshopTab() { PressOneOf(WorkshopTabs()); }
    void CraftButton() { PressOneOf(CraftButtons()); }
    void StorageSlot();
    void StorageButton() { PressOneOf(StorageButtons()); }

private:
    std::vector<UiNode*> CarButtons() const { return {M().Button_PushCar, M().Button_EnterCar, M().Button_ExitCar, M().Button_ShootDriveBy}; }
    std::vector<UiNode*> StoryButtons() const
    {
        const GameManager& m = M();
        return {m.Button_SearchComputerStabilizer, m.Button_SearchPropellant, m.Button_SearchIgnitionCodes,
                m.Button_SearchRocketGuidanceBoard, m.Button_SearchRocketLifeSupport, m.Button_LaunchRocket};
    }
    // The encampment manager's tabs and close button, its building rows; the workshop's
    // and lab's tabs and row buttons; the storage tab's slots, hand-over and scrap buttons.
    std::vector<UiNode*> BuildPanelButtons() const
    {
        UiNode* panel = M().campWidgets.buildPanel;
        if (!panel) return {};
        // A camp is the usual choice, and a chosen option is usually built.
        UiNode* accept = panel->FindChild("accept");
        return {panel->FindChild("BuildBaseCamp"), panel->FindChild("BuildBaseCamp"), panel->FindChild("BuildFarm"),
                panel->FindChild("BuildWatchTower"), panel->FindChild("BuildSoundTrap"), accept, accept, accept,
                panel->FindChild("close")};
    }
    std::vector<UiNode*> CampTabs() const
    {
        UiNode* window = M().campWidgets.window;
        if (!window) return {};
        return {window->FindChild("EncampmentManagerButtonBuildingsManage"),
                window->FindChild("EncampmentManagerButtonStorageManage"), window->FindChild("close")};
    }
    std::vector<UiNode*> CampBuildingRows() const
    {
        std::vector<UiNode*> rows;
        for (const CampRowWidgets& row : M().campWidgets.rows) rows.push_back(row.row);
        return rows;
    }
    std::vector<UiNode*> WorkshopTabs() const
    {
        const auto& tabs = M().craftingWidgets.tabButtons;
        return {tabs.begin(), tabs.end()};
    }
    std::vector<UiNode*> CraftButtons() const
    {
        std::vector<UiNode*> buttons;
        const CraftingWidgets& w = M().craftingWidgets;
        for (const CraftingListWidgets* list : {&w.workshopList, &w.labList})
            for (UiNode* row : list->rows)
                if (row) buttons.push_back(row->FindChild("button"));
        return buttons;
    }
    std::vector<UiNode*> StorageSlotLists() const { return {M().craftingWidgets.groupSlots, M().craftingWidgets.storageSlots}; }
    std::vector<UiNode*> StorageButtons() const
    {
        const CraftingWidgets& w = M().craftingWidgets;
        std::vector<UiNode*> buttons(w.sendButtons.begin(), w.sendButtons.end());
        if (w.storage) buttons.push_back(w.storage->FindChild("scrapMode"));
        if (w.question) {
            buttons.push_back(w.question->FindChild("yes"));
            buttons.push_back(w.question->FindChild("no"));
        }
        return buttons;
    }
    // The shown item slots of the lists (each list's shown parent, children with a script).
    static std::vector<UiNode*> ShownSlots(const std::vector<UiNode*>& lists);

    static bool AnyPressable(const std::vector<UiNode*>& nodes) { return std::any_of(nodes.begin(), nodes.end(), Pressable); }
    void PressOneOf(const std::vector<UiNode*>& nodes);
    // A mutant group the selected group sees and reaches: at its side, or within its
    // firearms' range.
    const CharacterObject* HordeInReach() const;
    GameplayScene& Scene() const { return *static_cast<GameplayScene*>(scenes.ActiveScene()); }
    MapGenerator& G() const { return Scene().Generator(); }
    GameManager& M() const { return Scene().Manager(); }

    void Frame();
    void Frames(int n) { for (int i = 0; i < n && !Stopped(); ++i) Frame(); }
    // A pause of n sixtieths of a second is a time, whatever the clock's step.
    int PauseFrames(int sixtieths) const
    {
        const std::int64_t micros = sixtieths * (kMicrosPerSecond / 60);
        return static_cast<int>(std::max<std::int64_t>(1, (micros + options.frameMicros / 2) / std::max<std::int64_t>(options.frameMicros, 1)));
    }
    bool Stopped() const { return !result.fault.empty(); }
    void Key(::Key key);
    void Click(HexPoint point);
    static bool Pressable(const UiNode* node);
    void Press(UiNode* node);
    void PressAnyShownChild(UiNode& parent, std::initializer_list<const char*> names);
    static int ShownChildren(const UiNode& list);
    static bool AnyShownChild(const UiNode& a, const UiNode& b) { return ShownChildren(a) + ShownChildren(b) > 0; }
    bool SplitJoinShown() const { return M().SplitJoinGroupPanel->IsActiveInHierarchy() && !M().SplitJoinQuestionConfirmation->IsActiveInHierarchy(); }
    // A shown child of one of the lists, or null.
    UiNode* PickShownChild(std::initializer_list<UiNode*> lists);
    CharacterObject* OtherPlayerGroup() const;
    template <typename T> const T& Pick(const std::vector<T>& list) { return list[static_cast<std::size_t>(player.Range(0, static_cast<int>(list.size())))]; }

    void Note(std::string line);
    // The cell flags take a walk over the whole map: they are checked once the action's
    // frames have run (and at every other check), not in between.
    enum class Cells { check, skip };
    void Check(const char* when, Cells cells = Cells::check);
    void SaveRoundTrip();
    std::string CheckWorld(Cells cells) const;

    WholeGameOptions options;
    SceneManager scenes;
    SpriteAtlas atlas;
    HeadlessDisplay display;
    FrameLoop loop;
    InputState input;
    RecordingRenderer renderer;
    SeededRandom player;   // the player's choices; the game rolls on the scene's own source
    WholeGameResult result;
    SaveFileStore store;     // the run's own data folder: settings and its slot
    std::string slotFile;    // the slot the run plays in
    std::multiset<int> roundTripTurns;   // the turn ends that save, load and save again
    // What the checker remembers between two checks.
    mutable int lastTurn = 0;
    mutable const CharacterObject* splitJoinOpenedFor = nullptr;
};

// One line a row.
constexpr ActionRow kActions[] = {
//    name               weight  legal                              act
    { "walk",                12, &WholeGame::CanWalk,               &WholeGame::Walk },
    { "select group",         2, &WholeGame::CanClickOtherGroup,    &WholeGame::ClickOtherGroup },
    { "next group key",       1, &WholeGame::Always,                &WholeGame::KeyNextGroup },
    { "explore",              6, &WholeGame::CanExplore,            &WholeGame::Explore },
    { "chop wood",            3, &WholeGame::CanChop,               &WholeGame::Chop },
    { "split/join mode",      1, &WholeGame::CanSplitJoinMode,      &WholeGame::SplitJoinMode },
    { "marked hex",           4, &WholeGame::CanClickMarkedHex,     &WholeGame::ClickMarkedHex },
    { "action panel",         1, &WholeGame::CanOpenActionPanel,    &WholeGame::OpenActionPanel },
    { "action panel button",  3, &WholeGame::CanActionPanelButton,  &WholeGame::ActionPanelButton },
    { "split/join member",    4, &WholeGame::CanSplitJoinMember,    &WholeGame::SplitJoinMember },
    { "split/join item",      3, &WholeGame::CanSplitJoinItem,      &WholeGame::SplitJoinItem },
    { "split/join button",    5, &WholeGame::CanSplitJoinButton,    &WholeGame::SplitJoinButton },
    { "inventory key",        1, &WholeGame::HasPlayerGroup,        &WholeGame::KeyInventory },
    { "inventory slot",       5, &WholeGame::CanInventorySlot,      &WholeGame::InventorySlot },
    { "inventory button",     2, &WholeGame::CanInventoryButton,    &WholeGame::InventoryButton },
    { "member card",          1, &WholeGame::CanPickCard,           &WholeGame::PickCard },
    { "next survivor key",    1, &WholeGame::HasPlayerGroup,        &WholeGame::KeyNextSurvivor },
    { "escape key",           1, &WholeGame::Always,                &WholeGame::KeyEscape },
    { "attack horde",         3, &WholeGame::CanClickHorde,         &WholeGame::ClickHorde },
    { "throw mode",           1, &WholeGame::CanThrowMode,          &WholeGame::ThrowMode },
    { "place mode",           1, &WholeGame::CanPlaceMode,          &WholeGame::PlaceMode },
    { "car button",           2, &WholeGame::CanCarButton,          &WholeGame::CarButton },
    { "camp button",          1, &WholeGame::CanCampButton,         &WholeGame::CampButton },
    { "story button",         3, &WholeGame::CanStoryButton,        &WholeGame::StoryButton },
    { "build panel button",   8, &WholeGame::CanBuildPanelButton,   &WholeGame::BuildPanelButton },
    { "open camp manager",    6, &WholeGame::CanOpenCampManager,    &WholeGame::OpenCampManager },
    { "camp manager tab",     2, &WholeGame::CanCampTab,            &WholeGame::CampTab },
    { "camp building row",    3, &WholeGame::CanCampBuildingRow,    &WholeGame::CampBuildingRow },
    { "camp build/repair",    4, &WholeGame::CanCampBuildOrRepair,  &WholeGame::CampBuildOrRepair },
    { "workshop tab",         1, &WholeGame::CanWorkshopTab,        &WholeGame::WorkshopTab },
    { "craft button",         3, &WholeGame::CanCraftButton,        &WholeGame::CraftButton },
    { "storage slot",         3, &WholeGame::CanStorageSlot,        &WholeGame::StorageSlot },
    { "storage button",       2, &WholeGame::CanStorageButton,      &WholeGame::StorageButton },
    { "end turn",             2, &WholeGame::CanEndTurn,            &WholeGame::EndTurn },
};

// --- Legality ---

bool WholeGame::MapClickPasses() const
{
    CellPointerFrame frame;
    frame.leftReleased = M().mouseMainActions;
    frame.rightReleased = !M().mouseMainActions;
    const CellClickContext context{M().mouseMainActions, M().ButtonNextTurn.shown, M().IsAnyImportantPanelOpen()};
    return GateCellPointer(frame, context).dispatchClick;
}

bool WholeGame::CanWalk() const
{
    // The dispatcher's move step: a controllable group, free to act, no mode on.
    const CharacterObject* group = G().selectedCharacterGroup;
    return MapClickPasses() && G().HasSelectedPlayerCharacterGroup() && group->canAction && !M().IsNotSetToExtraAction();
}

bool WholeGame::CanOpenActionPanel() const
{
    // The panel button over a neighbour's player group.
    CellPointerFrame frame;
    frame.rightPressed = M().mouseMainActions;
    frame.leftPressed = !M().mouseMainActions;
    const CellClickContext context{M().mouseMainActions, M().ButtonNextTurn.shown, M().IsAnyImportantPanelOpen()};
    const CharacterObject* other = OtherPlayerGroup();
    return GateCellPointer(frame, context).openActionPanel && other &&
           G().PointIsNeighbour(*G().selectedCharacterGroup, other->myPoint);
}

CharacterObject* WholeGame::OtherPlayerGroup() const
{
    if (!G().HasSelectedPlayerCharacterGroup()) return nullptr;
    for (const auto& group : G().listOfCharacterGroups)
        if (group->isCharacterGroupActive && group->IsPlayerGroup() && group.get() != G().selectedCharacterGroup)
            return group.get();
    return nullptr;
}

const CharacterObject* WholeGame::HordeInReach() const
{
    if (!G().HasSelectedPlayerCharacterGroup()) return nullptr;
    const CharacterObject& group = *G().selectedCharacterGroup;
    const int reach = std::max(1, group.GetMaxWeaponRangeInTheGroup());
    for (const auto& other : G().listOfCharacterGroups) {
        if (!other->isCharacterGroupActive || !other->IsMutantGroup()) continue;
        const WalkableCell* cell = G().CellAt(other->myPoint);
        if (cell && cell->IsInSight() && G().RealDistanceFromPoints(group.myPoint, other->myPoint) <= reach) return other.get();
    }
    return nullptr;
}

void WholeGame::PressOneOf(const std::vector<UiNode*>& nodes)
{
    std::vector<UiNode*> shown;
    for (UiNode* node : nodes)
        if (Pressable(node)) shown.push_back(node);
    if (shown.empty()) return;
    UiNode* chosen = Pick(shown);
    Note(std::string("  button ") + chosen->name);
    Press(chosen);
}

bool WholeGame::Pressable(const UiNode* node)
{
    if (!node || !node->IsActiveInHierarchy()) return false;
    const UiButton* button = node->Get<UiButton>();
    return button && button->interactable;
}

int WholeGame::ShownChildren(const UiNode& list)
{
    int shown = 0;
    for (int i = 0; i < list.ChildCount(); ++i) shown += list.Child(i)->IsActiveSelf();
    return shown;
}

// --- Acts ---

void WholeGame::Walk()
{
    const CharacterObject& group = *G().selectedCharacterGroup;
    std::vector<HexPoint> free;
    for (HexPoint p : G().PointsWithinRange(group.myPoint, kWalkRange))
        if (p != group.myPoint && (G().IsCellAccessible(p) || (group.isInsideCar && G().IsPointAccessibleForCar(p))))
            free.push_back(p);
    if (free.empty()) return;
    Click(Pick(free));
}

void WholeGame::Click(HexPoint point)
{
    Note("  at " + std::to_string(point.X) + "," + std::to_string(point.Y));
    G().DoPlayerActions(point);
}

void WholeGame::OpenActionPanel()
{
    if (WalkableCell* cell = G().CellAt(OtherPlayerGroup()->myPoint)) cell->CheckForActionPanelActions();
}

void WholeGame::Press(UiNode* node)
{
    if (Pressable(node)) node->Get<UiButton>()->Press(player.Range(0, 4) ? PointerButton::left : PointerButton::right);
}

void WholeGame::PressAnyShownChild(UiNode& parent, std::initializer_list<const char*> names)
{
    std::vector<UiNode*> shown;
    for (const char* name : names)
        if (UiNode* child = parent.FindChild(name); Pressable(child)) shown.push_back(child);
    if (shown.empty()) return;
    UiNode* chosen = Pick(shown);
    Note(std::string("  button ") + chosen->name);
    chosen->Get<UiButton>()->Press(PointerButton::left);
}

UiNode* WholeGame::PickShownChild(std::initializer_list<UiNode*> lists)
{
    std::vector<UiNode*> shown;
    for (UiNode* list : lists)
        for (int i = 0; i < list->ChildCount(); ++i)
            if (list->Child(i)->IsActiveSelf()) shown.push_back(list->Child(i));
    return shown.empty() ? nullptr : Pick(shown);
}

void WholeGame::SplitJoinMember()
{
    GameManager& m = M();
    if (UiNode* portrait = PickShownChild({m.SplitJoinListOfCharactersSelected, m.SplitJoinListOfCharactersDestiny}))
        Press(portrait);
}

void WholeGame::SplitJoinItem()
{
    GameManager& m = M();
    UiNode* slot = PickShownChild({m.SplitJoinItemsInCharacterSelected, m.SplitJoinItemsInCharacterDestiny});
    if (!slot) return;
    ItemSlotScript* script = slot->Get<ItemSlotScript>();
    script->OnButtonDown(PointerButton::left, false, false);
    script->OnClickRules();
}

void WholeGame::SplitJoinButton()
{
    GameManager& m = M();
    if (m.SplitJoinQuestionConfirmation->IsActiveInHierarchy())
        PressAnyShownChild(*m.SplitJoinQuestionConfirmation, {"yes", "no"});
    else
        PressAnyShownChild(*m.SplitJoinGroupPanel, {"accept", "accept", "close"});
}

void WholeGame::InventorySlot()
{
    UiNode* slot = PickShownChild({M().InventoryContent});
    if (!slot) return;
    // Left equips or eats (with the sheet open), shift-left splits a stack, control-left
    // marks, middle takes the second weapon slot, right asks to throw away.
    struct Press { PointerButton button; bool control, shift; };
    constexpr Press kPresses[] = {{PointerButton::left, false, false}, {PointerButton::left, false, false},
                                  {PointerButton::left, false, true},  {PointerButton::left, true, false},
                                  {PointerButton::middle, false, false}, {PointerButton::right, false, false}};
    const Press press = kPresses[player.Range(0, static_cast<int>(std::size(kPresses)))];
    ItemSlotScript* script = slot->Get<ItemSlotScript>();
    Note("  slot " + std::to_string(script->indexInTheInventory) + " button " + std::to_string(int(press.button)) +
         (press.control ? " ctrl" : "") + (press.shift ? " shift" : ""));
    script->OnButtonDown(press.button, press.control, press.shift);
    script->OnClickRules();
}

std::vector<UiNode*> WholeGame::ShownSlots(const std::vector<UiNode*>& lists)
{
    std::vector<UiNode*> slots;
    for (UiNode* list : lists)
        if (list && list->IsActiveInHierarchy())
            for (int i = 0; i < list->ChildCount(); ++i)
                if (UiNode* slot = list->Child(i); slot->IsActiveSelf() && slot->Get<ItemSlotScript>()) slots.push_back(slot);
    return slots;
}

void WholeGame::StorageSlot()
{
    // A left click moves a stack between the group and the storage (or scraps it in scrap
    // mode); shift-left moves one.
    const std::vector<UiNode*> slots = ShownSlots(StorageSlotLists());
    if (slots.empty()) return;
    ItemSlotScript* script = Pick(slots)->Get<ItemSlotScript>();
    const bool shift = player.Range(0, 3) == 0;
    Note("  storage slot " + std::to_string(script->indexInTheInventory) + (shift ? " shift" : ""));
    script->OnButtonDown(PointerButton::left, false, shift);
    script->OnClickRules();
}

void WholeGame::InventoryButton()
{
    GameManager& m = M();
    if (m.InventoryThrowAwayConfirmation->IsActiveInHierarchy())
        PressAnyShownChild(*m.InventoryThrowAwayConfirmation, {"yes", "no"});
    else
        PressAnyShownChild(*m.GroupInventoryPanel, {"close", "removeMode", "removeMarked", "removeMarked"});
}

void WholeGame::Key(::Key key)
{
    input.OnKeyDown(key);
    Frame();
    input.OnKeyUp(key);
}

void WholeGame::EndTurn()
{
    const int before = G().turnCounter;
    Key(Key::space);
    for (int i = 0; i < kMaxFramesPerTurn && !Stopped(); ++i) {
        if (M().IsGameOver()) return;
        if (M().ButtonNextTurn.shown && !G().IsTurnRunning()) {
            if (G().turnCounter != before + 1) result.fault = "a turn took the counter from " + std::to_string(before) + " to " + std::to_string(G().turnCounter);
            for (auto at = roundTripTurns.find(G().turnCounter); at != roundTripTurns.end() && *at == G().turnCounter && !Stopped();
                 at = roundTripTurns.erase(at))
                SaveRoundTrip();
            return;
        }
        Frame();
    }
    if (!Stopped()) result.fault = "the turn never ended";
}

// --- Save round trips ---

void WholeGame::SaveRoundTrip()
{
    const int turn = G().turnCounter;
    const std::string when = "the save round trip at turn " + std::to_string(turn);
    Note("turn " + std::to_string(turn) + ": save, load, save");
    M().SaveGame();
    SaveFileData first;
    if (store.Read(slotFile, first) != SaveFileStatus::ok) {
        result.fault = when + ": the save left no readable " + slotFile;
        return;
    }
    // A fresh scene loads the slot as the load panel starts one, then saves at once.
    store.Save("isLoadGame", true, kSettingsFile);
    SaveFileData second;
    {
        const std::clock_t loadStart = std::clock();
        SceneManager loadScenes;
        SpriteAtlas loadAtlas;
        HeadlessDisplay loadDisplay;
        FrameLoop loadLoop(loadScenes, loadAtlas, loadDisplay, &RunSound());
        InputState loadInput;
        const std::uint64_t seed = options.seed ^ static_cast<std::uint64_t>(turn);
        loadScenes.Register(kSceneName, [seed] { return std::make_unique<GameplayScene>(SeededRandom(seed)); });
        const bool started = loadLoop.StartWith(kSceneName, loadInput);
        result.loadCpuSeconds += double(std::clock() - loadStart) / CLOCKS_PER_SEC;
        if (!started) {
            result.fault = when + ": the saved slot did not load";
            store.Save("isLoadGame", false, kSettingsFile);
            return;
        }
        static_cast<GameplayScene*>(loadScenes.ActiveScene())->Manager().SaveGame();
        if (store.Read(slotFile, second) != SaveFileStatus::ok) result.fault = when + ": the loaded game saved no readable slot";
    }
    store.Save("isLoadGame", false, kSettingsFile);
    if (Stopped()) return;
    ++result.roundTrips;

    // Everything comes back but a car's move points left (a car's record, field 2): a
    // loaded car starts its turn afresh.
    auto kept = [](const std::string& key, const SaveValue& value) {
        if (key.rfind("carPlace", 0) != 0 || !std::holds_alternative<std::string>(value)) return value;
        std::vector<std::string_view> fields = SplitRecord(std::get<std::string>(value), ';');
        if (fields.size() > 2) fields[2] = "";
        std::string joined;
        for (std::size_t i = 0; i < fields.size(); ++i) (joined += i ? ";" : "") += fields[i];
        return SaveValue{joined};
    };
    auto shown = [](const SaveValue* value) {
        if (!value) return std::string("missing");
        std::ostringstream out;
        std::visit([&out](const auto& v) {
            if constexpr (requires { v.begin(); } && !std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                for (const auto& element : v) out << element << ' ';
            else
                out << v;
        }, *value);
        std::string text = out.str();
        return text.size() > 60 ? text.substr(0, 60) + "..." : text;
    };
    std::set<std::string> keys;
    for (const auto& entry : first.Values()) keys.insert(entry.first);
    for (const auto& entry : second.Values()) keys.insert(entry.first);
    std::vector<std::string> differences;
    for (const std::string& key : keys) {
        const SaveValue* was = first.Find(key);
        const SaveValue* now = second.Find(key);
        if (was && now && kept(key, *was) == kept(key, *now)) continue;
        differences.push_back(key + " (saved " + shown(was) + ", after loading " + shown(now) + ")");
    }
    if (differences.empty()) return;
    std::string fault = "seed " + std::to_string(options.seed) + ": " + when + " changed " +
                        std::to_string(differences.size()) + " keys of " + slotFile + ":";
    for (std::size_t i = 0; i < differences.size() && i < kShownDifferences; ++i) fault += "\n    " + differences[i];
    result.fault = fault;
}

// --- The run ---

void WholeGame::Frame()
{
    FrameClock& clock = loop.Clock();
    clock.Advance(options.frameMicros);
    const FrameServices services{clock, input, atlas, display, &RunSound()};
    scenes.Update(services);
    if (options.drawEveryFrames > 0 && result.frames % options.drawEveryFrames == 0) {
        renderer.rects.clear();
        renderer.texts.clear();
        DrawContext draw{renderer, atlas};
        scenes.Draw(draw);
    }
    scenes.EndFrame(services);
    input.BeginFrame();
    ++result.frames;
    if (options.checkEveryFrame) Check("a frame");
}

void WholeGame::Note(std::string line)
{
    result.lastActions.push_back(std::move(line));
    while (static_cast<int>(result.lastActions.size()) > options.keptActions) result.lastActions.pop_front();
}

void WholeGame::Check(const char* when, Cells cells)
{
    if (Stopped()) return;
    std::string fault = CheckWorld(cells);
    if (!fault.empty()) result.fault = fault + " (" + when + ")";
}

WholeGameResult WholeGame::Play()
{
    RunSound().StopAll();
    RunSound().ClearRequests();
    const std::clock_t loadStart = std::clock();
    const bool started = loop.StartWith(kSceneName, input);
    if (!started) {
        result.fault = "the scene did not start";
        return result;
    }
    // The turn reports its steps: a save after the loss (which deleted the slot) is a fault.
    G().onTurnStep = [this](MapGenerator::TurnStep step) {
        if (step == MapGenerator::TurnStep::autoSaved && M().isLose && result.fault.empty())
            result.fault = "the game saved after it was lost";
    };
    // The first frame starts the scene (the map is built, the sounds are made): building,
    // not play.
    Frames(2);
    result.loadCpuSeconds = double(std::clock() - loadStart) / CLOCKS_PER_SEC;
    const int firstTurn = G().turnCounter;
    lastTurn = firstTurn;
    for (int i = 0; i < options.saveRoundTrips; ++i)
        roundTripTurns.insert(firstTurn + player.Range(1, std::max(1, options.turnLimit) + 1));
    Check("start");
    while (!Stopped() && !M().IsGameOver() && G().turnCounter - firstTurn < options.turnLimit) {
        std::vector<const ActionRow*> legal;
        int total = 0;
        // The pause screen lies over the map and the interface: only Escape reaches past it,
        // and while it shrinks away a person waits for it to go.
        const bool paused = M().PauseAndSettingsPanel.shown;
        const bool pauseClosing = paused && !M().IsPanelOpen(M().PauseAndSettingsPanel);
        for (const ActionRow& row : kActions)
            if ((!paused || (row.act == &WholeGame::KeyEscape && !pauseClosing)) && (this->*row.legal)()) {
                legal.push_back(&row);
                total += row.weight;
            }
        if (legal.empty()) {
            Frame();
            Check("waiting");
            continue;
        }
        int roll = player.Range(0, total);
        const ActionRow* chosen = legal.front();
        for (const ActionRow* row : legal) {
            if (roll < row->weight) {
                chosen = row;
                break;
            }
            roll -= row->weight;
        }
        Note("turn " + std::to_string(G().turnCounter) + ": " + chosen->name);
        ++result.actions;
        ++result.timesChosen[chosen->name];
        (this->*chosen->act)();
        Check(chosen->name, Cells::skip);
        Frames(PauseFrames(player.Range(1, std::max(1, options.maxPauseFrames) + 1)));
        Check("frames after the action");
    }
    result.turns = G().turnCounter - firstTurn;
    if (!Stopped() && M().IsGameOver()) {
        // The end screen runs; the turn can no longer be ended.
        const int turn = G().turnCounter;
        Frames(kFramesAfterTheEnd);
        Key(Key::space);
        Frames(kFramesAfterTheEnd);
        Check("after the end");
        if (!Stopped() && G().turnCounter != turn) result.fault = "a turn ran after the game ended";
    }
    if (Stopped())
        result.ending = WholeGameEnding::fault;
    else if (M().rocketLaunched)
        result.ending = WholeGameEnding::won;
    else if (M().isLose)
        result.ending = WholeGameEnding::lost;
    else
        result.ending = WholeGameEnding::turnLimit;

    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::int64_t v) { h = (h ^ static_cast<std::uint64_t>(v)) * 1099511628211ull; };
    mix(G().turnCounter);
    for (const auto& group : G().listOfCharacterGroups) {
        mix(group->isCharacterGroupActive);
        mix(group->myPoint.X);
        mix(group->myPoint.Y);
        mix(group->actionPoints);
        mix(static_cast<std::int64_t>(group->inventory.size()));
        for (const CharacterStats& member : group->listOfCharacters) mix(member.currentHealth);
    }
    for (char c : M().ConsoleText()) mix(c);
    result.fingerprint = h;
    return result;
}

// --- The checker ---

std::string WholeGame::CheckWorld(Cells cellCheck) const
{
    const MapGenerator& g = G();
    const GameManager& m = M();
    auto at = [](HexPoint p) { return "(" + std::to_string(p.X) + "," + std::to_string(p.Y) + ")"; };

    // Routines end: a game that piles them up (a wait that never comes true) slows down
    // frame after frame until it stalls.
    if (const int routines = g.routines.RunningCount(); routines > kMostRoutines)
        return std::to_string(routines) + " routines running at once";

    for (const auto& groupPtr : g.listOfCharacterGroups) {
        const CharacterObject& group = *groupPtr;
        if (!group.isCharacterGroupActive) continue;
        const WalkableCell* cell = g.CellAt(group.myPoint);
        if (!cell) return "an active group stands off the grid at " + at(group.myPoint);
        if (!cell->IsOcupied) {
            int sharing = 0;
            for (const auto& other : g.listOfCharacterGroups) sharing += other->isCharacterGroupActive && other->myPoint == group.myPoint;
            return "the cell " + at(group.myPoint) + " of an active group is not marked occupied (side " +
                   std::to_string(int(group.typeOfCharacterControl)) + ", " + std::to_string(sharing) + " groups there)";
        }
        if (group.IsPlayerGroup()) {
            if (group.canAction)
                for (const CharacterStats& member : group.listOfCharacters)
                    if (member.currentHealth <= 0) return "a dead member stays in the group at " + at(group.myPoint);
            if (group.actionPoints < 0) return "negative action points at " + at(group.myPoint);
        }
        const int cars = static_cast<int>(g.listOfUsableCars.size());
        if (group.isInsideCar && (group.currentIndexOfCarDriving < 0 || group.currentIndexOfCarDriving >= cars))
            return "a group in a car names car " + std::to_string(group.currentIndexOfCarDriving) + " of " + std::to_string(cars);
        for (const Item& item : group.inventory)
            if (item.quantity < 0) return "an item of the group at " + at(group.myPoint) + " has quantity " + std::to_string(item.quantity);
    }
    if (cellCheck == Cells::check)
        for (const auto& cell : g.cells)
            if (cell->IsOcupied && !g.HasAnyCharacterGroup(cell->myPoint))
                return "the cell " + at(cell->myPoint) + " is marked occupied with no group on it";
    for (const auto& location : g.listOfLocations) {
        if (location->GetCurrentWood() < 0 || location->GetCurrentMaterials() < 0 || location->GetCurrentTools() < 0 ||
            location->GetCurrentSpecialMaterials() < 0)
            return "a negative store at a site";
        for (const Item& item : location->inventory)
            if (item.quantity < 0) return "an item in a site's storage has a negative quantity";
    }

    // The indices the interface acts on, while their panel is up (a closed panel's index
    // may go stale: the panel reads it again when it opens).
    if (const CharacterObject* selected = m.SelectedPlayerGroup()) {
        const int members = static_cast<int>(selected->listOfCharacters.size());
        if (m.CharacterStatsPanel.shown && m.currentSelectedCharacterIndex >= members)
            return "the sheet shows member " + std::to_string(m.currentSelectedCharacterIndex) + " of a group of " + std::to_string(members);
        const int items = static_cast<int>(selected->inventory.size());
        if (m.GroupInventoryPanel->IsActiveInHierarchy())
            for (int index : m.indexOfItemsSelectedToThrowAway)
                if (index < 0 || index >= items) return "a throw-away mark on item " + std::to_string(index) + " of " + std::to_string(items);
    }
    // The split/join sides name records of the groups the panel opened on; with another
    // group selected since, the panel's guard makes them do nothing.
    if (!m.SplitJoinGroupPanel->IsActiveInHierarchy())
        splitJoinOpenedFor = nullptr;
    else if (!splitJoinOpenedFor)
        splitJoinOpenedFor = g.selectedCharacterGroup;
    // Once either group changed (a member, an item, a move), the panel's own guard makes the
    // sides do nothing; while both are as they were, every entry must resolve.
    if (m.SplitJoinGroupPanel->IsActiveInHierarchy() && splitJoinOpenedFor == g.selectedCharacterGroup &&
        m.IsSplitJoinSourceCurrent()) {
        for (const auto* side : {&m.aux_currentListOfSelectedChars, &m.aux_destinyListOfChars})
            for (const SplitJoinEntry& entry : *side)
                if (!m.SplitJoinMember(entry)) return "a split/join portrait names no member";
        for (const auto* side : {&m.aux_itemOnListOfSelectedChars, &m.aux_itemsOnDestinyListOfChars})
            for (const SplitJoinEntry& entry : *side)
                if (!m.SplitJoinItem(entry)) return "a split/join item slot names no item";
    }

    if (g.turnCounter < lastTurn) return "the turn counter went back";
    lastTurn = g.turnCounter;
    if (m.ConsoleText().find(kMissingText) != std::string::npos) return "the console shows a missing text";
    return {};
}

}  // namespace

const char* EndingName(WholeGameEnding ending)
{
    switch (ending) {
    case WholeGameEnding::won: return "won";
    case WholeGameEnding::lost: return "lost";
    case WholeGameEnding::turnLimit: return "turn limit";
    case WholeGameEnding::fault: return "fault";
    }
    return "?";
}

std::string WholeGameResult::Report() const
{
    static constexpr const char* kMaps[] = {"small", "standard", "large"};
    static constexpr const char* kLevels[] = {"easy", "normal", "hard"};
    std::ostringstream out;
    out << "seed " << seed << ", " << kMaps[std::clamp(mapSize, 0, 2)] << " map, " << kLevels[std::clamp(difficulty, 0, 2)]
        << ": " << EndingName(ending) << " after " << turns << " turns, " << actions << " actions, " << frames << " frames, " << roundTrips << " save round trips";
    if (ending == WholeGameEnding::fault) {
        out << "\n  fault: " << fault << "\n  last actions:";
        for (const std::string& line : lastActions) out << "\n    " << line;
    }
    return out.str();
}

WholeGameResult PlayWholeGame(const WholeGameOptions& options)
{
    WholeGame game(options);
    return game.Play();
}
