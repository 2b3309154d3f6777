/*
 * Runs a screen's single exit: both leaveTo forms go through beginLeaving, then build the next
 * scene and present it if there is one.
 */
#include "ScreenLayer.h"

#include "QelNavigation.h"
#include "QelSound.h"

void ScreenLayer::leaveTo(const SceneMaker& next, int transition, float duration) {
    if (!beginLeaving()) return;
    if (engine::Scene* scene = next()) QelNavigation::presentView(scene, transition, duration);
}

void ScreenLayer::leaveTo(const SceneMaker& next) {
    if (!beginLeaving()) return;
    if (engine::Scene* scene = next()) QelNavigation::presentView(scene);
}

bool ScreenLayer::beginLeaving() {
    if (leaving_) return false;
    // Set before anything is stopped, so a leave request made during the clean-up is already
    // refused.
    leaving_ = true;
    QelSound::stopLoopingEffects();
    cleanup();
    return true;
}
