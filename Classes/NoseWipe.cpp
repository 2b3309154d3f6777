/*
 * Fades two targets on the nose as a held tool rubs them, one small step per call. The caller
 * passes each side as pointers into the screen's own levels, loop flags and sound ids, so progress
 * outlives a single drag. During a drag the hand is pointed first, then the wipe picks the touched
 * side, starts its sound and lowers its level; the end of the drag silences both loops and lets
 * the hand be placed again.
 */
#include "NoseWipe.h"

#include "LoopingEffect.h"
#include "QelImage.h"
#include "QelSound.h"
#include "QelTimer.h"
#include "SurgeryPhase1.h"

using namespace engine;

namespace {
constexpr int kWipeStep = 5;
// Below this level the wiping tool shows the dirt it picked up.
constexpr int kDirtyBelow = 101;
}  // namespace

void NoseWipe::pointTargetHandOnce(Sprite* left, Vec2 leftPage, Sprite* right, Vec2 rightPage) {
    if (screen_.targetHandPlaced != 0) return;
    if (QelImage::fetchAlpha(left) > 0)
        screen_.targetBob.bobAt(TreatmentScreen::page(leftPage));
    else if (QelImage::fetchAlpha(right) > 0)
        screen_.targetBob.bobAt(TreatmentScreen::page(rightPage));
    else
        return;
    // Set only when a hand was really placed; with both sides at zero alpha the early return
    // leaves it clear.
    screen_.targetHandPlaced = 1;
}

void NoseWipe::wipeWith(Sprite* tool, const Side& left, const Side& right, const char* loopSound,
                        const char* dirtyImage) {
    // The left side wins when the tool overlaps both, so a call fades at most one side.
    const Side* side = TreatmentScreen::overlap(tool, left.target)    ? &left
                       : TreatmentScreen::overlap(tool, right.target) ? &right
                                                                      : nullptr;
    if (!side) {
        // Off the dirt the wiping sound stops at once.
        stopLoops();
        return;
    }
    screen_.parkTargetHand();
    // The pointer is null for sides that do not bleed, so it is tested before it is read. The flag
    // makes the unscheduling happen once.
    if (side->bleedingStopped && *side->bleedingStopped == 0) {
        QelTimer::QelUnschedule(&screen_, side->dropTimer);
        *side->bleedingStopped = 1;
    }
    LoopingEffect::startOnce(loopSound, *side->loopId, *side->loopPlaying);
    wipe(*side, tool, dirtyImage);
}

void NoseWipe::wipe(const Side& side, Sprite* tool, const char* dirtyImage) {
    if (QelImage::fetchAlpha(side.target) > 0) {
        // The level is compared before it is lowered: at 105 the tool keeps its image and the
        // level drops to 100, and the next call, finding 100, shows the dirty image.
        if (*side.level < kDirtyBelow) QelImage::imageChange(tool, dirtyImage);
        *side.level -= kWipeStep;
        QelImage::applyAlpha(side.target, float(*side.level));
    } else {
        *side.level = 0;
        // Reached on a touch after the alpha has run out: from level 5 one call brings it to 0,
        // and the following one parks the sprite.
        QelImage::applyAlpha(side.target, 0);
        TreatmentScreen::park(side.target);
    }
}

void NoseWipe::stopLoops() {
    screen_.loopLeftPlaying = screen_.loopRightPlaying = 0;
    QelSound::stopEffect(screen_.wipeLoopLeftId);
    QelSound::stopEffect(screen_.wipeLoopRightId);
}

void NoseWipe::endDrag() {
    stopLoops();
    screen_.targetHandPlaced = 0;
    screen_.parkTargetHand();
}

bool NoseWipe::bothClean(Sprite* left, Sprite* right) {
    // Reads the sprites' alpha and not the levels, so a side counts as clean before it has been
    // parked.
    return QelImage::fetchAlpha(left) <= 0 && QelImage::fetchAlpha(right) <= 0;
}
