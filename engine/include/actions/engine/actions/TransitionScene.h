#pragma once
// A scene that shows the change from the running scene to a new one over a duration.
//
// The director runs it like any scene. On entering, the new scene enters too (its timers and
// actions start) and the old one is told its exit has begun; both keep running and are drawn
// by the transition. When the time is up the transition hands the new scene to the director;
// on its exit the old scene exits, is cleaned up and released.
#include <memory>

#include "engine/Scene.h"

namespace engine {

class FrameCanvas;

class TransitionScene : public Scene {
public:
    ~TransitionScene() override;

    bool isTransition() const override { return true; }
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentWorld, std::uint8_t parentOpacity,
               Color3B parentColor) override;

    Scene* inScene() const { return in_.get(); }
    Scene* outScene() const { return out_.get(); }
    float duration() const { return duration_; }
    // 0 at the start, 1 when the time is up.
    float progress() const;

protected:
    // Takes the running scene as the one to leave.
    TransitionScene(float duration, Scene* in);
    // Draws the frame at `progress`; the canvas is set up for the current target.
    virtual void compose(FrameCanvas& canvas, float progress) = 0;

private:
    void releaseScenes();

    RefPtr<Scene> in_;
    RefPtr<Scene> out_;
    float duration_;
    double elapsed_ = 0;
    bool handedOver_ = false;
    std::unique_ptr<FrameCanvas> canvas_;
};

}  // namespace engine
