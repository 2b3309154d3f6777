#pragma once
// The root of what the director shows. Named after the screen's layer class for the trace.
#include "engine/Node.h"

namespace engine {

class Scene : public Node {
    friend ObjectMaker;

public:
    static Scene* create();
    // Transitions are scenes too; the director treats them specially.
    virtual bool isTransition() const { return false; }
    const char* kindName() const override { return "Scene"; }
    // A scene that is let go without ever having run still cleans its screen up, so that the
    // screen's buttons let their targets (the screen itself, mostly) go.
    ~Scene() override;

protected:
    Scene();
};

}  // namespace engine
