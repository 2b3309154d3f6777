/*
 * Turns a transition number into a running transition. The number indexes a table whose entries
 * pair a drawing function with a variant, and one scene class serves them all by calling its
 * entry's function each time it is asked to compose. Timing, hand-over and scene lifetime stay in
 * TransitionScene.
 */
#include "engine/actions/Transitions.h"

#include "TileRules.h"
#include "TransitionPictures.h"
#include "engine/Trace.h"

namespace engine {

namespace {

struct TransitionEntry {
    const char* name;
    TransitionComposer compose;
    int variant;
};

// A flag beside the flip numbers 0 to 2, clear of both their bits: ZoomFlipAngular passes 2 | 4 =
// 6.
constexpr int kZoom = 4;

// The position is the number callers pass: 0 is CrossFade, 6 is FlipAngular. Moving or inserting a
// line renumbers all that follow. A line too many fails to compile, but one too few leaves a null
// name and composer at the end.
constexpr TransitionEntry kCatalogue[kTransitionCount] = {
    {"CrossFade", composeCrossFade, 0},
    {"FadeColor", composeFadeColor, 0},
    {"TilesFadeBottomLeft", composeTilesFade, int(TileFade::TowardBottomLeft)},
    {"TilesFadeDown", composeTilesFade, int(TileFade::Downward)},
    {"TilesFadeTopRight", composeTilesFade, int(TileFade::TowardTopRight)},
    {"TilesFadeUp", composeTilesFade, int(TileFade::Upward)},
    {"FlipAngular", composeFlip, 2},
    {"FlipX", composeFlip, 0},
    {"FlipY", composeFlip, 1},
    {"JumpZoom", composeJumpZoom, 0},
    {"MoveInBottom", composeMoveIn, kFromBottom},
    {"MoveInLeft", composeMoveIn, kFromLeft},
    {"MoveInRight", composeMoveIn, kFromRight},
    {"MoveInTop", composeMoveIn, kFromTop},
    {"PageTurn", composePageTurn, 0},
    {"ProgressBase", composeCut, 0},
    {"ProgressHorizontal", composeWipe, 0},
    {"ProgressInOut", composeWipe, 2},
    {"ProgressOutIn", composeWipe, 3},
    {"ProgressRadialCCW", composeRadialWipe, 0},
    {"ProgressRadialCW", composeRadialWipe, 1},
    {"ProgressVertical", composeWipe, 1},
    {"RotoZoom", composeRotoZoom, 0},
    {"ShrinkGrow", composeShrinkGrow, 0},
    {"SlideInBottom", composeSlideIn, kFromBottom},
    {"SlideInLeft", composeSlideIn, kFromLeft},
    {"SlideInRight", composeSlideIn, kFromRight},
    {"SlideInTop", composeSlideIn, kFromTop},
    {"SplitCols", composeSplit, 0},
    {"SplitRows", composeSplit, 1},
    {"TurnOffTiles", composeTurnOffTiles, 0},
    {"ZoomFlipAngular", composeFlip, 2 | kZoom},
    {"ZoomFlipX", composeFlip, 0 | kZoom},
    {"ZoomFlipY", composeFlip, 1 | kZoom},
};

class ComposedTransition : public TransitionScene {
public:
    ComposedTransition(float duration, Scene* in, const TransitionEntry& entry)
        : TransitionScene(duration, in), entry_(entry) {}

protected:
    void compose(FrameCanvas& canvas, float progress) override {
        // Made anew for each frame, since it keeps a captured picture for as long as it lives and
        // the scenes may have changed.
        TransitionPictures pictures(canvas, outScene(), inScene());
        entry_.compose(pictures, progress, entry_.variant);
    }

private:
    // Only a reference, so the entry must outlive the scene; the table is static.
    const TransitionEntry& entry_;
};

}  // namespace

TransitionScene* createTransition(int value, float duration, Scene* in) {
    // Also guards the in->name() call in the trace below.
    if (value < 0 || value >= kTransitionCount || !in) return nullptr;
    Trace::write("scene", "replace %s transition=%d duration=%g", in->name().c_str(), value,
                 double(duration));
    return makeAutoreleased<ComposedTransition>(duration, in, kCatalogue[value]);
}

const char* transitionName(int value) {
    return value >= 0 && value < kTransitionCount ? kCatalogue[value].name : nullptr;
}

}  // namespace engine
