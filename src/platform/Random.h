#pragma once
// The game's random source. Rules roll through a RandomSource& so a test can seed it or
// script the exact values a rule will draw.

#include <cstdint>
#include <deque>
#include <vector>

class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Uniform integer in [minInclusive, maxExclusive). An empty or inverted range gives
    // minInclusive.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    // Uniform float in [minInclusive, maxInclusive]; an inverted range is swapped.
    virtual float Range(float minInclusive, float maxInclusive) = 0;
};

// xoshiro256** seeded through splitmix64: the same seed gives the same sequence on every
// machine and compiler (std:: distributions do not promise that).
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed);
    static std::uint64_t SeedFromTime();

    int Range(int minInclusive, int maxExclusive) override;
    float Range(float minInclusive, float maxInclusive) override;

    std::uint64_t NextBits();

private:
    std::uint64_t state[4];
};

// Hands out queued values first, then falls back to a seeded source. A queued value outside
// the asked range is clamped into it, so a script can never make a rule read out of bounds.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::uint64_t fallbackSeed = 1) : fallback(fallbackSeed) {}

    void QueueInts(std::initializer_list<int> values) { ints.insert(ints.end(), values); }
    void QueueFloats(std::initializer_list<float> values) { floats.insert(floats.end(), values); }
    std::size_t IntsLeft() const { return ints.size(); }
    std::size_t FloatsLeft() const { return floats.size(); }

    int Range(int minInclusive, int maxExclusive) override;
    float Range(float minInclusive, float maxInclusive) override;

    // Every range asked so far, for tests that check the draw order.
    struct Draw { bool isFloat; float lo; float hi; float value; };
    std::vector<Draw> draws;

private:
    std::deque<int> ints;
    std::deque<float> floats;
    SeededRandom fallback;
};

// A random element's index of a list of `count` elements, -1 for an empty list.
inline int RandomIndex(RandomSource& random, std::size_t count)
{
    return count == 0 ? -1 : random.Range(0, static_cast<int>(count));
}

// Fisher-Yates shuffle in place through the random source.
template <typename T>
void Shuffle(RandomSource& random, std::vector<T>& list)
{
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) {
        int j = random.Range(0, i + 1);
        if (i != j) std::swap(list[i], list[j]);
    }
}
