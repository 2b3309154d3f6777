// What the game is handed when it starts: the writable folder's files, the frame size, the links
// of a run nobody watches. Each hostile run is held against the same run on good input.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "WendlowProcess.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProcessResult;
using testing_support::runWendlow;

class HostileStartTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("wendlow-hostile-" + std::to_string(::getpid()));
    fs::path writable = dir / "writable";
    void SetUp() override { fs::create_directories(writable); }
    void TearDown() override { fs::remove_all(dir); }
    std::string script(const std::string& text) {
        std::ofstream(dir / "run.script") << text;
        return (dir / "run.script").string();
    }
    ProcessResult run(const std::string& args, const std::string& environment = "") {
        return runWendlow("--headless --lang en --size 320x480 --writable " + writable.string() +
                              " --script " + script("frames 2\ndump\n") + " " + args,
                          environment, 60);
    }
};

// Anything but a small regular file under settings.ini is passed over with one logged reason,
// and the game starts as with no file: as fast, in as little memory.
TEST_F(HostileStartTest, SettingsThatAreNoSmallRegularFileAreIgnoredWithOneReason) {
    const fs::path settings = writable / "settings.ini";
    const std::string captioned = "Label name=\"caption\" text=\"Wendlow! The nose doctor!\"";
    const std::string assets = "--assets " WENDLOW_TEST_FIXTURES "/captions";
    std::ofstream(settings) << "captions=1\n";
    const ProcessResult good = run(assets);
    ASSERT_EQ(good.code, 0) << good.out;
    ASSERT_NE(good.out.find(captioned), std::string::npos) << "the good file is read";

    const struct {
        const char* what;
        std::function<void()> make;
        const char* reason;
    } cases[] = {
        {"a FIFO nobody writes", [&] { ::mkfifo(settings.c_str(), 0644); }, "not a regular file"},
        {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", settings); },
         "not a regular file"},
        {"a folder", [&] { fs::create_directory(settings); }, "not a regular file"},
        {"a sparse file of 8 GB",
         [&] {
             std::ofstream(settings).close();
             fs::resize_file(settings, 8ull << 30);
         },
         "larger than 8192 bytes"},
        {"a regular file of 1 MB",
         [&] { std::ofstream(settings) << "captions=1\n"
                                       << std::string(1 << 20, '#'); },
         "larger than 8192 bytes"},
    };
    for (const auto& c : cases) {
        fs::remove_all(settings);
        c.make();
        const ProcessResult hostile = run(assets);
        EXPECT_EQ(hostile.code, 0) << c.what << "\n" << hostile.out;
        const std::string line = "settings: " + settings.string() + " not read: " + c.reason;
        EXPECT_NE(hostile.out.find(line), std::string::npos) << c.what << "\n" << hostile.out;
        EXPECT_EQ(hostile.out.find(line), hostile.out.rfind(line)) << c.what << ": logged twice";
        EXPECT_EQ(hostile.out.find(captioned), std::string::npos) << c.what;
        EXPECT_LT(hostile.seconds, 2 * good.seconds + 1) << c.what;
        EXPECT_LT(hostile.peakKilobytes, good.peakKilobytes + 64L * 1024) << c.what;
    }
}

// A save killed between writing and renaming leaves "NAME.tmp-XXXXXX": it goes at the next
// start, whether or not that start reads settings.ini (here --captions needs no setting).
TEST_F(HostileStartTest, LeftoversOfAKilledSaveGoAtEveryStart) {
    for (const char* name : {"settings.ini.tmp-a1B2c3", "Image_Save.png.tmp-zz9zz9", "kept.png"})
        std::ofstream(writable / name) << "x";
    const ProcessResult started = run("--captions");
    EXPECT_EQ(started.code, 0) << started.out;
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(writable))
        left.insert(entry.path().filename().string());
    EXPECT_EQ(left, std::set<std::string>{"kept.png"});
}

// Nobody answers a box in a headless run: with --open-links the link is still logged and traced,
// and no question is asked (with a display present, it would wait for an answer forever).
TEST_F(HostileStartTest, AHeadlessRunNeverAsksTheGrownUpsQuestion) {
    // The title's "more games" button lies far beyond the right edge; a script can still tap it.
    std::ofstream(dir / "more.script") << "wait 1.2\ntap 6250 117\nframes 2\n";
    const ProcessResult tapped =
        runWendlow("--headless --trace --open-links --size 320x480 --writable " +
                       writable.string() + " --script " + (dir / "more.script").string(),
                   "", 60);
    EXPECT_EQ(tapped.code, 0) << tapped.out;
    EXPECT_NE(tapped.out.find(" link: https://www.brackvale.com/iphoneapps/orvinta.html\n"),
              std::string::npos)
        << tapped.out;
    EXPECT_EQ(tapped.out.find("question box"), std::string::npos) << tapped.out;
    EXPECT_EQ(tapped.out.find("parental gate"), std::string::npos) << tapped.out;
}

// No screen is 16384 x 16: such a size is refused before anything runs. The shapes accepted,
// up to four times longer than wide, cost about what their pixels cost.
TEST_F(HostileStartTest, AFramesCostFollowsItsPixelsWhateverTheShape) {
    ProcessResult refused =
        runWendlow("--headless --size 16384x16 --script " + script("frames 1\n"));
    EXPECT_EQ(refused.code, 2);
    EXPECT_NE(refused.out.find("option --size: 16384 x 16 is not 16 to 8192 pixels a side"),
              std::string::npos)
        << refused.out;
    auto thirtyFrames = [&](const char* size) {
        const ProcessResult drawn =
            runWendlow(std::string("--headless --size ") + size + " --writable " +
                           writable.string() + " --script " + script("frames 30\n"),
                       "WENDLOW_DRAW_EVERY_FRAME=1", 60);
        EXPECT_EQ(drawn.code, 0) << size << "\n" << drawn.out;
        return drawn.seconds;
    };
    // The same number of pixels in three shapes.
    const double screen = thirtyFrames("640x960");
    for (const char* shape : {"1568x392", "392x1568"}) {
        const double seconds = thirtyFrames(shape);
        EXPECT_LT(seconds, 2.5 * screen)
            << shape << ": " << seconds << " s against " << screen << " s at 640x960";
    }
}

}  // namespace
