/*
 * Draws a node through a grid of movable tiles. visitThrough captures the node into a picture,
 * builds a mesh from the tiles as they stand and draws the picture with it. Effects change the
 * tiles between draws through resetTiles and tile. Positions come from the moved corners but
 * picture coordinates from the resting ones, which is what makes the image bend.
 */
#include "TiledGrid.h"

#include <algorithm>

#include "FrameMesh.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Renderer.h"

namespace engine {

namespace {
// Seen from about where a 60° field of view puts the eye for the window's height.
constexpr float kEyeDistanceShare = 1.0f / 1.1566f;
// The picture starts out transparent, so parts the node does not cover let what lies behind show
// through.
constexpr Color4B kClear{0, 0, 0, 0};
}  // namespace

TiledGrid* TiledGrid::create(int cols, int rows, const Rect& area) {
    return makeAutoreleased<TiledGrid>(cols, rows, area);
}

TiledGrid::TiledGrid(int cols, int rows, const Rect& area)
    : cols_(std::max(cols, 1)), rows_(std::max(rows, 1)), area_(area) {
    tiles_.resize(std::size_t(cols_) * rows_);
    // Tiles share no vertices, so neighbours can part and fade separately.
    vertices_.resize(tiles_.size() * 4);
    indices_.reserve(tiles_.size() * 6);
    // Two triangles for each tile, meeting on the diagonal from corner 0 to corner 3: tile 1 gets
    // 4, 5, 7 and 4, 7, 6.
    for (int i = 0; i < int(tiles_.size()); ++i)
        for (int k : {0, 1, 3, 0, 3, 2}) indices_.push_back(i * 4 + k);
    resetTiles();
}

GridPoint TiledGrid::rest(int col, int row) const {
    return gridRestPoint(area_, cols_, rows_, col, row);
}

void TiledGrid::resetTiles() {
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < cols_; ++c) {
            GridTile& t = tile(c, r);
            t.corners[0] = rest(c, r);
            t.corners[1] = rest(c + 1, r);
            t.corners[2] = rest(c, r + 1);
            t.corners[3] = rest(c + 1, r + 1);
            t.alpha = 1;
        }
}

void TiledGrid::buildMesh(const FrameCanvas& canvas) {
    const AffineTransform toFrame = canvas.pointsToFrame();
    const Vec2 centre{area_.midX(), area_.midY()};
    const float eye = Director::instance().windowSize().height * kEyeDistanceShare;
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < cols_; ++c) {
            const GridTile& t = tile(c, r);
            const GridPoint restCorners[4] = {rest(c, r), rest(c + 1, r), rest(c, r + 1),
                                              rest(c + 1, r + 1)};
            // Clamped first because an effect may leave alpha outside 0 to 1, and a byte would not
            // hold the result. The added half rounds: 0.5 becomes 128.
            const std::uint8_t alpha = std::uint8_t(std::clamp(t.alpha, 0.0f, 1.0f) * 255 + 0.5f);
            Vertex* v = &vertices_[(std::size_t(r) * cols_ + c) * 4];
            for (int k = 0; k < 4; ++k) {
                const Vec2 seen = seenInPerspective({t.corners[k].x, t.corners[k].y},
                                                    t.corners[k].z, centre, eye);
                const Vec2 at = toFrame.apply(seen);
                const Vec2 uv = canvas.uvAt(toFrame.apply({restCorners[k].x, restCorners[k].y}));
                v[k] = {at.x, at.y, Color4B{255, 255, 255, alpha}, uv.x, uv.y};
            }
        }
}

bool TiledGrid::visitThrough(Node& node, Renderer& renderer, const AffineTransform& parentWorld,
                             std::uint8_t parentOpacity, Color3B parentColor) {
    // Drawing the node for the capture can lead back here. False tells that inner visit the grid
    // has not handled it, while true means handled, even if the canvas could not begin.
    if (drawing_) return false;
    if (!canvas_.begin(renderer)) return true;
    drawing_ = true;
    // Keep the grid alive while the node draws: a call made from drawing could drop it.
    RefPtr<TiledGrid> self(this);
    const TextureId picture =
        canvas_.capture(0, &node, parentWorld, parentOpacity, parentColor, kClear);
    drawing_ = false;
    // Built after the capture, so tile changes made while the node was drawing are included.
    buildMesh(canvas_);
    canvas_.drawMesh(picture, vertices_.data(), int(vertices_.size()), indices_.data(),
                     int(indices_.size()));
    canvas_.end();
    return true;
}

}  // namespace engine
