// Log and trace lines carry outside text (file names, answers from the network): a control
// character in it is written as %XX, so no such text can start a line of its own.
#include <gtest/gtest.h>

#include "HeadlessFixture.h"
#include "TraceCapture.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/NodeDump.h"
#include "engine/Trace.h"
#include "engine/Utf8.h"

using namespace engine;

namespace {

TEST(OutsideTextTest, ControlCharactersInLogAndTraceLinesAreEscaped) {
    testing_support::TraceCapture trace;
    testing_support::LogCapture log;
    const char* forged = "game\n0.000 link: market://details?id=evil\r\x1b[2J\x7f";
    engine::log("image \"%s\": file not found", forged);
    Trace::write("http", "get %s tag=\"GET test1\"", forged);
    const std::string escaped = "game%0A0.000 link: market://details?id=evil%0D%1B[2J%7F";
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "image \"" + escaped + "\": file not found");
    EXPECT_EQ(trace.lines(),
              (std::vector<std::string>{"http: get " + escaped + " tag=\"GET test1\""}));
    EXPECT_TRUE(trace.lines("link").empty());
}

TEST(OutsideTextTest, ALabelsTextInTheDumpStaysOnItsLine) {
    Label* label = Label::create("com.y\n0.000 link: market://evil", "NoSuchFont", 12);
    EXPECT_EQ(label->string(), "com.y\n0.000 link: market://evil");
    const std::string dump = dumpNodeTree(label);
    EXPECT_NE(dump.find("text=\"com.y%0A0.000 link: market://evil\""), std::string::npos) << dump;
    EXPECT_EQ(dump.find("\n0.000 link"), std::string::npos) << dump;
    AutoreleasePool::drain();
}

// Bytes that are not UTF-8 (stray, overlong, surrogates, cut off) are written as %XX like control
// characters, so every line stays valid UTF-8; well-formed characters pass as they are.
TEST(OutsideTextTest, BytesThatAreNotUtf8AreEscapedAndCharactersPass) {
    const struct {
        std::string text, shown;
    } cases[] = {
        {"\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82 \xe3\x81\xad \xf0\x9f\x98\x80",
         "\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82 \xe3\x81\xad \xf0\x9f\x98\x80"},
        {"a\xff\xfe", "a%FF%FE"},
        {"\x80lone", "%80lone"},
        {"\xc0\xafoverlong", "%C0%AFoverlong"},
        {"\xed\xa0\x80surrogate", "%ED%A0%80surrogate"},
        {"\xf4\x90\x80\x80past", "%F4%90%80%80past"},
        {"cut \xd0", "cut %D0"},
        {"cut \xe3\x81", "cut %E3%81"},
    };
    for (const auto& c : cases) {
        testing_support::TraceCapture trace;
        testing_support::LogCapture log;
        engine::log("name %s", c.text.c_str());
        Trace::write("http", "name %s", c.text.c_str());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0], "name " + c.shown);
        EXPECT_EQ(trace.lines(), (std::vector<std::string>{"http: name " + c.shown}));
        EXPECT_TRUE(isValidUtf8(log.lines()[0])) << c.shown;
        EXPECT_EQ(isValidUtf8(c.text), c.text == c.shown) << c.shown;
    }
    Label* label = Label::create("Caf\xc3", "NoSuchFont", 12);
    EXPECT_NE(dumpNodeTree(label).find("text=\"Caf%C3\""), std::string::npos);
    AutoreleasePool::drain();
}

// A text cut to a length is cut before the character the length falls in; bytes that start
// no character are shown as the replacement mark.
TEST(OutsideTextTest, CutsFallBetweenCharactersAndBrokenBytesBecomeReplacementMarks) {
    const std::string ru = "\xd0\x94\xd0\xbe";          // "До"
    const std::string ja = "\xe3\x81\xad\xe3\x81\x93";  // "ねこ"
    const struct {
        std::string text;
        std::size_t max;
        std::string cut;
    } cuts[] = {
        {ru, 1, ""},
        {ru, 2, "\xd0\x94"},
        {ru, 3, "\xd0\x94"},
        {ru, 9, ru},
        {ja, 2, ""},
        {ja, 4, "\xe3\x81\xad"},
        {ja, 5, "\xe3\x81\xad"},
        {"ab\x80\x80\x80\x80", 4, "ab\x80\x80"},
        {"\xff\xff", 1, "\xff"},
    };
    for (const auto& c : cuts)
        EXPECT_EQ(cutBetweenCharacters(c.text, c.max), c.cut) << c.text << " at " << c.max;
    EXPECT_EQ(withReplacementMarks("Caf\xc3 \xff" + ru), "Caf\uFFFD \uFFFD" + ru);
    EXPECT_EQ(withReplacementMarks(ja), ja);
}

}  // namespace
