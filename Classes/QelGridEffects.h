/*
 * Static factories pass their arguments to the engine's grid actions and return the concrete
 * action type, which the caller then runs on a node. Most take the duration first and then the
 * grid size, columns before rows, followed by the settings of the effect. Both sizes are plain
 * ints, so swapping them compiles and silently gives a different grid. Nothing is checked or
 * stored on the way through.
 */
#pragma once
// Grid effects: the node drawn on a grid of cols × rows tiles whose corners move.
#include "engine/actions/GridEffects.h"

// A grid of 15 columns and 10 rows has 150 tiles and 16 × 11 = 176 corner points, so finer grids
// cost more work per frame.
class QelShaky3D {
public:
    static engine::Shaky3D* applyShaky3D(float duration, int cols, int rows, int range,
                                         bool shakeZ) {
        return engine::Shaky3D::create(duration, cols, rows, range, shakeZ);
    }
};

class QelWaves3D {
public:
    // The wave count is unsigned: a negative argument would convert to a huge count instead of
    // being refused.
    static engine::Waves3D* applyWaves3D(float duration, int cols, int rows, unsigned waves,
                                         float amplitude) {
        return engine::Waves3D::create(duration, cols, rows, waves, amplitude);
    }
};

// The two flips ask for no grid size, only a duration.
class QelFlipX3D {
public:
    static engine::FlipX3D* applyFlipX3D(float duration) {
        return engine::FlipX3D::create(duration);
    }
};

class QelFlipY3D {
public:
    static engine::FlipY3D* applyFlipY3D(float duration) {
        return engine::FlipY3D::create(duration);
    }
};

class QelRipple3D {
public:
    // The centre comes as two floats and is packed into one point for the engine. It stands
    // between the grid size and the radius, and since ints convert to floats silently, a misplaced
    // argument still compiles.
    static engine::Ripple3D* applyRipple3D(float duration, int cols, int rows, float centreX,
                                           float centreY, float radius, unsigned waves,
                                           float amplitude) {
        return engine::Ripple3D::create(duration, cols, rows, {centreX, centreY}, radius, waves,
                                        amplitude);
    }
};

class QelLiquid {
public:
    // Takes the same arguments in the same order as QelWaves3D, so one effect can be swapped for
    // the other without touching the values.
    static engine::Liquid* applyLiquid(float duration, int cols, int rows, unsigned waves,
                                       float amplitude) {
        return engine::Liquid::create(duration, cols, rows, waves, amplitude);
    }
};

class QelWaves {
public:
    // The two flags choose the directions independently, so both, one or neither can be set.
    static engine::Waves* applyWaves(float duration, int cols, int rows, unsigned waves,
                                     float amplitude, bool horizontal, bool vertical) {
        return engine::Waves::create(duration, cols, rows, waves, amplitude, horizontal, vertical);
    }
};

class QelTwirl {
public:
    // Unlike the ripple there is no radius: the twirl count follows the centre directly.
    static engine::Twirl* applyTwirl(float duration, int cols, int rows, float centreX,
                                     float centreY, unsigned twirls, float amplitude) {
        return engine::Twirl::create(duration, cols, rows, {centreX, centreY}, twirls, amplitude);
    }
};

class QelShakyTiles3D {
public:
    // Same parameters as QelShaky3D, but a different engine action and return type, so a variable
    // of one type cannot hold the other.
    static engine::ShakyTiles3D* applyShakyTiles3D(float duration, int cols, int rows, int range,
                                                   bool shakeZ) {
        return engine::ShakyTiles3D::create(duration, cols, rows, range, shakeZ);
    }
};

class QelShatteredTiles3D {
public:
    // The last flag says whether the range also applies to depth.
    static engine::ShatteredTiles3D* applyShatteredTiles3D(float duration, int cols, int rows,
                                                           int range, bool shatterZ) {
        return engine::ShatteredTiles3D::create(duration, cols, rows, range, shatterZ);
    }
};

class QelShuffleTiles {
public:
    // The seed is handed on by the caller rather than drawn here, so a varied shuffle needs a
    // varied seed.
    static engine::ShuffleTiles* applyShuffleTiles(float duration, int cols, int rows,
                                                   unsigned seed) {
        return engine::ShuffleTiles::create(duration, cols, rows, seed);
    }
};

// The four fade-out wrappers share one signature and differ only in the engine action, which sets
// the direction.
class QelFadeOutTRTiles {
public:
    static engine::FadeOutTRTiles* applyFadeOutTRTiles(float duration, int cols, int rows) {
        return engine::FadeOutTRTiles::create(duration, cols, rows);
    }
};

class QelFadeOutBLTiles {
public:
    static engine::FadeOutBLTiles* applyFadeOutBLTiles(float duration, int cols, int rows) {
        return engine::FadeOutBLTiles::create(duration, cols, rows);
    }
};

class QelFadeOutUpTiles {
public:
    static engine::FadeOutUpTiles* applyFadeOutUpTiles(float duration, int cols, int rows) {
        return engine::FadeOutUpTiles::create(duration, cols, rows);
    }
};

class QelFadeOutDownTiles {
public:
    static engine::FadeOutDownTiles* applyFadeOutDownTiles(float duration, int cols, int rows) {
        return engine::FadeOutDownTiles::create(duration, cols, rows);
    }
};

class QelTurnOffTiles {
public:
    static engine::TurnOffTiles* applyTurnOffTiles(float duration, int cols, int rows) {
        return engine::TurnOffTiles::create(duration, cols, rows);
    }
};

class QelWavesTiles3D {
public:
    // The last two arguments are a count and a strength, in the same order as in QelJumpTiles3D.
    static engine::WavesTiles3D* applyWavesTiles3D(float duration, int cols, int rows,
                                                   unsigned waves, float amplitude) {
        return engine::WavesTiles3D::create(duration, cols, rows, waves, amplitude);
    }
};

class QelJumpTiles3D {
public:
    static engine::JumpTiles3D* applyJumpTiles3D(float duration, int cols, int rows, unsigned jumps,
                                                 float amplitude) {
        return engine::JumpTiles3D::create(duration, cols, rows, jumps, amplitude);
    }
};

// The split effects take one unsigned count instead of a grid size: rows here, columns in
// QelSplitCols.
class QelSplitRows {
public:
    static engine::SplitRows* applySplitRows(float duration, unsigned rows) {
        return engine::SplitRows::create(duration, rows);
    }
};

class QelSplitCols {
public:
    static engine::SplitCols* applySplitCols(float duration, unsigned cols) {
        return engine::SplitCols::create(duration, cols);
    }
};

class QelLens3D {
public:
    // The lens takes a centre and a radius like the ripple, but no wave count or amplitude.
    static engine::Lens3D* applyLens3D(float duration, int cols, int rows, float centreX,
                                       float centreY, float radius) {
        return engine::Lens3D::create(duration, cols, rows, {centreX, centreY}, radius);
    }
};
