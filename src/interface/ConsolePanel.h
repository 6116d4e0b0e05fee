#pragma once
// The message console on screen: a translucent panel at the bottom-left edge holding the
// log in a scroll view (newest line at the bottom), and the toggle button beside it whose
// arrow shows whether the panel is open. The log itself is the MessageConsole inside.

#include "interface/InterfaceSound.h"
#include "interface/MessageConsole.h"

#include <functional>
#include <string>

class UiNode;
class UiScrollView;
class UiText;

class ConsolePanel {
public:
    static constexpr float kWidth = 460.0f;    // canvas units
    static constexpr float kHeight = 190.0f;
    static constexpr float kFontSize = 16.0f;
    static constexpr float kArrowShownDegrees = 270.0f;
    static constexpr float kArrowHiddenDegrees = 90.0f;

    // Builds the panel and its toggle under `parent` (a canvas root), `bottomMargin` canvas
    // units above the bottom edge. `initialText` is the log's first piece.
    ConsolePanel(UiNode& parent, float bottomMargin = 12.0f, std::string initialText = {});
    ConsolePanel(const ConsolePanel&) = delete;
    ConsolePanel& operator=(const ConsolePanel&) = delete;

    // Called by the toggle button instead of ToogleConsole when set (the scene controller
    // plays the click first).
    std::function<void()> onTogglePressed;

    MessageConsole& Console() { return console; }
    const MessageConsole& Console() const { return console; }

    // Moves the panel and its toggle to `bottomMargin` canvas units above the bottom edge.
    void SetBottomMargin(float bottomMargin);

    // The toggle button: hides an open panel (arrow at 90 degrees) or shows a hidden one
    // (arrow at 270 degrees). Returns the sound to play (the click).
    InterfaceSound ToogleConsole();

    UiNode& ConsolePanelNode() const { return *panel; }
    UiText& ConsoleText() const { return *text; }
    UiScrollView& ConsoleTextScrollRect() const { return *scroll; }
    UiNode& ButtonToggleConsole() const { return *toggle; }

    // What the console shows now, as plain data.
    struct State {
        bool shown;
        float arrowDegrees;
        std::string text;
        int pieces;
        float verticalPosition;   // 0: the newest line at the bottom
    };
    State GetState() const;

private:
    MessageConsole console;
    UiNode* panel = nullptr;
    UiText* text = nullptr;
    UiScrollView* scroll = nullptr;
    UiNode* toggle = nullptr;
    UiNode* arrow = nullptr;
};
