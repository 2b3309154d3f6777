// Saving a picture: no temporary names pile up, whatever kills the game, and a failed save
// says why.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/FileUtils.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class SavedFileTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("wendlow-saved-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        FileUtils::instance().setWritablePath({});
        fs::remove_all(dir);
    }
    void touch(const std::string& name) { std::ofstream((dir / name).string()) << "x"; }
    std::set<std::string> names() const {
        std::set<std::string> out;
        for (const auto& entry : fs::directory_iterator(dir)) out.insert(entry.path().filename());
        return out;
    }
};

TEST_F(SavedFileTest, TemporariesOfAKilledRunGoWhenTheFolderIsFirstUsed) {
    for (const char* name : {"Image_Save.png", "Image_Save.png.tmp-a1B2c3",
                             "Image_Save.png.tmp-zz9zz9", "notes.tmp-abc", "settings.ini"})
        touch(name);
    FileUtils::instance().setWritablePath(dir.string());
    EXPECT_EQ(FileUtils::instance().writablePath(), dir.string() + "/");
    EXPECT_EQ(names(), (std::set<std::string>{"Image_Save.png", "notes.tmp-abc", "settings.ini"}));
}

// A child saving 8 MB over and over is killed at random moments; after the next start only the
// target is left, and it is one whole picture.
TEST_F(SavedFileTest, AKillDuringASaveLeavesAWholeFileAndNoTemporaryAfterTheNextStart) {
    const std::string target = (dir / "Image_Save.png").string();
    const std::vector<std::uint8_t> bytes(8u << 20, 0x5a);
    ASSERT_TRUE(FileUtils::writeFileAtomically(target, {'o', 'l', 'd'}));
    for (int round = 0; round < 5; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) FileUtils::writeFileAtomically(target, bytes);
        }
        ::usleep(40000 + 30000 * round);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    FileUtils::instance().setWritablePath(dir.string());
    FileUtils::instance().writablePath();
    EXPECT_EQ(names(), (std::set<std::string>{"Image_Save.png"}));
    EXPECT_TRUE(fs::file_size(target) == 3 || fs::file_size(target) == bytes.size());
}

TEST_F(SavedFileTest, AFailedWriteSaysWhy) {
    std::string reason;
    EXPECT_FALSE(FileUtils::writeFileAtomically((dir / "gone" / "a.png").string(), {1}, &reason));
    EXPECT_EQ(reason, "missing (No such file or directory)");
    // sysfs takes no new files, not even from root.
    EXPECT_FALSE(FileUtils::writeFileAtomically("/sys/wendlow-test.png", {1}, &reason));
    EXPECT_EQ(reason.substr(0, 10), "read-only ") << reason;
    // A size limit stands in for a full disk.
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 1000;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const bool written = FileUtils::writeFileAtomically((dir / "big.png").string(),
                                                        std::vector<std::uint8_t>(5000), &reason);
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(written);
    EXPECT_EQ(reason, "full (File too large)");
    EXPECT_EQ(names(), std::set<std::string>{}) << "nothing is left of the failed writes";
}

}  // namespace
