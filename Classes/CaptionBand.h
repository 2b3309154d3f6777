#pragma once
// A rounded rectangle in the node's colour and opacity, filling its content size: the band a
// caption sits on. Drawn as one triangle fan, remade only when the size changes.
#include <vector>

#include "EngineServices.h"

class CaptionBand : public engine::Node {
public:
    static CaptionBand* create(float cornerRadius);
    void setContentSize(engine::Size size) override;
    void draw(engine::Renderer& renderer, const engine::AffineTransform& world,
              engine::Color4B tint) override;

    CaptionBand() = default;

private:
    float radius_ = 0;
    std::vector<engine::Vertex> vertices_;  // centre, then the outline
    std::vector<int> indices_;
};
