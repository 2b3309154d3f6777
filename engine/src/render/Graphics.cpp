#include "engine/Graphics.h"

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

void Graphics::drawTrees() {
    const Director& director = Director::instance();
    renderer_.drawTree(director.runningScene());
    renderer_.drawTree(director.overlay());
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
    renderer_.setProjection(Director::instance().currentView().pointsToPixels());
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
