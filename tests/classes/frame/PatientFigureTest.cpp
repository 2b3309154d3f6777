/*
 * Checks the patient on a treatment screen: the pictures it is built from, their places and
 * drawing order, and how the eyeballs lean toward a finger. figureOf builds a new scene for the
 * chosen patient and returns the figure held by that screen, so a reference is good only until the
 * next call. Expected places are written in page points and turned into layer points by page.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "FrameTestScreen.h"
#include "Globals.h"
#include "ScreenFixture.h"
#include "engine/ColorLayer.h"
#include "engine/Graphics.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

using namespace engine;

namespace {

// Patient 3 turns "Dress%d.png" into "Dress3.png". A name without %d, such as "char1_body.png",
// comes back unchanged because the extra argument is ignored. Names longer than 63 characters
// would be cut.
std::string forPatient(const char* format, int patient) {
    char name[64];
    std::snprintf(name, sizeof name, format, patient);
    return name;
}

class PatientFigureTest : public testing_support::ScreenFixture {
protected:
    // The patient is chosen before the scene is built, since the figure's pictures depend on it.
    // One frame then makes the new scene the running one, which screen() needs.
    PatientFigure& figureOf(int patient) {
        selected_character = patient;
        director().replaceScene(FrameTestScreen::scene());
        frames(1);
        return screen<FrameTestScreen>()->figure;
    }
};

TEST_F(PatientFigureTest, EveryPatientIsAssembledInDrawingOrderAtItsPlaces) {
    struct Part {
        Sprite* PatientFigure::*member;
        const char* image;
        float x, y;
    };
    // Listed from back to front. The loop collects the sprites in this order and later compares it
    // with the layer's children, so moving a row changes what is tested.
    const Part parts[] = {
        {&PatientFigure::backHair, "Back-Hair-%d.png", 375, 330},
        {&PatientFigure::earLeft, "char%d_ear_L.png", 80, 450},
        {&PatientFigure::earRight, "char%d_ear_R.png", 675, 450},
        {&PatientFigure::body, "char1_body.png", 384, -320},
        {&PatientFigure::dress, "Dress%d.png", 385, 0},  // height depends on the patient
        {&PatientFigure::face, "char%d_face.png", 384, 512},
        {&PatientFigure::eyeWhiteLeft, "char%d_white_part_L.png", 255, 515},
        {&PatientFigure::eyeWhiteRight, "char%d_white_part_R.png", 500, 515},
        {&PatientFigure::eyeballLeft, "char%d_eyeball_L.png", 255, 510},
        {&PatientFigure::eyeballRight, "char%d_eyeball_R.png", 500, 510},
        {&PatientFigure::eyeLeft, "char%d_eye_ani_L_1.png", 250, 510},
        {&PatientFigure::eyeRight, "char%d_eye_ani_R_1.png", 505, 510},
        {&PatientFigure::eyebrowLeft, "char%d_eyebrow_L_5.png", 250, 570},
        {&PatientFigure::eyebrowRight, "char%d_eyebrow_R_5.png", 505, 570},
        {&PatientFigure::lips, "char%d_lips_14.png", 375, 290},
        {&PatientFigure::frontHair, "Front-Hair-%d.png", 375, 680},
    };
    // Indexed by patient - 1: patient 2 has the dress at -230, patient 3 at -370.
    const float dressY[] = {-370, -230, -370, -230};
    for (int patient = 1; patient <= 4; ++patient) {
        // Made before the screen, so that it catches messages logged while the figure is being
        // built, and renewed for each patient.
        testing_support::LogCapture log;
        PatientFigure& figure = figureOf(patient);
        Layer* layer = screen<FrameTestScreen>();
        std::vector<Node*> expectedOrder;
        for (const Part& part : parts) {
            const std::string image = forPatient(part.image, patient);
            Sprite* sprite = figure.*part.member;
            // Patient 2 has no back hair: no sprite, no texture and no logged mention of the file.
            // Skipping the row leaves 15 sprites and the nose layer in the expected order, against
            // 16 and the layer for the others.
            if (patient == 2 && part.member == &PatientFigure::backHair) {
                EXPECT_EQ(sprite, nullptr);
                EXPECT_EQ(graphics().textureCache().find(image), nullptr);
                EXPECT_EQ(log.count(image), 0);
                continue;
            }
            ASSERT_NE(sprite, nullptr) << image;
            EXPECT_EQ(sprite->imageFile(), image);
            EXPECT_EQ(sprite->parent(), layer) << image;
            // With equal z the order of adding alone decides which part covers which.
            EXPECT_EQ(sprite->zOrder(), 0) << image;
            const Vec2 at =
                page(part.x, part.member == &PatientFigure::dress ? dressY[patient - 1] : part.y);
            EXPECT_FLOAT_EQ(sprite->position().x, at.x) << image;
            EXPECT_FLOAT_EQ(sprite->position().y, at.y) << image;
            EXPECT_FLOAT_EQ(sprite->scaleX(), 320.0f / 768) << image;
            EXPECT_FLOAT_EQ(sprite->scaleY(), 480.0f / 1024) << image;
            expectedOrder.push_back(sprite);
        }
        expectedOrder.push_back(figure.noseLayer);
        // The parts follow one another directly, each drawn above the one before.
        const auto& drawn = layer->children();
        auto first = std::find(drawn.begin(), drawn.end(), expectedOrder.front());
        // std::equal reads as many children as there are expected parts, so the length is checked
        // first. A first part that is not found gives a distance of 0 and fails here too.
        ASSERT_GE(drawn.end() - first, std::ptrdiff_t(expectedOrder.size()))
            << "patient " << patient;
        EXPECT_TRUE(std::equal(expectedOrder.begin(), expectedOrder.end(), first))
            << "patient " << patient;
    }
}

TEST_F(PatientFigureTest, TheNoseLayerIsAClearWindowSizedSheetAboveTheFace) {
    PatientFigure& figure = figureOf(1);
    ColorLayer* nose = figure.noseLayer;
    EXPECT_EQ(nose->position(), Vec2(0, 0));
    EXPECT_EQ(nose->contentSize().width, 320);
    EXPECT_EQ(nose->contentSize().height, 480);
    EXPECT_EQ(nose->opacity(), 0);
    // The components cannot be negative, so a sum of 0 means that each is 0.
    EXPECT_EQ(nose->color().r + nose->color().g + nose->color().b, 0);
    struct Part {
        Sprite* sprite;
        const char* image;
        float x, y;
    };
    const Part parts[] = {{figure.bigNose, "big-nose.png", 380, 365},
                          {figure.noseLeftPart, "left_part_of_nose.png", 320, 365},
                          {figure.noseRightPart, "right_part_of_nose.png", 440, 365}};
    // Checked before the children are read by index.
    ASSERT_EQ(nose->children().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const Part& p = parts[i];
        EXPECT_EQ(nose->children()[i], p.sprite) << p.image;
        EXPECT_EQ(p.sprite->imageFile(), p.image);
        // The nose layer lies at (0, 0), so places inside it use the same page points as the rest
        // of the figure.
        EXPECT_EQ(p.sprite->position(), page(p.x, p.y)) << p.image;
        EXPECT_FLOAT_EQ(p.sprite->scaleX(), 320.0f / 768) << p.image;
        EXPECT_FLOAT_EQ(p.sprite->scaleY(), 480.0f / 1024) << p.image;
    }
}

TEST_F(PatientFigureTest, TheEyesLeanFourPercentTowardTheFingerAndSnapBackOnRelease) {
    PatientFigure& figure = figureOf(1);
    // In layer points the left eye rests at (106.25, 239.06) and the right one at (208.33,
    // 239.06).
    const Vec2 left = page(255, 510), right = page(500, 510);
    EXPECT_EQ(figure.eyeballLeftRest, left);
    EXPECT_EQ(figure.eyeballRightRest, right);

    // 4% of 500 is 20 for the left eye. The right eye is nearer to the finger, 397.92 away, and
    // moves by about 15.92.
    figure.followFinger(left + Vec2(500, 0));
    EXPECT_FLOAT_EQ(figure.eyeballLeft->position().x, left.x + 20);
    EXPECT_FLOAT_EQ(figure.eyeballLeft->position().y, left.y);
    EXPECT_FLOAT_EQ(figure.eyeballRight->position().x, right.x + 0.04f * (left.x + 500 - right.x));

    // A real finger, in window points: the layer's squash does not enter into it.
    const Vec2 finger(300, 40);
    touchWindow(TouchPhase::Began, {160, 240});
    touchWindow(TouchPhase::Moved, finger);
    // The first entry spells out std::pair so that the type of the list can be deduced; the second
    // entry follows it. The left eye should reach about (114, 231.1): 4% of 193.75 to the right
    // and 4% of 199.06 down.
    for (auto [eyeball, rest] :
         {std::pair{figure.eyeballLeft, left}, {figure.eyeballRight, right}}) {
        EXPECT_NEAR(eyeball->position().x, rest.x + 0.04f * (finger.x - rest.x), 0.01f);
        EXPECT_NEAR(eyeball->position().y, rest.y + 0.04f * (finger.y - rest.y), 0.01f);
    }
    touchWindow(TouchPhase::Ended, finger);
    // Exactly at rest as soon as the finger lifts, with no time allowed for sliding back.
    EXPECT_EQ(figure.eyeballLeft->position(), left);
    EXPECT_EQ(figure.eyeballRight->position(), right);
}

}  // namespace
