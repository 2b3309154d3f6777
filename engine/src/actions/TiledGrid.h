#pragma once
// The grid a grid effect puts on its node: the tiles as the effect last shaped them, and the
// drawing of the node through them.
#include <vector>

#include "FrameCanvas.h"
#include "engine/actions/GridEffects.h"
#include "engine/actions/NodeGrid.h"

namespace engine {

// Where vertex (col, row) of a cols × rows grid over `area` rests.
inline GridPoint gridRestPoint(const Rect& area, int cols, int rows, int col, int row) {
    return {area.minX() + area.size.width * float(col) / float(cols),
            area.minY() + area.size.height * float(row) / float(rows), 0};
}

class TiledGrid : public NodeGrid {
    friend ObjectMaker;

public:
    static TiledGrid* create(int cols, int rows, const Rect& area);
    bool visitThrough(Node& node, Renderer& renderer, const AffineTransform& parentWorld,
                      std::uint8_t parentOpacity, Color3B parentColor) override;

    int columns() const { return cols_; }
    int rows() const { return rows_; }
    GridTile& tile(int col, int row) { return tiles_[std::size_t(row) * cols_ + col]; }
    // The rest corner of grid vertex (col, row) in points.
    GridPoint rest(int col, int row) const;
    // Every tile back to rest.
    void resetTiles();

private:
    TiledGrid(int cols, int rows, const Rect& area);
    void buildMesh(const FrameCanvas& canvas);

    int cols_, rows_;
    Rect area_;
    std::vector<GridTile> tiles_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    FrameCanvas canvas_;
    bool drawing_ = false;
};

}  // namespace engine
