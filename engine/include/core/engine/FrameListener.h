#pragma once
// A part of the engine above the core that takes its turns in each frame (the order is in
// Director.h). The director calls its listeners in the order they were added; every turn does
// nothing unless overridden.
namespace engine {

class Scene;

class FrameListener {
public:
    virtual ~FrameListener() = default;
    // Step 1, before anything else of the frame: the step just gone (sound runs in game time).
    virtual void frameStarted(float dt) {}
    // Step 1, after every frameStarted: queued input for the running scene (null when none
    // runs yet).
    virtual void deliverInput(Scene* running) {}
    // Step 4: the scene that went was replaced, not covered by a push: what only it used may go.
    virtual void sceneReplaced() {}
    // Step 4: the next scene runs now.
    virtual void sceneSwitched() {}
    // Step 5: the running scene and the overlay are drawn; `rasterize` off walks the frame as
    // if drawn without making its picture. Answers whether a new picture was presented.
    virtual bool drawFrame(bool rasterize) { return false; }
    // Director::reset: everything kept for the scenes goes.
    virtual void reset() {}
};

}  // namespace engine
