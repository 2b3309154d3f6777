// What every run of phase one starts from, for each patient.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Phase1Fixture.h"

using namespace engine;

namespace phase1_test {
namespace {

// Opens phase one afresh in each test and compares the untouched screen with fixed values: state
// fields, positions, scales, child order. The parameter is the patient number, and since the
// expectations do not depend on it, the same content has to hold for patients 1 to 4. The tests at
// the end use the plain fixture and run once, with the default patient; two of them also leave the
// screen by a button and wait until the next scene runs.
class SetUpTest : public Phase1Fixture, public ::testing::WithParamInterface<int> {};

// Place among the siblings, which decides who is drawn on top when z orders are equal. Two results
// can be compared only for children of the same parent, and the node must have a parent.
int indexOf(const Node* child) {
    const auto& siblings = child->parent()->children();
    return int(std::find(siblings.begin(), siblings.end(), child) - siblings.begin());
}

TEST_P(SetUpTest, TheScreenStartsAtTheFirstLampWithTheSameContentForEveryPatient) {
    open(GetParam());
    SurgeryPhase1* s = p1();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(runningSceneName(), "SurgeryPhase1");
    EXPECT_EQ(s->currentStep, 0);
    EXPECT_EQ(s->pickedTool, 0);
    EXPECT_EQ(s->dragState, 0);
    for (int level :
         {s->bloodLeftLevel, s->bloodRightLevel, s->yellowLeftLevel, s->yellowRightLevel})
        EXPECT_EQ(level, 255);
    EXPECT_TRUE(s->isTouchEnabled());

    // The nose layer and all it carries lie above the face, the tools and the frame above it.
    EXPECT_GT(indexOf(s->figure.noseLayer), indexOf(s->figure.frontHair));
    EXPECT_EQ(s->noseHairs[0]->parent(), s->figure.noseLayer);
    EXPECT_EQ(s->bloodRight->parent(), s->figure.noseLayer);
    EXPECT_EQ(s->suckTargetLeft->parent(), s);
    for (Node* tool : {(Node*)s->toolPanel, (Node*)s->sucker, (Node*)s->cigler, (Node*)s->tissueBox,
                       (Node*)s->noseBird})
        EXPECT_EQ(tool->zOrder(), 1);
    // Both birds have z order 1, so only their order among the children puts this one in front.
    EXPECT_GT(indexOf(s->noseBird), indexOf(s->noseBird2));
    EXPECT_EQ(s->nextMenu->zOrder(), 4);

    // The stains wait, invisible, for the scissors.
    EXPECT_EQ(s->bloodLeft->scaleX(), 0.0f);
    // One axis is checked on each side: a zero scale on either is enough to make the stain vanish,
    // although the node stays in the tree.
    EXPECT_EQ(s->bloodRight->scaleY(), 0.0f);
    EXPECT_TRUE(s->bloodRight->isFlippedX());
    EXPECT_EQ(s->bloodLeft->anchorPoint(), Vec2(0.4f, 1));
    EXPECT_EQ(s->dirtRight->anchorPoint(), Vec2(0.8f, 0));
    EXPECT_EQ(s->hintImage->scaleX(), 0.0f);
    for (Sprite* box : {s->suckTargetLeft, s->suckTargetRight, s->suckerTip, s->ciglerBlade})
        EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(s->ciglerBlade->position(), Vec2(250, 135));
    EXPECT_EQ(s->sucker->position(), page(15, -280));
    EXPECT_EQ(s->noseInjuries[1]->rotation(), -90.0f);
    const float w = kDesignResolution.width / DesignSpace::kPageWidth;
    const float h = kDesignResolution.height / DesignSpace::kPageHeight;
    // The background gets a fixed 0.4 on top of the page-to-design ratio, whereas the tools take
    // 0.9 of the ratio, and for them it is the width's.
    EXPECT_FLOAT_EQ(s->background->scaleY(), h + 0.4f);
    const float toolScale = 0.9f * w;
    EXPECT_FLOAT_EQ(s->cigler->scaleX(), toolScale);

    // The hand bobs above the left lamp; the squash comes last.
    EXPECT_EQ(s->pointingHand->position(), page(100, 400));
    seconds(0.5);
    // The 10 is subtracted after the conversion by page(), so the bob is 10 design units and not
    // 10 page units.
    EXPECT_NEAR(s->pointingHand->position().y, page(100, 400).y - 10, 0.01);
    // This scale is on the screen node itself, so every child is drawn squashed while its own
    // position and box stay as set. The next test depends on that difference.
    EXPECT_FLOAT_EQ(s->scaleY(), 0.9f);
}

// The screen compares touches with boxes in its own coordinates, while the player sees the tools
// after the squash. The test makes sure both still overlap where a finger would go.
TEST_P(SetUpTest, EveryToolOnTheTrayCanBeGrabbedWhereItIsDrawn) {
    open(GetParam());
    SurgeryPhase1* s = p1();
    // The part of each tool the player sees above the screen's bottom edge, as drawn.
    for (Sprite* tool :
         {s->sucker, s->cigler, s->tissueBox, s->noseBird, s->lampLeft, s->lampRight}) {
        const Rect box = tool->boundingBox();
        // The box is in the parent's coordinates, so the parent's transform, not the tool's own,
        // turns it into the drawn rectangle.
        const Rect drawn = tool->parent()->nodeToWorldTransform().apply(box);
        // Cuts off what lies below y = 0. A tool drawn from -50 to 70 keeps a height of 70, and
        // the finger goes to y = 35. One wholly below the edge gets a height of zero or less and
        // fails the check that follows.
        const Rect visible{drawn.minX(), std::max(drawn.minY(), 0.0f), drawn.size.width,
                           drawn.maxY() - std::max(drawn.minY(), 0.0f)};
        EXPECT_GT(visible.size.height, 20.0f) << tool->imageFile();
        // A finger in the middle of what is visible lies inside the box the screen tests.
        EXPECT_TRUE(box.containsPoint({visible.midX(), visible.midY()})) << tool->imageFile();
    }
}

INSTANTIATE_TEST_SUITE_P(Patients, SetUpTest, ::testing::Values(1, 2, 3, 4));

TEST_F(Phase1Fixture, TheScreensOwnPicturesAreDrawnInTheOrderTheyWereMade) {
    open();
    std::vector<std::string> drawn;
    bool afterFigure = false;
    for (Node* child : p1()->children()) {
        // The figure's own pictures come earlier among the children and are skipped; collecting
        // starts at the nose layer. Children that are not sprites are left out as well.
        if (child == p1()->figure.noseLayer) afterFigure = true;
        if (auto* sprite = dynamic_cast<Sprite*>(child); sprite && afterFigure)
            drawn.push_back(sprite->imageFile() + " z" + std::to_string(child->zOrder()));
    }
    // The z order is part of each entry, so a picture moved to another level fails even if its
    // place in the list is unchanged.
    const std::vector<std::string> expected = {
        "Injury4.png z0",  // the nostrils' boxes
        "Injury4.png z0",
        "Injury1.png z0",  // the suction tool's mouth
        "lamp_stand.png z0",
        "lamp.png z0",
        "lamp_stand.png z0",
        "lamp.png z0",
        "nose-durt-sucker-Hint.png z0",
        "tissue.png z0",
        "indication_hand.png z0",
        "indication_hand.png z0",
        "Panel.png z1",
        "nose-durt-sucker-shedow.png z1",
        "nose-durt-sucker.png z1",
        "cigler1_shedow.png z1",
        "cigler1.png z1",
        "Injury4.png z1",  // the blades' box
        "tissue-box.png z1",
        "nose-bird_shadow2.png z1",
        "nose-bird_shadow1.png z1",
        "nose-bird2.png z1",
        "nose-bird1.png z1",
        "PLATE_with_hand.png z1",
    };
    EXPECT_EQ(drawn, expected);

    std::vector<std::string> onTheNose;
    for (Node* child : p1()->figure.noseLayer->children())
        onTheNose.push_back(static_cast<Sprite*>(child)->imageFile());
    // An assertion that ends the test, because the fixed indexes below would read past the end of
    // a shorter list. After 3 pictures and a group of 9, the hairs begin at index 12, which puts
    // hair 2 at 13.
    ASSERT_EQ(onTheNose.size(), 3u + 9 + 9 + 10);
    EXPECT_EQ(onTheNose[3], "Injury1.png");
    EXPECT_EQ(onTheNose[4 + 9], "Left_hair1.png");  // hair 2
    EXPECT_EQ(onTheNose.back(), "blood.png");
}

TEST_F(Phase1Fixture, TheOpeningLineComesAfterHalfASecondAndIsStoppedWhenLeaving) {
    open();
    ASSERT_TRUE(turnsUpAfter(0.5, "audio", "check the problem.m4a"));
    // Read before the tap, while phase one is still the running screen.
    const unsigned id = p1()->checkProblemVoiceId;
    EXPECT_NE(id, 0u);
    tapNode(p1()->nextButton);
    EXPECT_EQ(count("audio", "effect stop " + std::to_string(id)), 1);
    EXPECT_EQ(count("scene", "replace SurgeryPhase2 transition=21 duration=0.5"), 1);
    // Just longer than the transition of 0.5 seconds, so the new scene has taken over.
    seconds(0.6);
    EXPECT_EQ(runningSceneName(), "SurgeryPhase2");
}

TEST_F(Phase1Fixture, TheBackButtonLeadsToThePatientChoice) {
    open();
    tapNode(p1()->backButton);
    seconds(0.6);
    EXPECT_EQ(runningSceneName(), "SelectCharacter");
}

}  // namespace
}  // namespace phase1_test
