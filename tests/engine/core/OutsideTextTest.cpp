// Log and trace lines carry outside text (file names, answers from the network): a control
// character in it is written as %XX, so no such text can start a line of its own.
#include <gtest/gtest.h>

#include "HeadlessFixture.h"
#include "TraceCapture.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/NodeDump.h"
#include "engine/Trace.h"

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

}  // namespace
