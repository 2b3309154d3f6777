// The caption table and the settings file that switches captions on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "CaptionTable.h"
#include "SettingsFile.h"

namespace fs = std::filesystem;

namespace {

// Shared by both suites below. The process id in the name keeps test processes running side by
// side off each other's file. Nothing exists at the path until a test writes it, and removing a
// missing file is no error.
class ScratchFile : public ::testing::Test {
protected:
    fs::path path = fs::temp_directory_path() / ("wendlow-captions-" + std::to_string(::getpid()));
    void TearDown() override { fs::remove(path); }
    // Replaces the whole file. Binary mode keeps the "\r\n" ends as given, and the temporary
    // stream closes at the end of the statement, so the text is on disk before it is loaded.
    void write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    std::string read() {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

using CaptionTableTest = ScratchFile;

TEST_F(CaptionTableTest, WordsComeInTheAskedLanguageElseInEnglish) {
    // Columns in another order than usual, a Windows line end, a comment and a short row.
    write(
        "# file\ten\tja\tfr\tes\tru\tar\r\n"
        "# a comment\n"
        "ouch.m4a\tOuch!\tいたい！\tAïe !\t¡Ay!\tОй!\tآه!\r\n"
        "help.m4a\tI need help!\t\tÀ l'aide !\n"
        "\tno file\n");
    CaptionTable table;
    std::string error;
    ASSERT_TRUE(table.load(path.string(), error)) << error;
    struct Case {
        const char* file;
        const char* language;
        const char* words;  // null: none
    } cases[] = {
        {"ouch.m4a", "ja", "いたい！"},     {"ouch.m4a", "fr", "Aïe !"},
        {"ouch.m4a", "ar", "آه!"},          {"ouch.m4a", "de", "Ouch!"},
        {"help.m4a", "fr", "À l'aide !"},   {"help.m4a", "ja", "I need help!"},
        {"help.m4a", "ru", "I need help!"}, {"other.m4a", "en", nullptr},
    };
    // English steps in for three reasons: "de" has no column, the "ja" cell of help.m4a is empty,
    // and its row ends before "ru". Only an unlisted file gives null.
    for (const Case& c : cases) {
        const std::string* words = table.textFor(c.file, c.language);
        EXPECT_EQ(words ? *words : "(none)", c.words ? c.words : "(none)")
            << c.file << " " << c.language;
    }
    // Files keep the table's order; the comment and the row without a file name are left out.
    EXPECT_EQ(table.files(), (std::vector<std::string>{"ouch.m4a", "help.m4a"}));
}

TEST_F(CaptionTableTest, AFileWithoutTheHeaderOrALanguageIsRefusedWithTheReason) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"ouch.m4a\tOuch!\n", "the first line is not the \"# file\" header"},
        {"# file\ten\tfr\tes\tru\tja\n", "the header has no column \"ar\""},
        {"", "cannot read"},
    };
    // One missing language refuses the whole table, and an empty file is reported as unreadable.
    // Only part of the message is compared, so it may say more.
    for (const Case& c : cases) {
        write(c.text);
        CaptionTable table;
        std::string error;
        EXPECT_FALSE(table.load(path.string(), error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

using SettingsFileTest = ScratchFile;

TEST_F(SettingsFileTest, WritingOneKeyKeepsEveryOtherLine) {
    EXPECT_EQ(readSetting(path.string(), "captions"), "") << "no file yet";
    ASSERT_TRUE(writeSetting(path.string(), "captions", "1"));
    EXPECT_EQ(read(), "captions=1\n");
    // The key stands here twice, once with spaces around it. Writing leaves a single "captions=0"
    // line, while the comment and the spacing of "volume = 7" stay as they were.
    write("# mine\nvolume = 7\n captions = 1 \ncaptions=1\n");
    EXPECT_EQ(readSetting(path.string(), "captions"), "1");
    EXPECT_EQ(readSetting(path.string(), "volume"), "7");
    ASSERT_TRUE(writeSetting(path.string(), "captions", "0"));
    EXPECT_EQ(read(), "# mine\nvolume = 7\ncaptions=0\n");
    EXPECT_EQ(readSetting(path.string(), "captions"), "0");
}

}  // namespace
