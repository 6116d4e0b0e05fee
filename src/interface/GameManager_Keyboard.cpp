// GameManager: the keyboard shortcuts of the gameplay scene.
//   kKeyRules                 the thirteen rules, in the order they run each frame
//   UpdateKeyboardShortcuts   tests every rule in order (one frame may run several)
//   the rules' effects        canvas and cheat toggles, inventory, split/join, throw, car,
//                             the Q rule, the Escape rule, the next turn
//
// A key counts in the frame it went down. "No name edit" keeps the survivor sheet's name
// field typing free of shortcuts; only F9 with F10 and Escape work while it is edited.
#include "startup/GameManager.h"

#include "groups/CharacterObject.h"
#include "platform/UiNode.h"
#include "world/MapGenerator.h"

const GameManager::KeyRule GameManager::kKeyRules[13] = {
//    key          second key    name edit  condition                          effect
    { Key::x,      Key::none,    false,     KeyCondition::none,                &GameManager::SelectNextPlayerGroup },
    { Key::f9,     Key::f10,     true,      KeyCondition::none,                &GameManager::ToggleInterfaceCanvas },
    { Key::p,      Key::o,       false,     KeyCondition::none,                &GameManager::ToggleCheatPanel },
    { Key::tab,    Key::none,    false,     KeyCondition::playerGroupSelected, &GameManager::KeyInventory },
    { Key::z,      Key::none,    false,     KeyCondition::playerGroupSelected, &GameManager::KeySplitJoin },
    { Key::r,      Key::none,    false,     KeyCondition::pushCarShown,        &GameManager::PressCarPush },
    { Key::c,      Key::none,    false,     KeyCondition::playerGroupSelected, &GameManager::SetNextSurvivorSelected },
    { Key::v,      Key::none,    false,     KeyCondition::playerGroupSelected, &GameManager::SetPreviousSurvivorSelected },
    { Key::t,      Key::none,    false,     KeyCondition::playerGroupSelected, &GameManager::KeyThrow },
    { Key::e,      Key::none,    false,     KeyCondition::none,                &GameManager::KeyCar },
    { Key::q,      Key::none,    false,     KeyCondition::playerGroupSelected, &GameManager::KeyAction },
    { Key::escape, Key::none,    true,      KeyCondition::none,                &GameManager::KeyEscape },
    { Key::space,  Key::none,    false,     KeyCondition::none,                &GameManager::KeyNextTurn },
};

void GameManager::UpdateKeyboardShortcuts(const InputState& input)
{
    for (const KeyRule& rule : kKeyRules) {
        if (!input.GetKeyDown(rule.key)) continue;
        if (rule.secondKey != Key::none && !input.GetKeyDown(rule.secondKey)) continue;
        // Read per rule: an earlier rule of the same frame may have changed it.
        if (isNameEditing && !rule.worksDuringNameEdit) continue;
        if (!KeyConditionHolds(rule.condition)) continue;
        (this->*rule.effect)();
    }
}

bool GameManager::KeyConditionHolds(KeyCondition condition) const
{
    switch (condition) {
    case KeyCondition::none: return true;
    case KeyCondition::playerGroupSelected: return generator && generator->HasSelectedPlayerCharacterGroup();
    case KeyCondition::pushCarShown: return Button_PushCar->IsActiveInHierarchy();
    }
    return false;
}

void GameManager::ToggleInterfaceCanvas() { canvas->SetActive(!canvas->IsActiveSelf()); }

void GameManager::ToggleCheatPanel() { CheatPanel.shown = !CheatPanel.shown; }

void GameManager::KeyInventory()
{
    if (IsPanelOpen(*GroupInventoryPanel))
        CloseGroupInventory();
    else
        OpenGroupInventory();
}

void GameManager::KeySplitJoin()
{
    if (SplitJoinGroupPanel->IsActiveInHierarchy())
        CloseSplitJoinGroupPanel();
    else
        OnPressSplitJoinGroup();
}

void GameManager::KeyThrow() { PressThrowItemsButton(false, true); }

void GameManager::KeyCar()
{
    if (Button_ExitCar->IsActiveInHierarchy() && !Button_EnterCar->IsActiveInHierarchy())
        PressCarExit();
    else if (Button_EnterCar->IsActiveInHierarchy())
        PressCarEnter();
}

// The Q rule: every step is tested, so one press can run several.
void GameManager::KeyAction()
{
    if (!generator || !generator->selectedCharacterGroup) return;
    CharacterObject& group = *generator->selectedCharacterGroup;
    if (Button_ManageCamp->IsActiveInHierarchy() && generator->IsInLocationPlayerEncampment(group)) {
        if (IsPanelOpen(EncampmentManagerPanel))
            CloseManageCamp();
        else
            PressOpenManageCamp();
    }
    if (Button_Explore->IsActiveInHierarchy() && generator->IsCharacterInLocationButNotAnyEncampment(group))
        PressSearchForLoot();
    if (Button_CollectWood->IsActiveInHierarchy() && generator->IsCurrentPositionForestThatCanBeChopped(group))
        PressCollectWood();
    if (Button_Build->IsActiveInHierarchy()) PressBuildAction();
}

// The Escape rule: close what is open, in order; with nothing closed and no panel up,
// pause.
void GameManager::KeyEscape()
{
    TooltipPerks.shown = false;
    TooltipItems->SetActive(false);
    bool closed = false;
    if (IsPanelOpen(BuildPanel)) {
        CloseBuildAction();
        closed = true;
    }
    if (IsPanelOpen(EncampmentManagerPanel)) {
        CloseManageCamp();
        closed = true;
    }
    if (IsPanelOpen(*GroupInventoryPanel)) {
        CloseGroupInventory();
        closed = true;
    }
    if (IsPanelOpen(CharacterStatsPanel)) {
        PressCloseCharacterStats();
        closed = true;
    }
    if (IsPanelOpen(PauseAndSettingsPanel)) {
        CloseSettingsPanel();
        closed = true;
    }
    if (IsNotSetToExtraAction()) {
        DisableAnyExtraMode();
        closed = true;
    }
    if (closed) return;
    if (!IsPanelOpen(EncampmentManagerPanel) && !IsPanelOpen(*GroupInventoryPanel) &&
        !IsPanelOpen(CharacterStatsPanel) && !SettingsVideoPanel.shown && !IsPanelOpen(PauseAndSettingsPanel))
        PressPauseSettings();
}

void GameManager::KeyNextTurn()
{
    if (IsGameOver()) return;
    if (BlackFader.shown) {
        BlackFader.shown = false;
        return;
    }
    if (ButtonNextTurn.shown && generator) generator->ClickOn_NextTurn();
}
