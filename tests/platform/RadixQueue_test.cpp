#include "platform/RadixQueue.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
std::vector<int> Drain(RadixQueue& queue)
{
    std::vector<int> ids;
    for (int id = queue.Pop(); id >= 0; id = queue.Pop()) ids.push_back(id);
    return ids;
}
}

TEST(RadixQueue, PopsBySmallestKeyAndEqualKeysNewestFirst)
{
    RadixQueue queue;
    EXPECT_EQ(queue.Pop(), -1);
    // Keys spread over many buckets, pushed out of order; ids name the expected position.
    queue.Push(900, 5);
    queue.Push(3, 1);
    queue.Push(70000, 6);
    queue.Push(3, 2);   // same key as id 1, pushed later: comes out first
    queue.Push(0, 0);
    queue.Push(64, 4);
    queue.Push(5, 3);
    EXPECT_EQ(Drain(queue), (std::vector<int>{0, 2, 1, 3, 4, 5, 6}));
    EXPECT_EQ(queue.Pop(), -1);
}

TEST(RadixQueue, PushesBetweenPopsKeepTheOrder)
{
    // A Dijkstra-like pattern: each pop pushes keys at or above the popped one.
    RadixQueue queue;
    queue.Push(10, 10);
    std::vector<int> order;
    for (int id = queue.Pop(); id >= 0; id = queue.Pop()) {
        order.push_back(id);
        if (id < 40) {
            queue.Push(static_cast<std::uint32_t>(id + 7), id + 7);
            queue.Push(static_cast<std::uint32_t>(id + 3), id + 3);
        }
    }
    for (std::size_t i = 1; i < order.size(); ++i) EXPECT_LE(order[i - 1], order[i]) << i;
    EXPECT_EQ(order.front(), 10);
}

TEST(RadixQueue, KeyBelowTheLastPopComesOutNextAndClearStartsOver)
{
    RadixQueue queue;
    queue.Push(50, 1);
    queue.Push(60, 2);
    EXPECT_EQ(queue.Pop(), 1);   // last popped key is now 50
    queue.Push(7, 3);            // below it: queued as 50
    EXPECT_EQ(queue.Pop(), 3);
    EXPECT_EQ(queue.Pop(), 2);

    queue.Push(99, 4);
    queue.Clear();
    EXPECT_EQ(queue.Pop(), -1);
    queue.Push(2, 5);   // after Clear small keys are ordered normally again
    queue.Push(1, 6);
    EXPECT_EQ(Drain(queue), (std::vector<int>{6, 5}));
}
