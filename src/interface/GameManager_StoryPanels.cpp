// GameManager: the story's panels
//   BuildStoryPanels          the transmission panel (centre) and the objectives toggle and
//                             list (bottom right, above the turn button), on the heads-up display's canvas
//   RefreshObjectivesPanel    which goals show, their ticks and the two counted rows
//   PressObjectiveButtonDisplay
//   BuildEndScreen, UpdateEndScreen   the win or loss screen drawn from endPanel
//   GetStoryPanelState        both panels as plain data

#include "startup/GameManager.h"

#include "interface/ConsolePanel.h"
#include "interface/HudNodes.h"
#include "interface/NotificationPool.h"
#include "interface/OnlyButton.h"
#include "platform/UiButton.h"
#include "platform/UiImage.h"
#include "platform/UiNode.h"
#include "platform/UiText.h"

#include <string>

namespace {

constexpr Vec2 kEventPanelSize{640.0f, 300.0f};
constexpr Vec2 kChoiceSize{180.0f, 40.0f};
constexpr float kEdge = 12.0f;
constexpr Vec2 kToggleSize{230.0f, 28.0f};
constexpr float kRowHeight = 26.0f;
constexpr float kObjectivesWidth = 380.0f;
constexpr float kArrowOpenDegrees = 90.0f;
constexpr float kArrowClosedDegrees = 270.0f;

// A null node counts as hidden, so the state can be read before the panels are built. This tests
// the node's own flag and not its parents, so a row can read as shown while the panel around it is
// closed.
bool IsShown(const UiNode* node) { return node && node->IsActiveSelf(); }

// A choice button: 0 its frame, 1 its label.
UiNode& AddChoiceButton(UiNode& panel, const char* name, float x)
{
    UiNode& button = hud::AddBox(panel, name, {0.5f, 0.0f}, {0.5f, 0.0f}, {x, 18.0f}, kChoiceSize);
    hud::AddPanelLook(button, hud::kButtonColor);
    // The frame is added before the label so that they become child 0 and child 1. SetChoiceLabel
    // and BuildEndScreen reach the label by that index.
    UiNode& frame = hud::AddFill(button, "frame", -1.0f);
    // With no sprite and a clear colour, the outline is what is left to see of this picture.
    auto& line = hud::AddPicture(frame, kNoSprite, Color::Clear());
    line.outlineThickness = 1.5f;
    line.outlineColor = hud::kFrameColor;
    hud::AddLabel(button, "label", "", 17.0f, hud::kHighlightColor, UiAlign::middleCenter);
    button.Add<UiButton>();
    button.Add<OnlyButton>();
    return button;
}

// Does nothing when the label or its text is missing, so a changed child order would show up as a
// button that keeps its old words.
void SetChoiceLabel(UiNode& button, const std::string& text)
{
    if (UiNode* label = button.Child(1))
        if (UiText* t = label->Get<UiText>()) t->text = text;
}

// Returns a reference, so a missing row, text node or text component needs a string that outlives
// the call. The static one serves for that.
const std::string& RowText(const UiNode* row)
{
    static const std::string none;
    if (!row || !row->Child(0)) return none;
    const UiText* t = row->Child(0)->Get<UiText>();
    return t ? t->text : none;
}

}  // namespace

// hudRoot and ButtonNextTurnWidget must be set before this runs, because their pointers are copied
// into UIToRemoveAfterEnding at the end. A console or notification pool that does not exist yet is
// left out of that list.
void GameManager::BuildStoryPanels(UiNode& canvasRoot)
{
    // The objectives: a toggle with its arrow (child 0), the list under it, closed at first.
    ObjectivesToggle = &hud::AddBox(canvasRoot, "ObjectivesToggle", {1.0f, 0.0f}, {1.0f, 0.0f}, {-kEdge, 118.0f}, kToggleSize);
    hud::AddPanelLook(*ObjectivesToggle, hud::kButtonColor);
    // The arrow has to be the first child added, since PressObjectiveButtonDisplay turns Child(0)
    // and GetStoryPanelState reads its angle.
    UiNode& arrow = hud::AddBox(*ObjectivesToggle, "arrow", {1.0f, 0.5f}, {0.5f, 0.5f}, {-16.0f, 0.0f}, {18.0f, 18.0f});
    hud::AddPicture(arrow, objectivesArrowSprite, hud::kHighlightColor);
    arrow.transform.rotationDegrees = kArrowClosedDegrees;
    // The caption starts at 10 and is 230 - 40 = 190 wide, so it ends at 200. The arrow is centred
    // at 214 and begins at 205, which keeps the two apart.
    UiNode& caption = hud::AddBox(*ObjectivesToggle, "caption", {0.0f, 0.5f}, {0.0f, 0.5f}, {10.0f, 0.0f},
                                  {kToggleSize.x - 40.0f, kToggleSize.y});
    hud::AddText(caption, Localized("objectives"), 14.0f, hud::kCaptionColor, UiAlign::middleLeft);
    hudLabels.emplace_back(caption.Get<UiText>(), "objectives");
    // The handler holds a raw this, so the manager must live as long as the button can be clicked.
    ObjectivesToggle->Add<UiButton>().onClick = [this](PointerButton) { PressObjectiveButtonDisplay(); };
    ObjectivesToggle->Add<OnlyButton>();

    // A child of the toggle, so it goes away with it and needs no entry of its own in
    // UIToRemoveAfterEnding. Its bottom right corner is pinned 4 above the toggle's top right one,
    // which is why a larger height grows it upward.
    ObjectivesPanel = &hud::AddBox(*ObjectivesToggle, "ObjectivesPanel", {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 4.0f},
                                   {kObjectivesWidth, kRowHeight * kObjectiveRows + 12.0f});
    hud::AddPanelLook(*ObjectivesPanel);
    for (int r = 0; r < kObjectiveRows; ++r) {
        // Each row: 0 the text, 1 the tick's box, 2 the tick.
        UiNode& row = hud::AddBox(*ObjectivesPanel, "row" + std::to_string(r), {0.0f, 1.0f}, {0.0f, 1.0f},
                                  {0.0f, -6.0f - r * kRowHeight}, {kObjectivesWidth, kRowHeight});
        // Rows count from 0 and keys from 1, so row 8 uses objective9 and row 10 uses objective11.
        // RefreshObjectivesPanel spells out those two keys and has to agree with this.
        const std::string key = "objective" + std::to_string(r + 1);
        // Text, box and tick must be added in this order, as the refresh and RowText find them by
        // child index. The text starts at 34 because the box, 16 wide and centred on 18, ends at
        // 26.
        UiNode& text = hud::AddBox(row, "text", {0.0f, 0.5f}, {0.0f, 0.5f}, {34.0f, 0.0f}, {kObjectivesWidth - 44.0f, kRowHeight});
        hud::AddText(text, Localized(key), 13.0f, hud::kCaptionColor, UiAlign::middleLeft).wrap = false;
        hudLabels.emplace_back(text.Get<UiText>(), key);
        UiNode& box = hud::AddBox(row, "box", {0.0f, 0.5f}, {0.5f, 0.5f}, {18.0f, 0.0f}, {16.0f, 16.0f});
        auto& look = hud::AddPicture(box, kNoSprite, Color{0.0f, 0.0f, 0.0f, 0.35f});
        look.outlineThickness = 1.0f;
        look.outlineColor = hud::kFrameColor;
        UiNode& tick = hud::AddBox(row, "tick", {0.0f, 0.5f}, {0.5f, 0.5f}, {19.0f, 2.0f}, {22.0f, 22.0f});
        hud::AddPicture(tick, objectiveTickSprite, Color{0.45f, 0.9f, 0.35f, 1.0f});
        // Ticks start hidden; the show step in RefreshObjectivesPanel is what turns them on.
        tick.SetActive(false);
    }
    // Closing the panel before the refresh is fine, because the refresh sets rows and height and
    // leaves the panel's own active flag alone.
    ObjectivesPanel->SetActive(false);
    RefreshObjectivesPanel();

    // The transmission: icon left, text right, the buttons under them.
    EventPanel = &hud::AddBox(canvasRoot, "EventPanel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 40.0f}, kEventPanelSize);
    hud::AddPanelLook(*EventPanel, Color{0.04f, 0.05f, 0.04f, 1.0f}).outlineThickness = 2.0f;
    UiNode& iconBox = hud::AddBox(*EventPanel, "EventIcon", {0.0f, 1.0f}, {0.0f, 1.0f}, {22.0f, -24.0f}, {120.0f, 120.0f});
    EventIcon = &hud::AddPicture(iconBox, kNoSprite);
    // The text box runs from 164 to 618 across, leaving 22 at the right. It is 200 high from 22
    // below the top, so it ends 78 above the bottom edge, clear of the buttons, which reach up to
    // 58.
    UiNode& desc = hud::AddBox(*EventPanel, "EventDesc", {0.0f, 1.0f}, {0.0f, 1.0f}, {164.0f, -22.0f},
                               {kEventPanelSize.x - 186.0f, kEventPanelSize.y - 100.0f});
    EventDesc = &hud::AddText(desc, "", 17.0f, hud::kCaptionColor, UiAlign::upperLeft);
    EventDesc->wrap = true;
    // Centres at -110 and 110 with a width of 180 leave a gap of 40 between the two buttons.
    EventChoice1 = &AddChoiceButton(*EventPanel, "EventChoice1", -110.0f);
    EventChoice2 = &AddChoiceButton(*EventPanel, "EventChoice2", 110.0f);
    // The number passed to PressChoice is the same index that eventChoiceTexts uses for the
    // button's label in GetStoryPanelState.
    EventChoice1->Get<UiButton>()->onClick = [this](PointerButton) { PressChoice(0); };
    EventChoice2->Get<UiButton>()->onClick = [this](PointerButton) { PressChoice(1); };
    EventPanel->SetActive(false);

    BuildEndScreen(canvasRoot);


    // What the launch clears away: the display, the turn button, console and notifications.
    UIToRemoveAfterEnding = {hudRoot, ButtonNextTurnWidget, ObjectivesToggle};
    if (consolePanel) {
        UIToRemoveAfterEnding.push_back(&consolePanel->ConsolePanelNode());
        UIToRemoveAfterEnding.push_back(&consolePanel->ButtonToggleConsole());
    }
    if (notificationPool) UIToRemoveAfterEnding.push_back(&notificationPool->NotificationArea());
}

// Rebuilds the list from the story flags on each call: hide every row, show those that apply, then
// stack them. Nothing carries over from the last call except the ticks and texts of rows that stay
// hidden.
void GameManager::RefreshObjectivesPanel()
{
    if (!ObjectivesPanel) return;
    auto row = [this](int r) { return ObjectivesPanel->Child(r); };
    // Shows a row and sets its tick in one step, so a visible row cannot keep a stale tick.
    auto show = [&](int r, bool ticked) {
        UiNode* node = row(r);
        if (!node) return;
        node->SetActive(true);
        if (UiNode* tick = node->Child(2)) tick->SetActive(ticked);
    };
    auto setText = [&](int r, std::string text) {
        if (UiNode* node = row(r); node && node->Child(0))
            if (UiText* t = node->Child(0)->Get<UiText>()) t->text = std::move(text);
    };
    // With 3 turns left this gives the goal's text followed by the 3 and the word for turns in
    // brackets. At 0 or below it gives the bare text, which removes the count once the wait is
    // over.
    auto counted = [this](std::string_view key, int turns) {
        if (turns <= 0) return Localized(key);
        return Localized(key) + " (" + std::to_string(turns) + " " + Localized("turns") + ")";
    };

    for (int r = 0; r < kObjectiveRows; ++r)
        if (UiNode* node = row(r)) node->SetActive(false);
    show(0, hasBuildACommTOwer);
    // A used tower shows the row even when the built flag is not set.
    if (usedACommTower || hasBuildACommTOwer) show(1, usedACommTower);
    // The five component goals appear together from stage 5 on. The siren goal is nested inside
    // and waits for stage 11.
    if (currentStoryStage > 4) {
        show(2, hasComputerStabilizer);
        show(3, hasPropellant);
        show(4, hasIgnitionCodes);
        show(5, hasRocketGuidanceBoard);
        show(6, hasRocketLifeSupport);
        if (currentStoryStage > 10) show(7, usedTheEmergencySiren);
    }
    if (usedTheEmergencySiren) {
        show(8, turnsUntilCrazyScientist <= 0);
        setText(8, counted("objective9", turnsUntilCrazyScientist));
    }
    // This row looks at the counter alone and not at the siren, so the counter has to stay above
    // zero until the scientist's wait is really over.
    if (turnsUntilCrazyScientist <= 0) show(9, hasReachedTheLaunchSiteFinal);
    if (hasReachedTheLaunchSiteFinal && turnsUntilCrazyScientist <= 0) {
        show(10, turnsUntilComponentsInstalled <= 0);
        setText(10, counted("objective11", turnsUntilComponentsInstalled));
    }
    // The shown rows stack from the top; the panel is as tall as they are and opens upward
    // from the toggle.
    int shown = 0;
    // Places go by the number of rows shown and not by row index. If rows 0, 1 and 8 are shown,
    // they land at -6, -32 and -58 and the panel becomes 12 + 3 * 26 = 90 high. The test uses the
    // row's own flag because the panel itself may be closed.
    for (int r = 0; r < kObjectiveRows; ++r) {
        UiNode* node = row(r);
        if (!node || !node->IsActiveSelf()) continue;
        node->transform.position.y = -6.0f - shown * kRowHeight;
        ++shown;
    }
    ObjectivesPanel->sizeDelta.y = 12.0f + shown * kRowHeight;
}

// The panel's own active flag decides between opening and closing. Without a toggle the panel
// still works and just the arrow is skipped.
void GameManager::PressObjectiveButtonDisplay()
{
    PlayClick();
    if (!ObjectivesPanel) return;
    UiNode* arrow = ObjectivesToggle ? ObjectivesToggle->Child(0) : nullptr;
    if (ObjectivesPanel->IsActiveSelf()) {
        ClosePanelWithAnimationScale(*ObjectivesPanel);
        if (arrow) arrow->transform.rotationDegrees = kArrowClosedDegrees;
        return;
    }
    OpenPanelWithAnimationScale(*ObjectivesPanel);
    if (arrow) arrow->transform.rotationDegrees = kArrowOpenDegrees;
    RefreshObjectivesPanel();
}

// Mixes two sources: icon, texts and choices come from the manager's stored event, while the shown
// flags come from the widgets. The event's text is therefore filled in even when its panel is
// hidden.
GameManager::StoryPanelState GameManager::GetStoryPanelState() const
{
    StoryPanelState s;
    s.eventShown = IsShown(EventPanel);
    s.icon = eventPanelIcon;
    s.text = eventText;
    s.choice0 = eventChoiceTexts[0];
    s.choice1 = eventChoiceTexts[1];
    s.choice0Shown = IsShown(EventChoice1);
    s.choice1Shown = IsShown(EventChoice2);
    s.objectivesShown = IsShown(ObjectivesPanel);
    if (ObjectivesToggle && ObjectivesToggle->Child(0)) s.arrowDegrees = ObjectivesToggle->Child(0)->transform.rotationDegrees;
    // When the panel has not been built the loop does not run and the row fields keep their
    // defaults.
    for (int r = 0; ObjectivesPanel && r < kObjectiveRows; ++r) {
        const UiNode* row = ObjectivesPanel->Child(r);
        s.rowShown[r] = IsShown(row);
        // A hidden row keeps the tick it last had, so read this together with rowShown.
        s.rowTicked[r] = row && IsShown(row->Child(2));
        s.rowText[r] = RowText(row);
    }
    return s;
}

void GameManager::BuildEndScreen(UiNode& canvasRoot)
{
    // Over everything: a black fader (it takes every click), the text, the way back.
    EndScreen = &hud::AddFill(canvasRoot, "BlackFader");
    EndScreen->Add<UiImage>(kNoSprite, Color{0.0f, 0.0f, 0.0f, 0.0f});
    UiNode& text = hud::AddBox(*EndScreen, "text", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 40.0f}, {900.0f, 220.0f});
    hud::AddText(text, "", 40.0f, Color::White(), UiAlign::middleCenter).wrap = true;
    UiNode& next = AddChoiceButton(*EndScreen, "continue", 0.0f);
    // AddChoiceButton anchors to the bottom edge. Moving anchor and pivot to the centre makes the
    // -140 below count from the middle of the screen, 50 under the text box's lower edge.
    next.anchorMin = next.anchorMax = {0.5f, 0.5f};
    next.pivot = {0.5f, 0.5f};
    next.transform.position = {0.0f, -140.0f};
    SetChoiceLabel(next, Localized("continue"));
    hudLabels.emplace_back(next.Child(1)->Get<UiText>(), "continue");
    next.Get<UiButton>()->onClick = [this](PointerButton) { PressContinueToMainMenu(); };
    EndScreen->SetActive(false);
}

// Copies endPanel into the widgets and never the other way, so it has to run again after endPanel
// changes. Text is child 0 and the button child 1, in the order BuildEndScreen adds them.
void GameManager::UpdateEndScreen()
{
    if (!EndScreen) return;
    EndScreen->SetActive(endPanel.shown);
    // While hidden, the colours and text are left as they were; they are written again on the next
    // shown update.
    if (!endPanel.shown) return;
    EndScreen->Get<UiImage>()->color = endPanel.fader.color;
    UiNode* text = EndScreen->Child(0);
    text->SetActive(endPanel.textShown);
    UiText* label = text->Get<UiText>();
    label->text = endPanel.text;
    label->color = endPanel.textLook.color;
    EndScreen->Child(1)->SetActive(endPanel.continueShown);
}
