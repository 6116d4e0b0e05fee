/*
 * Turns a 64-bit seed into a repeatable stream of integers and floats, and lets queued values
 * stand in for it. The seed is expanded into four state words that every NextBits call advances;
 * both seeded Range overloads draw from there, so the order of calls decides the results.
 * ScriptedRandom takes from its queues first, then from its own SeededRandom, and logs each draw.
 */
#include "platform/Random.h"

#include <algorithm>
#include <chrono>

namespace {
std::uint64_t SplitMix64(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}

SeededRandom::SeededRandom(std::uint64_t seed)
{
    // SplitMix64 advances seed through its reference, so the four words differ. An all-zero state
    // would make NextBits return 0 forever.
    for (std::uint64_t& s : state) s = SplitMix64(seed);
}

std::uint64_t SeededRandom::SeedFromTime()
{
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

std::uint64_t SeededRandom::NextBits()
{
    const std::uint64_t result = Rotl(state[1] * 5, 7) * 9;
    const std::uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 45);
    return result;
}

int SeededRandom::Range(int minInclusive, int maxExclusive)
{
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widening before the subtraction keeps a range like INT_MIN to INT_MAX from overflowing int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Lemire's multiply-shift with rejection: unbiased for every span.
    // span < 2^32, so 32 random bits times span fits in 64 bits.
    const std::uint64_t threshold = ((1ULL << 32) - span) % span;
    // With span 6 the threshold is 4, so a product whose low half is 0 to 3 is redrawn; one call
    // may use several NextBits.
    for (;;) {
        const std::uint64_t bits = NextBits() >> 32;
        const std::uint64_t product = bits * span;
        if ((product & 0xFFFFFFFFULL) >= threshold)
            return static_cast<int>(minInclusive + static_cast<std::int64_t>(product >> 32));
    }
}

float SeededRandom::Range(float minInclusive, float maxInclusive)
{
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    // 24 random bits over [0, 1] inclusive of both ends.
    const float unit = static_cast<float>(NextBits() >> 40) / static_cast<float>((1u << 24) - 1);
    return minInclusive + (maxInclusive - minInclusive) * unit;
}

int ScriptedRandom::Range(int minInclusive, int maxExclusive)
{
    int value;
    // Even an empty range uses up a queued value. A queued 9 for [0, 6) comes out as 5.
    if (!ints.empty()) {
        value = ints.front();
        ints.pop_front();
        if (maxExclusive <= minInclusive) value = minInclusive;
        else value = std::clamp(value, minInclusive, maxExclusive - 1);
    } else {
        value = fallback.Range(minInclusive, maxExclusive);
    }
    draws.push_back({false, static_cast<float>(minInclusive), static_cast<float>(maxExclusive), static_cast<float>(value)});
    return value;
}

float ScriptedRandom::Range(float minInclusive, float maxInclusive)
{
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    float value;
    if (!floats.empty()) {
        value = std::clamp(floats.front(), minInclusive, maxInclusive);
        floats.pop_front();
    } else {
        value = fallback.Range(minInclusive, maxInclusive);
    }
    // Logs the bounds after the swap; the int overload logs them as passed.
    draws.push_back({true, minInclusive, maxInclusive, value});
    return value;
}
