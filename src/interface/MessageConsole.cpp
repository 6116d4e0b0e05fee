/*
 * Keeps the console log as a single string and hands the full text to a bound widget after an
 * append. Appending joins, splits and counts pieces, then cuts from the front if there are too
 * many. ConsoleLineRoutine spreads one post over two frames on the same object.
 */
#include "interface/MessageConsole.h"

#include "platform/UiScrollView.h"
#include "platform/UiText.h"

std::vector<std::string> SplitConsolePieces(std::string_view log)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = log.find('\n', start);
        if (end == std::string_view::npos) {
            // The tail after the last newline counts as a piece, so "a\n" gives "a" and an empty
            // one.
            pieces.emplace_back(log.substr(start));
            return pieces;
        }
        pieces.emplace_back(log.substr(start, end - start));
        start = end + 1;
    }
}

std::string AppendConsoleLine(std::string_view log, std::string_view textToAdd)
{
    std::string joined;
    joined.reserve(log.size() + 1 + textToAdd.size());
    joined += log;
    joined += '\n';
    joined += textToAdd;
    const std::vector<std::string> pieces = SplitConsolePieces(joined);
    if (static_cast<int>(pieces.size()) <= kMaxConsolePieces) return joined;
    // Over the cap the two oldest pieces go at once, so the log drops to 49 after 51. A
    // post of several lines may overshoot by more: pairs keep going until it fits.
    std::size_t first = 0;
    while (static_cast<int>(pieces.size() - first) > kMaxConsolePieces) first += 2;
    // With 53 pieces, first goes 0, 2, 4, so pieces 4 to 52 remain, 49 in total.
    std::string trimmed;
    for (std::size_t i = first; i < pieces.size(); ++i) {
        if (i > first) trimmed += '\n';
        trimmed += pieces[i];
    }
    return trimmed;
}

void MessageConsole::Bind(UiText* widget, UiScrollView* view)
{
    textWidget = widget;
    scrollView = view;
    // Lines appended before binding show up at once here.
    if (textWidget) textWidget->text = text;
}

void MessageConsole::Append(std::string_view textToAdd)
{
    text = AppendConsoleLine(text, textToAdd);
    if (textWidget) textWidget->text = text;
    ScrollToNewest();
}

void MessageConsole::ScrollToNewest()
{
    // Counted even when no view is bound.
    ++scrollsToNewest;
    if (scrollView) scrollView->SetVerticalNormalizedPosition(0.0f);
}

Routine ConsoleLineRoutine(MessageConsole* console, std::string textToAdd)
{
    console->Append(textToAdd);
    co_await WaitFrames{1};
    console->ScrollToNewest();
}
