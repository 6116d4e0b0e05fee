// GameManager: interface set-up and the message console.
//   BuildInterface                  console panel, notification row, panel animator
//   EnsureInterface                 the same off screen, for rules run without a scene
//   SetUITextConsoleScrollCorrect   ConsoleLineRoutine on the runner (appends at once)
//   ToogleConsole                   click sound, panel shown or hidden
//   ConsoleText, ActiveNotifications   plain-data views
//   SetMessage...                   ComposeConsoleMessage and friends -> PostConsoleLine
#include "startup/GameManager.h"

#include "platform/UiNode.h"

#include "camp/BuildingKind.h"
#include "interface/ConsoleMessages.h"
#include "platform/RoutineRunner.h"
#include "platform/Transform.h"
#include "records/CharacterStats.h"


// May be called again for a new canvas: the console, the notification row and the animator are
// then replaced, while the log text carries over. The order of the steps matters, as noted at each
// of them.
void GameManager::BuildInterface(UiNode& canvasRoot, RoutineRunner& runner, NotificationSprites sprites)
{
    // Running console routines hold a plain pointer to the old panel's console. They have to stop
    // before that panel is replaced below, or they would go on writing to a destroyed object.
    if (routineRunner) routineRunner->StopAllOf(this);
    routineRunner = &runner;
    // Taken as a copy while the old panel still exists. Lines posted earlier through
    // EnsureInterface's off-screen console are kept in this way too.
    std::string logSoFar = consolePanel ? consolePanel->Console().Text() : std::string();
    consolePanel = std::make_unique<ConsolePanel>(canvasRoot, 12.0f, std::move(logSoFar));
    // This and the hooks below capture `this`, so the GameManager must stay at the same address
    // for as long as the panel and the pool can call them.
    consolePanel->onTogglePressed = [this] { ToogleConsole(); };
    NotificationPool::Hooks hooks;
    hooks.moveCameraTarget = [this](Vec2 place) {
        // Looks at cameraTarget when the hook is called, not when it is built, so the target may
        // be set or changed later.
        if (cameraTarget) cameraTarget->position = place;
    };
    hooks.playSound = [this](InterfaceSound sound) {
        if (playInterfaceSound) playInterfaceSound(sound);
    };
    notificationPool = std::make_unique<NotificationPool>(canvasRoot, std::move(sprites), std::move(hooks));
    panelAnimator = std::make_unique<PanelAnimator>(tweens, &runner);
    // Comes last because an off-screen console and notification pool were built on this node; both
    // have been replaced by now, so nothing of theirs is left standing on it.
    offscreenRoot.reset();
}

// Lets messages be posted before BuildInterface has run. Later calls return at once. If either
// part is missing both are built anew, without a routine runner or a panel animator.
void GameManager::EnsureInterface()
{
    if (consolePanel && notificationPool) return;
    // Created before the console and the pool, which are both built on it, and owned by the
    // GameManager because no canvas holds it.
    offscreenRoot = std::make_unique<UiNode>("interface (off screen)");
    offscreenRoot->sizeDelta = {1280.0f, 720.0f};
    consolePanel = std::make_unique<ConsolePanel>(*offscreenRoot);
    NotificationPool::Hooks hooks;
    hooks.moveCameraTarget = [this](Vec2 place) {
        if (cameraTarget) cameraTarget->position = place;
    };
    hooks.playSound = [this](InterfaceSound sound) {
        if (playInterfaceSound) playInterfaceSound(sound);
    };
    // Has no sprites, but the same hooks as the pool on screen, so the camera and sound calls work
    // in both set-ups.
    notificationPool = std::make_unique<NotificationPool>(*offscreenRoot, NotificationSprites{}, std::move(hooks));
}

// Reading the log does not create the interface: before there is a console the answer is an empty
// string.
std::string GameManager::ConsoleText() const { return consolePanel ? consolePanel->Console().Text() : std::string(); }

// Returns copies of the activated entries in the pool's order, so the result does not change when
// the pool does. Without a pool the list is empty.
std::vector<NotificationPool::EntryState> GameManager::ActiveNotifications() const
{
    std::vector<NotificationPool::EntryState> active;
    if (!notificationPool) return active;
    for (const NotificationPool::EntryState& e : notificationPool->State())
        if (e.isActivated) active.push_back(e);
    return active;
}

LocalizedLookup GameManager::Lookup() const
{
    // The returned function calls back into this object and must not outlive it. The message
    // methods below make a new one for each line and use it at once.
    return [this](std::string_view key) { return Localized(key); };
}

// Every console line passes through here. With a runner the text is added by a routine; without
// one it is appended directly.
void GameManager::SetUITextConsoleScrollCorrect(const std::string& textToAdd)
{
    // Guarantees a console, which is why both branches below use consolePanel without a test.
    EnsureInterface();
    // `this` is given as the routine's owner, and that is what lets StopAllOf(this) in
    // BuildInterface find it.
    if (routineRunner)
        routineRunner->Start(ConsoleLineRoutine(&consolePanel->Console(), textToAdd), this, "SetUITextConsoleScrollCorrect");
    else
        consolePanel->Console().Append(textToAdd);   // off screen: nothing to scroll later
}

// Also runs when the panel's own toggle is pressed, through the callback set in BuildInterface.
// The panel does the switching; this method adds the sound.
void GameManager::ToogleConsole()
{
    if (playInterfaceSound) playInterfaceSound(InterfaceSound::soundClick);
    EnsureInterface();
    consolePanel->ToogleConsole();
}

// The common end of the SetMessage methods: they compose a line, and this plays its sound, if it
// has one, and passes on the text. With no sound callback set, the text is still posted.
void GameManager::PostConsoleLine(const ConsoleLine& line)
{
    if (line.sound != InterfaceSound::none && playInterfaceSound) playInterfaceSound(line.sound);
    SetUITextConsoleScrollCorrect(line.text);
}

// The messages from here on need no data beyond their ConsoleMessage value. The wording and the
// sound are settled in ComposeConsoleMessage, so a change to either does not belong here.
void GameManager::SetMessageNotEnoughActionPoints() { PostConsoleLine(ComposeConsoleMessage(ConsoleMessage::notEnoughActionPoints, Lookup())); }
void GameManager::SetMessageInventoryIsFull() { PostConsoleLine(ComposeConsoleMessage(ConsoleMessage::inventoryIsFull, Lookup())); }
void GameManager::SetMessageCantCollectWoodInventoryIsFull() { PostConsoleLine(ComposeConsoleMessage(ConsoleMessage::cantCollectWoodInventoryIsFull, Lookup())); }
void GameManager::SetMessageAlreadyChoppingWood() { PostConsoleLine(ComposeConsoleMessage(ConsoleMessage::alreadyChoppingWood, Lookup())); }
void GameManager::SetMessageSurvivorsSeatchForLoot() { PostConsoleLine(ComposeConsoleMessage(ConsoleMessage::survivorsSeatchForLoot, Lookup())); }
void GameManager::SetMessageAlreadySearching() { PostConsoleLine(ComposeConsoleMessage(ConsoleMessage::alreadySearching, Lookup())); }
void GameManager::SetMessageNoAlternativeWeapon() { PostConsoleLine(ComposeConsoleMessage(ConsoleMessage::noAlternativeWeapon, Lookup())); }
void GameManager::SetMessageNoCharsWithFirearms() { PostConsoleLine(ComposeConsoleMessage(ConsoleMessage::noCharsWithFirearms, Lookup())); }
void GameManager::SetMessageOutOfRange() { PostConsoleLine(ComposeConsoleMessage(ConsoleMessage::outOfRange, Lookup())); }
void GameManager::SetMessageNotEnoughAmmo() { PostConsoleLine(ComposeConsoleMessage(ConsoleMessage::notEnoughAmmo, Lookup())); }
void GameManager::SetMessageCantScrapThatItem() { PostConsoleLine(ComposeConsoleMessage(ConsoleMessage::cantScrapThatItem, Lookup())); }
void GameManager::SetMessageYourEncampmentPillage() { PostConsoleLine(ComposeConsoleMessage(ConsoleMessage::yourEncampmentPillage, Lookup())); }
void GameManager::SetMessagePriestHealderEveryone() { PostConsoleLine(ComposeConsoleMessage(ConsoleMessage::priestHealderEveryone, Lookup())); }
void GameManager::SetMessageFarmProducedFood() { PostConsoleLine(ComposeConsoleMessage(ConsoleMessage::farmProducedFood, Lookup())); }
void GameManager::SetMessageFarmProducedFoodExtra() { PostConsoleLine(ComposeConsoleMessage(ConsoleMessage::farmProducedFoodExtra, Lookup())); }
void GameManager::SetMessageCarTurnedWreck() { PostConsoleLine(ComposeConsoleMessage(ConsoleMessage::carTurnedWreck, Lookup())); }

// The index and the kind of death change nothing in the line.
void GameManager::SetMessageLowHealth(int, const CharacterStats& c) { PostConsoleLine(ComposeConsoleMessage(ConsoleMessage::lowHealth, Lookup(), c.CharacterName)); }
void GameManager::SetMessageCharacterKilled(int, const CharacterStats& c, int) { PostConsoleLine(ComposeConsoleMessage(ConsoleMessage::characterKilled, Lookup(), c.CharacterName)); }
// The messages about one survivor use only CharacterName from the record, and leave the survivor
// unchanged.
void GameManager::SetMessageCharacterGotMutation(const CharacterStats& c) { PostConsoleLine(ComposeConsoleMessage(ConsoleMessage::characterGotMutation, Lookup(), c.CharacterName)); }
void GameManager::SetMessageSuperiorRegenerationRestoreHealth(const CharacterStats& c) { PostConsoleLine(ComposeConsoleMessage(ConsoleMessage::superiorRegenerationRestoreHealth, Lookup(), c.CharacterName)); }
void GameManager::SetMessageCharacterHasEquipmentAboutToBreak(const CharacterStats& c) { PostConsoleLine(ComposeConsoleMessage(ConsoleMessage::characterHasEquipmentAboutToBreak, Lookup(), c.CharacterName)); }
void GameManager::SetMessageEquippedWeaponBroke(const CharacterStats& c) { PostConsoleLine(ComposeConsoleMessage(ConsoleMessage::equippedWeaponBroke, Lookup(), c.CharacterName)); }
void GameManager::SetMessageEquippedClothBroke(const CharacterStats& c) { PostConsoleLine(ComposeConsoleMessage(ConsoleMessage::equippedClothBroke, Lookup(), c.CharacterName)); }
void GameManager::SetMessageEquippedHelmetBroke(const CharacterStats& c) { PostConsoleLine(ComposeConsoleMessage(ConsoleMessage::equippedHelmetBroke, Lookup(), c.CharacterName)); }
void GameManager::SetMessageEquippedAcessoryBroke(const CharacterStats& c) { PostConsoleLine(ComposeConsoleMessage(ConsoleMessage::equippedAcessoryBroke, Lookup(), c.CharacterName)); }

void GameManager::SetMessageBuildingCompleted(int buildingNumber)
{
    // Keeps BuildingRowOf from being asked for a row outside 0 to kBuildingKindCount - 1. A number
    // such as -1 still posts a line, composed with an empty key.
    const bool known = buildingNumber >= 0 && buildingNumber < kBuildingKindCount;
    PostConsoleLine(ComposeBuildingCompleted(Lookup(), known ? BuildingRowOf(buildingNumber).key : std::string_view()));
}

// This and the next two have their own composing functions because the line depends on a value.
// The value is passed on unchecked, so its range is a matter for the composing function.
void GameManager::SetMessageCollectNumberOfWood(int woodNumber) { PostConsoleLine(ComposeCollectNumberOfWood(Lookup(), woodNumber)); }
void GameManager::SetMessageNoFuel(bool isAnElectricCar) { PostConsoleLine(ComposeNoFuel(Lookup(), isAnElectricCar)); }
void GameManager::SetMessageSuppliesFound(int typeOfSupplies) { PostConsoleLine(ComposeSuppliesFound(Lookup(), typeOfSupplies)); }
