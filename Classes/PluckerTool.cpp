/*
 * Catches the germs of one nostril with the plucker and carries them to a plate. side_ supplies
 * the germ range, positions and step number, so the same code serves either nostril. A drag moves
 * plucker and tip first, then catches or carries as screen_.carrying says. The nostril ends in one
 * of two ways: drag counts the third drop and calls endNostrilDuringMove, or release finds all
 * three caught with the last one not yet dropped. Both paths finish in nostrilDone, which moves
 * the screen on to the next step.
 */
#include "PluckerTool.h"

#include "DesignSpace.h"
#include "QelAction.h"
#include "QelImage.h"
#include "QelMoveActions.h"
#include "QelSequence.h"
#include "QelSound.h"
#include "QelTimer.h"
#include "SurgeryPhase2.h"

using namespace engine;

namespace {
constexpr Vec2 kRest{235, 70};
constexpr Vec2 kTipRest{235, 195};
constexpr int kGerms = SurgeryPhase2::kGermsPerNostril;
// What the plucker does: catching, carrying a germ, or the nostril ended during a move.
constexpr int kCatching = 0;
constexpr int kCarrying = 1;
constexpr int kEndedInMove = 2;
}  // namespace

void PluckerTool::addToTray() {
    const DesignSpace d = DesignSpace::current();
    const Vec2 scale{0.9f * d.w, 0.9f * d.h};
    screen_.plucker =
        TreatmentScreen::addSprite(&screen_, "Plucker-Open.png", kRest, scale, kTrayLayer);
    screen_.pluckerTip = TreatmentScreen::addSprite(&screen_, "Injury4.png", kTipRest, scale);
    // The tip stays hidden because it serves as the hit area: catching and dropping test its
    // overlap, not the plucker's.
    QelImage::applyHidden(screen_.pluckerTip, true);
}

Sprite* PluckerTool::plate() const {
    return side_.side == Nostril::Left ? screen_.leftPlate : screen_.rightPlate;
}

Node* PluckerTool::handle() const { return screen_.plucker; }

bool PluckerTool::grab(Vec2) { return screen_.pickUp(screen_.plucker, side_.pluckerId); }

void PluckerTool::drag(Vec2 at) {
    const DesignSpace d = DesignSpace::current();
    SurgeryPhase2& s = screen_;
    s.commonDrag();
    QelImage::applyPosition(s.plucker, at.x, at.y - d.y(25));
    // The tip stands 25 + 100 = 125 design units above the plucker, the same gap as at rest (195 -
    // 70), so a change to one offset needs the other changed too.
    QelImage::applyPosition(s.pluckerTip, at.x, at.y + d.y(100));
    s.reorderChild(s.plucker, kLiftedLayer);
    if (s.carrying == kCatching) {
        for (int g = 0; g < kGerms; ++g) {
            if (!TreatmentScreen::overlap(s.pluckerTip, s.germs[side_.firstGerm + g])) continue;
            // Only the first germ under the tip counts, even when it is caught already.
            if (s.germCaught[side_.firstGerm + g] == 0) catchGerm(g);
            break;
        }
    } else if (s.carrying == kCarrying) {
        carryGerm(at);
    }
    // Checked after carryGerm, so the move that drops the third germ also ends the nostril.
    if (s.droppedCount == kGerms) endNostrilDuringMove();
}

void PluckerTool::catchGerm(int germ) {
    SurgeryPhase2& s = screen_;
    QelSound::playEffect("grem removeal tool.m4a");
    // An action still running on the germ would pull it away from the positions carryGerm gives
    // it.
    s.germs[side_.firstGerm + germ]->stopAllActions();
    QelImage::imageChange(s.plucker, "Plucker-Close.png");
    QelImage::applyAction(plate(), TreatmentScreen::moveToPage(0.5f, side_.plateIn));
    // Counted from 1, so carryGerm takes 1 off again: the germ at index 2 is stored as 3.
    s.carriedGerm = germ + 1;
    s.carrying = kCarrying;
    s.germCaught[side_.firstGerm + germ] = 1;
}

void PluckerTool::carryGerm(Vec2 at) {
    const DesignSpace d = DesignSpace::current();
    SurgeryPhase2& s = screen_;
    Sprite* germ = s.germs[side_.firstGerm + s.carriedGerm - 1];
    QelImage::applyPosition(germ, at.x, at.y + d.y(100));
    // The drop is decided by the tip reaching plateDropPoint, not by the plate's picture, which
    // may still be sliding in.
    if (!TreatmentScreen::overlap(s.pluckerTip, s.plateDropPoint)) return;
    QelImage::imageChange(s.plucker, "Plucker-Open.png");
    QelImage::applyAction(germ, QelMoveBy::applyMove(0.2f, 0, -d.y(20)));
    // Back to catching within the same drag, so the finger can go on to the next germ without
    // letting go.
    s.carrying = kCatching;
    ++s.droppedCount;
}

int PluckerTool::caughtCount() const {
    int caught = 0;
    for (int g = 0; g < kGerms; ++g) caught += screen_.germCaught[side_.firstGerm + g];
    // catchGerm stores 1 for a caught germ, so the sum is the count.
    return caught;
}

void PluckerTool::release(Vec2) {
    SurgeryPhase2& s = screen_;
    putBack();
    const int caught = caughtCount();
    if (caught > 0) {
        const bool allCaught = caught == kGerms;
        if (allCaught) QelSound::stopEffect(s.germLaughId);
        sendPlateAway();
        for (int g = 0; g < kGerms; ++g) {
            const int germ = side_.firstGerm + g;
            if (s.germCaught[germ] == 0) continue;
            // A germ let go in mid-air is set on the drop point before it leaves; one sent away by
            // an earlier release is not brought back there.
            if (s.germSentAway[germ] == 0) s.germs[germ]->setPosition(s.plateDropPoint->position());
            sendGermAway(g);
        }
        // A germ still hanging on the plucker lands on the plate as well.
        if (!allCaught && s.carrying == kCarrying) ++s.droppedCount;
        for (int g = 0; g < kGerms; ++g)
            if (s.germCaught[side_.firstGerm + g] == 1) s.germSentAway[side_.firstGerm + g] = 1;
        // This comes last because it moves plateDropPoint, which the first loop reads, and sets
        // droppedCount back to 0.
        if (allCaught) nostrilDone();
    }
    s.carrying = kCatching;
    s.putToolDown();
}

void PluckerTool::endNostrilDuringMove() {
    SurgeryPhase2& s = screen_;
    QelSound::stopEffect(s.germLaughId);
    sendPlateAway();
    for (int g = 0; g < kGerms; ++g) sendGermAway(g);
    // Neither branch of drag matches this value, so a further move can't catch or carry until
    // release sets kCatching again.
    s.carrying = kEndedInMove;
    s.show_Setting_Buttons();
    s.heldTool = s.dragActive = 0;
    putBack();
    QelTimer::QelScheduleOnce(&s, &SurgeryPhase2::prtcl_Tool_Finish, 1.0f);
    nostrilDone();
    s.toolVoicePlayed = 0;
}

void PluckerTool::sendPlateAway() {
    QelImage::applyAction(plate(), QelSequence::applySequence(
                                       QelDelayTime::applyDelayTime(0.5f),
                                       TreatmentScreen::moveToPage(0.5f, side_.plateOut), nullptr));
}

// The wait matches the plate's, so both start to leave after 0.5 seconds. The germ moves sideways
// for 0.3 seconds and then jumps to the parking place in a move too short to see.
void PluckerTool::sendGermAway(int germ) {
    const float parked = TreatmentScreen::kParked;
    QelImage::applyAction(
        screen_.germs[side_.firstGerm + germ],
        QelSequence::applySequence(
            QelDelayTime::applyDelayTime(0.5f),
            QelMoveBy::applyMove(0.3f, TreatmentScreen::page({side_.germsLeaveBy, 0}).x, 0),
            TreatmentScreen::moveToPage(0.0001f, {parked, parked}), nullptr));
}

void PluckerTool::putBack() {
    SurgeryPhase2& s = screen_;
    TreatmentScreen::place(s.plucker, kRest);
    // A release while carrying leaves the closed picture on the plucker, so the open one is
    // restored here.
    QelImage::imageChange(s.plucker, "Plucker-Open.png");
    s.reorderChild(s.plucker, kTrayLayer);
    TreatmentScreen::place(s.pluckerTip, kTipRest);
}

void PluckerTool::nostrilDone() {
    SurgeryPhase2& s = screen_;
    QelImage::applyHidden(s.torch, false);
    QelImage::applyHidden(s.torchShadow, false);
    QelImage::applyHidden(side_.side == Nostril::Left ? s.litTorchLeft : s.litTorchRight, true);
    s.praiseDoneStep();
    s.endStepHint();
    // The drop point is shared by both nostrils, so it is moved once this one is finished.
    QelImage::applyPositionX(s.plateDropPoint, TreatmentScreen::page({side_.dropPointAfter, 0}).x);
    s.currentStep = side_.doneStep;
    s.droppedCount = 0;
}

// The tip is above the finger: the hand takes each germ still there to the plate.
StepHint PluckerTool::hint(int step) {
    const SurgeryPhase2& s = screen_;
    StepHint hint{step, "pul them out with twizzer.m4a", s.visibleMiddle(s.plucker)};
    const Vec2 below{0, DesignSpace::current().y(100)};
    const Vec2 plate = TreatmentScreen::boxMiddle(s.plateDropPoint) - below;
    for (int g = 0; g < kGerms; ++g) {
        if (s.germCaught[side_.firstGerm + g] != 0) continue;
        const Vec2 germ = TreatmentScreen::boxMiddle(s.germs[side_.firstGerm + g]) - below;
        // Each remaining germ adds 0.5 + 0.2 + 0.5 + 0.2 = 1.4 seconds of motion, so three take
        // 4.2 seconds.
        hint.then(germ, 0.5f).then(germ, 0.2f).then(plate, 0.5f).then(plate, 0.2f);
    }
    return hint;
}

// The comparison is >=, so the step still counts as done when the screen has moved on to later
// ones.
bool PluckerTool::done() const { return screen_.currentStep >= side_.doneStep; }
