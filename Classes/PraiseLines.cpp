#include "PraiseLines.h"

#include <iterator>
#include <random>

namespace PraiseLines {

namespace {
// Seeded alike in every run, so a playthrough says the same words each time it is played back.
std::minstd_rand& chooser() {
    static std::minstd_rand generator(29);
    return generator;
}
int lastSaid = -1;
}  // namespace

const char* next() {
    constexpr int count = int(std::size(kLines));
    // One of the others: a step of 1 to count - 1 past the last one.
    int pick = int(chooser()() % unsigned(count));
    if (lastSaid >= 0) pick = (lastSaid + 1 + int(chooser()() % unsigned(count - 1))) % count;
    lastSaid = pick;
    return kLines[pick];
}

}  // namespace PraiseLines
