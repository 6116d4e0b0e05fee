#pragma once
// The tutorial panels on screen: one framed panel per tutorial of the scene controller
// (intro, the six steps, build camp, location found, car information), each a text and
// a next or close button that passes the panel's value to PressNextTutorial. The model
// (which panel is shown, its opening scale) is the controller's; Update copies it onto
// the widgets.

#include "startup/GameManager.h"

#include <vector>

class UiNode;

class TutorialPanels {
public:
    // Builds the ten panels under `root` in the current language, hidden.
    void Build(UiNode& root, GameManager& manager);
    // Each panel shows while its model does, at its model's scale.
    void Update();

    struct Panel {
        const GameManager::InterfaceObject* model = nullptr;
        UiNode* node = nullptr;
        int value = 0;                   // what its button passes on
    };
    const std::vector<Panel>& Panels() const { return panels; }

    // The text key and the button key of tutorial `value` (0-9).
    static const char* TextKeyOf(int value);
    static const char* ButtonKeyOf(int value);

private:
    std::vector<Panel> panels;
};
