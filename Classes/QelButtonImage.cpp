/*
 * Image menu items are built here from two or three image files, then recoloured, re-imaged and
 * switched on or off through static calls that take the item. No state is kept, so the caller
 * holds on to the returned item.
 */
#include "QelButtonImage.h"

#include <cstdint>

#include "engine/Sprite.h"

engine::MenuItem* QelButtonImage::imageAdd(const std::string& normal, const std::string& selected) {
    return engine::MenuItem::create(normal, selected);
}

engine::MenuItem* QelButtonImage::imageAdd(const std::string& normal, const std::string& selected,
                                           const std::string& disabled) {
    return engine::MenuItem::create(normal, selected, disabled);
}

void QelButtonImage::applyColor(engine::MenuItem* item, float red, float green, float blue) {
    // The cast through int drops the fraction and gives values outside 0–255 a defined wrap to 8
    // bits: 127.9 becomes 127 and 300 becomes 44.
    item->setColor({std::uint8_t(int(red)), std::uint8_t(int(green)), std::uint8_t(int(blue))});
}

void QelButtonImage::changeNormalImage(engine::MenuItem* item, const std::string& file) {
    item->setNormalImage(engine::Sprite::create(file));
}

void QelButtonImage::changeSelectedImage(engine::MenuItem* item, const std::string& file) {
    item->setSelectedImage(engine::Sprite::create(file));
}

void QelButtonImage::applyEnabled(engine::MenuItem* item, bool enabled) {
    item->setEnabled(enabled);
}
bool QelButtonImage::fetchEnable(engine::MenuItem* item) { return item->isEnabled(); }
bool QelButtonImage::fetchHidden(engine::MenuItem* item) { return item->isVisible(); }
