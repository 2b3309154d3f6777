/*
 * Scene changes and the run state are forwarded to the one shared director, so nothing is
 * remembered here between calls.
 */
#include "QelNavigation.h"

#include "engine/Director.h"
#include "engine/actions/Transitions.h"

namespace {
engine::Director& director() { return engine::Director::instance(); }
}  // namespace

void QelNavigation::presentView(engine::Scene* scene, int transition, float duration) {
    // The director receives the transition scene wrapped around the target, not the target itself;
    // a null transition leaves the running scene in place.
    if (engine::TransitionScene* change = engine::createTransition(transition, duration, scene))
        director().replaceScene(change);
}

void QelNavigation::presentView(engine::Scene* scene) { director().replaceScene(scene); }
void QelNavigation::pushView(engine::Scene* scene) { director().pushScene(scene); }
void QelNavigation::popView() { director().popScene(); }
void QelNavigation::popToRootView() { director().popToRootScene(); }
void QelNavigation::end() { director().end(); }
void QelNavigation::pause() { director().pause(); }
void QelNavigation::resume() { director().resume(); }
