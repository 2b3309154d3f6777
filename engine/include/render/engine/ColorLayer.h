#pragma once
#include "engine/Layer.h"

namespace engine {

// A layer filled with one colour; window-sized unless given a size.
class ColorLayer : public Layer {
    friend ObjectMaker;

public:
    static ColorLayer* create(Color4B color);
    static ColorLayer* create(Color4B color, float width, float height);
    void draw(Renderer& renderer, const AffineTransform& world, Color4B tint) override;
    const char* kindName() const override { return "ColorLayer"; }

protected:
    ColorLayer() = default;
};

}  // namespace engine
