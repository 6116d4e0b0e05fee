// Tutorial panels
//   Build    ten framed panels: the text of the tutorial, its next or close button
//   Update   shown and scale from the controller's panel models

#include "startup/TutorialPanels.h"

#include "interface/HudNodes.h"
#include "platform/UiButton.h"
#include "platform/UiNode.h"
#include "platform/UiText.h"

#include <array>
#include <iterator>

namespace {

// Builds a fixed set of tutorial panels, all hidden, and afterwards only mirrors the scene
// controller's models onto them. Build walks the row table, pairs each row with a model through
// its value and stores the pair in panels; Update reads those pairs, so before Build it does
// nothing. Models and nodes are held as raw pointers, so the manager and the node tree must
// outlive any call to Update.
struct TutorialRow {
    int value;
    const char* textKey;
    const char* buttonKey;
};
// value: the argument of PressNextTutorial the panel's button passes.
constexpr TutorialRow kTutorials[] = {
    {0, "tutIntro", "tutNext"},     {1, "tutMoving", "tutNext"},        {2, "tutSearching", "tutNext"},
    {3, "tutChopping", "tutNext"},  {4, "tutTurns", "tutNext"},         {5, "tutNight", "tutNext"},
    {6, "tutCamp", "tutClose"},     {7, "tutBuildCamp", "tutClose"},    {8, "tutLocationFound", "tutClose"},
    {9, "tutCarInfo", "tutClose"},
};
// TextKeyOf, ButtonKeyOf and the models array count on ten rows; this catches a row added or
// dropped, but not two rows swapped.
static_assert(std::size(kTutorials) == 10);

constexpr Vec2 kPanelSize{460.0f, 190.0f};
constexpr Vec2 kButtonSize{140.0f, 36.0f};

}  // namespace

const char* TutorialPanels::TextKeyOf(int value)
{
    // Indexing works because each row sits at the position equal to its value; outside 0 to 9 the
    // result is an empty string, not null.
    return value >= 0 && value < 10 ? kTutorials[value].textKey : "";
}

const char* TutorialPanels::ButtonKeyOf(int value)
{
    return value >= 0 && value < 10 ? kTutorials[value].buttonKey : "";
}

void TutorialPanels::Build(UiNode& root, GameManager& manager)
{
    // Ordered by row value, which is one ahead of the Tutorial index: value 1 picks Tutorial[0]
    // and value 6 picks Tutorial[5].
    const std::array<const GameManager::InterfaceObject*, 10> models{
        &manager.TutorialIntro, &manager.Tutorial[0], &manager.Tutorial[1], &manager.Tutorial[2],
        &manager.Tutorial[3],   &manager.Tutorial[4], &manager.Tutorial[5], &manager.TutorialBuildCamp,
        &manager.TutorialLocationFound, &manager.TutorialCarInfo};
    // Starts the list afresh, so after a second Build, Update no longer touches the earlier nodes.
    panels.clear();
    for (const TutorialRow& row : kTutorials) {
        // Centred a little above the middle, over the map and under the pause panel.
        UiNode& panel = hud::AddBox(root, std::string("Tutorial ") + row.textKey, {0.5f, 0.5f}, {0.5f, 0.5f},
                                    {0.0f, 90.0f}, kPanelSize);
        hud::AddPanelLook(panel);
        UiNode& body = hud::AddBox(panel, "text", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -18.0f},
                                   {kPanelSize.x - 40.0f, kPanelSize.y - 80.0f});
        UiText& text = hud::AddText(body, manager.Localized(row.textKey), 17.0f, hud::kCaptionColor, UiAlign::upperLeft);
        text.wrap = true;
        UiNode& button = hud::AddBox(panel, "button", {1.0f, 0.0f}, {1.0f, 0.0f}, {-16.0f, 14.0f}, kButtonSize);
        hud::AddPanelLook(button, hud::kButtonColor);
        hud::AddLabel(button, "label", manager.Localized(row.buttonKey), 16.0f, hud::kHighlightColor, UiAlign::middleCenter);
        // The click handler keeps its own copy of the number, but holds the manager by reference.
        const int value = row.value;
        button.Add<UiButton>().onClick = [&manager, value](PointerButton) {
            manager.PlayInterfaceClick();
            manager.PressNextTutorial(value);
        };
        panel.SetActive(false);
        panels.push_back({models[static_cast<std::size_t>(row.value)], &panel, row.value});
    }
}

void TutorialPanels::Update()
{
    for (const Panel& p : panels) {
        p.node->SetActive(p.model->shown);
        // A hidden panel keeps its last scale until its model shows it again.
        if (p.model->shown) p.node->SetLocalScale(p.model->transform.scale);
    }
}
