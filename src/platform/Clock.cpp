/*
 * Turns each frame's real time into scaled game time and adds both to running totals.
 */
#include "platform/Clock.h"

#include <cmath>

void FrameClock::Advance(std::int64_t realDeltaMicros)
{
    if (realDeltaMicros < 0) realDeltaMicros = 0;
    deltaRealMicros = realDeltaMicros;
    // At scale 0.5 a delta of 16667 gives 8333.5, rounded to 8334.
    deltaGameMicros = timeScale == 1.0 ? realDeltaMicros
                                       : static_cast<std::int64_t>(std::llround(realDeltaMicros * timeScale));
    realMicros += deltaRealMicros;
    gameMicros += deltaGameMicros;
    ++frameCount;
}
