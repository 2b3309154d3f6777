/*
 * Bends a node's picture through a grid of tiles for as long as a timed action runs. Starting the
 * action builds a new grid over the visible window and gives it to the node. Each update then
 * returns the tiles to rest before shapeTile moves them, so offsets never pile up from frame to
 * frame. The grid stays on the node until something replaces or clears it, which is what StopGrid
 * does.
 */
#include "engine/actions/GridEffects.h"

#include <algorithm>

#include "TiledGrid.h"
#include "engine/Director.h"
#include "engine/Node.h"

namespace engine {

namespace {
// The part of the window that the frame shows (a frame could cut the design area), so
// that the grid's picture never reaches beyond the captured frame.
Rect visibleWindow() {
    Director& director = Director::instance();
    const Size window = director.windowSize();
    const Rect whole{0, 0, window.width, window.height};
    if (!director.hasView()) return whole;
    const View& view = director.view();
    const float s = view.scale();
    if (s <= 0) return whole;
    const Vec2 o = view.offset();
    const Size frame = view.frameSize();
    // Frame edges are turned back into window points: an offset of -50 at scale 2 means the first
    // 25 points are cut off.
    const float x0 = std::max(0.0f, -o.x / s), y0 = std::max(0.0f, -o.y / s);
    const float x1 = std::min(window.width, (frame.width - o.x) / s);
    const float y1 = std::min(window.height, (frame.height - o.y) / s);
    return x1 > x0 && y1 > y0 ? Rect{x0, y0, x1 - x0, y1 - y0} : whole;
}
}  // namespace

GridEffect::GridEffect(float duration, int cols, int rows)
    : ActionInterval(duration),
      cols_(std::max(cols, 1)),
      rows_(std::max(rows, 1)),
      area_(visibleWindow()) {}

GridEffect::~GridEffect() = default;

void GridEffect::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    updates_ = 0;
    area_ = visibleWindow();
    grid_ = TiledGrid::create(cols_, rows_, area_);
    target->setGrid(grid_.get());
}

void GridEffect::update(float t) {
    if (!grid_) return;
    ++updates_;
    grid_->resetTiles();
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < cols_; ++c) shapeTile(c, r, t, grid_->tile(c, r));
}

GridPoint GridEffect::restPoint(int col, int row) const {
    return gridRestPoint(area_, cols_, rows_, col, row);
}

// Tiles that share a vertex pass the same column, row and rest position, so a shapeVertex that
// depends only on its arguments keeps the surface unbroken.
void VertexGridEffect::shapeTile(int col, int row, float t, GridTile& tile) {
    tile.corners[0] = shapeVertex(col, row, tile.corners[0], t);
    tile.corners[1] = shapeVertex(col + 1, row, tile.corners[1], t);
    tile.corners[2] = shapeVertex(col, row + 1, tile.corners[2], t);
    tile.corners[3] = shapeVertex(col + 1, row + 1, tile.corners[3], t);
}

StopGrid* StopGrid::create() { return makeAutoreleased<StopGrid>(); }

void StopGrid::update(float) {
    if (target_) target_->setGrid(nullptr);
}

}  // namespace engine
