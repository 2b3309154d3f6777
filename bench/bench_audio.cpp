// Mixing 16 effects at once through the engine's real output (SDL_mixer), against a plain loop
// that sums 16 buffers with clamping. Both are timed per mixer buffer of 1024 stereo frames.
//
// The mixer runs on SDL's disk driver writing to /dev/null with no delay, so its thread mixes
// as fast as it can; each iteration waits for one more mixed buffer.
#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"

namespace {

constexpr int kEffects = 16;
constexpr int kFrames = 1024;
constexpr int kRate = 44100;

std::vector<std::int16_t> toneSamples(int frames, double frequency) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        auto value = static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * frequency * i / kRate));
        samples[2 * i] = samples[2 * i + 1] = value;
    }
    return samples;
}

void writeWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples) {
    auto le32 = [](std::ofstream& out, std::uint32_t v) {
        out.write(reinterpret_cast<char*>(&v), 4);
    };
    auto le16 = [](std::ofstream& out, std::uint16_t v) {
        out.write(reinterpret_cast<char*>(&v), 2);
    };
    std::uint32_t bytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    le32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    le32(out, 16);
    le16(out, 1);
    le16(out, 2);
    le32(out, kRate);
    le32(out, kRate * 4);
    le16(out, 4);
    le16(out, 16);
    out.write("data", 4);
    le32(out, bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

void sumWithClamp(const std::array<std::vector<std::int16_t>, kEffects>& inputs,
                  std::vector<std::int16_t>& out) {
    for (std::size_t i = 0; i < out.size(); ++i) {
        int sum = 0;
        for (const auto& input : inputs) sum += input[i];
        out[i] = static_cast<std::int16_t>(std::clamp(sum, -32768, 32767));
    }
}

void BM_PlainSumOf16Buffers(benchmark::State& state) {
    std::array<std::vector<std::int16_t>, kEffects> inputs;
    for (int e = 0; e < kEffects; ++e) inputs[e] = toneSamples(kFrames, 220.0 + 55 * e);
    std::vector<std::int16_t> out(static_cast<std::size_t>(kFrames) * 2);
    for (auto _ : state) {
        sumWithClamp(inputs, out);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(BM_PlainSumOf16Buffers);

std::atomic<long> mixedBuffers{0};

void countMixed(void*, Uint8*, int) { ++mixedBuffers; }

// Starts the engine's output on the disk driver with `effects` looping effects.
bool startMixer(int effects, std::filesystem::path& dir) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    // The disk driver announces itself at the critical level; that is no news here.
    SDL_LogSetPriority(SDL_LOG_CATEGORY_AUDIO, SDL_NUM_LOG_PRIORITIES);
    char pattern[] = "/tmp/wendlow-bench-XXXXXX";
    if (!mkdtemp(pattern)) return false;
    dir = pattern;
    engine::FileUtils::instance().setAssetRoot(dir.string());
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    audio.shutdown();
    if (!audio.hasOutput()) return false;
    Mix_SetPostMix(&countMixed, nullptr);
    for (int e = 0; e < effects; ++e) {
        std::string name = "tone" + std::to_string(e) + ".wav";
        writeWav(dir / name, toneSamples(kRate, 220.0 + 55 * e));
        audio.playEffect(name, true);
    }
    return true;
}

void stopMixer(const std::filesystem::path& dir) {
    Mix_SetPostMix(nullptr, nullptr);
    engine::AudioEngine::instance().shutdown();
    unsetenv("SDL_AUDIODRIVER");
    SDL_LogResetPriorities();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

void BM_MixerBuffer(benchmark::State& state) {
    std::filesystem::path dir;
    if (!startMixer(static_cast<int>(state.range(0)), dir)) {
        state.SkipWithError("no SDL disk audio driver");
        stopMixer(dir);
        return;
    }
    for (auto _ : state) {
        long target = mixedBuffers.load() + 1;
        while (mixedBuffers.load() < target) std::this_thread::yield();
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
    stopMixer(dir);
}
// 0 effects: the cost of the output thread itself; 16: that plus mixing them.
BENCHMARK(BM_MixerBuffer)->Arg(0)->Arg(kEffects)->UseRealTime();

}  // namespace
