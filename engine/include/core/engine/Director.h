#pragma once
// The one scene manager: runs the frame loop in its fixed order, owns the scene stack, the
// scheduler, the action manager and the frame clock. The layers above (drawing, input, sound)
// take their turns as frame listeners.
//
// Frame order: 1 the sound's step, queued input and posted work, 2 actions, 3 updates then
// timers, 4 a pending scene change, 5 draw, 6 drain the autorelease pool.
#include <functional>
#include <mutex>
#include <vector>

#include "engine/ActionManager.h"
#include "engine/FrameClock.h"
#include "engine/Geometry.h"
#include "engine/Object.h"
#include "engine/Scheduler.h"
#include "engine/View.h"

namespace engine {

class FrameListener;
class Node;
class RenderDevice;
class Scene;

class Director {
public:
    static Director& instance();

    // --- the view ---
    bool hasView() const { return hasView_; }
    View& view() {
        hasView_ = true;
        return view_;
    }
    // The view as it is, without claiming it.
    const View& currentView() const { return view_; }
    // The size a fresh view (at start and after reset()) is laid out in, frame and design alike.
    void setDesignSize(Size points);
    // Always the design size.
    Size windowSize() const { return view_.designResolution(); }
    Vec2 convertToGL(Vec2 view) const { return view_.convertToGL(view); }
    Vec2 convertToView(Vec2 gl) const { return view_.convertToView(gl); }

    // --- scenes ---
    void runWithScene(Scene* scene);
    // Takes effect at step 4 of this frame.
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    void popToRootScene();
    Scene* runningScene() const { return running_.get(); }
    // True while a transition is the running scene.
    bool inTransition() const;

    // --- time ---
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double animationInterval() const { return interval_; }
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool displaysStats() const { return displayStats_; }
    const FrameClock& clock() const { return clock_; }

    // --- the frame ---
    // One frame with the given step; draws (step 5) when the director is animating. Answers
    // whether a new picture was presented (false: the one on show stays, nothing changed).
    bool mainLoop(float dt);
    // Only steps 1–4 and 6, no drawing.
    void tick(float dt);
    // Off (headless runs): frames are walked as if drawn but nothing is rasterised; the drawing
    // makes the picture when someone reads the screen back.
    void setRasterizeEveryFrame(bool on) { rasterizeEveryFrame_ = on; }

    // A node drawn above whatever scene runs, on every screen. The director keeps it running
    // and calls its update(dt) at the end of each tick, after the scene change, so it sees
    // everything the frame started. Null removes it.
    void setOverlay(Node* overlay);
    Node* overlay() const { return overlay_.get(); }

    // Thread-safe: runs `work` on the engine thread at step 1 of the next frame.
    void post(std::function<void()> work);

    // --- the layers above ---
    // Each listener is called until it is removed; it stays through reset().
    void addFrameListener(FrameListener* listener);
    void removeFrameListener(FrameListener* listener);

    // --- services ---
    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actionManager() { return actions_; }

    // Drops every scene, timer, action, observer and posted work (and, through the listeners,
    // every texture and queued event) and starts afresh (tests and hosts shutting down). The
    // installed services are kept.
    void reset();

private:
    Director() = default;
    void deliverQueued();
    void switchToNextScene();
    void leaveScene(Scene& old, Scene& next);
    void setNextScene(Scene* scene);
    template <class Turn>
    void forEachListener(Turn turn);

    Size designSize_;
    View view_;
    bool hasView_ = false;
    Scheduler scheduler_;
    ActionManager actions_;
    std::vector<FrameListener*> listeners_;

    RefPtr<Scene> running_;
    RefPtr<Scene> next_;
    std::vector<RefPtr<Scene>> stack_;  // running scene on top
    RefPtr<Node> overlay_;
    bool cleanupOnSwitch_ = true;
    bool screenLeft_ = false;  // a scene was replaced in this frame

    double interval_ = 1.0 / 60.0;
    bool paused_ = false;
    bool animating_ = true;
    bool ended_ = false;
    bool displayStats_ = false;
    bool rasterizeEveryFrame_ = true;
    FrameClock clock_;

    std::mutex queueMutex_;
    std::vector<std::function<void()>> posted_, postedRunning_;
};

}  // namespace engine
