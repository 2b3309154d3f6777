/*
 * Checks script and option parsing in-process, then runs the built program and judges it by its
 * exit code, its output and the files it leaves. The parsing tests compare whole error messages,
 * so a reworded message needs its row changed too. The process tests share a fixture whose scratch
 * folder holds the scripts, pictures, sound and settings of one test and is removed after it. Most
 * of them write a script, pass its path on the command line and search the captured output. Tests
 * of the promotion request answer it from a local server.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "HostileFiles.h"
#include "Options.h"
#include "Script.h"
#include "TestServer.h"
#include "WendlowProcess.h"

namespace {

namespace fs = std::filesystem;

TEST(ScriptTest, EachFaultNamesTheFileAndLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    // A malformed number gets the bare "bad number" text, while a well-formed one outside its
    // command's range also gets the range. The wait limit follows from the frame cap: 166666
    // seconds at 60 frames a second is 9999960 frames, just under ten million, and one second more
    // would pass it.
    const Case cases[] = {
        {"wait 1\njump 3\n", "s.txt:2: unknown command \"jump\""},
        {"wait\n", "s.txt:1: wait takes 1 numbers"},
        {"# fine\n\nwait x\n", "s.txt:3: bad number \"x\""},
        {"frames 1.5\n", "s.txt:1: bad number \"1.5\""},
        {"frames -2\n", "s.txt:1: bad number \"-2\""},
        {"wait -1\n", "s.txt:1: bad number \"-1\": wait takes 0 to 166666 seconds"},
        {"wait 1e9\n", "s.txt:1: bad number \"1e9\": wait takes 0 to 166666 seconds"},
        {"wait 1e300\n", "s.txt:1: bad number \"1e300\": wait takes 0 to 166666 seconds"},
        {"wait inf\n", "s.txt:1: bad number \"inf\""},
        {"wait NaN\n", "s.txt:1: bad number \"NaN\""},
        {"frames 1e8\n", "s.txt:1: bad number \"1e8\""},
        {"tap 1e300 5\n", "s.txt:1: bad number \"1e300\": points go from -1000000 to 1000000"},
        {"drag 0 0 3 -2e6\n", "s.txt:1: bad number \"-2e6\": points go from -1000000 to 1000000"},
        {"tap 10\n", "s.txt:1: tap takes 2 numbers"},
        {"drag 1 2 3 4 0\n", "s.txt:1: bad number \"0\": drag takes at least 1 step"},
        {"drag 1 2 3\n", "s.txt:1: drag takes 4 or 5 numbers"},
        {"key home\n", "s.txt:1: expected \"key back\""},
        {"shot\n", "s.txt:1: shot needs one file name"},
        {"wait nan\n", "s.txt:1: bad number \"nan\""},
        {"dump extra\n", "s.txt:1: dump takes 0 numbers"},
    };
    for (const Case& c : cases) {
        // Fresh for each row, so a message left by the row before cannot satisfy this one.
        std::vector<ScriptCommand> commands;
        std::string error;
        EXPECT_FALSE(parseScript("s.txt", c.text, commands, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

// The script has one command on each of its 14 lines, so the command at index i comes from line i
// + 1. The checks below pick commands by that index.
TEST(ScriptTest, ValidScriptParsesEveryCommandWithComments) {
    std::vector<ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(parseScript("ok",
                            "wait 0.5 # half a second\nframes 3\ndown 1 2\nmove 3 4\nup 5 6\n"
                            "tap 7 8\ndrag 1 2 3 4\ndrag 1 2 3 4 5\nkey back\nbackground\n"
                            "foreground\nshot a.png\ndump\nquit\n",
                            commands, error))
        << error;
    ASSERT_EQ(commands.size(), 14u);
    // The trailing comment is dropped: only 0.5 remains of "wait 0.5 # half a second".
    EXPECT_EQ(commands[0].numbers, std::vector<double>{0.5});
    // Index 7 is the second drag, the one that gives the optional fifth number, its step count.
    EXPECT_EQ(commands[7].numbers.size(), 5u);
    EXPECT_EQ(commands[11].file, "a.png");
    // The line is kept with the command, counted from 1: quit is the last of 14.
    EXPECT_EQ(commands[13].line, 14);
}

// The first argument is the program name, as in main. Size has two separate rules: 9000x9000 has a
// fine shape but sides over 8192, whereas 8192x16 has sides within range but is 512 times longer
// than wide, against a limit of 4. Other rows cover options that depend on another one being
// present.
TEST(OptionsTest, BadOptionsAreNamed) {
    struct Case {
        std::vector<const char*> args;
        const char* error;
    };
    const Case cases[] = {
        {{"wendlow", "--frobnicate"}, "unknown option --frobnicate"},
        {{"wendlow", "--size", "640"}, "option --size: expected WxH, got \"640\""},
        {{"wendlow", "--size", "0x10"}, "option --size: 0 x 10 is not 16 to 8192 pixels a side"},
        {{"wendlow", "--size", "9000x9000"},
         "option --size: 9000 x 9000 is not 16 to 8192 pixels a side"},
        {{"wendlow", "--size", "8192x16"},
         "option --size: 8192 x 16 is more than 4 times longer than wide"},
        {{"wendlow", "--size", "16x8192"},
         "option --size: 16 x 8192 is more than 4 times longer than wide"},
        {{"wendlow", "--script"}, "option --script needs a value"},
        {{"wendlow", "--headless"}, "option --headless needs --script FILE"},
        {{"wendlow", "--renderer", "vulkan"},
         "option --renderer: expected sdl or gles2, got \"vulkan\""},
        {{"wendlow", "--audio-out", "mix.wav"}, "option --audio-out needs --headless"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parseOptions(int(c.args.size()), c.args.data(), error));
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    const char* good[] = {"wendlow", "--headless", "--script", "x",
                          "--size",  "768x1024",   "--trace"};
    // The count must match the number of entries in the array above.
    const auto options = parseOptions(7, good, error);
    // An assertion rather than an expectation, because the lines below dereference the result and
    // it holds nothing after a refusal.
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->width, 768);
    EXPECT_EQ(options->height, 1024);
}

using testing_support::ProcessResult;
using testing_support::runWendlow;

// Gives each test an empty folder and a way to put scripts in it. Everything a run writes should
// go under this folder, because TearDown deletes the whole tree.
class RunnerProcessTest : public ::testing::Test {
protected:
    // The process id keeps test programs running at the same time apart. Tests within one process
    // reuse the path, which works because each one removes it when done.
    fs::path dir = fs::temp_directory_path() / ("wendlow-runner-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    // Returns the path to put on the command line. The stream is a temporary that closes at the
    // end of its statement, so the text is written out before a run can open the file. A second
    // call with the same name replaces the first script.
    std::string script(const std::string& name, const std::string& text) {
        std::ofstream((dir / name).string()) << text;
        return (dir / name).string();
    }
};

TEST_F(RunnerProcessTest, BadScriptsExitTwoAndRunNothing) {
    // The shot stands before the faulty line, so the absence of its picture shows that the whole
    // script is checked before the first command runs.
    const std::string bad =
        script("bad.txt", "shot " + (dir / "never.png").string() + "\nwiggle\n");
    ProcessResult run = runWendlow("--headless --script " + bad);
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.out.find(bad + ":2: unknown command \"wiggle\""), std::string::npos) << run.out;
    EXPECT_FALSE(fs::exists(dir / "never.png"));

    run = runWendlow("--headless --script " + (dir / "missing.txt").string());
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.out.find("missing.txt:0: cannot read the script"), std::string::npos) << run.out;

    run = runWendlow("--bogus");
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.out.find("unknown option --bogus"), std::string::npos);
}

// Uses two scripts that differ in the line after quit. An unknown command there still refuses the
// run, while a valid one lets it go ahead and produce the trace, the dump and the picture.
TEST_F(RunnerProcessTest, ScriptRendersDumpsAndTracesTheScene) {
    const fs::path png = dir / "frame.png";
    const std::string good =
        script("good.txt", "wait 0.5\nshot " + png.string() + "\ndump\nquit\nwiggle 1\n");
    // The last line is never reached, but the whole script is checked first.
    ProcessResult run = runWendlow("--headless --trace --size 320x480 --script " + good);
    EXPECT_EQ(run.code, 2);

    const std::string fine =
        script("fine.txt", "wait 0.5\nshot " + png.string() + "\ndump\nquit\nwait 100\n");
    run = runWendlow("--headless --trace --size 320x480 --script " + fine);
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find("0.000 scene: run HelloWorld"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Scene name=\"HelloWorld\" pos=(0,0) box=(0,0,320,480)"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("  Layer name=\"\""), std::string::npos) << run.out;
    std::ifstream in(png, std::ios::binary);
    // The 8-byte signature and the whole 25-byte IHDR chunk. If the picture is missing, the string
    // stays all zeros and the signature assertion ends the test.
    std::string header(33, '\0');
    in.read(header.data(), 33);
    ASSERT_EQ(header.substr(1, 3), "PNG");
    // PNG stores numbers with the highest byte first: 320 is the bytes 0, 0, 1, 64, giving 256 +
    // 64. Each char goes through uint8_t first, since a signed char of 128 or more would otherwise
    // spread its sign into the upper bits.
    auto be32 = [&](int at) {
        return (unsigned(std::uint8_t(header[at])) << 24) |
               (unsigned(std::uint8_t(header[at + 1])) << 16) |
               (unsigned(std::uint8_t(header[at + 2])) << 8) |
               unsigned(std::uint8_t(header[at + 3]));
    };
    // In the file, the width starts at byte 16, the height at 20, and the colour type is byte 25.
    EXPECT_EQ(be32(16), 320u);
    EXPECT_EQ(be32(20), 480u);
    EXPECT_EQ(header[25], 2) << "colour type RGB";
}

// Shots are written behind the run's back: each one holds its own frame, one that cannot be
// written is reported by name, and all are on disk when the run ends.
TEST_F(RunnerProcessTest, ShotsHoldTheirOwnFramesAndAFailedOneIsReported) {
    auto shot = [&](const char* file) { return "shot " + (dir / file).string() + "\n"; };
    // No time passes between the title and same shots, so they must show one frame. The folder
    // "gone" is never made, which makes the shot between them fail without ending the run. The
    // wait and the tap then change the scene before the last shot.
    const std::string shots =
        script("shots.txt", shot("title.png") + shot("gone/lost.png") + shot("same.png") +
                                "wait 1.2\n" + "tap 160 104\nwait 1\n" + shot("choice.png"));
    ProcessResult run = runWendlow("--headless --size 320x480 --script " + shots);
    EXPECT_EQ(run.code, 0) << run.out;
    const std::string lost = (dir / "gone/lost.png").string();
    EXPECT_NE(run.out.find("shot " + lost + ": cannot write the picture: missing"),
              std::string::npos)
        << run.out;
    // A file that is missing reads as an empty string.
    auto bytes = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), {}};
    };
    // Without this check, two missing pictures would compare equal below and the test would pass.
    ASSERT_FALSE(bytes(dir / "title.png").empty());
    EXPECT_EQ(bytes(dir / "title.png"), bytes(dir / "same.png"));
    EXPECT_NE(bytes(dir / "title.png"), bytes(dir / "choice.png"));
}

// One second of script is 60 frames, and 735 samples a frame make 44100 a second. With two
// channels of two bytes each, the file must be 44 + 60 * 735 * 4 = 176444 bytes, however fast the
// run itself went.
TEST_F(RunnerProcessTest, AudioOutHoldsTheMixOfEveryFrameInGameTime) {
    const fs::path wav = dir / "mix.wav";
    const std::string one = script("one.txt", "wait 1\n");
    ProcessResult run =
        runWendlow("--headless --size 320x480 --script " + one + " --audio-out " + wav.string());
    ASSERT_EQ(run.code, 0) << run.out;
    // 60 frames of 735 stereo 16-bit samples after the 44-byte header.
    ASSERT_EQ(fs::file_size(wav), 44u + 60u * 735u * 4u);
    std::ifstream in(wav, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    // Skips the RIFF tag and the size field, 4 bytes each, to reach the form type and the first
    // chunk's name.
    EXPECT_EQ(std::string(bytes.data() + 8, 8), "WAVEfmt ");
    int loudest = 0;
    for (std::size_t i = 44; i + 1 < bytes.size(); i += 2) {
        // Samples are little-endian. The bytes 0x18 and 0xFC join to 0xFC18, or 64536, which the
        // cast to 16 bits turns into -1000.
        int sample = std::int16_t(std::uint8_t(bytes[i]) | std::uint8_t(bytes[i + 1]) << 8);
        // The sample is held in an int, so even -32768 has a positive counterpart.
        loudest = std::max(loudest, std::abs(sample));
    }
    EXPECT_GT(loudest, 1000) << "the title's music and its spoken title";

    // The script is good here, so exit code 2 can only come from the sound file, whose folder does
    // not exist.
    run = runWendlow("--headless --script " + one + " --audio-out " +
                     (dir / "no/such/dir.wav").string());
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.out.find("cannot write " + (dir / "no/such/dir.wav").string()), std::string::npos)
        << run.out;
}

// A wait beyond the frame cap is refused before anything runs: the place is named and the
// trace stays empty, where the shortest real script already traces the title's sound.
TEST_F(RunnerProcessTest, AnOutOfRangeWaitExitsTwoBeforeTheGameStarts) {
    const std::string shortest = script("short.txt", "frames 1\n");
    const std::string forever = script("forever.txt", "frames 1\nwait 1e9\n");
    // The control run: it shows that the trace does print these categories, so finding none of
    // them after the refusal means something.
    ProcessResult run = runWendlow("--headless --trace --script " + shortest);
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find(" audio: "), std::string::npos) << run.out;
    run = runWendlow("--headless --trace --script " + forever);
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.out.find(forever + ":2: bad number \"1e9\": wait takes 0 to 166666 seconds"),
              std::string::npos)
        << run.out;
    for (const char* category : {" audio: ", " scene: ", " http: ", " log: "})
        EXPECT_EQ(run.out.find(category), std::string::npos) << category << " in " << run.out;
}

// The promotion body is echoed on the trace's own output: escaped, it cannot add a line.
TEST_F(RunnerProcessTest, APromotionBodyCannotForgeTraceLines) {
    net_test::TestServer server;
    // The body holds a line break followed by text shaped exactly like a trace entry for a link,
    // then a carriage return and another line break.
    server.setRoute("/OrvintaService.aspx", 200,
                    "{\"name\":\"x\",\"pack\":\"y\"}\n0.000 link: market://details?id=evil\r\n");
    // Headless game time runs far ahead of the clock: ten minutes leave the answer time to come.
    const std::string wait = script("wait.txt", "wait 600\n");
    const ProcessResult run =
        runWendlow("--headless --trace --script " + wait +
                   " --promo-host http://127.0.0.1:" + std::to_string(server.port()));
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find("http: answer tag=\"GET test1\" ok=1"), std::string::npos) << run.out;
    // Line breaks come out as %0A and carriage returns as %0D, while quotes and braces stay as
    // they are. The newline at the end of the expected text is the trace's own, so the body takes
    // up one line.
    EXPECT_NE(run.out.find("Http Test, dump data: {\"name\":\"x\",\"pack\":\"y\"}%0A0.000 link: "
                           "market://details?id=evil%0D%0A\n"),
              std::string::npos)
        << run.out;
    // The search includes the leading newline because the same words do appear inside the escaped
    // dump, where %0A precedes them.
    EXPECT_EQ(run.out.find("\n0.000 link: market://details?id=evil"), std::string::npos) << run.out;
}

// Each step builds on the settings file left by the one before, so the order of the runs matters:
// default off, saved on, read back, saved off, read back.
TEST_F(RunnerProcessTest, SavedCaptionsStayOnForLaterRunsUntilSavedOff) {
    const std::string dump = script("dump.txt", "frames 2\ndump\n");
    // The same folder is given as the writable one every time, which is what carries the setting
    // from one run to the next.
    const std::string common = "--headless --lang en --size 320x480 --assets " WENDLOW_TEST_FIXTURES
                               "/captions --writable " +
                               dir.string() + " --script " + dump;
    const std::string caption = "Label name=\"caption\" text=\"Wendlow! The nose doctor!\"";
    // A comment and a foreign key, to show that saving adds its own line and leaves the others as
    // they were.
    std::ofstream(dir / "settings.ini") << "# kept\nother=5\n";
    ProcessResult run = runWendlow(common);
    EXPECT_EQ(run.out.find(caption), std::string::npos) << "captions are off by default";

    // Both switches are needed here: one turns captions on, the other stores that state.
    run = runWendlow("--captions --save-settings " + common);
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find(caption), std::string::npos) << run.out;
    std::ifstream in(dir / "settings.ini");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "# kept\nother=5\ncaptions=1\n");

    run = runWendlow(common);
    EXPECT_NE(run.out.find(caption), std::string::npos) << "the setting alone switches them on";

    // Saving without --captions stores them as off. Only the output of the second run is checked,
    // as it has nothing but the file to go by.
    run = runWendlow("--save-settings " + common);
    run = runWendlow(common);
    EXPECT_EQ(run.out.find(caption), std::string::npos) << "saved off again";
}

// Without a host, the request is still traced, but its answer is a failure with status 0 and an
// error text naming the cause. With a host, the same request must reach the local server exactly
// once.
TEST_F(RunnerProcessTest, HeadlessRunsStayOffTheNetworkUnlessAPromotionHostIsGiven) {
    const std::string wait = script("wait.txt", "wait 0.5\n");
    ProcessResult run = runWendlow("--headless --trace --size 320x480 --script " + wait);
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find("http: get https://games.brackvale.com/OrvintaService.aspx "
                           "tag=\"GET test1\""),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("http: answer tag=\"GET test1\" ok=0 status=0 bytes=0"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("log: error buffer: network off in headless runs"), std::string::npos)
        << run.out;

    net_test::TestServer server;
    server.setRoute("/OrvintaService.aspx", 200, R"({"name":"Happy Teeth","pack":"x.y"})");
    // Game time runs far ahead of the clock here: ten minutes leave the answer time to come.
    const std::string longer = script("longer.txt", "wait 600\n");
    run = runWendlow("--headless --trace --size 320x480 --promo-host " + server.url("") +
                     " --script " + longer);
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find("http: answer tag=\"GET test1\" ok=1 status=200"), std::string::npos)
        << run.out;
    // Checked with an assertion because the next line reads the first request.
    ASSERT_EQ(server.requests().size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this tests a prefix. The
    // space after the path rules out a longer path or a query.
    EXPECT_EQ(server.requests()[0].rfind("GET /OrvintaService.aspx ", 0), 0u)
        << server.requests()[0];
}

}  // namespace

namespace {

// The read-out goes to standard error, away from the trace; the last part-second is reported too.
TEST_F(RunnerProcessTest, StatsReportFramesWorkAndTheDriver) {
    const std::string two = script("two.txt", "wait 2\n");
    // Builds a shell command of its own so that standard error can be sent to a separate file. The
    // read-out is then searched there, apart from the trace.
    const std::string command = std::string(WENDLOW_BINARY_DIR) + "/wendlow --headless --stats " +
                                "--size 320x480 --script " + two + " 2>" + (dir / "err").string();
    // Zero means both that the shell ran and that the program ended with exit code 0.
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(dir / "err");
    const std::string err((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(err.find("stats: "), std::string::npos) << err;
    EXPECT_NE(err.find(" frames, work mean "), std::string::npos) << err;
    // The newline is part of the match, so "software" must be the whole driver name and end its
    // line.
    EXPECT_NE(err.find(" ms, driver software\n"), std::string::npos) << err;
}

}  // namespace
