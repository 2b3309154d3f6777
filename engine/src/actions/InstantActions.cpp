/*
 * Sets a node's visibility or position in one go: update ignores its progress, so a single call
 * makes the whole change, and without a target it does nothing.
 */
#include "engine/actions/InstantActions.h"

#include "engine/Node.h"

namespace engine {

Show* Show::create() { return makeAutoreleased<Show>(); }

void Show::update(float) {
    if (target_) target_->setVisible(true);
}

ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return makeAutoreleased<Hide>(); }

void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

Place* Place::create(Vec2 position) { return makeAutoreleased<Place>(position); }

void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

}  // namespace engine
