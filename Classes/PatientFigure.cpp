/*
 * Assembles a patient's face from part images chosen by the global selected_character, then
 * changes its expression and eyes. build() must run first, as the other methods use the sprites it
 * creates. A mood shows only in the lips and eyebrows, whose images showMood() swaps; relieve()
 * shows a passing smile timed by an action on the lips. The eyeballs move separately, measured
 * from the rest positions that build() stores.
 */
#include "PatientFigure.h"

#include "DesignSpace.h"
#include "Globals.h"
#include "QelAction.h"
#include "QelImage.h"
#include "QelLayer.h"
#include "QelSequence.h"
#include "QelString.h"
#include "engine/actions/CallFunc.h"

using namespace engine;

namespace {

// The eyeballs lean this share of the way toward the finger.
constexpr float kEyeFollow = 0.04f;
// How long the smile after a finished step lasts.
constexpr float kReliefSeconds = 1.5f;

// These words become part of the image names, so they must match the files; the return after the
// switch covers a value outside the enum.
const char* moodName(PatientFigure::Mood mood) {
    switch (mood) {
        case PatientFigure::Mood::Worried: return "worried";
        case PatientFigure::Mood::Relieved: return "relieved";
        case PatientFigure::Mood::Happy: return "happy";
    }
    return "worried";
}

// Fills in the patient's number, then the mood: patient 2 and "happy" turn "char%d_lips_%s.png"
// into "char2_lips_happy.png".
void changePart(Sprite* part, const char* format, const char* mood) {
    QelImage::imageChange(part, QelString::fetchstring(
                                    QelString::stringWithFormat(format, selected_character, mood)));
}

// A part at full-screen scale on `parent`, at a page position; "%d" in the name is the patient.
Sprite* addPart(Node* parent, const char* format, float pageX, float pageY) {
    const DesignSpace d = DesignSpace::current();
    const char* name =
        QelString::fetchstring(QelString::stringWithFormat(format, selected_character));
    Sprite* part = QelImage::imageAdd(parent, name);
    part->setPosition(d.x(pageX), d.y(pageY));
    // Width and height scale separately, by the same page-to-window measures as the position, so
    // the parts still meet when the window's shape differs from the page's.
    QelImage::applyScaleX(part, d.w);
    QelImage::applyScaleY(part, d.h);
    return part;
}

}  // namespace

void PatientFigure::build(Layer* layer) {
    const DesignSpace d = DesignSpace::current();
    // Brian's hair is all on top.
    backHair = selected_character == 2 ? nullptr : addPart(layer, "Back-Hair-%d.png", 375, 330);
    earLeft = addPart(layer, "char%d_ear_L.png", 80, 450);
    earRight = addPart(layer, "char%d_ear_R.png", 675, 450);
    // A name without %d leaves the number unused: all the patients share this body. Its middle
    // lies below the page's lower edge, so only the upper part can show.
    body = addPart(layer, "char1_body.png", 384, -320);
    const bool longDress = selected_character == 1 || selected_character == 3;
    dress = addPart(layer, "Dress%d.png", 385, longDress ? -370 : -230);
    face = addPart(layer, "char%d_face.png", 384, 512);
    eyeWhiteLeft = addPart(layer, "char%d_white_part_L.png", 255, 515);
    eyeWhiteRight = addPart(layer, "char%d_white_part_R.png", 500, 515);
    // Added after the whites and before the eyes, so the eyeballs move between the two.
    eyeballLeft = addPart(layer, "char%d_eyeball_L.png", 255, 510);
    eyeballRight = addPart(layer, "char%d_eyeball_R.png", 500, 510);
    eyeLeft = addPart(layer, "char%d_eye_ani_L_1.png", 250, 510);
    eyeRight = addPart(layer, "char%d_eye_ani_R_1.png", 505, 510);
    eyebrowLeft = addPart(layer, "char%d_eyebrow_L_5.png", 250, 570);
    eyebrowRight = addPart(layer, "char%d_eyebrow_R_5.png", 505, 570);
    lips = addPart(layer, "char%d_lips_14.png", 375, 290);
    frontHair = addPart(layer, "Front-Hair-%d.png", 375, 680);

    // Window-sized, so that scaling it about its centre enlarges the nose with all that lies on it.
    noseLayer = QelLayer::layerAdd(layer, 0, 0, 0, 0, d.width, d.height);
    QelLayer::applyPosition(noseLayer, 0, 0);
    bigNose = addPart(noseLayer, "big-nose.png", 380, 365);
    noseLeftPart = addPart(noseLayer, "left_part_of_nose.png", 320, 365);
    noseRightPart = addPart(noseLayer, "right_part_of_nose.png", 440, 365);

    // The same page points the eyeballs were added at above; move one and the other must follow,
    // or the eyes jump when the finger lifts.
    eyeballLeftRest = {d.x(255), d.y(510)};
    eyeballRightRest = {d.x(500), d.y(510)};
    // Comes last because it changes the lips and eyebrows, replacing the images they were created
    // with.
    showMood(Mood::Worried);
}

void PatientFigure::showMood(Mood shown) {
    mood = shown;
    const char* name = moodName(shown);
    changePart(lips, "char%d_lips_%s.png", name);
    changePart(eyebrowLeft, "char%d_eyebrow_L_%s.png", name);
    changePart(eyebrowRight, "char%d_eyebrow_R_%s.png", name);
}

void PatientFigure::relieve() {
    // The happy face is not interrupted by a passing smile.
    if (mood == Mood::Happy) return;
    // The lips keep the time: the smile's end goes with the figure when the screen is left.
    lips->stopAllActions();
    showMood(Mood::Relieved);
    lips->runAction(QelSequence::applySequence(QelDelayTime::applyDelayTime(kReliefSeconds),
                                               CallFunc::create([this] {
                                                   // showMood() doesn't stop this timer, so the mood
                                                   // may have changed meanwhile; a happy face must not
                                                   // turn worried again.
                                                   if (mood == Mood::Relieved)
                                                       showMood(Mood::Worried);
                                               }),
                                               nullptr));
}

// Reckoned from the rest position, not the current one, so repeated calls don't add up: a finger
// 200 points to the right and 100 below moves an eyeball 8 right and 4 down.
void PatientFigure::followFinger(Vec2 windowPoint) {
    for (auto [eyeball, rest] :
         {std::pair{eyeballLeft, eyeballLeftRest}, {eyeballRight, eyeballRightRest}})
        eyeball->setPosition(rest + (windowPoint - rest) * kEyeFollow);
}

void PatientFigure::restEyes() {
    eyeballLeft->setPosition(eyeballLeftRest);
    eyeballRight->setPosition(eyeballRightRest);
}
