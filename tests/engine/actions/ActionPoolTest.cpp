/*
 * Checks that the action pool reuses freed blocks and keeps live ones apart, and that a vector
 * drawing on it survives growth and copying. The first two tests share one pool instance, so they
 * give back each block with the size they asked for.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "engine/ActionPool.h"

using engine::ActionPool;
using engine::ActionVector;

namespace {

bool aligned(void* block) { return reinterpret_cast<std::uintptr_t>(block) % 16 == 0; }

}  // namespace

TEST(ActionPoolTest, AFreedBlockIsHandedOutAgainForItsSizeClassOnly) {
    ActionPool& pool = ActionPool::instance();
    void* block = pool.allocate(40);
    pool.deallocate(block, 40);
    // This request comes while the 40-byte block is free, so it shows that the pool keeps that
    // block for its own class.
    void* otherClass = pool.allocate(100);
    EXPECT_NE(otherClass, block);
    void* sameClass = pool.allocate(33);  // 33 and 40 bytes both take 48
    EXPECT_EQ(sameClass, block);
    pool.deallocate(sameClass, 33);
    pool.deallocate(otherClass, 100);
}

TEST(ActionPoolTest, LiveBlocksOfEverySizeAreAlignedAndApart) {
    ActionPool& pool = ActionPool::instance();
    struct Live {
        std::uint8_t* block;
        std::size_t bytes;
    };
    std::vector<Live> live;
    for (std::size_t bytes : {0, 1, 16, 17, 500, 1024, 1025, 70000})
        for (int i = 0; i < 50; ++i) {
            auto* block = static_cast<std::uint8_t*>(pool.allocate(bytes));
            ASSERT_TRUE(aligned(block)) << bytes << " bytes";
            // The tag is the block's index cut to a byte: block 255 holds 255 and block 256 holds
            // 0 again.
            std::fill(block, block + bytes, std::uint8_t(live.size()));
            live.push_back({block, bytes});
        }
    // Each block still holds what was written into it: none overlaps another.
    for (std::size_t i = 0; i < live.size(); ++i)
        for (std::size_t b = 0; b < live[i].bytes; ++b)
            ASSERT_EQ(live[i].block[b], std::uint8_t(i)) << live[i].bytes << " bytes";
    for (const Live& l : live) pool.deallocate(l.block, l.bytes);
}

TEST(ActionPoolTest, ListsGrowThroughTheSizeClassesIntoTheHeap) {
    ActionVector<double> values;
    for (int i = 0; i < 1000; ++i) values.push_back(i * 0.5);
    ActionVector<double> copy = values;
    EXPECT_EQ(copy.size(), 1000u);
    EXPECT_EQ(copy[999], 499.5);
    // All the values differ, so 1000 set entries mean that no element was lost or doubled in the
    // copy.
    EXPECT_EQ(std::set<double>(copy.begin(), copy.end()).size(), 1000u);
}
