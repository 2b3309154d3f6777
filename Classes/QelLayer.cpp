/*
 * Creates plain and coloured layers, attaches each to its parent at z-order 0, and wraps a few
 * layer properties. The sized colour overload builds on the unsized one, so colour conversion and
 * attaching happen in one place.
 */
#include "QelLayer.h"

#include <cstdint>

#include "engine/ColorLayer.h"

engine::Layer* QelLayer::layerAdd(engine::Node* parent) {
    engine::Layer* layer = engine::Layer::create();
    parent->addChild(layer, 0);
    return layer;
}

engine::ColorLayer* QelLayer::layerAdd(engine::Node* parent, int red, int green, int blue,
                                       int alpha) {
    // Components wrap modulo 256 instead of being clamped, so an alpha of 256 gives 0, fully
    // transparent.
    engine::ColorLayer* layer = engine::ColorLayer::create(
        {std::uint8_t(red), std::uint8_t(green), std::uint8_t(blue), std::uint8_t(alpha)});
    parent->addChild(layer, 0);
    return layer;
}

engine::ColorLayer* QelLayer::layerAdd(engine::Node* parent, int red, int green, int blue,
                                       int alpha, float width, float height) {
    // The layer is already attached at its default size here; the next step replaces that size.
    engine::ColorLayer* layer = layerAdd(parent, red, green, blue, alpha);
    layer->setContentSize({width, height});
    return layer;
}

void QelLayer::applyContentSize(engine::Layer* layer, float width, float height) {
    layer->setContentSize({width, height});
}

bool QelLayer::checkTouchEnabled(engine::Layer* layer) { return layer->isTouchEnabled(); }
bool QelLayer::checkHidden(engine::Layer* layer) { return layer->isVisible(); }

engine::Vec2 QelLayer::QelconvertToNodeSpace(engine::Layer* layer, engine::Vec2 world) {
    return layer->convertToNodeSpace(world);
}
