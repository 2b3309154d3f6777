#pragma once
// A fresh audio engine on the test sounds (SoundFiles.h) for each test, volumes at full.
#include <cmath>

#include "HeadlessFixture.h"
#include "SoundFiles.h"
#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"

namespace audio_test {

class AudioTest : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        ASSERT_FALSE(soundDir().empty()) << "ffmpeg could not make the test sounds";
        engine::FileUtils::instance().setAssetOverlay(soundDir());
        audio().shutdown();
        audio().setEffectsVolume(1);
        audio().setMusicVolume(1);
    }
    void TearDown() override {
        audio().shutdown();
        HeadlessFixture::TearDown();
    }
    engine::AudioEngine& audio() { return engine::AudioEngine::instance(); }
    void advance(double seconds) { frames(static_cast<int>(std::lround(seconds * 60))); }
};

}  // namespace audio_test
