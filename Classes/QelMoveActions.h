/*
 * Static factories pack coordinate pairs into points for the engine's move and jump actions.
 */
#pragma once
// Moves and jumps, by an offset or to a point.
#include "engine/actions/MoveActions.h"

// From (100, 20), a move by (50, 0) ends at (150, 20), while QelMoveTo with the same numbers ends
// at (50, 0).
class QelMoveBy {
public:
    static engine::MoveBy* applyMove(float duration, float dx, float dy) {
        return engine::MoveBy::create(duration, {dx, dy});
    }
};

class QelMoveTo {
public:
    static engine::MoveTo* applyMove(float duration, float x, float y) {
        return engine::MoveTo::create(duration, {x, y});
    }
};

class QelJumpBy {
public:
    static engine::JumpBy* applyJump(float duration, float dx, float dy, float height, int jumps) {
        return engine::JumpBy::create(duration, {dx, dy}, height, jumps);
    }
};

class QelJumpTo {
public:
    static engine::JumpTo* applyJump(float duration, float x, float y, float height, int jumps) {
        return engine::JumpTo::create(duration, {x, y}, height, jumps);
    }
};
