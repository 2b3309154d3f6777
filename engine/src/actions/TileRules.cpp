#include "TileRules.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace engine {

namespace {
// Width of the band of shrinking tiles behind the front, as a share of the grid.
constexpr float kFadeBand = 0.25f;

float share(int index, int count) { return count > 1 ? float(index) / float(count - 1) : 0.0f; }
}  // namespace

float tileFadeScale(TileFade direction, int col, int row, int cols, int rows, float t) {
    float place = 0;  // 0 goes first, 1 last
    switch (direction) {
        case TileFade::TowardTopRight: place = share(col + row, cols + rows - 1); break;
        case TileFade::TowardBottomLeft: place = 1 - share(col + row, cols + rows - 1); break;
        case TileFade::Upward: place = share(row, rows); break;
        case TileFade::Downward: place = 1 - share(row, rows); break;
    }
    const float front = t * (1 + kFadeBand);
    return std::clamp((place + kFadeBand - front) / kFadeBand, 0.0f, 1.0f);
}

void shuffledTiles(std::vector<int>& order, int count, unsigned seed) {
    order.resize(std::size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i) order[std::size_t(i)] = i;
    // Our own Fisher–Yates over mt19937, whose output the standard fixes: the same order with
    // every standard library.
    std::mt19937 random(seed);
    for (int i = count - 1; i > 0; --i)
        std::swap(order[std::size_t(i)], order[std::size_t(random() % unsigned(i + 1))]);
}

int tilesTurnedOff(int count, float t) {
    return std::clamp(int(std::floor(double(t) * count + 1e-6)), 0, count);
}

}  // namespace engine
