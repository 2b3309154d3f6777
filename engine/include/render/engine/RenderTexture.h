#pragma once
// An offscreen picture of W × H points (one point, one pixel): begin, draw nodes into it, end,
// then read it back or save it. Placed in a tree, it shows what was drawn into it.
#include <string>

#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/RenderDevice.h"

namespace engine {

class RenderTexture : public Node {
    friend ObjectMaker;

public:
    // Without a render device the texture stays empty: drawing into it does nothing and reading
    // it back fails.
    static RenderTexture* create(int width, int height);
    ~RenderTexture() override;

    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }

    // Makes this the target of drawing and clears it to transparent black (or `color`).
    void begin() { beginWithClear({0, 0, 0, 0}); }
    void beginWithClear(Color4B color);
    // Draws `node` as it appears on screen (its parents' transforms included).
    void render(Node* node);
    // Hands drawing back to the previous target.
    void end();

    // RGBA, rows top to bottom.
    bool readPixels(Image& out);
    // Writes an RGB PNG (no alpha) of that name into the writable directory, replacing any
    // earlier file, and traces "file: wrote NAME WxH".
    bool saveToFile(const std::string& name);

    void draw(Renderer& renderer, const AffineTransform& world, Color4B tint) override;

protected:
    RenderTexture() = default;

private:
    TextureId target_ = 0;
    int width_ = 0, height_ = 0;
    bool drawing_ = false;
    TextureId previousTarget_ = 0;
    AffineTransform previousProjection_;
};

}  // namespace engine
