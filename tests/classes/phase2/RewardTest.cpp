// Phase two pays the child back, for every patient: a smile and a word of praise for each step
// that treats something, grazes soothed by the drops, a happy patient at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FaceMoods.h"
#include "HeardLines.h"
#include "Phase2Fixture.h"

using namespace engine;

namespace phase2_test {
namespace {

class RewardTest : public Phase2Fixture, public ::testing::WithParamInterface<int> {};

TEST_P(RewardTest, TheFaceFollowsTheTreatmentAndEachTreatingStepIsPraisedAndHeardWhole) {
    const int n = GetParam();
    testing_support::HeardLines heard;
    open(n);
    SurgeryPhase2* s = p2();
    testing_support::FaceMoods face(s->figure, n);
    playGerms();
    seconds(1.5);
    playInjections();
    seconds(1.5);
    for (Sprite* scratch : s->scratches) EXPECT_GT(scratch->opacity(), 0);
    playDrops();
    seconds(1);
    for (Sprite* scratch : s->scratches) EXPECT_EQ(scratch->opacity(), 0) << "soothed by the drops";
    openBox(s->bandageTool);
    chooseBandage(4);
    peelBandage(4, page(384, 300));
    seconds(2.5);
    EXPECT_EQ(s->figure.mood, PatientFigure::Mood::Happy);
    ASSERT_FALSE(face.moods().empty());
    EXPECT_EQ(face.moods().front(), "worried");
    EXPECT_EQ(face.moods().back(), "happy");
    EXPECT_EQ(std::count(face.moods().begin(), face.moods().end(), "relieved"), 4)
        << "both nostrils plucked, the injections, the drops";
    const int praised = testing_support::praiseHeardWhole(heard);
    EXPECT_EQ(praised, 5) << "two nostrils, the injections, the drops and the bandage";
    EXPECT_EQ(heard.mostAtOnce, 1u);
}

INSTANTIATE_TEST_SUITE_P(Patients, RewardTest, ::testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace phase2_test
