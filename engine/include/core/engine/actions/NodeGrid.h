#pragma once
// How a node is drawn through a grid: the node is drawn into a texture and the texture is shown
// on a grid of tiles that a grid effect has moved.
#include <cstdint>

#include "engine/Geometry.h"
#include "engine/Object.h"

namespace engine {

class Node;
class Renderer;

class NodeGrid : public Object {
public:
    // Draws `node` through the grid. False while the grid is drawing the node itself: then the
    // node draws as usual.
    virtual bool visitThrough(Node& node, Renderer& renderer, const AffineTransform& parentWorld,
                              std::uint8_t parentOpacity, Color3B parentColor) = 0;
};

}  // namespace engine
