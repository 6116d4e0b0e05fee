// GameManager: the scale animation every panel opens and closes with (PanelAnimator), for
// the interface's widgets and the map's data-only panels alike.
//   OpenPanelWithAnimationScale, ClosePanelWithAnimationScale, IsPanelOpen, animationsToClose
#include "startup/GameManager.h"

#include "platform/UiNode.h"

namespace {

PanelAnimator::Panel PanelOf(GameManager::InterfaceObject& panel)
{
    return {&panel, &panel.transform, [&panel](bool shown) { panel.shown = shown; }};
}

}  // namespace

void GameManager::OpenPanelWithAnimationScale(InterfaceObject& panelToOpen) { panelAnimator->Open(PanelOf(panelToOpen)); }

void GameManager::ClosePanelWithAnimationScale(InterfaceObject& panelToClose) { panelAnimator->Close(PanelOf(panelToClose)); }

bool GameManager::IsPanelOpen(const InterfaceObject& panel) const
{
    return panel.shown && !panelAnimator->IsClosing(&panel);
}

bool GameManager::IsPanelOpen(const UiNode& panel) const
{
    return panel.IsActiveInHierarchy() && !panelAnimator->IsClosing(&panel);
}

void GameManager::OpenPanelWithAnimationScale(UiNode& panelToOpen) { panelAnimator->OpenPanelWithAnimationScale(panelToOpen); }

void GameManager::ClosePanelWithAnimationScale(UiNode& panelToClose) { panelAnimator->ClosePanelWithAnimationScale(panelToClose); }

Routine GameManager::animationsToClose(UiNode* panelToClose)
{
    if (!panelToClose) return Routine();
    return panelAnimator->animationsToClose(panelToClose);
}
