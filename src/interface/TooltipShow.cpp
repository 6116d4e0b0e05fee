/*
 * Runs the whole toggle and layout sequence in one call, which ends with the tooltip active and
 * laid out.
 */
#include "interface/TooltipShow.h"

#include "platform/UiCanvas.h"
#include "platform/UiNode.h"
#include "platform/UiSystem.h"

namespace {

void LayoutCanvases(UiNode& tooltip)
{
    UiCanvas* canvas = tooltip.Canvas();
    // A canvas not attached to a system also falls back to the subtree layout.
    if (canvas && canvas->System())
        canvas->System()->LayoutAll();
    else
        tooltip.LayoutNow();
}

}  // namespace

void ShowTooltipAtItsNewSize(UiNode& tooltip)
{
    tooltip.SetActive(false);
    tooltip.SetActive(true);
    LayoutCanvases(tooltip);
    tooltip.SetActive(true);
    tooltip.SetActive(false);
    tooltip.SetActive(true);
    LayoutCanvases(tooltip);
}
