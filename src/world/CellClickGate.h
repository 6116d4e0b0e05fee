#pragma once
// When the pointer over a map cell may act. The cell's hover handling asks this every
// frame; the rules are pure so they can be read (and tested) as one table.

// The pointer as the scene saw it this frame.
struct CellPointerFrame {
    bool pointerOverInterface = false;   // a widget lies under the pointer
    bool interfaceHasFocus = false;      // a widget holds the input focus (typing a name)
    bool cameraSwiping = false;          // the map camera is being dragged
    bool leftReleased = false;
    bool rightReleased = false;
    bool leftPressed = false;            // went down this frame
    bool rightPressed = false;
};

// What the interface around the map allows right now.
struct CellClickContext {
    bool mouseMainActions = true;        // on: left is the main button, right the panel button
    bool nextTurnButtonShown = true;     // hidden while a turn runs
    bool importantPanelOpen = false;     // camp, inventory, location, split/join or build panel
};

struct CellClickGate {
    bool hover = false;                  // hover feedback runs at all
    bool dispatchClick = false;          // hand the released click to the dispatcher
    bool openActionPanel = false;        // the panel button went down: try the action panel
};

// Nothing runs over a widget, with a widget focused or while the camera swipes. The
// buttons act only while the next-turn button is shown and no blocking panel is open.
// The panel button acts once, in the frame it goes down.
constexpr CellClickGate GateCellPointer(const CellPointerFrame& frame, const CellClickContext& context)
{
    CellClickGate gate;
    if (frame.pointerOverInterface || frame.interfaceHasFocus || frame.cameraSwiping) return gate;
    gate.hover = true;
    if (!context.nextTurnButtonShown || context.importantPanelOpen) return gate;
    const bool mainReleased = context.mouseMainActions ? frame.leftReleased : frame.rightReleased;
    const bool panelPressed = context.mouseMainActions ? frame.rightPressed : frame.leftPressed;
    gate.dispatchClick = mainReleased;
    gate.openActionPanel = panelPressed;
    return gate;
}
