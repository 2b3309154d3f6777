#include "engine/Director.h"

#include "engine/AudioEngine.h"
#include "engine/Backends.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/NotificationCenter.h"
#include "engine/Object.h"
#include "engine/RenderDevice.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "engine/Trace.h"

namespace engine {

Director& Director::instance() {
    static Director director;
    return director;
}

bool Director::inTransition() const { return running_ && running_->isTransition(); }

// --- scenes ---

void Director::setNextScene(Scene* scene) {
    scene->retain();
    if (next_) next_->release();
    next_ = scene;
}

void Director::runWithScene(Scene* scene) {
    if (!scene || running_ || !stack_.empty()) return;
    Trace::write("scene", "run %s", scene->name().c_str());
    scene->retain();
    stack_.push_back(scene);
    cleanupOnSwitch_ = true;
    setNextScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (stack_.empty()) return runWithScene(scene);
    // The end of a transition hands over its already running new scene: not a change to report.
    if (!scene->isTransition() && !scene->isRunning())
        Trace::write("scene", "replace %s", scene->name().c_str());
    scene->retain();
    stack_.back()->release();
    stack_.back() = scene;
    cleanupOnSwitch_ = true;
    setNextScene(scene);
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    if (stack_.empty()) return runWithScene(scene);
    Trace::write("scene", "push %s", scene->name().c_str());
    scene->retain();
    stack_.push_back(scene);
    cleanupOnSwitch_ = false;
    setNextScene(scene);
}

void Director::popScene() {
    if (stack_.empty()) return;
    Trace::write("scene", "pop");
    stack_.back()->release();
    stack_.pop_back();
    if (stack_.empty()) return end();
    cleanupOnSwitch_ = true;
    setNextScene(stack_.back());
}

void Director::popToRootScene() {
    while (stack_.size() > 1) popScene();
}

void Director::switchToNextScene() {
    Scene* next = std::exchange(next_, nullptr);
    Scene* old = std::exchange(running_, next);
    if (old && old != next) {
        // A transition takes the old scene over and lets it go when it ends.
        const bool replaced = !next->isTransition() && (cleanupOnSwitch_ || old->isTransition());
        if (!next->isTransition()) {
            old->onExitTransitionDidStart();
            old->onExit();
            if (cleanupOnSwitch_ || old->isTransition()) old->cleanup();
        }
        old->release();
        // The pictures only the screen that went used would otherwise stay for the whole run.
        if (replaced) textures_.removeUnused();
    } else if (old) {
        old->release();
    }
    // The new scene of a transition is already running when the transition hands it over.
    if (!next->isRunning()) next->onEnter();
    next->onEnterTransitionDidFinish();
    input_.reset();
}

// --- time ---

void Director::pause() { paused_ = true; }
void Director::resume() { paused_ = false; }

// --- the frame ---

void Director::post(std::function<void()> work) {
    std::lock_guard lock(queueMutex_);
    posted_.push_back(std::move(work));
}

void Director::queueInput(const InputEvent& event) {
    std::lock_guard lock(queueMutex_);
    inputs_.push_back(event);
}

void Director::deliverQueued() {
    {
        std::lock_guard lock(queueMutex_);
        std::swap(posted_, postedRunning_);
        std::swap(inputs_, inputsRunning_);
    }
    for (const InputEvent& event : inputsRunning_)
        if (running_ && !inTransition()) input_.dispatch(running_, event);
    inputsRunning_.clear();
    for (auto& work : postedRunning_) work();
    postedRunning_.clear();
}

void Director::tick(float dt) {
    if (ended_) return;
    totalTime_ += dt;
    ++frames_;
    // Sound runs in game time: the step just gone is mixed before anything of this frame.
    AudioEngine::instance().update(dt);
    deliverQueued();
    if (!paused_) {
        actions_.update(dt);
        scheduler_.update(dt);
    }
    if (next_) switchToNextScene();
    if (overlay_) overlay_->update(dt);
}

// A frame's drawing decodes the pictures that wait for it one by one as it meets them. When new
// ones were made since the last rasterised frame, a first pass that draws nothing finds those
// this frame shows, and they are decoded side by side beforehand.
void Director::decodeWhatTheFrameShows() {
    decodedGeneration_ = Texture::pendingGeneration();
    waiting_.clear();
    renderer_.setRasterizing(false);
    renderer_.collectWaiting(&waiting_);
    renderer_.drawTree(running_);
    if (overlay_) renderer_.drawTree(overlay_);
    renderer_.collectWaiting(nullptr);
    Texture::decodeTogether(waiting_);
    waiting_.clear();
}

void Director::drawFrame(bool rasterize) {
    RenderDevice* device = renderer_.device();
    if (!device) return;
    device->setTarget(0);
    renderer_.setProjection(view_.pointsToPixels());
    if (rasterize && decodedGeneration_ != Texture::pendingGeneration()) decodeWhatTheFrameShows();
    renderer_.setRasterizing(rasterize);
    if (rasterize) device->clear(clearColor_);
    renderer_.drawTree(running_);
    if (overlay_) renderer_.drawTree(overlay_);
    if (rasterize) device->present();
    renderer_.setRasterizing(true);
    frameRasterized_ = rasterize;
}

void Director::rasterizeCurrentFrame() {
    if (!frameRasterized_) drawFrame(true);
}

void Director::mainLoop(float dt) {
    if (ended_ || !animating_) {
        AutoreleasePool::drain();
        return;
    }
    tick(dt);
    if (!ended_) drawFrame(rasterizeEveryFrame_);
    AutoreleasePool::drain();
}

void Director::setOverlay(Node* overlay) {
    if (overlay == overlay_) return;
    if (overlay) {
        overlay->retain();
        overlay->onEnter();
        overlay->onEnterTransitionDidFinish();
    }
    if (Node* old = std::exchange(overlay_, overlay)) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
        old->release();
    }
}

void Director::setRenderDevice(RenderDevice* device) { installRenderDevice(device); }

void Director::reset() {
    if (running_) {
        if (running_->isRunning()) {
            running_->onExitTransitionDidStart();
            running_->onExit();
        }
        running_->cleanup();
        std::exchange(running_, nullptr)->release();
    }
    if (next_) std::exchange(next_, nullptr)->release();
    for (Scene* scene : stack_) {
        scene->cleanup();
        scene->release();
    }
    stack_.clear();
    setOverlay(nullptr);
    AutoreleasePool::drain();
    actions_.clear();
    scheduler_.clear();
    frames_cache_.clear();
    textures_.removeAll();
    AutoreleasePool::drain();
    input_.reset();
    NotificationCenter::instance().clear();
    {
        std::lock_guard lock(queueMutex_);
        posted_.clear();
        inputs_.clear();
    }
    view_ = View{};
    hasView_ = false;
    interval_ = 1.0 / 60.0;
    paused_ = false;
    animating_ = true;
    ended_ = false;
    displayStats_ = false;
    totalTime_ = 0;
    frames_ = 0;
}

}  // namespace engine
