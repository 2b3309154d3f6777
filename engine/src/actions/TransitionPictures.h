#pragma once
// What a transition picture is made from: the canvas and the two scenes, each captured at most
// once a frame and only when asked for.
#include "FrameCanvas.h"
#include "engine/Scene.h"

namespace engine {

class TransitionPictures {
public:
    TransitionPictures(FrameCanvas& onto, Scene* out, Scene* in)
        : canvas(onto), out_(out), in_(in) {}
    TextureId out() {
        return outPicture_ ? outPicture_ : (outPicture_ = canvas.captureScene(0, out_));
    }
    TextureId in() { return inPicture_ ? inPicture_ : (inPicture_ = canvas.captureScene(1, in_)); }

    FrameCanvas& canvas;

private:
    Scene* out_;
    Scene* in_;
    TextureId outPicture_ = 0;
    TextureId inPicture_ = 0;
};

// Draws one transition frame at progress t (0–1); `variant` picks a direction or an axis.
using TransitionComposer = void (*)(TransitionPictures& pictures, float t, int variant);

// Families of transitions, one composer each (the variant numbers are theirs).
void composeCrossFade(TransitionPictures&, float t, int);
void composeFadeColor(TransitionPictures&, float t, int);
void composeMoveIn(TransitionPictures&, float t, int side);
void composeSlideIn(TransitionPictures&, float t, int side);
void composeJumpZoom(TransitionPictures&, float t, int);
void composeRotoZoom(TransitionPictures&, float t, int);
void composeShrinkGrow(TransitionPictures&, float t, int);
void composeFlip(TransitionPictures&, float t, int axisAndZoom);
void composeTilesFade(TransitionPictures&, float t, int direction);
void composeTurnOffTiles(TransitionPictures&, float t, int);
void composeSplit(TransitionPictures&, float t, int rows);
void composeCut(TransitionPictures&, float t, int);
void composeWipe(TransitionPictures&, float t, int kind);
void composeRadialWipe(TransitionPictures&, float t, int clockwise);
void composePageTurn(TransitionPictures&, float t, int);

// Sides a scene comes in from.
enum TransitionSide { kFromBottom, kFromLeft, kFromRight, kFromTop };

// A transform that scales and turns (degrees, clockwise) a full-frame picture about the frame's
// centre and then moves it by `offset` (frame pixels).
AffineTransform aroundFrameCentre(const FrameCanvas& canvas, float scale, float degrees,
                                  Vec2 offset = {});

}  // namespace engine
