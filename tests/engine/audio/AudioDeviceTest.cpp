// What reaches the device: SDL's disk driver writes the mixed stream to a file we read back.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "HeadlessFixture.h"
#include "SoundFiles.h"
#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Four bytes are one pair of 16-bit samples, so a tenth of a second is 17640 bytes or 8820
// samples.
constexpr std::size_t kBytesPerSecond = std::size_t(44100) * 4;

// Sends the engine's output to a file through SDL's disk driver and judges what plays by the peak
// of the bytes added since a given moment.
class AudioDeviceTest : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        ASSERT_FALSE(audio_test::soundDir().empty());
        FileUtils::instance().setAssetOverlay(audio_test::soundDir());
        stream_ = writableDir() / "device.raw";
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        previousDriver_ = driver ? driver : "";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", stream_.c_str(), 1);
        // The variables are set before this because SDL reads them when it opens a device.
        // Shutting down drops any device opened earlier with another driver.
        audio().shutdown();
        audio().setEffectsVolume(1);
        audio().setMusicVolume(1);
    }
    void TearDown() override {
        // The device is closed while the variables still describe it; only then is the driver
        // setting put back.
        audio().shutdown();
        setenv("SDL_AUDIODRIVER", previousDriver_.c_str(), 1);
        unsetenv("SDL_DISKAUDIOFILE");
        HeadlessFixture::TearDown();
    }
    AudioEngine& audio() { return AudioEngine::instance(); }

    // The loudest sample of the next tenth of a second the device is given (it opens beside the
    // game: its file may not be there yet).
    int peakOfNextTenth() {
        for (auto opening = std::chrono::steady_clock::now() + 5s;
             !std::filesystem::exists(stream_) && std::chrono::steady_clock::now() < opening;)
            std::this_thread::sleep_for(10ms);
        // Measuring starts at the present end of the file, so sound written before the call does
        // not count.
        std::size_t start = std::filesystem::file_size(stream_);
        std::size_t end = start + kBytesPerSecond / 10;
        auto deadline = std::chrono::steady_clock::now() + 5s;
        while (std::filesystem::file_size(stream_) < end &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(10ms);
        }
        std::ifstream in(stream_, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(start));
        std::vector<std::int16_t> samples((end - start) / 2);
        in.read(reinterpret_cast<char*>(samples.data()), std::streamsize(samples.size() * 2));
        int most = 0;
        // Widened to int first, because the absolute value of -32768 does not fit in 16 bits.
        for (std::int16_t s : samples) most = std::max(most, std::abs(int(s)));
        return most;
    }

    std::filesystem::path stream_;
    std::string previousDriver_;
};

TEST_F(AudioDeviceTest, EffectsAndMusicReachTheDeviceAtTheirVolumes) {
    ASSERT_TRUE(audio().hasOutput());
    EXPECT_EQ(peakOfNextTenth(), 0) << "nothing plays yet";
    // The sound loops, so a later silence comes from a pause or stop and not from the end of the
    // file.
    unsigned id = audio().playEffect("loop.m4a", true);
    int full = peakOfNextTenth();
    EXPECT_GT(full, 2500);
    audio().setEffectsVolume(0.5f);
    peakOfNextTenth();  // the mixer may still hold a buffer made before the change
    // With a full peak of 4000 this accepts 1500 to 2500.
    EXPECT_NEAR(peakOfNextTenth(), full / 2.0, full / 8.0);
    audio().pauseEffect(id);
    peakOfNextTenth();
    EXPECT_EQ(peakOfNextTenth(), 0) << "paused";
    audio().resumeEffect(id);
    peakOfNextTenth();
    // The effects volume is still one half, so a quarter of the full peak is a bound well below
    // the expected level.
    EXPECT_GT(peakOfNextTenth(), full / 4);
    audio().stopAllEffects();
    peakOfNextTenth();
    EXPECT_EQ(peakOfNextTenth(), 0) << "stopped";
    audio().setMusicVolume(0.25f);
    audio().playMusic("loop.m4a", true);
    peakOfNextTenth();
    // Music has its own volume: at 0.25 a full peak of 4000 should give about 1000, give or take
    // 500, whatever the effects volume is.
    EXPECT_NEAR(peakOfNextTenth(), full / 4.0, full / 8.0);
    audio().stopMusic();
    peakOfNextTenth();
    EXPECT_EQ(peakOfNextTenth(), 0) << "music stopped";
}

}  // namespace
