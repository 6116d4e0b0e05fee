/*
 * Writes each message to stderr with its level in front, or, while a capture is alive, stores only
 * the text in the innermost one.
 */
#include "platform/Log.h"

#include <cstdio>

namespace {
ScopedLogCapture* gCapture = nullptr;   // the innermost live capture, main thread only

const char* LevelName(LogLevel level)
{
    switch (level) {
    case LogLevel::info: return "info";
    case LogLevel::warning: return "warning";
    case LogLevel::error: return "error";
    }
    return "?";
}
}

void Log(LogLevel level, std::string_view message)
{
    if (gCapture) {
        gCapture->lines.emplace_back(message);
        return;
    }
    // A string_view need not end in a null character, so the length goes along as the precision.
    std::fprintf(stderr, "hexodus %s: %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

ScopedLogCapture::ScopedLogCapture() : previous(gCapture) { gCapture = this; }
// Hands logging back to the capture it displaced, so nested captures must end in reverse order of
// creation.
ScopedLogCapture::~ScopedLogCapture() { gCapture = previous; }

bool ScopedLogCapture::Contains(std::string_view fragment) const
{
    for (const std::string& line : lines)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}
