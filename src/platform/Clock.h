#pragma once
// Frame clock: game time (scaled), real time (unscaled) and the frame count, kept in
// integer microseconds so waits are exact (a float clock fed 1/60 s steps drifts by a
// frame). The frame loop feeds it measured real time; tests feed it fixed steps.

#include <cstdint>

constexpr std::int64_t kMicrosPerSecond = 1'000'000;
constexpr std::int64_t SecondsToMicros(double seconds)
{
    return static_cast<std::int64_t>(seconds * kMicrosPerSecond + (seconds >= 0 ? 0.5 : -0.5));
}

class FrameClock {
public:
    // One frame passed, `realDeltaMicros` of wall time; game time moves by that times the
    // time scale. Negative deltas count as 0.
    void Advance(std::int64_t realDeltaMicros);
    // Test helper: one frame of 1/fps seconds.
    void AdvanceFrame(int framesPerSecond = 60) { Advance(kMicrosPerSecond / framesPerSecond); }

    std::int64_t GameMicros() const { return gameMicros; }
    std::int64_t RealMicros() const { return realMicros; }
    std::int64_t DeltaGameMicros() const { return deltaGameMicros; }
    std::int64_t DeltaRealMicros() const { return deltaRealMicros; }
    std::int64_t FrameCount() const { return frameCount; }

    float Time() const { return static_cast<float>(gameMicros) / kMicrosPerSecond; }
    float RealTime() const { return static_cast<float>(realMicros) / kMicrosPerSecond; }
    float DeltaTime() const { return static_cast<float>(deltaGameMicros) / kMicrosPerSecond; }
    float UnscaledDeltaTime() const { return static_cast<float>(deltaRealMicros) / kMicrosPerSecond; }

    // 1 is normal speed, 0 pauses game time (real-time waits still run). Negative is 0.
    void SetTimeScale(double scale) { timeScale = scale < 0 ? 0 : scale; }
    double TimeScale() const { return timeScale; }

private:
    std::int64_t gameMicros = 0;
    std::int64_t realMicros = 0;
    std::int64_t deltaGameMicros = 0;
    std::int64_t deltaRealMicros = 0;
    std::int64_t frameCount = 0;
    double timeScale = 1.0;
};
