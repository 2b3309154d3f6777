// Captions over the real screens: the dump shows a voice line's words exactly while it is heard.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "CaptionOverlay.h"
#include "Globals.h"
#include "HelloWorld.h"
#include "HostileFiles.h"
#include "QelSound.h"
#include "ScreenFixture.h"
#include "SelectCharacter.h"
#include "SurgeryPhase1.h"
#include "engine/Graphics.h"
#include "engine/NodeDump.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A file's length in seconds as the built pack's manifest gives it ("1.67s"), 0 if unlisted.
double manifestSeconds(const std::string& name) {
    std::ifstream in(WENDLOW_BINARY_DIR "/assets/manifest.tsv");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(name + "\t", 0) != 0) continue;
        const std::size_t size = line.find('\t', name.size() + 1) + 1;
        return std::stod(line.substr(size, line.find('\t', size) - size));
    }
    return 0;
}

class CaptionOverlayTest : public testing_support::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // Lines of an earlier test would still be heard.
        AudioEngine::instance().shutdown();
        // The table and the two caption fonts, as the pack will ship them.
        for (const auto& entry : fs::directory_iterator(WENDLOW_TEST_FIXTURES "/captions"))
            fs::copy(entry.path(), assetDir() / entry.path().filename(),
                     fs::copy_options::copy_symlinks);
    }
    // Captions in `language` over the title screen.
    void startTitle(const char* language) {
        Platform::setLanguageOverride(language);
        director().setOverlay(CaptionOverlay::create());
        start(HelloWorld::scene());
    }
    // The words of the visible bands, top to bottom, as the runner's dump prints them.
    static std::vector<std::string> shownInDump() {
        std::vector<std::string> shown;
        std::istringstream dump(dumpNodeTree(Director::instance().overlay()));
        bool bandVisible = false;
        for (std::string line; std::getline(dump, line);) {
            if (line.find("Node name=\"caption band\"") != std::string::npos)
                bandVisible = line.find(" vis=1 ") != std::string::npos;
            const std::size_t text = line.find("Label name=\"caption\" text=\"");
            if (bandVisible && text != std::string::npos) {
                const std::size_t start = text + 27;
                shown.push_back(line.substr(start, line.find("\" pos=", start) - start));
            }
        }
        return shown;
    }
    static std::vector<float> bandTops() {
        std::vector<float> tops;
        for (Node* band : Director::instance().overlay()->children())
            if (band->isVisible()) tops.push_back(band->boundingBox().maxY());
        return tops;
    }
    using Shown = std::vector<std::string>;

    // A fresh director on a 320 x 480 frame, in `language`, with captions.
    void restart(const char* language) {
        AudioEngine::instance().shutdown();
        director().reset();
        graphics().setRenderDevice(&display_->device());
        director().view().setFrameSize({320, 480});
        director().view().setDesignResolution({320, 480});
        Platform::setLanguageOverride(language);
        director().setOverlay(CaptionOverlay::create());
    }
    // The screens' control buttons (sound, back, cog, arrows) are the "-UI" images.
    static void collectButtons(const Node* node, std::vector<Rect>& boxes) {
        if (!node->isVisible()) return;
        std::string extra;
        node->describeExtra(extra);
        if (std::string_view(node->kindName()) == "MenuItem" &&
            extra.find("-UI.png\"") != std::string::npos)
            boxes.push_back(drawnBox(node));
        for (const Node* child : node->children()) collectButtons(child, boxes);
    }
    // The caption bands lying over a button of the running screen.
    static int bandsOverButtons() {
        std::vector<Rect> buttons;
        collectButtons(Director::instance().runningScene(), buttons);
        int covering = 0;
        for (const Node* band : Director::instance().overlay()->children()) {
            if (!band->isVisible()) continue;
            for (const Rect& button : buttons)
                covering += band->boundingBox().intersectsRect(button);
        }
        return covering;
    }
};

TEST_F(CaptionOverlayTest, TheTitleLineIsCaptionedFromItsFirstFrameToItsLast) {
    startTitle("en");
    ASSERT_EQ(count("audio", "effect play \"wendlow title.m4a\""), 1);
    // The line started in the screen's set-up, in the frame just run.
    EXPECT_EQ(shownInDump(), Shown{"Wendlow! The nose doctor!"});
    int captionedFrames = 1;
    for (int frame = 0; frame < 300; ++frame) {
        frames(1);
        const bool heard = !AudioEngine::instance().spokenLines().empty();
        EXPECT_EQ(shownInDump(), heard ? Shown{"Wendlow! The nose doctor!"} : Shown{})
            << "frame " << frame;
        captionedFrames += heard;
    }
    EXPECT_NEAR(captionedFrames, manifestSeconds("wendlow title.m4a") * 60, 2);
}

TEST_F(CaptionOverlayTest, TheDeviceLanguagesWordsOrEnglishWhereTheTableHasNone) {
    struct Case {
        const char* language;
        const char* words;
    } cases[] = {
        {"fr", "Wendlow ! Le docteur du nez !"},
        {"ar", "وندلو! طبيب الأنف!"},
        {"ja_JP.UTF-8", "ウェンドロー！おはなのおいしゃさん！"},
        {"de", "Wendlow! The nose doctor!"},
    };
    for (const Case& c : cases) {
        restart(c.language);
        start(HelloWorld::scene());
        EXPECT_EQ(shownInDump(), Shown{c.words}) << c.language;
        // Large enough to read aloud, and drawn: the font has the script's letters.
        auto* label = static_cast<Label*>(director().overlay()->children()[0]->children()[0]);
        EXPECT_GE(label->fontSize() * label->scaleY(), 18) << c.language;
        EXPECT_TRUE(label->hasGlyphs()) << c.language;
    }
}

// Voice lines take turns, so a line played over another is captioned once it is heard.
TEST_F(CaptionOverlayTest, AWaitingLineIsCaptionedFromItsTurnAndEffectsGetNone) {
    startTitle("en");
    seconds(3);  // the title line is over
    QelSound::playEffect("Button.m4a");
    frames(1);
    EXPECT_EQ(shownInDump(), Shown{});
    QelSound::playEffect("choose your .m4a");
    frames(1);
    QelSound::playEffect("Choose character.m4a");
    frames(1);
    EXPECT_EQ(shownInDump(), Shown{"Choose your patient!"});
    const std::vector<float> tops = bandTops();
    ASSERT_EQ(tops.size(), 1u);
    EXPECT_GE(tops[0], 460) << "near the top of the screen";
    seconds(AudioEngine::kMostVoiceWait);
    EXPECT_EQ(shownInDump(), Shown{"Good choice!"});
}

TEST_F(CaptionOverlayTest, AFingerNearTheBandsSendsThemToTheBottomUntilItLifts) {
    startTitle("en");
    EXPECT_GT(bandTops().at(0), 400);
    touch(TouchPhase::Began, {160, 380});  // a tool held just below the band
    EXPECT_LT(bandTops().at(0), 100);
    touch(TouchPhase::Moved, {160, 200});
    EXPECT_GT(bandTops().at(0), 400);
    touch(TouchPhase::Moved, {300, 470});
    EXPECT_LT(bandTops().at(0), 100);
    touch(TouchPhase::Ended, {300, 470});
    EXPECT_GT(bandTops().at(0), 400);
}

// The title's sound button, the selection's back arrow and the treatment's cog and arrows sit
// in the top corners: no caption, long or short, in any language, lies over one.
TEST_F(CaptionOverlayTest, NoCaptionCoversACornerButton) {
    struct Screen {
        const char* name;
        Scene* (*make)();
    } screens[] = {{"title", HelloWorld::scene},
                   {"selection", SelectCharacter::scene},
                   {"treatment", SurgeryPhase1::scene}};
    const char* lines[] = {"wendlow title.m4a", "character 1 entry.m4a",
                           "suck the mucus with veccum.m4a", "Choose character.m4a"};
    selected_character = 1;
    for (const char* language : {"en", "fr", "ru", "ja", "ar"}) {
        for (const Screen& screen : screens) {
            restart(language);
            start(screen.make());
            seconds(1);
            for (const char* line : lines) {
                AudioEngine::instance().shutdown();
                QelSound::playEffect(line);
                frames(1);
                ASSERT_EQ(shownInDump().size(), 1u) << line;
                EXPECT_EQ(bandsOverButtons(), 0) << language << " " << screen.name << " " << line;
            }
        }
    }
}

// A megabyte of words in the title line's cell: cut to the cap when the table is read (its row
// logged), drawn in a band of at most a third of the screen, the words inside it, and the
// frames cost what they cost with the real words.
TEST_F(CaptionOverlayTest, AnOverlongCaptionIsCutAndItsBandCoversAThirdOfTheScreenAtMost) {
    const double real = testing_support::secondsOf([&] {
        startTitle("en");
        frames(10);
    });
    std::ifstream in(assetDir() / "captions.tsv", std::ios::binary);
    std::string table(std::istreambuf_iterator<char>(in), {});
    std::string huge;
    while (huge.size() < (1u << 20)) huge += "nose ";
    table.replace(table.find("Wendlow! The nose doctor!"), 25, huge);
    std::ofstream(assetDir() / "captions.tsv", std::ios::binary | std::ios::trunc) << table;

    testing_support::LogCapture log;
    const double hostile = testing_support::secondsOf([&] {
        restart("en");
        start(HelloWorld::scene());
        frames(10);
    });
    EXPECT_EQ(log.count("captions: captions.tsv line 2 (\"wendlow title.m4a\"): the en words are "
                        "longer than 240 bytes; cut"),
              1);
    ASSERT_EQ(shownInDump().size(), 1u);
    EXPECT_EQ(shownInDump()[0], huge.substr(0, CaptionTable::kMaxCaptionBytes));
    for (Node* band : director().overlay()->children()) {
        if (!band->isVisible()) continue;
        const Rect box = band->boundingBox();
        EXPECT_LE(box.size.height, 480.f / 3 + 0.01f);
        const Rect words = drawnBox(band->children()[0]);
        EXPECT_GE(words.minY(), box.minY() - 0.5f);
        EXPECT_LE(words.maxY(), box.maxY() + 0.5f);
    }
    EXPECT_LT(hostile, 3 * real + 0.1) << hostile << " s against " << real << " s";
}

}  // namespace
