// The sticker file: what it holds when it is ours, nothing at all when it is anything else.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "StickerBook.h"

namespace {

// The expected sets are written as patient digits, so "13" means patients 1 and 3.
struct FileCase {
    const char* text;
    bool readable;
    const char* healed;  // the patients with a sticker, in order
    const char* fresh;
};

class StickerFileTest : public ::testing::TestWithParam<FileCase> {};

// Digits come out in patient order, whatever the order of lines in the file.
std::string patients(const std::array<bool, StickerBook::kPatients>& which) {
    std::string out;
    for (int p = 1; p <= StickerBook::kPatients; ++p)
        if (which[std::size_t(p - 1)]) out += char('0' + p);
    return out;
}

TEST_P(StickerFileTest, ReadsItsOwnLinesAndNothingOfAnythingElse) {
    const FileCase c = GetParam();
    StickerBook book;
    book.heal(2);  // what a failed read must not leave behind
    // For a readable file the sticker given above must be gone as well: "1\n" has to yield "1",
    // not "12".
    EXPECT_EQ(StickerBook::parse(c.text, book), c.readable) << c.text;
    if (!c.readable) book = {};
    EXPECT_EQ(patients(book.healed), c.healed);
    EXPECT_EQ(patients(book.fresh), c.fresh);
    if (c.readable) {
        StickerBook again;
        // Writing and reading again must settle on the same text. The input itself is not
        // compared, since carriage returns and blank lines are accepted but need not be written
        // back.
        ASSERT_TRUE(StickerBook::parse(book.text(), again));
        EXPECT_EQ(again.text(), book.text());
    }
}

// Refused are a repeated patient, numbers outside 1 to 4, an unknown word, a second digit and a
// leading space.
INSTANTIATE_TEST_SUITE_P(
    Files, StickerFileTest,
    ::testing::Values(FileCase{"", true, "", ""}, FileCase{"1\n", true, "1", ""},
                      FileCase{"3 new\n1\n", true, "13", "3"},
                      FileCase{"4\r\n2 new\r\n\n", true, "24", "2"},
                      FileCase{"1\n1\n", false, "", ""}, FileCase{"5\n", false, "", ""},
                      FileCase{"0\n", false, "", ""}, FileCase{"1 old\n", false, "", ""},
                      FileCase{"12\n", false, "", ""}, FileCase{" 1\n", false, "", ""},
                      FileCase{"\x89PNG\r\n\x1a\n", false, "", ""}));

TEST(StickerBookTest, AHealingIsFreshOnceAndSettlesWhenShown) {
    StickerBook book;
    book.heal(3);
    // 0 and 5 lie just outside the range and are ignored, so the text names patient 3 alone.
    book.heal(0);
    book.heal(5);
    EXPECT_EQ(book.text(), "3 new\n");
    book.settle();
    // Settling clears only the freshness; the sticker stays, so healing again does not make it
    // fresh.
    book.heal(3);
    EXPECT_EQ(book.text(), "3\n") << "healed again: no second flight";
    EXPECT_FALSE(book.hasSticker(0));
    EXPECT_FALSE(book.isFresh(7));
}

}  // namespace
