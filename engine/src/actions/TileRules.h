#pragma once
// Rules for pictures broken into tiles, shared by the tile transitions and the tile effects.
#include <vector>

namespace engine {

enum class TileFade { TowardTopRight, TowardBottomLeft, Upward, Downward };

// How much of a tile is left at progress t (1 whole, 0 gone) while a vanishing front sweeps
// over the grid: toward the top right, the bottom-left tiles go first.
float tileFadeScale(TileFade direction, int col, int row, int cols, int rows, float t);

// A random order of the tiles 0..count-1, the same on every run for the same seed.
void shuffledTiles(std::vector<int>& order, int count, unsigned seed);

// How many tiles are off at progress t when they switch off one by one.
int tilesTurnedOff(int count, float t);

// Split strips move apart: even ones one way, odd ones the other.
inline float splitDirection(int strip) { return strip % 2 == 0 ? -1.0f : 1.0f; }

}  // namespace engine
