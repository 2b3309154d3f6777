// A freshly opened phase two and its first hint.
#include <gtest/gtest.h>

#include <vector>

#include "Phase2Fixture.h"

using namespace engine;

namespace phase2_test {
namespace {

// Checks the phase as it stands right after opening and then its first hint, once for each patient
// number passed to open. The tests that look at the fresh state run no time of their own, while
// the hint test advances the clock in stages. That makes its waits cumulative, and changing one
// shifts the later checks.
class SetUpTest : public Phase2Fixture, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        Phase2Fixture::SetUp();
        open(GetParam());
    }
    // Torch, its shadow, plucker, the four syringe parts, dropper, both bandage tools.
    std::vector<int> toolOpacities() {
        SurgeryPhase2* s = p2();
        std::vector<int> o{s->torch->opacity(), s->torchShadow->opacity(), s->plucker->opacity()};
        for (Sprite* part : s->syringeParts) o.push_back(part->opacity());
        for (Sprite* tool : {s->dropper, s->bandageTool, s->spareBandageTool})
            o.push_back(tool->opacity());
        return o;
    }
};

TEST_P(SetUpTest, OpensAtTheLeftNostrilWithTheGermsHiddenAndTheBoxClosed) {
    SurgeryPhase2* s = p2();
    EXPECT_EQ(s->currentStep, 0);
    EXPECT_EQ(s->heldTool, 0);
    for (Sprite* germ : s->germs) EXPECT_FALSE(germ->isVisible());
    // The tray and the hint are closed by a zero scale, so isVisible would not tell whether they
    // show.
    EXPECT_EQ(s->trayLayer->scaleX(), 0);
    EXPECT_EQ(s->hintImage->scaleX(), 0);
    // Both plates wait wholly outside the screen, one past each side edge.
    EXPECT_LT(s->leftPlate->boundingBox().maxX(), 0);
    EXPECT_GT(s->rightPlate->boundingBox().minX(), DesignSpace::current().width);
    EXPECT_FALSE(s->spareBandageTool->isVisible());
    EXPECT_EQ(s->drop->scaleX(), 0);
    EXPECT_EQ(count("audio", "take a torch.m4a"), 0);
}

TEST_P(SetUpTest, TheInjectionTargetsLieWhereTheEnlargedNoseDrawsItsInjuries) {
    SurgeryPhase2* s = p2();
    for (int k = 0; k < SurgeryPhase2::kInjectionCount; ++k) {
        const Vec2 drawn = s->injectionInjuries[k]->parent()->convertToWorldSpace(
            s->injectionInjuries[k]->position());
        // The injuries are placed in their parent's space and the targets in the layer's, so the
        // drawn point goes through world space before the two are compared, within 15 page units.
        const Vec2 inLayer = s->convertToNodeSpace(drawn);
        EXPECT_NEAR(s->injectionTargets[k]->position().x, inLayer.x, page(15, 0).x) << k;
        EXPECT_NEAR(s->injectionTargets[k]->position().y, inLayer.y, page(0, 15).y) << k;
    }
}

TEST_P(SetUpTest, TheFirstHintNamesTheTorchLightsItAndPulses) {
    SurgeryPhase2* s = p2();
    seconds(0.25);
    EXPECT_EQ(count("audio", "take a torch.m4a"), 1);
    EXPECT_EQ(toolOpacities(),
              (std::vector<int>{255, 255, 100, 100, 100, 100, 100, 100, 100, 100}));
    EXPECT_NEAR(s->guideHand->position().x, page(80, 230).x, 2);
    seconds(0.5);
    const float standard = DesignSpace::current().s;
    EXPECT_NEAR(s->hintImage->scaleX(), standard, 0.01);
    // 0.25 + 0.5 + 1.45 is 2.2 s since opening, so the hint itself began at about 0.2 s.
    seconds(1.45);  // 2 s into the hint the pulse is at its largest
    EXPECT_NEAR(s->hintImage->scaleX(), 1.1f * standard, 0.01);
    EXPECT_TRUE(shows(s->hintImage, "Flash-Light-Use-Hint.png"));
}

INSTANTIATE_TEST_SUITE_P(Patients, SetUpTest, testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace phase2_test
