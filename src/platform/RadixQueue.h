#pragma once
// Monotone min-priority queue of cell numbers by 32-bit key (a radix heap), the open list
// of the hex-grid searches. Monotone: keys pushed are never below the key last popped,
// which holds for Dijkstra and for A* with a consistent estimate. In exchange a push is
// O(1), and a pop usually takes the last entry of an array instead of sifting a heap with
// a mispredicted branch per level as a binary heap does.
//
// Entries sit in 33 buckets relative to `last`, the key last popped: bucket 0 holds keys
// equal to it, bucket b > 0 the keys whose highest bit differing from it is bit b - 1.
// When bucket 0 runs dry, the lowest non-empty bucket's smallest key becomes `last` and
// that bucket's entries drop to lower buckets. An entry only ever moves down, at most 32
// times, and in practice once or twice.

#include <bit>
#include <cstdint>
#include <vector>

class RadixQueue {
public:
    // Empties the queue and resets `last` to 0. Buckets keep their capacity, so a queue
    // reused for many searches stops allocating once it has grown.
    void Clear();
    // Queues `id` (not negative) under `key`. A key below the last one popped, which
    // breaks monotony, is queued as that last key and so comes out next.
    void Push(std::uint32_t key, int id);
    // Removes and returns an id of smallest key, -1 when the queue is empty. Equal keys
    // come out last-in first-out.
    int Pop();

private:
    // An entry is key << 32 | id, so one 8-byte move carries both.
    static std::uint32_t KeyOf(std::uint64_t entry) { return static_cast<std::uint32_t>(entry >> 32); }
    int BucketOf(std::uint32_t key) const { return key == last ? 0 : 32 - std::countl_zero(key ^ last); }
    // Moves the lowest non-empty bucket down so that bucket 0 holds its smallest key;
    // false when every bucket is empty.
    bool Refill();

    std::vector<std::uint64_t> buckets[33];
    std::uint32_t last = 0;
};

// Inline: these run once per queued cell in the searches.
inline void RadixQueue::Push(std::uint32_t key, int id)
{
    key = key < last ? last : key;
    buckets[BucketOf(key)].push_back((static_cast<std::uint64_t>(key) << 32) | static_cast<std::uint32_t>(id));
}

inline int RadixQueue::Pop()
{
    if (buckets[0].empty() && !Refill()) return -1;
    const int id = static_cast<int>(static_cast<std::uint32_t>(buckets[0].back()));
    buckets[0].pop_back();
    return id;
}
