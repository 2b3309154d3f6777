#pragma once
// Grid effects: interval actions that show their node on a grid of cols × rows tiles laid over
// the window and move the grid's corners (toward the viewer too; depth is seen in perspective).
// The node keeps the last picture after the effect ends, until StopGrid or another effect.
#include <vector>

#include "engine/Geometry.h"
#include "engine/Object.h"
#include "engine/actions/ActionInterval.h"

namespace engine {

class TiledGrid;

// A corner of a tile in window points; z toward the viewer.
struct GridPoint {
    float x = 0, y = 0, z = 0;
};

struct GridTile {
    // Bottom left, bottom right, top left, top right.
    GridPoint corners[4];
    float alpha = 1;
};

class GridEffect : public ActionInterval {
public:
    ~GridEffect() override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    int columns() const { return cols_; }
    int rows() const { return rows_; }

protected:
    GridEffect(float duration, int cols, int rows);
    // Moves one tile, handed in at rest, for progress t.
    virtual void shapeTile(int col, int row, float t, GridTile& tile) = 0;
    // Where grid vertex (col, row) rests, in window points.
    GridPoint restPoint(int col, int row) const;
    // The part of the window the grid covers: what the frame shows of it.
    const Rect& area() const { return area_; }
    // Seconds since the effect began, for the wave-like effects.
    float secondsAt(float t) const { return t * duration(); }
    // Updates so far: a new shake each frame.
    unsigned updates() const { return updates_; }

private:
    int cols_, rows_;
    Rect area_;
    unsigned updates_ = 0;
    RefPtr<TiledGrid> grid_;
};

// Effects that move each grid vertex on its own, the same way for every tile sharing it.
class VertexGridEffect : public GridEffect {
protected:
    using GridEffect::GridEffect;
    virtual GridPoint shapeVertex(int col, int row, GridPoint rest, float t) = 0;

private:
    void shapeTile(int col, int row, float t, GridTile& tile) final;
};

// Takes the grid off the node: it draws plainly again.
class StopGrid : public ActionInstant {
    friend ObjectMaker;

public:
    static StopGrid* create();
    void update(float t) override;
    StopGrid* clone() const override { return create(); }

private:
    StopGrid() = default;
};

// --- effects on the grid's vertices ---

class Shaky3D : public VertexGridEffect {
    friend ObjectMaker;

public:
    static Shaky3D* create(float duration, int cols, int rows, int range, bool shakeZ);
    Shaky3D* clone() const override {
        return create(duration(), columns(), rows(), range_, shakeZ_);
    }

private:
    Shaky3D(float d, int c, int r, int range, bool z)
        : VertexGridEffect(d, c, r), range_(range), shakeZ_(z) {}
    GridPoint shapeVertex(int col, int row, GridPoint rest, float t) override;
    int range_;
    bool shakeZ_;
};

class Waves3D : public VertexGridEffect {
    friend ObjectMaker;

public:
    static Waves3D* create(float duration, int cols, int rows, unsigned waves, float amplitude);
    Waves3D* clone() const override {
        return create(duration(), columns(), rows(), waves_, amplitude_);
    }

private:
    Waves3D(float d, int c, int r, unsigned w, float a)
        : VertexGridEffect(d, c, r), waves_(w), amplitude_(a) {}
    GridPoint shapeVertex(int col, int row, GridPoint rest, float t) override;
    unsigned waves_;
    float amplitude_;
};

// Turns the node over about its vertical (FlipX3D) or horizontal (FlipY3D) middle line.
class FlipX3D : public VertexGridEffect {
    friend ObjectMaker;

public:
    static FlipX3D* create(float duration);
    FlipX3D* clone() const override { return create(duration()); }

protected:
    // A fine mesh: the perspective is only approximated, cell by cell.
    FlipX3D(float d, bool aboutHorizontal)
        : VertexGridEffect(d, 16, 16), horizontal_(aboutHorizontal) {}
    GridPoint shapeVertex(int col, int row, GridPoint rest, float t) override;
    bool horizontal_;
};

class FlipY3D : public FlipX3D {
    friend ObjectMaker;

public:
    static FlipY3D* create(float duration);
    FlipY3D* clone() const override { return create(duration()); }

private:
    explicit FlipY3D(float d) : FlipX3D(d, true) {}
};

class Ripple3D : public VertexGridEffect {
    friend ObjectMaker;

public:
    static Ripple3D* create(float duration, int cols, int rows, Vec2 centre, float radius,
                            unsigned waves, float amplitude);
    Ripple3D* clone() const override {
        return create(duration(), columns(), rows(), centre_, radius_, waves_, amplitude_);
    }

private:
    Ripple3D(float d, int c, int r, Vec2 centre, float radius, unsigned w, float a)
        : VertexGridEffect(d, c, r), centre_(centre), radius_(radius), waves_(w), amplitude_(a) {}
    GridPoint shapeVertex(int col, int row, GridPoint rest, float t) override;
    Vec2 centre_;
    float radius_;
    unsigned waves_;
    float amplitude_;
};

class Liquid : public VertexGridEffect {
    friend ObjectMaker;

public:
    static Liquid* create(float duration, int cols, int rows, unsigned waves, float amplitude);
    Liquid* clone() const override {
        return create(duration(), columns(), rows(), waves_, amplitude_);
    }

private:
    Liquid(float d, int c, int r, unsigned w, float a)
        : VertexGridEffect(d, c, r), waves_(w), amplitude_(a) {}
    GridPoint shapeVertex(int col, int row, GridPoint rest, float t) override;
    unsigned waves_;
    float amplitude_;
};

class Waves : public VertexGridEffect {
    friend ObjectMaker;

public:
    static Waves* create(float duration, int cols, int rows, unsigned waves, float amplitude,
                         bool horizontal, bool vertical);
    Waves* clone() const override {
        return create(duration(), columns(), rows(), waves_, amplitude_, horizontal_, vertical_);
    }

private:
    Waves(float d, int c, int r, unsigned w, float a, bool h, bool v)
        : VertexGridEffect(d, c, r), waves_(w), amplitude_(a), horizontal_(h), vertical_(v) {}
    GridPoint shapeVertex(int col, int row, GridPoint rest, float t) override;
    unsigned waves_;
    float amplitude_;
    bool horizontal_, vertical_;
};

class Twirl : public VertexGridEffect {
    friend ObjectMaker;

public:
    static Twirl* create(float duration, int cols, int rows, Vec2 centre, unsigned twirls,
                         float amplitude);
    Twirl* clone() const override {
        return create(duration(), columns(), rows(), centre_, twirls_, amplitude_);
    }

private:
    Twirl(float d, int c, int r, Vec2 centre, unsigned n, float a)
        : VertexGridEffect(d, c, r), centre_(centre), twirls_(n), amplitude_(a) {}
    GridPoint shapeVertex(int col, int row, GridPoint rest, float t) override;
    Vec2 centre_;
    unsigned twirls_;
    float amplitude_;
};

// A magnifying lens over the circle; it does not change with time.
class Lens3D : public VertexGridEffect {
    friend ObjectMaker;

public:
    static Lens3D* create(float duration, int cols, int rows, Vec2 centre, float radius);
    Lens3D* clone() const override {
        return create(duration(), columns(), rows(), centre_, radius_);
    }

private:
    Lens3D(float d, int c, int r, Vec2 centre, float radius)
        : VertexGridEffect(d, c, r), centre_(centre), radius_(radius) {}
    GridPoint shapeVertex(int col, int row, GridPoint rest, float t) override;
    Vec2 centre_;
    float radius_;
};

// --- effects on whole tiles ---

// Each corner shakes anew every frame (ShakyTiles3D) or once for good (ShatteredTiles3D).
class ShakyTiles3D : public GridEffect {
    friend ObjectMaker;

public:
    static ShakyTiles3D* create(float duration, int cols, int rows, int range, bool shakeZ);
    ShakyTiles3D* clone() const override {
        return create(duration(), columns(), rows(), range_, shakeZ_);
    }

protected:
    ShakyTiles3D(float d, int c, int r, int range, bool z, bool once)
        : GridEffect(d, c, r), range_(range), shakeZ_(z), once_(once) {}
    void shapeTile(int col, int row, float t, GridTile& tile) override;
    int range_;
    bool shakeZ_;
    bool once_;
};

class ShatteredTiles3D : public ShakyTiles3D {
    friend ObjectMaker;

public:
    static ShatteredTiles3D* create(float duration, int cols, int rows, int range, bool shatterZ);
    ShatteredTiles3D* clone() const override {
        return create(duration(), columns(), rows(), range_, shakeZ_);
    }

private:
    ShatteredTiles3D(float d, int c, int r, int range, bool z)
        : ShakyTiles3D(d, c, r, range, z, true) {}
};

// Tiles slide to places in a random order given by the seed.
class ShuffleTiles : public GridEffect {
    friend ObjectMaker;

public:
    static ShuffleTiles* create(float duration, int cols, int rows, unsigned seed);
    void startWithTarget(Node* target) override;
    ShuffleTiles* clone() const override { return create(duration(), columns(), rows(), seed_); }

private:
    ShuffleTiles(float d, int c, int r, unsigned seed) : GridEffect(d, c, r), seed_(seed) {}
    void shapeTile(int col, int row, float t, GridTile& tile) override;
    unsigned seed_;
    std::vector<int> places_;
};

// Tiles shrink away as a front sweeps the grid.
class FadeOutTiles : public GridEffect {
public:
    enum Direction { kTowardTopRight, kTowardBottomLeft, kUpward, kDownward };
    void shapeTile(int col, int row, float t, GridTile& tile) override;

protected:
    FadeOutTiles(float d, int c, int r, Direction direction)
        : GridEffect(d, c, r), direction_(direction) {}
    Direction direction_;
};

template <FadeOutTiles::Direction D>
class FadeOutTilesToward : public FadeOutTiles {
    friend ObjectMaker;

public:
    static FadeOutTilesToward* create(float duration, int cols, int rows) {
        return makeAutoreleased<FadeOutTilesToward>(duration, cols, rows);
    }
    FadeOutTilesToward* clone() const override { return create(duration(), columns(), rows()); }

private:
    FadeOutTilesToward(float d, int c, int r) : FadeOutTiles(d, c, r, D) {}
};

// The bottom-left tiles go first, the top-right ones last; and so on.
using FadeOutTRTiles = FadeOutTilesToward<FadeOutTiles::kTowardTopRight>;
using FadeOutBLTiles = FadeOutTilesToward<FadeOutTiles::kTowardBottomLeft>;
using FadeOutUpTiles = FadeOutTilesToward<FadeOutTiles::kUpward>;
using FadeOutDownTiles = FadeOutTilesToward<FadeOutTiles::kDownward>;

// Tiles switch off one by one in a random order (the same on every run).
class TurnOffTiles : public GridEffect {
    friend ObjectMaker;

public:
    static TurnOffTiles* create(float duration, int cols, int rows, unsigned seed = 0);
    void startWithTarget(Node* target) override;
    TurnOffTiles* clone() const override { return create(duration(), columns(), rows(), seed_); }

private:
    TurnOffTiles(float d, int c, int r, unsigned seed) : GridEffect(d, c, r), seed_(seed) {}
    void shapeTile(int col, int row, float t, GridTile& tile) override;
    unsigned seed_;
    std::vector<int> rank_;
};

class WavesTiles3D : public GridEffect {
    friend ObjectMaker;

public:
    static WavesTiles3D* create(float duration, int cols, int rows, unsigned waves,
                                float amplitude);
    WavesTiles3D* clone() const override {
        return create(duration(), columns(), rows(), waves_, amplitude_);
    }

private:
    WavesTiles3D(float d, int c, int r, unsigned w, float a)
        : GridEffect(d, c, r), waves_(w), amplitude_(a) {}
    void shapeTile(int col, int row, float t, GridTile& tile) override;
    unsigned waves_;
    float amplitude_;
};

class JumpTiles3D : public GridEffect {
    friend ObjectMaker;

public:
    static JumpTiles3D* create(float duration, int cols, int rows, unsigned jumps, float amplitude);
    JumpTiles3D* clone() const override {
        return create(duration(), columns(), rows(), jumps_, amplitude_);
    }

private:
    JumpTiles3D(float d, int c, int r, unsigned j, float a)
        : GridEffect(d, c, r), jumps_(j), amplitude_(a) {}
    void shapeTile(int col, int row, float t, GridTile& tile) override;
    unsigned jumps_;
    float amplitude_;
};

// Rows slide out sideways, alternately left and right.
class SplitRows : public GridEffect {
    friend ObjectMaker;

public:
    static SplitRows* create(float duration, unsigned rows);
    SplitRows* clone() const override { return create(duration(), unsigned(rows())); }

private:
    SplitRows(float d, unsigned r) : GridEffect(d, 1, int(r)) {}
    void shapeTile(int col, int row, float t, GridTile& tile) override;
};

// Columns slide out up and down, alternately.
class SplitCols : public GridEffect {
    friend ObjectMaker;

public:
    static SplitCols* create(float duration, unsigned cols);
    SplitCols* clone() const override { return create(duration(), unsigned(columns())); }

private:
    SplitCols(float d, unsigned c) : GridEffect(d, int(c), 1) {}
    void shapeTile(int col, int row, float t, GridTile& tile) override;
};

}  // namespace engine
