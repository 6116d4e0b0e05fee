#pragma once
// The show sequence every hover tooltip uses after its texts were filled: off and on
// again, the canvases laid out, on, off and on once more and a second layout, so that
// the tooltip takes the size of its new text before it is drawn (a fitted panel measures
// its children in one pass and itself in the next).

class UiNode;

// Precondition: the tooltip was activated and filled. Outside any canvas the tooltip's
// own subtree is laid out instead of the canvases.
void ShowTooltipAtItsNewSize(UiNode& tooltip);
