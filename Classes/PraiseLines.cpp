#include "PraiseLines.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <random>

namespace PraiseLines {

namespace {

constexpr std::size_t kCount = std::size(kLines);

// The lines are drawn from a shuffled bag, so every four praises say all four; a new bag never
// opens with the line the old one ended on.
struct Bag {
    // Seeded alike in every run, so a playthrough says the same words each time it is played.
    std::minstd_rand generator{29};
    std::array<std::size_t, kCount> order{};
    std::size_t next = kCount;
    std::size_t last = kCount;

    std::size_t draw() {
        if (next == kCount) refill();
        last = order[next++];
        return last;
    }
    void refill() {
        for (std::size_t i = 0; i < kCount; ++i) order[i] = i;
        std::shuffle(order.begin(), order.end(), generator);
        if (order[0] == last) std::swap(order[0], order[1]);
        next = 0;
    }
};

Bag& bag() {
    static Bag lines;
    return lines;
}

}  // namespace

const char* next() { return kLines[bag().draw()]; }

}  // namespace PraiseLines
