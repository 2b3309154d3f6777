/*
 * Checks which links may leave the game and how they reach the system. Platform::openURL() first
 * looks at the openLinks switch and the link's form, then asks the parental gate, and only then
 * calls the installed LinkOpener. Most tests put a recorder in the opener's place; one keeps the
 * real opener and puts a script named xdg-open first on the PATH. Switch, gate and backends are
 * shared by the whole process, so the fixture puts them back after each test. The gate's question
 * is tested apart, over many random seeds.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "HeadlessFixture.h"
#include "TraceCapture.h"
#include "engine/Backends.h"
#include "engine/LinkOpener.h"
#include "engine/Platform.h"
#include "platform/ParentalGate.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The system's side of a link is the host's: here it only writes down what it was handed.
struct RecordedLinks final : LinkOpener {
    std::vector<std::string> opened;
    void open(const std::string& url) override { opened.push_back(url); }
};

class LinkTest : public testing_support::HeadlessFixture {
protected:
    void TearDown() override {
        Platform::setOpenLinks(false);
        // The gates set by the tests may refer to locals of a test body that has ended, so they
        // must not stay installed. The same holds for the recorder behind the backends.
        Platform::setParentalGate({});
        installBackends(installed_);
        HeadlessFixture::TearDown();
    }
    // Links go to `links` until the test ends.
    void recordLinks(RecordedLinks& links) {
        // Starts from the current set and changes one member, so the fixture's other backends stay
        // in use.
        Backends services = backends();
        services.links = &links;
        installBackends(services);
    }

private:
    // Taken when the fixture is constructed, before a test body can install its recorder.
    Backends installed_ = backends();
};

TEST_F(LinkTest, OnlyWebLinksPastTheGateLeaveTheGameAndOnlyWhenAllowed) {
    struct Case {
        const char* url;
        bool openLinks;
        bool grownUp;
        bool gateAsked;
        bool opened;
        const char* shown = nullptr;  // in the log and the trace, when not the link itself
    };
    // The gate is asked only when the switch is on and the link is a well-formed web link; the
    // fifth row passes both and is then refused by the gate. The scheme is matched without regard
    // to case, yet the opener gets the link unchanged. A space, a line break or a missing host
    // stops a link before the gate.
    const Case cases[] = {
        {"market://details?id=com.brackvale.other", false, true, false, false},
        {"https://example.org/page", false, true, false, false},
        {"https://example.org/page", true, true, true, true},
        {"HTTP://EXAMPLE.ORG/", true, true, true, true},
        {"https://example.org/page", true, false, true, false},
        {"market://details?id=com.brackvale.other", true, true, false, false},
        {"javascript:alert(1)", true, true, false, false},
        {"https://example.org/a b", true, true, false, false},
        {"https://example.org/a\nb", true, true, false, false, "https://example.org/a%0Ab"},
        {"http://", true, true, false, false},
        {"", true, true, false, false},
    };
    for (const Case& c : cases) {
        int asked = 0;
        RecordedLinks links;
        Platform::setOpenLinks(c.openLinks);
        Platform::setParentalGate([&] {
            ++asked;
            return c.grownUp;
        });
        recordLinks(links);
        testing_support::TraceCapture trace;
        testing_support::LogCapture log;
        Platform::openURL(c.url);
        EXPECT_EQ(asked, c.gateAsked ? 1 : 0) << c.url;
        EXPECT_EQ(links.opened,
                  c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{})
            << c.url;
        std::string shown = c.shown ? c.shown : c.url;
        // A refused link is traced and logged once too. The line break appears as %0A, which keeps
        // the entry on one line.
        EXPECT_EQ(trace.lines("link"), std::vector<std::string>{"link: " + shown});
        EXPECT_EQ(log.count("open link: " + shown), 1) << c.url;
    }
}

// The real opener with a stand-in xdg-open on the PATH that writes down what it was given.
TEST_F(LinkTest, TheSystemOpenerGetsTheLinkAsOneArgumentWithoutAShell) {
    fs::path bin = assetDir().parent_path() / "bin";
    fs::create_directories(bin);
    fs::path record = bin / "record.txt";
    {
        std::ofstream script(bin / "xdg-open");
        // The script writes the argument count and the first argument to a .part file and then
        // renames it. The record therefore appears only when complete, and the loop below can take
        // its existence as the signal to read.
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" << record.string() << ".part\"\n"
               << "mv \"" << record.string() << ".part\" \"" << record.string() << "\"\n";
    }
    chmod((bin / "xdg-open").c_str(), 0755);
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);
    Platform::setOpenLinks(true);
    Platform::setParentalGate([] { return true; });
    // A shell would act on these characters and could create a file named pwned in the working
    // directory, which the last check looks for.
    const std::string link = "https://example.org/?q=$(id>pwned);`id>pwned`&x='1'|id>pwned";
    Platform::openURL(link);
    setenv("PATH", oldPath.c_str(), 1);
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!fs::exists(record) && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(record);
    std::string count, argument;
    std::getline(in, count);
    std::getline(in, argument);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(argument, link);
    EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(LinkTest, WithoutADisplayTheDefaultGateOpensNothing) {
    // This test sets no gate, so the default one is in force; with no display to ask on, it counts
    // as not passed.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    RecordedLinks links;
    Platform::setOpenLinks(true);
    recordLinks(links);
    testing_support::LogCapture log;
    Platform::openURL("https://example.org/");
    EXPECT_TRUE(links.opened.empty());
    EXPECT_EQ(log.count("parental gate was not passed"), 1);
}

TEST(ParentalGateQuestion, AsksASumInWordsWithTheAnswerAmongThreeShuffledOnes) {
    const std::map<std::string, int> words = {{"three", 3}, {"four", 4},  {"five", 5}, {"six", 6},
                                              {"seven", 7}, {"eight", 8}, {"nine", 9}};
    const auto question = [](const std::string& a, const std::string& b) {
        return "What is " + a + " plus " + b + "?";
    };
    // The sum its text asks for, or -1 when the text has another shape.
    auto askedSum = [&](const std::string& text) {
        // Tries all 49 ordered pairs of words: "What is three plus nine?" gives 12.
        for (const auto& [a, x] : words)
            for (const auto& [b, y] : words)
                if (text == question(a, b)) return x + y;
        return -1;
    };
    std::set<int> correctPlaces;
    std::set<std::string> texts;
    // Each seed gives a fresh generator, so a failing question can be produced again from its
    // seed.
    for (unsigned seed = 0; seed < 300; ++seed) {
        std::mt19937 random(seed);
        GateQuestion q = makeGateQuestion(random);
        const int sum = askedSum(q.text);
        ASSERT_GE(sum, 0) << q.text;
        ASSERT_GE(q.correctIndex, 0);
        ASSERT_LT(q.correctIndex, 3);
        EXPECT_EQ(q.answers[q.correctIndex], sum) << q.text;
        std::set<int> distinct(q.answers.begin(), q.answers.end());
        EXPECT_EQ(distinct.size(), 3u) << q.text;
        // Wrong answers stay close to the right one: for a sum of 12, all three lie between 10 and
        // 14.
        for (int answer : q.answers) EXPECT_LE(std::abs(answer - sum), 2) << q.text;
        correctPlaces.insert(q.correctIndex);
        texts.insert(q.text);
    }
    EXPECT_EQ(correctPlaces.size(), 3u) << "the right answer must not always sit in one place";
    // Of the 49 possible texts, more than 20 must turn up in 300 draws.
    EXPECT_GT(texts.size(), 20u);
}

}  // namespace
