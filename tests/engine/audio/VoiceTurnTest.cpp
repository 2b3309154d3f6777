// Voice lines take turns: one is heard at a time, a newer waiting line replaces an older one, a
// stopped waiting line never plays, and none waits longer than its bound (then the speaking one
// is cut). What is heard shows in the trace and in spokenLines().
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioFixture.h"
#include "TraceCapture.h"

using namespace engine;
using testing_support::TraceCapture;

namespace {

// Helpers that reduce the engine's state and trace to short lists, so that a test can compare
// whole sequences of turns. A line that starts at once, with nobody speaking, leaves no start
// line; only lines that had to wait do.
class VoiceTurnTest : public audio_test::AudioTest {
protected:
    // Goes through instance() because the fixture's audio() is not const and this method is.
    std::vector<unsigned> heard() const {
        std::vector<unsigned> ids;
        for (const SpokenLine& line : AudioEngine::instance().spokenLines()) ids.push_back(line.id);
        return ids;
    }
    // The voice start and drop lines so far.
    static std::vector<std::string> turns(const TraceCapture& trace) {
        std::vector<std::string> out;
        for (const std::string& line : trace.lines("audio")) {
            // rfind() from position 0 matches only at the beginning of the line. Cutting the 7
            // characters of "audio: " leaves text such as "voice start id=5", the form that
            // start(), drop() and cut() build.
            if (line.rfind("audio: voice ", 0) == 0) out.push_back(line.substr(7));
        }
        return out;
    }
    static std::string start(unsigned id) { return "voice start id=" + std::to_string(id); }
    static std::string drop(unsigned id) { return "voice drop id=" + std::to_string(id); }
    static std::string cut(unsigned id) { return "voice cut id=" + std::to_string(id); }
};

TEST_F(VoiceTurnTest, ALineWaitsForTheSpeakingOneAndEffectsDoNot) {
    TraceCapture trace;
    unsigned first = audio().playEffect("voice-short.wav");
    advance(0.1);
    unsigned second = audio().playEffect("voice-short.wav");
    unsigned effect = audio().playEffect("tone.wav");
    EXPECT_TRUE(audio().isEffectPlaying(second)) << "a waiting line counts as playing";
    EXPECT_TRUE(audio().isEffectPlaying(effect));
    EXPECT_EQ(heard(), std::vector<unsigned>{first});
    ASSERT_EQ(audio().spokenLines().size(), 1u);
    EXPECT_EQ(audio().spokenLines()[0].file, "voice-short.wav");
    // 6 + 23 = 29 frames, one short of the first line's 30; the 3 frames that follow carry it past
    // its end and let the second start.
    advance(0.38);
    EXPECT_TRUE(turns(trace).empty()) << "the first line still speaks";
    advance(0.05);
    EXPECT_EQ(turns(trace), std::vector<std::string>{start(second)});
    EXPECT_FALSE(audio().isEffectPlaying(first));
    EXPECT_EQ(heard(), std::vector<unsigned>{second});
    // 27 more frames make 59 in all. The second line began around frame 30 and so runs to about
    // 60, which the last 3 frames pass.
    advance(0.45);
    EXPECT_TRUE(audio().isEffectPlaying(second)) << "it plays its whole length from its start";
    advance(0.05);
    EXPECT_TRUE(heard().empty());
    // Every play call is traced as it was made, in order, the start after them.
    std::vector<std::string> lines = trace.lines("audio");
    // Three plays and one start: the first line's immediate start adds nothing.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1],
              "audio: effect play \"voice-short.wav\" loop=0 id=" + std::to_string(second));
    EXPECT_EQ(lines[3], "audio: " + start(second));
}

TEST_F(VoiceTurnTest, ANewerWaitingLineReplacesTheOlderOne) {
    TraceCapture trace;
    unsigned speaking = audio().playEffect("voice-short.wav");
    unsigned older = audio().playEffect("voice-short.wav");
    advance(0.1);
    unsigned newer = audio().playEffect("voice-quiet.wav");
    // No frame has passed since the newer play, so the drop happens within that call.
    EXPECT_EQ(turns(trace), std::vector<std::string>{drop(older)});
    EXPECT_FALSE(audio().isEffectPlaying(older));
    // 36 frames in all, past the speaking line's 30. The newer line lasts a second, so it is still
    // being heard.
    advance(0.5);
    EXPECT_EQ(turns(trace), (std::vector<std::string>{drop(older), start(newer)}));
    EXPECT_EQ(heard(), std::vector<unsigned>{newer});
    EXPECT_FALSE(audio().isEffectPlaying(speaking));
}

// Whether stopped by id or along with everything else, a waiting line leaves neither a start nor a
// drop line; a drop is traced when a newer line takes its place.
TEST_F(VoiceTurnTest, AWaitingLineItsScreenStopsNeverPlays) {
    struct Case {
        const char* what;
        bool all;
    };
    for (const Case& c : {Case{"stopEffect", false}, Case{"stopAllEffects", true}}) {
        TraceCapture trace;
        audio().playEffect("voice-short.wav");
        unsigned waiting = audio().playEffect("voice-short.wav");
        advance(0.1);
        c.all ? audio().stopAllEffects() : audio().stopEffect(waiting);
        EXPECT_FALSE(audio().isEffectPlaying(waiting)) << c.what;
        // Long enough for the speaking line to end by itself in the first case, which is when the
        // stopped line would have had its turn.
        advance(1.0);
        EXPECT_TRUE(turns(trace).empty()) << c.what;
        EXPECT_TRUE(heard().empty()) << c.what;
    }
}

TEST_F(VoiceTurnTest, StoppingTheSpeakingLineLetsTheWaitingOneStartAtOnce) {
    TraceCapture trace;
    unsigned speaking = audio().playEffect("voice-long.wav");
    unsigned waiting = audio().playEffect("voice-short.wav");
    advance(0.2);
    // The turn passes on inside this call: the checks follow without a frame in between.
    audio().stopEffect(speaking);
    EXPECT_EQ(turns(trace), std::vector<std::string>{start(waiting)});
    EXPECT_EQ(heard(), std::vector<unsigned>{waiting});
}

// The three-second line has to outlast 0.2 s plus the bound, otherwise it would end by itself and
// there would be no cut to see.
TEST_F(VoiceTurnTest, NoLineWaitsLongerThanItsBoundAndPausedTimeDoesNotCount) {
    TraceCapture trace;
    unsigned speaking = audio().playEffect("voice-long.wav");
    advance(0.2);
    unsigned waiting = audio().playEffect("voice-short.wav");
    advance(0.5);
    audio().pauseAllEffects();
    EXPECT_TRUE(audio().isEffectPaused(waiting));
    // More than the speaking line's whole length, so a clock running through the pause would have
    // ended it and started the waiting one.
    advance(5.0);
    EXPECT_TRUE(turns(trace).empty()) << "nothing moves while paused";
    audio().resumeAllEffects();
    // With the 0.5 s waited before the pause, this stops 0.05 s short of the bound; the next 0.1 s
    // crosses it.
    advance(AudioEngine::kMostVoiceWait - 0.5 - 0.05);
    EXPECT_TRUE(turns(trace).empty());
    advance(0.1);
    // The cut comes before the start, so the two lines never overlap.
    EXPECT_EQ(turns(trace), (std::vector<std::string>{cut(speaking), start(waiting)}))
        << "the long line is cut, not talked over, and the cut is traced";
    EXPECT_FALSE(audio().isEffectPlaying(speaking));
    EXPECT_EQ(heard(), std::vector<unsigned>{waiting});
}

}  // namespace
