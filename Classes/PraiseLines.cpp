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
        // Fisher-Yates by hand: std::shuffle's draws differ between standard libraries, and the
        // browser's game must say what the desktop's says.
        for (std::size_t i = kCount - 1; i > 0; --i)
            std::swap(order[i], order[generator() % (i + 1)]);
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
