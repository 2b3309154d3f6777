// Sound on the web: the page's Web Audio node asks for each block of the mix, on the page's one
// thread, and the engine's own mixer renders it. The page resumes its audio context at the first
// touch (browsers start it suspended); until then nothing pulls and the game does not wait.
#include <emscripten.h>

#include <array>

#include "audio/AudioOutput.h"
#include "audio/Mixer.h"

// clang-format off
EM_JS(int, web_audio_wanted, (), {
    return Module.wendlowAudio ? 1 : 0;
});
// clang-format on

namespace engine {

namespace {

class WebAudioOutput final : public AudioOutput {
public:
    explicit WebAudioOutput(Mixer& mixer) : mixer_(mixer) { current = this; }
    ~WebAudioOutput() override { current = nullptr; }

    // Interleaved stereo of the next `frames` frames, in a buffer of the output's own.
    const std::int16_t* render(std::size_t frames) {
        frames = std::min(frames, Mixer::kMaxRenderFrames);
        mixer_.render(block_.data(), frames);
        return block_.data();
    }

    static inline WebAudioOutput* current = nullptr;

private:
    Mixer& mixer_;
    std::array<std::int16_t, Mixer::kMaxRenderFrames * 2> block_{};
};

}  // namespace

// None in the test mode, as in the desktop's headless runs.
std::unique_ptr<AudioOutput> openSdlAudioOutput(Mixer& mixer) {
    if (!web_audio_wanted()) return nullptr;
    return std::make_unique<WebAudioOutput>(mixer);
}

}  // namespace engine

// Null while no output is open: the page then plays silence.
extern "C" EMSCRIPTEN_KEEPALIVE const std::int16_t* wendlow_audio_render(int frames) {
    using engine::WebAudioOutput;
    return WebAudioOutput::current ? WebAudioOutput::current->render(std::size_t(frames)) : nullptr;
}
