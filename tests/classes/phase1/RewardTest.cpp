// Phase one pays the child back, for every patient: the face follows the steps and each step is
// praised, every praise heard whole and alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    // The moods shown, one entry per change, each checked against all three face parts.
    std::vector<std::string> moods;
    testing_support::EachFrame follow([&] {
        for (const char* mood : {"worried", "relieved", "happy"}) {
            const std::string p = "char" + std::to_string(n) + "_";
            if (!shows(s->figure.lips, (p + "lips_" + mood + ".png").c_str())) continue;
            EXPECT_TRUE(shows(s->figure.eyebrowLeft, (p + "eyebrow_L_" + mood + ".png").c_str()));
            EXPECT_TRUE(shows(s->figure.eyebrowRight, (p + "eyebrow_R_" + mood + ".png").c_str()));
            if (moods.empty() || moods.back() != mood) moods.emplace_back(mood);
        }
    });
    frames(1);
    EXPECT_EQ(moods, std::vector<std::string>{"worried"});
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
    EXPECT_EQ(moods, (std::vector<std::string>{"worried", "relieved", "worried", "relieved",
                                               "worried", "relieved", "worried", "relieved",
                                               "worried", "relieved", "happy"}));
    int praised = 0;
    for (const auto& [id, line] : heard.lines()) {
        if (!testing_support::isRewardLine(line.file)) continue;
        ++praised;
        EXPECT_NEAR(line.frames, testing_support::HeardLines::framesOf(line.file), 2)
            << line.file << " is heard whole";
    }
    EXPECT_EQ(praised, 5) << "the lamps and the four tools";
    EXPECT_EQ(heard.mostAtOnce, 1u);
}

INSTANTIATE_TEST_SUITE_P(Patients, RewardTest, ::testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace phase1_test
