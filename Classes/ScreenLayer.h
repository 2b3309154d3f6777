#pragma once
// The layer of every screen. A screen leaves once: from the first leave on it is silent and
// still (its looping effects stop; its timers, actions and delayed calls anywhere in its tree
// are dropped, as they would be with the layer) and any later request to leave does nothing,
// so a step's timer cannot start a second scene change during the wipe.
#include <functional>

#include "engine/Layer.h"

namespace engine {
class Scene;
}

class ScreenLayer : public engine::Layer {
public:
    bool isLeaving() const { return leaving_; }
    // The screen's full-window background, which the bands beside the fitted screen show again.
    virtual engine::Node* bandBackdrop() const { return nullptr; }

protected:
    using SceneMaker = std::function<engine::Scene*()>;
    // With one of QelNavigation's transitions. The next scene is built only after the screen
    // has gone quiet, so its set-up follows everything this one stopped.
    void leaveTo(const SceneMaker& next, int transition, float duration);
    // At once, without a transition.
    void leaveTo(const SceneMaker& next);

private:
    // Quietens the screen; false when it had already begun leaving.
    bool beginLeaving();

    bool leaving_ = false;
};
