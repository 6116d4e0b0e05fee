#pragma once
// Developer trace log. Game rules never depend on it; services write one clear line per
// refused input. Tests can capture the lines with ScopedLogCapture.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { info, warning, error };

// Writes one line to stderr (or to the capture installed by a test).
void Log(LogLevel level, std::string_view message);
inline void LogInfo(std::string_view m) { Log(LogLevel::info, m); }
inline void LogWarning(std::string_view m) { Log(LogLevel::warning, m); }
inline void LogError(std::string_view m) { Log(LogLevel::error, m); }

// While alive, log lines go to `lines` instead of stderr.
class ScopedLogCapture {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    std::vector<std::string> lines;
    bool Contains(std::string_view fragment) const;

private:
    ScopedLogCapture* previous = nullptr;
};
