#include "WebAudioDevice.h"

#include <emscripten.h>

#include <algorithm>
#include <array>

namespace engine {

namespace {

// Longer than any block a ScriptProcessor asks for.
constexpr std::size_t kMaxBlockFrames = 16384;

class WebAudioOutput final : public AudioOutput {
public:
    explicit WebAudioOutput(SampleSource& source) : source_(source) { current = this; }
    ~WebAudioOutput() override {
        if (current == this) current = nullptr;
    }

    const std::int16_t* render(std::size_t frames) {
        source_.render(block_.data(), std::min(frames, kMaxBlockFrames));
        return block_.data();
    }

    static inline WebAudioOutput* current = nullptr;

private:
    SampleSource& source_;
    std::array<std::int16_t, kMaxBlockFrames * kOutputChannels> block_{};
};

}  // namespace

std::unique_ptr<AudioOutput> WebAudioDevice::open(SampleSource& source) {
    return std::make_unique<WebAudioOutput>(source);
}

}  // namespace engine

// The next `frames` frames of the mix, interleaved; null while no output is open (the page then
// plays silence).
extern "C" EMSCRIPTEN_KEEPALIVE const std::int16_t* wendlow_audio_render(int frames) {
    using engine::WebAudioOutput;
    return WebAudioOutput::current ? WebAudioOutput::current->render(std::size_t(frames)) : nullptr;
}
