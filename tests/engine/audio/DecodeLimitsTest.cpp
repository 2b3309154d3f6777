// Hostile sound headers are refused from what they claim, before anything is decoded: quickly
// (against decoding a normal file of the pack in the same test), with a reason, and once a run.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "AudioFixture.h"
#include "audio/AudioDecoder.h"

using namespace engine;
using testing_support::LogCapture;

namespace {

namespace fs = std::filesystem;

void putLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

// A small PCM WAV whose header says what it is told to; 32 bytes of samples follow.
std::vector<std::uint8_t> wav(std::uint32_t rate, std::uint16_t channels,
                              std::uint32_t infoClaims = 0) {
    std::vector<std::uint8_t> out;
    putTag(out, "RIFF");
    putLe(out, 36 + 32, 4);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putLe(out, 16, 4);
    putLe(out, 1, 2);  // integer PCM
    putLe(out, channels, 2);
    putLe(out, rate, 4);
    putLe(out, rate * channels * 2, 4);
    putLe(out, channels * 2, 2);
    putLe(out, 16, 2);
    if (infoClaims) {  // a text of the info list claiming far more than the file holds
        putTag(out, "LIST");
        putLe(out, infoClaims + 16, 4);
        putTag(out, "INFO");
        putTag(out, "ISFT");
        putLe(out, infoClaims, 4);
        putTag(out, "text");
    }
    putTag(out, "data");
    putLe(out, 32, 4);
    out.resize(out.size() + 32, 0x10);
    return out;
}

// A FLAC stream header alone (no audio frames), claiming `samples` samples.
std::vector<std::uint8_t> flac(std::uint32_t rate, std::uint64_t samples) {
    std::vector<std::uint8_t> out = {'f', 'L', 'a', 'C', 0x80, 0, 0, 34};  // last block: info
    auto be = [&](std::uint64_t value, int bytes) {
        for (int i = bytes - 1; i >= 0; --i)
            out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    be(4096, 2);  // smallest and largest block
    be(4096, 2);
    be(0, 3);  // frame sizes unknown
    be(0, 3);
    // 20 bits of rate, 3 of channels − 1 (mono), 5 of bits − 1 (16), 36 of samples.
    be((std::uint64_t(rate) << 44) | (std::uint64_t(15) << 36) | (samples & 0xFFFFFFFFFull), 8);
    out.resize(out.size() + 16, 0);  // the checksum of the audio
    return out;
}

struct Bomb {
    const char* file;
    std::vector<std::uint8_t> bytes;
    const char* reason;
};

std::vector<Bomb> bombs() {
    return {
        {"rate.wav", wav(2000000000u, 1), "sample rate 2000000000 Hz out of range"},
        {"channels.wav", wav(8000, 1000), "1000 channels out of range"},
        {"length.flac", flac(8000, 0xFFFFFFFFFull), "longer than 10 minutes"},
        // FFmpeg would allocate the claimed 1.3 GB for the text before finding the file short.
        {"info.wav", wav(8000, 1, 0x50000000u), "not a sound file"},
    };
}

double secondsOf(const std::function<void()>& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class DecodeLimitsTest : public audio_test::AudioTest {
protected:
    void write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(assetDir() / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
};

TEST_F(DecodeLimitsTest, AbsurdHeadersAreRefusedByNameFasterThanANormalFileDecodes) {
    std::ifstream in(std::string(WENDLOW_BINARY_DIR) + "/assets/BG.m4a", std::ios::binary);
    const std::vector<std::uint8_t> normal{std::istreambuf_iterator<char>(in), {}};
    ASSERT_FALSE(normal.empty()) << "the pack's music";
    PcmSound sound;
    std::string error;
    // Once to warm up (FFmpeg's first use sets up tables), then timed.
    EXPECT_TRUE(decodeSound(normal, sound, error)) << error;
    double normalSeconds = secondsOf([&] { EXPECT_TRUE(decodeSound(normal, sound, error)); });
    long peakBefore = peakKilobytes();
    for (const Bomb& bomb : bombs()) {
        EXPECT_LE(bomb.bytes.size(), 100u) << bomb.file;
        double seconds = secondsOf([&] { EXPECT_FALSE(decodeSound(bomb.bytes, sound, error)); });
        EXPECT_NE(error.find(bomb.reason), std::string::npos) << bomb.file << ": " << error;
        EXPECT_TRUE(sound.samples.empty()) << bomb.file;
        // Unbounded, the rate alone once cost 13 s and 1.35 GB; a quarter leaves room for a
        // busy machine.
        EXPECT_LT(seconds, normalSeconds / 4)
            << bomb.file << " took " << seconds << " s, the pack's music " << normalSeconds << " s";
    }
    // The pack's music decoded whole is 5.6 MB; no bomb may come anywhere near its claims.
    EXPECT_LT(peakKilobytes() - peakBefore, 64 * 1024) << "the process's peak grew";
}

TEST_F(DecodeLimitsTest, AFailedFileIsNotTriedAgainTillShutdownAndTheGameGoesOn) {
    const std::vector<std::uint8_t> good = [] {
        std::ifstream in(fs::path(audio_test::soundDir()) / "tone.wav", std::ios::binary);
        return std::vector<std::uint8_t>{std::istreambuf_iterator<char>(in), {}};
    }();
    FileUtils::instance().setAssetOverlay("");
    for (const Bomb& bomb : bombs()) {
        write(bomb.file, bomb.bytes);
        LogCapture log;
        unsigned id = audio().playEffect(bomb.file);
        EXPECT_NE(id, 0u);
        EXPECT_FALSE(audio().isEffectPlaying(id)) << bomb.file;
        audio().playMusic(bomb.file, true);
        EXPECT_FALSE(audio().willPlayMusic()) << bomb.file;
        EXPECT_EQ(log.count(bomb.file), 1) << bomb.file;
        EXPECT_EQ(log.count(bomb.reason), 1) << bomb.file;
        // Mended on disk, the file stays refused for this run: it is not read again.
        write(bomb.file, good);
        EXPECT_FALSE(audio().isEffectPlaying(audio().playEffect(bomb.file))) << bomb.file;
        audio().playMusic(bomb.file, true);
        EXPECT_FALSE(audio().isMusicPlaying()) << bomb.file;
        EXPECT_EQ(log.count(bomb.file), 1) << bomb.file;
        audio().shutdown();
        EXPECT_TRUE(audio().isEffectPlaying(audio().playEffect(bomb.file))) << bomb.file;
        audio().playMusic(bomb.file, true);
        EXPECT_TRUE(audio().isMusicPlaying()) << bomb.file;
        audio().shutdown();
    }
}

}  // namespace
