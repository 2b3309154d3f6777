/*
 * Drives the character selection through taps and simulated time, and checks the global choice,
 * the layer's state and the logged audio and scene calls. A tapped card starts an introduction
 * during which other taps are ignored; then either another card swaps the figure or a tap on the
 * patient leads to surgery. The waits follow on from one another, so changing one shifts each
 * later check in that test.
 */
#include <gtest/gtest.h>

#include "Globals.h"
#include "ScreenFixture.h"
#include "SelectCharacter.h"
#include "engine/ColorLayer.h"
#include "engine/Graphics.h"

using namespace engine;

namespace {

class SelectionScreenTest : public testing_support::ScreenFixture {
protected:
    // The base set-up runs first because starting a scene relies on it.
    void SetUp() override {
        ScreenFixture::SetUp();
        start(SelectCharacter::scene());
        seconds(0.5);
    }
    SelectCharacter* selection() { return screen<SelectCharacter>(); }
    // Cards are numbered from 1, like selected_character.
    void tapCard(int n) { tapNode(selection()->cardItems[n - 1]); }
    // Where the patient stands once introduced.
    Vec2 patientPoint() { return {160, 240 + (450.0f * 480 / 1024 - 240) * 0.9f}; }
};

TEST_F(SelectionScreenTest, ASecondCardWithinFourSecondsIsIgnored) {
    tapCard(1);
    seconds(1);
    tapCard(2);
    EXPECT_EQ(selected_character, 1);
    EXPECT_EQ(count("audio", "Choose character.m4a"), 1);
    EXPECT_EQ(selection()->selectionState, 1);
}

TEST_F(SelectionScreenTest, TheNextCardSendsKylaAwayAndBuildsBrianWithoutBackHair) {
    tapCard(1);
    seconds(0.7);
    ASSERT_NE(selection()->backHair, nullptr);
    seconds(3.5);  // kyla has introduced herself
    EXPECT_EQ(count("audio", "hey i am kyla.m4a"), 1);
    ColorLayer* kyla = selection()->figureLayer;
    // Our own reference keeps the figure alive after the screen drops it, so its missing parent
    // can still be read.
    kyla->retain();
    tapCard(2);
    EXPECT_EQ(count("audio", "Choose character.m4a"), 2);
    EXPECT_EQ(count("audio", "Character leaves.m4a"), 1);
    seconds(0.4);
    EXPECT_GT(kyla->position().x, 0.0f);  // on its way out to the right
    seconds(0.1);
    EXPECT_EQ(kyla->parent(), nullptr);  // gone at 0.5 s
    kyla->release();
    EXPECT_EQ(selection()->figureLayer, nullptr);
    seconds(0.1);  // brian arrives 0.6 s after the tap
    EXPECT_EQ(selected_character, 2);
    EXPECT_NE(selection()->figureLayer, nullptr);
    EXPECT_EQ(selection()->backHair, nullptr);
    EXPECT_EQ(graphics().textureCache().find("Char2_Back-Hair.png"), nullptr);
    // 290 * 480 / 1024 = 135.9375, which a float holds exactly, so plain equality works.
    EXPECT_EQ(selection()->dress->position().y, 290.0f * 480 / 1024);
}

TEST_F(SelectionScreenTest, ThePatientAnswersOnlyAfterTheIntroductionAndOnlyOnce) {
    tapCard(1);
    seconds(2);
    tap(patientPoint());
    EXPECT_EQ(selection()->selectionState, 1);
    seconds(2.2);
    EXPECT_EQ(selection()->selectionState, 0);
    tap(patientPoint());
    EXPECT_EQ(selection()->selectionState, 2);
    seconds(0.5);
    tap(patientPoint());
    EXPECT_EQ(count("audio", "effect play \"Button.m4a\""), 1);
    // 2.9 seconds since the accepted tap: just short of the 3 at which the scene is replaced.
    seconds(2.4);
    EXPECT_EQ(count("scene", "replace SurgeryPhase1"), 0);
    seconds(0.1);
    EXPECT_EQ(count("scene", "replace SurgeryPhase1 transition=21 duration=0.5"), 1);
    seconds(0.6);
    EXPECT_EQ(runningSceneName(), "SurgeryPhase1");
}

TEST_F(SelectionScreenTest, BackButtonAndBackKeyLeaveForTheTitle) {
    tapCard(1);
    tapNode(selection()->backItem);
    EXPECT_EQ(count("scene", "replace HelloWorld transition=21 duration=1"), 1);
    seconds(1.2);
    EXPECT_EQ(runningSceneName(), "HelloWorld");

    director().replaceScene(SelectCharacter::scene());
    frames(1);
    seconds(1.1);
    backKey();
    frames(1);
    // One frame is enough: the key changes the scene without the one-second wipe that the button
    // uses.
    EXPECT_EQ(runningSceneName(), "HelloWorld");
    EXPECT_EQ(count("scene", "replace HelloWorld"), 2);
}

}  // namespace
