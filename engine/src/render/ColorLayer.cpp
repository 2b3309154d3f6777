/*
 * Fills a node's content rectangle with one colour. Creation splits the colour into the node's
 * colour and its opacity, and drawing uses only the tint it is handed.
 */
#include "engine/ColorLayer.h"

#include "engine/Director.h"
#include "engine/Renderer.h"

namespace engine {

ColorLayer* ColorLayer::create(Color4B color) {
    const Size window = Director::instance().windowSize();
    return create(color, window.width, window.height);
}

ColorLayer* ColorLayer::create(Color4B color, float width, float height) {
    ColorLayer* layer = makeAutoreleased<ColorLayer>();
    layer->setColor({color.r, color.g, color.b});
    layer->setOpacity(color.a);
    layer->setContentSize({width, height});
    return layer;
}

void ColorLayer::draw(Renderer& renderer, const AffineTransform& world, Color4B tint) {
    const Size size = contentSize();
    // Texture 0 stands for no texture, so the quad shows the plain tint.
    renderer.drawQuad(0, BlendMode::Alpha, world, Rect{0, 0, size.width, size.height},
                      Rect{0, 0, 1, 1}, tint);
}

}  // namespace engine
