// The mixer's work for one frame of the game (1/60 s, 735 stereo frames) with N effects, with or
// without a voice line among them ducking the music, against plain copying of the same N
// buffers; and what starting the music costs when streamed (open and first piece) against decoding
// it whole.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include "BenchStage.h"
#include "audio/AudioDecoder.h"
#include "audio/Mixer.h"
#include "audio/MusicStream.h"

namespace {

using engine::Mixer;
using engine::PcmSound;

constexpr std::size_t kFrameSamples = 735;

std::shared_ptr<PcmSound> tone(double frequency) {
    auto sound = std::make_shared<PcmSound>();
    sound->samples.resize(std::size_t{PcmSound::kRate} * PcmSound::kChannels);
    for (std::size_t i = 0; i < std::size_t{PcmSound::kRate}; ++i) {
        auto value =
            static_cast<std::int16_t>(4000 * std::sin(2 * M_PI * frequency * i / PcmSound::kRate));
        sound->samples[2 * i] = sound->samples[2 * i + 1] = value;
    }
    return sound;
}

void BM_CopyBuffers(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<std::shared_ptr<PcmSound>> inputs;
    for (std::size_t i = 0; i < count; ++i) inputs.push_back(tone(220.0 + 55 * i));
    std::vector<std::int16_t> out(kFrameSamples * PcmSound::kChannels);
    for (auto _ : state) {
        for (const auto& input : inputs) {
            std::memcpy(out.data(), input->samples.data(), out.size() * sizeof(std::int16_t));
            benchmark::ClobberMemory();
        }
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_CopyBuffers)->Arg(1)->Arg(4)->Arg(16);

void BM_MixerFrame(benchmark::State& state) {
    const auto count = static_cast<unsigned>(state.range(0));
    Mixer mixer;
    const bool voice = state.range(1) != 0;
    for (unsigned i = 0; i < count; ++i)
        mixer.play(i + 1, tone(220.0 + 55 * i), true, voice && i == 0);
    auto music = tone(110.0);
    mixer.startMusic(false);
    std::vector<std::int16_t> out(kFrameSamples * PcmSound::kChannels);
    std::size_t musicAt = 0;
    for (auto _ : state) {
        // The engine's share of the frame: topping up the music buffer, then the pull.
        while (mixer.musicRoom() >= kFrameSamples) {
            mixer.pushMusic(music->samples.data() + musicAt * 2, kFrameSamples);
            musicAt = (musicAt + kFrameSamples) % (PcmSound::kRate - kFrameSamples);
        }
        mixer.render(out.data(), kFrameSamples);
        benchmark::DoNotOptimize(out.data());
    }
}
// Second argument: whether one of the effects is a voice line (the ducking gain rests low).
BENCHMARK(BM_MixerFrame)->ArgsProduct({{1, 4, 16}, {0, 1}});

std::vector<std::uint8_t> packMusic() {
    std::ifstream in(benchAssetPack() + "/BG.m4a", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void BM_MusicWholeDecode(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = packMusic();
    for (auto _ : state) {
        PcmSound sound;
        std::string error;
        if (!engine::decodeSound(bytes, sound, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(sound.samples.data());
    }
}
BENCHMARK(BM_MusicWholeDecode)->Unit(benchmark::kMillisecond);

void BM_MusicFirstPiece(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = packMusic();
    for (auto _ : state) {
        engine::MusicStream stream;
        std::string error;
        if (!stream.open(bytes, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(&stream);
    }
}
BENCHMARK(BM_MusicFirstPiece)->Unit(benchmark::kMillisecond);

// Streaming's steady cost: one frame's worth of music decoded and handed to the mixer.
void BM_MusicStreamFrame(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = packMusic();
    engine::MusicStream stream;
    std::string error;
    if (!stream.open(bytes, error)) state.SkipWithError(error.c_str());
    stream.setLoop(true);
    Mixer mixer;
    mixer.startMusic(false);
    std::vector<std::int16_t> out(kFrameSamples * PcmSound::kChannels);
    for (auto _ : state) {
        mixer.render(out.data(), kFrameSamples);
        if (!stream.fill(mixer, error)) state.SkipWithError(error.c_str());
    }
}
BENCHMARK(BM_MusicStreamFrame);

}  // namespace
