#include "engine/Graphics.h"

#include <cmath>

#include "engine/Backends.h"
#include "engine/Director.h"
#include "engine/RenderDevice.h"
#include "engine/Scene.h"
#include "engine/Texture.h"

namespace engine {

Graphics& Graphics::instance() {
    // The director is made first so that it outlives the caches at exit.
    Director::instance();
    static Graphics graphics;
    return graphics;
}

Graphics::Graphics() { Director::instance().addFrameListener(this); }

Graphics::~Graphics() { Director::instance().removeFrameListener(this); }

void Graphics::setRenderDevice(RenderDevice* device) {
    compositor_.forget(renderer_.device());
    installRenderDevice(device);
}

void Graphics::sceneReplaced() { textures_.removeUnused(); }

namespace {
// The bands' picture is dimmed by this much black, so the play area reads as the play area.
constexpr Color4B kBandDimming{0, 0, 0, 90};

// The content's rectangle in whole frame pixels, origin top left.
PixelRect contentPixels(const View& view) {
    const Rect content = view.contentRect();
    const Rect pixels{content.minX(), view.frameSize().height - content.maxY(), content.size.width,
                      content.size.height};
    const int left = int(std::lround(pixels.minX())), top = int(std::lround(pixels.minY()));
    return {left, top, int(std::lround(pixels.maxX())) - left,
            int(std::lround(pixels.maxY())) - top};
}
}  // namespace

// Where the frame has bands, the running scene's backdrop covers the frame first and the
// content is kept inside its own rectangle: whatever reaches beyond the design area stays
// unseen at every shape, as it is at the design shape.
void Graphics::drawTrees() {
    const Director& director = Director::instance();
    const View& view = director.currentView();
    const bool bands = view.hasBands() && renderer_.device();
    Scene* scene = director.runningScene();
    if (bands) drawBands(view, scene ? scene->backdrop() : nullptr);
    renderer_.setProjection(view.pointsToPixels());
    if (bands) {
        const PixelRect content = contentPixels(view);
        renderer_.setScreenClip(&content);
    }
    renderer_.drawTree(scene);
    renderer_.drawTree(director.overlay());
    if (bands) renderer_.setScreenClip(nullptr);
}

void Graphics::drawBands(const View& view, Node* backdrop) {
    if (!backdrop) return;
    const Node* parent = backdrop->parent();
    renderer_.setProjection(view.pointsToCoveringPixels());
    renderer_.drawTree(backdrop,
                       parent ? parent->nodeToWorldTransform() : AffineTransform::identity());
    renderer_.setProjection(AffineTransform::identity());
    const Size frame = view.frameSize();
    renderer_.drawQuad(0, BlendMode::Alpha, AffineTransform::identity(),
                       {0, 0, frame.width, frame.height}, {0, 0, 1, 1}, kBandDimming);
    renderer_.flush();
}

// A frame's drawing decodes the pictures that wait for it one by one as it meets them. When new
// ones were made since the last rasterised frame, a first pass that draws nothing finds those
// this frame shows, and they are decoded side by side beforehand.
void Graphics::decodeWhatTheFrameShows() {
    decodedGeneration_ = Texture::pendingGeneration();
    waiting_.clear();
    renderer_.setRasterizing(false);
    renderer_.collectWaiting(&waiting_);
    drawTrees();
    renderer_.collectWaiting(nullptr);
    Texture::decodeTogether(waiting_);
    waiting_.clear();
}

bool Graphics::drawFrame(bool rasterize) {
    RenderDevice* device = renderer_.device();
    if (!device) return false;
    device->setTarget(0);
    if (rasterize && decodedGeneration_ != Texture::pendingGeneration()) decodeWhatTheFrameShows();
    frameRasterized_ = rasterize;
    if (!rasterize) {
        renderer_.setRasterizing(false);
        drawTrees();
        renderer_.setRasterizing(true);
        return false;
    }
    renderer_.setRasterizing(true);
    renderer_.setRecordingScreen(true);
    drawTrees();
    renderer_.setRecordingScreen(false);
    return compositor_.compose(*device, renderer_, clearColor_);
}

void Graphics::rasterizeCurrentFrame() {
    if (!frameRasterized_) drawFrame(true);
}

void Graphics::reset() {
    compositor_.forget(renderer_.device());
    frames_.clear();
    textures_.removeAll();
    clearColor_ = Color4B{0, 0, 0, 255};
    frameRasterized_ = false;
    decodedGeneration_ = 0;
}

}  // namespace engine
