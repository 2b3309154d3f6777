/*
 * Draws a picture, or a rectangle cut from one, as a quad in the scene. Image files, textures and
 * sprite frames are all reduced to a texture plus a texture rect, and setting the rect also sets
 * the content size. At drawing the rect picks the part of the texture to sample and the content
 * size gives the quad's size, so a size changed afterwards stretches the picture.
 */
#include "engine/Sprite.h"

#include "engine/Director.h"
#include "engine/Graphics.h"
#include "engine/NodeDump.h"
#include "engine/Renderer.h"
#include "engine/SpriteDump.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"

namespace engine {

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

Sprite::~Sprite() = default;

Sprite* Sprite::create() { return makeAutoreleased<Sprite>(); }

Sprite* Sprite::create(const std::string& file) {
    Sprite* sprite = create();
    sprite->setImageFile(file);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    Sprite* sprite = create();
    sprite->setTexture(texture);
    if (texture)
        sprite->setTextureRect({0, 0, texture->contentSize().width, texture->contentSize().height});
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    Sprite* sprite = create();
    sprite->setTexture(texture);
    sprite->setTextureRect(rect);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    Sprite* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

void Sprite::setTexture(Texture* texture) { texture_ = texture; }

// Overwrites any content size set earlier, so a custom size must be set after this call.
void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    setContentSize(rect.size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    setTexture(frame->texture());
    setTextureRect(frame->rect());
}

// When the file cannot be loaded, the old picture is dropped, but the name is kept for
// describeImage to print.
void Sprite::setImageFile(const std::string& file) {
    file_ = file;
    Texture* texture = Graphics::instance().textureCache().addImage(file);
    setTexture(texture);
    setTextureRect(texture ? Rect{0, 0, texture->contentSize().width, texture->contentSize().height}
                           : Rect{});
}

void Sprite::draw(Renderer& renderer, const AffineTransform& world, Color4B tint) {
    const TextureId id = renderer.handleOf(texture_.get());
    // A zero id must leave here, since the lines below dereference texture_.
    if (!id || rect_.size.width <= 0 || rect_.size.height <= 0) return;
    const float tw = float(texture_->pixelsWide()), th = float(texture_->pixelsHigh());
    Rect uv{rect_.minX() / tw, rect_.minY() / th, rect_.size.width / tw, rect_.size.height / th};
    // Mirroring samples backwards: in a texture 200 wide, a rect at x 50 and 100 wide has u 0.25
    // and width 0.5; flipped, it starts at 0.75 with width -0.5.
    if (flipX_) uv = {uv.maxX(), uv.minY(), -uv.size.width, uv.size.height};
    if (flipY_) uv = {uv.minX(), uv.maxY(), uv.size.width, -uv.size.height};
    const Size size = contentSize();
    renderer.drawQuad(id, blend_, world, Rect{0, 0, size.width, size.height}, uv, tint);
}

void Sprite::describeExtra(std::string& out) const { describeImage(this, out); }

}  // namespace engine
