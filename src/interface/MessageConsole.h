#pragma once
// The message console's log: one rich-text string, lines separated by '\n', holding at
// most 50 pieces. Every post appends a line and scrolls the view to the newest line, and
// scrolls again one frame later once the text widget has laid the new line out (the
// scene controller's console routine does the waiting). The log is not saved.

#include <string>
#include <string_view>
#include <vector>

class UiScrollView;
class UiText;

// The log after appending `textToAdd`: log + '\n' + textToAdd, then, while that has more
// than kMaxConsolePieces pieces (split at every '\n', empty pieces kept), the two oldest
// pieces are dropped (one line more than 50 leaves 49).
std::string AppendConsoleLine(std::string_view log, std::string_view textToAdd);
// The pieces of `log` split at every '\n', empty ones kept (an empty log is one piece).
std::vector<std::string> SplitConsolePieces(std::string_view log);

constexpr int kMaxConsolePieces = 50;

class MessageConsole {
public:
    // `initialText` is the first piece (the scene's text; empty gives an empty first line).
    explicit MessageConsole(std::string initialText = {}) : text(std::move(initialText)) {}

    // Shows the log in `textWidget` and scrolls `scrollView` (either may be null; both
    // must outlive the console or be unbound first).
    void Bind(UiText* textWidget, UiScrollView* scrollView);

    // Appends the line (AppendConsoleLine), writes the widget and scrolls to the newest.
    void Append(std::string_view textToAdd);
    // Scrolls to the newest line (vertical position 0).
    void ScrollToNewest();

    const std::string& Text() const { return text; }
    int PieceCount() const { return static_cast<int>(SplitConsolePieces(text).size()); }
    // How many times the view was scrolled to the newest line (two per post).
    int ScrollsToNewest() const { return scrollsToNewest; }

private:
    std::string text;
    UiText* textWidget = nullptr;
    UiScrollView* scrollView = nullptr;
    int scrollsToNewest = 0;
};

#include "platform/Routine.h"

// The console routine of one posted line: appends it and scrolls at once (in the frame of
// the post, so lines keep the order they were posted in), then scrolls again one frame
// later, once the text widget has laid the new line out. `console` must outlive it.
Routine ConsoleLineRoutine(MessageConsole* console, std::string textToAdd);
