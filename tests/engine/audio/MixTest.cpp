// What the mixer outputs, read back from the engine's capture (the same code --audio-out uses):
// samples line up with game time, volumes scale, loops stop, music streams without a gap at its
// loop, and ducks under a voice line without the game's volumes changing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "AudioFixture.h"
#include "TraceCapture.h"
#include "audio/AudioDecoder.h"
#include "audio/Mixer.h"

using namespace engine;
using testing_support::TraceCapture;

namespace {

// 44100 / 60 is exactly 735, so game frames fall on whole samples and the tests can demand exact
// positions without rounding.
constexpr std::size_t kFrameSamples = 735;  // stereo frames a game frame of 1/60 s

// A capture split at byte 44, where the plain WAV header ends and the samples begin.
struct Wav {
    std::vector<std::uint8_t> header;
    std::vector<std::int16_t> samples;  // interleaved stereo
    std::size_t frames() const { return samples.size() / 2; }
    // Root mean square of the left channel over [from, to) seconds.
    double level(double from, double to) const {
        // Seconds become frame indices, cut to whole ones: 0.1 s is frame 4410. Nothing checks the
        // range, so it must not be empty and must lie within the capture.
        auto begin = static_cast<std::size_t>(from * 44100),
             end = static_cast<std::size_t>(to * 44100);
        double sum = 0;
        for (std::size_t i = begin; i < end; ++i) sum += double(samples[2 * i]) * samples[2 * i];
        return std::sqrt(sum / double(end - begin));
    }
    // The end frame is excluded, and both channels must be exactly zero.
    bool silent(std::size_t fromFrame, std::size_t toFrame) const {
        for (std::size_t i = 2 * fromFrame; i < 2 * toFrame; ++i) {
            if (samples[i] != 0) return false;
        }
        return true;
    }
};

std::uint32_t le32(const std::uint8_t* at) {
    // Lowest byte first: 0x44, 0xAC, 0, 0 give 0xAC44, which is 44100. The top byte is made
    // unsigned before its shift, as it could otherwise reach the sign bit of an int.
    return at[0] | at[1] << 8 | at[2] << 16 | std::uint32_t(at[3]) << 24;
}

// Half the level gives about -6.02 and a quarter about -12.04. The reference must be above zero,
// so the tests check it against 1000 first.
double decibels(double level, double reference) { return 20 * std::log10(level / reference); }

class MixTest : public audio_test::AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        path_ = (writableDir() / "mix.wav").string();
        startCapture();
    }
    // A new capture at full volumes, after finish().
    void startCapture() {
        audio().setEffectsVolume(1);
        audio().setMusicVolume(1);
        std::string error;
        ASSERT_TRUE(audio().captureTo(path_, error)) << error;
    }
    // Ends the capture and reads it back.
    Wav finish() {
        // The engine has to end the capture before the file is read, since the header states the
        // length of all the samples.
        audio().shutdown();
        std::ifstream in(path_, std::ios::binary);
        std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        Wav wav;
        EXPECT_GE(bytes.size(), 44u);
        // Returns an empty result for a file too short to hold a header, as the copies below would
        // run past its end.
        if (bytes.size() < 44) return wav;
        wav.header.assign(bytes.begin(), bytes.begin() + 44);
        wav.samples.resize((bytes.size() - 44) / 2);
        std::memcpy(wav.samples.data(), bytes.data() + 44, wav.samples.size() * 2);
        return wav;
    }
    std::string path_;
};

TEST_F(MixTest, EachFrameAddsExactlyItsStepOfSamplesFromTheMomentOfTheCall) {
    frames(10);
    audio().playEffect("voice-short.wav");
    frames(20);
    Wav wav = finish();
    // 30 × 735 = 22050 frames of four bytes give 88200 bytes of data, and the size at offset 4 is
    // 36 more: 88236.
    ASSERT_EQ(wav.frames(), 30 * kFrameSamples);
    EXPECT_EQ(std::memcmp(wav.header.data(), "RIFF", 4), 0);
    EXPECT_EQ(std::memcmp(wav.header.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(le32(&wav.header[24]), 44100u);
    EXPECT_EQ(wav.header[22], 2);   // channels
    EXPECT_EQ(wav.header[34], 16);  // bits
    EXPECT_EQ(le32(&wav.header[40]), 30 * kFrameSamples * 4);
    EXPECT_EQ(le32(&wav.header[4]), 36 + 30 * kFrameSamples * 4);
    // Played after ten frames: silent before sample 10 × 735, sounding right from it.
    EXPECT_TRUE(wav.silent(0, 10 * kFrameSamples));
    // A few frames are allowed because a waveform may begin at zero; one nonzero sample among them
    // is enough.
    EXPECT_FALSE(wav.silent(10 * kFrameSamples, 10 * kFrameSamples + 8));
}

TEST_F(MixTest, MusicStreamsItsLoopSampleForSampleWithoutAGap) {
    PcmSound music;
    std::string error;
    // Decoded whole as the reference for the streamed output. Exact equality holds only because
    // the music is at full volume and nothing else plays.
    ASSERT_TRUE(loadSoundAsset("music.flac", music, error)) << error;
    audio().playMusic("music.flac", true);
    advance(2.5);
    Wav wav = finish();
    ASSERT_EQ(wav.frames(), 150 * kFrameSamples);
    std::size_t length = music.frames(), mismatches = 0;
    for (std::size_t i = 0; i < wav.samples.size(); ++i) {
        // The modulus is twice the frame count because samples are interleaved. The counter goes
        // up only on a mismatch, and its old value is tested, so just the first difference is
        // reported.
        if (wav.samples[i] != music.samples[i % (2 * length)] && mismatches++ == 0) {
            ADD_FAILURE() << "first difference at sample frame " << i / 2;
        }
    }
    EXPECT_EQ(mismatches, 0u) << "over two seams of a " << length << "-frame loop";
}

TEST_F(MixTest, VolumesScaleEffectsAndMusicApartAndStoppedLoopsFallSilent) {
    unsigned loop = audio().playEffect("voice-long.wav", false);
    advance(0.5);
    audio().setEffectsVolume(0.5f);
    advance(0.5);
    audio().stopEffect(loop);
    advance(0.5);
    audio().playMusic("music.flac", true);
    advance(0.5);
    audio().setMusicVolume(0.25f);
    advance(0.5);
    audio().stopMusic();
    advance(0.5);
    Wav wav = finish();
    ASSERT_EQ(wav.frames(), 180 * kFrameSamples);
    // Each level is measured from 0.1 s after a change, keeping the change itself out of the
    // average.
    double effect = wav.level(0.1, 0.5);
    EXPECT_GT(effect, 1000);
    EXPECT_NEAR(decibels(wav.level(0.6, 1.0), effect), -6.02, 0.1);
    // Frames 60 to 90 are 1.0 to 1.5 s, between stopping the effect and starting the music.
    EXPECT_TRUE(wav.silent(60 * kFrameSamples, 90 * kFrameSamples)) << "stopped, to the sample";
    double music = wav.level(1.6, 2.0);
    EXPECT_GT(music, 1000);
    EXPECT_NEAR(decibels(wav.level(2.1, 2.5), music), -12.04, 0.1);
    EXPECT_TRUE(wav.silent(150 * kFrameSamples, 180 * kFrameSamples));
}

// Under a voice line the music and the other effects go down.
TEST_F(MixTest, MusicAndEffectsDuckUnderAVoiceLineAndComeBackGently) {
    // Ends the capture SetUp began, since each pass below starts its own.
    audio().shutdown();
    for (bool music : {true, false}) {
        SCOPED_TRACE(music ? "music" : "an effect loop");
        startCapture();
        // Created after startCapture(), whose volume calls would otherwise show up in the check
        // for volume lines below.
        TraceCapture trace;
        if (music)
            audio().playMusic("music.flac", true);
        else
            audio().playEffect("tone.wav", true);
        advance(1.0);
        audio().playEffect("voice-quiet.wav");  // a line of silence: what is heard is the rest
        advance(2.0);
        Wav wav = finish();
        // The reference is taken before the line starts at 1.0 s. The later windows follow the
        // drop, the steady ducked level, the first part of the return after about 2.0 s, and the
        // full level from 2.5 s.
        double full = wav.level(0.5, 1.0);
        ASSERT_GT(full, 1000);
        const double duck = Mixer::kDuckDecibels;
        EXPECT_NEAR(decibels(wav.level(1.06, 1.1), full), duck, 1.0) << "down within the attack";
        EXPECT_NEAR(decibels(wav.level(1.2, 2.0), full), duck, 0.3);
        EXPECT_LT(decibels(wav.level(2.05, 2.15), full), -3.0) << "the release is gentle";
        EXPECT_NEAR(decibels(wav.level(2.5, 3.0), full), 0.0, 0.5) << "and complete";
        EXPECT_FLOAT_EQ(audio().musicVolume(), 1.0f);
        EXPECT_FLOAT_EQ(audio().effectsVolume(), 1.0f);
        for (const std::string& line : trace.lines("audio")) {
            // Ducking must stay inside the mixer: a traced volume line would mean it went through
            // the game's own volume calls.
            EXPECT_EQ(line.find("volume"), std::string::npos) << line;
        }
    }
}

TEST_F(MixTest, AHeldVoiceLineIsHeardOnlyFromItsTurn) {
    // The silent line takes the first turn and lasts one second, so any sound before frame 60
    // could come only from the second line starting early.
    audio().playEffect("voice-quiet.wav");
    audio().playEffect("voice-short.wav");
    advance(1.5);
    Wav wav = finish();
    EXPECT_TRUE(wav.silent(0, 60 * kFrameSamples)) << "nothing of the waiting line before";
    EXPECT_FALSE(wav.silent(60 * kFrameSamples, 60 * kFrameSamples + 8));
}

}  // namespace
