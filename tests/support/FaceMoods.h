#pragma once
// Follows the patient's face through a treatment screen, frame by frame: the moods it shows, one
// entry per change, each checked on the mouth and both brows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeardLines.h"
#include "PatientFigure.h"
#include "engine/Graphics.h"
#include "engine/TextureCache.h"

namespace testing_support {

class FaceMoods {
public:
    FaceMoods(const PatientFigure& figure, int patient)
        : figure_(figure), prefix_("char" + std::to_string(patient) + "_") {}

    const std::vector<std::string>& moods() const { return moods_; }

private:
    static bool shows(const engine::Sprite* sprite, const std::string& image) {
        return sprite->texture() &&
               sprite->texture() == engine::Graphics::instance().textureCache().find(image);
    }
    void look() {
        for (const char* mood : {"worried", "relieved", "happy"}) {
            if (!shows(figure_.lips, prefix_ + "lips_" + mood + ".png")) continue;
            EXPECT_TRUE(shows(figure_.eyebrowLeft, prefix_ + "eyebrow_L_" + mood + ".png"));
            EXPECT_TRUE(shows(figure_.eyebrowRight, prefix_ + "eyebrow_R_" + mood + ".png"));
            if (moods_.empty() || moods_.back() != mood) moods_.emplace_back(mood);
        }
    }

    const PatientFigure& figure_;
    std::string prefix_;
    std::vector<std::string> moods_;
    EachFrame<std::function<void()>> follow_{[this] { look(); }};
};

}  // namespace testing_support
