/*
 * Runs the change between two scenes as a scene of its own: both stay live while compose draws
 * them onto a canvas, until the duration has passed and the director is given the incoming one.
 * onEnter starts the incoming scene, and update adds up the time and hands over once. onExit then
 * ends the outgoing scene and lets go of both.
 */
#include "engine/actions/TransitionScene.h"

#include <algorithm>

#include "FrameCanvas.h"
#include "engine/Director.h"
#include "engine/actions/ActionInterval.h"

namespace engine {

namespace {
// The running scene, unless it is the one coming in (nothing then leaves).
Scene* leavingScene(Scene* in) {
    Scene* running = Director::instance().runningScene();
    return running == in ? nullptr : running;
}
}  // namespace

TransitionScene::TransitionScene(float duration, Scene* in)
    : in_(in),
      out_(leavingScene(in)),
      duration_(std::max(duration, 0.0f)),
      canvas_(std::make_unique<FrameCanvas>()) {
    setName(in_ ? in_->name() : std::string());
}

TransitionScene::~TransitionScene() { releaseScenes(); }

void TransitionScene::releaseScenes() {
    out_.reset();
    in_.reset();
}

float TransitionScene::progress() const {
    // With no duration there is nothing to divide by: progress stays 0 until the hand-over and is
    // 1 after it.
    if (duration_ <= 0) return handedOver_ ? 1.0f : 0.0f;
    return float(std::min(1.0, elapsed_ / duration_));
}

Node* TransitionScene::backdrop() const {
    Scene* shown = progress() < 0.5f ? out_.get() : in_.get();
    if (!shown) shown = in_ ? in_.get() : out_.get();
    return shown ? shown->backdrop() : nullptr;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    if (in_) in_->onEnter();
    if (out_) out_->onExitTransitionDidStart();
    scheduleUpdate();
}

void TransitionScene::update(float dt) {
    if (handedOver_) return;
    elapsed_ += double(dt);
    if (elapsed_ < duration_ - kTimeTolerance) return;
    elapsed_ = duration_;
    // Set before replaceScene, so that an onExit reached from inside that call does not also end
    // the incoming scene.
    handedOver_ = true;
    if (in_) Director::instance().replaceScene(in_.get());
}

void TransitionScene::onExit() {
    Scene::onExit();
    if (out_) {
        out_->onExit();
        out_->cleanup();
    }
    // Torn down before the hand-over (the director reset): the new scene leaves with us.
    if (!handedOver_ && in_ && in_->isRunning()) {
        in_->onExitTransitionDidStart();
        in_->onExit();
        in_->cleanup();
    }
    releaseScenes();
}

void TransitionScene::visit(Renderer& renderer, const AffineTransform&, std::uint8_t, Color3B) {
    // A begin that fails must not be followed by compose or end.
    if (!in_ || !canvas_->begin(renderer)) return;
    compose(*canvas_, progress());
    canvas_->end();
}

}  // namespace engine
