// A patient's kept page: what is written is read back whole, and a file that is anything else
// (a bad line, a sticker the tray has not, a picture cut short or not a picture) is no page.
#include <gtest/gtest.h>

#include <string>

#include "HeadlessFixture.h"
#include "PaintPage.h"
#include "engine/FileUtils.h"

using namespace engine;

namespace {

constexpr int kKinds = 7;

class PaintPageTest : public testing_support::HeadlessFixture {};

PaintPage sample() {
    PaintPage page;
    page.picture = testing_support::solidImage(30, 40, {200, 120, 40, 255});
    page.picture.rgba[0] = 10;  // one pixel apart, so that the rows come back in place
    page.stickers = {{3, 0.25f, 0.75f}, {0, 1.0f, 0.0f}};
    return page;
}

TEST_F(PaintPageTest, WhatIsWrittenIsReadBackWhole) {
    const std::string path = PaintPage::path(2);
    EXPECT_TRUE(path.ends_with("/paint-brian.page"));
    ASSERT_TRUE(sample().write(path));
    PaintPage read;
    ASSERT_TRUE(PaintPage::read(path, kKinds, read));
    EXPECT_EQ(read.picture.width, 30);
    EXPECT_EQ(read.picture.height, 40);
    EXPECT_EQ(read.picture.rgba, sample().picture.rgba);
    ASSERT_EQ(read.stickers.size(), 2u);
    EXPECT_EQ(read.stickers[0].kind, 3);
    EXPECT_FLOAT_EQ(read.stickers[0].x, 0.25f);
    EXPECT_FLOAT_EQ(read.stickers[1].x, 1.0f);
    // A patient without a page yet: no page, and nothing to say about it.
    testing_support::LogCapture log;
    EXPECT_FALSE(PaintPage::read(PaintPage::path(3), kKinds, read));
    EXPECT_EQ(log.count("paint:"), 0);
}

TEST_F(PaintPageTest, AnythingElseIsNoPageAndIsNamedOnce) {
    const std::string path = PaintPage::path(1);
    ASSERT_TRUE(sample().write(path));
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(FileUtils::readFile(path, bytes));
    const std::string good(bytes.begin(), bytes.end());
    const std::size_t picture = good.find("picture ");
    const std::string png = good.substr(good.find('\n', picture) + 1);
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    const Case cases[] = {
        {"another first line", "wendlow paint page 2\n" + good.substr(good.find('\n') + 1),
         "not a paint page"},
        {"a sticker the tray has not",
         "wendlow paint page 1\nsticker 7 0.5 0.5\n" + good.substr(picture), "not a sticker"},
        {"a sticker without its place",
         "wendlow paint page 1\nsticker 1 0.5\n" + good.substr(picture), "not a sticker"},
        {"a place that is no number",
         "wendlow paint page 1\nsticker 1 0.5 nan\n" + good.substr(picture), "not a sticker"},
        {"the picture cut short", good.substr(0, good.size() - 10), "cut short"},
        {"bytes after the picture", good + "more", "cut short"},
        {"a picture that is not one",
         "wendlow paint page 1\npicture " + std::to_string(png.size()) + "\n" +
             std::string(png.size(), 'x'),
         "PNG"},
    };
    for (const Case& c : cases) {
        PaintPage out;
        std::string reason;
        EXPECT_FALSE(PaintPage::parse(c.text, kKinds, out, reason)) << c.name;
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.name << ": " << reason;
        EXPECT_TRUE(out.picture.empty() && out.stickers.empty()) << c.name;
    }
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, {'x'}));
    testing_support::LogCapture log;
    PaintPage out;
    EXPECT_FALSE(PaintPage::read(path, kKinds, out));
    EXPECT_FALSE(PaintPage::read(path, kKinds, out));
    EXPECT_EQ(log.count("paint-kyla.page not read"), 1);
}

}  // namespace
