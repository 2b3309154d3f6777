#pragma once
// The drawing surface's frame (pixels) and the design resolution laid over it. The design area
// is fitted whole (show-all): the largest uniform scale at which all of it is visible, centred.
// A frame of another shape than the design area keeps two bands beside it (or above and below)
// that the content never reaches; touches that begin there reach nothing.
#include "engine/Geometry.h"

namespace engine {

class View {
public:
    void setFrameSize(Size pixels) { frame_ = pixels; }
    Size frameSize() const { return frame_; }
    void setDesignResolution(Size points) { design_ = points; }
    Size designResolution() const { return design_; }

    // Pixels per point of the fitted content.
    float scale() const;
    // Pixel offset of the content's lower left corner from the frame's lower left corner.
    Vec2 offset() const;
    // Where the content lies on the frame, in pixels from the bottom left.
    Rect contentRect() const;
    // True when the content leaves bands on the frame.
    bool hasBands() const;
    // Whether a pixel (origin top left) lies on the content.
    bool showsContent(Vec2 view) const;
    // Pixel (origin top left) → point (origin bottom left).
    Vec2 convertToGL(Vec2 view) const;
    Vec2 convertToView(Vec2 gl) const;
    // Points → frame pixels, for the renderer.
    AffineTransform pointsToPixels() const;
    // Points → frame pixels with the design area scaled uniformly to cover the whole frame,
    // centred (what overflows falls off the frame): the bands' backdrop is drawn through it.
    AffineTransform pointsToCoveringPixels() const;

private:
    AffineTransform placed(float scale) const;

    Size frame_;
    Size design_;
};

}  // namespace engine
