// TooltipLarge, TooltipSmall
//   the two row tables, the shared show sequence, enter fills and shows, leave hides
#include "interface/HudTooltips.h"

#include "interface/FollowMouse.h"
#include "interface/TooltipShow.h"
#include "platform/UiNode.h"
#include "platform/UiText.h"
#include "startup/GameManager.h"

// The position in this table is the tooltipNumber an element carries, so a row inserted in the
// middle would shift the texts of the elements after it. Both strings are localization keys, not
// display text.
const std::array<LargeTooltipRow, 40> kLargeTooltipRows = {{
    {"night", "nightDesc"},                                  // 0
    {"rain", "rainDesc"},
    {"inventory", "inventoryTipDesc"},
    {"joinsplit", "joinsplitTipDesc"},
    {"explore", "exploreTipDesc"},
    {"managecamp", "manageCampTipDesc"},                     // 5
    {"collectwood", "collectwoodTipDesc"},
    {"build", "buildstuffTipDesc"},
    {"pushcar", "PushCarTipDesc"},
    {"entercar", "EnterCarTipDesc"},
    {"exitcar", "ExitCarTipDesc"},                           // 10
    {"showgrids", "showgridsDesc"},
    {"findNextChar", "findNextCharDesc"},
    {"actionPoints", "actionPointsDesc"},
    {"maxPossibleDamage", "maxPossibleDamageDesc"},
    {"driveshoot", "drivebyshootingDesc"},                   // 15
    {"throw", "throwDesc"},
    {"place", "placeDesc"},
    {"", "smallSTRDesc"},
    {"", "smallSPDDesc"},
    {"", "smallFOCDesc"},                                    // 20
    {"", "smallENDDesc"},
    {"", "smallINTDesc"},
    {"", "hungerDesc"},
    {"", "RadDesc"},
    {"cameraFollow", "cameraFollowDesc"},                    // 25
    {"autoTurn", "autoTurnDesc"},
    {"nextSurvivor", "nextSurvivorDesc"},
    {"", "swapToAlternativeDesc"},
    {"nextCamp", "nextCampDesc"},
    {"", "swapAllToAlternativeDesc"},                        // 30
    {"ashFog", "ashFogDesc"},
    {"supeMutantSpawn", "supeMutantSpawnDesc"},
    {"searchComputerStabilizer", "searchComputerStabilizerDesc"},
    {"searchIgniterCodes", "searchIgniterCodesDesc"},
    {"searchPropellant", "searchPropellantDesc"},            // 35
    {"searchGuidanceBoard", "searchGuidanceBoardDesc"},
    {"searchLifeSupport", "searchLifeSupportDesc"},
    {"launchRocket", "launchRocketDesc"},
    {"autoSave", "AutoSaveDesc"},
}};

// Indexed by tooltipNumber like the large table; the order is part of the contract with the
// elements.
const std::array<std::string_view, 7> kSmallTooltipRows = {"wood", "materials", "tools", "xmaterials", "production",
                                                           "campDefense", "levelupchar"};

namespace {

// Gives null when the panel, the child or its text component is missing, so callers need a single
// test.
UiText* TextAt(UiNode* panel, int child)
{
    UiNode* node = panel ? panel->Child(child) : nullptr;
    return node ? node->Get<UiText>() : nullptr;
}

// Without a manager the bare key is shown in place of a translation.
std::string Text(const GameManager* manager, std::string_view key)
{
    return manager ? manager->Localized(key) : std::string(key);
}

void PlaceBesidePointer(UiNode& panel, float x, float y)
{
    // A panel without a FollowMouse keeps its position.
    if (FollowMouse* follow = panel.Get<FollowMouse>()) follow->SetValues(x, y);
}

}  // namespace

void TooltipLarge::SetTooltip(int number)
{
    if (!tooltip) return;
    UiNode* title = tooltip->Child(0);
    UiNode* description = tooltip->Child(2);
    // The panel is shared, so an earlier row without a title may have left child 0 hidden. Both
    // children are switched on again before the new row decides.
    if (title) title->SetActive(true);
    if (description) description->SetActive(true);
    // The range test comes after the reactivation: a bad number leaves the old texts in place,
    // with title and description visible.
    if (number < 0 || number >= static_cast<int>(kLargeTooltipRows.size())) return;
    const LargeTooltipRow& row = kLargeTooltipRows[static_cast<std::size_t>(number)];
    // Row 18, for example, has no title: child 0 is hidden and its stale text stays unseen, while
    // the description is filled as usual.
    if (row.title.empty()) {
        if (title) title->SetActive(false);
    } else if (UiText* t = TextAt(tooltip, 0)) {
        t->text = Text(manager, row.title);
    }
    if (UiText* d = TextAt(tooltip, 2)) d->text = Text(manager, row.description);
}

void TooltipLarge::OnPointerEvent(const UiPointerEvent& event)
{
    if (!tooltip) return;
    if (event.kind == UiEventKind::enter) {
        // Text and pointer offset are set before the panel is activated, so it does not appear
        // with the previous element's text. The sizing call comes last because it depends on the
        // text just filled in.
        SetTooltip(tooltipNumber);
        PlaceBesidePointer(*tooltip, distanceX, distanceY);
        tooltip->SetActive(true);
        ShowTooltipAtItsNewSize(*tooltip);
        // Records that the panel holds this element's text; OnDisable relies on it to leave the
        // panel alone when another element is using it.
        showing = true;
    } else if (event.kind == UiEventKind::leave) {
        tooltip->SetActive(false);
        showing = false;
    }
}

void TooltipLarge::OnDisable()
{
    // The display hides its buttons after every action; only the element whose text the
    // panel shows takes the panel with it.
    if (tooltip && showing) tooltip->SetActive(false);
    // Cleared even when the panel was left alone, so an element enabled again starts without a
    // claim on it.
    showing = false;
}

void TooltipSmall::SetTooltip(int tipNumber)
{
    // Unlike the large version, a bad number returns before touching anything, since this panel
    // has no child to switch back on.
    if (!tooltip || tipNumber < 0 || tipNumber >= static_cast<int>(kSmallTooltipRows.size())) return;
    if (UiText* t = TextAt(tooltip, 0)) t->text = Text(manager, kSmallTooltipRows[static_cast<std::size_t>(tipNumber)]);
}

void TooltipSmall::OnPointerEvent(const UiPointerEvent& event)
{
    if (!tooltip) return;
    if (event.kind == UiEventKind::enter) {
        // Same sequence as the large panel: fill, place, activate, then size.
        SetTooltip(tooltipNumber);
        PlaceBesidePointer(*tooltip, distanceX, distanceY);
        tooltip->SetActive(true);
        ShowTooltipAtItsNewSize(*tooltip);
    } else if (event.kind == UiEventKind::leave) {
        tooltip->SetActive(false);
    }
}

void PerkScript::OnPointerEvent(const UiPointerEvent& event)
{
    // The manager does the showing and hiding; this component just reports which perk the pointer
    // is on, and without a manager both events are dropped.
    if (!manager) return;
    if (event.kind == UiEventKind::enter) manager->ShowPerkTooltip(perkIndexHere);
    else if (event.kind == UiEventKind::leave) manager->HidePerkTooltip();
}
