#pragma once
// Puts a recorded frame on the screen, redrawing only what changed since the frame before. The
// picture is kept on the screen when the device's screen keeps its pixels between presents, else
// in a target of the screen's size that is copied to the screen whole after each change. Where
// the drawing calls of the two frames differ (a short list of disjoint boxes around the calls, or
// around each quad of a call made of quads, that moved, changed, came or went) the picture is
// cleared and redrawn, clipped to those boxes (each batch within its own recorded clip too), and
// presented; where an upright opaque quad covers a whole box, nothing before it is drawn there. A
// frame that draws exactly what the last one drew is neither drawn nor presented. Any change to a
// texture's pixels (see RenderDevice::contentSerial), to the screen's size or to the clear colour
// redraws the whole frame, and so does every change on a device whose clipped drawing is not the
// same pixels as the unclipped (see RenderDevice::clipsExactly).
#include <array>

#include "engine/FrameRecord.h"
#include "engine/Geometry.h"

namespace engine {

class Renderer;

class FrameCompositor {
public:
    // Draws the renderer's screen record (and starts it afresh); whether a new picture was
    // presented.
    bool compose(RenderDevice& device, Renderer& renderer, Color4B clear);
    // The kept picture goes (its target too while `device` is the one it is on); the next frame
    // is drawn whole.
    void forget(RenderDevice* device);

    // Boxes redrawn by the last frame that was presented (whole frames included).
    int redrawnBoxes() const { return damageCount_; }

private:
    static constexpr int kMaxBoxes = 16;

    bool wholeFrameChanged(RenderDevice& device, Color4B clear, int width, int height) const;
    void findChanges(const FrameRecord& now);
    void addChange(const DrawnBox& box);
    void addChange(const FrameRecord& record, const DrawRun& call);
    void markWhole(int width, int height);
    void keepPictureFor(RenderDevice& device, int width, int height);
    void redraw(RenderDevice& device, Renderer& renderer, const FrameRecord& now, Color4B clear,
                TextureId into);

    RenderDevice* device_ = nullptr;
    TextureId target_ = 0;
    int width_ = 0, height_ = 0;
    bool kept_ = false;  // the target holds the last presented frame
    Color4B clear_;
    unsigned long long serial_ = 0;
    FrameRecord last_;
    std::array<DrawnBox, kMaxBoxes> damage_;
    int damageCount_ = 0;
    bool whole_ = false;  // the whole frame is redrawn, unclipped
};

}  // namespace engine
