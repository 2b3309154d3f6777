#pragma once
// Follows the voice lines heard in every frame, for the tests that check that a line is heard
// whole: which ids were heard, for how many frames, and how many were ever heard at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FrameListener.h"

namespace testing_support {

class HeardLines : public engine::FrameListener {
public:
    HeardLines() { engine::Director::instance().addFrameListener(this); }
    ~HeardLines() override { engine::Director::instance().removeFrameListener(this); }
    HeardLines(const HeardLines&) = delete;
    HeardLines& operator=(const HeardLines&) = delete;

    bool drawFrame(bool) override {
        const auto& lines = engine::AudioEngine::instance().spokenLines();
        mostAtOnce = std::max(mostAtOnce, lines.size());
        for (const engine::SpokenLine& line : lines) {
            Line& heard = lines_[line.id];
            heard.file = line.file;
            ++heard.frames;
        }
        return false;
    }

    struct Line {
        std::string file;
        int frames = 0;
    };
    // By effect id.
    const std::map<unsigned, Line>& lines() const { return lines_; }
    std::size_t mostAtOnce = 0;

    // The frames a line of the built pack lasts, from the manifest's duration ("0.73s").
    static int framesOf(const std::string& file) {
        std::ifstream manifest(WENDLOW_BINARY_DIR "/assets/manifest.tsv");
        for (std::string row; std::getline(manifest, row);) {
            if (row.rfind(file + "\t", 0) != 0) continue;
            const std::size_t kind = row.find('\t'), size = row.find('\t', kind + 1);
            return int(std::lround(std::stod(row.substr(size + 1)) * 60));
        }
        return -1;
    }

private:
    std::map<unsigned, Line> lines_;
};

}  // namespace testing_support

namespace testing_support {

// Calls `look` at the end of every drawn frame, for a test that follows what is shown.
template <class Look>
class EachFrame : public engine::FrameListener {
public:
    explicit EachFrame(Look look) : look_(std::move(look)) {
        engine::Director::instance().addFrameListener(this);
    }
    ~EachFrame() override { engine::Director::instance().removeFrameListener(this); }
    EachFrame(const EachFrame&) = delete;
    EachFrame& operator=(const EachFrame&) = delete;
    bool drawFrame(bool) override {
        look_();
        return false;
    }

private:
    Look look_;
};

inline bool isThankYou(const std::string& file);

// The files of the reward lines, which must be heard whole.
inline bool isRewardLine(const std::string& file) {
    for (const char* praise : {"great job.m4a", "well done.m4a", "super.m4a", "you did it.m4a"})
        if (file == praise) return true;
    return isThankYou(file);
}
inline bool isThankYou(const std::string& file) {
    return file.find("thank you.m4a") != std::string::npos;
}

// The praise lines heard, each checked to have been heard to its end.
inline int praiseHeardWhole(const HeardLines& heard) {
    int praised = 0;
    for (const auto& [id, line] : heard.lines()) {
        if (!isRewardLine(line.file)) continue;
        praised += !isThankYou(line.file);
        EXPECT_NEAR(line.frames, HeardLines::framesOf(line.file), 2) << line.file << " heard whole";
    }
    return praised;
}

}  // namespace testing_support
