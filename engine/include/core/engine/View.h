#pragma once
// The drawing surface's frame (pixels) and the design resolution laid over it. Only the
// no-border policy exists: the design area is scaled uniformly to cover the frame and centred,
// whatever overflows is cut equally on both sides.
#include "engine/Geometry.h"

namespace engine {

class View {
public:
    void setFrameSize(Size pixels) { frame_ = pixels; }
    Size frameSize() const { return frame_; }
    void setDesignResolution(Size points) { design_ = points; }
    Size designResolution() const { return design_; }

    float scale() const;
    // Pixel offset of the design area's lower left corner from the frame's lower left corner
    // (negative where the design area overflows).
    Vec2 offset() const;
    // Pixel (origin top left) → point (origin bottom left).
    Vec2 convertToGL(Vec2 view) const;
    Vec2 convertToView(Vec2 gl) const;
    // Points → frame pixels, for the renderer.
    AffineTransform pointsToPixels() const;

private:
    Size frame_;
    Size design_;
};

}  // namespace engine
