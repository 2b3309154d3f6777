#pragma once
// Changing the running scene through the director, with a catalogue of transitions.
namespace engine {
class Scene;
}

enum QelTransition {
    CrossFade = 0,
    FadeColor = 1,
    TilesFadeBottomLeft = 2,
    TilesFadeDown = 3,
    TilesFadeTopRight = 4,
    TilesFadeUp = 5,
    FlipAngular = 6,
    FlipX = 7,
    FlipY = 8,
    JumpZoom = 9,
    MoveInBottom = 10,
    MoveInLeft = 11,
    MoveInRight = 12,
    MoveInTop = 13,
    PageTurn = 14,
    ProgressBase = 15,
    ProgressHorizontal = 16,
    ProgressInOut = 17,
    ProgressOutIn = 18,
    ProgressRadialCCW = 19,
    ProgressRadialCW = 20,
    ProgressVertical = 21,
    RotoZoom = 22,
    ShrinkGrow = 23,
    SlideInBottom = 24,
    SlideInLeft = 25,
    SlideInRight = 26,
    SlideInTop = 27,
    SplitCols = 28,
    SplitRows = 29,
    TurnOffTiles = 30,
    ZoomFlipAngular = 31,
    ZoomFlipX = 32,
    ZoomFlipY = 33,
};

class QelNavigation {
public:
    // Returns at once; the change happens over the next frames. A transition outside 0–33 does
    // nothing at all: the scene is not shown.
    static void presentView(engine::Scene* scene, int transition, float duration);
    // At once, without a transition.
    static void presentView(engine::Scene* scene);
    static void pushView(engine::Scene* scene);
    static void popView();
    static void popToRootView();
    static void end();
    static void pause();
    static void resume();
};
