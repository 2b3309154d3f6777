// Transitions that break the old scene into tiles or strips over the new one.
#include <cmath>
#include <vector>

#include "TileRules.h"
#include "TransitionPictures.h"

namespace engine {

namespace {

constexpr int kTileColumns = 12;
// A fixed seed makes the tiles go in the same order each time the transition plays.
constexpr unsigned kTurnOffSeed = 20140917;

// Cells are measured in canvas units, and a tile is named by its column and row counted from the
// origin.
struct TileGrid {
    int cols, rows;
    float w, h;
    Rect tile(int c, int r) const { return {float(c) * w, float(r) * h, w, h}; }
};

TileGrid tileGridOf(const FrameCanvas& canvas) {
    // The row count follows the canvas's proportions to keep tiles nearly square: 1200 by 800
    // gives 8 rows of 100 by 100 tiles. A very wide canvas still gets one row.
    const int rows = std::max(1, int(std::lround(kTileColumns * canvas.height() / canvas.width())));
    return {kTileColumns, rows, canvas.width() / kTileColumns, canvas.height() / float(rows)};
}

void drawTileScaled(FrameCanvas& canvas, TextureId picture, const Rect& tile, float scale) {
    if (scale <= 0) return;
    // Scaling about the tile's own middle makes it shrink in place; about the origin it would also
    // slide away.
    const float cx = tile.midX(), cy = tile.midY();
    const AffineTransform place = AffineTransform::translation(cx, cy) *
                                  AffineTransform::scaling(scale, scale) *
                                  AffineTransform::translation(-cx, -cy);
    canvas.drawImage(picture, tile, place);
}

}  // namespace

void composeTilesFade(TransitionPictures& p, float t, int direction) {
    // Both pictures are fetched before the first draw, so no capture falls between two draws on
    // the canvas.
    const TextureId out = p.out(), in = p.in();
    p.canvas.drawImage(in);
    const TileGrid grid = tileGridOf(p.canvas);
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.cols; ++c)
            drawTileScaled(p.canvas, out, grid.tile(c, r),
                           tileFadeScale(TileFade(direction), c, r, grid.cols, grid.rows, t));
}

void composeTurnOffTiles(TransitionPictures& p, float t, int) {
    // Kept from frame to frame and shared by all plays of this transition. The order depends only
    // on the count and the fixed seed, so the size alone tells whether it still fits.
    static std::vector<int> order;
    const TextureId out = p.out(), in = p.in();
    p.canvas.drawImage(in);
    const TileGrid grid = tileGridOf(p.canvas);
    const int count = grid.cols * grid.rows;
    if (int(order.size()) != count) shuffledTiles(order, count, kTurnOffSeed);
    // The first tiles in the order are the ones already gone: of 96 tiles at t = 0.25, drawing
    // starts at entry 24 and the new scene shows through the rest.
    for (int k = tilesTurnedOff(count, t); k < count; ++k) {
        const int tile = order[std::size_t(k)];
        drawTileScaled(p.canvas, out, grid.tile(tile % grid.cols, tile / grid.cols), 1);
    }
}

// Three strips of the old scene move apart (columns up and down, rows left and right).
void composeSplit(TransitionPictures& p, float t, int rows) {
    constexpr int kStrips = 3;
    const TextureId out = p.out(), in = p.in();
    p.canvas.drawImage(in);
    const float w = p.canvas.width(), h = p.canvas.height();
    const float eased = t * t;  // slow to part, then quick
    for (int k = 0; k < kStrips; ++k) {
        // At t = 0.5 the eased value is 0.25, so strips 0 and 2 have moved a quarter of the frame
        // one way and strip 1 a quarter the other way.
        const float d = splitDirection(k) * eased;
        const Rect strip = rows ? Rect{0, h * float(k) / kStrips, w, h / kStrips}
                                : Rect{w * float(k) / kStrips, 0, w / kStrips, h};
        const AffineTransform away =
            rows ? AffineTransform::translation(d * w, 0) : AffineTransform::translation(0, d * h);
        p.canvas.drawImage(out, strip, away);
    }
}

}  // namespace engine
