#pragma once
// The catalogue of scene transitions, chosen by number (0–33).
#include "engine/actions/TransitionScene.h"

namespace engine {

enum class TransitionKind {
    CrossFade = 0,
    FadeColor,
    TilesFadeBottomLeft,
    TilesFadeDown,
    TilesFadeTopRight,
    TilesFadeUp,
    FlipAngular,
    FlipX,
    FlipY,
    JumpZoom,
    MoveInBottom,
    MoveInLeft,
    MoveInRight,
    MoveInTop,
    PageTurn,
    ProgressBase,
    ProgressHorizontal,
    ProgressInOut,
    ProgressOutIn,
    ProgressRadialCCW,
    ProgressRadialCW,
    ProgressVertical,
    RotoZoom,
    ShrinkGrow,
    SlideInBottom,
    SlideInLeft,
    SlideInRight,
    SlideInTop,
    SplitCols,
    SplitRows,
    TurnOffTiles,
    ZoomFlipAngular,
    ZoomFlipX,
    ZoomFlipY,
};

constexpr int kTransitionCount = 34;

// The transition from the running scene to `in`, autoreleased; null for a value outside 0–33
// or a null scene. Writes the scene trace line; the caller then replaces the scene with it.
TransitionScene* createTransition(int value, float duration, Scene* in);

// "CrossFade", "ProgressVertical", …; null outside 0–33.
const char* transitionName(int value);

}  // namespace engine
