#include "platform/RadixQueue.h"

void RadixQueue::Clear()
{
    for (std::vector<std::uint64_t>& bucket : buckets) bucket.clear();
    last = 0;
}

bool RadixQueue::Refill()
{
    // A scan of the bucket sizes on each refill (a few dozen per search) is cheaper than
    // keeping an occupancy mask up to date on every push.
    int from = 1;
    while (from < 33 && buckets[from].empty()) ++from;
    if (from == 33) return false;
    std::vector<std::uint64_t>& source = buckets[from];
    // The smallest entry has the smallest key (ids only fill the low half).
    std::uint64_t smallest = source.front();
    std::uint64_t largest = smallest;
    for (std::uint64_t entry : source) {
        smallest = entry < smallest ? entry : smallest;
        largest = entry > largest ? entry : largest;
    }
    last = KeyOf(smallest);
    if (KeyOf(largest) == last) {
        // One key only, as when every step costs a whole number: the bucket becomes
        // bucket 0 as it stands (bucket 0 is empty here, so this just trades buffers).
        buckets[0].swap(source);
        return true;
    }
    // Every entry of `source` shares the bits above b - 1 with the new `last`, so each lands
    // in a bucket below `from` and `source` is never appended to while it is read.
    for (std::uint64_t entry : source) buckets[BucketOf(KeyOf(entry))].push_back(entry);
    source.clear();
    return true;
}
