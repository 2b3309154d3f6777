#pragma once
// Delivers one queued input event to the running scene: menus claim the touches they hit, the
// rest go to every touch-enabled layer, top-most first; the back key goes to key-enabled layers.
#include <memory>

#include "engine/Touch.h"

namespace engine {

class Scene;

class InputDispatcher {
public:
    InputDispatcher();
    ~InputDispatcher();
    void dispatch(Scene* scene, const InputEvent& event);
    // Forgets touches in flight (the scene changed under them).
    void reset();
    // The fingers down now and where they are, in window points.
    std::size_t fingerCount() const;
    Vec2 fingerLocation(std::size_t index) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
