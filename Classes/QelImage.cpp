/*
 * Creates sprites from image files or sprite frames and changes their texture, flipping and
 * colour. The overloads with a parent rest on the file-only one, then place the sprite and attach
 * it at z-order 0. Frame names are looked up in the shared sprite frame cache, replacement images
 * in the shared texture cache.
 */
#include "QelImage.h"

#include <cstdio>

#include "engine/Director.h"
#include "engine/Graphics.h"
#include "engine/Log.h"
#include "engine/SpriteFrame.h"

engine::Sprite* QelImage::imageAdd(engine::Node* parent, const std::string& file, float x,
                                   float y) {
    engine::Sprite* sprite = imageAdd(file);
    sprite->setPosition(x, y);
    parent->addChild(sprite, 0);
    return sprite;
}

engine::Sprite* QelImage::imageAdd(engine::Node* parent, const std::string& file) {
    return imageAdd(parent, file, 0, 0);
}

engine::Sprite* QelImage::imageAdd(const std::string& file) { return engine::Sprite::create(file); }

engine::Sprite* QelImage::imageAddWithSpriteFrame(engine::SpriteFrame* frame) {
    return engine::Sprite::createWithSpriteFrame(frame);
}

engine::Sprite* QelImage::imageAddWithSpriteFrameName(const std::string& name) {
    engine::SpriteFrame* frame = engine::Graphics::instance().spriteFrameCache().find(name);
    if (!frame) {
        char message[256];
        // snprintf cuts a long message to fit: the fixed text takes 25 of the 255 usable
        // characters, so at most 230 bytes of the name appear.
        std::snprintf(message, sizeof message, "Invalid spriteFrameName: %s", name.c_str());
        engine::reportAssertion(__FILE__, __func__, __LINE__, message);
    }
    return imageAddWithSpriteFrame(frame);
}

void QelImage::imageChange(engine::Sprite* sprite, const std::string& file) {
    sprite->setTexture(engine::Graphics::instance().textureCache().addImage(file));
}

void QelImage::applyFlipX(engine::Sprite* sprite, bool flipped) { sprite->setFlippedX(flipped); }
void QelImage::applyFlipY(engine::Sprite* sprite, bool flipped) { sprite->setFlippedY(flipped); }

void QelImage::applyColor(engine::Sprite* sprite, int red, int green, int blue) {
    // The casts keep the low 8 bits and do not clamp: 256 becomes 0 and -1 becomes 255.
    sprite->setColor({std::uint8_t(red), std::uint8_t(green), std::uint8_t(blue)});
}

bool QelImage::fetchHidden(engine::Sprite* sprite) { return sprite->isVisible(); }
