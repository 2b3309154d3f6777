// Phase three pays the child back, for every patient: praise for finished tools, the healed
// patient's thank-you heard whole, and a sticker kept for the selection screen, also over a
// garbled sticker file; the sticker flies onto the card once and stays after a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Globals.h"
#include "HeardLines.h"
#include "Phase3Fixture.h"
#include "SelectCharacter.h"

using namespace engine;

namespace phase3_test {
namespace {

struct RewardCase {
    int patient;
    const char* stickersBefore;  // null: no file
    const char* stickersAfter;   // once healed
    const char* stickersShown;   // once the selection screen has shown them
};

void PrintTo(const RewardCase& c, std::ostream* out) {
    *out << "patient " << c.patient << (c.stickersBefore ? " over a file" : " without a file");
}

class RewardTest : public Phase3Fixture, public ::testing::WithParamInterface<RewardCase> {
protected:
    std::filesystem::path stickerFile() { return writableDir() / "stickers.txt"; }
    std::string stickers() {
        std::ifstream in(stickerFile());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_P(RewardTest, TheHealedPatientIsPraisedThanksTheDoctorAndEarnsASticker) {
    const RewardCase c = GetParam();
    if (c.stickersBefore) std::ofstream(stickerFile()) << c.stickersBefore;
    testing_support::HeardLines heard;
    selected_character = c.patient;
    start(SurgeryPhase3::scene());
    drillAll();
    wipeAll();
    shootAll();
    drainAll();
    treatAll();
    EXPECT_EQ(stickers(), c.stickersAfter);
    seconds(2.5);
    EXPECT_TRUE(shows(p3()->ending.thankYouFace,
                      ("phs3_thank_you_" + std::to_string(c.patient) + ".png").c_str()));
    seconds(4.5);
    ASSERT_EQ(runningSceneName(), "SelectCharacter");

    int thanked = 0;
    for (const auto& [id, line] : heard.lines()) thanked += testing_support::isThankYou(line.file);
    const int praised = testing_support::praiseHeardWhole(heard);
    EXPECT_GE(praised, 1);
    EXPECT_EQ(thanked, 1);
    EXPECT_EQ(heard.mostAtOnce, 1u);

    // A new sticker flies in once, with its sound, and the file remembers that it did.
    const int flights = std::string(c.stickersAfter).find(" new") != std::string::npos ? 1 : 0;
    auto* selection = screen<SelectCharacter>();
    const std::string shown = c.stickersShown;
    for (int p = 1; p <= 4; ++p)
        EXPECT_EQ(selection->stickers[p - 1] != nullptr,
                  shown.find(char('0' + p)) != std::string::npos)
            << "patient " << p;
    seconds(1.6);
    EXPECT_EQ(count("audio", "Sticker.m4a"), flights);
    EXPECT_EQ(stickers(), shown);

    // After a restart the stickers are simply there.
    start(SelectCharacter::scene());
    seconds(2);
    EXPECT_NE(screen<SelectCharacter>()->stickers[c.patient - 1], nullptr);
    EXPECT_EQ(count("audio", "Sticker.m4a"), flights);
}

INSTANTIATE_TEST_SUITE_P(Patients, RewardTest,
                         ::testing::Values(RewardCase{1, nullptr, "1 new\n", "1\n"},
                                           RewardCase{2, "3\n", "2 new\n3\n", "2\n3\n"},
                                           RewardCase{3, "no stickers here\n\x01\xff", "3 new\n",
                                                      "3\n"},
                                           RewardCase{4, "4\n", "4\n", "4\n"}));

}  // namespace
}  // namespace phase3_test
