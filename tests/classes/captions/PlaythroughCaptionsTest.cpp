// The playthroughs with captions on, in French: in every frame, the bands show exactly the words
// of the voice lines being heard, from the pack's own caption table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaptionOverlay.h"
#include "CaptionTable.h"
#include "HeadlessRunner.h"
#include "HelloWorld.h"
#include "ScreenFixture.h"
#include "Script.h"
#include "engine/AudioEngine.h"
#include "engine/Label.h"
#include "engine/Platform.h"

using namespace engine;

namespace {

using Shown = std::vector<std::string>;

// The parameter is a script's name without folder or extension.
class PlaythroughCaptions : public testing_support::ScreenFixture,
                            public ::testing::WithParamInterface<const char*> {
protected:
    // The test loads a table of its own to look up the expected words. The language is set before
    // the overlay is created.
    void SetUp() override {
        ScreenFixture::SetUp();
        AudioEngine::instance().shutdown();  // lines of an earlier test would still be heard
        std::string error;
        ASSERT_TRUE(table.load(WENDLOW_BINARY_DIR "/assets/captions.tsv", error)) << error;
        Platform::setLanguageOverride("fr");
        director().setOverlay(CaptionOverlay::create());
    }
    // The override is not tied to the fixture, so it is cleared here to keep later tests out of
    // French.
    void TearDown() override {
        Platform::setLanguageOverride("");
        ScreenFixture::TearDown();
    }

    // Words come in the order of the overlay's children, which must match the order of the spoken
    // lines.
    static Shown shown() {
        Shown words;
        for (Node* band : Director::instance().overlay()->children()) {
            if (!band->isVisible()) continue;
            for (Node* child : band->children())
                if (auto* label = dynamic_cast<Label*>(child)) words.push_back(label->string());
        }
        return words;
    }
    // A line without words gives a placeholder naming its file, so the comparison fails and shows
    // which one is missing. Since the lookup falls back to English, only words that differ from
    // the English count as translated. Two lines heard at once add two to heardFrames.
    Shown heard() {
        Shown words;
        for (const SpokenLine& line : AudioEngine::instance().spokenLines()) {
            const std::string file(line.file);
            const std::string* text = table.textFor(file, "fr");
            const std::string* english = table.textFor(file, "en");
            words.push_back(text ? *text : "(no words for " + file + ")");
            translated += text && english && *text != *english;
            ++heardFrames;
        }
        return words;
    }
    // Runs one command, a frame at a time where it waits, checking the bands after each.
    void run(const ScriptCommand& command) {
        using Kind = ScriptCommand::Kind;
        // A wait of 0.5 seconds becomes 30 single frames, each followed by a check. Commands that
        // do not wait keep 0 here, run whole and are checked once.
        long waits = 0;
        if (command.kind == Kind::Wait) waits = std::lround(command.numbers[0] * 60.0);
        if (command.kind == Kind::Frames) waits = long(command.numbers[0]);
        if (command.kind == Kind::Shot || command.kind == Kind::Dump) return;
        const ScriptCommand oneFrame{Kind::Frames, {1}, {}, command.line};
        if (waits == 0) runScript(*display_, {command}, stdout);
        for (long i = 0; i < std::max(waits, 1L); ++i) {
            if (waits) runScript(*display_, {oneFrame}, stdout);
            // A failed assertion leaves only this method, so the caller has to ask for fatal
            // failures after each command.
            ASSERT_EQ(shown(), heard()) << GetParam() << ".script line " << command.line;
        }
    }

    CaptionTable table;
    int heardFrames = 0;
    int translated = 0;
};

TEST_P(PlaythroughCaptions, EveryLineHeardShowsItsWordsWhileItPlays) {
    std::vector<ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(
        loadScript(std::string(WENDLOW_SOURCE_DIR "/tests/scripts/") + GetParam() + ".script",
                   commands, error))
        << error;
    start(HelloWorld::scene());
    for (const ScriptCommand& command : commands) {
        run(command);
        if (HasFatalFailure()) return;
    }
    // At 60 frames a second, 120 is two seconds of speech; without this a silent playthrough would
    // pass, with empty lists on both sides.
    EXPECT_GT(heardFrames, 120) << "the playthrough speaks for at least two seconds";
    EXPECT_GT(translated, 0) << "the words are the French ones";
}

// Names each test after its script. GoogleTest takes only letters, digits and underscores there,
// so script names must keep to those.
std::string scriptName(const ::testing::TestParamInfo<const char*>& script) { return script.param; }

INSTANTIATE_TEST_SUITE_P(Scripts, PlaythroughCaptions,
                         ::testing::Values("front_screens", "phase_one", "phase_two",
                                           "phase_three"),
                         scriptName);

}  // namespace
