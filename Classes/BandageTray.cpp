/*
 * Opens the tray, picks a bandage in it and closes it, working on sprites and flags that belong to
 * the screen. open() records in bandageSource which tool was held, choose() uses that to remove
 * the right one, and close() brings in the plate and shows the way to it. BandageBoxTool calls
 * them in that order, close() only after choose() returns true.
 */
#include "BandageTray.h"

#include "DesignSpace.h"
#include "QelAction.h"
#include "QelImage.h"
#include "QelLayer.h"
#include "QelScaleActions.h"
#include "QelSequence.h"
#include "QelSound.h"
#include "SurgeryPhase2.h"

using namespace engine;

namespace {
constexpr int kBandages = SurgeryPhase2::kBandageCount;
// Which tool opened the tray: the one shown, or its hidden twin.
constexpr int kByTool = 1;
constexpr int kBySpareTool = 2;
}  // namespace

void BandageTray::open() {
    SurgeryPhase2& s = screen_;
    s.parkTargetHand();
    const bool byTool = s.heldTool == kHoldsBandageTool;
    if (byTool) {
        QelSound::playEffect("pop up box for band aid.m4a");
    } else {
        QelSound::playEffect("Band aid.m4a");
        QelSound::playEffect("i need help.m4a");
    }
    QelLayer::applyAction(s.trayLayer, QelScaleTo::applyScale(0.5f, 1.0f));
    s.bandageSource = byTool ? kByTool : kBySpareTool;
    // heldTool has to be read before this clears it. With nothing held, the coming release does
    // not send the tool back to its rest.
    s.toolVoicePlayed = s.heldTool = s.dragActive = 0;
}

bool BandageTray::choose(Vec2 at) {
    SurgeryPhase2& s = screen_;
    const float scale = DesignSpace::current().s;
    // The tool goes on any tap, even one that misses every bandage.
    TreatmentScreen::park(s.bandageSource == kBySpareTool ? s.spareBandageTool : s.bandageTool);
    for (int k = 0; k < kBandages; ++k) {
        if (!s.trayBandages[k]->boundingBox().containsPoint(at)) continue;
        // Exactly one nose bandage stays visible, the one tapped; BandageBoxTool later finds it by
        // that.
        for (int other = 0; other < kBandages; ++other)
            QelImage::applyHidden(s.noseBandages[other], other != k);
        QelImage::applyAction(s.trayBandages[k], QelSequence::applySequence(
                                                     QelScaleTo::applyScale(0.3f, 1.1f * scale),
                                                     QelScaleTo::applyScale(0.3f, scale), nullptr));
        s.bandageChosen = 1;
        break;
    }
    return s.bandageChosen == 1;
}

void BandageTray::close() {
    SurgeryPhase2& s = screen_;
    QelSound::playEffect("Band aid.m4a");
    s.bandageVoiceId = QelSound::playEffect("i have got heart my nose.m4a");
    QelLayer::applyAction(s.trayLayer, QelScaleTo::applyScale(0.5f, 0));
    s.reorderChild(s.rightPlate, kLiftedLayer);
    // The one-second wait outlasts the tray's 0.5-second shrink, so the plate slides in after the
    // tray has gone.
    QelImage::applyAction(
        s.rightPlate,
        QelSequence::applySequence(QelDelayTime::applyDelayTime(1.0f),
                                   TreatmentScreen::moveToPage(0.5f, {650, 150}), nullptr));
    s.prtcl_Tool_Finish(0);
    // From the bandage on the nose to the plate.
    const TreatmentScreen::HandPath toPlate{{405, 510}, {405, 510}, {550, 650}, {620, 200}};
    s.logHintPath(toPlate);
    TreatmentScreen::guide(s.guideHand, toPlate);
    TreatmentScreen::shrinkHint(s.hintImage, 0, 0.3f);
    s.show_Setting_Buttons();
}
