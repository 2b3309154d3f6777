// Phase one pays the child back, for every patient: the face follows the steps and each step is
// praised, every praise heard whole and alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FaceMoods.h"
#include "HeardLines.h"
#include "Phase1Fixture.h"

using namespace engine;

namespace phase1_test {
namespace {

class RewardTest : public Phase1Fixture, public ::testing::WithParamInterface<int> {};

TEST_P(RewardTest, TheFaceFollowsTheStepsAndEachStepIsPraisedAndHeardWhole) {
    const int n = GetParam();
    testing_support::HeardLines heard;
    open(n);
    SurgeryPhase1* s = p1();
    testing_support::FaceMoods face(s->figure, n);
    frames(1);
    EXPECT_EQ(face.moods(), std::vector<std::string>{"worried"});
    playLamps();
    seconds(1);
    playSuction();
    seconds(1.5);
    playScissors();
    seconds(1);
    playTissue();
    seconds(1.5);
    playNoseBird();
    seconds(1.5);
    // A smile for the lamps and for each tool, worried in between, happy once the crusts are out.
    EXPECT_EQ(face.moods(), (std::vector<std::string>{"worried", "relieved", "worried", "relieved",
                                                      "worried", "relieved", "worried", "relieved",
                                                      "worried", "relieved", "happy"}));
    const int praised = testing_support::praiseHeardWhole(heard);
    EXPECT_EQ(praised, 5) << "the lamps and the four tools";
    EXPECT_EQ(heard.mostAtOnce, 1u);
}

INSTANTIATE_TEST_SUITE_P(Patients, RewardTest, ::testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace phase1_test
