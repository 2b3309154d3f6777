// The built pack against the names the game uses, and `--check-assets` against good and broken
// files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "AssetCheck.h"
#include "HostileFiles.h"
#include "PackFiles.h"
#include "engine/FileUtils.h"

namespace fs = std::filesystem;
using namespace packtest;

namespace {

// Runs the check and returns what it printed.
std::string checkOutput(const std::string& root, int& status) {
    // runAssetCheck prints to a FILE*, so the report is caught in an unnamed temporary file, which
    // the system removes once it is closed.
    std::FILE* out = std::tmpfile();
    status = runAssetCheck(root, out);
    // Going back to the start is needed twice over: C asks for a positioning call between writing
    // and reading one stream, and the read must begin at byte 0 to return the whole report.
    std::rewind(out);
    std::string text;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, out)) text.append(buffer, n);
    std::fclose(out);
    return text;
}

// A folder under the system's temporary directory that lives as long as the object. The process id
// in its name keeps test processes running side by side apart; within one process the stem must do
// that, because the constructor wipes whatever already has the name. A test that holds two of
// these therefore gives them different stems.
class ScratchDir {
public:
    explicit ScratchDir(const std::string& stem)
        : path_(fs::temp_directory_path() / (stem + std::to_string(::getpid()))) {
        // A run that was killed leaves its folder behind, and process ids are reused, so stale
        // files could otherwise mix with the new ones.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    // FileUtils is a singleton, so an overlay set by a test would outlast it. Replacing it here,
    // before the folder goes, also covers a test that a failed ASSERT ended early.
    ~ScratchDir() {
        engine::FileUtils::instance().setAssetOverlay("");
        fs::remove_all(path_);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    std::string str() const { return path_.string(); }

private:
    fs::path path_;
};

// Replaces a file of the same name but does not create its folder. The stream is a temporary,
// closed at the end of the statement, so the file is complete before the next line reads it.
// Binary mode keeps "\r" and "\n" as given.
void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Returns an empty string when the file cannot be opened.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// Looks one way only: each listed name must be a key of the manifest. A built file that no list
// mentions is caught by the comparison with pack.tsv in the next test.
TEST(AssetPack, ManifestCoversEveryNameTheGameUses) {
    const auto manifest = readManifest();
    ASSERT_FALSE(manifest.empty()) << "no pack at " << packDir() << " (build wendlow_assets)";
    std::ifstream names(sourceDir() + "/assets/names.txt");
    std::string name;
    int count = 0;
    while (std::getline(names, name)) {
        if (name.empty()) continue;
        ++count;
        EXPECT_TRUE(manifest.count(name)) << "the pack has no \"" << name << "\"";
    }
    // If names.txt could not be opened the loop would run zero times and check nothing; asking for
    // at least 301 names turns that, or a list cut short, into a failure.
    EXPECT_GT(count, 300);
    // Looking up the count first keeps at() from throwing for a font that is absent; the
    // comparison with "font" then fails with the font's name.
    for (const char* font : {"Arial.ttf", "angrybirdsregular.ttf"})
        EXPECT_EQ(manifest.count(font) ? manifest.at(font).kind : "", "font") << font;
}

// Compares the list and the manifest in both directions: the first loop finds rows that were not
// built or have another kind, the second finds built files with no row.
TEST(AssetPack, CommittedSourceListMatchesTheBuiltManifest) {
    const auto manifest = readManifest();
    std::ifstream in(sourceDir() + "/assets/pack.tsv");
    std::set<std::string> listed;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        // For "play.png\timage\t..." a is 8 and b is 14, so the name is the first 8 characters and
        // the kind the 5 from position 9.
        const auto a = line.find('\t'), b = line.find('\t', a + 1);
        const std::string name = line.substr(0, a), kind = line.substr(a + 1, b - a - 1);
        listed.insert(name);
        EXPECT_EQ(manifest.count(name) ? manifest.at(name).kind : "not in the pack", kind) << name;
    }
    for (const auto& [name, entry] : manifest)
        EXPECT_TRUE(listed.count(name)) << name << " is built but not in assets/pack.tsv";
}

TEST(AssetPack, ManifestSizesAreThoseOfTheImages) {
    for (const auto& [name, entry] : readManifest()) {
        // Only pictures have pixel dimensions to compare; voice rows, for instance, carry a
        // duration in this column.
        if (entry.kind != "image") continue;
        // An unreadable picture or one that is not a PNG comes back as 0 x 0, so it shows up below
        // as a mismatch against the size in its row.
        const Size size = pngSize(name);
        EXPECT_EQ(entry.size, std::to_string(size.width) + "x" + std::to_string(size.height))
            << name;
    }
}

// captions.tsv: a header naming the six title languages, then a row of words per voice line.
TEST(AssetPack, CaptionsGiveEveryVoiceLineItsWordsInEachLanguage) {
    // Checks the table against the manifest both ways: a row must name a voice file, and a voice
    // file must have a row. The rows' names are gathered in a set on the way for the second half.
    const auto manifest = readManifest();
    ASSERT_EQ(manifest.count("captions.tsv") ? manifest.at("captions.tsv").kind : "", "captions");
    std::ifstream in(packDir() + "/captions.tsv");
    std::string line;
    std::getline(in, line);
    // The header is compared whole because the order of the columns carries meaning: a swapped
    // pair would put one language's words under another.
    EXPECT_EQ(line, "# file\ten\tfr\tes\tru\tja\tar");
    std::set<std::string> captioned;
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        // The condition is <= so that a trailing tab still yields its last, empty cell: "a\tb\t"
        // has 4 characters and gives "a", "b" and, at position 4, "". With < that missing
        // translation would look like a short row instead.
        for (std::size_t at = 0, tab; at <= line.size(); at = tab + 1) {
            tab = line.find('\t', at);
            if (tab == std::string::npos) tab = line.size();
            cells.push_back(line.substr(at, tab - at));
        }
        // Seven cells are the file name and six languages. A row of another length ends the test
        // here.
        ASSERT_EQ(cells.size(), 7u) << line;
        for (const auto& text : cells) EXPECT_FALSE(text.empty()) << line;
        EXPECT_EQ(manifest.count(cells[0]) ? manifest.at(cells[0]).kind : "", "voice") << line;
        captioned.insert(cells[0]);
    }
    for (const auto& [name, entry] : manifest) {
        if (entry.kind != "voice") continue;
        // A language's copy ("fr/Band aid.m4a") has the English line's name in its folder.
        const auto slash = name.find('/');
        EXPECT_TRUE(captioned.count(slash == std::string::npos ? name : name.substr(slash + 1)))
            << name << " has no caption";
    }
}

TEST(AssetCheck, PassesOnThePack) {
    // Starts at a value that neither a pass (0) nor a failure (1) has, so a check that never set
    // it would not go unnoticed.
    int status = -1;
    const std::string text = checkOutput(packDir(), status);
    EXPECT_EQ(status, 0) << text;
    EXPECT_NE(text.find("files ok"), std::string::npos) << text;
}

// Files in the overlay take the place of the pack's files of the same name, so the built pack
// stays untouched while the check, still pointed at packDir(), meets the broken copies.
TEST(AssetCheck, NamesEachBrokenCopyInAnOverlay) {
    ScratchDir overlay("wendlow-broken-assets-");
    const std::string png = readBytes(packDir() + "/play.png");
    struct Broken {
        const char* name;
        std::string bytes;
    };
    // One way of breaking for each kind of file. The names must exist in the manifest, since the
    // check goes by its rows, and the count expected at the end follows the number of rows here.
    const Broken broken[] = {
        {"play.png", png.substr(0, png.size() / 3)},             // truncated image
        {"Back-UI.png", "not a picture at all"},                 // not a PNG
        {"Button.m4a", ""},                                      // empty sound
        {"BG.m4a", std::string(400, '\x7f')},                    // garbage sound
        {"ToolFinish.plist", "<plist><dict><key>maxParticles"},  // cut-off XML
        {"small_star.plist", "{\"this\": \"is json\"}"},         // not a plist
        {"Arial.ttf", "OTTO but no tables"},                     // not a font
        {"fr/Band aid.m4a", "a French copy, broken"},            // in a language's folder
    };
    // writeBytes cannot create folders, so "fr" has to exist before the last entry is written.
    fs::create_directories(overlay.file("fr"));
    for (const auto& b : broken) writeBytes(overlay.file(b.name), b.bytes);
    engine::FileUtils::instance().setAssetOverlay(overlay.str());

    int status = -1;
    const std::string text = checkOutput(packDir(), status);
    EXPECT_EQ(status, 1);
    for (const auto& b : broken)
        EXPECT_NE(text.find(std::string("broken: ") + b.name), std::string::npos) << b.name << "\n"
                                                                                  << text;
    // The other direction: an untouched file must not appear in the report at all.
    EXPECT_EQ(text.find("Home-UI.png"), std::string::npos) << "a good file was reported:\n" << text;
    // The prefix matters in this search: the French copy is reported as "broken: fr/Band aid.m4a",
    // which does not contain "broken: Band aid.m4a", so only a report on the English line would
    // match.
    EXPECT_EQ(text.find("broken: Band aid.m4a"), std::string::npos) << "the English line is good:\n"
                                                                    << text;
    EXPECT_NE(text.find("8 of"), std::string::npos) << text;
}

// Hostile copies in an overlay: each is named once with its reason, the check goes on through
// the whole pack, and it takes no longer than checking the pack itself (give or take a half).
TEST(AssetCheck, HostilePicturesAreNamedOnceAndTheCheckGoesOn) {
    int status = -1;
    // The baseline must be taken before the overlay is set, or it would include the very files it
    // is to be compared with.
    const double clean = testing_support::secondsOf([&] { checkOutput(packDir(), status); });
    ScratchDir overlay("wendlow-hostile-assets-");
    struct Hostile {
        const char* name;
        std::string bytes;
        const char* line;
    };
    // The reasons also pin down which rule speaks first. The BMP claims 30000 x 30000 but is
    // refused for not being a PNG, not for its size, while the TIFF inside a plist gets past its
    // format and is stopped by the 4096 limit. A picture inside a plist is reported under the
    // plist's name with "embedded image: " before the reason.
    const Hostile hostile[] = {
        {"play.png", testing_support::pngWithChunkPastTheEnd(),
         "broken: play.png (truncated: a chunk runs past the end of the file)"},
        {"BLACKPART.png", testing_support::pngClaiming(16000, 16000),
         "broken: BLACKPART.png (too large: 16000 x 16000 pixels (at most 4096 x 4096))"},
        {"Back-UI.png", testing_support::bmpClaiming(30000, 30000),
         "broken: Back-UI.png (not a PNG file)"},
        {"small_star.plist",
         testing_support::particlesEmbedding(testing_support::pngWithChunkPastTheEnd()),
         "broken: small_star.plist (embedded image: truncated: a chunk runs past the end of the "
         "file)"},
        {"ToolFinish.plist",
         testing_support::particlesEmbedding(testing_support::tiffClaiming(20000, 20000)),
         "broken: ToolFinish.plist (embedded image: too large: 20000 x 20000 pixels (at most "
         "4096 x 4096))"},
    };
    for (const auto& h : hostile) writeBytes(overlay.file(h.name), h.bytes);
    engine::FileUtils::instance().setAssetOverlay(overlay.str());
    std::string text;
    const double seconds =
        testing_support::secondsOf([&] { text = checkOutput(packDir(), status); });
    EXPECT_EQ(status, 1);
    for (const auto& h : hostile) {
        // The added newline makes the match run to the end of the line, so extra text after the
        // reason fails too.
        EXPECT_NE(text.find(std::string(h.line) + "\n"), std::string::npos) << h.line << "\n"
                                                                            << text;
        // The first and last places found are the same only if the name occurs once. A name that
        // is absent would pass here as well, which is why the line above looks for it first.
        EXPECT_EQ(text.find(h.name), text.rfind(h.name)) << h.name << " named more than once";
    }
    EXPECT_NE(text.find("check-assets: 5 of "), std::string::npos) << text;
    // The time limit shows that sizes are judged before pixels are unpacked: 16000 x 16000 pixels
    // at 4 bytes each would be about 1 GB to allocate and fill.
    EXPECT_LT(seconds, clean * 1.5) << seconds << " s against " << clean << " s for the pack";
}

TEST(AssetCheck, NamesAMissingFileAndFailsWithoutAManifest) {
    // The folder first holds a manifest and none of the files it lists, then not even the
    // manifest. Both must fail, but with different messages.
    ScratchDir root("wendlow-missing-assets-");
    writeBytes(root.file("manifest.tsv"),
               "# name\tkind\tsize\tpurpose\nnowhere.png\timage\t1x1\ttest\n"
               "fr/nowhere.m4a\tvoice\t1.00s\ttest\n");
    int status = -1;
    std::string text = checkOutput(root.str(), status);
    EXPECT_EQ(status, 1);
    EXPECT_NE(text.find("missing: nowhere.png"), std::string::npos) << text;
    EXPECT_NE(text.find("missing: fr/nowhere.m4a"), std::string::npos) << text;

    fs::remove(root.file("manifest.tsv"));
    text = checkOutput(root.str(), status);
    EXPECT_EQ(status, 1);
    EXPECT_NE(text.find("no manifest"), std::string::npos) << text;
}

// Takes one small root through five states: a table that is not listed, a listed one with gaps, a
// complete one, and then a missing recording, each step changing only the files it names. The
// passing states in between show that the failures come from those changes.
TEST(AssetCheck, TheCaptionTableCoversEveryVoiceInEveryLanguageAndNamesOnlyVoices) {
    ScratchDir root("wendlow-caption-assets-");
    // Real recordings are copied so that the sound checks pass and the status depends on the
    // captions alone.
    for (const char* name : {"Band aid.m4a", "i need help.m4a", "Button.m4a"})
        fs::copy_file(packDir() + "/" + name, root.file(name));
    fs::create_directories(root.file("fr"));
    fs::copy_file(packDir() + "/Band aid.m4a", root.file("fr/Band aid.m4a"));
    // Three kinds of row matter to the table: voices, which need words, a voice in a language's
    // folder, which shares the English row, and a plain sound, which must have none.
    const std::string manifest =
        "# name\tkind\tsize\tpurpose\n"
        "Band aid.m4a\tvoice\t1s\tvoice line: A band aid!\n"
        "fr/Band aid.m4a\tvoice\t1s\tvoice line: Un pansement !\n"
        "i need help.m4a\tvoice\t1s\tvoice line: I need help!\n"
        "Button.m4a\tsound\t1s\tbutton\n";
    const std::string header = "# file\ten\tfr\tes\tru\tja\tar\n";
    const std::string bandAid =
        "Band aid.m4a\tA band aid!\tUn pansement !\t¡Una tirita!\t"
        "Пластырь!\tばんそうこう！\tضمادة!\n";
    writeBytes(root.file("manifest.tsv"), manifest);
    // A header without rows would fail if it were checked; the manifest does not list it yet, so
    // the status stays 0.
    writeBytes(root.file("captions.tsv"), header);
    int status = -1;
    std::string text = checkOutput(root.str(), status);
    EXPECT_EQ(status, 0) << "no table listed, none checked\n" << text;

    writeBytes(root.file("manifest.tsv"), manifest + "captions.tsv\tcaptions\t3 rows\twords\n");
    // The second row ends after its French words, leaving es, ru, ja and ar without any, and the
    // third names a sound. All these problems count once, against the table, hence "1 of 5": four
    // recordings and the table.
    writeBytes(
        root.file("captions.tsv"),
        header + bandAid + "i need help.m4a\tI need help!\tÀ l'aide !\n" + "Button.m4a\tClick\n");
    text = checkOutput(root.str(), status);
    EXPECT_EQ(status, 1);
    for (const char* problem :
         {"no words for \"i need help.m4a\" in es", "no words for \"i need help.m4a\" in ar",
          "\"Button.m4a\" is not a voice file of the pack", "1 of 5"})
        EXPECT_NE(text.find(problem), std::string::npos) << problem << "\n" << text;
    EXPECT_EQ(text.find("in fr"), std::string::npos) << text;
    // The complete row raises nothing, and "fr/Band aid.m4a" needs no row of its own.
    EXPECT_EQ(text.find("Band aid"), std::string::npos) << text;

    writeBytes(root.file("captions.tsv"), header + bandAid +
                                              "i need help.m4a\tI need help!\tÀ l'aide !\t¡Ayuda!\t"
                                              "Помогите!\tたすけて！\tساعدني!\n");
    text = checkOutput(root.str(), status);
    EXPECT_EQ(status, 0) << text;

    // A language's copy must be in its folder.
    fs::remove(root.file("fr/Band aid.m4a"));
    text = checkOutput(root.str(), status);
    EXPECT_EQ(status, 1);
    EXPECT_NE(text.find("missing: fr/Band aid.m4a"), std::string::npos) << text;
}

namespace {

// A root holding the voice "Band aid.m4a" and a table with its words; `english` stands in for
// its English words.
void writeCaptionedRoot(const ScratchDir& root, const std::string& english) {
    // copy_file throws when the target exists, so a root can be filled this way only once.
    fs::copy_file(packDir() + "/Band aid.m4a", root.file("Band aid.m4a"));
    writeBytes(root.file("manifest.tsv"),
               "# name\tkind\tsize\tpurpose\nBand aid.m4a\tvoice\t1s\tvoice line\n"
               "captions.tsv\tcaptions\t1 row\twords\n");
    writeBytes(root.file("captions.tsv"), "# file\ten\tfr\tes\tru\tja\tar\nBand aid.m4a\t" +
                                              english +
                                              "\tUn pansement !\t¡Una tirita!\tПластырь!\t"
                                              "ばんそうこう！\tضمادة!\n");
}

}  // namespace

// A font that opens but draws nothing (its outlines zeroed) is named with the characters of its
// captions it cannot draw, and checking it costs about what checking the pack costs.
TEST(AssetCheck, EachFontIsCheckedByDrawingTheCharactersItsCaptionsNeed) {
    int status = -1;
    const double clean = testing_support::secondsOf([&] { checkOutput(packDir(), status); });
    ScratchDir overlay("wendlow-blank-font-");
    // Starting from the pack's own font keeps the rest of the file valid, so only the drawing of
    // characters can give the fault away, not the opening.
    writeBytes(overlay.file("CaptionSans.ttf"),
               testing_support::fontWithoutOutlines(readBytes(packDir() + "/CaptionSans.ttf")));
    engine::FileUtils::instance().setAssetOverlay(overlay.str());
    std::string text;
    const double seconds =
        testing_support::secondsOf([&] { text = checkOutput(packDir(), status); });
    engine::FileUtils::instance().setAssetOverlay("");
    EXPECT_EQ(status, 1);
    EXPECT_NE(text.find("broken: CaptionSans.ttf (draws nothing for "), std::string::npos) << text;
    const std::size_t named = text.find("of its characters: ");
    // 0xD0 and 0xD1 are the first bytes of the Russian letters in UTF-8 and never occur as later
    // bytes of a character, so finding either means a whole letter is there. If the phrase itself
    // was not found, the search starts at npos and fails as well.
    EXPECT_NE(text.find_first_of("\xd0\xd1", named), std::string::npos)
        << "a Russian letter is named\n"
        << text;
    EXPECT_NE(text.find("check-assets: 1 of "), std::string::npos) << text;
    EXPECT_LT(seconds, clean * 1.5) << seconds << " s against " << clean << " s for the pack";
}

// A kind the check does not know (another case, a carriage return left at the end) is an error
// naming its line, not a check that the file is there.
TEST(AssetCheck, AnUnknownKindIsNamedWithItsLine) {
    ScratchDir root("wendlow-unknown-kind-");
    // The contents are no pictures on purpose: a check that guessed the kind would complain about
    // the image, so the exact lines below show that the kind is judged first.
    for (const char* name : {"one.png", "two.png", "three.png"})
        writeBytes(root.file(name), "not a picture");
    writeBytes(root.file("manifest.tsv"),
               "# name\tkind\tsize\tpurpose\none.png\tImage\t1x1\tx\n\ntwo.png\timage\r\n"
               "three.png\timgae\t1x1\tx\n");
    int status = -1;
    const std::string text = checkOutput(root.str(), status);
    EXPECT_EQ(status, 1);
    for (const char* line : {"broken: one.png (line 2: unknown kind \"Image\")\n",
                             "broken: two.png (line 4: unknown kind \"image%0D\")\n",
                             "broken: three.png (line 5: unknown kind \"imgae\")\n",
                             "check-assets: 3 of 3 files failed\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << text;
}

// One cell of a megabyte: cut when the table is read, its row named, in about the time a
// table of real words takes.
TEST(AssetCheck, AnOverlongCaptionIsCutAndItsRowNamed) {
    // The same root with ordinary words gives the time to compare with, and its status of 0 shows
    // that the long cell is the only thing wrong in the second one.
    ScratchDir good("wendlow-short-caption-");
    writeCaptionedRoot(good, "A band aid!");
    int status = -1;
    std::string text;
    const double clean =
        testing_support::secondsOf([&] { text = checkOutput(good.str(), status); });
    EXPECT_EQ(status, 0) << text;

    ScratchDir root("wendlow-long-caption-");
    writeCaptionedRoot(root, std::string(1 << 20, 'a'));
    const double seconds =
        testing_support::secondsOf([&] { text = checkOutput(root.str(), status); });
    EXPECT_EQ(status, 1);
    EXPECT_NE(text.find("captions: line 2 (\"Band aid.m4a\"): the en words are longer than 240 "
                        "bytes; cut\n"),
              std::string::npos)
        << text;
    // With so few files the baseline is tiny, and the fixed 0.05 s keeps timer noise from
    // deciding: a baseline of 0.01 s allows 0.08 s.
    EXPECT_LT(seconds, clean * 3 + 0.05) << seconds << " s against " << clean << " s";
}
