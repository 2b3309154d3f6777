#pragma once
// Delivers the queued input events to the running scene at step 1 of a frame: menus claim the
// touches they hit, the rest go to every touch-enabled layer, top-most first; the back key goes
// to key-enabled layers. Nothing is delivered while a transition runs.
#include <memory>
#include <mutex>
#include <vector>

#include "engine/FrameListener.h"
#include "engine/Touch.h"

namespace engine {

class Scene;

class InputDispatcher final : public FrameListener {
public:
    static InputDispatcher& instance();
    ~InputDispatcher() override;

    // Thread-safe: queues an event for step 1 of the next frame.
    void queueInput(const InputEvent& event);
    void dispatch(Scene* scene, const InputEvent& event);
    // Forgets touches in flight (the scene changed under them).
    void forgetTouches();
    // The fingers down now and where they are, in window points.
    std::size_t fingerCount() const;
    Vec2 fingerLocation(std::size_t index) const;

    void deliverInput(Scene* running) override;
    void sceneSwitched() override { forgetTouches(); }
    void reset() override;

private:
    InputDispatcher();
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::mutex queueMutex_;
    std::vector<InputEvent> queued_, delivering_;
};

}  // namespace engine
