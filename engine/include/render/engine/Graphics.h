#pragma once
// What the frame is drawn with: the renderer, the texture and sprite-frame caches, the clear
// colour. Takes the director's drawing turn: the running scene, then the overlay, into the
// installed render device (see Backends.h).
#include <vector>

#include "engine/FrameCompositor.h"
#include "engine/FrameListener.h"
#include "engine/Geometry.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace engine {

class Node;
class RenderDevice;
class Texture;
class View;

class Graphics final : public FrameListener {
public:
    static Graphics& instance();
    ~Graphics() override;
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    TextureCache& textureCache() { return textures_; }
    SpriteFrameCache& spriteFrameCache() { return frames_; }
    Renderer& renderer() { return renderer_; }
    RenderDevice* renderDevice() const { return renderer_.device(); }
    // Installs the device (see installRenderDevice); null draws nothing.
    void setRenderDevice(RenderDevice* device);
    void setClearColor(Color4B color) { clearColor_ = color; }
    // The next rasterised frame is drawn and presented whole, changed or not.
    void redrawWhole() { compositor_.forget(renderer_.device()); }

    // Draws the running scene with the frame projection and presents it when it changed.
    void drawScene() { drawFrame(true); }
    // Makes the picture of a frame that was walked without rasterising (someone reads it back).
    void rasterizeCurrentFrame();

    void sceneReplaced() override;
    // Only what changed since the last presented frame is redrawn (see FrameCompositor); a
    // frame that shows nothing new is not presented, and answers false.
    bool drawFrame(bool rasterize) override;
    void reset() override;

private:
    Graphics();
    void decodeWhatTheFrameShows();
    void drawTrees();
    void drawBands(const View& view, Node* backdrop);

    TextureCache textures_;
    SpriteFrameCache frames_;
    Renderer renderer_;
    FrameCompositor compositor_;
    Color4B clearColor_{0, 0, 0, 255};
    bool frameRasterized_ = false;
    unsigned decodedGeneration_ = 0;  // the textures' pending generation at the last look
    std::vector<Texture*> waiting_;   // scratch of that look
};

}  // namespace engine
