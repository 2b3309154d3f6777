// Assets in the device language: fr/NAME beside the pack's NAME is taken first, file by file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/FileUtils.h"
#include "engine/Platform.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class LanguageFolderTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("wendlow-lang-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::remove_all(dir);
        for (const char* file :
             {"pack/hello.m4a", "pack/bye.m4a", "pack/fr/hello.m4a", "pack/ja/bye.m4a",
              "mine/bye.m4a", "mine/fr/bye.m4a", "mine/ar/hello.m4a"}) {
            fs::create_directories((dir / file).parent_path());
            std::ofstream(dir / file) << file;
        }
        fs::create_directories(dir / "pack/es/hello.m4a");  // a folder, not a file
        FileUtils::instance().setAssetRoot((dir / "pack").string());
    }
    void TearDown() override {
        FileUtils::instance().setAssetOverlay("");
        Platform::setLanguageOverride("");
        fs::remove_all(dir);
    }
    // The found file's path below the temporary folder.
    std::string found(const char* name) {
        const std::string path = FileUtils::instance().fullPathForAsset(name);
        return path.empty() ? "" : fs::relative(path, dir).string();
    }
};

TEST_F(LanguageFolderTest, TheLanguageCopyWinsAndEveryOtherFileFallsBackToTheRoot) {
    struct Case {
        const char* language;
        const char* overlay;
        const char* name;
        const char* expected;
    } cases[] = {
        {"fr", "", "hello.m4a", "pack/fr/hello.m4a"},
        {"fr_CA.UTF-8", "", "bye.m4a", "pack/bye.m4a"},
        {"ja", "", "bye.m4a", "pack/ja/bye.m4a"},
        {"ja", "", "hello.m4a", "pack/hello.m4a"},
        {"es", "", "hello.m4a", "pack/hello.m4a"},
        // English and languages without a folder read the root only.
        {"en", "", "hello.m4a", "pack/hello.m4a"},
        {"de", "", "hello.m4a", "pack/hello.m4a"},
        // An overlay's language copy comes first, then the pack's, then the plain files.
        {"fr", "mine", "bye.m4a", "mine/fr/bye.m4a"},
        {"fr", "mine", "hello.m4a", "pack/fr/hello.m4a"},
        {"ar", "mine", "hello.m4a", "mine/ar/hello.m4a"},
        {"ar", "mine", "bye.m4a", "mine/bye.m4a"},
        {"en", "mine", "bye.m4a", "mine/bye.m4a"},
        {"fr", "mine", "none.m4a", ""},
        {"fr", "", "fr/hello.m4a", ""},
    };
    for (const Case& c : cases) {
        Platform::setLanguageOverride(c.language);
        FileUtils::instance().setAssetOverlay(*c.overlay ? (dir / c.overlay).string() : "");
        EXPECT_EQ(found(c.name), c.expected) << c.language << " " << c.overlay << " " << c.name;
    }
}

}  // namespace
