#pragma once
// The root of what the director shows. Named after the screen's layer class for the trace.
#include "engine/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    // Transitions are scenes too; the director treats them specially.
    virtual bool isTransition() const { return false; }
    const char* kindName() const override { return "Scene"; }
    Scene();
};

}  // namespace engine
