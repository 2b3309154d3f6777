/*
 * Drives the game frame by frame and keeps the stack of scenes. The scene calls only change the
 * stack and note the wanted scene in next_; tick() makes the switch after input, posted work,
 * actions and timers have run, so a scene is not torn down in the middle of its own code.
 * mainLoop() puts drawing and the draining of the autorelease pool around tick(). Frame listeners
 * are told of each stage and supply the input and the drawing.
 */
#include "engine/Director.h"

#include <algorithm>

#include "engine/FirstFrameGate.h"
#include "engine/FrameListener.h"
#include "engine/FreedMemory.h"
#include "engine/Node.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/Trace.h"

namespace engine {

Director& Director::instance() {
    static Director director;
    return director;
}

const FrameClock& frameClock() { return Director::instance().clock(); }

void Director::setDesignSize(Size points) {
    designSize_ = points;
    // Starts from a fresh View, so settings made on the old one are lost.
    view_ = View{};
    view_.setFrameSize(points);
    view_.setDesignResolution(points);
}

bool Director::inTransition() const { return running_ && running_->isTransition(); }

template <class Turn>
void Director::forEachListener(Turn turn) {
    for (FrameListener* listener : listeners_) turn(*listener);
}

void Director::addFrameListener(FrameListener* listener) {
    // A listener added twice is kept once, so its hooks are not called twice in a frame.
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void Director::removeFrameListener(FrameListener* listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

// --- scenes ---

void Director::setNextScene(Scene* scene) { next_ = scene; }

void Director::runWithScene(Scene* scene) {
    // Only for the first scene: with one running or stacked the call does nothing.
    if (!scene || running_ || !stack_.empty()) return;
    Trace::write("scene", "run %s", scene->name().c_str());
    stack_.emplace_back(scene);
    cleanupOnSwitch_ = true;
    setNextScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (stack_.empty()) return runWithScene(scene);
    // The end of a transition hands over its already running new scene: not a change to report.
    if (!scene->isTransition() && !scene->isRunning())
        Trace::write("scene", "replace %s", scene->name().c_str());
    // Only the top of the stack changes here; running_ holds the old scene until the switch.
    stack_.back() = scene;
    cleanupOnSwitch_ = true;
    setNextScene(scene);
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    if (stack_.empty()) return runWithScene(scene);
    Trace::write("scene", "push %s", scene->name().c_str());
    stack_.emplace_back(scene);
    // The covered scene comes back later, so it leaves without cleanup() and its actions and
    // timers stay, paused. A transition is the exception, see leaveScene().
    cleanupOnSwitch_ = false;
    setNextScene(scene);
}

void Director::popScene() {
    if (stack_.empty()) return;
    Trace::write("scene", "pop");
    stack_.pop_back();
    if (stack_.empty()) return end();
    cleanupOnSwitch_ = true;
    setNextScene(stack_.back().get());
}

// Each pop overwrites next_, so with four scenes stacked the three pops lead to a single switch,
// straight to the root.
void Director::popToRootScene() {
    while (stack_.size() > 1) popScene();
}

// A transition takes the old scene over and lets it go when it ends.
void Director::leaveScene(Scene& old, Scene& next) {
    if (next.isTransition()) return;
    old.onExitTransitionDidStart();
    old.onExit();
    // A transition that is left gets its cleanup() even when the switch came from a push.
    if (cleanupOnSwitch_ || old.isTransition()) old.cleanup();
}

void Director::switchToNextScene() {
    // Emptied before any hook runs, so a scene asked for in onExit() or onEnter() stays noted for
    // the next tick.
    RefPtr<Scene> next = std::exchange(next_, {});
    RefPtr<Scene> old = std::exchange(running_, next);
    if (old && old != next) {
        // Decided before the exit hooks run, as these may change cleanupOnSwitch_. A push or a
        // change into a transition does not count as replacing.
        const bool replaced = !next->isTransition() && (cleanupOnSwitch_ || old->isTransition());
        leaveScene(*old, *next);
        old.reset();
        // The pictures only the screen that went used would otherwise stay for the whole run.
        if (replaced) {
            forEachListener([](FrameListener& l) { l.sceneReplaced(); });
            screenLeft_ = true;
        }
    }
    old.reset();
    // The new scene of a transition is already running when the transition hands it over.
    if (!next->isRunning()) next->onEnter();
    next->onEnterTransitionDidFinish();
    forEachListener([](FrameListener& l) { l.sceneSwitched(); });
}

// --- time ---

void Director::pause() { paused_ = true; }
void Director::resume() { paused_ = false; }

// --- the frame ---

void Director::post(std::function<void()> work) {
    std::lock_guard lock(queueMutex_);
    posted_.push_back(std::move(work));
}

void Director::deliverQueued() {
    // Work posted while the input is delivered waits for the next frame.
    {
        // Swapped under the lock but run outside it, so posted work may call post() itself, and
        // other threads wait only for the swap.
        std::lock_guard lock(queueMutex_);
        std::swap(posted_, postedRunning_);
    }
    forEachListener([this](FrameListener& l) { l.deliverInput(running_.get()); });
    for (auto& work : postedRunning_) work();
    postedRunning_.clear();
}

void Director::tick(float dt) {
    if (ended_) return;
    clock_.seconds += dt;
    ++clock_.frames;
    forEachListener([dt](FrameListener& l) { l.frameStarted(dt); });
    deliverQueued();
    // The clock, the listeners and the queued work go on during a pause; only actions and timers
    // stand still.
    if (!paused_) {
        actions_.update(dt);
        scheduler_.update(dt);
    }
    if (next_) switchToNextScene();
    // Outside the pause check, so the overlay keeps moving in a paused game.
    if (overlay_) overlay_->update(dt);
}

bool Director::mainLoop(float dt) {
    if (ended_ || !animating_) {
        // A halted loop still drains the pool, or objects autoreleased meanwhile would pile up.
        AutoreleasePool::drain();
        return false;
    }
    // The first frame is on the screen once the next begins.
    if (clock_.frames > 0) FirstFrameGate::instance().open();
    tick(dt);
    bool presented = false;
    // tick() may have ended the run, and then nothing more is drawn.
    if (!ended_) {
        const bool rasterize = rasterizeEveryFrame_;
        // drawFrame() stands to the left of the ||, so every listener draws even after one has
        // presented.
        forEachListener([&](FrameListener& l) { presented = l.drawFrame(rasterize) || presented; });
    }
    AutoreleasePool::drain();
    // The screen that went is freed only now, with the pool; its pages go back to the system.
    if (std::exchange(screenLeft_, false)) returnFreedMemory();
    return presented;
}

void Director::setOverlay(Node* overlay) {
    if (overlay == overlay_.get()) return;
    if (overlay) {
        overlay->onEnter();
        overlay->onEnterTransitionDidFinish();
    }
    // The new overlay has entered by now and takes its place before the old one's exit hooks run,
    // so these already find the new one.
    RefPtr<Node> old = std::exchange(overlay_, RefPtr<Node>(overlay));
    if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
    }
}

void Director::reset() {
    // Scenes and overlay go first, while actions, timers and listeners are still there for their
    // exit hooks. The pool is drained before the managers are cleared and again after the
    // listeners' reset, which may leave objects in it.
    if (running_) {
        if (running_->isRunning()) {
            running_->onExitTransitionDidStart();
            running_->onExit();
        }
        running_->cleanup();
        running_.reset();
    }
    next_.reset();
    for (const RefPtr<Scene>& scene : stack_) scene->cleanup();
    stack_.clear();
    setOverlay(nullptr);
    AutoreleasePool::drain();
    actions_.clear();
    scheduler_.clear();
    forEachListener([](FrameListener& l) { l.reset(); });
    AutoreleasePool::drain();
    NotificationCenter::instance().clear();
    {
        std::lock_guard lock(queueMutex_);
        posted_.clear();
    }
    // The design size outlives a reset and the view is built anew from it. The listeners stay
    // registered too.
    setDesignSize(designSize_);
    hasView_ = false;
    interval_ = 1.0 / 60.0;
    paused_ = false;
    animating_ = true;
    ended_ = false;
    displayStats_ = false;
    rasterizeEveryFrame_ = true;
    clock_ = FrameClock{};
}

}  // namespace engine
