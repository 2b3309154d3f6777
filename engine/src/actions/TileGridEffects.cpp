// The effects that move, hide and shrink whole tiles.
#include <cmath>
#include <numbers>

#include "GridNoise.h"
#include "TileRules.h"
#include "engine/actions/GridEffects.h"

namespace engine {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// Shifts all four corners equally, so the tile keeps its shape and size.
void moveTile(GridTile& tile, float dx, float dy, float dz = 0) {
    for (GridPoint& p : tile.corners) {
        p.x += dx;
        p.y += dy;
        p.z += dz;
    }
}

// Corners 0 and 3 lie diagonally opposite, so their midpoint is the centre of a resting tile. A
// corner 10 points from it on an axis ends 5 away at scale 0.5. At zero the tile is also made
// transparent.
void shrinkTile(GridTile& tile, float scale) {
    const float cx = (tile.corners[0].x + tile.corners[3].x) / 2;
    const float cy = (tile.corners[0].y + tile.corners[3].y) / 2;
    for (GridPoint& p : tile.corners) {
        p.x = cx + (p.x - cx) * scale;
        p.y = cy + (p.y - cy) * scale;
    }
    if (scale <= 0) tile.alpha = 0;
}
}  // namespace

ShakyTiles3D* ShakyTiles3D::create(float duration, int cols, int rows, int range, bool shakeZ) {
    return makeAutoreleased<ShakyTiles3D>(duration, cols, rows, range, shakeZ, false);
}

ShatteredTiles3D* ShatteredTiles3D::create(float duration, int cols, int rows, int range,
                                           bool shatterZ) {
    return makeAutoreleased<ShatteredTiles3D>(duration, cols, rows, range, shatterZ);
}

void ShakyTiles3D::shapeTile(int col, int row, float, GridTile& tile) {
    // A fixed round gives the same offsets at every update, so the tiles hold one broken pose. The
    // update count gives new offsets each time.
    const unsigned round = once_ ? 0u : updates();
    const unsigned cell = unsigned(row * columns() + col);
    for (unsigned k = 0; k < 4; ++k) {
        GridPoint& p = tile.corners[k];
        const auto shake = [&](unsigned axis) {
            // The cell is part of the noise input, so neighbouring tiles move their common corners
            // differently and come apart. k * 3 + axis gives each corner and axis its own number,
            // from 0 to 11, and the result lies within range_ either way.
            return gridNoise(cell, k * 3 + axis, round) * float(range_);
        };
        p.x += shake(0);
        p.y += shake(1);
        if (shakeZ_) p.z += shake(2);
    }
}

ShuffleTiles* ShuffleTiles::create(float duration, int cols, int rows, unsigned seed) {
    return makeAutoreleased<ShuffleTiles>(duration, cols, rows, seed);
}

void ShuffleTiles::startWithTarget(Node* target) {
    GridEffect::startWithTarget(target);
    // Filled before any update, since shapeTile looks up each tile's destination here. The same
    // seed and grid size give the same shuffle on a restart.
    shuffledTiles(places_, columns() * rows(), seed_);
}

void ShuffleTiles::shapeTile(int col, int row, float t, GridTile& tile) {
    const int place = places_[std::size_t(row) * columns() + col];
    const GridPoint from = restPoint(col, row);
    // Places count along the rows: with 4 columns, place 6 is column 2 of row 1. The tile slides
    // straight there and arrives at t = 1.
    const GridPoint to = restPoint(place % columns(), place / columns());
    moveTile(tile, (to.x - from.x) * t, (to.y - from.y) * t);
}

// The directions are listed in the same order as the tile transitions'.
static_assert(int(TileFade::TowardTopRight) == FadeOutTiles::kTowardTopRight &&
              int(TileFade::Downward) == FadeOutTiles::kDownward);

void FadeOutTiles::shapeTile(int col, int row, float t, GridTile& tile) {
    // Going upward over three rows, the middle row has place 0.5. At t = 0.5 the front is at
    // 0.625, so that row is at (0.5 + 0.25 - 0.625) / 0.25 = half size.
    shrinkTile(tile, tileFadeScale(TileFade(direction_), col, row, columns(), rows(), t));
}

TurnOffTiles* TurnOffTiles::create(float duration, int cols, int rows, unsigned seed) {
    return makeAutoreleased<TurnOffTiles>(duration, cols, rows, seed);
}

void TurnOffTiles::startWithTarget(Node* target) {
    GridEffect::startWithTarget(target);
    std::vector<int> order;
    shuffledTiles(order, columns() * rows(), seed_);
    rank_.assign(order.size(), 0);
    // Turns the order round into a lookup by tile: an order of 2, 0, 1 gives ranks 1, 2, 0. Each
    // tile can then tell its turn without a search.
    for (std::size_t k = 0; k < order.size(); ++k) rank_[std::size_t(order[k])] = int(k);
}

void TurnOffTiles::shapeTile(int col, int row, float t, GridTile& tile) {
    const int count = int(rank_.size());
    // With three tiles at t = 0.5 one is off, the tile of rank 0. The others keep the full alpha
    // that the reset gave them.
    if (rank_[std::size_t(row) * columns() + col] < tilesTurnedOff(count, t)) tile.alpha = 0;
}

WavesTiles3D* WavesTiles3D::create(float duration, int cols, int rows, unsigned waves,
                                   float amplitude) {
    return makeAutoreleased<WavesTiles3D>(duration, cols, rows, waves, amplitude);
}

void WavesTiles3D::shapeTile(int, int, float t, GridTile& tile) {
    const GridPoint& corner = tile.corners[0];
    // One corner sets the phase for the whole tile, so it stays flat while it moves in depth. Each
    // 100 points along x or y put the wave one radian further on.
    const float phase = secondsAt(t) * kPi * float(waves_) * 2 + (corner.x + corner.y) * 0.01f;
    moveTile(tile, 0, 0, std::sin(phase) * amplitude_);
}

JumpTiles3D* JumpTiles3D::create(float duration, int cols, int rows, unsigned jumps,
                                 float amplitude) {
    return makeAutoreleased<JumpTiles3D>(duration, cols, rows, jumps, amplitude);
}

// Half a turn of phase flips the sign of the sine, so odd tiles are at -amplitude_ when even ones
// are at +amplitude_.
void JumpTiles3D::shapeTile(int col, int row, float t, GridTile& tile) {
    // Neighbouring tiles jump in opposite phases, like a chequerboard.
    const float phase = secondsAt(t) * kPi * float(jumps_) * 2 + ((col + row) % 2 ? kPi : 0);
    moveTile(tile, 0, 0, std::sin(phase) * amplitude_);
}

SplitRows* SplitRows::create(float duration, unsigned rows) {
    return makeAutoreleased<SplitRows>(duration, rows);
}

void SplitRows::shapeTile(int, int row, float t, GridTile& tile) {
    // Even rows go toward lower x and odd ones toward higher x. With a width of 480, row 0 has
    // moved by -240 at t = 0.5 and by the full width at the end.
    moveTile(tile, splitDirection(row) * area().size.width * t, 0);
}

SplitCols* SplitCols::create(float duration, unsigned cols) {
    return makeAutoreleased<SplitCols>(duration, cols);
}

void SplitCols::shapeTile(int col, int, float t, GridTile& tile) {
    moveTile(tile, 0, splitDirection(col) * area().size.height * t);
}

}  // namespace engine
