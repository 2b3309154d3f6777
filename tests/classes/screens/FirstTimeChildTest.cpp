// A child who cannot read and has never seen the game plays it from the title: it looks only at
// the screen (the node dump: the hint hand and the buttons) and listens to the voice lines, does
// what the hand shows, as the hand shows it, and waits otherwise. Each treatment screen must be
// done within twice the game time of its playthrough script, and no step may keep the child
// waiting more than 25 s after the game first showed it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Globals.h"
#include "HelloWorld.h"
#include "ScreenFixture.h"
#include "engine/NodeDump.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kLongestStep = 25;
// A hand that moves less than this (window points) only bobs on a spot: the child taps there.
constexpr float kStillReach = 8;

struct Seen {
    bool visible = false;
    Vec2 at;
};

// A point of the first dump line's world box that names `marker` (by default its middle), when
// it is drawn.
Seen findInDump(const std::string& dump, const std::string& marker, Vec2 at = {0.5f, 0.5f}) {
    std::istringstream lines(dump);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.find(marker) == std::string::npos) continue;
        if (line.find("vis=1") == std::string::npos) return {};
        const std::size_t world = line.find("world=(");
        float x = 0, y = 0, w = 0, h = 0;
        if (world == std::string::npos ||
            std::sscanf(line.c_str() + world, "world=(%f,%f,%f,%f)", &x, &y, &w, &h) != 4)
            return {};
        const Vec2 point{x + w * at.x, y + h * at.y};
        if (point.x < 0 || point.x > 320 || point.y < 0 || point.y > 480) return {};
        return {true, point};
    }
    return {};
}

class FirstTimeChild : public testing_support::ScreenFixture {
protected:
    // Where the hint hand's fingertip is, near the bottom of its picture.
    Seen handInDump() const { return findInDump(dump(), "name=\"hint hand\"", {0.41f, 0.03f}); }
    double now() const { return frame_ * kFrame; }
    void step() {
        frames(1);
        ++frame_;
        noteScene();
    }
    std::string dump() const { return dumpNodeTree(Director::instance().runningScene()); }
    // One touch event as a finger gives it, then a frame.
    void finger(TouchPhase phase, Vec2 at) {
        touchWindow(phase, at);
        ++frame_;
        noteScene();
    }

    // Puts a finger where the hint hand appears and goes with it until it goes; a hand that
    // only bobs on a spot is a tap there, once the child has seen it bob.
    void followHand() {
        Seen hand = handInDump();
        if (!hand.visible) return;
        const Vec2 start = hand.at;
        if (handsToLetPass_ > 0) {
            // The hand shows the cards in turn: the child waits for the one it wants.
            --handsToLetPass_;
            while (hand.visible) {
                step();
                hand = handInDump();
            }
            return;
        }
        finger(TouchPhase::Began, start);
        Vec2 last = start;
        bool moving = false;
        for (int frame = 0; hand.visible && frame < 60 * 20; ++frame) {
            moving = moving || (hand.at - start).length() >= kStillReach;
            if (!moving && frame >= 60) break;
            last = moving ? hand.at : start;
            finger(TouchPhase::Moved, last);
            hand = handInDump();
        }
        finger(TouchPhase::Ended, last);
        // A bobbing hand goes on a while after the tap; the child waits for it to go.
        while (hand.visible && !moving) {
            step();
            hand = handInDump();
        }
    }

    void noteScene() {
        noteHints();
        const std::string name = runningSceneName();
        if (name == scene_) return;
        scene_ = name;
        entered_.push_back({name, now()});
    }

    // Plays until the selection screen comes back after phase three, or the time runs out.
    bool playFromTitle(double longest) {
        start(HelloWorld::scene());
        noteScene();
        while (now() < longest) {
            if (scene_ == "HelloWorld") {
                // The big play button is the one thing to press on the title.
                const Seen play = findInDump(dump(), "image=\"play.png\"");
                if (play.visible && now() > 1.5) {
                    finger(TouchPhase::Began, play.at);
                    finger(TouchPhase::Ended, play.at);
                }
            }
            followHand();
            step();
            if (entered_.size() >= 6 && scene_ == "SelectCharacter") return true;
        }
        return false;
    }

    // Seconds spent on a screen, from its arrival to the next one's.
    double timeOn(const std::string& name) const {
        for (std::size_t i = 0; i + 1 < entered_.size(); ++i)
            if (entered_[i].name == name) return entered_[i + 1].at - entered_[i].at;
        return -1;
    }

    // The longest a step waited from its first hint to the next step's, by the hint log.
    double longestStepWait(std::string* which) const {
        double longest = 0;
        for (std::size_t i = 0; i + 1 < hints_.size(); ++i) {
            if (hints_[i + 1].at - hints_[i].at <= longest) continue;
            longest = hints_[i + 1].at - hints_[i].at;
            *which = hints_[i].name;
        }
        return longest;
    }

    // Notes when the game first asked for each step ("hint SCREEN step=N").
    void noteHints() {
        const auto& lines = log_.lines();
        for (; seenLines_ < lines.size(); ++seenLines_) {
            const std::string& line = lines[seenLines_];
            const std::size_t hint = line.find("hint ");
            if (hint == std::string::npos) continue;
            const std::size_t end = line.find(' ', line.find("step=", hint));
            const std::string key = line.substr(hint, end - hint);
            if (hints_.empty() || hints_.back().name != key) hints_.push_back({key, now()});
        }
    }

    struct Entered {
        std::string name;
        double at;
    };
    std::vector<Entered> entered_;
    // Each step as it was first hinted.
    std::vector<Entered> hints_;
    testing_support::LogCapture log_;
    std::size_t seenLines_ = 0;
    std::string scene_;
    long frame_ = 0;
    int handsToLetPass_ = 0;
};

// Game time of the project's own playthrough scripts on each treatment screen.
const std::map<std::string, double> kScriptSeconds = {
    {"SurgeryPhase1", 20.0}, {"SurgeryPhase2", 17.5}, {"SurgeryPhase3", 25.2}};

class EachPatient : public FirstTimeChild, public ::testing::WithParamInterface<int> {};

TEST_P(EachPatient, ReachesTheSelectionAgainFollowingOnlyTheHands) {
    // The second patient's card is the second one the hand points at.
    handsToLetPass_ = GetParam() - 1;
    const bool back = playFromTitle(300);
    for (const auto& [screen, script] : kScriptSeconds)
        std::printf("child on %s: %.1f s (script %.1f s)\n", screen.c_str(), timeOn(screen),
                    script);
    ASSERT_TRUE(back) << "the child got stuck on " << scene_;
    for (const auto& [screen, script] : kScriptSeconds) EXPECT_LE(timeOn(screen), 2 * script);
    std::string step;
    const double longest = longestStepWait(&step);
    std::printf("longest wait for a step: %.1f s (%s)\n", longest, step.c_str());
    EXPECT_LE(longest, kLongestStep) << step;
}

INSTANTIATE_TEST_SUITE_P(CardsOnThePage, EachPatient, ::testing::Values(1, 2));

}  // namespace
