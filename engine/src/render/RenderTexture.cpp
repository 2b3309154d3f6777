/*
 * A node that other nodes can be drawn into, and whose picture can then be shown or saved.
 * beginWithClear points the device and the renderer's projection at the target, render draws node
 * trees, and end puts back what was there before. Renderer batches its drawing, so each switch of
 * target has a flush before it; without one, waiting triangles would land in the wrong picture.
 */
#include "engine/RenderTexture.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Graphics.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Trace.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height) {
    RenderTexture* texture = makeAutoreleased<RenderTexture>();
    texture->width_ = std::max(width, 0);
    texture->height_ = std::max(height, 0);
    texture->setAnchorPoint({0.5f, 0.5f});
    texture->setContentSize({float(texture->width_), float(texture->height_)});
    RenderDevice* device = Graphics::instance().renderDevice();
    // Without a device or with an empty size the node is still returned, with target_ unset;
    // beginWithClear, draw and readPixels then do nothing useful but return early.
    if (device && width > 0 && height > 0) texture->target_ = device->createTarget(width, height);
    if (!texture->target_) log("render texture %dx%d: no drawing target", width, height);
    return texture;
}

RenderTexture::~RenderTexture() {
    // Ends an open pass first, so the device is pointed back at its previous target before this
    // one is destroyed.
    if (drawing_) end();
    if (RenderDevice* device = Graphics::instance().renderDevice(); device && target_)
        device->destroyTexture(target_);
}

void RenderTexture::beginWithClear(Color4B color) {
    RenderDevice* device = Graphics::instance().renderDevice();
    if (!target_ || !device || drawing_) return;
    Renderer& renderer = Graphics::instance().renderer();
    renderer.flush();  // what was batched belongs to the previous target
    // Kept per texture, so one begun inside another's pass hands the outer target and projection
    // back. In the projection set below, with a height of 320, y = 0 lands on row 320 and y = 320
    // on row 0.
    previousTarget_ = device->target();
    previousProjection_ = renderer.projection();
    device->setTarget(target_);
    // Points to target pixels: y flips, origin moves to the top left.
    renderer.setProjection({1, 0, 0, -1, 0, float(height_)});
    device->clear(color);
    drawing_ = true;
}

void RenderTexture::render(Node* node) {
    if (!drawing_ || !node) return;
    // Starting from the parent's transform places the node as it stands in its own tree; a node
    // without a parent is placed by its own transform alone.
    const Node* parent = node->parent();
    Graphics::instance().renderer().drawTree(
        node, parent ? parent->nodeToWorldTransform() : AffineTransform::identity());
}

void RenderTexture::end() {
    if (!drawing_) return;
    Renderer& renderer = Graphics::instance().renderer();
    // Must come before the target and projection change: the last batch still belongs to this
    // texture.
    renderer.flush();
    if (RenderDevice* device = Graphics::instance().renderDevice())
        device->setTarget(previousTarget_);
    renderer.setProjection(previousProjection_);
    drawing_ = false;
}

bool RenderTexture::readPixels(Image& out) {
    out = Image{};
    RenderDevice* device = Graphics::instance().renderDevice();
    if (!target_ || !device) return false;
    // Sends out drawing that still waits, to whichever target is current, before the switch. That
    // target is restored afterwards, so reading also works in the middle of another pass.
    Graphics::instance().renderer().flush();
    const TextureId previous = device->target();
    device->setTarget(target_);
    const bool ok = device->readPixels(out.rgba, out.width, out.height);
    device->setTarget(previous);
    if (!ok) out = Image{};
    return ok;
}

// Reads back, encodes and writes in turn; the first step that fails is logged and ends the call.
// The name is appended to the writable path.
bool RenderTexture::saveToFile(const std::string& name) {
    Image image;
    std::vector<std::uint8_t> png;
    std::string error;
    if (!readPixels(image)) {
        log("render texture: cannot read back %s", name.c_str());
        return false;
    }
    if (!encodePngRgb(image, png, error)) {
        log("render texture: cannot encode %s: %s", name.c_str(), error.c_str());
        return false;
    }
    if (!FileUtils::writeFileAtomically(FileUtils::instance().writablePath() + name, png, &error)) {
        log("render texture: cannot write %s: %s", name.c_str(), error.c_str());
        return false;
    }
    Trace::write("file", "wrote %s %dx%d", name.c_str(), image.width, image.height);
    return true;
}

void RenderTexture::draw(Renderer& renderer, const AffineTransform& world, Color4B tint) {
    // Not shown while its own pass is open, as the target would be read while it is being drawn
    // into.
    if (!target_ || drawing_) return;
    // The target's first row is its top, which is what the quad's top (v = 0) shows.
    renderer.drawQuad(target_, BlendMode::Premultiplied, world,
                      Rect{0, 0, float(width_), float(height_)}, Rect{0, 0, 1, 1}, tint);
}

}  // namespace engine
